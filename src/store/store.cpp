#include "store/store.h"

namespace qv {

class store::Dispatcher {};

Store::Store(Runtime& runtime) : addresses_(runtime.addresses) {}

Store::~Store() = default;

void Store::call(FsiControlBlock& block, Bytes, Bytes, Bytes) {
    block.status = FsiStatus::not_supported;
}

}  // namespace qv
