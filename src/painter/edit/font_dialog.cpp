#include "painter/edit/font_dialog.h"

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
    screens_[pnt::dialog_result] = DialogResult::accepted;
    const pnt::FontReason reason = screens_[pnt::font_reason];
    // A property dialog may ask for fonts with its own reasons in the same word.
    if (!open_ && reason != pnt::FontReason::open) return;
    switch (reason) {
    case pnt::FontReason::open: return open();
    case pnt::FontReason::face_chosen:
    case pnt::FontReason::size_or_style_changed: return follow_font();
    case pnt::FontReason::apply: return apply();
    case pnt::FontReason::define_tag: return define_tag();
    case pnt::FontReason::reset: return show(remembered_);
    case pnt::FontReason::close: return void(open_ = false);
    case pnt::FontReason::tag_picked: return show_tag(screens_[pnt::picked_font_tag].str());
    case pnt::FontReason::tag_typed: return follow_typed_tag();
    case pnt::FontReason::delete_tag: return delete_tag();
    }
}

/// Opening registers nothing: the screenset's default font stays as it is until a tag is defined.
void FontDialog::open() {
    open_ = true;
    gui_.items.clear(screens_[pnt::font_face_list]);
    for (const std::string& face : gui_.fonts.faces()) gui_.items.append(screens_[pnt::font_face_list], face);
    fill_tag_list();
    if (!show_unnamed_font_of_current()) show_tag(tag_of_current());
    remembered_ = shown();
}

/// A font that no tag names is shown as it is, with a blank tag.
bool FontDialog::show_unnamed_font_of_current() {
    if (!current_.exists() || current_.font_index < first_font_style) return false;
    const auto stored = database_.fonts.read(current_.font_index);
    if (!stored || !stored->record.style_name.blank()) return false;
    screens_[pnt::font_tag] = "";
    screens_[pnt::font_tag_defined] = false;
    show_font(stored->face, stored->record.point_size.value(), FontFlags::from_bits(stored->record.attributes.value()));
    return true;
}

void FontDialog::fill_tag_list() {
    const GuiHandle list = screens_[pnt::font_tag_list];
    const GuiHandle choices = screens_[pnt::object_font_tag_list];
    gui_.items.clear(list);
    gui_.items.clear(choices);
    for (const Label built_in : {Label::default_font, Label::proportional_font, Label::monospaced_font}) {
        gui_.items.append(list, labels_[built_in]);
        gui_.items.append(choices, labels_[built_in]);
    }
    gui_.items.append(choices, labels_[Label::no_font_tag]);
    const auto fonts = database_.fonts.all();
    if (!fonts) return;
    for (const StoredFont& font : *fonts) {
        if (font.record.style_name.blank()) continue;
        gui_.items.append(list, font.record.style_name.str());
        gui_.items.append(choices, font.record.style_name.str());
    }
}

void FontDialog::follow_tag_of_current() {
    fill_tag_list();
    if (!current_.exists()) return;
    const std::string previous = status_line_.font_tag_of_current();
    const std::string wanted = screens_[pnt::font_tag_name].str();
    // A blank asks only for the object's tag to be shown.
    if (wanted.empty()) screens_[pnt::font_tag_name] = previous;
    if (wanted.empty() || wanted == previous) return;
    if (!may_leave_tag(previous, wanted) || !give_current(wanted, previous)) {
        screens_[pnt::font_tag_name] = previous;
        return;
    }
    mark_changed();
}

bool FontDialog::may_leave_tag(const std::string& previous, const std::string& wanted) {
    if (wanted != labels_[Label::no_font_tag]) return true;
    if (selector_of(previous)) {
        messages_.warn(Message::built_in_font_has_no_tag, {previous});
        return false;
    }
    const auto stored = database_.fonts.find(previous);
    if (!stored || stored->record.use_count <= 1) return true;
    return messages_.ask(Message::leave_shared_font_tag_question, MessageButtons::yes_no, {previous}) ==
           MessageAnswer::yes;
}

