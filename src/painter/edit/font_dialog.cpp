#include "painter/edit/font_dialog.h"

#include <algorithm>

#include "interfaces/fem_kind_areas.h"
#include "interfaces/painter/data/font_dialog.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::painter {
namespace {

// The faces of the interface can all be scaled, so these are offered for each.
constexpr std::array offered_sizes{8, 10, 12, 14, 18, 24, 48, 72};
constexpr int usual_size = 10;

// In the order of the dialog's boxes.
constexpr std::array style_flags{FontFlag::bold, FontFlag::italic, FontFlag::underline, FontFlag::outline,
                                 FontFlag::strike_out};

std::array<Flag*, 5> style_boxes(Screens& screens) {
    return {&screens[pnt::font_bold], &screens[pnt::font_italic], &screens[pnt::font_underline],
            &screens[pnt::font_outline], &screens[pnt::font_strike_out]};
}

/// Windows have no font of their own, and scroll bars and embedded objects take none: the form editor gives the font
/// only to the objects that show it.
bool shows_a_font(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::vertical_scroll_bar:
    case ObjectKind::horizontal_scroll_bar:
    case ObjectKind::ole_object:
    case ObjectKind::notebook_page:
    case ObjectKind::nothing: return false;
    default: return !is_top_level(kind);
    }
}

int points_in(std::string_view text) {
    int points = 0;
    for (const char c : trim(text)) {
        if (!is_digit(c)) return 0;
        points = std::min(points * 10 + (c - '0'), 999);
    }
    return points;
}

}  // namespace

void FontDialog::serve() {
    clients_.screens[pnt::dialog_result] = DialogResult::accepted;
    const pnt::FontReason reason = clients_.screens[pnt::font_reason];
    // A property dialog may ask for fonts with its own reasons in the same word.
    if (!open_ && reason != pnt::FontReason::open) return;
    switch (reason) {
    case pnt::FontReason::open: return open();
    case pnt::FontReason::face_chosen: return follow_face();
    case pnt::FontReason::size_or_style_changed: return follow_font();
    case pnt::FontReason::apply: return apply();
    case pnt::FontReason::define_tag: return define_tag();
    case pnt::FontReason::reset: return reset();
    case pnt::FontReason::close: return void(open_ = false);
    case pnt::FontReason::tag_picked: return show_tag(clients_.screens[pnt::picked_font_tag].str());
    case pnt::FontReason::tag_typed: return follow_typed_tag();
    case pnt::FontReason::delete_tag: return delete_tag();
    }
}

/// Opening registers nothing: the screenset's default font stays as it is until a tag is defined.
void FontDialog::open() {
    open_ = true;
    clients_.gui.items.clear(clients_.screens[pnt::font_face_list]);
    for (const std::string& face : clients_.gui.fonts.faces())
        clients_.gui.items.append(clients_.screens[pnt::font_face_list], face);
    fill_tag_list();
    if (!show_unnamed_font_of_current()) show_tag(tag_of_current());
    remembered_ = shown();
}

/// A font that no tag names is shown as it is, with a blank tag.
bool FontDialog::show_unnamed_font_of_current() {
    if (!selection_.current.exists() || selection_.current.font_index < first_font_style) return false;
    const auto stored = clients_.database.fonts.read(selection_.current.font_index);
    if (!stored || !stored->record.style_name.blank()) return false;
    clients_.screens[pnt::font_tag] = "";
    clients_.screens[pnt::font_tag_defined] = false;
    show_font(stored->face, stored->record.point_size.value(), FontFlags::from_bits(stored->record.attributes.value()));
    return true;
}

void FontDialog::fill_tag_list() {
    const GuiHandle list = clients_.screens[pnt::font_tag_list];
    const GuiHandle choices = clients_.screens[pnt::object_font_tag_list];
    clients_.gui.items.clear(list);
    clients_.gui.items.clear(choices);
    for (const Label built_in : built_in_font_tags) {
        clients_.gui.items.append(list, messaging_.labels[built_in]);
        clients_.gui.items.append(choices, messaging_.labels[built_in]);
    }
    clients_.gui.items.append(choices, messaging_.labels[Label::no_font_tag]);
    const auto fonts = clients_.database.fonts.all();
    if (!fonts) return;
    for (const StoredFont& font : *fonts) {
        if (font.record.style_name.blank()) continue;
        clients_.gui.items.append(list, font.record.style_name.str());
        clients_.gui.items.append(choices, font.record.style_name.str());
    }
}

