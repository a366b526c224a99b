/*
 * Converts what screen objects keep as variable data between raw bytes and structures. Every
 * `parse` walks the bytes from front to back with one `ItemReader`, so its reads must stay in the
 * order in which the matching `encode` appends. Apart from the notebook's, the parses leave their
 * verdict to a final `if_sound`, and a bad length anywhere before it yields nothing. The length
 * limits are shared by both directions: a changed limit or order makes data already stored read
 * differently.
 */
#include "interfaces/stored_items.h"

namespace qv {
namespace {

// The greatest length that a count of one byte can express.
constexpr std::size_t longest_text = 255;
constexpr std::size_t longest_icon_name = 30;
constexpr std::size_t longest_second_name = 30;
constexpr std::size_t longest_picture = 32;
constexpr std::size_t longest_display_text = 80;
constexpr std::size_t longest_status_text = 80;
constexpr std::size_t longest_tab_text = 64;

// Both text lengths stand together in this head, and the texts follow it without counts of their
// own.
struct PageHead {
    Native<std::uint32_t> tab_id;
    Native<std::uint32_t> notebook;
    Native<std::uint32_t> notebook_parent;
    std::uint8_t status_length = 0;
    std::uint8_t tab_length = 0;
    Reserved<4> zeros;
    Reserved<4> carried;
};
// Three numbers of 4 bytes, two lengths of 1 and two areas of 4 make 22, with no padding between
// them.
static_assert(sizeof(PageHead) == 22);

}  // namespace

std::optional<LabelItem> LabelItem::parse(ConstBytes items) {
    ItemReader reader(items);
    // A label's length takes two bytes, unlike the other counts here: 0, 5 means 5 characters,
    // while 1, 0 means 256 and is refused as above 255.
    const std::size_t length = reader.read<BigEndian<std::uint16_t>>();
    const LabelItem label{reader.text(length, longest_text)};
    return reader.if_sound(label);
}

ByteBuffer LabelItem::encode() const {
    ByteBuffer items{0};  // The high byte of the length.
    // "OK" becomes 0, 2, 'O', 'K'.
    append_counted_text(items, text);
    return items;
}

std::optional<WindowItems> WindowItems::parse(ConstBytes items) {
    ItemReader reader(items);
    WindowItems window{reader.counted_text(longest_icon_name)};
    window.second_name = reader.counted_text(longest_second_name);
    return reader.if_sound(window);
}

/// Without a second name the items end in a zero length, as they always did.
ByteBuffer WindowItems::encode() const {
    ByteBuffer items;
    // Cut to the limit that `parse` accepts: a name of 35 characters keeps its first 30, where a
    // stored count of 35 would lose the whole item.
    append_counted_text(items, icon_name.substr(0, longest_icon_name));
    append_counted_text(items, second_name.substr(0, longest_second_name));
    return items;
}

std::optional<FieldFormat> FieldFormat::parse(ConstBytes items, bool with_display_text) {
    ItemReader reader(items);
    // The braces guarantee that the three bytes are read from left to right.
    FieldFormat field{.format = reader.byte(), .picture_class = reader.byte(), .display = reader.byte()};
    field.descriptor = reader.counted_text(longest_picture);
    field.picture = reader.counted_text(longest_picture);
    // The bytes do not tell whether this text is there, so the caller must know it from elsewhere.
    if (with_display_text) field.display_text = reader.counted_text(longest_display_text);
    return reader.if_sound(field);
}

ByteBuffer FieldFormat::encode() const {
    ByteBuffer items{format, picture_class, display};
    append_counted_text(items, descriptor.substr(0, longest_picture));
    append_counted_text(items, picture.substr(0, longest_picture));
    if (!display_text.empty()) append_counted_text(items, display_text.substr(0, longest_display_text));
    return items;
}

std::optional<ColumnFormat> ColumnFormat::parse(ConstBytes items) {
    ItemReader reader(items);
    // Here the class byte lies between the two texts, not before them as in `FieldFormat`.
    const ColumnFormat column{.picture = reader.counted_text(longest_picture),
                              .picture_class = reader.byte(),
                              .descriptor = reader.counted_text(longest_picture)};
    return reader.if_sound(column);
}

ByteBuffer ColumnFormat::encode() const {
    ByteBuffer items;
    append_counted_text(items, picture.substr(0, longest_picture));
    items.push_back(picture_class);
    append_counted_text(items, descriptor.substr(0, longest_picture));
    return items;
}

std::optional<NotebookItems> NotebookItems::parse(ConstBytes items) {
    ItemReader reader(items);
    NotebookItems notebook{.dimensions = reader.read<NotebookDimensions>()};
    while (reader.rest().size() >= sizeof(RecordHandle)) notebook.pages.push_back(reader.read<RecordHandle>());
    // No page count is stored; it follows from the size. After the 32 bytes of dimensions, 10 more
    // give two handles and the last 2 bytes are ignored.
    if (notebook.pages.size() > most_pages) return std::nullopt;
    return notebook;
}

ByteBuffer NotebookItems::encode() const {
    ByteBuffer items;
    append_record(items, dimensions);
    for (const RecordHandle& page : pages) append_record(items, page);
    return items;
}

std::optional<PageData> PageData::parse(ConstBytes items) {
    ItemReader reader(items);
    const auto head = reader.read<PageHead>();
    const PageData page{.tab_id = head.tab_id,
                        .notebook = head.notebook,
                        .notebook_parent = head.notebook_parent,
                        .carried = head.carried,
                        .status_text = reader.text(head.status_length, longest_status_text),
                        .tab_text = reader.text(head.tab_length, longest_tab_text)};
    return reader.if_sound(page);
}

ByteBuffer PageData::encode() const {
    // Both texts are cut before their lengths are taken, so the head agrees with what follows: a
    // status of 100 characters and a tab of 5 give lengths 80 and 5, and 107 bytes in all.
    const std::string status = status_text.substr(0, longest_status_text);
    const std::string tab = tab_text.substr(0, longest_tab_text);
    ByteBuffer items;
    append_record(items, PageHead{.tab_id = tab_id,
                                  .notebook = notebook,
                                  .notebook_parent = notebook_parent,
                                  .status_length = static_cast<std::uint8_t>(status.size()),
                                  .tab_length = static_cast<std::uint8_t>(tab.size()),
                                  .carried = carried});
    append(items, as_bytes(status + tab));
    return items;
}

std::optional<MessageBoxTexts> MessageBoxTexts::parse(ConstBytes bytes) {
    ItemReader reader(bytes);
    const MessageBoxTexts texts{reader.counted_text(longest_text), reader.counted_text(longest_text)};
    return reader.if_sound(texts);
}

ByteBuffer MessageBoxTexts::encode() const {
    ByteBuffer bytes;
    // With only one text empty both are still written, since `parse` takes the first as the title.
    if (title.empty() && message.empty()) return bytes;
    append_counted_text(bytes, title);
    append_counted_text(bytes, message);
    return bytes;
}

}  // namespace qv
