#include "auxiliary/help/page_layout.h"

#include <algorithm>
#include <span>

namespace qv::help {
namespace {

/// Far beyond what a window can scroll to, and far from overflowing however long a preformatted line is.
constexpr int widest_line = 1 << 24;

}  // namespace

PageLayout::PageLayout(const Typesetter& typesetter, int window_width)
    : typesetter_(typesetter),
      window_width_(window_width),
      margin_(typesetter.metrics(Style::normal).space_width),
      left_indent_(margin_),
      x_(margin_),
      y_(typesetter.metrics(Style::normal).char_height / 2),
      line_height_(typesetter.metrics(Style::normal).char_height) {}

void PageLayout::place(LineRecord record, Alignment alignment) {
    record.x = alignment == Alignment::flow ? x_ : aligned_x(record.width, alignment);
    x_ = alignment == Alignment::flow ? std::min(x_ + record.width, widest_line) : window_width_ + 1;
    line_height_ = std::max(line_height_, record.height);
    document_.records.push_back(std::move(record));
}

void PageLayout::hang(LineRecord record, int offset) {
    record.x = left_indent_ - offset;
    document_.records.push_back(std::move(record));
}

void PageLayout::place_rule() {
    document_.records.push_back({.style = Style::normal,
                                 .x = left_indent_,
                                 .width = std::max(window_width_ - x_, 0),
                                 .height = typesetter_.metrics(Style::normal).char_height,
                                 .underlined = true});
}

void PageLayout::end_line() {
    y_ += line_height_;
    if (centred_) centre_line();
    for (LineRecord& record : std::span(document_.records).subspan(line_start_)) {
        record.y = y_ - record.height + (record.style ? typesetter_.metrics(*record.style).ascent : 0);
        // A line that runs past the window keeps a margin after it like the one before it. One that the window holds
        // whole, a centred one or a rule that reaches the window's edge, is not scrolled to for the margin.
        const bool rule = record.underlined && record.text.empty();
        const int end = record.x + record.width;
        document_.size.width = std::max(document_.size.width, rule || end <= window_width_ ? end : end + margin_);
    }

    line_start_ = document_.records.size();
    line_height_ = typesetter_.metrics(line_style_).char_height;
    x_ = left_indent_;
}

void PageLayout::indent(int step) {
    x_ = left_indent_ += step;
}

void PageLayout::outdent(int step) {
    if (left_indent_ > step) x_ = left_indent_ -= step;
}

void PageLayout::clear_indent() {
    x_ = left_indent_ = margin_;
}

Document PageLayout::finish() && {
    document_.size = {document_.size.width, y_};
    return std::move(document_);
}

int PageLayout::aligned_x(int width, Alignment alignment) const {
    if (alignment == Alignment::left || width > window_width_ - margin_) return left_indent_;
    const int spare = window_width_ - width;
    return std::max(alignment == Alignment::centre ? spare / 2 : spare - left_indent_, left_indent_);
}

/// A line that would have to leave the page to be centred stays where it is.
void PageLayout::centre_line() {
    const auto line = std::span(document_.records).subspan(line_start_);
    if (line.empty()) return;

    int left = line.front().x;
    int right = 0;
    for (const LineRecord& record : line) {
        left = std::min(left, record.x);
        right = std::max(right, record.x + record.width);
    }
    const int shift = (window_width_ - left_indent_ + margin_ - (right - left)) / 2 - left;
    if (shift < 0 ? left + shift < left_indent_ : right + shift > window_width_) return;
    for (LineRecord& record : line) record.x += shift;
}

}  // namespace qv::help
