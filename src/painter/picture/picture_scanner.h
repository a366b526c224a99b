// Goes through a PICTURE string once, refusing symbols that cannot stand where they do and counting the rest.
#pragma once

#include "painter/picture/normalised_picture.h"
#include "painter/picture/symbol_class.h"
#include "painter/picture/symbol_reader.h"

namespace qv::picture {

inline constexpr std::uint64_t largest_item = 65535;

/// What a picture is made of.
struct Picture {
    SymbolClasses seen;
    std::uint64_t positions = 0;  ///< Characters of the item: every symbol but S, V and P.
    std::uint64_t digits = 0;     ///< What counts against the limit of 18.
    std::uint64_t nines = 0;
    std::uint64_t scale = 0;    ///< Nines to the right of the point.
    std::uint64_t scaling = 0;  ///< The number of Ps.
    bool right_of_point = false;
    bool alphabetic = false;  ///< It has an A.
    bool holds_data = false;  ///< It has a 9, X, N or G.
    char wide_letter = 0;     ///< N or G, when it has one.
    /// Begun only by the first symbol that needs it: a picture of 9, S, V, P, X, N and G has none.
    NormalisedPicture normalised;

    bool edited() const { return !seen.has_only(plain_classes); }

    /// Begins the normalised picture with the first `length` positions, which are all plain.
    void normalise_prefix(std::uint64_t length);
};

class PictureScanner {
public:
    PictureScanner(std::string_view text, char decimal_point, char currency_sign)
        : reader_(text, currency_sign), decimal_point_(decimal_point), currency_sign_(currency_sign) {}

    Result<Picture, PicError> scan();
    /// Where the scan ended or failed, counting from 1.
    std::size_t position() const { return reader_.position(); }

private:
    /// A symbol whose meaning is settled.
    struct Run {
        SymbolClass symbol_class;
        SymbolCode code;
        std::uint64_t count;
    };
    using MaybeRun = std::optional<Run>;

    MaybeRun classify(Symbol symbol);
    MaybeRun nine(Symbol symbol);
    MaybeRun character(Symbol symbol);
    MaybeRun point(Symbol symbol, SymbolClass symbol_class, SymbolCode code);
    MaybeRun scaling(Symbol symbol);
    MaybeRun suppression(Symbol symbol);
    MaybeRun sign(Symbol symbol);
    MaybeRun currency(Symbol symbol);
    MaybeRun floating(Symbol symbol);
    MaybeRun credit_debit(Symbol symbol, char second_letter, SymbolCode code);
    SymbolClass by_side(SymbolClass left, SymbolClass right) const { return picture_.right_of_point ? right : left; }

    PicError record(const Run& run);

    SymbolReader reader_;
    char decimal_point_;
    char currency_sign_;

    Picture picture_;
    bool has_data_position_ = false;
    bool has_currency_ = false;
    char sign_ = 0;         ///< A picture cannot mix + and -,
    char suppression_ = 0;  ///< nor Z and *.
    char floating_ = 0;
};

}  // namespace qv::picture
