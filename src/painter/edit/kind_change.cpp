#include "painter/edit/kind_change.h"

#include "database/client/action_bar_client.h"
#include "database/client/control_client.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/fem_kind_areas.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/painter/data/status_line.h"
#include "painter/create/default_picture.h"
#include "painter/properties/fields/field_types.h"

namespace qv::painter {
namespace {

using K = ObjectKind;

/// What each kind can become.
std::vector<ObjectKind> related(ObjectKind kind) {
    switch (kind) {
    case K::window: return {K::dialog_box};
    case K::dialog_box: return {K::window};
    case K::entry_field: return {K::multi_line_field, K::selection_box};
    case K::multi_line_field: return {K::entry_field, K::selection_box};
    case K::push_button: return {K::radio_button, K::check_box};
    case K::radio_button: return {K::push_button, K::check_box};
    case K::check_box: return {K::push_button, K::radio_button};
    case K::list_box: return {K::selection_box};
    case K::selection_box: return {K::list_box, K::entry_field};
    case K::vertical_scroll_bar: return {K::horizontal_scroll_bar};
    case K::horizontal_scroll_bar: return {K::vertical_scroll_bar};
    default: return {};
    }
}

/// A selection box starts as wide as this, when nothing else gives it a size.
constexpr std::uint16_t usual_field_size = 10;

}  // namespace

void KindChange::change() {
    if (!selection_.current.exists()) return;
    const auto planned = selection_.current.is_user_control() ? plan_for_user_control() : plan();
    if (!planned || !may_lose(planned->kind)) return selection_.status_line.refresh();

    Lat2FieldRecord size;
    FemListArea picture;
    std::optional<MasterField> retyped;
    const bool is_field = planned->kind == K::entry_field || planned->kind == K::selection_box;
    if (const auto control = is_field || planned->kind == K::multi_line_field ? stored_control() : std::nullopt) {
        if (planned->kind == K::multi_line_field) {
            retyped = field_as_text(*control);
        } else if (selection_.current.kind == K::multi_line_field || selection_.current.kind == K::list_box) {
            const FieldPicture start = picture_for_field(*control, planned->kind);
            picture = start.area;
            size.maximum_length = start.size;
        }
    }

    const bool is_window = is_top_level(selection_.current.kind);
    const auto changed = clients_.editor.change_kind(selection_.current.handle,
                                                     is_window ? GuiHandle::none : selection_.current.window.handle,
                                                     planned->type, size, picture, retyped.has_value());
    if (!clients_.editor.check(changed)) return selection_.status_line.refresh();
    if (retyped) messaging_.messages.check(clients_.database.fields.update(*retyped));
    file_.mark_changed();
    take(*planned, changed->handle);
}

std::optional<KindChange::Plan> KindChange::plan() {
    const std::string chosen(clients_.screens[pnt::kind_label].view());
    for (const ObjectKind kind : related(selection_.current.kind)) {
        if (messaging_.labels.kind_name(kind) == chosen) return Plan{kind, info_of(kind).type};
    }
    return std::nullopt;
}

std::optional<KindChange::Plan> KindChange::plan_for_user_control() {
    // The chosen line is the class's place in the list of classes, which counts as the classes do.
    const std::uint16_t chosen = clients_.screens[pnt::chosen_kind_position];
    const auto plain = number_of(ControlClass::user_control);
    const auto last = number_of(ControlClass::progress_bar);
    if (chosen < plain || chosen > last || chosen == selection_.current.control_class) return std::nullopt;
    return Plan{K::group_box, FemObjectType{chosen}};
}

bool KindChange::may_lose(ObjectKind to) {
    if (selection_.current.kind == K::window && to == K::dialog_box && selection_.current.window.has_menu_bar) {
        if (messaging_.messages.ask(Message::menu_bar_lost_question, MessageButtons::yes_no) != MessageAnswer::yes)
            return false;
        if (messaging_.messages.check(ActionBarClient(clients_.database.program).remove(selection_.current.record))) {
            selection_.current.window.has_menu_bar = false;
        }
        return true;
    }
    if (selection_.current.kind == K::list_box && to == K::selection_box) {
        const auto control = stored_control();
        const bool has_columns = control && (control->record.options & ListBoxArea::has_columns) != 0;
        return !has_columns ||
               messaging_.messages.ask(Message::columns_lost_question, MessageButtons::yes_no) == MessageAnswer::yes;
    }
    return true;
}

std::optional<StoredControl> KindChange::stored_control() {
    if (!messaging_.messages.check(clients_.database.windows.select(selection_.current.window.record)))
        return std::nullopt;
    const auto control = ControlClient(clients_.database.program).read(selection_.current.record);
    if (!messaging_.messages.check(control)) return std::nullopt;
    return *control;
}

FieldPicture KindChange::picture_for_field(const StoredControl& control, ObjectKind to) {
    std::string text =
        "X(" + std::to_string(to == K::selection_box ? usual_field_size : control.record.capacity.value()) + ")";
    if (control.record.bound_field != 0) {
        const auto name = clients_.database.names.find(control.record.bound_field);
        const auto field = name ? clients_.database.fields.read(name->owner) : DbResult<MasterField>(name.error());
        if (messaging_.messages.check(field)) text = picture_for(field->record);
    }
    return parse_picture(text).value_or(FieldPicture{});
}

std::optional<MasterField> KindChange::field_as_text(const StoredControl& control) {
    if (control.record.bound_field == 0) return std::nullopt;
    const auto name = clients_.database.names.find(control.record.bound_field);
    if (!messaging_.messages.check(name)) return std::nullopt;
    auto field = clients_.database.fields.read(name->owner);
    if (!messaging_.messages.check(field) || field->record.type == FieldType::alphanumeric) return std::nullopt;
    field->record.type = FieldType::alphanumeric;
    field->record.decimals = 0;
    return *field;
}

void KindChange::take(const Plan& plan, GuiHandle handle) {
    if (is_top_level(plan.kind)) {
        selection_.windows.select(handle);
        return messaging_.notices.send(Notice::windows_changed);
    }
    const GuiHandle window = selection_.current.window.handle;
    clients_.editor.deselect();
    selection_.controls.select({plan.kind, handle, window});
    messaging_.notices.send(Notice::controls_changed);
}

}  // namespace qv::painter