/// Without a tag, the object keeps the font of the one that it leaves.
bool FontDialog::give_current(const std::string& wanted, const std::string& previous) {
    Lat2FontRecord font = Lat2FontRecord::of(FontFlag::system_default);
    std::string style_name;
    if (const auto selector = selector_of(wanted)) {
        font = Lat2FontRecord::of(*selector);
    } else {
        const bool untagged = wanted == labels_[Label::no_font_tag];
        const auto stored = database_.fonts.find(untagged ? previous : wanted);
        if (!messages_.check(stored)) return false;
        font = Lat2FontRecord::of(FontFlags::from_bits(stored->record.attributes.value()), stored->face,
                                  stored->record.point_size.value());
        if (!untagged) style_name = wanted;
    }
    editor_.block().area<FontArea>().style_name = style_name;
    const auto applied = editor_.act(FemFunction::font_apply, current_.handle, current_.window.handle, bytes_of(font));
    if (!editor_.check(applied)) return false;
    current_.font_index = editor_.block().font_index;
    return true;
}

std::string FontDialog::tag_of_current() const {
    if (!current_.exists()) return labels_[Label::default_font];
    const std::string name = screens_[pnt::font_tag_name].str();
    return name.empty() ? labels_[Label::default_font] : name;
}

std::optional<FontFlag> FontDialog::selector_of(const std::string& tag) const {
    if (tag == labels_[Label::default_font]) return FontFlag::system_default;
    if (tag == labels_[Label::proportional_font]) return FontFlag::system_proportional;
    if (tag == labels_[Label::monospaced_font]) return FontFlag::system_monospaced;
    return std::nullopt;
}

