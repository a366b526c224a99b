/*
 * Splits a stored validation blob into one buffer for each kind of check, and joins the buffers
 * into a blob again. The order of `validation_kinds` rules everything: the flags in the blob, the
 * data behind them and the places in `checks_`. Two formats can be read, but `pack` writes the one
 * that begins with a `BlobHead`.
 */
#include "database/fields/validation.h"

namespace qv::database {
namespace {

using PresenceFlags = std::array<std::uint8_t, validation_kinds.size()>;

struct BlobHead {
    std::uint8_t format = 3;
    PresenceFlags present{};
    Reserved<10> reserved;
};
static_assert(sizeof(BlobHead) == 16);

/// The older format begins with four flags, so with 0 or 1. It has no named rule, and its table is always full.
constexpr std::size_t old_flag_count = 4;

bool is_old_format(ConstBytes blob) {
    return load_padded<std::uint8_t>(blob) <= 1;
}

PresenceFlags presence_flags(ConstBytes blob) {
    if (is_old_format(blob)) return load_padded<PresenceFlags>(slice(blob, 0, old_flag_count));
    return load_padded<BlobHead>(blob).present;
}

// Length of one check with its head. Only the table of values grows with the count: 3 values take
// the head and three entries, a pattern takes the head and 38 bytes.
std::size_t length_of(const ValidationKindInfo& kind, std::size_t value_count) {
    return sizeof(ValidationHead) + kind.data_length * (kind.kind == ValidationKind::values ? value_count : 1);
}

}  // namespace

const ValidationKindInfo* find_validation_kind(ValidationKind kind) {
    const auto* found = std::ranges::find(validation_kinds, kind, &ValidationKindInfo::kind);
    return found == validation_kinds.end() ? nullptr : found;
}

DbResult<Validation> Validation::parse(ConstBytes blob) {
    const bool old = is_old_format(blob);
    const PresenceFlags present = presence_flags(blob);
    // `is_old_format` has looked at the first flag only, so the others are checked here.
    if (old && std::ranges::max(present) > 1) return DbFailure{DbError::validation_flag_damaged};

    Validation validation;
    std::size_t offset = old ? old_flag_count : sizeof(BlobHead);
    for (const auto& kind : validation_kinds) {
        if (present[position_of(kind)] == 0) continue;
        const std::size_t count = load_padded<ValidationHead>(blob, offset).value_count;
        // The older format stores a full table whatever the count says. With a count of 3, three
        // entries are kept but the offset moves past the whole table.
        const std::size_t stored = length_of(kind, old ? most_validation_values : count);
        // Needed beside `fits`: in the older format `stored` does not depend on the count, so a
        // count that is too high would pass that test and the copy below would go beyond the range
        // it covered.
        const bool too_many = kind.kind == ValidationKind::values && count > most_validation_values;
        if (too_many || !fits(blob.size(), offset, stored)) return DbFailure{DbError::validation_damaged};

        append(validation.checks_[position_of(kind)], blob.subspan(offset, length_of(kind, count)));
        offset += stored;
    }
    return validation;
}

Flags<ValidationBit> Validation::kinds_in(ConstBytes blob) {
    const PresenceFlags present = presence_flags(blob);
    Flags<ValidationBit> bits;
    for (const auto& kind : validation_kinds) bits.set(kind.bit, present[position_of(kind)] != 0);
    return bits;
}

ByteBuffer Validation::pack() const {
    BlobHead head;
    // A check without data, such as the marker, still has its head in the buffer, so it counts as
    // present.
    std::ranges::transform(checks_, head.present.begin(), [](const ByteBuffer& check) { return !check.empty(); });

    ByteBuffer blob;
    append_record(blob, head);
    for (const ByteBuffer& check : checks_) append(blob, check);
    return blob;
}

void Validation::set(const ValidationKindInfo& kind, const DbPvaRecord& record) {
    // `append` adds to what is there, so the old check has to go first. A table without values is
    // left cleared and therefore reads as absent.
    clear(kind);
    if (kind.kind == ValidationKind::values && record.head.value_count == 0) return;
    append(checks_[position_of(kind)], slice(bytes_of(record), 0, length_of(kind, record.head.value_count)));
}

}  // namespace qv::database
