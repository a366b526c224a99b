/*
 * Gathers text into a run, and lays it out piece by piece on the page when a tag, a line end or
 * the run's length calls for it. Three flags carry the state between calls: `after_space_`
 * swallows repeated white space, `glued_` marks a word that a tag has cut in two, and
 * `paragraph_done_` keeps empty lines from piling up. Blocks, lists and headings are built from
 * the same few steps for ending lines. `finish` comes last and uses up the formatter.
 */
#include "auxiliary/help/formatter.h"

#include "runtime/text_services.h"

namespace qv::help {
namespace {

/// Fitting a piece looks at the whole run, so a run is kept short.
constexpr std::size_t longest_run = 960;
constexpr std::size_t longest_picture_name = 242;
constexpr std::size_t deepest_list = 16;

// In widths of a character.
constexpr int indent_step = 6;
constexpr int marker_offset = 4;

// Leading spaces count towards the length: for "  ab cd" it is 4. Without a later space it is the
// whole text.
std::size_t first_word_length(std::string_view text) {
    return std::min(text.find(' ', text.find_first_not_of(' ')), text.size());
}

}  // namespace

void Formatter::add_text(std::string_view text) {
    run_ += text;
    after_space_ = false;
    if (run_.size() > longest_run) flush_run();
}

void Formatter::add_white_space(char character) {
    if (preformatted_) return add_text({&character, 1});
    if (after_space_) return;

    // A space at the start of a run means that the word before the tag was complete, so the next
    // one may go on a new line.
    if (run_.empty()) glued_ = false;
    add_text(" ");
    // Must follow `add_text`, which clears the flag.
    after_space_ = true;
}

void Formatter::add_hard_space() {
    // Makes the space count even after another one, so several hard spaces in a row all remain.
    after_space_ = false;
    add_white_space(' ');
}

void Formatter::add_line_end() {
    if (!preformatted_) return add_white_space(' ');
    flush_run();
    end_line();
}

void Formatter::flush_run() {
    const std::string run = std::exchange(run_, {});
    const Style style = heading_ ? heading_->style : body_style(code_ || preformatted_, bold_, italic_);

    if (run == " " && !preformatted_) {
        // It only keeps two words apart, and never begins a line.
        if (!page_.at_line_start()) page_.place(text_record(run, style), Alignment::flow);
    } else if (!run.empty()) {
        // Real text makes the next paragraph break count again; the lone space above does not.
        paragraph_done_ = false;
        lay_out(run, style, heading_ ? heading_->alignment : Alignment::flow, !preformatted_);
    }
}

void Formatter::set_emphasis(Emphasis emphasis, bool on) {
    // With no space before the tag, the word goes on behind it: in "un", tag, "do", the second
    // part must stay on the line of the first.
    if (!after_space_) glued_ = true;
    switch (emphasis) {
    case Emphasis::bold: bold_ = on; break;
    case Emphasis::italic: italic_ = on; break;
    case Emphasis::underline: underlined_ = on; break;
    case Emphasis::code: code_ = on; break;
    case Emphasis::link: break;  // A link cannot be followed, so it looks like other text.
    }
}

void Formatter::set_preformatted(bool on) {
    preformatted_ = on;
    page_.set_line_style(on ? Style::fixed : Style::normal);
    paragraph_break();
}

void Formatter::set_centred(bool on) {
    // The line already begun is ended first, so that it keeps the placing it was started with.
    ensure_new_line();
    page_.set_centred(on);
}

void Formatter::break_line() {
    end_line();
    after_space_ = true;
}

void Formatter::paragraph_break() {
    if (paragraph_done_) return;
    // Ends a line that holds something, and then one that is empty, which leaves one empty line.
    // Further breaks do nothing until something is placed.
    ensure_new_line();
    break_line();
    paragraph_done_ = true;
}

void Formatter::start_heading(Style style, Alignment alignment) {
    heading_ = {style, alignment};
    ensure_new_line();
    // An empty line goes above the heading unless the block before has already left one.
    if (!std::exchange(paragraph_done_, false)) end_line();
}

void Formatter::end_heading() {
    heading_.reset();
    break_line();
    // Claims the break as done though no empty line was left, so the text after a heading follows
    // directly beneath it.
    paragraph_done_ = true;
}

void Formatter::place_picture(const Picture& picture) {
    paragraph_done_ = after_space_ = false;
    if (picture.alignment != Alignment::flow) ensure_new_line();

    // Without a usable name, or when the picture's size cannot be found, the alternative text is
    // laid out in its place.
    const bool named = picture.file_name && picture.file_name->size() <= longest_picture_name;
    const auto size = named ? typesetter_.picture_size(*picture.file_name) : std::nullopt;
    if (!size) return lay_out(picture.alternative_text.value_or(""), Style::h3, picture.alignment, !preformatted_);

    // Moves to a new line only if this one has been begun; a picture wider than a whole line would
    // gain nothing by it.
    if (size->width > page_.room() && !page_.at_line_start()) end_line();
    page_.place({.width = size->width, .height = size->height, .text = *picture.file_name}, picture.alignment);
    if (page_.room() < 0) end_line();
}

void Formatter::place_rule() {
    ensure_new_line();
    page_.place_rule();
    break_line();
    paragraph_done_ = false;
}

void Formatter::open_list(ListKind kind) {
    if (lists_.size() == deepest_list) return;
    // Added before the spacing is set, and removed after it in `close_list`, so that a count of 1
    // means the outermost list both times.
    lists_.push_back({kind});
    set_off_outermost_list();
    set_indented(lists_.back(), kind != ListKind::definition);
}

void Formatter::close_list() {
    if (lists_.empty()) return;
    set_off_outermost_list();
    set_indented(lists_.back(), false);
    lists_.pop_back();
}

void Formatter::list_item() {
    if (lists_.empty() || lists_.back().kind == ListKind::definition) return;
    ensure_new_line();

    // By depth, counting every list that is open.
    constexpr std::string_view bullets = "o*-";
    List& list = lists_.back();
    const bool numbered = list.kind == ListKind::numbered;
    // Numbers start at 1, as the count is raised first. Bullets repeat after three levels: depths
    // 1 to 4 give "o", "*", "-" and "o".
    const std::string marker =
        numbered ? std::to_string(++list.items) + '.' : std::string(1, bullets[(lists_.size() - 1) % bullets.size()]);
    LineRecord record = text_record(marker, Style::normal);
    // The marker stays plain even if an underline is in force around the list.
    record.underlined = false;
    page_.hang(std::move(record), marker_offset * typesetter_.metrics(Style::normal).char_width);
}

// A term stands at the outer edge and its data is indented. Repeated terms or data change nothing,
// because `set_indented` acts only on a change.
void Formatter::definition_term() {
    if (!lists_.empty() && lists_.back().kind == ListKind::definition) set_indented(lists_.back(), false);
}

void Formatter::definition_data() {
    if (!lists_.empty() && lists_.back().kind == ListKind::definition) set_indented(lists_.back(), true);
}

Document Formatter::finish() && {
    flush_run();
    end_line();
    // Asked before the notice is added, since adding it makes `full` answer false.
    const bool truncated = full();
    if (truncated) add_truncation_notice();

    Document document = std::move(page_).finish();
    document.truncated = truncated;
    return document;
}

void Formatter::lay_out(std::string_view text, Style style, Alignment alignment, bool wrap) {
    while (!text.empty() && !full()) {
        // Text that does not wrap is placed in one piece. A length of 0 places nothing: the line
        // is ended below and the same text is tried again on a fresh one.
        const std::size_t length = wrap ? fit_piece(text, style) : text.size();
        if (length > 0) page_.place(text_record(text.substr(0, length), style), alignment);
        glued_ = false;

        text.remove_prefix(length);
        // The space at which the line breaks is dropped, so that it does not begin the next line.
        if (text.starts_with(' ')) text.remove_prefix(1);
        if (!text.empty()) {
            end_line();
        } else if (page_.room() < 0 && (wrap || alignment != Alignment::flow)) {
            // The last piece ran over the edge, so what follows starts on a new line. Preformatted
            // text in the flow is left alone, as its own line ends decide.
            break_line();
        }
    }
}

/// How much of the text goes on the current line. Never 0 at the start of a line, where waiting would not help.
std::size_t Formatter::fit_piece(std::string_view text, Style style) {
    const std::size_t fitting = typesetter_.fit(style, text, std::max(page_.room(), 0));
    if (fitting >= text.size()) return text.size();

    // A single letter is not left alone at the end of a line.
    const std::size_t length = trim_right(text.substr(0, break_position(text, fitting))).size();
    if (length >= 2) return length;
    // A glued word, or one at the start of a line, is placed whole even if it is too wide; the
    // room then becomes negative. Otherwise 0 sends it to the next line.
    return glued_ || page_.at_line_start() ? first_word_length(text) : 0;
}

LineRecord Formatter::text_record(std::string_view text, Style style) {
    return {.style = style,
            .width = typesetter_.width(style, text),
            .height = typesetter_.metrics(style).char_height,
            .underlined = underlined_,
            .text = std::string(text)};
}

void Formatter::end_line() {
    // Once the page is full, empty lines no longer lengthen it, but a line that holds something is
    // still closed.
    if (!full() || !page_.line_is_empty()) page_.end_line();
    glued_ = false;
}

void Formatter::ensure_new_line() {
    if (!page_.line_is_empty()) end_line();
    after_space_ = true;
}

void Formatter::set_off_outermost_list() {
    ensure_new_line();
    if (lists_.size() == 1) paragraph_break();
}

void Formatter::set_indented(List& list, bool indented) {
    // Acts only on a change, so each indent of a list is undone by one outdent of the same step.
    if (std::exchange(list.indented, indented) == indented) return;
    ensure_new_line();
    const int step = indent_step * typesetter_.metrics(Style::normal).char_width;
    indented ? page_.indent(step) : page_.outdent(step);
}

void Formatter::add_truncation_notice() {
    // Must come first: while the page counts as full, `lay_out` places nothing and the notice
    // would be lost.
    adding_notice_ = true;
    underlined_ = false;
    paragraph_break();
    page_.clear_indent();
    place_rule();
    end_line();
    for (const auto& [text, style] : {std::pair("Document too large to fit in window.", Style::h1),
                                      std::pair("The document has been truncated.", Style::h2)}) {
        lay_out(text, style, Alignment::centre, true);
        end_line();
    }
}

}  // namespace qv::help
