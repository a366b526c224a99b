/*
 * Puts the auxiliary programs into the table of programs under their names. Each entry is a small
 * closure that passes its blocks on to one of the members, and most are added with that member's
 * canceller. The closures hold `this`, so the object has to stay at one address while its names
 * can be called.
 */
#include "library/auxiliary_entries.h"

#include "auxiliary/options/option_flags_dialog.h"
#include "formeditor/menu_bars.h"

namespace qv {
namespace {

struct WizardEntry {
    std::string_view name;
    // All wizard services share this signature, which lets one loop register them from the table
    // below.
    void (WizardServices::*method)(GuiHandle, WiztoolsParmBlock&);
};

constexpr WizardEntry wizard_entries[] = {
    {"WIZTOOLS", &WizardServices::initialise},
    {"WT-LOAD-MESSAGES", &WizardServices::load_messages},
    {"WT-SHOW-MESSAGE", &WizardServices::show_message},
    {"WT-BROWSE-FILES", &WizardServices::browse_files},
    {"WT-BROWSE-FOLDERS", &WizardServices::browse_folders},
    {"WT-GET-DIR", &WizardServices::get_directory},
    {"WT-WINEXEC", &WizardServices::start_program},
};

}  // namespace

AuxiliaryPrograms::AuxiliaryPrograms(Runtime& runtime, Loadable<Database>& database)
    : programs_(runtime.programs),
      browser_(runtime),
      wizard_services_(runtime),
      color_dialog_(runtime, database),
      data_definition_(runtime, database),
      dialog_editor_(runtime, database),
      menu_editor_(runtime, database) {
    const auto show_html = [this](const Native<std::uint32_t>& instance, ShowHtmlCommandBlock& block) {
        browser_->call(instance, block);
    };
    programs_.add("SHOWHTML", entry(show_html), browser_.canceller());
    // The first two parameters are ignored; the event record is the third, so they must stay to
    // keep it in its place.
    programs_.add(help::browser_event_entry,
                  entry([this](Bytes, Bytes, const Lat2EventRecord& event) { browser_->handle_event(event); }));

    for (const WizardEntry& each : wizard_entries) {
        // `method` is copied into the closure, so each name keeps its own service after the loop
        // has moved on.
        const auto call = [this, method = each.method](const Native<GuiHandle>& owner, WiztoolsParmBlock& block) {
            // Set before the call, so a service that leaves `status` alone reports `done`,
            // whatever the caller's block held from an earlier call.
            block.status = WizardStatus::done;
            // `operator->` is called by name because `std::invoke` needs an object or pointer to
            // go with the method.
            std::invoke(method, wizard_services_.operator->(), owner, block);
        };
        programs_.add(each.name, entry(call), wizard_services_.canceller());
    }

    const auto choose_colours = [this](PntToolBlock& tool, ColorTargetRecord& target) {
        color_dialog_->call(tool, target);
    };
    programs_.add("qvcolor", entry(choose_colours), color_dialog_.canceller());
    const auto define_data = [this](PntToolBlock& tool, DataDefinitionRequest& request) {
        data_definition_->call(tool, request);
    };
    programs_.add("qvdatdef", entry(define_data), data_definition_.canceller());
    const auto edit_dialog = [this](PntToolBlock& tool, ToolObjectBlock& object) {
        dialog_editor_->call(tool, object);
    };
    programs_.add("qvdialog", entry(edit_dialog), dialog_editor_.canceller());
    // Here the tool block comes second, while the other editors take it first.
    const auto edit_menus = [this](ActbarCallBlock& block, PntToolBlock& tool) { menu_editor_->call(block, tool); };
    programs_.add(menu_editor_program, entry(edit_menus), menu_editor_.canceller());
    // Runs a plain function with no member behind it, hence no canceller. It captures both
    // parameters by reference, so they must outlive the entry.
    programs_.add("qvenvvar", entry([&runtime, &database] { edit_option_flags(runtime, database); }));
}

/// The desktop ends later, and its help window would still call the browser.
AuxiliaryPrograms::~AuxiliaryPrograms() {
    // The body of a destructor runs before the members are destroyed, so the name is gone while
    // `browser_` still exists.
    programs_.remove("SHOWHTML");
}

}  // namespace qv
