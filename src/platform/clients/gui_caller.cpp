/*
 * Sends a request to `LATTIS2` as a parameter block with up to three data areas, and turns a
 * program that cannot be called into the status `not_initialised`.
 */
#include "platform/clients/gui_caller.h"

namespace qv {

Lat2ParmBlock GuiCaller::exchange(Lat2Function function, GuiHandle handle, GuiHandle handle_2, Bytes first,
                                  Bytes second, Bytes third) {
    Lat2ParmBlock block{.function = function, .handle = handle, .handle_2 = handle_2, .instance = instance_};
    if (programs_.call("LATTIS2", {bytes_of(block), first, second, third}) != CallOutcome::called) {
        block.status = Lat2Status::not_initialised;
    }

    const Lat2Status status = block.status;
    const bool expected =
        status == Lat2Status::ok || status == Lat2Status::no_such_object || status == Lat2Status::unavailable;
    // While a report runs, `reporting_` stays true, so a failing call made from inside the report
    // returns its status without being reported in turn.
    if (!expected && report_ && !std::exchange(reporting_, true)) {
        report_(function, status);
        reporting_ = false;
    }
    return block;
}

GuiResult<GuiHandle> GuiCaller::create(Lat2Function function, GuiHandle parent, Bytes record, Bytes text) {
    // The parent travels as the second handle; the new object's handle comes back as the first.
    const Lat2ParmBlock block = exchange(function, GuiHandle::none, parent, record, text);
    if (block.status != Lat2Status::ok) return block.status.value();
    return block.handle.value();
}

}  // namespace qv
