/*
 * Looks up a bar's tips and status texts in the bar's own message set, and warnings, box titles
 * and console notes in one set common to all bars. A message that is not found becomes an empty
 * text, so the box or console line still comes, without its words.
 */
#include "controls/bars/bar_texts.h"

#include "interfaces/fields.h"

namespace qv::controls {
namespace {

constexpr std::string_view warning_set = "bars";
constexpr std::size_t longest_text = 254;

}  // namespace

std::string BarTexts::operator[](std::uint16_t number) const {
    // Trailing blanks go before the cut, so a text of 254 characters followed by blanks stays
    // whole.
    return std::string(trim_right(catalogue_.text(set_, number).value_or("")).substr(0, longest_text));
}

void BarTexts::warn(WindowClasses& windows, ObjectRef window, BarWarning warning,
                    std::initializer_list<std::string_view> inserts, BarTitle title) const {
    windows.show_warning(window, catalogue_.text(warning_set, number_of(title)).value_or(""),
                         catalogue_.text(warning_set, number_of(warning), inserts).value_or(""));
}

void BarTexts::note_not_made(Console& console, std::string_view bar, GuiHandle window) const {
    const std::string handle = std::to_string(number_of(window));
    console.write_line(catalogue_.text(warning_set, number_of(BarNote::not_made), {bar, handle}).value_or(""));
}

void BarTexts::note_unknown_function(Console& console, std::string_view function) const {
    // The complaint fills a column of its own, so that the names line up.
    const Text<60> complaint = catalogue_.text(warning_set, number_of(BarNote::unknown_function)).value_or("");
    // With 60 characters of complaint and one blank, the name starts in column 62.
    console.write_line(std::string(complaint.padded()).append(" ").append(function));
}

}  // namespace qv::controls
