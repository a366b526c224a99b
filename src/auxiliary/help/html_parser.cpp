/*
 * Turns HTML text into a document in one pass from front to back, telling a `Formatter` what it
 * meets. `format_html` calls `read_next` until the text is used up or the formatter is full; each
 * step takes off a character, a reference or a whole piece of markup. `Tag` splits the markup, and
 * the tables below map its upper-case names to formatter calls. The parser itself keeps only the
 * unread rest, so what an open tag changes is left to the formatter.
 */
#include "auxiliary/help/html_parser.h"

#include "auxiliary/help/formatter.h"
#include "auxiliary/help/tag.h"
#include "interfaces/digits.h"

namespace qv::help {
namespace {

constexpr std::size_t progress_step = 1024;

constexpr std::pair<std::string_view, Emphasis> emphasis_tags[] = {
    {"B", Emphasis::bold},      {"STRONG", Emphasis::bold}, {"I", Emphasis::italic}, {"ADDRESS", Emphasis::italic},
    {"U", Emphasis::underline}, {"CODE", Emphasis::code},   {"A", Emphasis::link},
};

constexpr std::pair<std::string_view, Style> heading_tags[] = {
    {"H1", Style::h1}, {"H2", Style::h2}, {"H3", Style::h3}, {"H4", Style::h4}, {"H5", Style::h5}, {"H6", Style::h6},
};

constexpr std::pair<std::string_view, ListKind> list_tags[] = {
    {"UL", ListKind::bulleted}, {"OL", ListKind::numbered}, {"DL", ListKind::definition}};

// Names are matched with their slash, so of these only P acts when it closes; a closing LI or BR
// matches nothing and is dropped.
constexpr std::pair<std::string_view, void (Formatter::*)()> simple_tags[] = {
    {"P", &Formatter::paragraph_break},  {"/P", &Formatter::paragraph_break}, {"BR", &Formatter::break_line},
    {"HR", &Formatter::place_rule},      {"LI", &Formatter::list_item},       {"DT", &Formatter::definition_term},
    {"DD", &Formatter::definition_data},
};

constexpr std::pair<std::string_view, Alignment> alignments[] = {{"LEFT", Alignment::left},
                                                                 {"MIDDLE", Alignment::centre},
                                                                 {"CENTER", Alignment::centre},
                                                                 {"RIGHT", Alignment::right}};

constexpr std::pair<std::string_view, std::string_view> named_references[] = {
    {"LT", "<"}, {"GT", ">"}, {"AMP", "&"}, {"NBSP", " "}, {"COPY", "(C)"}, {"TRADE", "(TM)"}};

template <typename Meaning, std::size_t Size>
std::optional<Meaning> look_up(const std::pair<std::string_view, Meaning> (&table)[Size], std::string_view name) {
    for (const auto& [known, meaning] : table) {
        if (known == name) return meaning;
    }
    return std::nullopt;
}

// A missing or unknown value, such as `TOP`, gives `otherwise`. Case and trailing blanks do not
// matter.
Alignment alignment_of(const Tag& tag, Alignment otherwise) {
    return look_up(alignments, to_upper(trim_right(tag.value_of("ALIGN").value_or("")))).value_or(otherwise);
}

class HtmlParser {
public:
    HtmlParser(std::string_view html, Formatter& formatter) : rest_(html), formatter_(formatter) {}

    bool done() const { return rest_.empty() || formatter_.full(); }
    std::size_t remaining() const { return rest_.size(); }

    // Must not be called once `done()` holds, since it takes the first character without a check.
    // A `<` that begins no markup, or an `&` that begins no known reference, is added as plain
    // text.
    void read_next() {
        const char c = rest_.front();
        rest_.remove_prefix(1);
        if (c == '<' && Tag::begins(rest_)) return read_markup();
        if (c == '&' && (read_named_reference() || read_numeric_reference())) return;
        add_character(c);
    }

private:
    bool accept(std::string_view text) {
        if (!rest_.starts_with(text)) return false;
        rest_.remove_prefix(text.size());
        return true;
    }

    void add_character(char c) {
        if (c == ' ' || c == '\t') return formatter_.add_white_space(c);
        if (c != '\r' && c != '\n') return formatter_.add_text({&c, 1});
        // CR LF and LF CR are each one line end: the second character is taken here, before it
        // could count again.
        accept(c == '\r' ? "\n" : "\r");
        formatter_.add_line_end();
    }

    // Looks ahead without taking anything, so that after a failed match the text behind the `&` is
    // still there to be read.
    std::string_view reference_name() const {
        constexpr std::size_t longest = 15;
        const std::string_view start = rest_.substr(0, longest);
        const auto end = std::ranges::find_if(start, [](char c) { return !is_letter(c) && !is_digit(c) && c != '#'; });
        return {start.begin(), end};
    }

