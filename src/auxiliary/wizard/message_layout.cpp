/*
 * Turns tagged message text into positioned runs by measuring it in the window's own font. The
 * loop takes one tag or one stretch of plain text at a time off the front, and plain text is cut
 * further into pieces that fit the line. Position, boldness and a pending line break live in the
 * object and link these steps.
 */
#include "auxiliary/wizard/message_layout.h"

namespace qv::wizard {
namespace {

constexpr std::string_view paragraph_tag = "<P>";
constexpr std::string_view join_tag = "<->";
constexpr std::string_view bold_tag = "<B>";
constexpr std::string_view end_bold_tag = "</B>";

constexpr std::string_view usual_face = "MS Sans Serif";
constexpr std::string_view double_byte_face = "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E";

std::size_t next_tag(std::string_view text) {
    std::size_t position = text.size();
    for (const std::string_view tag : {paragraph_tag, join_tag, bold_tag, end_bold_tag}) {
        position = std::min(position, text.find(tag));
    }
    return position;
}

bool accept(std::string_view& text, std::string_view tag) {
    if (!text.starts_with(tag)) return false;
    text.remove_prefix(tag.size());
    return true;
}

}  // namespace

void MessageFont::select(bool bold) {
    // bold_ is empty at first, so the first call sets a font whichever is asked for.
    if (std::exchange(bold_, bold) == bold) return;
    auto font = double_byte_ ? Lat2FontRecord::of(FontFlag::scalable, double_byte_face, 10)
                             : Lat2FontRecord::of(FontFlag::fixed_sizes, usual_face, 8);
    font.flags.set(FontFlag::bold, bold);
    gui_.fonts.set(window_, font);
}

std::vector<MessageRun> MessageLayout::lay_out(std::string_view message) {
    std::vector<MessageRun> runs;
    while (!message.empty()) {
        if (accept(message, join_tag)) {
            // With nothing behind it, not even a blank, it only ends the line.
            runs.push_back({message.empty() ? MessageRun::Kind::paragraph : MessageRun::Kind::join});
            // Leaving here skips the reset below, so the next message goes on at the same x_. Text
            // after the tag is dropped.
            if (!message.empty()) return runs;
        } else if (accept(message, paragraph_tag)) {
            runs.push_back({MessageRun::Kind::paragraph});
            // Text before the tag makes a line break due, so the next text starts a line on top of
            // the paragraph's own, and a blank line separates them.
            start_line();
        } else if (accept(message, bold_tag)) {
            bold_ = true;
        } else if (accept(message, end_bold_tag)) {
            bold_ = false;
        } else {
            const std::size_t length = next_tag(message);
            add_text(message.substr(0, length), runs);
            message.remove_prefix(length);
        }
    }
    x_ = left_margin;
    new_line_due_ = false;
    return runs;
}

void MessageLayout::add_text(std::string_view text, std::vector<MessageRun>& runs) {
    // Measuring depends on the window's current font, so it must be set first.
    font_.select(bold_);
    while (!text.empty()) {
        // A length of 0 makes no run but moves on to an empty line, where something is always
        // taken, so the loop ends.
        const std::string_view piece = text.substr(0, length_on_this_line(text));
        if (!piece.empty())
            runs.push_back({.text = std::string(piece),
                            .bold = bold_,
                            .x = x_,
                            .starts_line = std::exchange(new_line_due_, false)});
        x_ += gui_.texts.measure(window_, piece).value_or({}).width;

        text.remove_prefix(piece.size());
        if (!text.empty()) start_line();
    }
}

/// A line breaks after blanks or before a hyphen. A word that has no room is cut, and an empty line takes at least
/// one character.
std::size_t MessageLayout::length_on_this_line(std::string_view text) {
    // The right margin is as wide as the left.
    const auto fitting = static_cast<std::size_t>(gui_.texts.fit(window_, x_ + left_margin, text).value_or(0));
    if (fitting >= trim_right(text).size()) return text.size();

    // The byte just past the fitting ones counts too: with 3 fitting of "one two", the blank at 3
    // is found and the piece is "one ". In "well-known" with 8 fitting, the piece is "well".
    const std::size_t last_break = text.find_last_of(" -", fitting);
    if (last_break != std::string_view::npos && last_break > 0) return text.find_first_not_of(' ', last_break);
    return x_ == left_margin ? std::max<std::size_t>(fitting, 1) : 0;
}

void MessageLayout::start_line() {
    new_line_due_ = new_line_due_ || x_ != left_margin;
    x_ = left_margin;
}

}  // namespace qv::wizard
