// The selection handles of the windows that are being designed. Those windows are given procedures that keep the
// handles in place, show a sizing cursor over them, and send keys on to the painter's main window.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/extension/selection_handles.h"

namespace qv::platform {

/// What a window procedure does beside showing the cursors.
enum class Behaviour {
    window,     ///< Forwards keys; takes the handles along only when it is the selected one.
    control,    ///< Takes the handles whenever it moves or changes its size.
    notebook,   ///< A control that also forwards keys.
    container,  ///< A window that stands in for a control: it keeps its keys.
};

struct ExportedProcedure {
    std::string_view name;
    Behaviour behaviour;
};

inline constexpr std::array<ExportedProcedure, 13> exported_procedures{{
    {"SubWndProc", Behaviour::window},
    {"SubButtonProc", Behaviour::control},
    {"SubSelBtnProc", Behaviour::control},
    {"SubComboBoxProc", Behaviour::control},
    {"Sub3DComboBoxProc", Behaviour::control},
    {"SubEditProc", Behaviour::control},
    {"SubListBoxProc", Behaviour::control},
    {"SubScrollBarProc", Behaviour::control},
    {"SubStaticProc", Behaviour::control},
    {"SubBitmapProc", Behaviour::control},
    {"SubGroupBoxProc", Behaviour::control},
    {"SubNoteBookProc", Behaviour::notebook},
    {"SubCWndProc", Behaviour::container},
}};

/// Shared, because the procedures stay on their windows after it has gone.
class DesignSurface : public std::enable_shared_from_this<DesignSurface> {
public:
    explicit DesignSurface(WindowSystem& windows) : windows_(windows) {}
    DesignSurface(const DesignSurface&) = delete;
    DesignSurface& operator=(const DesignSurface&) = delete;
    ~DesignSurface() { forget_handle_window(); }

    /// Gives the window the procedure of its class, or that of a window. It keeps the first that it gets.
    void subclass(GuiHandle window);
    void watch(GuiHandle window) { install(window, Behaviour::window); }
    void forward_keys(GuiHandle window, GuiHandle target);

    /// Gives the window on which the handles now are.
    GuiHandle select(const WinxParmBlock& request);
    void add(GuiHandle window, GuiHandle handle_window);
    void remove(GuiHandle window);
    void clear();
    void forget_handle_window() { move_handles_to(GuiHandle::none); }

    SelectionHandle hit_handle() const { return handle_at(windows_.pointer()); }
    /// Whether handles were erased since this was last asked.
    bool take_erased() { return std::exchange(erased_, false); }

    bool deal_with(Behaviour behaviour, const WindowCall& call);

private:
    void install(GuiHandle window, Behaviour behaviour);
    void follow(Behaviour behaviour, GuiHandle window);
    SelectionHandle handle_at(GuiPoint on_screen) const;
    std::optional<GuiRect> in_handle_window(GuiHandle window) const;
    void surround(GuiHandle window);
    void move_handles_to(GuiHandle window);
    void draw();

    WindowSystem& windows_;
    GuiHandle handle_window_ = GuiHandle::none;  ///< The handles lie on its client area.
    GuiHandle selected_ = GuiHandle::none;
    GuiHandle key_target_ = GuiHandle::none;
    DesignMode mode_ = DesignMode::around_window;
    SelectionHandles handles_;
    bool active_ = false;
    bool sizeable_ = false;
    bool erased_ = false;
    std::vector<GuiHandle> listed_;  ///< The members of a multiple selection.
};

}  // namespace qv::platform
