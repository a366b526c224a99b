/*
 * Loads, changes and saves the header blob. The changing methods, except replace, load the current
 * image first, and all of them end in store, which rewrites the whole blob. write and replace also
 * copy the number format to the store's short header beforehand, and stop if that fails.
 * take_number and return_number manage a bitmap in the record, where a set bit means a number in
 * use.
 */
#include "database/header/stored_header.h"

#include "database/header/screenset_data_block.h"

namespace qv::database {
namespace {

constexpr std::uint32_t highest_number = 8 * sizeof(DbHeadRecord::number_map);

// Numbers start at 1 and the highest bit of a byte comes first: number 10 is in byte 1 under mask
// 0x40. Number 0 would wrap in the subtraction, so callers keep it out.
std::uint8_t& byte_of(DbHeadRecord& record, std::uint32_t number) {
    return record.number_map[(number - 1) / 8];
}

std::uint8_t bit_of(std::uint32_t number) {
    return static_cast<std::uint8_t>(0x80 >> (number - 1) % 8);
}

}  // namespace

DbResult<HeaderImage> StoredHeader::load() {
    const auto data = read_screenset_data(store_);
    if (!data) return data.error();
    if (data->header == 0) return DbFailure{DbError::no_header};

    const auto blob = store_.blob(data->header);
    if (!blob) return DbFailure::of(DbError::header_not_read, blob.error());
    if (blob->empty()) return DbFailure{DbError::header_empty};

    auto image = HeaderImage::parse(*blob);
    if (!image) return DbFailure{DbError::header_not_read};
    return std::move(*image);
}

DbOutcome StoredHeader::write(DbHeadRecord record) {
    const auto stored = load();
    // Only a missing header lets the write start from a new image. Other failures end it, so a
    // header that could not be read is not overwritten.
    if (!stored && !stored.error().is(DbError::no_header)) return stored.error();
    if (auto shared = share_number_format(record); !shared) return shared;

    HeaderImage image = stored.value_or({});
    // The stored map wins over the caller's, whose record may date from before a number was taken
    // or returned.
    if (stored) record.number_map = image.record().number_map;
    image.set_record(record);
    return store(image);
}

DbOutcome StoredHeader::replace(const HeaderImage& image) {
    // Nothing is loaded here, so the image replaces the stored texts and number map too.
    if (auto shared = share_number_format(image.record()); !shared) return shared;
    return store(image);
}

DbOutcome StoredHeader::write_text(HeaderText which, std::string_view text) {
    const auto stored = load();
    if (!stored && !stored.error().is(DbError::no_header)) return stored.error();

    HeaderImage image = stored.value_or({});
    image.set_text(which, text);
    return store(image);
}

DbResult<std::uint32_t> StoredHeader::take_number() {
    auto image = load();
    if (!image) return image.error();

    DbHeadRecord record = image->record();
    std::uint32_t number = 1;
    while (number <= highest_number && (byte_of(record, number) & bit_of(number)) != 0) ++number;
    // The search stops one past the highest number when all bits are set.
    if (number > highest_number) return DbFailure{DbError::no_free_number};

    byte_of(record, number) |= bit_of(number);
    image->set_record(record);
    // The number is handed out only once its bit is stored.
    if (const auto stored = store(*image); !stored) return stored.error();
    return number;
}

DbOutcome StoredHeader::return_number(std::uint32_t number) {
    // Numbers that the map cannot hold are ignored and count as success.
    if (number == 0 || number > highest_number) return Done{};
    auto image = load();
    if (!image) return image.error();

    DbHeadRecord record = image->record();
    byte_of(record, number) &= static_cast<std::uint8_t>(~bit_of(number));
    image->set_record(record);
    return store(*image);
}

/// The form editor finds the decimal point and the currency sign in the store's short header.
DbOutcome StoredHeader::share_number_format(const DbHeadRecord& record) {
    // The short header is read first so that its other fields are written back as they were.
    auto header = store_.header();
    if (!header) return DbFailure::of(header.error());
    header->decimal_point = record.decimal_point;
    header->currency_sign = record.currency_sign;
    header->after_currency_sign = ' ';
    return outcome_of(store_.put_header(*header));
}

DbOutcome StoredHeader::store(const HeaderImage& image) {
    return write_screenset_blob(store_, &ScreensetDataBlock::header, image.pack());
}

}  // namespace qv::database
