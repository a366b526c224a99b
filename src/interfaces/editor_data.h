// The data blocks that the data definition, dialog and menu editors share with their screens. Each editor keeps its
// list or text in a heap that the block names, since neither fits a block of fixed size.
#pragma once

#include "interfaces/db_pmfa_record.h"
#include "interfaces/fields.h"

namespace qv {

/// What a person asked for on an editor's screen.
enum class EditorEvent : std::uint16_t {
    none = 0,
    add = 1,
    change = 2,
    remove = 3,
    move_up = 4,
    move_down = 5,
    indent = 6,
    outdent = 7,
    store = 8,
    for_other_program = 10,  ///< The event block names it.
    for_painter = 12,
    help = 13,
    to_dialog_editor = 20,
    to_data_definition = 21,
    close = 99,
};

namespace editor_procedure {
/// The screen reads the heap again and shows the row or line that the block selects.
inline constexpr std::string_view refresh = "REFRESH-CONTENTS";
/// The screen shows the block's message beside what was typed, which it keeps.
inline constexpr std::string_view refused = "SHOW-REFUSAL";
/// The screen writes what it holds into the heap and the block, and returns at once.
inline constexpr std::string_view take_text = "TAKE-THE-TEXT";
inline constexpr std::string_view grab_focus = "GRAB-THE-FOCUS";
/// The run-time has kept the event, and offers it when the screenset next waits.
inline constexpr std::string_view repeat_event = "REPEAT-THE-EVENT";
/// Before the painter leaves the screenset: the screen asks about what it holds unstored, and answers in the block.
inline constexpr std::string_view ask_before_leaving = "ASK-BEFORE-LEAVING";
}  // namespace editor_procedure

inline constexpr std::size_t editor_message_length = 160;

// The data definition.

inline constexpr std::string_view data_definition_screenset = "qvdatdef";
inline constexpr std::uint32_t data_definition_data_version = 1;

/// A field or a group as the list shows it. For a group the size is its repeat count; for a national or double-byte
/// field, its characters, where the field itself counts two bytes for each.
struct FieldRow {
    Text<30> name;
    FieldType type = FieldType::none;
    BigEndian<std::uint16_t> size;
    std::uint8_t decimals = 0;
    std::uint8_t level = 0;  ///< 0 in the data block itself, 1 inside a group, and so on.
    Text<120> valid_values;  ///< Such as "A, B, 10-20"; blank for none.
};
static_assert(sizeof(FieldRow) == 155);

/// Where on the form a refusal is mended.
enum class EntryPart : std::uint8_t { none = 0, name = 1, type = 2, size = 3, decimals = 4, values = 5 };

struct DataDefinitionData {
    BigEndian<EditorEvent> event;
    Native<HeapId> rows;  ///< Of `FieldRow`s, from offset 0, in the order of the data block.
    BigEndian<std::uint16_t> row_count;
    BigEndian<std::uint16_t> selected;  ///< From 1; 0 for none. The add goes behind it.
    FieldRow entry;                     ///< As typed, for an add or a change.
    Text<editor_message_length> message;
    Text<60> title;
    EntryPart at_fault = EntryPart::none;  ///< With a refusal.
    Flag entry_added;                      ///< With a refresh: the form is cleared for the next field.
    Flag entry_stays;                      ///< After asking before leaving: the person keeps what the form holds.
};
static_assert(sizeof(DataDefinitionData) == 388);

// The dialog.

inline constexpr std::string_view dialog_editor_screenset = "qvdialog";
inline constexpr std::uint32_t dialog_editor_data_version = 1;

struct DialogEditorData {
    BigEndian<EditorEvent> event;
    Native<HeapId> text;  ///< The lines, each ended by a line feed, from offset 0. The screen writes it to store it.
    BigEndian<std::uint32_t> text_length;
    BigEndian<std::uint32_t> refused_line;    ///< From 1; 0 for none.
    BigEndian<std::uint16_t> refused_column;  ///< From 0: where the word at fault begins.
    BigEndian<std::uint16_t> refused_length;  ///< 0 when the line as a whole is at fault.
    Flag modified;                            ///< The screen's text differs from what is stored.
    Flag close_after_store;                   ///< With `EditorEvent::store`: the person is closing the editor.
    Text<editor_message_length> message;
    Text<60> title;  ///< Whose dialog it is.
};
static_assert(sizeof(DialogEditorData) == 240);

// The menus of a window.

inline constexpr std::string_view menu_editor_screenset = "qvmenudef";
inline constexpr std::uint32_t menu_editor_data_version = 1;

struct MenuRow {
    std::uint8_t level = 0;  ///< 0 in the bar.
    Text<60> text;           ///< With "~" before the mnemonic.
    Text<30> name;           ///< By which the dialog knows the item.
    Flag separator;
};
static_assert(sizeof(MenuRow) == 93);

struct MenuEditorData {
    BigEndian<EditorEvent> event;
    Native<HeapId> rows;  ///< Of `MenuRow`s, from offset 0; the screen writes them back with `EditorEvent::store`.
    BigEndian<std::uint16_t> row_count;
    BigEndian<std::uint16_t> selected;
    Text<editor_message_length> message;
    Text<60> title;
};
static_assert(sizeof(MenuEditorData) == 228);

}  // namespace qv
