// The class library of which the bar controls build their menus, tool bars and status bars. The desktop implements it.
// A message to an object that is gone, or of another class, does nothing and answers none.
#pragma once

#include <span>
#include <string>

#include "interfaces/gui_handle.h"

namespace qv {

class EmbeddedControls;

/// Never reused.
enum class ObjectRef : std::uint32_t { none = 0 };

enum class ClassEvent : std::uint16_t { window_resized = 52, item_selected = 59, window_closed = 66 };

/// What a user control posts to the screenset run-time.
struct UserControlEvent {
    std::uint32_t control = 0;
    GuiHandle window = GuiHandle::none;
    std::uint16_t value = 0;
};

struct LockKeys {
    bool insert = false;
    bool caps = false;
    bool num = false;
};

/// Windows, and what every other object that is seen can do. Widths are in units.
class WindowClasses {
public:
    virtual ~WindowClasses() = default;

    virtual ObjectRef from_handle(GuiHandle window) = 0;
    virtual GuiHandle handle_of(ObjectRef object) = 0;
    /// The top-level window of a bar or a menu item.
    virtual ObjectRef root_of(ObjectRef object) = 0;
    virtual int width(ObjectRef window) = 0;
    /// Whether a person can size it now, which they cannot while it is maximised.
    virtual bool is_sizable(ObjectRef window) = 0;

    virtual void set_visible(ObjectRef object, bool visible) = 0;
    virtual void set_enabled(ObjectRef object, bool enabled) = 0;
    virtual void set_focus(ObjectRef object) = 0;
    virtual void place_on_top(ObjectRef window) = 0;
    virtual void place_on_bottom(ObjectRef window) = 0;
    /// Answers the font. `style` has 1 for bold and 2 for italic.
    virtual ObjectRef set_font(ObjectRef object, std::string_view face, int points, unsigned style) = 0;

    virtual void show_warning(ObjectRef window, std::string_view title, std::string_view text) = 0;
};

/// `menu` is a submenu, or a window for its menu bar. A pull-down without a label is not shown.
class MenuClasses {
public:
    virtual ~MenuClasses() = default;

    virtual ObjectRef add_item(ObjectRef menu, std::string_view label) = 0;
    virtual ObjectRef add_submenu(ObjectRef menu, std::string_view label) = 0;
    virtual ObjectRef add_separator(ObjectRef menu) = 0;
    /// These put the new item in front of `item`, in the menu that holds it.
    virtual ObjectRef add_item_before(ObjectRef item, std::string_view label) = 0;
    virtual ObjectRef add_submenu_before(ObjectRef item, std::string_view label) = 0;
    virtual ObjectRef add_separator_before(ObjectRef item) = 0;
    virtual bool is_submenu(ObjectRef item) = 0;
    /// The submenu, or the window of the menu bar, that holds the item.
    virtual ObjectRef menu_of(ObjectRef item) = 0;
    virtual void set_status_text(ObjectRef item, std::string_view text) = 0;
    /// `modifiers` has 1 for Shift, 2 for Ctrl and 4 for Alt; `key` is the code of a key's character, upper case.
    virtual void set_accelerator(ObjectRef item, std::uint8_t modifiers, std::uint8_t key) = 0;
    /// An item of a pop-up menu that answers `command` to whoever shows the menu.
    virtual ObjectRef add_command(ObjectRef menu, std::string_view label, std::uint32_t command) = 0;
};

class ToolBarClasses {
public:
    virtual ~ToolBarClasses() = default;

    /// It starts hidden.
    virtual ObjectRef create(ObjectRef window, bool divider) = 0;
    /// A picture of the product's bitmap library, by its resource number.
    virtual ObjectRef load_bitmap(std::uint32_t resource) = 0;
    /// Pressing the tool picks `item`.
    virtual ObjectRef add_tool(ObjectRef bar, ObjectRef bitmap, ObjectRef item) = 0;
    virtual void add_separator(ObjectRef bar) = 0;
    virtual void set_tip(ObjectRef tool, std::string_view text) = 0;
};

/// Sections count from 1. The first has no border, and shows the status text of the menu item under the pointer.
class StatusBarClasses {
public:
    virtual ~StatusBarClasses() = default;

    virtual ObjectRef create(ObjectRef window) = 0;
    /// In units. The first section gives way to whatever else the bar holds.
    virtual void set_sections(ObjectRef bar, std::span<const int> widths) = 0;
    virtual unsigned section_count(ObjectRef bar) = 0;
    virtual void set_text(ObjectRef bar, unsigned section, std::string_view text) = 0;
    virtual std::string text(ObjectRef bar, unsigned section) = 0;
};

class SampleClasses;

class ClassLibrary {
public:
    virtual ~ClassLibrary() = default;

    virtual WindowClasses& windows() = 0;
    virtual MenuClasses& menus() = 0;
    virtual ToolBarClasses& tool_bars() = 0;
    virtual StatusBarClasses& status_bars() = 0;
    virtual EmbeddedControls& embedded_controls() = 0;
    virtual SampleClasses& samples() = 0;

    /// On the event, the entry of that name is called with an event object. An item has one entry, the last.
    /// A window calls each of its entries once, since several bars may stand in it.
    virtual void set_event(ObjectRef object, ClassEvent event, std::string_view entry) = 0;
    /// The window or item that an event object concerns. It answers only during the call.
    virtual ObjectRef source_of(ObjectRef event) = 0;
    virtual void post(const UserControlEvent& event) = 0;

    virtual LockKeys lock_keys() = 0;
    /// Ends the reference. What is part of a window stays there.
    virtual void release(ObjectRef object) = 0;
};

}  // namespace qv
