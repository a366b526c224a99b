// How an entry field takes and shows the number of its master field: the integer digits, decimals and sign that both
// the field and the entry field's picture allow, and the edited form in which the value is shown while nobody types.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "desktop/player/test_image.h"
#include "interfaces/picture_symbol.h"

namespace qv::desktop {

/// The characters in which a screenset writes its numbers.
struct NumberSigns {
    char decimal_point = '.';
    char currency = '$';

    static NumberSigns of(const ImageHeader& header);
};

/// Why typed text was not taken.
enum class NumberRefusal { none, not_a_number, too_many_digits, too_many_decimals, no_sign };

class NumberPicture {
public:
    /// `picture` is the entry field's normalised picture, of the item type `picture_class`; it may be empty.
    static NumberPicture of(const ImageFieldEntry& field, std::uint8_t picture_class, ConstBytes picture,
                            NumberSigns signs);

    int integer_digits() const { return integer_digits_; }
    int decimals() const { return decimals_; }
    bool takes_sign() const { return takes_sign_; }
    char decimal_point() const { return signs_.decimal_point; }

    /// Whether text that is being typed may stand: a lone sign or point may, as the start of a number.
    NumberRefusal check(std::string_view typed) const;
    /// Nothing when the text is refused or is only the start of a number. Blank text is zero.
    std::optional<long double> value_of(std::string_view typed) const;

    /// As a person types it: "-1234.50", with the screenset's decimal point.
    std::string typed_form(long double value) const;
    /// Through the edit picture ("Z,ZZZ,ZZ9.99" shows 1234.5 as "    1,234.50", "999" shows 7 as "007"); the typed
    /// form when there is none.
    std::string edited_form(long double value) const;

private:
    /// One position of an edited picture, or a point that takes none.
    struct Position {
        PictureSymbol code = PictureSymbol::blank;
        bool digit = false;
        bool floating_place = false;  ///< The first symbol of a floating string, which never shows a digit.
    };

    void read_edited(ConstBytes picture);
    void read_plain(ConstBytes picture);
    /// The value's integer and decimal digits, as many as the picture has places for.
    std::pair<std::string, std::string> digits_of(long double value) const;

    NumberSigns signs_;
    int field_decimals_ = 0;
    int integer_digits_ = 0;
    int decimals_ = 0;
    bool takes_sign_ = false;
    bool blank_when_zero_ = false;
    std::vector<Position> positions_;  ///< Empty for a picture that is not edited.
    bool zero_filled_ = false;         ///< A picture of nines, which shows its leading zeros.
    int picture_integers_ = 0;
    int picture_decimals_ = 0;
};

}  // namespace qv::desktop
