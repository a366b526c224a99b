#include "painter/files/screenset_properties.h"

#include "interfaces/painter/data/mouse_buttons.h"
#include "interfaces/painter/data/requests.h"

namespace qv::painter {
namespace {

constexpr std::string_view default_ole_prefix = "QVOLE";

/// Nothing for a text that names no way: the stored one stays.
std::optional<ShiftHandling> shift_handling_named(std::string_view text) {
    if (text.empty() || text == "NOSOSI") return ShiftHandling::none;
    if (text == "SOSICHAR") return ShiftHandling::characters;
    if (text == "SOSISPACE") return ShiftHandling::spaces;
    return std::nullopt;
}

std::uint8_t byte_of(bool flag) {
    return flag ? 1 : 0;
}

}  // namespace

void ScreensetProperties::serve() {
    screens_[pnt::dialog_result] = DialogResult::accepted;
    switch (screens_[pnt::screenset_properties_reason]) {
    case ScreensetPropertiesReason::open: return prepare();
    case ScreensetPropertiesReason::close: return screens_[pnt::dialog_ok] ? apply() : restore();
    case ScreensetPropertiesReason::mouse_page:
        if (!screens_[pnt::dialog_ok]) return mouse_buttons_.prepare_dialog();
        screens_[pnt::mouse_page_confirmed] = false;
        return mouse_buttons_.take_scheme();
    }
}

void ScreensetProperties::prepare() {
    restore();
    if (screens_[pnt::ole_prefix].blank()) screens_[pnt::ole_prefix] = default_ole_prefix;
}

void ScreensetProperties::apply() {
    const std::string id = to_upper(screens_[pnt::screenset_id].str());
    if (!header_.check_id(id)) {
        screens_[pnt::faulty_field] = pnt::screenset_id.offset;
        screens_[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    screens_[pnt::screenset_id] = id;

    const std::string emulation = screens_[pnt::emulation].str();
    // A header that cannot be read or written has been reported. Nothing is taken, and the dialog stays open with
    // what the person typed, so that it can be confirmed again or left.
    if (!header_.update([this](DbHeadRecord& header) { take_dialog(header); })) {
        screens_[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    options_.copybook.level_88_flags = byte_of(screens_[pnt::level_88_flags]);
    options_.copybook.screenset_option = byte_of(screens_[pnt::screenset_copybook_option]);
    options_.copybook.ansi_constants = byte_of(screens_[pnt::ansi_constants]);
    options_.copybook.indexed_by_clauses = byte_of(screens_[pnt::indexed_by_clauses]);
    messages_.check(database_.header.write_text(HeaderText::base_library, emulation));
    header_.read_emulation();
    file_.mark_changed();
}

void ScreensetProperties::take_dialog(DbHeadRecord& header) {
    header.screenset_id = screens_[pnt::screenset_id];
    header.ole_prefix = screens_[pnt::ole_prefix];
    header.currency_sign = screens_[pnt::currency_sign];
    header.decimal_point = screens_[pnt::decimal_point];
    header.thousands_separator = screens_[pnt::thousands_separator];
    if (const auto shift = shift_handling_named(screens_[pnt::shift_option].str())) header.shift_handling = *shift;

    header.copybook.level_88_flags = byte_of(screens_[pnt::level_88_flags]);
    header.copybook.ansi_constants = byte_of(screens_[pnt::ansi_constants]);
    header.copybook.indexed_by = byte_of(screens_[pnt::indexed_by_clauses]);
    header.copybook.prefix_field_names = byte_of(screens_[pnt::prefix_fields_by_id]);
    header.copybook_options_set = 1;
}

void ScreensetProperties::restore() {
    screens_[pnt::level_88_flags] = options_.copybook.level_88_flags != 0;
    screens_[pnt::screenset_copybook_option] = options_.copybook.screenset_option != 0;
    screens_[pnt::ansi_constants] = options_.copybook.ansi_constants != 0;
    screens_[pnt::indexed_by_clauses] = options_.copybook.indexed_by_clauses != 0;
    // A screenset that has copybook options of its own shows those, or the next OK would overwrite them.
    // A header that cannot be read has been reported once.
    const auto header = header_.read();
    if (!header) return;
    header_.take_copybook_options(*header);
    header_.read_emulation();
}

}  // namespace qv::painter
