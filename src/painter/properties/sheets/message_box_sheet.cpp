#include "painter/properties/sheets/message_box_sheet.h"

#include "interfaces/painter/data/window_properties.h"
#include "painter/properties/sheets/parent_list.h"

namespace qv::painter {
namespace {

constexpr StyleSwitch option_switch{0x2000, pnt::message_option};

}  // namespace

FemStatus MessageBoxSheet::load() {
    FemMessageBoxRecord record;
    StoreHandle stored = 0;
    Text<34> parent_name;
    const FemStatus status = editor().get_message_box(object_, record, old_title_, old_message_, stored, parent_name);
    if (status != FemStatus::ok) return status;

    object_.record = stored;
    const std::string_view parent = parent_name.view();
    screens_[pnt::parent_name] = parent == pnt::desktop_parent ? pnt::current_window_parent : parent;
    screens_[pnt::message_title] = old_title_;
    screens_[pnt::control_text] = old_message_;
    const MessageStyle parts = MessageStyle::from_bits(record.style);
    screens_[pnt::message_buttons] = number_of(parts.buttons);
    screens_[pnt::message_icon] = parts.icon <= MessageIcon::error ? number_of(parts.icon) : 0;
    screens_[pnt::message_default_button] = to_word(parts.default_button * pnt::default_button_step);
    option_switch.show(screens_, record.style);

    screens_.run(procedure::get_mb_parent_lb);
    list_parents(tools_, object_);
    return status;
}

Verdict MessageBoxSheet::serve(PropertyReason /*reason*/) {
    if (screens_[pnt::message_test_wanted]) {
        (void)tools_.gui.system.message_box(screens_[pnt::message_box_dialog], style(),
                                            screens_[pnt::message_title].view(), screens_[pnt::control_text].view());
    }
    return {};
}

FemStatus MessageBoxSheet::apply(const std::string& name) {
    Text<255> title = screens_[pnt::message_title];
    Text<255> message = screens_[pnt::control_text];
    FemMessageBoxRecord record{style(), length_of(title), length_of(message)};
    return editor().apply_message_box(object_, {name, title != old_title_ || message != old_message_}, record, title,
                                      message, chosen_parent(screens_));
}

std::uint32_t MessageBoxSheet::style() const {
    return MessageStyle{}.bits() | screens_[pnt::message_buttons] | screens_[pnt::message_icon] |
           screens_[pnt::message_default_button] | option_switch.bits(screens_);
}

}  // namespace qv::painter
