/*
 * Works out the font and the measures of each style from the two faces that the caller chose. For
 * each face `describe` asks the font mapper for a record, and `installed` turns it into one for a
 * face that is present; `proportional_sizes` then spreads the sizes of the proportional one over
 * headings and normal text. The constructor fills the table first and measures it last, through
 * the given window, whose font is left changed.
 */
#include "auxiliary/help/style_table.h"

#include "interfaces/font_map_request.h"

namespace qv::help {
namespace {

constexpr int usual_size = 10;
/// Sizes from here up are not given to a heading.
constexpr int largest_heading_size = 255;
constexpr std::string_view tall_sample = "Wy@?%,!\"";

/// What the font mapper fills in.
struct FontDescription {
    Reserved<18> before_attributes;
    BigEndian<std::uint32_t> attributes;
    Reserved<2> before_size;
    BigEndian<std::uint16_t> size;
    BigEndian<std::uint16_t> name_length;
    Reserved<12> after_name_length;
};
static_assert(sizeof(FontDescription) == 40);

// The status starts as not mapped, so an empty name, or a call that leaves the request as it was,
// falls back to the name itself at size 10. `side_text` is a copy, so nothing written to it during
// the call reaches the settings.
Lat2FontRecord describe(ProgramTable& programs, const FontChoice& choice, Text<256> side_text) {
    const std::string_view name = trim_right(before_nul(choice.name.padded()));
    FontMapRequest request{.status = FontMapStatus::not_mapped, .function = FontMapFunction::map_name, .name = name};
    FontDescription mapped;
    Text<32> face;
    if (!name.empty()) {
        programs.call(font_map_program, {bytes_of(request), bytes_of(side_text), bytes_of(mapped), bytes_of(face)});
    }

    auto font =
        request.status == FontMapStatus::mapped
            ? Lat2FontRecord::of(FontFlags::from_bits(mapped.attributes), face.first(mapped.name_length), mapped.size)
            : Lat2FontRecord::of({}, name, usual_size);
    // A size that the caller chose outranks the mapped one; 0 keeps what was found above.
    if (choice.size != 0) font.size = to_word(choice.size);
    return font;
}

/// An installed face, so that it can be had in other sizes too. The size asked for holds only for the face asked for.
Lat2FontRecord installed(GuiFonts& fonts, const Lat2FontRecord& wanted, FontFlag own_font) {
    const auto found = wanted.face().empty() ? std::nullopt : fonts.find(wanted);
    if (found) return Lat2FontRecord::of(wanted.flags, found->face(), wanted.size);
    const auto own = fonts.find(Lat2FontRecord::of(own_font));
    // If even the interface's own font is not found, its flag alone has to name it.
    return own ? Lat2FontRecord::of({}, own->face(), usual_size) : Lat2FontRecord::of(own_font);
}

/// None for a face that has every size.
std::vector<int> offered_sizes(GuiFonts& fonts, std::string_view face) {
    std::vector<int> sizes;
    for (const Lat2FontRecord& font : fonts.sizes(face)) {
        if (!font.flags.has(FontFlag::scalable)) sizes.push_back(font.size);
    }
    return sizes;
}

// Only adds flags: a face that the mapper already made bold stays bold in the plain styles.
Lat2FontRecord variant(Lat2FontRecord font, bool bold, bool italic) {
    if (bold) font.flags.set(FontFlag::bold);
    if (italic) font.flags.set(FontFlag::italic);
    return font;
}

StyleMetrics measure(GuiClient& gui, GuiHandle window, const Lat2FontRecord& font) {
    // Has to come first, because the text is measured by window and no font is passed along.
    gui.fonts.set(window, font);
    const auto extent_of = [&](std::string_view text) { return gui.texts.measure(window, text).value_or({}); };
    const Lat2FontRecord resolved = gui.fonts.find(font).value_or(font);
    return {.ascent = extent_of(tall_sample).ascent,
            .char_height = resolved.character_height,
            .char_width = resolved.character_width,
            .space_width = extent_of(" ").width,
            .underscore_width = extent_of("_").width};
}

}  // namespace

ProportionalSizes proportional_sizes(int base_size, const std::vector<int>& offered) {
    ProportionalSizes sizes;
    if (offered.empty()) {
        // A base of 10 gives 24, 18, 14, 12, 10 and 8; the smallest never falls below 1.
        sizes.headings = {base_size + 14, base_size + 8, base_size + 4,
                          base_size + 2,  base_size,     std::max(base_size - 2, 1)};
        sizes.normal = base_size;
        return sizes;
    }
    if (offered.size() == 1) {
        sizes.headings.fill(offered.front());
        sizes.normal = offered.front();
        return sizes;
    }

    // The smallest heading is the largest size below the base; each larger one the next size up. A heading that
    // finds none leaves the larger ones without a size too.
    for (const int size : offered) {
        if (size > 0 && size < base_size && size > sizes.headings.back().value_or(0)) sizes.headings.back() = size;
    }
    // Starts one below the base, so that the second smallest heading may have the base size
    // itself. With 8, 10 and 12 offered and a base of 10, the headings from the smallest up get 8,
    // 10, 12 and then none.
    int bound = base_size - 1;
    for (auto heading = sizes.headings.rbegin() + 1; heading != sizes.headings.rend(); ++heading) {
        for (const int size : offered) {
            if (size > bound && size < largest_heading_size && size < heading->value_or(largest_heading_size))
                *heading = size;
        }
        if (!*heading) break;
        bound = **heading;
    }
    // Only an exact match counts: a base of 11 among 10 and 12 leaves the normal text without a
    // size.
    if (std::ranges::find(offered, base_size) != offered.end()) sizes.normal = base_size;
    return sizes;
}

StyleTable::StyleTable(GuiClient& gui, GuiHandle window, const FontSettings& settings) {
    ProgramTable& programs = gui.caller.programs();
    const Lat2FontRecord normal = installed(gui.fonts, describe(programs, settings.proportional, settings.side_text),
                                            FontFlag::system_proportional);
    const Lat2FontRecord fixed =
        installed(gui.fonts, describe(programs, settings.fixed, settings.side_text), FontFlag::system_monospaced);

    const ProportionalSizes sizes = proportional_sizes(normal.size, offered_sizes(gui.fonts, normal.face()));
    const auto sized = [&](std::optional<int> size) {
        if (!size) return Lat2FontRecord::of(FontFlag::system_proportional);
        Lat2FontRecord font = normal;
        font.size = to_word(*size);
        return font;
    };
    // `font` and `metrics` index the table by the number of the style, so the loops must keep the
    // order of `Style`: six bold headings, then plain, italic, bold and bold italic in the
    // proportional face, then the same four in the fixed one.
    auto entry = entries_.begin();
    for (const std::optional<int> size : sizes.headings) (entry++)->font = variant(sized(size), true, false);
    for (const Lat2FontRecord& body : {sized(sizes.normal), fixed}) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) (entry++)->font = variant(body, bold, italic);
        }
    }
    for (StyleEntry& each : entries_) each.metrics = measure(gui, window, each.font);
}

}  // namespace qv::help
