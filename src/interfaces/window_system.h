// What the extension services ask of the real windows. All measures are pixels, and a dead handle is ignored.
#pragma once

#include <functional>
#include <optional>
#include <span>

#include "interfaces/gui_geometry.h"
#include "interfaces/gui_handle.h"

namespace qv {

enum class WindowClass { window, notebook, control, other };

enum class WindowMessage : std::uint32_t {
    moved = 0x3,
    sized = 0x5,
    set_cursor = 0x20,  ///< The values are the pointer's place on the screen.
    key_down = 0x100,   ///< The values mean something only to `WindowSystem::send_key`.
    character = 0x102,
    system_key_down = 0x104,
};

struct WindowCall {
    GuiHandle window = GuiHandle::none;
    WindowMessage message{};
    std::int32_t first = 0;
    std::int32_t second = 0;
};

/// True when it has dealt with the call; otherwise the window goes on as it would without a procedure.
using WindowProcedure = std::function<bool(const WindowCall&)>;

enum class SizingCursor { falling_diagonal, vertical, rising_diagonal, horizontal };

struct HandleSquare {
    GuiRect rect;
    bool black = false;
};

class WindowSystem {
public:
    virtual ~WindowSystem() = default;

    virtual std::optional<WindowClass> class_of(GuiHandle window) = 0;
    /// A window keeps the first procedure that it is given.
    virtual void subclass(GuiHandle window, WindowProcedure procedure) = 0;

    /// With its frame; for a selection box, with its list.
    virtual std::optional<GuiRect> screen_rect(GuiHandle window) = 0;
    /// Where its client area begins on the screen.
    virtual std::optional<GuiPoint> client_origin(GuiHandle window) = 0;
    virtual std::optional<GuiRect> work_area() = 0;
    /// Where the pointer was at the mouse event last taken from the queue.
    virtual GuiPoint pointer() = 0;
    virtual bool is_minimised(GuiHandle window) = 0;

    virtual void move_on_screen(GuiHandle window, GuiPoint position) = 0;
    virtual void set_visible(GuiHandle window, bool visible) = 0;
    virtual void raise(GuiHandle window) = 0;
    virtual void lower(GuiHandle window) = 0;
    virtual void add_size_border(GuiHandle window) = 0;

    /// Replaces the squares that lie over the window's client area and all that is in it.
    virtual void show_handles(GuiHandle window, std::span<const HandleSquare> squares) = 0;
    /// Until the pointer moves again.
    virtual void set_cursor(SizingCursor cursor) = 0;
    /// As if the key had been typed in `target`, which a system key activates first.
    virtual void send_key(GuiHandle target, const WindowCall& key) = 0;
};

}  // namespace qv
