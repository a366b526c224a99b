// The functions of `PROGOCX` that serve a person: the property viewer, verbs, the insert dialog and the tool bar of
// control classes, and the set-up of a grid from a wizard's columns.
#include "controls/activex/activex_support.h"
#include "controls/activex/activex_texts.h"

namespace qv {
namespace {

/// The verb that would activate a control in place, which does nothing on the design surface.
constexpr int activate_in_place = -5;

}  // namespace

void ActivexSupport::show_properties(Call& call) {
    request_viewer(ViewerFunction{call.text.viewer_function}, call.window());
}

/// A show for the control that the viewer already shows asks nothing more of it. A control sent to the bottom by a
/// verb comes back up when the viewer turns to another control or is hidden.
void ActivexSupport::request_viewer(ViewerFunction function, GuiHandle window) {
    if (function == ViewerFunction::show) {
        const ObjectRef control = look_up(window);
        if (control == viewer_.control && viewer_.function == ViewerFunction::show) return;
        viewer_.control = control;
    }
    if (bottom_window_ != GuiHandle::none &&
        (function == ViewerFunction::hide || (function == ViewerFunction::show && window != bottom_window_))) {
        if (ClassLibrary* const library = classes()) {
            library->windows().place_on_top(library->windows().from_handle(bottom_window_));
        }
        bottom_window_ = GuiHandle::none;
    }
    view(function, window);
}

void ActivexSupport::do_verb(Call& call) {
    const ObjectRef control = look_up(call.window());
    if (control == ObjectRef::none) return;
    if (viewer_.function == ViewerFunction::show) request_viewer(ViewerFunction::disable, call.window());

    EmbeddedControls& host = *controls();
    host.do_verb(control, activate_in_place);
    bottom_window_ = call.window();
    ClassLibrary& library = *classes();
    library.windows().place_on_bottom(library.windows().from_handle(call.window()));
    call.block.command = call.block.command - first_verb_command;
    host.do_verb(control, static_cast<int>(call.block.command.value()));
    request_viewer(ViewerFunction::show, call.window());
}

/// The verbs follow what the menu has already, with the commands that a verb expects.
void ActivexSupport::verb_menu(Call& call) {
    const ObjectRef control = look_up(call.window());
    call.block.status = ocx_status::cancelled;
    EmbeddedControls* const host = controls();
    if (control == ObjectRef::none || !host) return;

    ClassLibrary& library = *classes();
    const ObjectRef menu = library.windows().from_handle(call.block.menu);
    const std::vector<std::string> verbs = host->verbs(control);
    std::uint32_t command = first_verb_command;
    for (const std::string& verb : verbs) {
        if (library.menus().add_command(menu, verb, command++) == ObjectRef::none) return;
    }
    if (!verbs.empty()) call.block.status = ocx_status::done;
}

void ActivexSupport::grid_defaults(Call& call) {
    EmbeddedControls* const host = controls();
    if (!host || current_ == ObjectRef::none) return;
    if (call.class_name() == data_grid_class && host->set_up_grid(current_)) grid_ = current_;
    host->show(current_);
}

/// The heading may run past the text into the rest of the block, but no further.
void ActivexSupport::grid_columns(Call& call) {
    EmbeddedControls* const host = controls();
    if (host && grid_ != ObjectRef::none) {
        const Bytes from_text = bytes_of(call.block).subspan(offsetof(ProgocxParmBlock, text));
        const GridColumnHead head = *load<GridColumnHead>(from_text);
        const ConstBytes heading =
            from_text.subspan(sizeof(GridColumnHead))
                .first(std::min<std::size_t>(head.heading_length, from_text.size() - sizeof(GridColumnHead)));
        host->define_grid_column(grid_, {.index = head.index,
                                         .width = head.width,
                                         .data_type = head.data_type,
                                         .data_length = head.data_length,
                                         .heading = std::string(heading.begin(), heading.end())});
    }
    // Without a control there is nothing to measure.
    call.block.data_size = current_ == ObjectRef::none ? 0 : measure();
}

void ActivexSupport::insert_dialog(Call& call) {
    call.block.status = ocx_status::cancelled;
    EmbeddedControls* const host = controls();
    if (!host) return;
    const std::string title = runtime_.messages.text(activex_message_set, number_of(ActivexText::insert_title))
                                  .value_or("NLS message not found");
    const auto chosen = host->choose_class(call.window(), title);
    if (!chosen) return;
    offer_tool(*chosen);
    call.block.status = ocx_status::done;
}

void ActivexSupport::add_by_identifier(Call& call) {
    offer_tool(call.class_name());
    call.block.status = ocx_status::done;
}

/// A class that is not known here is offered under its identifier, with the picture of any control.
void ActivexSupport::offer_tool(const std::string& identifier) {
    constexpr std::uint32_t any_control_picture = 132;
    EmbeddedControls* const host = controls();
    ClassLibrary* const library = classes();
    if (!host || !library) return;
    EmbeddedClass offered{.identifier = identifier, .name = identifier, .icon = any_control_picture};
    for (const EmbeddedClass& known : host->classes()) {
        if (known.identifier == identifier) offered = known;
    }

    BarCallRecord record{.object = library->tool_bars().load_bitmap(offered.icon)};
    ++tool_count_;
    record.menu_index = tool_count_;
    record.result = 0;
    BarItemDefinition item = BarItemDefinition::blank();
    item.callback_name = "qvaxbaronItemSelected";
    item.accelerators = "000000";
    item.label = std::string(1, '\0');
    item.status_text = identifier;
    item.tip_text = offered.name;
    const CallOutcome outcome = runtime_.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
    if (outcome != CallOutcome::called || record.result == BarItemDefinition::refused) --tool_count_;
}

}  // namespace qv
