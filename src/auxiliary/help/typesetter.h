// What laying out a page needs to know of fonts and pictures. All lengths are in the GUI interface's units.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace qv::help {

/// After `normal` and after `fixed` come their italic, bold and bold italic forms.
enum class Style {
    h1,
    h2,
    h3,
    h4,
    h5,
    h6,
    normal,
    italic,
    bold,
    bold_italic,
    fixed,
    fixed_italic,
    fixed_bold,
    fixed_bold_italic,
};
inline constexpr std::size_t style_count = 14;

constexpr Style body_style(bool fixed_pitch, bool bold, bool italic) {
    return Style{static_cast<int>(fixed_pitch ? Style::fixed : Style::normal) + (bold ? 2 : 0) + (italic ? 1 : 0)};
}

struct StyleMetrics {
    int ascent = 0;
    int char_height = 0;
    int char_width = 0;
    int space_width = 0;
    int underscore_width = 0;
};

struct Extent {
    int width = 0;
    int height = 0;
};

class Typesetter {
public:
    virtual ~Typesetter() = default;

    virtual StyleMetrics metrics(Style style) const = 0;
    virtual int width(Style style, std::string_view text) = 0;
    /// How many bytes of the text fit in `room`.
    virtual std::size_t fit(Style style, std::string_view text, int room) = 0;
    /// Nothing when the file is no picture.
    virtual std::optional<Extent> picture_size(std::string_view file_name) = 0;
};

}  // namespace qv::help
