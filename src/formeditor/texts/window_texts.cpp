/*
 * Keeps the text list of one open window and, for each window shown so far, the real windows of
 * its texts in the same order. In a dialog box the texts are label controls; elsewhere they are
 * painted on the window and lifted into small windows of their own while selected, with none
 * recorded for those still painted. open() comes first, then show_new() makes the texts count as
 * shown. An edit is written to the store before memory and screen follow, so a refused write
 * changes neither.
 */
#include "formeditor/texts/window_texts.h"

namespace qv::formeditor {
namespace {

/// A dialog box keeps one of these for each text, in its first data blob, with one byte to spare at the end.
struct TextIndexEntry {
    Native<GuiHandle> control;
    BigEndian<std::uint32_t> number;
    Reserved<6> unused;
};
// The selector works out offsets into the index with this constant, so the record must keep
// exactly this size.
static_assert(sizeof(TextIndexEntry) == text_index_entry_size);

GuiPoint position_in(const TextItem& item) {
    return {item.header.x, item.header.y};
}

}  // namespace

FemStatus WindowTexts::open(StoreHandle record) {
    if (record == 0) return FemStatus::nothing_current;
    // The list already in memory is used again, so every edit has to go through this class to be
    // seen.
    if (record == record_) return FemStatus::ok;
    // Cleared before reading and set again only after the list has been parsed, so a failure
    // leaves no window open and a later call tries again.
    record_ = 0;
    items_.clear();
    const auto window = surface_.windows.read(record);
    if (!window) return window.error();
    const auto bytes = surface_.store.object_extra(record);
    if (!bytes) return passed_on(bytes.error());
    auto items = parse_text_list(*bytes);
    if (!items) return FemStatus::damaged;

    record_ = record;
    window_ = real_window(*window);
    are_controls_ = is_a(*window, ObjectClass::dialog_box);
    items_ = *std::move(items);
    return FemStatus::ok;
}

// Texts that are stored but not yet shown do not count: with 5 items and 3 shown the answer is 3.
// This keeps each index below it valid in both lists.
std::size_t WindowTexts::count() const {
    return record_ == 0 ? 0 : std::min(items_.size(), shown().size());
}

// Counts from 1: if the texts before this one encode to 40 bytes, it begins at 41.
std::size_t WindowTexts::position_of(std::size_t index) const {
    return encode_text_list(std::span(items_).first(index)).size() + 1;
}

std::optional<std::size_t> WindowTexts::find(GuiHandle name) const {
    const std::size_t number = number_of(name);
    // Painted texts are named by number, so 3 means index 2. A number out of range may still be
    // the window of a lifted text.
    if (!are_controls_ && number >= 1 && number <= count()) return number - 1;
    return with_window(name);
}

std::optional<std::size_t> WindowTexts::with_window(GuiHandle window) const {
    // None is refused because painted texts are recorded with it, and the first of them would
    // match.
    for (std::size_t i = 0; i < count() && window != GuiHandle::none; ++i) {
        if (window_of(i) == window) return i;
    }
    return std::nullopt;
}

GuiHandle WindowTexts::name_of(std::size_t index) const {
    if (are_controls_) return window_of(index);
    // An emptied text keeps its place and its number, so that no two texts ever share one.
    return static_cast<GuiHandle>(index + 1);
}

GuiHandle WindowTexts::window_beneath(GuiHandle window) const {
    for (const auto& [painted, texts] : shown_) {
        if (window != GuiHandle::none && std::ranges::count(texts, window) > 0) return painted;
    }
    return window;
}

WindowTexts::Extent WindowTexts::measure(std::size_t index) {
    const TextItem& item = items_[index];
    // The extent depends on the font the window has at the time, so the text's own font is given
    // to it first.
    surface_.fonts.give(window_, item.header.font_index);
    const TextExtent extent = surface_.gui.texts.measure(window_, item.text).value_or({});
    return {GuiRect::at(position_in(item), {extent.width, extent.height()}), extent.ascent};
}

std::optional<std::size_t> WindowTexts::at(GuiPoint point) {
    for (std::size_t i = 0; i < count(); ++i) {
        const Extent extent = measure(i);
        // The stored y is the baseline, so the box is raised by the ascent before the test. Right
        // and bottom are outside: x 10 with width 20 takes 10 to 29. Where texts overlap, the
        // first in the list is found.
        const GuiRect box = raised(extent.box, extent.ascent);
        if (point.x >= box.x && point.x < box.right() && point.y >= box.y && point.y < box.bottom()) return i;
    }
    return std::nullopt;
}

FemStatus WindowTexts::show_new() {
    std::vector<GuiHandle>& shown = shown_[window_];
    // A text whose style the font table has lost is shown, and from now on kept, in the default font.
    std::vector<TextItem> items = items_;
    bool lost_style = false;
    for (std::size_t i = shown.size(); i < items.size(); ++i) {
        std::uint8_t& font = items[i].header.font_index;
        lost_style = lost_style || surface_.fonts.known(font) != font;
        font = surface_.fonts.known(font);
    }
    if (lost_style) {
        if (const FemStatus status = store(std::move(items)); failed(status)) return status;
    }
    while (shown.size() < items_.size()) shown.push_back(show(items_[shown.size()]));
    // Comes last because the index holds the labels' windows, which exist only once they have been
    // shown.
    return store_index();
}

FemStatus WindowTexts::add(const TextItem& item) {
    std::vector<TextItem> items = items_;
    items.push_back(item);
    if (const FemStatus status = store(std::move(items)); failed(status)) return status;
    return show_new();
}

FemStatus WindowTexts::replace(std::size_t index, const TextItem& item) {
    // Copied before the store call replaces the list, since the old place and extent are needed to
    // erase the old text.
    const TextItem old_item = items_[index];
    const Extent old_extent = measure(index);
    std::vector<TextItem> items = items_;
    items[index] = item;
    if (const FemStatus status = store(std::move(items)); failed(status)) return status;

    const GuiHandle own = window_of(index);
    if (are_controls_) {
        surface_.fonts.give(own, item.header.font_index);
        surface_.gui.controls.set_label_text(own, item.text);
        surface_.gui.windows.move(own, position_in(item));
    } else if (own == GuiHandle::none) {
        surface_.gui.texts.erase(window_, position_in(old_item));
        show(item);
    } else {
        // Measured again because the list now holds the new text. The old one is erased at its old
        // origin before the window takes its new box.
        const Extent extent = measure(index);
        surface_.gui.texts.erase(own, origin_in_lifted(old_extent));
        surface_.gui.windows.place(own, lifted_box(extent));
        draw(own, item, origin_in_lifted(extent));
    }
    return FemStatus::ok;
}

FemStatus WindowTexts::remove(std::size_t index) {
    std::vector<TextItem> rest = items_;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(index));
    if (const FsiStatus status = surface_.store.put_object_extra(record_, encode_text_list(rest)); failed(status)) {
        return passed_on(status);
    }
    // The text is still in both lists here, as hide() needs its window or its position. Both
    // entries then go, so that the lists stay in step.
    hide(index);
    surface_.fonts.drop_use(items_[index].header.font_index);
    items_ = std::move(rest);
    std::vector<GuiHandle>& shown = shown_[window_];
    shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(index));
    // Later texts have moved down by one index, so a change kept for undo could name the wrong
    // text.
    surface_.current.undo = {};
    return store_index();
}

