/*
 * Lends the store's single set of current controls to a piece of work on another object. Pushing
 * remembers the current object and popping brings it back, so each successful push is paired with
 * one pop.
 */
#include "database/current_object.h"

namespace qv::database {
namespace {

DbOutcome work_and_store(StoreClient& store, const std::function<DbOutcome()>& work) {
    const DbOutcome outcome = work();
    // Stored even when the work failed; the failure of the work is then the one reported.
    const FsiStatus stored = store.store_controls();
    return outcome ? outcome_of(stored) : outcome;
}

}  // namespace

DbResult<StoreHandle> current_object(StoreClient& store) {
    if (const auto pushed = store.push_object(); !pushed) return DbFailure::of(pushed.error());
    return passed_on(store.pop_object());
}

DbOutcome with_object(StoreClient& store, StoreHandle object, const std::function<DbOutcome()>& work) {
    const auto current = store.push_object();
    if (!current) return DbFailure::of(current.error());

    // Popping later would bring back the controls as they were before the work.
    if (*current == object) {
        const auto popped = store.pop_object();
        return popped ? work_and_store(store, work) : outcome_of(popped.error());
    }

    const FsiStatus selected = store.select_object(object);
    const DbOutcome outcome = selected == FsiStatus::ok ? work_and_store(store, work) : outcome_of(selected);
    // Popped even when the selection failed, or the push would be left open. An earlier failure
    // outranks that of the pop.
    const FsiStatus popped = store.pop_object().error();
    return outcome ? outcome_of(popped) : outcome;
}

}  // namespace qv::database
