// The store's one way back to its owner, who mends what depends on a name. The owner may call the store meanwhile.
#pragma once

#include "interfaces/fsi_notify.h"
#include "runtime/program_table.h"

namespace qv::store {

/// An owner who answers with a result makes the store's call refuse with it.
class DependencyCallback {
public:
    explicit DependencyCallback(ProgramTable& programs) : programs_(programs) {}

    void set_procedure(Address procedure) { procedure_ = procedure; }
    bool is_running() const { return depth_ > 0; }

    void name_released(StoreHandle name, DependencyRecord dependency);
    void field_changed(StoreHandle name, ConstBytes former_key);
    void store_compacted();

private:
    void call(Bytes record, NotifyPhase phase);

    ProgramTable& programs_;
    Address procedure_ = Address::null;
    FsiNotify notify_;
    int depth_ = 0;
};

}  // namespace qv::store
