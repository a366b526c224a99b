// The records that the form editor takes beside its block or shares through heaps. Those that it hands on to the GUI
// interface (window, button, scroll bar, entry field, list box, selection box, group box, text, font) are declared
// with that interface.
#pragma once

#include <span>
#include <string>

#include "interfaces/lat2_window_records.h"
#include "interfaces/stored_items.h"

namespace qv {

enum class TagLetter : char {
    window = 'G',
    dialog_box = 'D',
    notebook_page = 'N',
    ole_site = 'L',
    lifted_text = 'Z',  ///< Its id is the text's number.
    container = 'U',    ///< Of a user control. Its id is 0.
};

/// What the form editor writes into the tag of each window that it makes: the way back to the window's record.
struct FemObjectTag {
    Text<3> owner = "FEM";
    TagLetter letter = TagLetter::window;
    RecordHandle id;

    bool is_form_editors() const { return owner == "FEM"; }
};
static_assert(sizeof(FemObjectTag) == 8);

/// The tags of the window that holds the painted windows, and of the one around it in character mode.
inline constexpr std::string_view workspace_tag = "WORKSPCE";
inline constexpr std::string_view workspace_holder_tag = "DUMWDW01";

enum class NamedKind : std::uint8_t {
    window = 0,
    dialog_box = 1,
    message_box = 2,
    notebook_page = 3,
    master_field = 4,
    control = 255,
};

/// The block of `FEM-CREATE-NAME`.
struct FemNameRequest {
    static constexpr std::uint8_t user_control = 41;

    NamedKind kind = NamedKind::control;
    std::uint8_t control_kind = 0;  ///< The store's kind, or `user_control`.
    Text<30> name;                  ///< In: a suggestion, for when the prefix is blank. Out: a free name.
};
static_assert(sizeof(FemNameRequest) == 32);

struct FemNamePrefixes {
    using Prefix = Text<27>;

    Prefix window;
    Prefix dialog_box;
    Prefix message_box;
    Prefix notebook_page;
    Prefix push_button;
    Prefix radio_button;
    Prefix check_box;
    Prefix list_box;
    Prefix selection_box;
    Prefix entry_field;
    Prefix mle;
    Prefix group_box;
    Prefix bitmap;
    Prefix notebook;
    Prefix vertical_scroll_bar;
    Prefix horizontal_scroll_bar;
    Prefix master_field;
    Prefix ole_object;
    Prefix user_control;
};
static_assert(sizeof(FemNamePrefixes) == 513);

enum class DialogStyle : std::uint32_t {
    modeless = 0x1,
    system_modal = 0x8,
    title_bar = 0x10,
    system_menu = 0x20,
    converted = 0x100,  ///< It was a window once.
    double_byte_status = 0x20000000,
};

struct DialogBoxRecord {
    Lat2Bounds bounds;
    NativeFlags<DialogStyle> style;
    Native<std::uint16_t> title_length;
    Reserved<10> callers_own;
};
static_assert(sizeof(DialogBoxRecord) == 28);

/// The title and the message follow as two further records.
struct FemMessageBoxRecord {
    Native<std::uint32_t> style;
    Native<std::uint16_t> title_length;
    Native<std::uint16_t> text_length;
    Reserved<2> callers_own;
};
static_assert(sizeof(FemMessageBoxRecord) == 10);

/// The picture of a field or column.
struct FemListArea {
    std::uint8_t picture_length = 0;
    Text<32> picture;
    std::uint8_t picture_class = 0;  ///< The item type that the PICTURE parser gives.
    std::uint8_t descriptor_length = 0;
    Text<32> descriptor;

    /// Neither text may be longer than its field.
    static FemListArea of(std::string_view picture, std::uint8_t picture_class, std::string_view descriptor) {
        return {static_cast<std::uint8_t>(picture.size()), picture, picture_class,
                static_cast<std::uint8_t>(descriptor.size()), descriptor};
    }
};
static_assert(sizeof(FemListArea) == 67);

/// The items that a list box or selection box starts with: bytes that the form editor keeps unread.
struct FemItemBuffer {
    std::uint8_t has_items = 0;
    Native<std::uint16_t> length;
    Native<Address> items;  ///< Null in a get that wants to know the length alone.
};
static_assert(sizeof(FemItemBuffer) == 7);

/// In a heap, the columns follow each other from offset 0.
struct ListColumnRecord {
    std::uint8_t gap = 0;  ///< Blanks before the column.
    std::uint8_t attributes = 0;
    BigEndian<std::uint16_t> width;  ///< In characters.
    Text<34> field_name;
    FemListArea picture;
};
static_assert(sizeof(ListColumnRecord) == 105);

enum class PageFlag : std::uint32_t {
    delete_mark = 0x01000000,  ///< Counts when it stands alone.
    major_tab = 0x20000000,
    minor_tab = 0x40000000,
    bitmap_tab = 0x80000000,
};

/// In a heap, the pages follow each other from offset 1.
struct NotebookPageRecord {
    RecordHandle name_record;  ///< None for a page that is still to be made.
    RecordHandle object;
    Text<30> name;
    Flags<PageFlag> flags;
    std::uint8_t status_length = 0;
    std::uint8_t tab_length = 0;
    Text<80> status_text;
    Reserved<1> after_status_text;
    Text<64> tab_text;
    Reserved<1> after_tab_text;
};
static_assert(sizeof(NotebookPageRecord) == 190 && offsetof(NotebookPageRecord, tab_text) == 125);

inline bool is_deleted(const NotebookPageRecord& page) {
    return page.flags == Flags<PageFlag>(PageFlag::delete_mark);
}

/// What the tab of a new page reads: "Page n", with the lowest n that no other live page's tab reads, so that a page
/// added after a deletion has a tab of its own.
std::string free_tab_text(std::span<const NotebookPageRecord> pages);

/// One selected object. In the selection list the entries follow each other from offset 0.
struct SelectionEntry {
    /// Beside the store's kinds of control.
    static constexpr std::uint8_t drawn_text = 15;
    static constexpr std::uint8_t text_control = 16;

    Native<GuiHandle> window;  ///< None: the object has left the selection.
    RecordHandle record;       ///< The slot; for a text, where its header lies in the text heap.
    BigEndian<std::uint32_t> text_index_offset;
    std::uint8_t kind = 0;
    Native<std::int16_t> x;
    Native<std::int16_t> y;
    Native<std::int16_t> depth;  ///< From `y` down to the bottom edge.
    Native<std::int16_t> width;
    Native<std::int16_t> height;
    Native<std::uint32_t> style;
};
static_assert(sizeof(SelectionEntry) == 27);

}  // namespace qv
