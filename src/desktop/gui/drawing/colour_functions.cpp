// Colours. A colour's handle is its opaque value, so there is nothing to keep or to release.
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

using PairCount = Native<std::uint16_t>;

// The values carry no alpha. `QColor` ignores it when made from a `QRgb` and is opaque, so RED
// gets the handle 0xFF800000.
constexpr std::array<std::pair<std::string_view, QRgb>, 16> standard_colours{{
    {"BLACK", 0x000000},
    {"GRAY", 0x808080},
    {"RED", 0x800000},
    {"BROWN", 0x805000},
    {"GREEN", 0x008000},
    {"CYAN", 0x008080},
    {"BLUE", 0x000080},
    {"MAGENTA", 0x800080},
    {"WHITE", 0xFFFFFF},
    {"LIGHT GRAY", 0xC0C0C0},
    {"LIGHT RED", 0xFF0000},
    {"YELLOW", 0xFFFF00},
    {"LIGHT GREEN", 0x00FF00},
    {"LIGHT CYAN", 0x00FFFF},
    {"LIGHT BLUE", 0x0000FF},
    {"LIGHT MAGENTA", 0xFF00FF},
}};

GuiColour handle_of(const QColor& colour) {
    return GuiColour{colour.rgb()};
}

// A handle is good if it survives the way through `QColor` unchanged. 0xFF800000 does; 0x00800000
// comes back with full alpha and is refused, and so is zero.
bool is_colour(GuiColour colour) {
    return handle_of(QColor(number_of(colour))) == colour;
}

bool is_role(ColourRole role) {
    return role == ColourRole::foreground || role == ColourRole::background;
}

// The name is trimmed on the right and compared without regard to case, so "Light Red" finds
// 0xFF0000. Blanks inside it count: "LIGHTRED" finds nothing. When nothing matches, the record's
// colour is left as it was.
Lat2Status find_colour(Lat2ColourRecord& record, Bytes text) {
    const std::string_view name = trim_right(bytes_in(text, record.name_length));
    for (const auto& [known, value] : standard_colours) {
        if (!equal_ignoring_case(name, known)) continue;
        record.colour = handle_of(QColor(value));
        return Lat2Status::ok;
    }
    return Lat2Status::unavailable;
}

Lat2Status realise_colour(const Lat2ColourRecord& record) {
    return is_colour(record.colour) ? Lat2Status::ok : Lat2Status::unavailable;
}

// The role is checked before the colour, so a pair wrong in both is reported as a bad record. The
// object is touched only after both checks.
Lat2Status set_colour(GuiObject& object, const PairCount&, const Lat2ColourPair& pair) {
    if (!is_role(pair.role)) return Lat2Status::bad_record;
    if (!is_colour(pair.colour)) return Lat2Status::unavailable;
    object.set_colour(pair.role, QColor(number_of(pair.colour.value())));
    return Lat2Status::ok;
}

// The role is input and the colour is output; on an unknown role the pair stays unchanged.
Lat2Status read_colour(const GuiObject& object, const PairCount&, Lat2ColourPair& pair) {
    if (!is_role(pair.role)) return Lat2Status::bad_record;
    pair.colour = handle_of(object.colour(pair.role));
    return Lat2Status::ok;
}

// An empty value takes the place of a colour, once for each of the two roles that `is_role`
// accepts.
void reset_colours(GuiObject& object) {
    object.set_colour(ColourRole::foreground, {});
    object.set_colour(ColourRole::background, {});
}

}  // namespace

void add_colour_functions(FunctionTable& table) {
    table.add(Lat2Function::find_colour, find_colour);
    table.add(Lat2Function::realise_colour, realise_colour);
    table.add(Lat2Function::set_colour, set_colour);
    table.add(Lat2Function::read_colour, read_colour);
    table.add(Lat2Function::reset_colours, reset_colours);
}

}  // namespace qv::desktop
