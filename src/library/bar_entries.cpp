/*
 * Puts the bar controls into the table of programs. A bar has a main entry under its own name, and
 * creation, resizing, menus and window events come in under names built from that one. The entries
 * of a bar all reach the same member, so what creation sets up there is at hand for the later
 * callbacks. They capture `this`, so these objects must not move once constructed.
 */
#include "library/bar_entries.h"

#include "controls/bars/painter_bars.h"

namespace qv {

using Object = const Native<ObjectRef>&;

// `definition_` is declared before `bar_` and so is filled first; `bar_` is then given the member,
// because the parameter has been moved from. Swapping the two declarations would hand it an
// unfilled definition.
BarProgram::BarProgram(Runtime& runtime, DesktopLoader& desktop, controls::BarDefinition definition)
    : definition_(std::move(definition)), bar_(runtime, desktop, definition_) {
    ProgramTable& programs = runtime.programs;
    const std::string name(definition_.name);
    programs.add(name, entry([this](Bytes, BarCallRecord& record) { bar_->call(record); }), bar_.canceller());
    // The prefix C creates and R resizes: a bar named `QVSBAR` would get `CQVSBAR` and `RQVSBAR`.
    programs.add("C" + name, entry([this](BarCreateRecord& record) { bar_->create(record); }));
    // A tool bar follows its window by itself.
    programs.add("R" + name, entry([](const BarCreateRecord&) {}));
    programs.add(name + "processMenu", entry([this](Object menu) { bar_->process_menu(menu); }));
    programs.add(name + std::string(BarTemplate::item_selected_entry),
                 entry([this](Object event) { bar_->item_selected(event); }));
    // Two names lead to the same handler, so a closing window is reported by either.
    for (const std::string_view ending : {BarTemplate::window_closed_entry, std::string_view("ClosedWindow")}) {
        programs.add(name + std::string(ending), entry([this](Object event) { bar_->window_closed(event); }));
    }
}

// The three template bars add their own entries while the members are constructed, before this
// body runs; the body adds only the other bars and `addocxtool`.
BarPrograms::BarPrograms(Runtime& runtime, DesktopLoader& desktop)
    : tool_bar_(runtime, desktop, controls::main_tool_bar()),
      action_bar_(runtime, desktop, controls::action_bar()),
      palette_(runtime, desktop, controls::object_palette()),
      status_bar_(runtime, desktop),
      control_classes_(runtime, desktop),
      common_tool_bar_(runtime, desktop) {
    ProgramTable& programs = runtime.programs;
    programs.add("QVSBAR", entry([this](Bytes, BarCallRecord& record) { status_bar_->call(record); }),
                 status_bar_.canceller());
    programs.add("CQVSBAR", entry([this](BarCreateRecord& record) { status_bar_->create(record); }));
    // Unlike the other bars, this one does work on a resize request.
    programs.add("RQVSBAR", entry([this](const BarCreateRecord& record) { status_bar_->resize(record); }));
    // The control keeps no window between calls, so it has none to forget.
    programs.add("QVSBARClosedWindow", entry([](Object) {}));

    const std::string classes(ControlClassBar::name);
    programs.add(classes, entry([this](Bytes, BarCallRecord& record) { control_classes_->call(record); }),
                 control_classes_.canceller());
    programs.add("C" + classes, entry([this](BarCreateRecord& record) { control_classes_->create(record); }));
    // Does nothing, yet the name stays registered so that a resize request still finds an entry.
    programs.add("R" + classes, entry([](const BarCreateRecord&) {}));
    programs.add(classes + "processMenu", entry([this](Object menu) { control_classes_->process_menu(menu); }));
    programs.add(classes + std::string(BarTemplate::item_selected_entry),
                 entry([this](Object event) { control_classes_->item_selected(event); }));
    for (const std::string_view ending : {BarTemplate::window_closed_entry, std::string_view("ClosedWindow")}) {
        programs.add(classes + std::string(ending),
                     entry([this](Object event) { control_classes_->window_closed(event); }));
    }
    // All that the template does, it does on creation and in its callbacks.
    const std::string common(CommonToolBar::name);
    // Accepts two blocks of any layout and ignores them; the entry still carries the canceller of
    // the tool bar.
    programs.add(common, entry([](Bytes, Bytes) {}), common_tool_bar_.canceller());
    programs.add("R" + common, entry([](Bytes) {}));
    programs.add("C" + common, entry([this](Bytes record) { common_tool_bar_->create(record); }));
    programs.add(common + "processMenu", entry([this](Object menu) { common_tool_bar_->process_menu(menu); }));
    // This name and the next are used whole, without the bar's name in front, unlike those of the
    // template bars.
    programs.add(CommonToolBar::item_selected_entry,
                 entry([this](Object event) { common_tool_bar_->item_selected(event); }));
    programs.add(CommonToolBar::destroyed_entry, entry([this](Object event) { common_tool_bar_->destroyed(event); }));

    // Goes to the same `control_classes_` as the bar's own entries, so the tool is added to the
    // bar that they serve.
    programs.add("addocxtool", entry([this](BarCallRecord& record, const BarItemDefinition& definition) {
                     control_classes_->add_tool(record, definition);
                 }));
}

}  // namespace qv
