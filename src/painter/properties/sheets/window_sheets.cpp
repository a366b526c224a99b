#include "painter/properties/sheets/window_sheets.h"

#include "interfaces/painter/data/window_properties.h"
#include "painter/properties/sheets/parent_list.h"

namespace qv::painter {
namespace {

constexpr std::uint16_t greatest_shown_size = 9999;
constexpr ObjectFlag run_time_option{0x80};

constexpr StyleSwitch window_style[] = {
    {WindowStyle::title_bar, pnt::has_title_bar},
    {WindowStyle::system_menu, pnt::has_system_menu},
    {WindowStyle::menu_bar, pnt::has_menu_bar},
    {WindowStyle::size_border, pnt::has_size_border},
    {WindowStyle::minimise_button, pnt::has_minimise_button},
    {WindowStyle::maximise_button, pnt::has_maximise_button},
    {WindowStyle::vertical_scroll_bar, pnt::has_vertical_scroll_bar},
    {WindowStyle::horizontal_scroll_bar, pnt::has_horizontal_scroll_bar},
    {WindowStyle::border, pnt::has_thin_border},
    {WindowStyle::task_list, pnt::in_task_list},
    {WindowStyle::unclipped, pnt::clipped_by_parent, Ticked::when_clear},
    {WindowStyle::scrolling, pnt::window_scrolls},
    {WindowStyle::double_byte_status, pnt::has_double_byte_status},
    {WindowStyle::moves_with_owner, pnt::moves_with_parent},
};

constexpr StyleSwitch window_flags[] = {
    {ObjectFlag::action_bar, pnt::has_menu_bar},
    {ObjectFlag::second_size, pnt::has_second_size},
    {run_time_option, pnt::window_option},
};

constexpr StyleSwitch dialog_style[] = {
    {DialogStyle::title_bar, pnt::dialog_has_title_bar},
    {DialogStyle::system_menu, pnt::dialog_has_system_menu},
    {DialogStyle::double_byte_status, pnt::has_double_byte_status},
};

}  // namespace

FemStatus WindowSheet::load() {
    WindowArea area;
    const FemStatus status = editor().get_window(object_, record_, old_title_, area);
    if (status != FemStatus::ok) return status;

    screens_[pnt::object_title] = old_title_.view();
    screens_[pnt::parent_name] = area.parent_name.view();
    screens_[pnt::icon_name] = area.icon_name;
    screens_[pnt::second_name] = area.second_name.blank() ? pnt::no_second_name : area.second_name.view();
    show_switches(window_style, record_.style.bits());
    // Last, because on the menu bar the flags count and not the style.
    show_switches(window_flags, area.flags);
    had_menu_bar_ = screens_[pnt::has_menu_bar];
    screens_[pnt::window_width] = std::min(area.width.value(), greatest_shown_size);
    screens_[pnt::window_height] = std::min(area.height.value(), greatest_shown_size);
    size_limit_ =
        area.second_width == 0 ? GuiSize{area.width, area.height} : GuiSize{area.second_width, area.second_height};

    screens_.run(procedure::get_parent_lb);
    list_parents(tools_, object_);
    list_icons();
    return status;
}

Verdict WindowSheet::serve(PropertyReason reason) {
    if (reason == PropertyReason::list_parents) list_parents(tools_, object_);
    if (reason == PropertyReason::list_icons) list_icons();
    return {};
}

/// A window without an icon keeps having none.
void WindowSheet::list_icons() {
    tools_.pictures.list_icons(screens_[pnt::icon_list]);
}

Verdict WindowSheet::check() {
    const auto within = [](std::uint32_t size, int limit) { return size != 0 && std::cmp_less_equal(size, limit); };
    if (size_counts() && !(within(screens_[pnt::window_width], size_limit_.width) &&
                           within(screens_[pnt::window_height], size_limit_.height))) {
        return Refusal::of(Message::window_size_out_of_range, pnt::window_width,
                           {std::to_string(size_limit_.width), std::to_string(size_limit_.height)})
            .in_dialog();
    }
    if (had_menu_bar_ && !screens_[pnt::has_menu_bar] &&
        tools_.messages.ask(Message::remove_menu_bar_question, MessageButtons::yes_no) != MessageAnswer::yes) {
        return Refusal::silent(pnt::has_menu_bar);
    }
    return {};
}

Unportable WindowSheet::unportable() const {
    const WindowStyles wanted = style();
    const bool titled = wanted.has(WindowStyle::title_bar);
    const bool clipped = screens_[pnt::parent_name] != pnt::desktop_parent && screens_[pnt::clipped_by_parent];
    if (wanted.has(WindowStyle::double_byte_status)) return Unportable::double_byte_status;
    if (clipped && wanted.has(WindowStyle::menu_bar)) return Unportable::menu_bar_in_clipped_window;
    if (titled && !wanted.has(WindowStyle::border) && !wanted.has(WindowStyle::size_border)) {
        return Unportable::title_bar_without_border;
    }
    if (wanted.has(WindowStyle::scrolling)) return Unportable::scrolling_window;
    return titled && wanted.has(WindowStyle::task_list) ? Unportable::task_list : Unportable::nothing;
}

FemStatus WindowSheet::apply(const std::string& name) {
    const WindowArea area{.flags = bits_of(window_flags),
                          .parent_name = chosen_parent(screens_),
                          .second_name = second_name_to_store(),
                          .icon_name = screens_[pnt::icon_name],
                          .width = to_word(size_counts() ? screens_[pnt::window_width].value() : 0),
                          .height = to_word(size_counts() ? screens_[pnt::window_height].value() : 0),
                          .second_width = to_word(size_limit_.width),
                          .second_height = to_word(size_limit_.height)};
    Text<256> title = screens_[pnt::object_title].view();
    record_.style = style();
    record_.title_length = length_of(title);
    return editor().apply_window(object_, {name, title != old_title_}, record_, title, area);
}

Text<30> WindowSheet::second_name_to_store() const {
    const Text<30>& shown = screens_[pnt::second_name];
    return shown == pnt::no_second_name ? Text<30>{} : shown;
}

WindowStyles WindowSheet::style() const {
    return WindowStyles::from_bits(bits_of(window_style));
}

bool WindowSheet::size_counts() const {
    return screens_[pnt::has_second_size] || screens_[pnt::window_scrolls];
}

FemStatus DialogBoxSheet::load() {
    WindowArea area;
    const FemStatus status = editor().get_dialog_box(object_, record_, old_title_, area);
    if (status != FemStatus::ok) return status;

    flags_ = Flags<ObjectFlag>::from_bits(area.flags);
    screens_[pnt::object_title] = old_title_.view();
    screens_[pnt::placed_from_parent] = flags_.has(ObjectFlag::relative_to_parent);
    screens_[pnt::window_option] = flags_.has(run_time_option);
    show_switches(dialog_style, record_.style.bits());
    screens_[pnt::dialog_modality] = record_.style.has(DialogStyle::system_modal) ? pnt::DialogModality::system
                                     : record_.style.has(DialogStyle::modeless)   ? pnt::DialogModality::modeless
                                                                                  : pnt::DialogModality::application;
    const bool follows_current =
        area.parent_name == pnt::desktop_parent && (flags_.has(ObjectFlag::owned_by_desktop) || !is_modeless());
    screens_[pnt::parent_name] = follows_current ? pnt::current_window_parent : area.parent_name.view();

    screens_.run(procedure::get_db_parent_lb);
    list_parents(tools_, object_);
    return status;
}

Verdict DialogBoxSheet::check() {
    if (is_modeless() || screens_[pnt::parent_name] != pnt::desktop_parent) return {};
    return Refusal::of(Message::modal_box_on_desktop, pnt::parent_name).in_dialog();
}

Unportable DialogBoxSheet::unportable() const {
    return screens_[pnt::has_double_byte_status] ? Unportable::double_byte_status : Unportable::nothing;
}

FemStatus DialogBoxSheet::apply(const std::string& name) {
    flags_.set(ObjectFlag::relative_to_parent, screens_[pnt::placed_from_parent]);
    flags_.set(ObjectFlag::owned_by_desktop, is_modeless() && screens_[pnt::parent_name] == pnt::current_window_parent);
    flags_.set(run_time_option, screens_[pnt::window_option]);
    const WindowArea area{.flags = flags_.bits(), .parent_name = chosen_parent(screens_)};

    Text<256> title = screens_[pnt::object_title].view();
    record_.style = NativeFlags<DialogStyle>::from_bits(bits_of(dialog_style));
    record_.style.set(DialogStyle::modeless, is_modeless());
    record_.style.set(DialogStyle::system_modal, screens_[pnt::dialog_modality] == pnt::DialogModality::system);
    record_.title_length = length_of(title);
    return editor().apply_dialog_box(object_, {name, title != old_title_}, record_, title, area);
}

bool DialogBoxSheet::is_modeless() const {
    return screens_[pnt::dialog_modality] == pnt::DialogModality::modeless;
}

}  // namespace qv::painter
