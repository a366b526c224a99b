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
    if (!current_.exists()) return;
    editor_.block().first_word = 0;
    const auto planned = current_.is_user_control() ? plan_for_user_control() : plan();
    if (!planned || !may_lose(planned->kind)) return status_line_.refresh();

    Lat2FieldRecord size;
    FemListArea picture;
    Text<256> area;
    std::optional<MasterField> retyped;
    const bool is_field = planned->kind == K::entry_field || planned->kind == K::selection_box;
    if (const auto control = is_field || planned->kind == K::multi_line_field ? stored_control() : std::nullopt) {
        if (planned->kind == K::multi_line_field) {
            retyped = field_as_text(*control);
        } else if (current_.kind == K::multi_line_field || current_.kind == K::list_box) {
            const FieldPicture start = picture_for_field(*control, planned->kind);
            picture = start.area;
            size.maximum_length = start.size;
        }
    }

    const bool is_window = is_top_level(current_.kind);
    editor_.block().object_type = planned->type;
    const auto changed =
        editor_.act(FemFunction::change_type, current_.handle, is_window ? GuiHandle::none : current_.window.handle,
                    bytes_of(size), bytes_of(picture), bytes_of(area));
    if (!editor_.check(changed)) return status_line_.refresh();
    if (retyped) messages_.check(database_.fields.update(*retyped));
    file_.mark_changed();
    take(*planned, changed->handle);
}

std::optional<KindChange::Plan> KindChange::plan() {
    const std::string chosen(screens_[pnt::kind_label].view());
    for (const ObjectKind kind : related(current_.kind)) {
        if (labels_.kind_name(kind) == chosen) return Plan{kind, info_of(kind).type};
    }
    return std::nullopt;
}

std::optional<KindChange::Plan> KindChange::plan_for_user_control() {
    // The chosen line is the class's place in the list of classes, which counts as the classes do.
    const std::uint16_t chosen = screens_[pnt::chosen_kind_position];
    const auto plain = number_of(ControlClass::user_control);
    const auto last = number_of(ControlClass::progress_bar);
    if (chosen < plain || chosen > last || chosen == current_.control_class) return std::nullopt;
    return Plan{K::group_box, FemObjectType{chosen}};
}

bool KindChange::may_lose(ObjectKind to) {
    if (current_.kind == K::window && to == K::dialog_box && current_.window.has_menu_bar) {
        if (messages_.ask(Message::menu_bar_lost_question, MessageButtons::yes_no) != MessageAnswer::yes) return false;
        if (messages_.check(ActionBarClient(database_.program).remove(current_.record))) {
            current_.window.has_menu_bar = false;
        }
        return true;
    }
    if (current_.kind == K::list_box && to == K::selection_box) {
        const auto control = stored_control();
        const bool has_columns = control && (control->record.options & ListBoxArea::has_columns) != 0;
        return !has_columns ||
               messages_.ask(Message::columns_lost_question, MessageButtons::yes_no) == MessageAnswer::yes;
    }
    return true;
}

std::optional<StoredControl> KindChange::stored_control() {
    if (!messages_.check(database_.windows.select(current_.window.record))) return std::nullopt;
    const auto control = ControlClient(database_.program).read(current_.record);
    if (!messages_.check(control)) return std::nullopt;
    return *control;
}

FieldPicture KindChange::picture_for_field(const StoredControl& control, ObjectKind to) {
    std::string text =
        "X(" + std::to_string(to == K::selection_box ? usual_field_size : control.record.capacity.value()) + ")";
    if (control.record.bound_field != 0) {
        const auto name = database_.names.find(control.record.bound_field);
        const auto field = name ? database_.fields.read(name->owner) : DbResult<MasterField>(name.error());
        if (messages_.check(field)) text = picture_for(field->record);
    }
    return parse_picture(text).value_or(FieldPicture{});
}

std::optional<MasterField> KindChange::field_as_text(const StoredControl& control) {
    if (control.record.bound_field == 0) return std::nullopt;
    const auto name = database_.names.find(control.record.bound_field);
    if (!messages_.check(name)) return std::nullopt;
    auto field = database_.fields.read(name->owner);
    if (!messages_.check(field) || field->record.type == FieldType::alphanumeric) return std::nullopt;
    field->record.type = FieldType::alphanumeric;
    field->record.decimals = 0;
    editor_.block().first_word = 1;
    return *field;
}

void KindChange::take(const Plan& plan, GuiHandle handle) {
    if (is_top_level(plan.kind)) {
        windows_.select(handle);
        return notices_.send(Notice::windows_changed);
    }
    const GuiHandle window = current_.window.handle;
    editor_.deselect();
    controls_.select({plan.kind, handle, window});
    notices_.send(Notice::controls_changed);
}

}  // namespace qv::painter
