/*
 * Turns the current object into fields of the screens and then runs the procedures that draw them.
 * A refresh first settles whether the undo of a group is still valid, then takes one of two paths:
 * with no object the fields are blanked, otherwise they are filled step by step. Those steps share
 * the screens' fields as well as the current object, so their order counts: the user control is
 * described before the kinds are offered, because the offer reads the label and the ActiveX flag
 * that the former leaves. Help texts can be shown between refreshes without touching the other
 * fields.
 */
#include "painter/selection/status_line.h"

#include "interfaces/painter/data/product.h"
#include "interfaces/painter/data/status_line.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::painter {
namespace {

/// In a user control's text, it stands between the program's name and the class of an ActiveX control.
constexpr char activex_separator = '\xFF';

std::string pair_text(int first, int second) {
    return std::to_string(first) + ',' + std::to_string(second);
}

// Kinds that get the same label share one list of choices: a push button, a radio button and a
// check box all yield button_kinds. Nothing is returned for a kind without such a list, and
// offer_kinds then falls back on the object's own label.
std::optional<Label> related_kinds(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::window:
    case ObjectKind::dialog_box: return Label::window_kinds;
    case ObjectKind::push_button:
    case ObjectKind::radio_button:
    case ObjectKind::check_box: return Label::button_kinds;
    case ObjectKind::entry_field: return Label::entry_field_kinds;
    case ObjectKind::multi_line_field: return Label::multi_line_field_kinds;
    case ObjectKind::list_box: return Label::list_box_kinds;
    case ObjectKind::selection_box: return Label::selection_box_kinds;
    case ObjectKind::vertical_scroll_bar: return Label::vertical_scroll_bar_kinds;
    case ObjectKind::horizontal_scroll_bar: return Label::horizontal_scroll_bar_kinds;
    default: return std::nullopt;
    }
}

}  // namespace

void StatusLine::refresh() {
    // All three must match, since a handle alone does not tell a group from another object or from
    // one on another window. The comparison has to come before the last_ fields are overwritten
    // below.
    const bool same_group =
        current_.kind == last_kind_ && current_.handle == last_handle_ && current_.window.handle == last_window_;
    // Only leaving a group drops the undo. If a group was arranged and is still current, Undo
    // stays enabled; once a button is selected instead, it is disabled. The test for nothing
    // spares the procedure a run when there is nothing to disable.
    if (is_group(last_kind_) && !same_group && undo_.what() != Undoable::nothing) undo_.set(Undoable::nothing);
    last_kind_ = current_.kind;
    last_handle_ = current_.handle;
    last_window_ = current_.window.handle;
    clients_.screens[pnt::current_kind] = current_.kind;
    clients_.screens[pnt::current_window_kind] = current_.window.kind;
    current_.exists() ? describe_object() : describe_nothing();
}

// Runs refresh_help_status rather than update_status_line, as only the help fields have changed.
void StatusLine::show_help(Label label, std::string_view suffix) {
    set_help(labels_[label].append(suffix));
    clients_.screens.run(procedure::refresh_help_status);
}

void StatusLine::show_help(Label label, std::initializer_list<std::string_view> inserts) {
    set_help(labels_(label, inserts));
    clients_.screens.run(procedure::refresh_help_status);
}

void StatusLine::describe_nothing() {
    set_help(labels_[Label::status_prefix] + (file_.untitled() ? labels_[Label::status_untitled] : file_.name));
    clients_.screens[pnt::status_text] = labels_[Label::none_selected];
    clients_.screens[pnt::kind_label] = "";
    clients_.screens[pnt::current_object] = GuiHandle::none;
    clients_.screens[pnt::current_object_name] = "";
    // With the choices and the font tag emptied, the next object's non-empty values differ from
    // them, so offer_kinds and describe_font report a change.
    clients_.screens[pnt::kind_choices] = "";
    clients_.screens[pnt::kind_choices_length] = 0;
    clients_.screens[pnt::position_text] = clients_.screens[pnt::size_text] = "";
    clients_.screens[pnt::font_tag_name] = "";
    clients_.screens[pnt::font_description] = "";
    clients_.screens.run(procedure::update_status_line);
    clients_.screens.run(procedure::disable_noobj);
}

void StatusLine::describe_object() {
    // The geometry is read before the editor is called again, because it is what the editor's last
    // call left, and describe_user_control may make another call.
    describe_geometry();
    set_help(labels_[Label::status_prefix] + (current_.name.empty() ? labels_[Label::no_name] : current_.name));
    clients_.screens[pnt::status_text] = "";
    clients_.screens[pnt::kind_label] = labels_.kind_name(current_.kind);
    // A drawn text's handle is its number on its window, which no real window has.
    const bool has_window = current_.kind != ObjectKind::text && !is_group(current_.kind);
    clients_.screens[pnt::current_object] = has_window ? current_.handle : GuiHandle::none;
    clients_.screens[pnt::current_object_name] = current_.name;
    describe_user_control();
    offer_kinds();
    describe_font();
    clients_.screens.run(procedure::update_status_line);

    if (clients_.screens[pnt::ole_available] && current_.window.handle != GuiHandle::none) {
        clients_.screens[pnt::window_is_ole_container] = clients_.editor.is_ole_container(current_.window.handle);
    }
    clients_.screens.run(procedure::enable_object_menu);
}

