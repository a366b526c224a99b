#include "painter/startup/product_information.h"

#include "interfaces/painter/data/product.h"

namespace qv::painter {
namespace {

constexpr std::string_view set_up_key = R"(Software\Veltrix\Orinwave\3.0\Wrapper\Setup)";

Text<40> registered(WinxClient& winx, std::string_view name) {
    std::string value(trim_right(winx.registry_value(set_up_key, name)));
    constexpr std::string_view ellipsis = "...";
    if (!Text<40>::holds(value)) value.replace(Text<40>::width - ellipsis.size(), value.size(), ellipsis);
    return value;
}

/// The label, a blank and the version, within the field. The version begins one place after the label's last
/// character, and never later than the field's last place, so that at least its first character is seen.
Text<20> version_line(std::string_view label, std::string_view version) {
    constexpr std::size_t width = Text<20>::width;
    std::string line(trim_right(label.substr(0, std::min(label.size(), width))));
    line.resize(std::min(line.size() + 1, width - 1), ' ');
    line += version;
    return line.substr(0, width);
}

template <typename Table>
void load_row(Table& table, Label first, const Labels& labels) {
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = labels[first + i];
}

}  // namespace

void read_product_information(WinxClient& winx, const Labels& labels, const SystemInfo& system, PntDataBlock& data) {
    data[pnt::registered_user] = registered(winx, "UserName");
    data[pnt::registered_company] = registered(winx, "UserCompany");
    data[pnt::version_line] = version_line(labels[Label::version], winx.product_version());
    data[pnt::platform_text] = labels[system.is_windows() ? Label::windows_platform : Label::other_platform];
}

void load_text_tables(const Labels& labels, PntDataBlock& data) {
    load_row(data[pnt::alignment_bar_help_texts], Label::first_alignment_help, labels);
    load_row(data[pnt::selection_help_texts], Label::first_selection_help, labels);
    load_row(data[pnt::order_help_texts], Label::first_order_help, labels);

    // These two have entries whose texts were numbered later.
    auto& tool_bar = data[pnt::tool_bar_help_texts];
    load_row(tool_bar, Label::first_tool_bar_help, labels);
    tool_bar[17] = labels[Label::new_help];
    tool_bar[18] = labels[Label::open_help];

    auto& palette = data[pnt::palette_texts];
    load_row(palette, Label::first_palette_text, labels);
    palette[20] = labels[Label::user_control];
    if (data[pnt::dynamic_menus]) {
        palette[17] = labels[Label::notebook];
        palette[18] = labels[Label::notebook_page];
    }
}

}  // namespace qv::painter
