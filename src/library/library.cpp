#include "library/library.h"

#include "library/store_entries.h"
#include "painter/picture/picparse.h"

namespace qv {

Library::Library(Runtime& runtime) : runtime_(runtime) {
    add_store_entries(runtime_, store_);
    runtime_.programs.add("picparse", entry(picparse));
}

}  // namespace qv
