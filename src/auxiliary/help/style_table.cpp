#include "auxiliary/help/style_table.h"

#include "interfaces/font_map_request.h"

namespace qv::help {
namespace {

constexpr int usual_size = 10;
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
    if (choice.size != 0) font.size = to_word(choice.size);
    return font;
}

/// An installed face, so that it can be had in other sizes too. The size asked for holds only for the face asked for.
Lat2FontRecord installed(GuiFonts& fonts, const Lat2FontRecord& wanted, FontFlag own_font) {
    const auto found = wanted.face().empty() ? std::nullopt : fonts.find(wanted);
    if (found) return Lat2FontRecord::of(wanted.flags, found->face(), wanted.size);
    const auto own = fonts.find(Lat2FontRecord::of(own_font));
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

Lat2FontRecord variant(Lat2FontRecord font, bool bold, bool italic) {
    if (bold) font.flags.set(FontFlag::bold);
    if (italic) font.flags.set(FontFlag::italic);
    return font;
}

StyleMetrics measure(GuiClient& gui, GuiHandle window, const Lat2FontRecord& font) {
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

std::array<int, 6> heading_sizes(int base_size, std::vector<int> offered) {
    if (offered.empty()) {
        return {base_size + 14, base_size + 8, base_size + 4, base_size + 2, base_size, std::max(base_size - 2, 1)};
    }
    std::ranges::sort(offered);
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());

    std::array<int, 6> sizes;
    sizes.fill(base_size);
    auto next = std::ranges::lower_bound(offered, base_size);
    if (next != offered.begin() && next[-1] > 0) sizes.back() = next[-1];
    for (auto size = sizes.rbegin() + 1; size != sizes.rend() && next != offered.end(); ++size) *size = *next++;
    return sizes;
}

StyleTable::StyleTable(GuiClient& gui, GuiHandle window, const FontSettings& settings) {
    ProgramTable& programs = gui.caller.programs();
    const Lat2FontRecord normal = installed(gui.fonts, describe(programs, settings.proportional, settings.side_text),
                                            FontFlag::system_proportional);
    const Lat2FontRecord fixed =
        installed(gui.fonts, describe(programs, settings.fixed, settings.side_text), FontFlag::system_monospaced);

    auto entry = entries_.begin();
    for (const int size : heading_sizes(normal.size, offered_sizes(gui.fonts, normal.face()))) {
        entry->font = variant(normal, true, false);
        (entry++)->font.size = to_word(size);
    }
    for (const Lat2FontRecord& body : {normal, fixed}) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) (entry++)->font = variant(body, bold, italic);
        }
    }
    for (StyleEntry& each : entries_) each.metrics = measure(gui, window, each.font);
}

}  // namespace qv::help
