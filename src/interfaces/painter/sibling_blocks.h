// What the painter passes to its sibling editors and tools, beside the tool block.
#pragma once

#include "interfaces/fields.h"
#include "interfaces/gui_handle.h"
#include "interfaces/painter/object_kind.h"
#include "interfaces/record_handle.h"

namespace qv {

/// How the data block's copybook is written. Each is 1 for yes.
struct CopybookOptionFlags {
    std::uint8_t level_88_flags = 0;
    std::uint8_t ansi_constants = 0;
    Reserved<1> reserved;
    std::uint8_t vx_constants = 0;
    std::uint8_t indexed_by_clauses = 0;
    std::uint8_t screenset_option = 0;
    std::uint8_t prefix_fields_by_id = 0;
    std::uint8_t indexed_by_group_names = 0;
};
static_assert(sizeof(CopybookOptionFlags) == 8);

enum class DataDefinitionMode : std::uint8_t {
    edit = 0,
    reload = 2,
    flush = 3,
    settle = 4,  ///< Before the painter leaves the screenset: a field typed and not added is kept or left out.
};

/// For `qvdatdef`, before the `CopybookOptionFlags`.
struct DataDefinitionRequest {
    DataDefinitionMode mode = DataDefinitionMode::edit;
    std::uint8_t stays = 0;  ///< After a settle: 1 when the person goes back to the field in the form.
    Reserved<1> reserved;
    std::uint8_t prompt_above_64k = 0;
};
static_assert(sizeof(DataDefinitionRequest) == 4);

enum class DialogEditorRequest : std::uint16_t {
    ordinary = 0,
    resume = 1,
    end = 2,
    activate = 3,
    settle = 4,  ///< Before the painter asks whether to save: what was typed is stored, or the person says otherwise.
};
enum class DialogScope : std::uint16_t { current_object = 0, screenset = 1 };

/// The current object, as the tools see it.
struct ToolObjectBlock {
    RecordHandle record;
    RecordHandle window_record;
    Text<34> name;
    ObjectKind kind = ObjectKind::nothing;
    Native<DialogEditorRequest> request;
    Reserved<2> reserved_after_request;
    Native<DialogScope> scope;
    Reserved<17> reserved_last;
};
static_assert(sizeof(ToolObjectBlock) == 66 && offsetof(ToolObjectBlock, scope) == 47);

/// The first block of `qvactbar` when it is to edit a window's menus; the tool block is its second.
struct MenuBarEditorRequest {
    static constexpr std::uint16_t edit = 2;

    Native<GuiHandle> window;
    RecordHandle window_record;
    Text<34> name;
    Native<std::uint16_t> function = edit;
    Reserved<6> reserved;
};
static_assert(sizeof(MenuBarEditorRequest) == 50);

/// What the screenset manager asks the painter to do with the window or object that it names.
enum class ManagerRequestCode : char {
    none = 0,
    window_properties = '2',
    /// From the painter, the same byte: windows or controls were added or removed, or another screenset is open.
    screenset_changed = '2',
    again = '3',  ///< From the painter: the manager is called again after a request.
    show_window = '4',
    hide_window = '5',
    window_dialog = '9',
    object_properties = '=',
    object_dialog = '@',
    object_dialog_too = 'H',
    object_dialog_second_mode = 'U',
    window_data_definition = 'S',
};

/// The second block of `qvmanage`, after the tool block. The handles are the store's, in native order. The manager
/// answers with its next request, or none; the fourth block is where it tells its window.
struct ManagerRequest {
    std::uint8_t option = 0;
    ManagerRequestCode code = ManagerRequestCode::none;
    Reserved<1> reserved_after_code;
    std::uint8_t closed = 0;
    Native<std::uint32_t> window_record;
    ObjectKind window_kind = ObjectKind::nothing;
    Reserved<1> reserved_after_window_kind;
    Native<std::uint32_t> object_record;
    Native<std::uint16_t> object_kind;
    Text<30> window_name;
    Text<30> object_name;
    Reserved<7> reserved_before_last;
    std::uint8_t screenset_option = 0;
};
static_assert(sizeof(ManagerRequest) == 84 && offsetof(ManagerRequest, window_name) == 16 &&
              offsetof(ManagerRequest, screenset_option) == 83);

enum class HelpAction : std::uint8_t { contents = 1, help_on_help = 2, keys = 3, topic = 4, end = 5, index = 6 };

/// The block of `qvhelp`.
struct HelpRequestBlock {
    HelpAction action = HelpAction::contents;
    Reserved<1> reserved_after_action;
    Native<std::uint16_t> topic;
    Text<32> keyword;
    Reserved<68> reserved_before_owner;
    Native<GuiHandle> owner;
};
static_assert(sizeof(HelpRequestBlock) == 108);

/// The block of `QV2VXF`, which converts the screenset that is loaded.
struct ConversionRequest {
    std::array<std::uint8_t, 3> version{3, 1, 3};
    Reserved<9> reserved_after_version;
    Text<34> object_name;
    Reserved<2> reserved_before_file;
    Text<256> output_file;
};
static_assert(sizeof(ConversionRequest) == 304 && offsetof(ConversionRequest, output_file) == 48);

/// The one argument of a tool that a person has added and that is called by its name: what is current, and where.
struct ToolCallBlock {
    Native<std::uint32_t> instance;
    Native<std::uint16_t> os_type;
    Native<std::uint16_t> graphical;
    Native<StoreHandle> object;
    Native<StoreHandle> window;
    Text<30> object_name;
    Text<4> after_name;
    std::uint8_t kind = 0;  ///< An `ObjectKind`.
    std::uint8_t after_kind = 0;
    Text<255> screenset_file;
    Text<1> after_file;
    Native<std::uint16_t> result;  ///< Written by the tool: 1 asks the painter to read the header again.
};
static_assert(sizeof(ToolCallBlock) == 310 && offsetof(ToolCallBlock, result) == 308);

}  // namespace qv
