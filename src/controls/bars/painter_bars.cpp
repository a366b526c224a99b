/*
 * Describes the painter's three tool bars as data. A table gives the status text, picture and tip
 * numbers of each tool, and one function for each bar picks tools from it in groups. The shared
 * helper starts the item list with a submenu record and has add_tools append items and buttons.
 * Definitions go out by value, so a caller may change its copy without touching another bar.
 */
#include "controls/bars/painter_bars.h"

#include "interfaces/bar_records.h"

namespace qv::controls {
namespace {

// This name goes into the definition of all three bars. The sample painter reads its own texts,
// 361 and 370 to 373, from a set of the same name, so new numbers must not collide with those.
constexpr std::string_view message_set = "qvpaint";

/// The tools, named as the menu items that they stand for.
namespace tool {
// clang-format off
// Each: the status text, the picture, the tip.
constexpr BarTool new_screenset           {281, 1703, 258};
// The pictures of new_screenset, open and save are written out again in sample_painter.cpp for the
// sample tool bar; a change here does not reach it.
constexpr BarTool open                    {282, 1705, 259};
// From here to object_list the tip is the status text plus 100, except for generate_data_copybook,
// which has 284 and 283.
constexpr BarTool save                    {185, 1091, 285};
constexpr BarTool test_run                {186, 1097, 286};
constexpr BarTool generate_data_copybook  {284, 1547, 283};
constexpr BarTool import_file             {187, 1094, 287};
constexpr BarTool export_file             {188, 1100, 288};
constexpr BarTool object_dialog           {189, 1130, 289};
constexpr BarTool data_definition         {190, 1133, 290};
constexpr BarTool menu_bar                {191, 1139, 291};
constexpr BarTool copy                    {192, 1118, 292};
constexpr BarTool paste                   {193, 1121, 293};
constexpr BarTool delete_object           {194, 1124, 294};
constexpr BarTool undo                    {195, 1127, 295};
constexpr BarTool font                    {196, 1115, 296};
constexpr BarTool colours                 {197, 1168, 297};
constexpr BarTool properties              {198, 1136, 298};
constexpr BarTool control_order           {199, 1171, 299};
constexpr BarTool object_list             {200, 1174, 300};
constexpr BarTool left_edges              {170, 1103, 301};
constexpr BarTool right_edges             {171, 1106, 302};
// Top has 173 and bottom 172, against the order of the rows, and the two centres below are swapped
// in the same way. Counting on from the row above gives the wrong text.
constexpr BarTool top_edges               {173, 1109, 304};
constexpr BarTool bottom_edges            {172, 1112, 303};
constexpr BarTool horizontal_centres      {175, 1005, 306};
constexpr BarTool vertical_centres        {174, 1007, 305};
constexpr BarTool space_in_row            {176, 1003, 307};
constexpr BarTool space_in_column         {177, 1002, 308};
constexpr BarTool pack_in_row             {178, 1010, 309};
constexpr BarTool pack_in_column          {179, 1012, 310};
constexpr BarTool same_width              {180, 1016, 311};
constexpr BarTool same_height             {181, 1018, 312};
constexpr BarTool centre_horizontally     {182, 1000, 313};
constexpr BarTool centre_vertically       {183, 1001, 314};
constexpr BarTool grid                    {184, 1030, 315};
// From here to bitmap the tip lies 58 below the status text, as in 260 and 202. The notebook rows
// and user_control break that pattern, so no number can be derived from another.
constexpr BarTool window                  {260, 1033, 202};
constexpr BarTool child_window            {261, 1063, 203};
constexpr BarTool untitled_window         {262, 1065, 204};
constexpr BarTool dialog_box              {263, 1035, 205};
constexpr BarTool message_box             {264, 1037, 206};
constexpr BarTool entry_field             {265, 1042, 207};
constexpr BarTool multi_line_field        {266, 1045, 208};
constexpr BarTool push_button             {267, 1039, 209};
constexpr BarTool radio_button            {268, 1040, 210};
constexpr BarTool check_box               {269, 1041, 211};
constexpr BarTool list_box                {270, 1043, 212};
constexpr BarTool selection_box           {271, 1044, 213};
constexpr BarTool vertical_scroll_bar     {272, 1047, 214};
constexpr BarTool horizontal_scroll_bar   {273, 1048, 215};
constexpr BarTool text                    {274, 1046, 216};
constexpr BarTool group_box               {275, 1049, 217};
constexpr BarTool bitmap                  {276, 1050, 218};
constexpr BarTool notebook                {277, 1067, 256};
constexpr BarTool notebook_page           {278, 1069, 257};
constexpr BarTool ole_object              {279, 1557, 221};
constexpr BarTool user_control            {280, 1700, 249};
// clang-format on
}  // namespace tool

/// In these bars every item has one tool, in the same order, and separators stand between the groups.
BarDefinition bar_of(std::string_view name, std::uint16_t event_value, ToolGroups groups) {
    // The submenu record has to come first: PullDown adds it to the window and puts the records
    // that follow inside it. Without it the items would go straight into the window's own menu.
    BarDefinition bar{name, message_set, {{MenuRecordType::submenu}}};
    // Only a first event value and a step are passed, with no value for a single tool, so a tool's
    // event depends on its place in the groups. Inserting or moving a tool can change the events
    // of those behind it.
    add_tools(bar.items, bar.buttons, groups, event_value, bar_event::step);
    return bar;
}

}  // namespace

BarDefinition main_tool_bar() {
    using namespace tool;
    // Nineteen tools in six groups, which makes five separators.
    BarDefinition bar = bar_of(bar_name::tool_bar, bar_event::tool_bar,
                               {
                                   {new_screenset, open, save},
                                   {test_run, generate_data_copybook, import_file, export_file},
                                   {object_dialog, data_definition, menu_bar},
                                   {copy, paste, delete_object, undo},
                                   {font, colours},
                                   {properties, control_order, object_list},
                               });
    // Of the three bars only this one sets these two flags; the others keep the defaults.
    bar.divider = true;
    bar.main_entry_registers = false;
    return bar;
}

BarDefinition action_bar() {
    using namespace tool;
    // Fifteen tools in five groups; the definition leaves as bar_of made it.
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
    // Neither of the other two bars sets this flag.
    bar.shared = true;
    return bar;
}

}  // namespace qv::controls
