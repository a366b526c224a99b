// Turns text and the meanings of tags into a laid-out page: words wrap, lists indent, blocks get their empty lines.
#pragma once

#include "auxiliary/help/page_layout.h"

namespace qv::help {

enum class Emphasis { bold, italic, underline, code, link };
enum class ListKind { bulleted, numbered, definition };

struct Picture {
    Alignment alignment = Alignment::flow;
    std::optional<std::string> file_name;
    std::optional<std::string> alternative_text;
};

/// Text is gathered into a run, which `flush_run` lays out in the modes then in force: call it before each tag. Tags
/// need not be balanced.
class Formatter {
public:
    Formatter(Typesetter& typesetter, int window_width) : typesetter_(typesetter), page_(typesetter, window_width) {}

    void add_text(std::string_view text);
    /// Outside preformatted text, all white space is one space, and none at the start of a block.
    void add_white_space(char character);
    void add_hard_space();
    void add_line_end();
    void flush_run();

    void set_emphasis(Emphasis emphasis, bool on);
    void set_preformatted(bool on);
    void set_centred(bool on);
    /// Where a heading or a picture goes unless its tag says otherwise.
    Alignment default_alignment(Alignment usual) const { return page_.centred() ? Alignment::centre : usual; }

    void break_line();
    void paragraph_break();
    void start_heading(Style style, Alignment alignment);
    void end_heading();
    void place_picture(const Picture& picture);
    void place_rule();

    void open_list(ListKind kind);
    void close_list();
    void list_item();
    void definition_term();
    void definition_data();

    /// Nothing more will be placed.
    bool full() const { return page_.over_limit() && !adding_notice_; }
    Document finish() &&;

private:
    struct List {
        ListKind kind;
        unsigned items = 0;
        bool indented = false;
    };
    struct Heading {
        Style style;
        Alignment alignment;
    };

    void lay_out(std::string_view text, Style style, Alignment alignment, bool wrap);
    std::size_t fit_piece(std::string_view text, Style style);
    LineRecord text_record(std::string_view text, Style style);
    void end_line();
    void ensure_new_line();
    void set_off_outermost_list();
    void set_indented(List& list, bool indented);
    void add_truncation_notice();

    Typesetter& typesetter_;
    PageLayout page_;

    std::string run_;
    bool after_space_ = true;
    bool glued_ = false;  ///< The run goes on with a word that a tag interrupted.
    bool paragraph_done_ = true;
    bool adding_notice_ = false;

    bool bold_ = false;
    bool italic_ = false;
    bool underlined_ = false;
    bool code_ = false;
    bool preformatted_ = false;
    std::optional<Heading> heading_;
    std::vector<List> lists_;
};

}  // namespace qv::help
