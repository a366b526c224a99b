/*
 * Converts between the header blob and a record with optional texts. Behind the record, each text
 * that is flagged as present takes a length byte and its characters, so "abc" needs four bytes.
 * parse follows all_header_texts while pack follows the index in texts_, so both orders must
 * agree. set_record and set_text keep the flags in step with the texts, which pack relies on.
 */
#include "database/header/header_image.h"

namespace qv::database {
namespace {

constexpr VersionNumbers last_version_without_stamp{2, 5, 98};

template <Record... Fields>
void fill_with_blanks(Fields&... fields) {
    (std::ranges::fill(bytes_of(fields), ' '), ...);
}

// A field counts as blank by its raw bytes, whatever its type; the default replacement is the
// value-initialized field.
template <Record Field>
void replace_if_blank(Field& field, const Field& value = {}) {
    if (trim_right(as_text(bytes_of(field))).empty()) field = value;
}

}  // namespace

HeaderImage::HeaderImage() {
    fill_with_blanks(record_.currency_sign, record_.decimal_point, record_.thousands_separator, record_.created_on,
                     record_.saved_on, record_.after_default_font, record_.number_map, record_.run_time_options,
                     record_.more_run_time_options);
}

std::optional<HeaderImage> HeaderImage::parse(ConstBytes blob) {
    const auto record = load<DbHeadRecord>(blob);
    if (!record) return std::nullopt;

    HeaderImage image;
    image.record_ = *record;
    std::size_t offset = sizeof(DbHeadRecord);
    for (const HeaderText which : all_header_texts) {
        if (!record->has(which)) continue;
        const auto length = load<std::uint8_t>(blob, offset);
        // Both the length byte and the text it announces must lie within the blob, or the whole
        // header is refused.
        if (!length || !fits(blob.size(), offset + 1, *length)) return std::nullopt;
        image.texts_[number_of(which)] = as_text(blob.subspan(offset + 1, *length));
        offset += 1 + *length;
    }
    return image;
}

ByteBuffer HeaderImage::pack() const {
    ByteBuffer blob;
    append_record(blob, record_);
    for (const auto& text : texts_) {
        if (!text) continue;
        // The length fits in one byte because set_text cuts texts at 255 characters and parse
        // cannot read longer ones.
        blob.push_back(static_cast<std::uint8_t>(text->size()));
        append(blob, as_bytes(*text));
    }
    return blob;
}

DbHeadRecord HeaderImage::record() const {
    // The defaults go into a copy. They reach the blob only when a caller passes the record back
    // through set_record.
    DbHeadRecord record = record_;
    replace_if_blank(record.saved_by, last_version_without_stamp);
    replace_if_blank(record.copybook.level_88_flags, std::uint8_t{1});
    replace_if_blank(record.copybook.indexed_by);
    replace_if_blank(record.copybook.ansi_constants);
    replace_if_blank(record.copybook.prefix_field_names);
    replace_if_blank(record.grid_options);
    replace_if_blank(record.has_font_file);
    replace_if_blank(record.grid_options_set);
    replace_if_blank(record.copybook_options_set);
    replace_if_blank(record.default_font);
    return record;
}

void HeaderImage::set_record(const DbHeadRecord& record) {
    record_ = record;
    for (const HeaderText which : all_header_texts) record_.has(which) = text(which).has_value();
}

void HeaderImage::set_text(HeaderText which, std::string_view text) {
    auto& kept = texts_[number_of(which)];
    // Clearing first means that an empty text removes the old one, and its flag goes with it
    // below.
    kept.reset();
    if (!text.empty()) kept = text.substr(0, UINT8_MAX);
    record_.has(which) = kept.has_value();
}

}  // namespace qv::database
