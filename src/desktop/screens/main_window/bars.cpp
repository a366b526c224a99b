/*
 * Has outside programs build the painter's bars, then matches each bar's tools by position with a
 * table of items, so that a tool can mirror the painter's own action for its item. State flows
 * from actions to tools in refresh(), while take() goes the other way and turns the event number
 * of a pick into an item to choose. The bar of control classes stands apart: it is not kept in
 * bars_, and its picks arrive as one fixed event value.
 */
#include "desktop/screens/main_window/bars.h"

#include "desktop/gui/adoption.h"
#include "desktop/screens/main_window/bar_style.h"
#include "desktop/screens/main_window/bar_tool_access.h"
#include "interfaces/bar_records.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::desktop {
namespace {

using enum Item;

constexpr std::uint16_t control_class_picked = 16000;

// In the order of each bar's tools.
// clang-format off
constexpr Item tool_bar_items[] = {
    new_screenset, open, save,
    test_run, generate_data_copybook, import_file, export_file,
    object_dialog, data_definition, menu_bar,
    copy, paste, delete_object, undo,
    font, colours,
    properties, control_order, object_list,
};
constexpr Item alignment_items[] = {
    left_edges, right_edges, top_edges, bottom_edges, horizontal_centres, vertical_centres,
    space_in_row, space_in_column,
    pack_in_row, pack_in_column,
    same_width, same_height,
    centre_horizontally, centre_vertically, grid,
};
constexpr Item palette_items[] = {
    window, child_window, untitled_window, dialog_box, message_box,
    entry_field, multi_line_field, push_button, radio_button, check_box,
    list_box, selection_box, vertical_scroll_bar, horizontal_scroll_bar,
    text, group_box, bitmap, notebook, notebook_page, ole_object, user_control,
};
// clang-format on

/// Leaves one separator between groups that still have tools.
void tidy_separators(QToolBar& bar) {
    // The last separator whose fate is still open. For separator A, a hidden tool, separator B and
    // a visible tool, A is hidden when B is met, and B is settled at the tool. Separators are
    // looked at whether or not they are visible, so one hidden earlier can come back.
    QAction* pending = nullptr;
    bool after_tool = false;
    for (QAction* const action : bar.actions()) {
        if (action->isSeparator()) {
            if (pending) pending->setVisible(false);
            pending = action;
        } else if (action->isVisible()) {
            // Before the first visible tool after_tool is still false, so a leading separator is
            // hidden here.
            if (pending) std::exchange(pending, nullptr)->setVisible(after_tool);
            after_tool = true;
        }
    }
    // No visible tool followed this one, so it would end the bar.
    if (pending) pending->setVisible(false);
}

}  // namespace

// The null widget in each Bar is filled in by add(), which also returns the handle that the data
// block keeps for that bar.
Bars::Bars(PainterScreens& screens) : screens_(screens) {
    PntDataBlock& data = screens.data;
    data[pnt::tool_bar_window] =
        add(bar_name::tool_bar, ScreenText::tool_bar, {nullptr, bar_event::tool_bar, show_tool_bar, tool_bar_items});
    data[pnt::alignment_bar_window] = add(bar_name::action_bar, ScreenText::alignment_bar,
                                          {nullptr, bar_event::action_bar, show_alignment_bar, alignment_items});
    data[pnt::palette_window] =
        add(bar_name::palette, ScreenText::palette, {nullptr, bar_event::palette, show_palette, palette_items});
    add_control_classes();
}

void Bars::refresh() {
    for (const Bar& bar : bars_) {
        refresh_tools(bar);
        bar.widget->setVisible(screens_.actions[bar.shown_by].isChecked());
    }
    if (palette_) place_palette();
}

std::optional<Reply> Bars::take(const QueuedEvent& queued) {
    const auto* const pick = std::any_cast<UserControlEvent>(&queued.request);
    if (!pick) return std::nullopt;
    // A class from the bar of control classes is placed as a user control of that class.
    if (pick->value == control_class_picked) {
        // Set before the item is chosen, so that the request is already in the data block when the
        // choice is handled.
        screens_.data[pnt::palette_request] = pnt::insert_activex_request;
        return screens_.actions.choose(Item::user_control);
    }
    for (const Bar& bar : bars_) {
        // A bar's events start at first_event and lie one step apart: first_event + 2 * step gives
        // index 2, which is save on the tool bar. A value below first_event is ruled out by a test
        // of its own, not by what the subtraction yields. The index is checked against items
        // alone, so tools must hold as many entries.
        const std::size_t index = (pick->value - bar.first_event) / bar_event::step;
        if (pick->value < bar.first_event || index >= bar.items.size()) continue;
        bar.tools[static_cast<qsizetype>(index)]->setChecked(true);
        return screens_.actions.choose(bar.items[index]);
    }
    return std::nullopt;
}

