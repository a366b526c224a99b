/*
 * Builds the complete run-time image of a screenset: a body that starts with the header, and the
 * names kept apart behind it. Fields and objects are gathered first, then dialogs are converted
 * with their numbers, and then every section is appended to one buffer while its offset is noted
 * in the header. The header is copied into its reserved place last, when all offsets and block
 * counts are known. Numbers too large for the format are noted in the shared limits, whose outcome
 * is checked after gathering and again after the layout.
 */
#include "database/image/image_builder.h"

#include "database/header/object_id_list.h"
#include "database/header/screenset_data_block.h"
#include "database/image/dialog_converter.h"
#include "database/image/object_table.h"
#include "database/image/table_sections.h"
#include "database/names.h"
#include "database/screenset_walk.h"

namespace qv::database {
namespace {

// Rounds up: one byte more than a full block needs two blocks, and a length of 0 needs none.
std::size_t blocks_for(std::size_t length) {
    return (length + screenset_block_size - 1) / screenset_block_size;
}

void pad_to_block(ByteBuffer& image) {
    image.resize(blocks_for(image.size()) * screenset_block_size, image_padding);
}

// Only values known from the stored headers are set here. Offsets, lengths and counts keep their
// defaults until the later steps fill them in.
ImageHeader image_header_of(const DbHeadRecord& record, const ScreensetHeader& short_header) {
    return {.data_block_stamp = record.data_block_stamp,
            .screenset_values = {ImageWord(short_header.image_values[0]), ImageWord(short_header.image_values[1])},
            .currency_sign = record.currency_sign,
            .decimal_point = record.decimal_point,
            .thousands_separator = record.thousands_separator,
            .screenset_id = record.screenset_id,
            .version = VersionNumbers::of(record.version),
            .texts_written = record.texts_written,
            .run_time_options = record.run_time_options,
            .more_run_time_options = record.more_run_time_options,
            .shift_handling = record.shift_handling};
}

/// Everything is gathered before anything is laid out, because the early sections point into the later ones.
class ImageBuilder {
public:
    ImageBuilder(StoreClient& store, const HeaderImage& texts, const DbHeadRecord& record)
        : store_(store), texts_(texts), record_(record) {}

    // The steps run in this order and stop at the first failure. The finished body is moved out,
    // so a builder serves for one build.
    DbResult<RunTimeImage> build() {
        for (const auto step : {&ImageBuilder::gather, &ImageBuilder::convert_dialogs, &ImageBuilder::lay_out}) {
            if (const auto done = (this->*step)(); !done) return done.error();
        }
        return RunTimeImage{std::move(image_), names_.bytes()};
    }

private:
    DbOutcome gather();
    DbOutcome convert_dialogs();
    DbOutcome lay_out();
    void append_header_texts();
    void append_fields();
    void append_objects_and_dialogs();
    void append_number_map();
    void finish_header();

    /// The offset of a section that begins now; 0 when it has no contents.
    std::uint32_t begin_section(std::size_t count) const {
        // The buffer starts with room for the header, so no section can begin at 0 and that value
        // is free to mean an empty one.
        return count == 0 ? 0 : static_cast<std::uint32_t>(image_.size());
    }

