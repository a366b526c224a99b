#include "painter/files/screenset_properties.h"

#include <algorithm>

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
    clients_.screens[pnt::dialog_result] = DialogResult::accepted;
    switch (clients_.screens[pnt::screenset_properties_reason]) {
    case ScreensetPropertiesReason::open: return prepare();
    case ScreensetPropertiesReason::close:
        left_ = !clients_.screens[pnt::dialog_ok];
        return left_ ? restore() : apply();
    case ScreensetPropertiesReason::mouse_page:
        if (!clients_.screens[pnt::dialog_ok]) return mouse_buttons_.prepare_dialog();
        clients_.screens[pnt::mouse_page_confirmed] = false;
        return mouse_buttons_.take_scheme();
    }
}

void ScreensetProperties::prepare() {
    restore();
    if (clients_.screens[pnt::ole_prefix].blank()) clients_.screens[pnt::ole_prefix] = default_ole_prefix;
}

void ScreensetProperties::apply() {
    const std::string id = to_upper(clients_.screens[pnt::screenset_id].str());
    if (!document_.header.check_id(id)) {
        clients_.screens[pnt::faulty_field] = pnt::screenset_id.offset;
        clients_.screens[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    clients_.screens[pnt::screenset_id] = id;

    // The value ends at its first space; the header is given all six characters beside that length.
    const std::string emulation(clients_.screens[pnt::emulation].padded());
    const std::size_t emulation_length = std::min(emulation.find(' '), emulation.size());
    // A header that cannot be read or written has been reported. Nothing is taken, and the dialog stays open with
    // what the person typed, so that it can be confirmed again or left.
    if (!document_.header.update([this](DbHeadRecord& header) { take_dialog(header); })) {
        clients_.screens[pnt::dialog_result] = DialogResult::refused;
        return;
    }
    options_.copybook.level_88_flags = byte_of(clients_.screens[pnt::level_88_flags]);
    options_.copybook.screenset_option = byte_of(clients_.screens[pnt::screenset_copybook_option]);
    options_.copybook.ansi_constants = byte_of(clients_.screens[pnt::ansi_constants]);
    options_.copybook.indexed_by_clauses = byte_of(clients_.screens[pnt::indexed_by_clauses]);
    messages_.check(clients_.database.header.write_text(HeaderText::base_library, emulation, emulation_length));
    document_.header.keep_emulation();
    document_.file.mark_changed();
}

void ScreensetProperties::take_dialog(DbHeadRecord& header) {
    header.screenset_id = clients_.screens[pnt::screenset_id];
    header.ole_prefix = clients_.screens[pnt::ole_prefix];
    header.currency_sign = clients_.screens[pnt::currency_sign];
    header.decimal_point = clients_.screens[pnt::decimal_point];
    header.thousands_separator = clients_.screens[pnt::thousands_separator];
    if (const auto shift = shift_handling_named(clients_.screens[pnt::shift_option].str()))
        header.shift_handling = *shift;

    header.copybook.level_88_flags = byte_of(clients_.screens[pnt::level_88_flags]);
    header.copybook.ansi_constants = byte_of(clients_.screens[pnt::ansi_constants]);
    header.copybook.indexed_by = byte_of(clients_.screens[pnt::indexed_by_clauses]);
    header.copybook.prefix_field_names = byte_of(clients_.screens[pnt::prefix_fields_by_id]);
    header.copybook_options_set = 1;
}

void ScreensetProperties::restore() {
    // A header that cannot be read has been reported once.
    const auto header = document_.header.read();
    // Once the dialog has been left, the painter's options are shown over what the header holds.
    if (left_ && header) document_.header.take_copybook_options(*header);
    show_copybook_options();
    // Before that, a screenset that has copybook options of its own shows those, or the next OK would overwrite them.
    if (!left_ && header) document_.header.take_copybook_options(*header);
    if (header) document_.header.show_kept_emulation();
}

void ScreensetProperties::show_copybook_options() {
    clients_.screens[pnt::level_88_flags] = options_.copybook.level_88_flags != 0;
    clients_.screens[pnt::screenset_copybook_option] = options_.copybook.screenset_option != 0;
    // Once the dialog has been left, a screenset without VX constants is shown with ANSI ones.
    clients_.screens[pnt::ansi_constants] =
        left_ ? options_.copybook.vx_constants == 0 : options_.copybook.ansi_constants != 0;
    clients_.screens[pnt::indexed_by_clauses] = options_.copybook.indexed_by_clauses != 0;
}

}  // namespace qv::painter
