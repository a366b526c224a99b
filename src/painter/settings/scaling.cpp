/*
 * Turns a configuration section into one flag for each scalable kind of object, and back again.
 * Both directions walk the same table, whose position is also the index into the block, so reading
 * and writing cannot disagree on order.
 */
#include "painter/settings/scaling.h"

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/product.h"

namespace qv::painter {
namespace {

struct ScaledKind {
    Label key;
    bool by_default;
};

/// In the order of `pnt::scaling`.
constexpr ScaledKind kinds[] = {
    {Label::entry_field, false},   {Label::multi_line_field, true}, {Label::push_button, false},
    {Label::radio_button, false},  {Label::check_box, false},       {Label::list_box, true},
    {Label::selection_box, false}, {Label::scroll_bar, false},      {Label::group_box, true},
    {Label::notebook, true},       {Label::user_control, true},
};

// The dynamic_menus flag has to be in the block before the section is read or written, since it
// decides whether user controls take part.
bool is_configurable(const ScaledKind& kind, const PntDataBlock& data) {
    return kind.key != Label::user_control || data[pnt::dynamic_menus];
}

bool names(std::string_view key, const ScaledKind& kind, const Labels& labels) {
    return key == labels[kind.key] || (kind.key == Label::notebook && (key == "Notebook" || key == "Tab Control"));
}

}  // namespace

void read_scaling(const ConfigEntries& section, const Labels& labels, PntDataBlock& data) {
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        // Set before the test below, so a kind that is not configurable still gets its default.
        data[pnt::scaling][i] = kinds[i].by_default;
        if (!is_configurable(kinds[i], data)) continue;
        // The search does not stop at a match: of repeated keys the last one counts.
        for (const ConfigEntry& entry : section) {
            if (names(entry.key, kinds[i], labels)) data[pnt::scaling][i] = entry.is_yes();
        }
    }
}

ConfigEntries scaling_entries(const Labels& labels, const PntDataBlock& data) {
    ConfigEntries section;
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        if (is_configurable(kinds[i], data))
            section.push_back({labels[kinds[i].key], data[pnt::scaling][i] ? "YES" : "NO"});
    }
    return section;
}

}  // namespace qv::painter
