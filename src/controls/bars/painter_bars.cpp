#include "controls/bars/painter_bars.h"

#include "interfaces/bar_records.h"

namespace qv::controls {
namespace {

constexpr std::string_view message_set = "qvpaint";

/// A tool's line of help in the status line and its tip are texts of the painter's message set; its picture is a
/// number of the bitmap library.
struct Tool {
    std::uint16_t status_text;
    std::uint32_t bitmap;
    std::uint16_t tip;
};
using Group = std::initializer_list<Tool>;

/// The tools, named as the menu items that they stand for.
namespace tool {
// clang-format off
// Each: the status text, the picture, the tip.
constexpr Tool new_screenset           {281, 1703, 258};
constexpr Tool open                    {282, 1705, 259};
constexpr Tool save                    {185, 1091, 285};
constexpr Tool test_run                {186, 1097, 286};
constexpr Tool generate_data_copybook  {284, 1547, 283};
constexpr Tool import_file             {187, 1094, 287};
constexpr Tool export_file             {188, 1100, 288};
constexpr Tool object_dialog           {189, 1130, 289};
constexpr Tool data_definition         {190, 1133, 290};
constexpr Tool menu_bar                {191, 1139, 291};
constexpr Tool copy                    {192, 1118, 292};
constexpr Tool paste                   {193, 1121, 293};
constexpr Tool delete_object           {194, 1124, 294};
constexpr Tool undo                    {195, 1127, 295};
constexpr Tool font                    {196, 1115, 296};
constexpr Tool colours                 {197, 1168, 297};
constexpr Tool properties              {198, 1136, 298};
constexpr Tool control_order           {199, 1171, 299};
constexpr Tool object_list             {200, 1174, 300};
constexpr Tool left_edges              {170, 1103, 301};
constexpr Tool right_edges             {171, 1106, 302};
constexpr Tool top_edges               {173, 1109, 304};
constexpr Tool bottom_edges            {172, 1112, 303};
constexpr Tool horizontal_centres      {175, 1005, 306};
constexpr Tool vertical_centres        {174, 1007, 305};
constexpr Tool space_in_row            {176, 1003, 307};
constexpr Tool space_in_column         {177, 1002, 308};
constexpr Tool pack_in_row             {178, 1010, 309};
constexpr Tool pack_in_column          {179, 1012, 310};
constexpr Tool same_width              {180, 1016, 311};
constexpr Tool same_height             {181, 1018, 312};
constexpr Tool centre_horizontally     {182, 1000, 313};
constexpr Tool centre_vertically       {183, 1001, 314};
constexpr Tool grid                    {184, 1030, 315};
constexpr Tool window                  {260, 1033, 202};
constexpr Tool child_window            {261, 1063, 203};
constexpr Tool untitled_window         {262, 1065, 204};
constexpr Tool dialog_box              {263, 1035, 205};
constexpr Tool message_box             {264, 1037, 206};
constexpr Tool entry_field             {265, 1042, 207};
constexpr Tool multi_line_field        {266, 1045, 208};
constexpr Tool push_button             {267, 1039, 209};
constexpr Tool radio_button            {268, 1040, 210};
constexpr Tool check_box               {269, 1041, 211};
constexpr Tool list_box                {270, 1043, 212};
constexpr Tool selection_box           {271, 1044, 213};
constexpr Tool vertical_scroll_bar     {272, 1047, 214};
constexpr Tool horizontal_scroll_bar   {273, 1048, 215};
constexpr Tool text                    {274, 1046, 216};
constexpr Tool group_box               {275, 1049, 217};
constexpr Tool bitmap                  {276, 1050, 218};
constexpr Tool notebook                {277, 1067, 256};
constexpr Tool notebook_page           {278, 1069, 257};
constexpr Tool ole_object              {279, 1557, 221};
constexpr Tool user_control            {280, 1700, 249};
// clang-format on
}  // namespace tool

/// In these bars every item has one tool, in the same order, and separators stand between the groups.
BarDefinition bar_of(std::string_view name, std::uint16_t event_value, std::initializer_list<Group> groups) {
    BarDefinition bar{name, message_set, {{MenuRecordType::submenu}}};
    for (const Group& group : groups) {
        if (!bar.buttons.empty()) bar.buttons.emplace_back();
        for (const Tool& tool : group) {
            bar.items.push_back({MenuRecordType::item, tool.status_text, event_value});
            bar.buttons.push_back({static_cast<unsigned>(bar.items.size()), tool.bitmap, tool.tip});
            event_value += bar_event::step;
        }
    }
    return bar;
}

}  // namespace

BarDefinition main_tool_bar() {
    using namespace tool;
    BarDefinition bar = bar_of(bar_name::tool_bar, bar_event::tool_bar,
                               {
                                   {new_screenset, open, save},
                                   {test_run, generate_data_copybook, import_file, export_file},
                                   {object_dialog, data_definition, menu_bar},
                                   {copy, paste, delete_object, undo},
                                   {font, colours},
                                   {properties, control_order, object_list},
                               });
    bar.divider = true;
    bar.main_entry_registers = false;
    return bar;
}

BarDefinition action_bar() {
    using namespace tool;
    return bar_of(bar_name::action_bar, bar_event::action_bar,
                  {
                      {left_edges, right_edges, top_edges, bottom_edges, horizontal_centres, vertical_centres},
                      {space_in_row, space_in_column},
                      {pack_in_row, pack_in_column},
                      {same_width, same_height},
                      {centre_horizontally, centre_vertically, grid},
                  });
}

BarDefinition object_palette() {
    using namespace tool;
    BarDefinition bar = bar_of(bar_name::palette, bar_event::palette,
                               {
                                   {window, child_window, untitled_window, dialog_box, message_box},
                                   {entry_field, multi_line_field, push_button, radio_button, check_box},
                                   {list_box, selection_box, vertical_scroll_bar, horizontal_scroll_bar},
                                   {text, group_box, bitmap, notebook, notebook_page, ole_object, user_control},
                               });
    bar.shared = true;
    return bar;
}

}  // namespace qv::controls
