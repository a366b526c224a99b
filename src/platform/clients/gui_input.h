// Events, the keys, the pointer, and rectangles that follow the pointer.
#pragma once

#include "interfaces/lat2_event_record.h"
#include "platform/clients/gui_caller.h"

namespace qv {

struct GuiEvent {
    GuiHandle window = GuiHandle::none;
    GuiHandle object = GuiHandle::none;  ///< The control, or the window again.
    Lat2EventRecord record;
};

struct PointerPlace {
    GuiHandle window = GuiHandle::none;
    GuiPoint position;
};

struct Tracking {
    TrackFlags flags;  ///< Without `sizing` the rectangle moves.
    GuiSize step{1, 1};
    GuiSize minimum;
};

/// With a button held, tracking is a drag that ends at its release. With none it follows the pointer, or the arrow
/// keys, until a click or Enter. So moving and then sizing serves both press-drag-release and two clicks.
class GuiInput : GuiFamily {
public:
    using GuiFamily::GuiFamily;

    /// Waits for it.
    GuiResult<GuiEvent> next_event();
    /// Lets the windows repaint, leaving the events in the queue.
    void yield();
    KeyStates key_state();

    /// In the client area of `window`.
    GuiResult<GuiPoint> pointer_in(GuiHandle window);
    /// The innermost window under the pointer.
    GuiResult<PointerPlace> window_under_pointer();
    /// `name` is one of `pointer_name`.
    Lat2Status set_pointer(GuiHandle window, std::string_view name);

    /// A free rectangle in `window`, or on the screen for none. Nothing when the person gave up.
    std::optional<GuiRect> track_rectangle(GuiHandle window, const GuiRect& start, const Tracking& tracking);
    /// The outline of `object`, which itself stays. The result is in its parent, with y as the object has it; for a
    /// window it has the outer size.
    std::optional<GuiRect> track_object(GuiHandle object, const Tracking& tracking);

private:
    std::optional<GuiRect> track(Lat2Function function, GuiHandle handle, const GuiRect& start,
                                 const Tracking& tracking);
};

}  // namespace qv
