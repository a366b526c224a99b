// The real windows as the extension services see them.
#pragma once

#include "desktop/gui/gui.h"
#include "interfaces/window_system.h"

namespace qv::desktop {

// Holds no state but the reference to the Gui, so a handle whose window has gone is noticed at the
// next call. Queries then return nothing or false, and changes to the window do nothing; send_key
// still posts the key to the queue. Rectangles and points that describe places on the screen are
// in pixels.
class QtWindowSystem : public WindowSystem {
public:
    explicit QtWindowSystem(Gui& gui) : gui_(gui) {}

    std::optional<WindowClass> class_of(GuiHandle window) override;
    void subclass(GuiHandle window, WindowProcedure procedure) override;

    std::optional<GuiRect> screen_rect(GuiHandle window) override;
    std::optional<GuiPoint> client_origin(GuiHandle window) override;
    std::optional<GuiRect> work_area() override;
    GuiPoint pointer() override;
    bool is_minimised(GuiHandle window) override;

    void move_on_screen(GuiHandle window, GuiPoint position) override;
    void set_visible(GuiHandle window, bool visible) override;
    void raise(GuiHandle window) override;
    void lower(GuiHandle window) override;
    void add_size_border(GuiHandle window) override;

    void show_handles(GuiHandle window, std::span<const HandleSquare> squares) override;
    void set_cursor(SizingCursor cursor) override;
    void send_key(GuiHandle target, const WindowCall& key) override;

private:
    // Not owned; it must outlive this object.
    Gui& gui_;
};

}  // namespace qv::desktop