void FontDialog::follow_tag_of_current() {
    fill_tag_list();
    if (!selection_.current.exists()) return;
    const std::string previous = selection_.status_line.font_tag_of_current();
    const std::string wanted = clients_.screens[pnt::font_tag_name].str();
    // A blank asks only for the object's tag to be shown.
    if (wanted.empty()) clients_.screens[pnt::font_tag_name] = previous;
    if (wanted.empty() || wanted == previous) return;
    if (!may_leave_tag(previous, wanted) || !give_current(wanted, previous)) {
        clients_.screens[pnt::font_tag_name] = previous;
        return;
    }
    mark_changed();
}

bool FontDialog::may_leave_tag(const std::string& previous, const std::string& wanted) {
    if (wanted != messaging_.labels[Label::no_font_tag]) return true;
    if (selector_of(previous)) {
        messaging_.messages.warn(Message::built_in_font_has_no_tag, {previous});
        return false;
    }
    const auto stored = clients_.database.fonts.find(previous);
    if (!stored || stored->record.use_count <= 1) return true;
    return messaging_.messages.ask(Message::leave_shared_font_tag_question, MessageButtons::yes_no, {previous}) ==
           MessageAnswer::yes;
}

/// Without a tag, the object keeps the font of the one that it leaves.
bool FontDialog::give_current(const std::string& wanted, const std::string& previous) {
    Lat2FontRecord font = Lat2FontRecord::of(FontFlag::system_default);
    std::string style_name;
    if (const auto selector = selector_of(wanted)) {
        font = Lat2FontRecord::of(*selector);
    } else {
        const bool untagged = wanted == messaging_.labels[Label::no_font_tag];
        const auto stored = clients_.database.fonts.find(untagged ? previous : wanted);
        if (!messaging_.messages.check(stored)) return false;
        font = Lat2FontRecord::of(FontFlags::from_bits(stored->record.attributes.value()), stored->face,
                                  stored->record.point_size.value());
        if (!untagged) style_name = wanted;
    }
    const auto applied =
        clients_.editor.apply_font(selection_.current.handle, selection_.current.window.handle, font, style_name);
    if (!clients_.editor.check(applied)) return false;
    selection_.current.font_index = applied->font_index;
    return true;
}

std::string FontDialog::tag_of_current() const {
    if (!selection_.current.exists()) return messaging_.labels[Label::default_font];
    const std::string name = clients_.screens[pnt::font_tag_name].str();
    return name.empty() ? messaging_.labels[Label::default_font] : name;
}

std::optional<FontFlag> FontDialog::selector_of(const std::string& tag) const {
    for (std::size_t index = 0; index < built_in_font_tags.size(); ++index) {
        if (tag == messaging_.labels[built_in_font_tags[index]]) return built_in_font_selectors[index];
    }
    return std::nullopt;
}

/// Neither a built-in tag nor the name that stands for no tag at all is stored as a tag's name.
bool FontDialog::names_stored_font(const std::string& tag) const {
    return !tag.empty() && !selector_of(tag) && tag != messaging_.labels[Label::no_font_tag];
}

