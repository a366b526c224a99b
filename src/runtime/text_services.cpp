/*
 * Judges names, finds line breaks and measures text, for direct callers and, through small
 * adapters, for callers that pass a request and a text. The adapters take their input from those
 * two and write a result back into one of them, where there is a result. One table ties a
 * routine's name to its function and its slot in the record, so that registering the routines and
 * handing out their addresses cannot drift apart.
 */
#include "runtime/text_services.h"

namespace qv {
namespace {

bool is_letter_or_digit(char c) {
    return is_letter(c) || is_digit(c);
}

std::string_view field_of(const TxtMgrRequest& request, Bytes text) {
    return as_text(slice(text, 0, request.length));
}

void find_break(TxtMgrRequest& request, Bytes text) {
    // `start` is the room on the way in and the break position on the way out.
    request.start = static_cast<std::uint32_t>(break_position(as_text(text), request.start));
}

void find_first_non_blank(TxtMgrRequest& request, Bytes text) {
    const std::size_t found = field_of(request, text).find_first_not_of(' ');
    // Positions count from 1, which leaves 0 for an empty or blank field: two blanks before "AB"
    // give 3.
    request.start = found == std::string_view::npos ? 0 : static_cast<std::uint32_t>(found + 1);
}

void measure_text(TxtMgrRequest& request, Bytes text) {
    request.length = static_cast<std::uint32_t>(trim_right(field_of(request, text)).size());
}

void judge_name(TxtMgrRequest& request, Bytes text) {
    request.answer = number_of(check_name(field_of(request, text)));
}

/// Single-byte text has no shift states to work out.
void prepare_text(TxtMgrRequest&, Bytes) {}

void write_wide_blank(TxtMgrRequest&, Bytes text) {
    copy_padded({}, slice(text, 0, 2), ' ');
}

void measure_character(TxtMgrRequest& request, Bytes) {
    request.answer = 1;
}

struct Routine {
    std::string_view name;
    Native<Address> TxtMgrRecord::*slot;
    void (*function)(TxtMgrRequest&, Bytes);
};

constexpr Routine routines[] = {
    {"TXT-BREAK-POSITION", &TxtMgrRecord::break_position, find_break},
    {"TXT-FIRST-NON-BLANK", &TxtMgrRecord::first_non_blank, find_first_non_blank},
    {"TXT-TEXT-LENGTH", &TxtMgrRecord::text_length, measure_text},
    {"TXT-CHECK-NAME", &TxtMgrRecord::check_name, judge_name},
    {"TXT-PREPARE-TEXT", &TxtMgrRecord::prepare_text, prepare_text},
    {"TXT-WIDE-BLANK", &TxtMgrRecord::wide_blank, write_wide_blank},
    {"TXT-CHAR-LENGTH", &TxtMgrRecord::char_length, measure_character},
};

}  // namespace

NameVerdict check_name(std::string_view name) {
    name = trim_right(name);
    // Trailing blanks are gone by now, so a blank met in the loop below lies inside the name.
    if (name.empty() || !is_letter_or_digit(name.front())) return NameVerdict::bad_first_character;
    for (const char c : name) {
        if (c == ' ') return NameVerdict::embedded_blank;
        if (!is_letter_or_digit(c) && c != '-' && c != '_') return NameVerdict::bad_character;
    }
    if (!is_letter_or_digit(name.back())) return NameVerdict::bad_last_character;
    // "12-3" passes every check above and still fails here, for want of a letter.
    return std::any_of(name.begin(), name.end(), is_letter) ? NameVerdict::valid : NameVerdict::no_letter;
}

std::size_t break_position(std::string_view text, std::size_t room) {
    // This also keeps the index on the next line inside the text.
    if (room >= text.size()) return text.size();
    if (text[room] == ' ') return room;
    // For "AB CD", room 4 gives 3, just after the blank; room 2 has already returned 2, and room 1
    // finds no blank and gives 0.
    const std::size_t blank = text.substr(0, room).rfind(' ');
    return blank == std::string_view::npos ? 0 : blank + 1;
}

void add_text_service_entries(ProgramTable& programs) {
    for (const Routine& routine : routines) programs.add(routine.name, entry(routine.function));

    // The addresses are looked up when `txt-mgr` is called, through a reference, so the table must
    // outlive this entry.
    programs.add("txt-mgr", entry([&programs](TxtMgrRecord& record) {
                     for (const Routine& routine : routines) record.*routine.slot = programs.address_of(routine.name);
                 }));
}

}  // namespace qv