void StatusLine::describe_geometry() {
    const FemGeometry& geometry = clients_.editor.geometry();
    // A message box has no place on the surface, so the editor's geometry would be that of
    // something else; both texts stay blank.
    const bool on_surface = current_.kind != ObjectKind::message_box;
    clients_.screens[pnt::position_text] = on_surface ? pair_text(geometry.x, geometry.y) : "";
    clients_.screens[pnt::size_text] = on_surface ? pair_text(geometry.width, geometry.height) : "";
}

void StatusLine::describe_user_control() {
    ObjectFacts facts;
    // Only a group box can turn out to be a user control here, so other kinds spare the editor a
    // call. They keep the default facts, as does a group box that cannot be read.
    if (current_.kind == ObjectKind::group_box) {
        facts = clients_.editor.read(current_.kind, current_.handle, current_.window.handle).value_or({});
    }
    // Must be set before is_user_control is asked, and is written for other kinds too, so that no
    // class from an earlier description remains.
    current_.control_class = facts.control_class;
    clients_.screens[pnt::current_is_user_control] = current_.is_user_control();
    if (!current_.is_user_control()) return;

    const std::size_t separator = facts.text.find(activex_separator);
    // True only if at least one character follows the separator. With a program name of four
    // characters and a class of three, the size is 8 and the separator is at 4, which is less than
    // 7. Without a separator, find gives the largest value, which is never less, not even for an
    // empty text, whose size less one wraps round to that same value.
    const bool activex = separator < facts.text.size() - 1;
    clients_.screens[pnt::is_activex] = activex;
    clients_.screens[pnt::activex_class] = activex ? facts.text.substr(separator + 1) : "";
    clients_.screens[pnt::kind_label] =
        activex ? labels_[Label::activex_control] : labels_.class_name(facts.control_class);
}

// Low indexes are the built-in tags themselves; higher ones are read from the database. A font
// that cannot be read is named like the first built-in one, whereas a font that exists without a
// style name gets the text for a missing tag.
std::string StatusLine::font_tag_of_current() const {
    const std::uint8_t index = current_.font_index;
    if (index < built_in_font_tags.size()) return labels_[built_in_font_tags[index]];
    const auto font = clients_.database.fonts.read(index);
    if (!font) return labels_[built_in_font_tags[0]];
    return font->record.style_name.blank() ? labels_[Label::no_font_tag] : font->record.style_name.str();
}

void StatusLine::describe_font() {
    const Text<16> name = font_tag_of_current();
    // Compared before the field is replaced, or the flag could never be true.
    clients_.screens[pnt::font_tag_changed] = name != clients_.screens[pnt::font_tag_name];
    clients_.screens[pnt::font_tag_name] = name;
    clients_.screens[pnt::font_description] = font_description();
}

/// A built-in tag is described by its name and the size of the interface's font that it stands for.
std::string StatusLine::font_description() const {
    const std::uint8_t index = current_.font_index;
    // These defaults serve a font whose record cannot be read: the first built-in face, size 0,
    // and no remark about installation.
    std::string face = labels_[built_in_font_tags[0]];
    int points = 0;
    bool installed = true;
    if (index < built_in_font_tags.size()) {
        face = labels_[built_in_font_tags[index]];
        const auto own = clients_.gui.fonts.find(Lat2FontRecord::of(built_in_font_selectors[index]));
        points = own ? own->size.value() : 0;
    } else if (const auto font = clients_.database.fonts.read(index)) {
        if (!font->face.empty()) face = font->face;
        points = font->record.point_size.value();
        // A record without a face is described with the default face but still counts as not
        // installed. Otherwise the interface must know a font of the same attributes, face and
        // size.
        installed = !font->face.empty() && clients_.gui.fonts.find(Lat2FontRecord::of(
                                               FontFlags::from_bits(font->record.attributes.value()), face, points));
    }
    std::string size = std::to_string(points);
    // Makes the size exactly three characters wide, so that what follows it keeps its place: 8
    // becomes two blanks and "8", and 12 becomes one blank and "12".
    size = size.size() < 3 ? std::string(3 - size.size(), ' ') + size : size.substr(size.size() - 3);
    std::string description = face + size + ' ' + labels_[Label::font_size_unit];
    if (!installed) description += labels_[Label::font_not_installed];
    return description;
}

void StatusLine::offer_kinds() {
    auto related = related_kinds(current_.kind);
    // The ActiveX flag is written only for user controls, so it may be left over from an earlier
    // object; asking is_user_control first keeps an old value from counting. An ActiveX control
    // keeps the list of its kind, which has none of its own, and so offers just its label.
    if (current_.is_user_control() && !clients_.screens[pnt::is_activex]) related = Label::user_control_kinds;

    const Text<150> choices = related ? labels_[*related] : clients_.screens[pnt::kind_label].str();
    clients_.screens[pnt::kind_changed] = choices != clients_.screens[pnt::kind_choices];
    clients_.screens[pnt::kind_choices] = choices;
    clients_.screens[pnt::kind_choices_length] = static_cast<std::uint16_t>(choices.view().size());
}

// Sets both help fields together, so that no caller can let them differ.
void StatusLine::set_help(const std::string& text) {
    clients_.screens[pnt::status_help] = clients_.screens[pnt::status_help_copy] = text;
}

}  // namespace qv::painter
