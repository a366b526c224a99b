/*
 * Keeps the property viewer in step with the selection and stores what is changed in it. The
 * viewer gets its owner window at the started notice, and each change of the current object may
 * ask PROGOCX to show properties.
 */
#include "painter/create/activex_viewer.h"

#include "interfaces/painter/data/main_window.h"
#include "interfaces/progocx_parm_block.h"

namespace qv::painter {

ActivexViewer::ActivexViewer(ProgramTable& programs, Screens& screens, const CurrentObject& current,
                             ActivexControls& activex, Notices& notices)
    : programs_(programs), screens_(screens), current_(current), activex_(activex) {
    // Both handlers hold `this`, so the viewer must not go away while these notices can still be
    // sent.
    notices.on(Notice::started, [this] {
        PrpvwParmBlock owner{.function = ViewerFunction::set_owner, .window = screens_[pnt::main_window].value()};
        programs_.call("QVPRPVW", {bytes_of(owner)});
    });
    notices.on(Notice::current_changed, [this] { follow_selection(); });
}

void ActivexViewer::keep_change() {
    if (!current_.is_user_control()) return;
    const std::uint32_t size = activex_.measure(current_.handle);
    // The empty class name leaves the control's text as it is.
    if (size != 0) activex_.save_data(current_.window.handle, current_.handle, {}, size);
}

void ActivexViewer::follow_selection() {
    const bool user_control = current_.is_user_control();
    // Size 0 marks a user control that is not an ActiveX control.
    if (!user_control || activex_.measure(current_.handle) == 0) return;
    activex_.keep_track(current_.handle, current_.window.handle);
    ProgocxParmBlock request{.function = OcxFunction::show_properties, .control = current_.handle};
    view_as<OcxPlacementText>(bytes_of(request.text))->viewer_function =
        static_cast<std::uint8_t>(ViewerFunction::show);
    programs_.call("PROGOCX", {bytes_of(request)});
}

}  // namespace qv::painter
