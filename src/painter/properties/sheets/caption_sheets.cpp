#include "painter/properties/sheets/caption_sheets.h"

#include "interfaces/lat2_control_records.h"
#include "interfaces/lat2_text_records.h"

namespace qv::painter {

FemStatus TextSheet::load() {
    screens_[pnt::control_text] = object_.text;
    return FemStatus::ok;
}

Verdict TextSheet::serve(PropertyReason /*reason*/) {
    return Refusal::of(Message::not_for_a_text, pnt::control_text);
}

FemStatus TextSheet::apply(const std::string& name) {
    Text<256> text = screens_[pnt::control_text].view();
    Lat2TextRecord record{.text_length = length_of(text)};
    return put(FemFunction::text_apply, name, text != object_.text, bytes_of(record), bytes_of(text));
}

FemStatus GroupBoxSheet::load() {
    Lat2GroupBoxRecord record;
    const FemStatus status = get(bytes_of(record), bytes_of(old_title_));
    screens_[pnt::control_text] = old_title_.view();
    return status;
}

FemStatus GroupBoxSheet::apply(const std::string& name) {
    Text<256> title = screens_[pnt::control_text].view();
    Lat2GroupBoxRecord record{.text_length = length_of(title)};
    return put(FemFunction::group_box_apply, name, title != old_title_, bytes_of(record), bytes_of(title));
}

}  // namespace qv::painter
