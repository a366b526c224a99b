#include "desktop/screens/properties/resource_files_screen.h"

#include "desktop/screens/binder/rows.h"
#include "interfaces/painter/data/properties.h"
#include "interfaces/painter/data/screenset.h"

namespace qv::desktop {
namespace {

Form resource_files_form() {
    const DialogRequest exchange = ask(Command::resource_files);
    const auto file = [&](const QString& label, const TextField& name, ResourceFilesReason choose) {
        return file_name(label, name).beside({{"Browse...", {exchange.with(pnt::resource_files_reason, choose)}}});
    };
    const Group files{
        .rows = {file("Icons and bitmaps", pnt::icon_file, ResourceFilesReason::choose_icon_file),
                 file("Font resources", pnt::font_resource_file, ResourceFilesReason::choose_font_file),
                 file("Error messages", pnt::error_file, ResourceFilesReason::choose_error_file),
                 note("Without a file for its bitmaps, the screenset gets one of its own name when it is saved.")}};
    return {.title = "Resource Files",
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
