#include "platform/extension/design_surface.h"

namespace qv::platform {

void DesignSurface::subclass(GuiHandle window) {
    switch (windows_.class_of(window).value_or(WindowClass::other)) {
    case WindowClass::window: return install(window, Behaviour::container);
    case WindowClass::notebook: return install(window, Behaviour::notebook);
    case WindowClass::control: return install(window, Behaviour::control);
    case WindowClass::other: return windows_.subclass(window, [](const WindowCall&) { return false; });
    }
}

void DesignSurface::forward_keys(GuiHandle window, GuiHandle target) {
    watch(window);
    key_target_ = target;
}

GuiHandle DesignSurface::select(const WinxParmBlock& request) {
    erased_ = erased_ || active_;
    selected_ = request.window;
    mode_ = request.design_mode;
    sizeable_ = request.sizeable != 0;
    active_ = true;

    if (mode_ == DesignMode::around_window) {
        subclass(selected_);
        windows_.raise(selected_);
        // A page is shown by its notebook alone.
        if (request.is_page == 0) windows_.set_visible(selected_, true);
        move_handles_to(request.handle_window);
        surround(selected_);
    } else if (mode_ == DesignMode::around_rectangle) {
        const WinxRect& rect = request.handle_rect;
        move_handles_to(selected_);
        handles_ = SelectionHandles(GuiRect::between(rect.left, rect.top, rect.right, rect.bottom));
    }
    watch(handle_window_);
    draw();
    return handle_window_;
}

void DesignSurface::add(GuiHandle window, GuiHandle handle_window) {
    subclass(window);
    listed_.push_back(window);
    move_handles_to(handle_window);
    draw();
}

void DesignSurface::remove(GuiHandle window) {
    const auto found = std::find(listed_.begin(), listed_.end(), window);
    if (found == listed_.end()) return;
    listed_.erase(found);
    erased_ = true;
    draw();
}

void DesignSurface::clear() {
    erased_ = erased_ || active_ || !listed_.empty();
    listed_.clear();
    active_ = false;
    draw();
}

bool DesignSurface::deal_with(Behaviour behaviour, const WindowCall& call) {
    switch (call.message) {
    case WindowMessage::moved:
    case WindowMessage::sized: follow(behaviour, call.window); return false;
    case WindowMessage::set_cursor: {
        const SelectionHandle handle = handle_at({call.first, call.second});
        if (handle != SelectionHandle::none) windows_.set_cursor(cursor_of(handle));
        return handle != SelectionHandle::none;
    }
    case WindowMessage::key_down:
    case WindowMessage::character:
    case WindowMessage::system_key_down: {
        const bool forwards = behaviour == Behaviour::window || behaviour == Behaviour::notebook;
        if (forwards) windows_.send_key(key_target_, call);
        return forwards;
    }
    }
    return false;
}

void DesignSurface::install(GuiHandle window, Behaviour behaviour) {
    windows_.subclass(window, [weak = weak_from_this(), behaviour](const WindowCall& call) {
        const auto surface = weak.lock();
        return surface && surface->deal_with(behaviour, call);
    });
}

void DesignSurface::follow(Behaviour behaviour, GuiHandle window) {
    // A page moves whenever its notebook does, and must not take the handles from that.
    const bool leads = window == selected_ || behaviour == Behaviour::control || behaviour == Behaviour::notebook;
    if (leads && window != handle_window_ && mode_ == DesignMode::around_window) surround(window);
    if (active_ || !listed_.empty()) draw();
}

SelectionHandle DesignSurface::handle_at(GuiPoint on_screen) const {
    const auto origin = windows_.client_origin(handle_window_);
    if (!active_ || !sizeable_ || !origin) return SelectionHandle::none;
    return handles_.at({on_screen.x - origin->x, on_screen.y - origin->y});
}

std::optional<GuiRect> DesignSurface::in_handle_window(GuiHandle window) const {
    const auto rect = windows_.screen_rect(window);
    const auto origin = windows_.client_origin(handle_window_);
    if (!rect || !origin) return std::nullopt;
    return GuiRect::at({rect->x - origin->x, rect->y - origin->y}, rect->size());
}

void DesignSurface::surround(GuiHandle window) {
    if (const auto rect = in_handle_window(window)) {
        handles_ = SelectionHandles(*rect);
    } else {
        active_ = false;
    }
}

void DesignSurface::move_handles_to(GuiHandle window) {
    if (window != handle_window_) windows_.show_handles(std::exchange(handle_window_, window), {});
}

void DesignSurface::draw() {
    std::vector<HandleSquare> squares;
    const auto include = [&](const SelectionHandles& handles, bool black) {
        for (const GuiRect& square : handles.squares()) squares.push_back({square, black});
    };
    for (const GuiHandle member : listed_) {
        if (const auto rect = in_handle_window(member)) include(SelectionHandles::within(*rect), false);
    }
    if (active_) include(handles_, sizeable_);
    windows_.show_handles(handle_window_, squares);
}

}  // namespace qv::platform