    StoreClient& store_;
    /// The header's texts, and its record as the caller has decoded it.
    const HeaderImage& texts_;
    const DbHeadRecord& record_;
    // The order of these members matters, since they are initialised from top to bottom: the
    // tables below take references to the limits and names above them, and `objects_` refers into
    // `table_`.
    ImageLimits limits_;
    NamesPart names_{limits_};
    NameIndex index_;
    FieldTable fields_{store_, names_, limits_};
    ObjectTable table_{store_, fields_, names_, limits_};
    ImageObjectList& objects_ = table_.objects();
    ByteBuffer screenset_dialog_;
    ImageHeader header_;
    ByteBuffer image_ = ByteBuffer(sizeof(ImageHeader));
};

DbOutcome ImageBuilder::gather() {
    const auto short_header = store_.header();
    if (!short_header) return DbFailure::of(short_header.error());
    header_ = image_header_of(record_, *short_header);

    if (auto built = fields_.build(); !built) return built;
    if (auto built = table_.build(); !built) return built;

    // A run-time field that cannot be found gives 0, and a first window that cannot be found
    // leaves its default. Neither stops the build.
    header_.run_time_field = fields_.number_of_field(DbName(record_.run_time_field.view())).value_or(0);
    const auto first = find_name_of(store_, NameKind::object, record_.first_window.view(), DbError::not_a_window);
    if (first) header_.first_window = objects_.find(first->block.owner);
    return limits_.outcome();
}

DbOutcome ImageBuilder::convert_dialogs() {
    const auto data = read_screenset_data(store_);
    if (!data) return DbFailure{DbError::screenset_not_read, number_of(data.error().code)};

    // One converter serves all dialogs, so the procedure names of the screenset and its objects
    // share a single index.
    DialogConverter converter(store_, fields_, objects_, index_, limits_);
    const auto own = converter.convert(data->dialog);
    if (!own) return about("<screenset>", own.error());
    screenset_dialog_ = *own;

    for (std::uint16_t number = 1; number <= objects_.size(); ++number) {
        ImageObject& object = objects_[number];
        const auto dialog = converter.convert(object.dialog);
        if (!dialog) return about(object.name, {dialog.error().code, number, dialog.error().name});
        // Tested before the area's size is used as a 32-bit offset and before the area grows
        // further.
        if (objects_.area().size() > largest_image) return DbFailure{DbError::heap_not_written};
        // The offset counts from the start of the area for now. An object without a dialog keeps
        // its 0, which `append_objects_and_dialogs` leaves alone.
        if (!dialog->empty()) object.entry.dialog = static_cast<std::uint32_t>(objects_.area().size());
        append(objects_.area(), *dialog);
    }
    // Menus are linked through the same index, so this has to happen before the index is written
    // into the image.
    return table_.link_menus(index_);
}

DbOutcome ImageBuilder::lay_out() {
    // The image is written in one pass: room for its large sections at the outset spares a copy at every growth.
    image_.reserve(image_.size() + fields_.entries().size() * sizeof(ImageFieldEntry) +
                   objects_.size() * (sizeof(ImageObjectEntry) + 2 * sizeof(ImageWord)) + screenset_dialog_.size() +
                   objects_.area().size() + fields_.validation().size() + index_.size() * sizeof(ImageWord) +
                   screenset_block_size);
    append_header_texts();
    append_fields();
    if (auto appended = append_color_section(store_, image_, header_); !appended) return appended;
    if (auto appended = append_font_section(store_, image_, header_); !appended) return appended;
    append_objects_and_dialogs();

    header_.name_index = begin_section(index_.size());
    header_.indexed_name_count = limits_.fit(index_.size());
    if (index_.size() > 0) index_.append_to(image_);

    header_.validation = begin_section(fields_.validation().size());
    header_.validation_length = limits_.fit(fields_.validation().size());
    append(image_, fields_.validation());

    append_number_map();
    finish_header();
    return limits_.outcome();
}

void ImageBuilder::append_header_texts() {
    for (const HeaderText which : all_header_texts) {
        if (!texts_.text(which)) continue;
        // A text that is absent is skipped above and keeps its default offset, whereas an empty
        // text that is present still gets a section.
        header_.text(which) = begin_section(1);
        append_counted_text(image_, *texts_.text(which));
    }
}

void ImageBuilder::append_fields() {
    header_.fields = begin_section(fields_.entries().size());
    header_.field_count = limits_.fit(fields_.entries().size());
    header_.data_block_size = fields_.data_block_size();
    for (const ImageFieldEntry& entry : fields_.entries()) append_record(image_, entry);
}

void ImageBuilder::append_objects_and_dialogs() {
    header_.objects = begin_section(objects_.size());
    header_.object_count = objects_.size();
    header_.counts = objects_.counts();
    // The place where the area will land once the object table and the screenset's dialog are
    // written, so it must match the order of the appends below. A table at 1000 with 400 bytes,
    // then a dialog of 100, puts the area at 1500, and a record at 20 within it gets 1520.
    const auto area = static_cast<std::uint32_t>(image_.size() + objects_.size() * sizeof(ImageObjectEntry) +
                                                 screenset_dialog_.size());
    for (const ImageObject& object : objects_.all()) {
        // A copy is changed, so the object list keeps its offsets relative to the area.
        ImageObjectEntry entry = object.entry;
        entry.record += area;
        if (entry.dialog != 0) entry.dialog += area;
        append_record(image_, entry);
    }

    header_.dialog = begin_section(screenset_dialog_.size());
    header_.dialog_length = limits_.fit(screenset_dialog_.size());
    append(image_, screenset_dialog_);
    append(image_, objects_.area());
}

void ImageBuilder::append_number_map() {
    const auto ids = read_object_ids(store_);
    // Without a readable list of numbers the image simply has no map, and the header keeps its
    // defaults for it.
    if (!ids) return;

    // The last entry's number sets the length of the map, and a larger number elsewhere in the
    // list is skipped below.
    std::vector<ImageWord> map(ids->empty() ? 0 : ids->back().number);
    // Each number stands for itself until a name shows that its object has moved.
    for (std::size_t i = 0; i < map.size(); ++i) map[i] = static_cast<std::uint16_t>(i + 1);

    // The keys are views of the objects' names, which must not change while this map is in use. Of
    // two objects with one name, the later number stays.
    std::unordered_map<std::string_view, std::uint16_t> numbers_now;
    for (std::uint16_t number = 1; number <= objects_.size(); ++number) numbers_now[objects_[number].name] = number;
    for (const ObjectId& id : *ids) {
        const auto now = numbers_now.find(id.name);
        if (id.name.empty() || now == numbers_now.end() || id.number == 0 || id.number > map.size()) continue;
        // If number 3 belongs to a name that is now object 5, a map of four entries reads 1, 2, 5,
        // 4.
        map[id.number - 1] = now->second;
    }

    // The head is written even for an empty map, so the section exists whenever the list was read.
    // Its length includes the head.
    header_.object_number_map = begin_section(1);
    append_record(image_, ObjectNumberMapHead{.count = static_cast<std::uint32_t>(map.size())});
    for (const ImageWord& entry : map) append_record(image_, entry);
    header_.object_number_map_length = static_cast<std::uint32_t>(image_.size() - header_.object_number_map);
}

void ImageBuilder::finish_header() {
    pad_to_block(image_);
    const std::size_t blocks = blocks_for(image_.size());
    // The sum goes through the limits, so an image with too many blocks is reported by `lay_out`.
    // With 20 blocks of body and 3 of names, the last block is 19, the names take 3 and 20 blocks
    // come before them.
    const std::uint16_t all_blocks = limits_.fit(blocks + blocks_for(names_.bytes().size()));
    header_.last_block = static_cast<std::uint16_t>(blocks - 1);
    header_.name_blocks = static_cast<std::uint16_t>(all_blocks - blocks);
    if (header_.name_blocks != 0) header_.blocks_before_names = static_cast<std::uint16_t>(blocks);
    *view_as<ImageHeader>(image_) = header_;
}

}  // namespace

// The body already ends on a block boundary, so the padding fills up the last block of the names.
// The size is tested before the first write, so an image that is too long leaves the heap as it
// was; a write that fails later can leave part of the image there.
bool RunTimeImage::write_to(VirtualHeap& heap) const {
    const std::size_t length = body.size() + names.size();
    const ByteBuffer padding(blocks_for(length) * screenset_block_size - length, image_padding);
    if (!fits(VirtualHeap::size_limit, 0, length + padding.size())) return false;
    return heap.write(0, body) && heap.write(body.size(), names) && heap.write(length, padding);
}

// The builder lives only for this call, so the references that it keeps need not outlast it.
DbResult<RunTimeImage> build_run_time_image(StoreClient& store, const HeaderImage& texts, const DbHeadRecord& record) {
    return ImageBuilder(store, texts, record).build();
}

}  // namespace qv::database
