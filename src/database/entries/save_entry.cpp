#include "database/entries/save_entry.h"

#include "database/current_object.h"
#include "database/generators/copybook.h"
#include "database/generators/font_file.h"
#include "database/generators/text_numbering.h"
#include "database/generators/text_resource_file.h"
#include "database/header/new_screenset.h"
#include "database/header/stored_header.h"
#include "database/screenset_walk.h"

namespace qv::database {
namespace {

using Function = DbSaveFunction;

struct Generation {
    bool renumbers = false;
    bool numbers_new_texts = false;
    bool writes_texts = false;
    bool writes_copybook = false;

    static Generation of(Function function) {
        using enum DbSaveFunction;
        return {
            function == renumber_texts || function == renumber_and_write_texts,
            function == number_new_texts || function == number_new_and_write_texts,
            function == write_texts || function == renumber_and_write_texts || function == number_new_and_write_texts,
            function == write_copybook};
    }

    std::size_t walks() const { return renumbers + 2 * numbers_new_texts + writes_texts + writes_copybook; }
};

/// A file keeps only the font styles that something uses. A header that names any other is given the default font
/// instead, so that a style which later takes the same place does not become the screenset's font unasked. Says
/// whether the header changed.
bool keep_font_in_table(StoreClient& store, DbHeadRecord& record) {
    const std::uint16_t index = record.default_font;
    if (index < first_font_style) return false;
    const auto font = index <= UINT8_MAX ? store.font(static_cast<std::uint8_t>(index)) : FsiStatus::no_font;
    if (font && font->record.use_count != 0) return false;
    record.default_font = 0;
    return true;
}

DbOutcome keep_header_font_in_table(StoreClient& store) {
    StoredHeader stored(store);
    auto header = stored.load();
    // A header that cannot be read is reported by whatever reads it for its own purpose.
    if (!header) return Done{};
    DbHeadRecord record = header->record();
    if (!keep_font_in_table(store, record)) return Done{};
    header->set_record(record);
    return stored.replace(*header);
}

}  // namespace

/// A walk over the objects selects each in turn, which would lose changes to the controls of the current one.
template <typename Work>
DbOutcome SaveEntry::keeping_current_object(Work work) {
    const auto current = current_object(store_);
    if (!current) return current.error();
    // An object that was deleted while it was current has nothing left to store.
    const FsiStatus stored = store_.store_controls();
    if (stored != FsiStatus::ok && stored != FsiStatus::end) return DbFailure::of(stored);

    DbOutcome outcome = work();
    if (*current != 0 && stored == FsiStatus::ok) store_.select_object(*current);
    return outcome;
}

DbOutcome SaveEntry::call(const DbControlBlock& block, const DbSaveRecord& record, Bytes saved_header) {
    const std::string_view file_name = trim_right(before_nul(as_text(runtime_.addresses.resolve(record.file_name))));
    const auto function = block.function_as<Function>();
    switch (function) {
    case Function::build_image: return deliver_image(record);
    case Function::save: return save(file_name, record, saved_header);
    case Function::load: return load(file_name);
    case Function::release_file: hold_.release(); return Done{};
    case Function::write_font_file: return write_font_file(runtime_, store_, file_name);
    case Function::renumber_texts:
    case Function::write_texts:
    case Function::write_copybook:
    case Function::number_new_texts:
    case Function::renumber_and_write_texts:
    case Function::number_new_and_write_texts:
        return keeping_current_object([&] { return generate(function, file_name); });
    }
    return DbFailure{DbError::bad_function};
}

/// A file that loads with a warning, or that another painter holds, is worked on all the same, so it too has its
/// header put right: a file saved before the header was kept in step may still name a style that it does not have.
DbOutcome SaveEntry::load(std::string_view file_name) {
    hold_.release();
    const FsiStatus status = store_.load(file_name).status;
    const bool loaded = status == FsiStatus::ok || status == FsiStatus::unportable_early_file ||
                        status == FsiStatus::unportable_late_file;
    if (!loaded) return outcome_of(status);
    const DbOutcome kept = keep_header_font_in_table(store_);
    if (status != FsiStatus::ok) return outcome_of(status);
    if (!hold_.take(file_name)) return DbFailure{DbError::file_held_elsewhere};
    return kept;
}

/// The header is read and decoded once, for the image, and written once: with the new save counter just before the
/// file, or, when the save goes no further, with only the version and the font that the build put right. A file
/// that cannot be written takes the header back to that second form, since nothing was saved. What was written is
/// what a read of the header would now give, so the caller gets it without one.
DbOutcome SaveEntry::save(std::string_view file_name, const DbSaveRecord& record, Bytes saved_header) {
    const bool run_time_only = record.run_time_only == FileDescriptorBlock::run_time_only;
    if (bare_file_name(file_name).empty() || hold_.refuses(file_name)) return DbFailure{DbError::target_held_elsewhere};
    const ScopedHeap heap(runtime_.heaps);
    if (!heap) return DbFailure{DbError::heap_not_opened};

    auto header = header_for_image();
    if (!header) return header.error();
    keep_font_in_table(store_, header->record);
    const auto unsaved = [&](const DbFailure& failure) -> DbOutcome {
        // The failure that stopped the save is the one to report.
        static_cast<void>(store_header(*header));
        return failure;
    };
    const auto image = build_image(*header);
    if (!image) return unsaved(image.error());
    if (!image->write_to(*heap)) return unsaved(DbFailure{DbError::heap_not_written});
    if (auto written = write_font_file_for_save(file_name, header->image); !written) return unsaved(written.error());
    Header saved = *header;
    const VersionText version = stamp(saved.record);
    if (auto written = store_header(saved); !written) return written;

    // The store resolves the caller's own address of the name. The detail of a failure to write is the file
    // system's reason.
    std::uint8_t file_status = 0;
    const auto write = [&] {
        return store_.save(record.file_name,
                           {heap.id(), static_cast<std::uint32_t>(heap->size()), version, run_time_only}, &file_status);
    };
    const FsiStatus status = record.copy == 1 ? write() : hold_.move_to(file_name, write);
    if (status != FsiStatus::ok) return unsaved(DbFailure{db_error(status), file_status});
    if (auto* answer = view_as<DbHeadRecord>(saved_header)) *answer = saved.image.record();
    return Done{};
}

/// A test run's image is built from the header as it is stored, so the version that it fixes is written back.
DbOutcome SaveEntry::deliver_image(const DbSaveRecord& record) {
    auto header = header_for_image();
    if (!header) return header.error();
    if (auto written = store_header(*header); !written) return written;
    const auto image = build_image(*header);
    if (!image) return image.error();
    const bool delivered =
        runtime_.heaps.write(record.image_heap, 0, image->body) &&
        (image->names.empty() || runtime_.heaps.write(record.names_heap, fsi_heap_origin, image->names));
    if (!delivered) return DbFailure{DbError::heap_not_written};
    return Done{};
}

DbOutcome SaveEntry::generate(Function function, std::string_view file_name) {
    const Generation generation = Generation::of(function);
    const auto objects = count_objects(store_);
    if (!objects) return objects.error();
    Progress progress(runtime_, *objects * generation.walks());
    if (generation.writes_copybook) return write_copybook(runtime_, store_, progress, file_name);

    TextNumbering numbering(store_, runtime_.programs, progress);
    DbOutcome outcome = Done{};
    if (generation.renumbers) outcome = numbering.renumber();
    if (generation.numbers_new_texts) outcome = numbering.number_new_texts();
    if (outcome && generation.writes_texts) outcome = write_text_resource_file(runtime_, store_, progress, file_name);
    return outcome;
}

/// A screenset that has no header gets one, and a provisional version becomes this painter's.
DbResult<SaveEntry::Header> SaveEntry::header_for_image() {
    auto stored = StoredHeader(store_).load();
    if (!stored && !stored.error().is(DbError::no_header)) return DbFailure{DbError::header_not_fetched};

    Header header{stored ? std::move(*stored) : HeaderImage{}, {}};
    header.record = stored ? header.image.record() : DbHeadRecord{.version = version_};
    if (is_provisional(header.record.version)) header.record.version = version_;
    return header;
}

DbOutcome SaveEntry::store_header(Header& header) {
    header.image.set_record(header.record);
    return StoredHeader(store_).replace(header.image);
}

DbResult<RunTimeImage> SaveEntry::build_image(const Header& header) {
    DbResult<RunTimeImage> image = RunTimeImage{};
    const auto built = keeping_current_object(
        [&] { return outcome_of(image = build_run_time_image(store_, header.image, header.record)); });
    if (!built) return built.error();
    return image;
}

/// The screenset matters more than this file, so a failure to write it is only noted.
DbOutcome SaveEntry::write_font_file_for_save(std::string_view file_name, const HeaderImage& header) {
    const auto& own_file = header.text(HeaderText::font_file);
    const std::string_view own_name = own_file ? std::string_view(*own_file) : std::string_view();
    const DbFailure failure = write_font_file(runtime_, store_, file_name, own_name).error();
    if (failure.is(DbError::none) || failure.is(DbError::no_named_font_style)) return Done{};
    const bool reported = failure.is(FsiStatus::file_open) || failure.is(FsiStatus::file_close) ||
                          failure.is(DbError::font_file_outside_folder);
    if (!reported) return failure;

    const auto text = runtime_.messages.text(db_message_set, number_of(failure.code), {"", failure.name});
    runtime_.console.write_line(text.value_or(failure.name));
    runtime_.missed_writes.note(failure);
    return Done{};
}

/// Returns the screenset's own version, which the file shows in its first block.
VersionText SaveEntry::stamp(DbHeadRecord& record) const {
    ++record.save_counter;
    record.saved_by = VersionNumbers::of(version_);
    record.saved_on = runtime_.system.os;
    return record.version;
}

}  // namespace qv::database