FemStatus WindowTexts::remove_all() {
    // count() covers only shown texts, so without this the ones not yet shown would be left in the
    // store.
    FemStatus status = show_new();
    while (!failed(status) && count() > 0) status = remove(count() - 1);
    return status;
}

void WindowTexts::give_back_fonts() {
    for (const TextItem& item : items_) surface_.fonts.drop_use(item.header.font_index);
}

void WindowTexts::lift(std::size_t index) {
    if (are_controls_ || window_of(index) != GuiHandle::none) return;
    const TextItem& item = items_[index];
    const Extent extent = measure(index);
    const FemObjectTag tag{.letter = TagLetter::lifted_text, .id = number_of(name_of(index))};
    const Lat2ObjectRecord record{
        .bounds = Lat2Bounds::of(lifted_box(extent)), .style = WindowStyle::clipped, .tag = as_window_tag(tag)};
    const GuiHandle own = surface_.gui.windows.create(window_, record).value_or(GuiHandle::none);
    if (own == GuiHandle::none) return;

    shown_[window_][index] = own;
    surface_.marks.adopt_control(own);
    match_colours(own);
    draw(own, item, origin_in_lifted(extent));
    surface_.gui.windows.reveal(own);
    // The painted copy goes last, once the lifted one is visible. If no window could be created,
    // it is still there.
    surface_.gui.texts.erase(window_, position_in(item));
}

void WindowTexts::put_down(std::size_t index) {
    if (are_controls_ || index >= count() || window_of(index) == GuiHandle::none) return;
    hide(index);
    // Records none again, which marks the text as painted.
    shown_[window_][index] = show(items_[index]);
}

void WindowTexts::match_all_colours() {
    for (std::size_t i = 0; i < count() && !are_controls_; ++i) {
        if (window_of(i) != GuiHandle::none) match_colours(window_of(i));
    }
}

