/*
 * Builds the dialog for the icon, font and error message files and opens it from its menu item. A
 * single command, resource_files, serves opening, browsing, OK and cancelling, and the fields set
 * along with it tell these uses apart.
 */
#include "desktop/screens/properties/resource_files_screen.h"

#include "desktop/screens/binder/rows.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/properties.h"
#include "interfaces/painter/data/screenset.h"

namespace qv::desktop {
namespace {

Form resource_files_form() {
    const DialogRequest exchange = ask(Command::resource_files);
    // Makes a file row whose browse button sends the shared command with the reason for that file,
    // so label, field and reason must belong together.
    const auto file = [&](const Words& label, const TextField& name, ResourceFilesReason choose) {
        return file_name(label, name)
            .beside({{PropertyText::browse, {exchange.with(pnt::resource_files_reason, choose)}}});
    };
    const Group files{
        .rows = {file(PropertyText::icons_and_bitmaps, pnt::icon_file, ResourceFilesReason::choose_icon_file),
                 file(PropertyText::font_resources, pnt::font_resource_file, ResourceFilesReason::choose_font_file),
                 file(PropertyText::error_messages, pnt::error_file, ResourceFilesReason::choose_error_file),
                 note(PropertyText::resource_files_note)}};
    // Cancelling asks the command too. Only OK adds dialog_ok, which is what sets a confirmed
    // closing apart from a cancelled one.
    return {.title = PropertyText::resource_files,
            .pages = {{.groups = {files}}},
            .opening = {exchange},
            .ok = Requests{exchange.with(pnt::dialog_ok)},
            .cancel = {exchange},
            .help = {ask(Command::help_on_dialog).with(pnt::help_on, HelpRequest::resource_files)}};
}

}  // namespace

ResourceFilesScreen::ResourceFilesScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::resource_files, [this] {
        slot_.build(resource_files_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
