/*
 * Turns a block's PICTURE string and clauses into either an error or the item's type, size and
 * descriptor. The scanner goes through the text first, and its counts are then made into a
 * numeric, character or edited item. Clauses that the picture cannot take are refused after the
 * scan, so a fault in the text is reported before one in a clause.
 */
#include "painter/picture/picparse.h"

#include "interfaces/picture_symbol.h"
#include "painter/picture/picture_scanner.h"

namespace qv {
namespace {

using picture::Picture;
using picture::SymbolClass;
using SignOptions = Flags<PicSignOption>;

constexpr std::uint64_t most_digits = picture_descriptor::most_digits;

/// The clauses beside the PICTURE, with values out of range replaced by their defaults.
struct Clauses {
    explicit Clauses(const PicParseBlock& block)
        : blank_when_zero(block.blank_when_zero == 1), justified(block.justified == 1) {
        const SignOptions known = block.sign_options & SignOptions{PicSignOption::separate, PicSignOption::leading};
        // One unknown bit discards every option, the known ones included.
        if (known == block.sign_options) sign_options = known;
    }

    bool blank_when_zero;
    bool justified;
    SignOptions sign_options;
};

struct Item {
    PicItemType type;
    std::uint64_t size;
    ByteBuffer descriptor;
};
using ItemResult = Result<Item, PicError>;

/// The first byte holds the number of digits and the second the place of the point, with the sign's form above it.
/// A point too far out for its five bits is carried into the first byte. All sums wrap at a byte.
ByteBuffer numeric_descriptor(const Picture& picture, SignOptions sign_options) {
    using picture_descriptor::point_bias;
    auto digits = static_cast<std::uint8_t>(0x80 + picture.positions - 1);
    auto point = static_cast<std::uint8_t>(point_bias + picture.scale);
    if (picture.seen.has(SymbolClass::scaling_before_digits)) {
        // The Ps lie between the point and the first nine: PPP99 has 3 + 2 = 5 decimal places,
        // while `scale` counts just the two nines.
        point = static_cast<std::uint8_t>(point_bias + picture.scaling + picture.positions);
    } else if (picture.scaling > 0) {
        point = static_cast<std::uint8_t>(point_bias - picture.scaling);
    }

    if ((point & 0x7F) >= 0x20) {
        point -= 0x20;
        digits += most_digits;
        // The first byte stops at 0x9F, and what is over goes into the second in steps of 4.
        // Eighteen positions come to 0x91, then to 0xA3 with the carry, so 4 * 4 = 16 is added to
        // the point.
        if (digits > 0x9F) {
            point += 4 * (digits - 0x9F);
            digits = 0x9F;
        }
    }

    const bool has_sign = picture.seen.has(SymbolClass::operational_sign);
    point = has_sign ? (point + sign_options.bits()) & 0x7F : point + picture_descriptor::unsigned_item;
    return {static_cast<std::uint8_t>(digits + 0x20), point};
}

ItemResult numeric_item(const Picture& picture, const Clauses& clauses) {
    if (clauses.justified) return PicError::justified_not_allowed;
    // Ps count here although they take no storage: 9(10)P(9) has 19 digits and is refused, with
    // only 10 positions.
    if (picture.digits > most_digits) return PicError::too_many_digits;

    const bool separate_sign =
        picture.seen.has(SymbolClass::operational_sign) && clauses.sign_options.has(PicSignOption::separate);
    return Item{PicItemType::numeric, picture.positions + (separate_sign ? 1 : 0),
                numeric_descriptor(picture, clauses.sign_options)};
}

// The wide letters are tested first because they set `holds_data` too. A 9 sets it as well, so A9
// is alphanumeric while AA is alphabetic.
PicItemType character_type(const Picture& picture, bool justified) {
    using enum PicItemType;
    if (picture.wide_letter == 'G') return graphic;
    if (picture.wide_letter == 'N') return justified ? national_justified : national;
    if (picture.holds_data) return justified ? alphanumeric_justified : alphanumeric;
    return justified ? alphabetic_justified : alphabetic;
}

PicItemType edited_type(const Picture& picture) {
    using enum PicItemType;
    if (!picture.seen.has(SymbolClass::character)) return numeric_edited;
    if (picture.wide_letter == 'G') return graphic_edited;
    if (picture.wide_letter == 'N') return national_edited;
    return picture.holds_data ? alphanumeric_edited : alphabetic_edited;
}

/// The high three bits of an edited item's flags byte; the low five hold the normalised picture's length less one.
std::uint8_t edited_flags(PicItemType type, bool blank_when_zero) {
    using namespace picture_descriptor;
    if (type == PicItemType::numeric_edited) return blank_when_zero ? numeric_blank_when_zero : numeric_edited;
    return type == PicItemType::alphabetic_edited ? alphabetic_edited : alphanumeric_edited;
}

ItemResult edited_item(const Picture& picture, const Clauses& clauses) {
    const PicItemType type = edited_type(picture);
    const bool numeric = type == PicItemType::numeric_edited;
    // Letters that the clause made an edited item of may still be justified: it is the clause that does not fit.
    if (!numeric && clauses.blank_when_zero) return PicError::blank_when_zero_not_allowed;
    if (clauses.justified) return PicError::justified_not_allowed;
    if (numeric && picture.digits > most_digits) return PicError::too_many_digits;

    const ConstBytes runs = picture.normalised.bytes();
    // There must be at least one run here, or the subtraction would borrow from the flags. An
    // edited picture has begun its runs at the first symbol that is not plain, and `item_of`
    // begins them for a plain one.
    ByteBuffer descriptor{static_cast<std::uint8_t>(edited_flags(type, clauses.blank_when_zero) + runs.size() - 1)};
    append(descriptor, runs);

    const bool two_byte = type == PicItemType::national_edited;
    // In bytes: N and inserted symbols take two and a 9 takes one, so N(3)B9 has 2 * 5 - 1 = 9.
    return Item{type, two_byte ? 2 * picture.positions - picture.nines : picture.positions, descriptor};
}

ItemResult item_of(Picture picture, const Clauses& clauses) {
    if (picture.wide_letter == 'G' && clauses.justified) return PicError::justified_not_allowed;
    if (picture.edited()) return edited_item(picture, clauses);

    if (clauses.blank_when_zero) {
        // The clause makes an edited item of a plain picture.
        if (picture.seen.has(SymbolClass::operational_sign)) return PicError::blank_when_zero_not_allowed;
        if (picture.normalised.empty()) picture.normalise_prefix(picture.positions);
        return edited_item(picture, clauses);
    }

    if (!picture.seen.has(SymbolClass::character)) return numeric_item(picture, clauses);
    return Item{character_type(picture, clauses.justified), picture.positions, {0x20, 0x00}};
}

ItemResult parse(picture::PictureScanner& scanner, const Clauses& clauses) {
    const auto picture = scanner.scan();
    if (!picture) return picture.error();

    auto item = item_of(*picture, clauses);
    // The scanner lets a plain X(70000) through, and the separate sign and the doubling for N come
    // after its own check, so the limit is tested on the finished size. It also keeps the size
    // within the 16 bits that `picparse` stores.
    if (item && item->size > picture::largest_item) return PicError::item_too_large;
    return item;
}

}  // namespace

// After a refusal only the error code and position are new; type, size and descriptor keep what
// the caller had in them.
void picparse(PicParseBlock& block) {
    picture::PictureScanner scanner(block.string.padded(), block.decimal_point == ',' ? ',' : '.', block.currency_sign);
    const auto item = parse(scanner, Clauses(block));

    block.error_code = item.error();
    block.error_position = item ? 0 : static_cast<std::uint8_t>(scanner.position());
    if (!item) return;

    block.item_type = item->type;
    block.item_size = static_cast<std::uint16_t>(item->size);
    block.descriptor_length = static_cast<std::uint16_t>(item->descriptor.size());
    copy_padded(item->descriptor, block.descriptor, ' ');
}

}  // namespace qv
