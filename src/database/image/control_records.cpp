/*
 * Writes each kind of stored control as a run-time record, with the variable part of its data
 * straight behind it. `find_image_kind` looks a control's kind up in a constant table, and the
 * row's function pointer leads to the appender for that kind. An appender reads the fixed values
 * from the control's record, parses the rest from its items and adds both to the end of the
 * caller's area. Lists and saved data come from blobs in the store, so only the appenders that
 * read blobs can fail. Offsets inside a record count from the start of that record.
 */
#include "database/image/control_records.h"

#include "database/stored_options.h"

namespace qv::database {
namespace {

// Added to both the width and the height of a framed entry field, but not to those of a multi-line
// one.
constexpr std::uint16_t frame_allowance = 32;
// The low two bits of a control's options: the selection mode of a list box, or the type of a
// selection box.
constexpr std::uint8_t mode_bits = 0x03;
// Applied after the options have been shifted right by 8, so options of 0xC500 give 0xC5 and then
// an alignment of 0x05.
constexpr std::uint8_t alignment_bits = 0x3F;
// This bit keeps its place when it passes from a selection box's options to the display byte of
// its image record.
constexpr std::uint8_t selection_box_display_bit = 0x08;
// A custom control's label must contain this character for its saved data to go into the image.
constexpr char program_id_separator = '\xFF';

// The text follows without a length or a terminator, so the record itself has to say how long it
// is. This cannot fail; it returns an outcome so that an appender can end with it.
template <Record T>
DbOutcome append_with_text(ByteBuffer& area, const T& record, std::string_view text) {
    append_record(area, record);
    append(area, as_bytes(text));
    return Done{};
}

ImageRectangle rectangle_of(const ControlRecord& control) {
    return {{control.x, control.y}, control.width, control.height};
}

// Items that do not parse give an empty label, so the control is still written. Bitmaps and
// embedded objects kept in a file take their names from here too.
std::string label_of(const ControlSource& source) {
    return LabelItem::parse(source.data.items).value_or(LabelItem{}).text;
}

/// The run-time reads the lowest run-time option of an entry field or a selection box; the input mode that the
/// painter keeps beside it is the painter's own.
std::uint8_t display_option_of(const ControlRecord& control) {
    return control.run_time_options & 1;
}

/// Where a list's items go when `length` bytes come before them; 0 when it has none.
std::uint32_t items_offset(const ControlSource& source, std::size_t length) {
    // This is the same test that `append_items` makes, so the offset is nonzero exactly when a
    // list is due to follow. A selection box whose picture takes 5 bytes passes the size of its
    // record plus 5, because the picture lies between the record and the list.
    return source.data.first_data_blob() == 0 ? 0 : static_cast<std::uint32_t>(length);
}

// The list is its blob unchanged, behind a four-byte big-endian length. A control without a list
// gets no length at all, while an empty blob still gets a length of 0.
DbOutcome append_items(const ControlSource& source, ByteBuffer& area) {
    if (source.data.first_data_blob() == 0) return Done{};
    const auto items = source.store.blob(source.data.first_data_blob());
    if (!items) return DbFailure::of(items.error());
    return append_with_text(area, BigEndian<std::uint32_t>(static_cast<std::uint32_t>(items->size())), as_text(*items));
}

/// The pieces of an embedded object's data, which are all its blobs but the dialog.
DbOutcome append_saved_data(const ControlSource& source, ByteBuffer& area) {
    // The dialog has the first place in the list, so the pieces start at the second. They are
    // joined in the order of the list, with nothing between them to show where one ends.
    for (const StoreHandle handle : slice(std::span(source.data.blobs), 1)) {
        // A zero handle is an unused place in the list and not an error.
        if (handle == 0) continue;
        const auto piece = source.store.blob(handle);
        if (!piece) return DbFailure::of(piece.error());
        append(area, *piece);
    }
    return Done{};
}

// The order in the area is record, picture, display text. The picture's length is in the record,
// whereas the display text brings its own count and needs only a flag there.
DbOutcome append_entry_field(const ControlSource& source, ByteBuffer& area) {
    const ControlRecord& control = source.record;
    const bool multi_line = control.kind == ControlKind::multi_line_entry_field;
    // Whether a display text is expected has to be told to the parser. Items that it rejects give
    // a default format, so the field goes into the image without a picture.
    const auto format = FieldFormat::parse(source.data.items, has_display_text(control)).value_or(FieldFormat{});
    // A multi-line field has a picture class of its own, which takes the place of whatever class
    // its format holds.
    ImageEntryFieldRecord record{.rectangle = rectangle_of(control),
                                 .style = control.style,
                                 .capacity = control.capacity,
                                 .picture_class = multi_line ? ImageEntryFieldRecord::multi_line : format.picture_class,
                                 .has_display_text = has_display_text(control),
                                 .format = format.format,
                                 .display = format.display,
                                 .picture_length = low_byte(format.descriptor.size()),
                                 .alignment = low_byte(control.options >> 8 & alignment_bits),
                                 .field_option = control.field_option(),
                                 .display_option = display_option_of(control)};
    // The image holds the outer size of a framed single-line field: a width of 100 becomes 132.
    // Only the size grows; the origin stays where it was.
    if (!multi_line && has_frame(control)) {
        record.rectangle.width += frame_allowance;
        record.rectangle.height += frame_allowance;
    }
    auto appended = append_with_text(area, record, format.descriptor);
    if (record.has_display_text) append_counted_text(area, format.display_text);
    return appended;
}

DbOutcome append_button(const ControlSource& source, ByteBuffer& area) {
    const ControlRecord& control = source.record;
    const std::string label = label_of(source);
    // Radio buttons and check boxes share this record but have no push option, so theirs is 0
    // whatever their options hold.
    const ImageButtonRecord record{
        .rectangle = rectangle_of(control),
        .style = control.style,
        .push_option = low_byte(control.kind == ControlKind::push_button ? +control.options : 0),
        .label_length = low_byte(label.size())};
    return append_with_text(area, record, label);
}

DbOutcome append_list_box(const ControlSource& source, ByteBuffer& area) {
    // Nothing stands between this record and the list, so the list's offset is simply the size of
    // the record.
    append_record(area, ImageListBoxRecord{.rectangle = rectangle_of(source.record),
                                           .selection_mode = low_byte(source.record.options & mode_bits),
                                           .style = source.record.style,
                                           .items = items_offset(source, sizeof(ImageListBoxRecord))});
    return append_items(source, area);
}

DbOutcome append_scroll_bar(const ControlSource& source, ByteBuffer& area) {
    // Items shorter than a scroll range are filled up with zeros, so a scroll bar without items
    // gets a range of zeros.
    append_record(area, ImageScrollBarRecord{.rectangle = rectangle_of(source.record),
                                             .vertical = low_byte(source.record.options),
                                             .style = source.record.style,
                                             .range = load_padded<ScrollRange>(source.data.items)});
    return Done{};
}

DbOutcome append_selection_box(const ControlSource& source, ByteBuffer& area) {
    const ControlRecord& control = source.record;
    // The parser is told that there is no display text, since a selection box's record has no
    // place for one.
    const auto format = FieldFormat::parse(source.data.items, false).value_or(FieldFormat{});
    // The options feed two values here. With options of 0x0A the box type is 2, and 8 is added to
    // the display value of the format.
    append_record(area, ImageSelectionBoxRecord{
                            .rectangle = rectangle_of(control),
                            .style = control.style,
                            .capacity = control.capacity,
                            .picture_class = format.picture_class,
                            .box_type = low_byte(control.options & mode_bits),
                            .display = low_byte(format.display + (control.options & selection_box_display_bit)),
                            .picture_length = low_byte(format.descriptor.size()),
                            .items = items_offset(source, sizeof(ImageSelectionBoxRecord) + format.descriptor.size()),
                            .format = format.format,
                            .display_option = display_option_of(control),
                            .field_option = control.field_option()});
    // The picture must come before the list, because the offset of the list already counts the
    // picture's length.
    append(area, as_bytes(format.descriptor));
    return append_items(source, area);
}

DbOutcome append_user_control(const ControlSource& source, ByteBuffer& area) {
    const ControlRecord& control = source.record;
    const std::string text = label_of(source);
    // Saved data is written only for a custom control whose label has the separator and which has
    // a blob beyond the dialog. In any other case the length in the record is 0 and nothing
    // follows the label, so the two agree.
    const bool has_saved_data = is_custom_control(control) && text.find(program_id_separator) != std::string::npos &&
                                source.data.blobs.size() > 1;
    // The saved length is the one in the control's record; it is not added up from the blobs.
    append_record(area, ImageUserControlRecord{.origin = {control.x, control.y},
                                               .width = control.width.value(),
                                               .height = control.height.value(),
                                               .text_length = low_byte(text.size()),
                                               .control_class = static_cast<std::uint16_t>(control.style),
                                               .saved_data_length = has_saved_data ? +control.saved_data_length : 0});
    append(area, as_bytes(text));
    return has_saved_data ? append_saved_data(source, area) : Done{};
}

// A column has no rectangle. Its gap is stored in the control's capacity and its width in the
// control's options.
DbOutcome append_column(const ControlSource& source, ByteBuffer& area) {
    const auto format = ColumnFormat::parse(source.data.items).value_or(ColumnFormat{});
    const ImageColumnRecord record{.gap = low_byte(source.record.capacity),
                                   .width = source.record.options,
                                   .picture_class = format.picture_class,
                                   .picture_length = low_byte(format.descriptor.size())};
    return append_with_text(area, record, format.descriptor);
}

DbOutcome append_bitmap(const ControlSource& source, ByteBuffer& area) {
    const std::string name = label_of(source);
    return append_with_text(area, ImageBitmapRecord{{source.record.x, source.record.y}, low_byte(name.size())}, name);
}

/// The list of pages stays empty until they have their numbers.
DbOutcome append_notebook(const ControlSource& source, ByteBuffer& area) {
    const auto dimensions = load_padded<NotebookDimensions>(source.data.items);
    // The page numbers start directly behind the record, and the capacity is the number of pages.
    append_record(area, ImageNotebookRecord{.rectangle = rectangle_of(source.record),
                                            .style = source.record.style,
                                            .page_count = source.record.capacity,
                                            .major_tab = dimensions.major_tab,
                                            .minor_tab = dimensions.minor_tab,
                                            .page_button = dimensions.page_button,
                                            .pages = sizeof(ImageNotebookRecord)});
    // Room for one word per page, all zero for now: a notebook with 3 pages gets three zero words.
    // The room has to be made here, since the next control's record begins right after it.
    area.resize(area.size() + source.record.capacity * sizeof(ImageWord));
    return Done{};
}

DbOutcome append_ole_object(const ControlSource& source, ByteBuffer& area) {
    const ControlRecord& control = source.record;
    ImageOleRecord record{
        .rectangle = rectangle_of(control), .style = control.style, .data_length = control.saved_data_length};
    // An object kept in a file has the file's name in place of its data, and the data length then
    // counts the name. Any other object keeps the saved length of its record and is followed by
    // its blobs.
    if (is_kept_in_file(control)) {
        const std::string file_name = label_of(source);
        record.data_length = low_byte(file_name.size());
        return append_with_text(area, record, file_name);
    }
    append_record(area, record);
    return append_saved_data(source, area);
}

using Kind = ImageObjectKind;

// Rows are found by the stored kind, so a kind needs one row only. Several stored kinds may share
// an image kind or an appender: both entry fields become one image kind, and the three buttons use
// one appender. A group field appears in the image as a column. Names left empty give a message no
// substitute for that kind.
constexpr ControlImageKind image_kinds[] = {
    {ControlKind::push_button, Kind::push_button, append_button, "<unnamed push button>", "<unnamed button object>"},
    {ControlKind::radio_button, Kind::radio_button, append_button, "<unnamed radio button>", "<unnamed button object>"},
    {ControlKind::check_box, Kind::check_box, append_button, "<unnamed check box>", "<unnamed button object>"},
    {ControlKind::entry_field, Kind::entry_field, append_entry_field, "<entry field object 00000>",
     "<unnamed entry field object>"},
    {ControlKind::multi_line_entry_field, Kind::entry_field, append_entry_field, "<entry field object 00000>",
     "<unnamed entry field object>"},
    {ControlKind::list_box, Kind::list_box, append_list_box, {}, "<unnamed list box object>"},
    {ControlKind::scroll_bar, Kind::scroll_bar, append_scroll_bar},
    {ControlKind::user_control, Kind::user_control, append_user_control, "<user control object 00000>",
     "<unnamed user control object>"},
    {ControlKind::selection_box, Kind::selection_box, append_selection_box, "<unnamed selection box object>",
     "<unnamed selection box>"},
    {ControlKind::bitmap, Kind::bitmap, append_bitmap, "<unnamed selection box object>", "<unnamed selection box>"},
    {ControlKind::notebook, Kind::notebook, append_notebook},
    {ControlKind::ole_object, Kind::ole_object, append_ole_object},
    {ControlKind::group_field, Kind::column, append_column, {}, "<unnamed group field object>"},
};

}  // namespace

const ControlImageKind* find_image_kind(ControlKind kind) {
    // The pointer leads into the constant table, so it stays valid for the whole run and the
    // caller does not own it.
    const auto* found = std::ranges::find(image_kinds, kind, &ControlImageKind::stored);
    return found == std::end(image_kinds) ? nullptr : found;
}

}  // namespace qv::database