void FontDialog::show_tag(const std::string& tag) {
    screens_[pnt::font_tag] = tag;
    if (const auto selector = selector_of(tag)) {
        screens_[pnt::font_tag_defined] = false;
        const auto font = gui_.fonts.find(Lat2FontRecord::of(*selector));
        return show_font(font ? font->face() : "", font ? font->size.value() : usual_size,
                         font ? font->flags : FontFlags{});
    }
    const auto stored = database_.fonts.find(tag);
    if (!stored) {
        screens_[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    screens_[pnt::font_tag_defined] = true;
    const FontFlags flags = FontFlags::from_bits(stored->record.attributes.value());
    // A face that is not installed here is shown as the interface's own.
    const auto installed = gui_.fonts.find(Lat2FontRecord::of(flags, stored->face, stored->record.point_size.value()));
    if (!installed) {
        const auto own = gui_.fonts.find(Lat2FontRecord::of(FontFlag::system_proportional));
        return show_font(own ? own->face() : "", stored->record.point_size.value(), flags);
    }
    show_font(stored->face, stored->record.point_size.value(), flags);
}

void FontDialog::show_font(std::string_view face, int points, FontFlags flags) {
    screens_[pnt::font_face] = face;
    screens_[pnt::font_size] = std::to_string(points);
    const auto boxes = style_boxes(screens_);
    for (std::size_t i = 0; i < boxes.size(); ++i) *boxes[i] = flags.has(style_flags[i]);
    fill_sizes();
}

void FontDialog::fill_sizes() {
    const GuiHandle list = screens_[pnt::font_size_list];
    gui_.items.clear(list);
    for (const int points : offered_sizes) gui_.items.append(list, std::to_string(points));
    screens_[pnt::font_scalable] = true;
}

/// A font that a tag of the screenset already names is shown with that tag. A built-in tag stands for a font of the
/// interface, which no other face or style is.
void FontDialog::follow_font() {
    const Lat2FontRecord font = descriptor();
    if (const auto fonts = database_.fonts.all()) {
        const auto named = std::ranges::find_if(*fonts, [&](const StoredFont& stored) {
            return !stored.record.style_name.blank() && stored.face == font.face() &&
                   stored.record.point_size == font.size.value() && stored.record.attributes == font.flags.bits();
        });
        if (named != fonts->end()) {
            screens_[pnt::font_tag] = named->record.style_name.str();
            screens_[pnt::font_tag_defined] = true;
            return;
        }
    }
    if (selector_of(screens_[pnt::font_tag].str())) screens_[pnt::font_tag] = "";
}

Lat2FontRecord FontDialog::descriptor() const {
    FontFlags flags = FontFlag::scalable;
    const auto boxes = style_boxes(screens_);
    for (std::size_t i = 0; i < boxes.size(); ++i) flags.set(style_flags[i], *boxes[i]);
    const std::string tag = screens_[pnt::font_tag].str();
    if (const auto selector = selector_of(tag)) flags.set(*selector);
    int points = points_in(screens_[pnt::font_size].view());
    if (points == 0) points = usual_size;
    return Lat2FontRecord::of(flags, screens_[pnt::font_face].view(), points);
}

void FontDialog::apply() {
    if (!current_.exists()) return;
    const std::string tag = screens_[pnt::font_tag].str();
    const bool defined = !tag.empty() && !selector_of(tag);
    Lat2FontRecord font = descriptor();
    if (defined) {
        const auto stored = database_.fonts.find(tag);
        const bool differs = stored && (stored->face != font.face() || stored->record.point_size != font.size.value() ||
                                        stored->record.attributes != font.flags.bits());
        if (differs &&
            messages_.ask(Message::change_font_tag_question, MessageButtons::yes_no, {tag}) != MessageAnswer::yes) {
            screens_[pnt::dialog_result] = DialogResult::refused;
            return;
        }
    }

    editor_.block().area<FontArea>().style_name = defined ? tag : "";
    const auto applied = editor_.act(FemFunction::font_apply, current_.handle, current_.window.handle, bytes_of(font));
    if (!editor_.check(applied)) {
        screens_[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    current_.font_index = editor_.block().font_index;
    open_ = false;
    mark_changed();
}

void FontDialog::define_tag() {
    const std::string tag = screens_[pnt::font_tag].str();
    Lat2FontRecord font = descriptor();
    editor_.block().area<FontArea>().style_name = selector_of(tag) ? "" : tag;
    const auto defined = editor_.act(FemFunction::font_set, GuiHandle::none, GuiHandle::none, bytes_of(font));
    if (!editor_.check(defined)) {
        screens_[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    const std::uint8_t index = editor_.block().font_index;
    if (!header_.update([&](DbHeadRecord& header) { header.default_font = index; })) return;
    remembered_ = shown();
    screens_[pnt::font_tag_defined] = !selector_of(tag) && !tag.empty();
    fill_tag_list();
    mark_changed();
}

/// Only a tag of the screenset's own can be deleted; a name that none has yet is one to define.
void FontDialog::follow_typed_tag() {
    const std::string tag = screens_[pnt::font_tag].str();
    const bool defined = !tag.empty() && !selector_of(tag) && database_.fonts.find(tag);
    screens_[pnt::font_tag_defined] = defined;
    if (!defined) screens_[pnt::picked_font_tag] = "";
}

void FontDialog::delete_tag() {
    const std::string tag = screens_[pnt::font_tag].str();
    if (tag.empty() || selector_of(tag)) return;
    const auto stored = database_.fonts.find(tag);
    if (!messages_.check(stored)) return;
    if (stored->record.use_count == 0) {
        if (!messages_.check(database_.fonts.remove(stored->record.index))) return;
    } else {
        if (messages_.ask(Message::delete_used_font_tag_question, MessageButtons::yes_no, {tag}) != MessageAnswer::yes)
            return;
        // The objects keep their font: only the name goes.
        DbFontRecord unnamed = stored->record;
        unnamed.style_name = "";
        if (!messages_.check(database_.fonts.add(unnamed, stored->face))) return;
    }
    screens_[pnt::font_tag] = screens_[pnt::picked_font_tag] = "";
    screens_[pnt::font_tag_defined] = false;
    fill_tag_list();
    mark_changed();
}

FontDialog::Shown FontDialog::shown() const {
    Shown values{screens_[pnt::font_tag].str(), screens_[pnt::font_face].str(), screens_[pnt::font_size].str()};
    const auto boxes = style_boxes(screens_);
    for (std::size_t i = 0; i < boxes.size(); ++i) values.styles[i] = *boxes[i];
    return values;
}

void FontDialog::show(const Shown& values) {
    screens_[pnt::font_tag] = values.tag;
    screens_[pnt::font_face] = values.face;
    screens_[pnt::font_size] = values.size;
    const auto boxes = style_boxes(screens_);
    for (std::size_t i = 0; i < boxes.size(); ++i) *boxes[i] = values.styles[i];
}

void FontDialog::mark_changed() {
    file_.mark_changed();
    status_line_.refresh();
}

}  // namespace qv::painter
