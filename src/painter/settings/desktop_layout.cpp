/*
 * Turns the desktop's layout into entries of its configuration section and back. Tables pair each
 * key with a member of `DesktopLayout`, and reading and writing both run over them, so a new entry
 * of a known type needs only a row. Window places travel as columns of numbers, whose number and
 * order `place_of` and `entry_of` have to agree on. A member stays unset when its key is absent,
 * but writing gives it zeros, so it comes back as set and zero.
 */
#include "painter/settings/desktop_layout.h"

#include "painter/settings/command_line.h"

namespace qv::painter {
namespace {

// `value` points to a member, so one loop can fill or read a different field of the layout for
// each row.
template <typename Value>
struct Key {
    std::string_view name;
    Value DesktopLayout::*value;
};

// This key is compared as well as listed: the palette's entry has no width and height, which
// shifts the numbers after them.
constexpr std::string_view palette_key = "ObjectPalette";

// In the order in which they are written.
constexpr Key<std::string> name_keys[] = {{"CurrentScreenset", &DesktopLayout::screenset},
                                          {"CurrentWindow", &DesktopLayout::window},
                                          {"CurrentObject", &DesktopLayout::object}};
constexpr Key<std::optional<WindowPlace>> window_keys[] = {{"QuovantWindow", &DesktopLayout::main_window},
                                                           {palette_key, &DesktopLayout::palette},
                                                           {"DataDefinition", &DesktopLayout::data_definition},
                                                           {"DialogDefinition", &DesktopLayout::dialog_definition},
                                                           {"MenuDefinition", &DesktopLayout::menu_definition}};
constexpr Key<std::optional<bool>> status_keys[] = {{"DesktopStatus", &DesktopLayout::desktop_mode},
                                                    {"ToolBarStatus", &DesktopLayout::tool_bar},
                                                    {"AlignBarStatus", &DesktopLayout::alignment_bar}};
constexpr Key<std::optional<WindowPlace>> list_keys[] = {{"WindowsList", &DesktopLayout::object_list},
                                                         {"ControlsList", &DesktopLayout::control_order}};

/// A number that is missing or cannot be read is 0. The numbers stand in columns 32 to 79: what stands in column 80
/// belongs to none of them.
std::array<std::int32_t, 6> numbers_of(const ConfigEntry& entry) {
    // A sign and five digits, the widest column that `signed_column` is meant for.
    constexpr std::size_t longest_number = 6;
    constexpr std::size_t numbers_width = 48;
    std::array<std::int32_t, 6> numbers{};
    const std::vector<std::string> words = split_words(entry.short_value().substr(0, numbers_width));
    for (std::size_t i = 0; i < std::min(words.size(), numbers.size()); ++i) {
        // A word that is too long counts as 0 but keeps its place, so the numbers after it do not
        // move up: `1234567 5` gives 0 and 5. Words after the sixth are ignored.
        if (words[i].size() > longest_number) continue;
        const bool negative = words[i].starts_with('-');
        // `negative` serves as the count of characters to skip: for `-12` it is 1, `12` is parsed,
        // and the sign is put back on the next line.
        const auto size = static_cast<std::int32_t>(parse_number(words[i].substr(negative)).value_or(0));
        numbers[i] = negative ? -size : size;
    }
    return numbers;
}

WindowPlace place_of(const ConfigEntry& entry) {
    const auto n = numbers_of(entry);
    const auto word = [&](std::size_t i) { return static_cast<std::uint16_t>(n[i]); };
    // The palette has four numbers: x, y, shown and state. Every other window has six, with width
    // and height in third and fourth place.
    if (entry.key == palette_key) return {{n[0], n[1]}, word(2), word(3)};
    return {{n[0], n[1], word(2), word(3)}, word(4), word(5)};
}

std::string signed_column(std::int32_t number) {
    // A blank takes the sign's place in front of a number that is not negative, so that the
    // columns stay aligned.
    return (number < 0 ? "-" : " ") + std::string(Digits<5>(std::abs(number)).view());
}

ConfigEntry entry_of(std::string_view key, const WindowPlace& place) {
    std::string value = signed_column(place.rectangle.x) + ' ' + signed_column(place.rectangle.y);
    const auto add = [&](auto digits) { value.append(" ").append(digits.view()); };
    if (key != palette_key) {
        add(Digits<5>(place.rectangle.width));
        add(Digits<5>(place.rectangle.height));
    }
    // The flag has one column. A larger number, which can come from an entry as it was read, is
    // held to 9, so it stays other than 0.
    add(Digits<1>(std::min<std::uint16_t>(place.shown, 9)));
    add(Digits<1>(place.state));
    return {std::string(key), value};
}

}  // namespace

DesktopLayout DesktopLayout::read(const ConfigEntries& section) {
    DesktopLayout layout;
    for (const ConfigEntry& entry : section) {
        // Each entry is offered to every table. A key found in none of them is ignored, and of two
        // entries with the same key the later one counts. Working out a place for an entry that
        // has no numbers does no harm, as it yields zeros that no key takes.
        const auto take = [&](const auto& keys, const auto& value) {
            for (const auto& key : keys) {
                if (entry.key == key.name) layout.*key.value = value;
            }
        };
        take(name_keys, entry.value);
        take(window_keys, place_of(entry));
        take(list_keys, place_of(entry));
        take(status_keys, numbers_of(entry).front() != 0);
    }
    return layout;
}

ConfigEntries DesktopLayout::entries() const {
    ConfigEntries section;
    for (const auto& key : name_keys) {
        section.push_back({std::string(key.name), this->*key.value});
        // A name that was cut would be another file's.
        if (!section.back().fits()) section.back().value.clear();
    }
    const auto add_places = [&](const auto& keys) {
        // A window without a place is still written, as zeros, so the section has all its keys
        // each time.
        for (const auto& key : keys) section.push_back(entry_of(key.name, (this->*key.value).value_or(WindowPlace{})));
    };
    add_places(window_keys);
    for (const auto& key : status_keys) {
        section.push_back({std::string(key.name), signed_column((this->*key.value).value_or(false))});
    }
    add_places(list_keys);
    return section;
}

}  // namespace qv::painter
