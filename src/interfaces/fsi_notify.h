// The store's dependency callback takes three blocks: `FsiNotify`, the record concerned and `FsiNotifyStatus`. The
// record is a `DependencyRecord`, except after a change to a field, when it is the field's former `FsiFieldKey`.
#pragma once

#include "interfaces/db_dpnd_record.h"

namespace qv {

enum class NotifyReason : std::uint8_t { none = 0, name_released = 2, field_changed = 3 };

struct FsiNotify {
    std::uint8_t result = 0;  ///< Out: anything but 0 ends the store's call with that status.
    NotifyReason reason = NotifyReason::none;
    RecordHandle name;
    RecordHandle second_name;  ///< Always 0.
};
static_assert(sizeof(FsiNotify) == 10);

enum class NotifyPhase : std::uint16_t {
    editing = 0,
    compacted = 1,  ///< A save has changed the handles; `FsiNotify::reason` is left from the call before.
};

struct FsiNotifyStatus {
    Reserved<2> unused;
    Native<NotifyPhase> phase;
};
static_assert(sizeof(FsiNotifyStatus) == 4);

/// One stored dependency, chained to the others of its name.
struct DependencyRecord {
    DbDpndRecord key;
    RecordHandle next;
    RecordHandle previous;  ///< In a deleted record: the next deleted one.
};
static_assert(sizeof(DependencyRecord) == 18);

}  // namespace qv