void FontDialog::show_tag(const std::string& tag) {
    clients_.screens[pnt::font_tag] = tag;
    if (const auto selector = selector_of(tag)) {
        clients_.screens[pnt::font_tag_defined] = false;
        const auto font = clients_.gui.fonts.find(Lat2FontRecord::of(*selector));
        return show_font(font ? font->face() : "", font ? font->size.value() : usual_size,
                         font ? font->flags : FontFlags{});
    }
    const auto stored = clients_.database.fonts.find(tag);
    if (!stored) {
        clients_.screens[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    clients_.screens[pnt::font_tag_defined] = true;
    const FontFlags flags = FontFlags::from_bits(stored->record.attributes.value());
    // A face that is not installed here is shown as the interface's own.
    const auto installed =
        clients_.gui.fonts.find(Lat2FontRecord::of(flags, stored->face, stored->record.point_size.value()));
    if (!installed) {
        const auto own = clients_.gui.fonts.find(Lat2FontRecord::of(FontFlag::system_proportional));
        show_font(own ? own->face() : "", stored->record.point_size.value(), flags);
    } else {
        show_font(stored->face, stored->record.point_size.value(), flags);
    }
}

/// A font keeps its own size, offered or not, such as that of the interface's own font, so that taking it as it is
/// changes nothing.
void FontDialog::show_font(std::string_view face, int points, FontFlags flags) {
    clients_.screens[pnt::font_face] = face;
    const auto boxes = style_boxes(clients_.screens);
    for (std::size_t i = 0; i < boxes.size(); ++i) *boxes[i] = flags.has(style_flags[i]);
    fill_sizes();
    if (points > 0) clients_.screens[pnt::font_size] = std::to_string(points);
    sampled_ = sampled();
}

/// Another face starts at its smallest size.
void FontDialog::follow_face() {
    if (clients_.screens[pnt::font_face].str() != sized_face_) fill_sizes();
    follow_font();
}

void FontDialog::fill_sizes() {
    const GuiHandle list = clients_.screens[pnt::font_size_list];
    clients_.gui.items.clear(list);
    for (const int points : offered_sizes) clients_.gui.items.append(list, std::to_string(points));
    clients_.screens[pnt::font_size] = std::to_string(offered_sizes.front());
    clients_.screens[pnt::font_scalable] = true;
    sized_face_ = clients_.screens[pnt::font_face].str();
}

/// A font that a tag of the screenset already names is shown with that tag, whichever tag was shown before. A built-in
/// tag stands for a font of the interface, which no other face or style is. A face, size or style taken again as it is
/// leaves the tag alone.
void FontDialog::follow_font() {
    if (sampled() == sampled_) return;
    sampled_ = sampled();
    const Lat2FontRecord font = font_shown();
    if (const auto fonts = clients_.database.fonts.all()) {
        const auto named = std::ranges::find_if(*fonts, [&](const StoredFont& stored) {
            return !stored.record.style_name.blank() && stored.face == font.face() &&
                   stored.record.point_size == font.size.value() && stored.record.attributes == font.flags.bits();
        });
        if (named != fonts->end()) {
            clients_.screens[pnt::font_tag] = named->record.style_name.str();
            clients_.screens[pnt::font_tag_defined] = true;
            return;
        }
    }
    if (selector_of(clients_.screens[pnt::font_tag].str())) clients_.screens[pnt::font_tag] = "";
}

Lat2FontRecord FontDialog::font_shown() const {
    FontFlags flags = FontFlag::scalable;
    const auto boxes = style_boxes(clients_.screens);
    for (std::size_t i = 0; i < boxes.size(); ++i) flags.set(style_flags[i], *boxes[i]);
    int points = points_in(clients_.screens[pnt::font_size].view());
    if (points == 0) points = usual_size;
    return Lat2FontRecord::of(flags, clients_.screens[pnt::font_face].view(), points);
}

FontDialog::Sampled FontDialog::sampled() const {
    const Lat2FontRecord font = font_shown();
    return {std::string(font.face()), font.size.value(), font.flags.bits()};
}

Lat2FontRecord FontDialog::descriptor() const {
    Lat2FontRecord font = font_shown();
    if (const auto selector = selector_of(clients_.screens[pnt::font_tag].str())) font.flags.set(*selector);
    return font;
}

void FontDialog::apply() {
    if (!selection_.current.exists()) return;
    const std::string tag = clients_.screens[pnt::font_tag].str();
    const bool defined = names_stored_font(tag);
    Lat2FontRecord font = descriptor();
    if (defined) {
        const auto stored = clients_.database.fonts.find(tag);
        const bool differs = stored && (stored->face != font.face() || stored->record.point_size != font.size.value() ||
                                        stored->record.attributes != font.flags.bits());
        if (differs && messaging_.messages.ask(Message::change_font_tag_question, MessageButtons::yes_no, {tag}) !=
                           MessageAnswer::yes) {
            clients_.screens[pnt::dialog_result] = DialogResult::refused;
            return;
        }
    }

    const auto applied = clients_.editor.apply_font(selection_.current.handle, selection_.current.window.handle, font,
                                                    defined ? tag : "");
    if (!clients_.editor.check(applied)) {
        clients_.screens[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    if (shows_a_font(selection_.current.kind)) selection_.current.font_index = applied->font_index;
    open_ = false;
    mark_changed();
}

void FontDialog::define_tag() {
    const std::string tag = clients_.screens[pnt::font_tag].str();
    Lat2FontRecord font = descriptor();
    const bool named = names_stored_font(tag);
    if (!give_new_objects(font, named ? tag : "")) {
        clients_.screens[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    remembered_ = shown();
    clients_.screens[pnt::font_tag_defined] = named;
    fill_tag_list();
    mark_changed();
}

/// Registers the font, and makes it the screenset's default, which objects made from now on get.
bool FontDialog::give_new_objects(const Lat2FontRecord& font, const std::string& tag) {
    const auto defined = clients_.editor.define_font(font, tag);
    if (!clients_.editor.check(defined)) return false;
    const std::uint8_t index = defined->font_index;
    return document_.header.update([&](DbHeadRecord& header) { header.default_font = index; });
}

/// Only a tag of the screenset's own can be deleted; a name that none has yet is one to define.
void FontDialog::follow_typed_tag() {
    const std::string tag = clients_.screens[pnt::font_tag].str();
    const bool defined = !tag.empty() && !selector_of(tag) && clients_.database.fonts.find(tag);
    clients_.screens[pnt::font_tag_defined] = defined;
    if (!defined) clients_.screens[pnt::picked_font_tag] = "";
}

void FontDialog::delete_tag() {
    const std::string tag = clients_.screens[pnt::font_tag].str();
    if (tag.empty() || selector_of(tag)) return;
    const auto stored = clients_.database.fonts.find(tag);
    if (!messaging_.messages.check(stored)) return;
    const bool current_had_it = selection_.current.exists() && selection_.status_line.font_tag_of_current() == tag;
    if (stored->record.use_count != 0 && messaging_.messages.ask(Message::delete_used_font_tag_question,
                                                                 MessageButtons::yes_no, {tag}) != MessageAnswer::yes) {
        return;
    }
    // Only the name goes. The objects, and the screenset's default font, keep the font, even one that nothing uses
    // yet: the header may name it for the objects still to come.
    DbFontRecord unnamed = stored->record;
    unnamed.style_name = "";
    if (!messaging_.messages.check(clients_.database.fonts.add(unnamed, stored->face))) return;
    // Objects made from now on would bring the name back.
    const auto header = document_.header.read();
    if (header && header->default_font == stored->record.index) {
        give_new_objects(Lat2FontRecord::of(FontFlags::from_bits(unnamed.attributes.value()), stored->face,
                                            unnamed.point_size.value()),
                         "");
    }
    clients_.screens[pnt::font_tag] = clients_.screens[pnt::picked_font_tag] = "";
    clients_.screens[pnt::font_tag_defined] = false;
    if (current_had_it) clients_.screens[pnt::font_tag_name] = messaging_.labels[Label::no_font_tag];
    fill_tag_list();
    mark_changed();
}

/// The tag shown again may be deleted again, if the screenset has it.
void FontDialog::reset() {
    show(remembered_);
    sampled_ = sampled();
    follow_typed_tag();
}

FontDialog::Shown FontDialog::shown() const {
    Shown values{clients_.screens[pnt::font_tag].str(), clients_.screens[pnt::font_face].str(),
                 clients_.screens[pnt::font_size].str()};
    const auto boxes = style_boxes(clients_.screens);
    for (std::size_t i = 0; i < boxes.size(); ++i) values.styles[i] = *boxes[i];
    return values;
}

void FontDialog::show(const Shown& values) {
    clients_.screens[pnt::font_tag] = values.tag;
    clients_.screens[pnt::font_face] = values.face;
    clients_.screens[pnt::font_size] = values.size;
    const auto boxes = style_boxes(clients_.screens);
    for (std::size_t i = 0; i < boxes.size(); ++i) *boxes[i] = values.styles[i];
}

void FontDialog::mark_changed() {
    document_.file.mark_changed();
    selection_.status_line.refresh();
}

}  // namespace qv::painter