    bool read_named_reference() {
        const auto replacement = look_up(named_references, to_upper(reference_name()));
        if (!replacement) return false;
        // The semicolon may be missing: `&copy 1` gives "(C) 1".
        accept(reference_name());
        accept(";");
        *replacement == " " ? formatter_.add_hard_space() : formatter_.add_text(*replacement);
        return true;
    }

    bool read_numeric_reference() {
        std::string_view name = reference_name();
        if (!name.starts_with('#')) return false;
        // Keeps `#` and the digits after it: `#65abc` becomes `#65`, while `#x41` shrinks to `#`,
        // is refused below and stays text.
        name = name.substr(0, name.find_first_not_of("0123456789", 1));
        if (name.size() < 2) return false;
        // A character holds one byte, and a larger number gives its last one: &#321; is an A.
        unsigned code = 0;
        // Reducing at each digit gives the same last byte as reducing at the end, and cannot
        // overflow: 3, 32, then 321 % 256 = 65.
        for (const char digit : name.substr(1)) code = (code * 10 + static_cast<unsigned>(digit - '0')) % 256;

        accept(name);
        accept(";");
        add_character(static_cast<char>(code));
        return true;
    }

    void read_markup() {
        formatter_.flush_run();
        if (accept("!--")) return skip_comment();
        const Tag tag = Tag::take(rest_);
        tag.name == "HEAD" ? skip_head() : apply(tag);
    }

    void skip_past(std::string_view end) {
        // `find` gives `npos` when `end` is absent; the smaller of the two then drops all that is
        // left.
        rest_.remove_prefix(std::min(rest_.find(end), rest_.size()));
        accept(end);
    }

    /// A comment ends at "--" and ">", which white space may part: "-- >" closes it as "-->" does.
    void skip_comment() {
        for (auto dashes = rest_.find("--"); dashes != std::string_view::npos; dashes = rest_.find("--")) {
            // Only the first dash is passed, since the second may begin the pair that closes: "--->".
            rest_.remove_prefix(dashes + 1);
            const auto close = rest_.find_first_not_of(" \t\r\n", 1);
            if (close != std::string_view::npos && rest_[close] == '>') return rest_.remove_prefix(close + 1);
        }
        rest_ = {};
    }

    void skip_head() {
        do {
            // `Tag::take` in the condition moves `rest_` on as well, so the other tags of the head
            // are used up there and the text between them here. Without a closing HEAD the whole
            // rest is skipped.
            skip_past("<");
        } while (!rest_.empty() && !(Tag::begins(rest_) && Tag::take(rest_).name == "/HEAD"));
    }

    void apply(const Tag& tag) {
        if (const auto operation = look_up(simple_tags, tag.name)) return (formatter_.**operation)();
        if (tag.name == "IMG") {
            return formatter_.place_picture({alignment_of(tag, formatter_.default_alignment(Alignment::flow)),
                                             tag.value_of("SRC"), tag.value_of("ALT")});
        }

        // From here on an opening and a closing tag share a name: `/B` gives `B` with `opens`
        // false. A name that matches nothing below is ignored.
        const bool opens = !tag.name.starts_with('/');
        const std::string_view name = std::string_view(tag.name).substr(opens ? 0 : 1);
        if (name == "PRE") return formatter_.set_preformatted(opens);
        if (name == "CENTER") return formatter_.set_centred(opens);
        if (const auto emphasis = look_up(emphasis_tags, name)) return formatter_.set_emphasis(*emphasis, opens);
        if (const auto list = look_up(list_tags, name))
            return opens ? formatter_.open_list(*list) : formatter_.close_list();
        if (const auto style = look_up(heading_tags, name)) {
            // The level of the closing tag is not looked at: `/H3` ends a heading that `H1` began.
            if (!opens) return formatter_.end_heading();
            formatter_.start_heading(*style, alignment_of(tag, formatter_.default_alignment(Alignment::left)));
        }
    }

    std::string_view rest_;
    Formatter& formatter_;
};

}  // namespace

Document format_html(std::string_view html, Typesetter& typesetter, int window_width,
                     const std::function<void(std::size_t)>& on_progress) {
    Formatter formatter(typesetter, window_width);
    HtmlParser parser(html, formatter);
    for (std::size_t reported = 0; !parser.done(); parser.read_next()) {
        // Taken before each step, so the number reported stays below the full length, and one long
        // comment can carry it on by far more than 1024.
        const std::size_t read = html.size() - parser.remaining();
        if (on_progress && read >= reported + progress_step) on_progress(reported = read);
    }
    return std::move(formatter).finish();
}

}  // namespace qv::help
