#include "store/model/dependency_callback.h"

#include "store/format/refusal.h"

namespace qv::store {

void DependencyCallback::name_released(StoreHandle name, DependencyRecord dependency) {
    notify_ = {.reason = NotifyReason::name_released, .name = name};
    call(bytes_of(dependency), NotifyPhase::editing);
}

void DependencyCallback::field_changed(StoreHandle name, ConstBytes former_key) {
    notify_ = {.reason = NotifyReason::field_changed, .name = name};
    // The owner's entry takes the same block for every reason, so the key comes in an area of that size.
    DependencyRecord area;
    copy_padded(former_key, bytes_of(area));
    call(bytes_of(area), NotifyPhase::editing);
}

void DependencyCallback::store_compacted() {
    DependencyRecord none;
    call(bytes_of(none), NotifyPhase::compacted);
}

void DependencyCallback::call(Bytes record, NotifyPhase phase) {
    if (procedure_ == Address::null) return;

    struct Nesting {
        int& depth;
        ~Nesting() { --depth; }
    } const nesting{++depth_};

    // A copy, so that one call's result cannot reach another.
    FsiNotify notify = notify_;
    FsiNotifyStatus status{.phase = phase};
    programs_.call(procedure_, {bytes_of(notify), record, bytes_of(status)});
    require(notify.result == 0, FsiStatus{notify.result});
}

}  // namespace qv::store
