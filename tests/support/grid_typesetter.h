// Type in which every character takes one cell, so that a test can work out a page's layout by counting.
#pragma once

#include <algorithm>

#include "auxiliary/help/typesetter.h"

namespace qv::test {

/// Cells are 10 wide and 20 high, and twice as high in the first heading. Every ".bmp" file is 50 by 100.
struct GridTypesetter : help::Typesetter {
    static constexpr int cell_width = 10;

    help::StyleMetrics metrics(help::Style style) const override {
        const int height = style == help::Style::h1 ? 40 : 20;
        return {height * 3 / 4, height, cell_width, cell_width, cell_width};
    }
    int width(help::Style, std::string_view text) override { return cell_width * static_cast<int>(text.size()); }
    std::size_t fit(help::Style, std::string_view text, int room) override {
        return std::min(text.size(), static_cast<std::size_t>(room / cell_width));
    }
    std::optional<help::Extent> picture_size(std::string_view file_name) override {
        return file_name.ends_with(".bmp") ? std::optional(help::Extent{50, 100}) : std::nullopt;
    }
};

}  // namespace qv::test