GuiHandle Bars::add(std::string_view control, ScreenText title, Bar bar) {
    describe_bar_tools_for_screen_readers();
    BarCreateRecord record{.control_id = static_cast<std::uint32_t>(bars_.size() + 1),
                           .window = screens_.window.handle()};
    // The creating program is named after the control with a C in front. It gets the record as
    // bytes, and the object it made is read back from that same record.
    screens_.gui.runtime.programs.call("C" + std::string(control), {bytes_of(record)});
    bar.widget = screens_.classes.objects().find<QToolBar>(record.created_object);
    // A bar that was not made never enters bars_, so refresh() and take() need no null test.
    if (!bar.widget) return GuiHandle::none;

    bar.widget->setWindowTitle(screen_text(screens_.gui, title));
    bar.tools = bar.widget->actions();
    // The item tables have no entries for separators. Dropping them here makes tools[i] and
    // items[i] the same command, which the loop below, take() and refresh_tools() rely on.
    bar.tools.removeIf([](const QAction* action) { return action->isSeparator(); });
    for (qsizetype i = 0; i < bar.tools.size(); ++i) {
        QAction& tool = *bar.tools[i];
        const QString keys = screens_.actions[bar.items[i]].shortcut().toString(QKeySequence::NativeText);
        // A tool tip "Copy" with the shortcut Ctrl+C becomes "Copy (Ctrl+C)".
        if (!keys.isEmpty()) tool.setToolTip(tool.toolTip() + " (" + keys + ')');
        // Lets take() show the tool as pressed.
        tool.setCheckable(true);
        // A kind picked on the palette stays pressed until it is drawn, and an option until it is turned off.
        describe_for_screen_readers(tool, control == bar_name::palette || screens_.actions[bar.items[i]].isCheckable());
    }
    give_flat_style(*bar.widget);

    if (control == bar_name::tool_bar) screens_.data[pnt::tool_bar_object] = number_of(record.created_object.value());
    if (control == bar_name::palette) palette_ = bar.widget;
    bars_.push_back(bar);
    return adopt(screens_.gui, *bar.widget);
}

/// It shows itself once the person has made a class available. Picks come back in the data block.
void Bars::add_control_classes() {
    constexpr std::string_view control = "QVAXBAR";
    BarCreateRecord record{.control_id = static_cast<std::uint32_t>(bars_.size() + 1),
                           .window = screens_.window.handle()};
    screens_.gui.runtime.programs.call("C" + std::string(control), {bytes_of(record)});
    auto* const bar = screens_.classes.objects().find<QToolBar>(record.created_object);
    if (!bar) return;
    bar->setWindowTitle(screen_text(screens_.gui, ScreenText::control_classes));
    give_flat_style(*bar);
    // A reference into the data block, not a local copy, since picks are delivered there after
    // this method has returned.
    BarCallRecord& pick = screens_.data[pnt::control_class_pick];
    pick.function_name = "REGISTER-RECORD";
    screens_.gui.runtime.programs.call(control, {Bytes(), bytes_of(pick)});
}

/// A tool stays pressed while its command is at work, which ends when the painter waits again.
void Bars::refresh_tools(const Bar& bar) {
    for (qsizetype i = 0; i < bar.tools.size(); ++i) {
        const QAction& item = screens_.actions[bar.items[i]];
        bar.tools[i]->setVisible(item.isVisible());
        bar.tools[i]->setEnabled(item.isEnabled());
        bar.tools[i]->setChecked(false);
    }
    // Comes last because it goes by the visibility the loop has just set.
    tidy_separators(*bar.widget);
}

/// Beside the workspace its tools have room for their names. Without one it is a row like the other bars.
void Bars::place_palette() {
    const bool beside = !screens_.data[pnt::desktop_mode];
    const Qt::ToolBarArea area = beside ? Qt::LeftToolBarArea : Qt::TopToolBarArea;
    // palette_area_ starts as NoToolBarArea, so the first call places the bar. Later calls act
    // only when the mode has changed.
    if (std::exchange(palette_area_, area) == area) return;

    screens_.window.addToolBar(area, palette_);
    // In the top area the break before the palette gives it a row of its own.
    if (!beside) screens_.window.insertToolBarBreak(palette_);
    palette_->setToolButtonStyle(beside ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

}  // namespace qv::desktop
