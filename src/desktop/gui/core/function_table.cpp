/*
 * Finds a function by the block's code and runs it through a fresh FunctionCall, which hands out
 * the records in order from the first.
 */
#include "desktop/gui/core/function_table.h"

namespace qv::desktop {

std::optional<Parent> FunctionCall::parent() const {
    GuiObject* const object = gui_.objects.find(block_.handle_2);
    if (!object || !object->holds_objects()) return std::nullopt;
    return Parent{*object};
}

Bytes FunctionCall::next_record() {
    // Past the last record a Bytes parameter gets an empty area, and the call still runs.
    if (records_.empty()) return {};
    return std::exchange(records_, records_.subspan(1)).front();
}

/// A function creates nothing only when a picture that it needs is missing.
Lat2Status FunctionCall::outcome(const GuiObject* created) {
    // Written on failure too, so that no earlier handle stays in the block.
    block_.handle = created ? created->handle() : GuiHandle::none;
    return created ? Lat2Status::ok : Lat2Status::unavailable;
}

Lat2Status FunctionTable::call(Gui& gui, Lat2ParmBlock& block, Arguments records) const {
    const auto found = functions_.find(block.function);
    if (found == functions_.end()) return Lat2Status::unknown_function;
    FunctionCall call(gui, block, records);
    return found->second(call);
}

}  // namespace qv::desktop
