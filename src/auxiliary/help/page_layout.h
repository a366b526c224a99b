// Fills a page line by line, from the top: where the next thing goes, and how a finished line is aligned.
#pragma once

#include "auxiliary/help/document.h"

namespace qv::help {

/// Anything that is not in the flow stands on a line of its own.
enum class Alignment { flow, left, centre, right };

class PageLayout {
public:
    /// A window's virtual height is a 16-bit number, and the notice of a cut has to fit below this.
    static constexpr int height_limit = 64500;

    PageLayout(const Typesetter& typesetter, int window_width);

    /// Puts the record after what is on the line, or as `alignment` says.
    void place(LineRecord record, Alignment alignment);
    /// Puts the record to the left of the line's start, without using up any of the line.
    void hang(LineRecord record, int offset);
    void place_rule();
    /// An empty line takes its height too.
    void end_line();

    bool line_is_empty() const { return line_start_ == document_.records.size() && at_line_start(); }
    bool at_line_start() const { return x_ == left_indent_; }
    /// Negative when the line is overfull.
    int room() const { return window_width_ - margin_ - x_; }

    void indent(int step);
    void outdent(int step);
    void clear_indent();
    void set_centred(bool centred) { centred_ = centred; }
    bool centred() const { return centred_; }
    /// Decides the least height of the lines that follow.
    void set_line_style(Style style) { line_style_ = style; }

    bool over_limit() const { return y_ > height_limit; }
    Document finish() &&;

private:
    int aligned_x(int width, Alignment alignment) const;
    void centre_line();

    const Typesetter& typesetter_;
    int window_width_;
    int margin_;
    int left_indent_;
    bool centred_ = false;
    Style line_style_ = Style::normal;

    Document document_;
    std::size_t line_start_ = 0;  ///< The first record of the current line.
    int x_;
    int y_;  ///< The top of the current line.
    int line_height_;
};

}  // namespace qv::help
