/*
 * Rewrites a table of allowed values in place. The entries are copied without the empty ones,
 * sorted by their first value and folded back into the record, where `absorb` merges an entry into
 * the one before it if it can. `ValueComparer` decides by the field type whether values are
 * compared as characters or as numbers.
 */
#include "database/fields/value_order.h"

#include <compare>

namespace qv::database {
namespace {

using Kind = ValueTableEntry::Kind;

class ValueComparer {
public:
    explicit ValueComparer(FieldType type) : characters_(holds_characters(type)) {}

    std::strong_ordering operator()(const ValidationValue& a, const ValidationValue& b) const {
        return characters_ ? a <=> b : number_in(a) <=> number_in(b);
    }

    bool is_empty(const ValidationValue& value) const {
        return characters_ ? trim_right(as_text(value)).empty() : number_in(value) == 0;
    }

private:
    // Numbers are big-endian and signed. Compared as plain bytes, -1 would sort behind 1.
    static std::int64_t number_in(const ValidationValue& value) { return load_padded<BigEndian<std::int64_t>>(value); }

    bool characters_;
};

/// Makes `kept` stand for `next` too, where one entry can. `next` does not begin before it.
bool absorb(ValueTableEntry& kept, const ValueTableEntry& next, const ValueComparer& compare) {
    // The later entry replaces an equal single value because it may be a range: 5 followed by 5 to
    // 9 leaves 5 to 9.
    if (kept.kind == Kind::single && std::is_eq(compare(kept.first, next.first))) {
        kept = next;
        return true;
    }
    // Ranges join only where they touch or overlap: 1 to 5 and 5 to 8 become 1 to 8, but 1 to 5
    // and 6 to 8 stay apart.
    if (kept.kind != Kind::range || std::is_gt(compare(next.first, kept.last))) return false;
    if (next.kind == Kind::range && std::is_gt(compare(next.last, kept.last))) kept.last = next.last;
    return true;
}

}  // namespace

void order_values(DbPvaRecord& record, FieldType type) {
    const ValueComparer compare(type);
    const std::span used = std::span(record.values).first(record.head.value_count);

    std::vector<ValueTableEntry> sorted(used.begin(), used.end());
    // Ranges are kept even when they begin with an empty value, such as 0 to 9.
    std::erase_if(sorted,
                  [&](const auto& entry) { return entry.kind == Kind::single && compare.is_empty(entry.first); });
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return std::is_lt(compare(a.first, b.first)); });

    std::size_t count = 0;
    for (const ValueTableEntry& entry : sorted) {
        // Comparing with the last kept entry is enough, since the entries arrive in ascending
        // order of their first value.
        if (count == 0 || !absorb(used[count - 1], entry, compare)) used[count++] = entry;
    }
    record.head.value_count = static_cast<std::uint16_t>(count);

    const bool blank_filled = type == FieldType::alphanumeric || type == FieldType::alphabetic;
    for (ValueTableEntry& freed : used.subspan(count)) std::ranges::fill(bytes_of(freed), blank_filled ? ' ' : 0);
}

}  // namespace qv::database
