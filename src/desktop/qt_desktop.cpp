/*
 * Starts the Qt application, builds the desktop object on top of it and enters in one table the
 * programs it answers for. The exported function at the end gives the finished object to the
 * caller, and media support is loaded only when first asked for.
 */
#include "desktop/qt_desktop.h"

#include <QApplication>

#include "desktop/application.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/media_module.h"
#include "desktop/screens/screensets.h"
#include "platform/platform_messages.h"
#include "runtime/shared_library.h"

namespace qv {

std::unique_ptr<QtDesktop> QtDesktop::create(Runtime& runtime) {
    // Must come before the constructor, which already sets the application's window icon.
    desktop::start_application(runtime);
    return std::unique_ptr<QtDesktop>(new QtDesktop(runtime));
}

QtDesktop::QtDesktop(Runtime& runtime) : gui_(runtime), programs_(runtime.addresses) {
    QApplication::setWindowIcon(gui_.resources.icon("owicon"));
    back_end_.add_entries(programs_);
    programs_.add(register_callback_program,
                  entry([this](const Registration& change, const Native<GuiHandle>& window,
                               const Native<Address>& procedure) { callbacks_.change(change, window, procedure); }));
    programs_.add("qvhelp", entry([this](const HelpRequestBlock& request) { help_.call(request); }));
    object_services_.add_entries(programs_);
    desktop::define_screensets(screensets_, classes_);
    screensets_.add_entries(programs_);
}

Media* QtDesktop::media() {
    // Only a success is remembered: when the entry cannot be loaded, media_ stays null and the
    // next call gets to the load again.
    if (media_) return media_.get();
    const auto create = load_module_entry<desktop::CreateMedia>("quovant_desktop_media", "qv_create_media");
    if (!create) return nullptr;

    media_.reset((*create)([this](GuiHandle window) {
        desktop::GuiObject* const object = gui_.objects.find(window);
        return object ? &object->client() : nullptr;
    }));
    return media_.get();
}

}  // namespace qv

extern "C" [[gnu::visibility("default")]] qv::Desktop* qv_create_desktop(qv::Runtime* runtime) {
    // Ownership leaves with the raw pointer, so the caller has to delete the object.
    return qv::QtDesktop::create(*runtime).release();
}