void WindowTexts::show_font_again(std::uint8_t font) {
    for (std::size_t i = 0; i < count(); ++i) {
        const TextItem& item = items_[i];
        if (item.header.font_index != font) continue;
        if (are_controls_) {
            surface_.fonts.give(window_of(i), font);
            surface_.gui.controls.set_label_text(window_of(i), item.text);
        } else if (window_of(i) == GuiHandle::none) {
            surface_.gui.texts.erase(window_, position_in(item));
            draw(window_, item, position_in(item));
        }
    }
}

const std::vector<GuiHandle>& WindowTexts::shown() const {
    // Lets the lookup return a reference without adding an entry for a window that has shown
    // nothing.
    static const std::vector<GuiHandle> none;
    const auto found = shown_.find(window_);
    return found == shown_.end() ? none : found->second;
}

FemStatus WindowTexts::store(std::vector<TextItem> items) {
    const FsiStatus status = surface_.store.put_object_extra(record_, encode_text_list(items));
    if (!failed(status)) items_ = std::move(items);
    return passed_on(status);
}

FemStatus WindowTexts::store_index() {
    if (!are_controls_) return FemStatus::ok;
    ByteBuffer index;
    for (std::uint32_t i = 0; i < count(); ++i) append_record(index, TextIndexEntry{window_of(i), i + 1});
    if (!index.empty()) index.push_back(0);

    auto data = surface_.windows.data(record_);
    if (!data) return data.error();
    // Writing may answer with a different handle, so the window's data is stored again with the
    // one returned.
    const auto blob = surface_.store.write_blob(data->first_data_blob(), index);
    if (!blob) return passed_on(blob.error());
    data->set_first_data_blob(*blob);
    return surface_.windows.put_data(record_, *data);
}

void WindowTexts::draw(GuiHandle window, const TextItem& item, GuiPoint at) {
    surface_.fonts.give(window, item.header.font_index);
    surface_.gui.texts.draw(window, at, item.text);
}

GuiHandle WindowTexts::show(const TextItem& item) {
    if (!are_controls_) {
        draw(window_, item, position_in(item));
        return GuiHandle::none;
    }
    surface_.fonts.use(item.header.font_index);
    const GuiHandle control =
        surface_.gui.controls.create_label(window_, position_in(item), item.text).value_or(GuiHandle::none);
    if (control != GuiHandle::none) surface_.marks.adopt_control(control);
    return control;
}

// Leaves the entry in shown_ as it is, so the caller must erase it, as remove() does, or overwrite
// it, as put_down() does.
void WindowTexts::hide(std::size_t index) {
    if (are_controls_) {
        surface_.gui.controls.destroy(window_of(index));
    } else if (window_of(index) != GuiHandle::none) {
        surface_.gui.windows.destroy(window_of(index));
    } else {
        surface_.gui.texts.erase(window_, position_in(items_[index]));
    }
}

void WindowTexts::match_colours(GuiHandle lifted) {
    GuiColours& colours = surface_.gui.colours;
    // Without the reset, a colour that the window beneath no longer sets would stay on the lifted
    // text.
    colours.reset(lifted);
    for (const ColourRole role : {ColourRole::foreground, ColourRole::background}) {
        const GuiColour colour = colours.get(window_, role).value_or(GuiColour::none);
        if (colour != GuiColour::none) colours.set(lifted, role, colour);
    }
}

GuiRect WindowTexts::marked_box(std::size_t index) {
    const Extent extent = measure(index);
    return are_controls_ ? around(raised(extent.box, extent.ascent), margin()) : lifted_box(extent);
}

GuiRect WindowTexts::lifted_box(const Extent& extent) const {
    return around(raised(extent.box, extent.ascent), lifted_border());
}

GuiRect WindowTexts::around(const GuiRect& box, int margin) {
    return {box.x - margin, box.y - margin, box.width + 2 * margin, box.height + 2 * margin};
}

int WindowTexts::margin() const {
    // Room for the selection handles, which sit on and just inside the edges of what they mark, to clear the text.
    return 2 * surface_.sizes.field_frame.width;
}

GuiPoint WindowTexts::origin_in_lifted(const Extent& extent) const {
    // Undoes the shift made by lifted_box(), so lifting does not move the text. At (50, 100) with
    // ascent 12 and border 4 the window begins at (46, 84), and drawing at (4, 16) meets (50, 100)
    // again.
    return {lifted_border(), extent.ascent + lifted_border()};
}

int WindowTexts::lifted_border() const {
    // Twice the usual margin on Unix: a frame width of 1 gives 4 there and 2 elsewhere.
    return surface_.runtime.system.os.type == OsType::unix_system ? 4 * surface_.sizes.field_frame.width : margin();
}

}  // namespace qv::formeditor
