/*
 * Runs the properties dialog for the current object. The kind of object picks a sheet, which loads
 * its data, serves the dialog while the loop runs and applies the result under the name that the
 * loop gives back. Afterwards the object is made current again, since its window and name may be
 * different, and the other parts of the painter are notified.
 */
#include "painter/properties/property_dialogs.h"

#include "painter/properties/notebook/notebook_sheet.h"
#include "painter/properties/notebook/page_sheet.h"
#include "painter/properties/sheets/bitmap_sheet.h"
#include "painter/properties/sheets/button_sheets.h"
#include "painter/properties/sheets/caption_sheets.h"
#include "painter/properties/sheets/field_sheets.h"
#include "painter/properties/sheets/list_box_sheet.h"
#include "painter/properties/sheets/message_box_sheet.h"
#include "painter/properties/sheets/ole_sheet.h"
#include "painter/properties/sheets/scroll_bar_sheet.h"
#include "painter/properties/sheets/user_control_sheet.h"
#include "painter/properties/sheets/window_sheets.h"

namespace qv::painter {
namespace {

std::unique_ptr<PropertySheet> sheet_for_current(SheetTools& tools) {
    // Asked before the kind is looked at, so a user control gets its own sheet whatever its kind.
    if (tools.current.is_user_control()) return std::make_unique<UserControlSheet>(tools);
    switch (tools.current.kind) {
    case ObjectKind::window: return std::make_unique<WindowSheet>(tools);
    case ObjectKind::dialog_box: return std::make_unique<DialogBoxSheet>(tools);
    case ObjectKind::message_box: return std::make_unique<MessageBoxSheet>(tools);
    case ObjectKind::entry_field: return std::make_unique<EntryFieldSheet>(tools);
    case ObjectKind::multi_line_field: return std::make_unique<MultiLineFieldSheet>(tools);
    case ObjectKind::push_button: return std::make_unique<PushButtonSheet>(tools);
    case ObjectKind::radio_button: return std::make_unique<ButtonSheet>(tools);
    case ObjectKind::check_box: return std::make_unique<CheckBoxSheet>(tools);
    case ObjectKind::list_box: return std::make_unique<ListBoxSheet>(tools);
    case ObjectKind::selection_box: return std::make_unique<SelectionBoxSheet>(tools);
    case ObjectKind::vertical_scroll_bar:
    case ObjectKind::horizontal_scroll_bar: return std::make_unique<ScrollBarSheet>(tools);
    case ObjectKind::text: return std::make_unique<TextSheet>(tools);
    case ObjectKind::group_box: return std::make_unique<GroupBoxSheet>(tools);
    case ObjectKind::bitmap: return std::make_unique<BitmapSheet>(tools);
    case ObjectKind::notebook: return std::make_unique<NotebookSheet>(tools);
    case ObjectKind::notebook_page: return std::make_unique<PageSheet>(tools);
    case ObjectKind::ole_object: return std::make_unique<OleSheet>(tools);
    // For a kind without a sheet, amending ends with false and opens no dialog.
    default: return nullptr;
    }
}

}  // namespace

bool PropertyDialogs::amend() {
    const auto sheet = sheet_for_current(tools_);
    const auto name = sheet ? ask(*sheet) : std::nullopt;
    if (!name) {
        // A cancelled dialog applies nothing, but some sheets change things while they are open,
        // and the file must count those.
        if (sheet && sheet->changed_while_open()) file_.mark_changed();
        return false;
    }

    // After a failure a part of the change may stand, under the old name.
    const FemStatus status = sheet->apply(*name);
    // Asked for only after applying, which may have given the object a new window.
    const GuiHandle handle = tools_.editor.changed_object();
    file_.mark_changed();
    // The sheet's object still has the name and handle from before the change, which is how the
    // old name gets through.
    take_up(sheet->object(), handle, tools_.editor.check(status) ? *name : sheet->object().name);
    notices_.send(Notice::properties_changed);
    return true;
}

std::optional<Target> PropertyDialogs::create_bitmap() {
    NewBitmapSheet sheet(tools_);
    const auto name = ask(sheet);
    // Cancelling and a failed apply give the same empty result. On success nothing is selected
    // here; the caller gets the new bitmap as a target in the current window.
    if (!name || !tools_.editor.check(sheet.apply(*name))) return std::nullopt;
    return Target{ObjectKind::bitmap, tools_.editor.changed_object(), selection_.current.window.handle};
}

void PropertyDialogs::follow_data_block() {
    tools_.fields.offer_again();
    tools_.screens.run(procedure::update_mfs);
}

std::optional<std::string> PropertyDialogs::ask(PropertySheet& sheet) {
    FemStatus loaded = FemStatus::ok;
    {
        // The block ends the wait pointer before an error is shown or the dialog opens.
        const WaitPointer busy(pointer_);
        loaded = sheet.load();
    }
    if (!tools_.editor.check(loaded)) return std::nullopt;
    // Paired with the procedure after the loop. A failed load has returned by now, so neither of
    // them runs then.
    tools_.screens.run(procedure::chk_secondary);
    auto name = loop_.run(sheet);
    tools_.screens.run(procedure::unchk_secondary);
    return name;
}

/// Makes the object current as it now is.
void PropertyDialogs::take_up(const CurrentObject& before, GuiHandle handle, const std::string& name) {
    switch (before.kind) {
    case ObjectKind::window:
    case ObjectKind::dialog_box:
        selection_.windows.select(handle);
        // Must follow the selection, which makes the current name the new one; the old name comes
        // from the state before the change.
        first_window_.follow(before.name, selection_.current.name);
        break;
    case ObjectKind::message_box: selection_.windows.select_message_box(name, before.record); break;
    // A page is selected by the handle it had before, not by the one the editor reported.
    case ObjectKind::notebook_page: selection_.windows.select(before.handle); break;
    case ObjectKind::text:
        selection_.current.text = tools_.screens[pnt::control_text].str();
        // A text is not selected anew: its current text is updated from the dialog and announced,
        // and the notice below is skipped.
        return selection_.windows.announce();
    default: selection_.controls.select({before.kind, handle, before.window.handle});
    }
    // True when the object has the same kind as the window it is in, as a window or dialog box
    // does for itself. A notebook counts as well, although it was selected as a control.
    if (before.kind == before.window.kind || before.kind == ObjectKind::notebook)
        notices_.send(Notice::windows_changed);
}

}  // namespace qv::painter
