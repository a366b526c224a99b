#include "database/image/image_names.h"

#include "database/names.h"
#include "interfaces/variable_data.h"

namespace qv::database {
namespace {

constexpr std::size_t most_indexed_names = 65023;

std::string indexed_form(std::string_view name) {
    return std::string(name.substr(0, std::min(name.find(' '), longest_name)));
}

}  // namespace

std::uint16_t NamesPart::add(const DbName& name) {
    const std::string_view text = plain_name(name);
    if (text.empty()) return 0;
    const std::uint16_t offset = limits_.fit(bytes_.size() + 1);
    append_counted_text(bytes_, text);
    return offset;
}

DbResult<std::uint16_t> NameIndex::intern(std::string_view name) {
    const std::string text = indexed_form(name);
    if (const auto known = numbers_.find(text); known != numbers_.end()) return known->second;
    if (entries_.size() == most_indexed_names) return DbFailure{DbError::name_index_full};

    entries_.push_back({.position = static_cast<std::uint32_t>(texts_.size() + 1)});
    append_counted_text(texts_, text);
    const auto number = static_cast<std::uint16_t>(entries_.size());
    numbers_[text] = number;

    const std::size_t bucket = name_hash(text) - 1;
    (last_[bucket] == 0 ? first_[bucket] : entries_[last_[bucket] - 1].next) = number;
    last_[bucket] = number;
    return number;
}

std::uint16_t NameIndex::find(std::string_view name) const {
    // The index holds names of at most 30 characters, so a longer one is not there: cutting it would find another.
    const std::string_view text = name.substr(0, name.find(' '));
    if (text.size() > longest_name) return 0;
    const auto found = numbers_.find(std::string(text));
    return found == numbers_.end() ? 0 : found->second;
}

void NameIndex::append_to(ByteBuffer& image) const {
    append_record(image, first_);
    for (const NameIndexEntry& entry : entries_) append_record(image, entry);
    append(image, texts_);
}

std::string menu_procedure_name(std::string_view item) {
    return item.starts_with('@') ? std::string(item) : '@' + std::string(item);
}

}  // namespace qv::database
