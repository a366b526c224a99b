/*
 * Serves calls on status bars by function name, and creates and lays out the bars. The first bar
 * made is remembered as the primary one, and that choice decides both its sections and what a
 * refresh writes: the time of day there, the lock keys elsewhere. Creation therefore picks the
 * primary bar, then lays out, then refreshes. Calls reach the class library only while the desktop
 * runs.
 */
#include "controls/bars/status_bar_control.h"

#include <numeric>

#include "controls/bars/bar_texts.h"

namespace qv {

enum class StatusBarControl::Function {
    resize,
    update_text,
    retrieve_text,
    refresh,
    register_callbacks,
    clear,
    enable,
    disable,
    set_focus,
    hide,
    show,
    set_mouse_shape,
    set_colour,
    set_font,
};

namespace {

constexpr unsigned message_section = 1;
// Clearing leaves sections 2 to 5 alone, so the time and the lock keys stay on show.
constexpr unsigned last_fixed_section = 5;

/// A text of nothing but padding stays as blanks, so that its section keeps its place.
std::string_view prepared(const Text<256>& text) {
    // The length is given because the second character is a NUL, at which a plain literal would
    // end.
    constexpr std::string_view padding{" \0", 2};
    const std::string_view whole = text.padded();
    const std::size_t last = whole.find_last_not_of(padding);
    // "OK" followed by blanks gives "OK". A field of blanks alone gives all of them but one,
    // rather than an empty text.
    return before_nul(whole.substr(0, last == std::string_view::npos ? whole.size() - 1 : last + 1));
}

std::string time_of_day(std::time_t now) {
    std::tm local{};
    // localtime_r fills the caller's own tm, not a buffer shared between threads.
    localtime_r(&now, &local);
    return std::string(Digits<2>(local.tm_hour).view()).append(":").append(Digits<2>(local.tm_min).view());
}

}  // namespace

// The message section takes what the fixed parts leave, but at least 700. For a primary bar on a
// sizable window 2000 wide, the fixed parts are 472 + 8 + 174 + 60 = 714, so the message gets 1286
// and the result is {1758, 174}: the room for the keys joins the message. Another bar on a fixed
// window 1000 wide would have 520 left, gets 700, and its sections run past the window.
std::vector<int> status_section_widths(bool primary, int window_width, bool sizable) {
    constexpr int least_message_width = 700;
    constexpr int clock_width = 174;
    constexpr std::array key_widths{135, 173, 164};
    constexpr int keys_width = std::accumulate(key_widths.begin(), key_widths.end(), 0);
    constexpr int border = 8;
    constexpr int grip_width = 60;

    const int others = keys_width + border + (primary ? clock_width : 0) + (sizable ? grip_width : 0);
    const int message_width = std::max(least_message_width, window_width - others);
    if (primary) return {message_width + keys_width, clock_width};
    return {message_width, key_widths[0], key_widths[1], key_widths[2]};
}

void StatusBarControl::call(BarCallRecord& record) {
    static constexpr std::pair<std::string_view, Function> functions[] = {
        {"RESIZE", Function::resize},
        {"UPDATE-SECTION-TEXT", Function::update_text},
        {"RETRIEVE-SECTION-TEXT", Function::retrieve_text},
        {"REFRESH-OBJECT", Function::refresh},
        {"REGISTER-CALLBACKS", Function::register_callbacks},
        {"CLEAR-OBJECT", Function::clear},
        {"ENABLE-OBJECT", Function::enable},
        {"DISABLE-OBJECT", Function::disable},
        {"SET-FOCUS", Function::set_focus},
        {"HIDE-OBJECT", Function::hide},
        {"SHOW-OBJECT", Function::show},
        {"SET-MOUSE-SHAPE", Function::set_mouse_shape},
        {"SET-COLOR", Function::set_colour},
        {"SET-FONT", Function::set_font},
    };
    // The name is changed in the caller's record, so "resize" matches and stays there as "RESIZE".
    record.function_name = to_upper(record.function_name.view());
    for (const auto& [name, function] : functions) {
        if (record.function_name != name) continue;
        // A known name returns even when no desktop runs; otherwise it would be noted as unknown.
        if (desktop_.running()) perform(function, record);
        return;
    }
    controls::BarTexts(runtime_.messages, "").note_unknown_function(runtime_.console, record.function_name.padded());
}

void StatusBarControl::create(BarCreateRecord& record) {
    // Set first, so that each early return leaves the caller with no object.
    record.created_object = ObjectRef::none;
    if (!desktop_.running()) return;
    const ObjectRef bar = classes().status_bars().create(classes().windows().from_handle(record.window));
    if (bar == ObjectRef::none) {
        return controls::BarTexts(runtime_.messages, "")
            .note_not_made(runtime_.console, bar_name::status_bar, record.window);
    }
    // This comes before the layout and the refresh, since both compare the bar with primary_.
    if (primary_ == ObjectRef::none) primary_ = bar;
    lay_out(bar);
    refresh(bar);
    record.created_object = bar;
}

void StatusBarControl::resize(const BarCreateRecord& record) {
    // Only a record without a window asks for a new layout; the bar is then the one in
    // created_object.
    if (record.window == GuiHandle::none && desktop_.running()) lay_out(record.created_object);
}

void StatusBarControl::perform(Function function, BarCallRecord& record) {
    const ObjectRef bar = record.object;
    WindowClasses& windows = classes().windows();
    StatusBarClasses& bars = classes().status_bars();
    // An object without sections takes no function at all, not even a resize. The classes used
    // here need a running desktop, which call has checked.
    if (bars.section_count(bar) == 0) return;

    switch (function) {
    case Function::resize: return lay_out(bar);
    case Function::update_text: return bars.set_text(bar, record.menu_index, prepared(record.text));
    case Function::retrieve_text: record.text = bars.text(bar, record.menu_index); return;
    case Function::refresh: return refresh(bar);
    // Accepted without effect, so that the name is not noted as unknown.
    case Function::register_callbacks: return;
    case Function::clear: return clear(bar);
    case Function::enable: return windows.set_enabled(bar, true);
    case Function::disable: return windows.set_enabled(bar, false);
    case Function::set_focus: return windows.set_focus(bar);
    case Function::hide: return windows.set_visible(bar, false);
    case Function::show: return windows.set_visible(bar, true);
    case Function::set_mouse_shape: return void(gui_.input.set_pointer(windows.handle_of(bar), prepared(record.text)));
    case Function::set_colour: return set_colours(record);
    case Function::set_font:
        // Here menu_index is the size of the font, not a section, and the record's object is
        // replaced by what set_font returns.
        record.object = windows.set_font(bar, record.text.view(), static_cast<int>(record.menu_index), record.result);
        return;
    }
}

void StatusBarControl::lay_out(ObjectRef bar) {
    WindowClasses& windows = classes().windows();
    const ObjectRef window = windows.root_of(bar);
    classes().status_bars().set_sections(
        bar, status_section_widths(bar == primary_, windows.width(window), windows.is_sizable(window)));
}

void StatusBarControl::refresh(ObjectRef bar) {
    StatusBarClasses& bars = classes().status_bars();
    unsigned section = message_section;
    // The increment comes first, so the time goes to section 2, behind the messages.
    if (bar == primary_) return bars.set_text(bar, ++section, time_of_day(runtime_.clock()));

    const auto show = [&](bool on, std::string_view name) {
        // A key that is off gets as many blanks as its name has letters, which overwrites the
        // name.
        bars.set_text(bar, ++section, on ? std::string(name) : std::string(name.size(), ' '));
    };
    const LockKeys keys = classes().lock_keys();
    // These three go to sections 2, 3 and 4, in the order of key_widths.
    show(keys.insert, "INS");
    show(keys.caps, "CAPS");
    show(keys.num, "NUM");
}

void StatusBarControl::clear(ObjectRef bar) {
    StatusBarClasses& bars = classes().status_bars();
    bars.set_text(bar, message_section, "");
    for (unsigned section = last_fixed_section + 1; section <= bars.section_count(bar); ++section) {
        bars.set_text(bar, section, "");
    }
}

void StatusBarControl::set_colours(const BarCallRecord& record) {
    const auto foreground = gui_.colours.find(prepared(record.text));
    const auto background = gui_.colours.find(prepared(record.second_text));
    // Both names must be known, or neither colour changes.
    if (!foreground || !background) return;
    const GuiHandle bar = classes().windows().handle_of(record.object);
    gui_.colours.set(bar, ColourRole::foreground, *foreground);
    gui_.colours.set(bar, ColourRole::background, *background);
}

}  // namespace qv
