/*
 * Reads and writes the header record and mirrors it in the data block. Reads and writes alike end
 * in show(), which also notes whether there is an identifier, so ensure_id can skip the database
 * when one is known.
 */
#include "painter/core/header.h"

#include "interfaces/painter/data/screenset.h"

namespace qv::painter {

std::string derive_screenset_id(std::string_view name) {
    std::string id;
    // Filtering comes before cutting: "my-app_01.gs" becomes "myapp01gs", then "myapp01g", and the
    // result is "MYAPP01G". A name without letters or digits gives an empty identifier.
    std::ranges::copy_if(name, std::back_inserter(id), [](char c) { return is_letter(c) || is_digit(c); });
    return to_upper(id.substr(0, decltype(DbHeadRecord::screenset_id)::width));
}

std::optional<DbHeadRecord> Header::read() {
    const auto header = database_.header.read();
    if (!messages_.check(header)) return std::nullopt;
    show(*header);
    return *header;
}

bool Header::update(const std::function<void(DbHeadRecord&)>& change) {
    // The record is read afresh and written back whole, so the change needs to touch only its own
    // fields and the rest stay as stored.
    auto header = database_.header.read();
    if (!messages_.check(header)) return false;
    change(*header);
    return write(*header);
}

bool Header::ensure_id(std::string_view base_name) {
    if (has_id_) return false;
    auto header = read();
    const std::string id = derive_screenset_id(base_name);
    // An identifier that is already there is never replaced. The header has to be tested first,
    // since the later tests look into it.
    if (!header || !header->screenset_id.blank() || id.empty() || !check_id(id)) return false;
    header->screenset_id = id;
    return write(*header);
}

void Header::take_back_id() {
    // Writing goes through show(), which clears has_id_ again, so the next ensure_id can give an
    // identifier once more.
    update([](DbHeadRecord& header) { header.screenset_id = ""; });
}

void Header::show(const DbHeadRecord& header) {
    data_[pnt::save_counter] = header.save_counter;
    data_[pnt::data_block_stamp] = header.data_block_stamp;
    data_[pnt::currency_sign] = header.currency_sign;
    data_[pnt::decimal_point] = header.decimal_point;
    data_[pnt::thousands_separator] = header.thousands_separator;
    data_[pnt::screenset_id] = header.screenset_id;
    has_id_ = !header.screenset_id.blank();
    data_[pnt::prefix_fields_by_id] = header.copybook.prefix_field_names != 0;
    data_[pnt::ole_prefix] = header.ole_prefix;

    constexpr std::array shift_words{"NOSOSI", "SOSICHAR", "SOSISPACE"};
    const std::size_t shift = number_of(header.shift_handling);
    // The value is an index: 0 gives NOSOSI and 2 gives SOSISPACE. From 3 on the data block keeps
    // the word it had.
    if (shift < shift_words.size()) data_[pnt::shift_option] = shift_words[shift];
}

/// What was written is what a read would give, so the data block is brought up to date without one.
bool Header::write(const DbHeadRecord& header) {
    if (!messages_.check(database_.header.write(header))) return false;
    show(header);
    return true;
}

bool Header::check_id(std::string_view id) {
    DbFailure failure = database_.names.check(id).error();
    // Only the two errors about characters refuse an identifier. Any other outcome lets it through
    // without a message.
    if (!failure.is(DbError::name_bad_first_character) && !failure.is(DbError::name_bad_character)) return true;
    failure.name = id;
    messages_.show(failure);
    return false;
}

void Header::take_copybook_options(const DbHeadRecord& header) {
    if (header.copybook_options_set != 1) return;
    data_[pnt::level_88_flags] = header.copybook.level_88_flags != 0;
    data_[pnt::ansi_constants] = header.copybook.ansi_constants != 0;
    data_[pnt::indexed_by_clauses] = header.copybook.indexed_by != 0;
}

void Header::read_file_names() {
    data_[pnt::icon_file] = text(HeaderText::icon_file);
    data_[pnt::font_resource_file] = text(HeaderText::font_file);
    data_[pnt::error_file] = text(HeaderText::error_file);
}

void Header::read_emulation() {
    data_[pnt::emulation] = text(HeaderText::base_library);
    keep_emulation();
}

void Header::keep_emulation() {
    emulation_ = data_[pnt::emulation].padded();
}

void Header::show_kept_emulation() {
    data_[pnt::emulation] = emulation_;
}

std::string Header::text(HeaderText which) {
    const auto found = database_.header.text(which);
    // A failure has been shown by the time the empty text is returned, so callers store the result
    // without a test.
    return messages_.check(found) ? *found : std::string();
}

}  // namespace qv::painter
