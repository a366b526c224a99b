/*
 * Builds two dialogs from declarative forms, one that runs a program and one that edits the
 * person's own tools, and ties them to their menu items. A form binds its rows to fields of the
 * painter's data block and names the commands asked on opening, on a button or on OK. The tool
 * list has an editor of its own, which copies the table and the selection between a list widget
 * and that block.
 */
#include "desktop/screens/properties/program_screens.h"

#include <QListWidget>

#include "desktop/gui/core/conversions.h"
#include "desktop/screens/binder/rows.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/user_tools.h"

namespace qv::desktop {
namespace {

Form run_program_form() {
    const Group command{.rows = {file_name(PropertyText::command, pnt::run_text)
                                     .tip(PropertyText::command_tip)
                                     .beside({{PropertyText::browse, {ask(Command::choose_run_program)}}})}};
    // The same exchange is asked on opening and on OK, and dialog_ok is added the second time to
    // mark the confirmation. It stands before run_program, so the text is exchanged before the
    // program is started.
    return {.title = PropertyText::run_program,
            .pages = {{.groups = {command}}},
            .opening = {ask(Command::exchange_run_text)},
            .ok = Requests{ask(Command::exchange_run_text).with(pnt::dialog_ok), ask(Command::run_program)},
            .ok_label = PropertyText::run};
}

/// The tools of the Tools menu, as the table in the data block has them.
Row tool_table(const Words& label) {
    return {label, pnt::selected_tool.offset, [](const EditorSite& site) {
                auto* const view = new QListWidget;
                // Moving to another line is both an edit and its completion, so one signal drives
                // both callbacks, with edited connected first.
                QObject::connect(view, &QListWidget::currentRowChanged, site.edited);
                QObject::connect(view, &QListWidget::currentRowChanged, site.committed);
                const auto load = [view](const PntDataBlock& data) {
                    // Clearing, filling and selecting would otherwise emit currentRowChanged and
                    // pass for choices of the person.
                    const QSignalBlocker quiet(view);
                    view->clear();
                    const auto& tools = data[pnt::user_tools];
                    // The count comes from the data block and is capped at the table's size, so a
                    // larger count can't read past the end.
                    for (std::size_t i = 0; i < std::min<std::size_t>(data[pnt::tool_count], tools.size()); ++i) {
                        view->addItem(from_latin1(tools[i].name.view()));
                    }
                    // The data block counts tools from 1 and keeps 0 for none, while the widget
                    // counts from 0 and uses -1: tool 3 is row 2, and 0 becomes -1, no current
                    // row.
                    view->setCurrentRow(static_cast<int>(data[pnt::selected_tool].value()) - 1);
                };
                const auto store = [view](PntDataBlock& data) {
                    // The reverse of load: row 2 is stored as 3, and no current row (-1) as 0.
                    data[pnt::selected_tool] = static_cast<std::uint16_t>(view->currentRow() + 1);
                };
                return Editor{view, load, store};
            }};
}

Form user_tools_form() {
    // Adding needs a name, removing needs a picked tool, and changing needs both.
    const Condition named = !is_blank(pnt::tool_name_entry);
    const Condition picked = !is(pnt::selected_tool, 0);
    const Group tools{.title = PropertyText::your_tools,
                      .rows = {tool_table(PropertyText::tools).on_change({ask(Command::tool_picked)}).on_activate({})}};
    const Group entry{.title = PropertyText::tool,
                      .rows = {text(PropertyText::menu_text, pnt::tool_name_entry),
                               file_name(PropertyText::command, pnt::tool_command_entry)
                                   .tip(PropertyText::command_tip)
                                   .beside({{PropertyText::browse, {ask(Command::choose_tool_program)}}}),
                               buttons({{PropertyText::add, {ask(Command::add_tool)}, named},
                                        {PropertyText::change, {ask(Command::rename_tool)}, named && picked},
                                        {PropertyText::remove, {ask(Command::remove_tool)}, picked}})}};
    return {
        .title = PropertyText::tools, .pages = {{.groups = {tools, entry}}}, .opening = {ask(Command::tool_picked)}};
}

}  // namespace

// The form is built anew at each choice of the item. The handler keeps this, so the screen must
// outlive its use.
RunProgramScreen::RunProgramScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::run_program, [this] {
        slot_.build(run_program_form()).present();
        return Reply::none;
    });
}

UserToolsScreen::UserToolsScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::edit_tools, [this] {
        slot_.build(user_tools_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
