#include "library/library.h"

#include "painter/picture/picparse.h"

namespace qv {

Library::Library(Runtime& runtime) : runtime_(runtime) {
    runtime_.programs.add("picparse", entry(picparse));
}

}  // namespace qv
