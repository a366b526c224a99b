// What each kind of object keeps as the items of its `VariableData`. Every `parse` gives nothing for a length that
// runs past the data or past its field.
#pragma once

#include "interfaces/variable_data.h"

namespace qv {

/// A button's label, a bitmap's name, a group box's title, a user control's class text, an OLE object's file name.
struct LabelItem {
    std::string text;

    static std::optional<LabelItem> parse(ConstBytes items);
    ByteBuffer encode() const;
};

/// Of a window or dialog box.
struct WindowItems {
    std::string icon_name;
    std::string second_name;  ///< The painter's own name for the window; a file from before it has none.

    static std::optional<WindowItems> parse(ConstBytes items);
    ByteBuffer encode() const;
};

/// Of a scroll bar, followed by one blank.
struct ScrollRange {
    BigEndian<std::uint16_t> minimum = 1;
    BigEndian<std::uint16_t> maximum = 100;
    BigEndian<std::uint16_t> page_step = 10;
    BigEndian<std::uint16_t> line_step = 1;
    BigEndian<std::uint16_t> position = 1;
    BigEndian<std::uint16_t> slider_size = 10;
};

/// Of an entry field or selection box.
struct FieldFormat {
    std::uint8_t format = 0;
    std::uint8_t picture_class = 0;
    std::uint8_t display = 0;
    std::string descriptor;  ///< The normalised picture.
    std::string picture;
    std::string display_text;  ///< Stored only when there is one, which the control's flag word then says.

    static std::optional<FieldFormat> parse(ConstBytes items, bool with_display_text);
    ByteBuffer encode() const;
};

/// Of a list box's column.
struct ColumnFormat {
    std::string picture;
    std::uint8_t picture_class = 0;
    std::string descriptor;

    static std::optional<ColumnFormat> parse(ConstBytes items);
    ByteBuffer encode() const;
};

struct NotebookDimensions {
    struct Pair {
        BigEndian<std::uint32_t> width;
        BigEndian<std::uint32_t> height;
    };

    Pair major_tab;
    Pair minor_tab;
    Pair page_button;
    Reserved<8> unused;
};
static_assert(sizeof(NotebookDimensions) == 32);

struct NotebookItems {
    static constexpr std::size_t most_pages = 128;

    NotebookDimensions dimensions;
    std::vector<RecordHandle> pages;  ///< The name records of the page objects, which a save does not renumber.

    static std::optional<NotebookItems> parse(ConstBytes items);
    ByteBuffer encode() const;
};

/// Of a notebook page. The first three fields mean something only while its notebook is on the screen.
struct PageData {
    Native<std::uint32_t> tab_id;
    Native<std::uint32_t> notebook;         ///< A handle of the GUI interface.
    Native<std::uint32_t> notebook_parent;  ///< Likewise.
    Reserved<4> carried;
    std::string status_text;
    std::string tab_text;

    static std::optional<PageData> parse(ConstBytes items);
    ByteBuffer encode() const;
};

/// What a message box keeps in place of a text list: nothing at all when both are empty.
struct MessageBoxTexts {
    std::string title;
    std::string message;

    static std::optional<MessageBoxTexts> parse(ConstBytes bytes);
    ByteBuffer encode() const;
};

}  // namespace qv
