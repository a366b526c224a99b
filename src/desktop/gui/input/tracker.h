// Lets the person move or size a rectangle with the mouse or the arrow keys.
//
// With a button held this is a drag, which ends at the release. With none, the rectangle follows the pointer until a
// press or Enter. A new object is placed and then sized, so both press-drag-release and two clicks make one. An arrow
// key moves it one step, and with Shift held a long step of eight.
#pragma once

#include "desktop/gui/gui.h"
#include "desktop/gui/input/rubber_band.h"
#include "desktop/gui/input/tracked_rectangle.h"

namespace qv::desktop {

class Tracker {
public:
    /// How a drag that sizes treats the moving edges.
    enum class Grip { at_pointer, where_pressed };

    /// A null `surface` is the screen.
    Tracker(Gui& gui, QWidget* surface, const GuiRect& start, const TrackRecord& options, Grip grip);

    /// Nothing after Escape, a press of another button, or a press outside the surface.
    std::optional<GuiRect> run();
    /// Told of the rectangle whenever it has moved.
    void follow_with(std::function<void(const GuiRect&)> shown) { shown_ = std::move(shown); }

private:
    enum class Outcome { going_on, accepted, refused };

    bool starts_with_button_held() const;
    Outcome on_mouse(const QueuedEvent& event);
    Outcome on_key(int key, Qt::KeyboardModifiers modifiers);
    void follow(QPoint pointer);

    Gui& gui_;
    QWidget* surface_;
    TrackedRectangle rectangle_;
    RubberBand band_;
    bool keeps_grip_;  ///< The rectangle moves as far as the pointer does, instead of jumping to it.
    bool dragging_;
    bool left_the_press_ = false;
    QPoint press_;
    std::function<void(const GuiRect&)> shown_;
};

}  // namespace qv::desktop
