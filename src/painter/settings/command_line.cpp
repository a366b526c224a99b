/*
 * Turns the words of a command line into one job or a fault. The first word is looked up in a
 * table of switches, and the names after it are matched against the counts and extensions of that
 * row; the wizard's tokens are picked out by a path of their own. Lines of a list file are split
 * into words here and go through the same table and the same matching, so a file is treated alike
 * whether it comes from a list or from the command line.
 */
#include "painter/settings/command_line.h"

#include "interfaces/text.h"
#include "runtime/file_names.h"

namespace qv::painter {
namespace {

/// Stands for the extension of exported screensets, which depends on the system.
constexpr std::string_view text = "?";

// Extensions go by position with the files of a job. Required and optional together must not
// exceed three, the number of slots in both arrays.
struct Switch {
    std::string_view name;
    Action action;
    std::size_t required;
    std::size_t optional;
    std::array<std::string_view, 3> extensions;
    std::string_view list_name;  ///< Of the switch that does the same for each line of a list.
};

constexpr Switch switches[] = {
    {"E", Action::export_screenset, 1, 1, {"GS", text}, "EB"},
    {"E3", Action::export_third_form, 1, 1, {"GS", text}},
    {"YE", Action::export_year_form, 1, 1, {"GS", "Y20"}, "YB"},
    {"G", Action::data_copybook, 1, 1, {"GS", "CPB"}, "GB"},
    {"I", Action::import, 1, 1, {text, "gs"}},
    {"IN", Action::import_with_new_names, 1, 1, {text, "gs"}},
    {"IO", Action::import_overwriting, 1, 1, {text, "gs"}, "IB"},
    {"VXF", Action::convert, 1, 2, {"GS", "", "VXF"}},
    {"NI", Action::renumber_texts, 1, 0, {"GS"}},
    {"NN", Action::number_new_texts, 1, 0, {"GS"}},
    {"NE", Action::write_texts, 1, 0, {"GS"}},
    // In lower case, as the COPY statements that name it are written.
    {"VO", Action::macro_copybook, 1, 1, {"GS", "cpy"}, "VOB"},
    {"P", Action::print, 1, 1, {"GS", "LIS"}},
    {"RS", Action::save_run_time, 1, 1, {"GS", "rs"}, "RB"},
    {"S", Action::save, 1, 1, {"GS", "gs"}},
    {"T", Action::test, 1, 0, {"GS"}},
    {"X", Action::open_marked, 1, 0, {"GS"}},
    {"PB", Action::add_directory, 1, 1, {"", "GS"}},
    {"NS", Action::wizard, 0, 0, {}},
    {"NR", Action::no_restart, 0, 0, {}},
};
// Kept out of the table, so that no word can match its empty name. It takes no file or one.
constexpr Switch no_switch{"", Action::open, 0, 1, {"gs"}};

const Switch* find_switch(std::string_view word) {
    // A word needs a character after its "-" or "/". The name sought is therefore never empty and
    // cannot match rows whose list_name is empty.
    if (word.size() < 2 || (word[0] != '-' && word[0] != '/')) return nullptr;
    const std::string name = to_upper(word.substr(1));
    const auto found =
        std::ranges::find_if(switches, [&](const Switch& s) { return s.name == name || s.list_name == name; });
    return found == std::end(switches) ? nullptr : found;
}

std::string extension_of(const Switch& row, std::size_t slot, std::string_view text_extension) {
    if (row.extensions[slot] != text) return std::string(row.extensions[slot]);
    std::string extension = to_upper(text_extension);
    // Only the last character changes, so "txt" becomes "TX3". The text extension must not be
    // empty here.
    if (row.action == Action::export_third_form) extension.back() = '3';
    return extension;
}

std::optional<Job> job_of(const Switch& row, std::span<const std::string> names, std::string_view text_extension) {
    if (names.size() < row.required || names.size() > row.required + row.optional) return std::nullopt;
    if (std::ranges::any_of(names, [](const std::string& name) { return trim(name).empty(); })) return std::nullopt;

    Job job{.action = row.action, .files_given = names.size()};
    for (std::size_t slot = 0; slot < names.size(); ++slot) {
        job.files[slot] = {names[slot], extension_of(row, slot, text_extension)};
    }
    // Only actions from save onwards in the enumeration derive a name, so the order of Action
    // matters. The first slot without a name is filled from the first file: VXF with one name
    // derives the second file and leaves the third empty, and with two names it derives the third.
    // files_given still counts only the names that were written.
    const bool derives = row.action >= Action::save && names.size() < row.required + row.optional;
    if (derives) job.files[names.size()] = job.files[0].with_extension(extension_of(row, names.size(), text_extension));
    return job;
}

bool too_long(std::span<const std::string> words, const Job& job) {
    std::size_t length = 0;
    for (const std::string& word : words) length += word.size() + 1;
    // Every word is counted with a blank after it, which is one more than the line has: words of 3
    // and 5 characters give 10 for a line of 9. Full names are tested too, since an added
    // extension can make one too long.
    return length > longest_line + 1 ||
           std::ranges::any_of(job.files, [](const FileArgument& file) { return !Text<255>::holds(file.full_name()); });
}

/// The wizard names its process and its block in tokens "/PID=" and "/ShMem=", each running from its "/" to the next
/// blank. Other tokens are passed over, and the first of each name counts; one that is missing is for the hand-over
/// to report.
Job wizard_job(std::span<const std::string> words) {
    Job job{.action = Action::wizard};
    const auto take = [&job](std::string_view token) {
        for (auto& [slot, name] : {std::pair{0, "/PID="}, std::pair{1, "/ShMem="}}) {
            FileArgument& file = job.files[slot];
            if (!token.starts_with(name) || !file.name.empty()) continue;
            file.name = token;
            ++job.files_given;
        }
    };
    for (const std::string_view word : words) {
        // Every "/" may begin a token, also inside a word: "/PID=1/ShMem=a" fills the first slot
        // with the whole word and the second with "/ShMem=a".
        for (std::size_t at = word.find('/'); at != std::string_view::npos; at = word.find('/', at + 1)) {
            take(word.substr(at));
        }
    }
    return job;
}

bool begins_comment(const std::string& word) {
    return word.starts_with(';') || word.starts_with('*');
}

}  // namespace

std::string FileArgument::full_name() const {
    return with_default_extension(name, extension);
}

// For "orders.gs" and "cpy" the name becomes "orders." and the extension "cpy". With no new
// extension, no period is added.
FileArgument FileArgument::with_extension(std::string_view other) const {
    FileNameParts parts = FileNameParts::split(name);
    parts.extension.clear();
    // The period keeps the end of a base name such as "orders.old" from being taken for an extension.
    return {parts.join() + (other.empty() ? "" : "."), std::string(other)};
}

CommandLine CommandLine::parse(std::span<const std::string> words, std::string_view text_extension) {
    // A script may pass a name that it does not have: blank words at the end of the line are none.
    while (!words.empty() && trim(words.back()).empty()) words = words.first(words.size() - 1);
    if (!words.empty() && (words.front() == "--help" || words.front() == "-h")) return {.question = Question::usage};
    if (!words.empty() && words.front() == "--version") return {.question = Question::version};
    const Switch* row = words.empty() ? nullptr : find_switch(words.front());
    // find_switch accepts either name of a row, so the word is compared again to learn which of
    // the two it was.
    const bool is_list = row && equal_ignoring_case(words.front().substr(1), row->list_name);

    std::optional<Job> job;
    if (is_list) {
        job = job_of({.action = row->action, .required = 1, .extensions = {"BTC"}}, words.subspan(1), text_extension);
    } else if (row && row->action == Action::wizard) {
        job = wizard_job(words.subspan(1));
    } else if (row) {
        job = job_of(*row, words.subspan(1), text_extension);
    } else if (words.empty() || !words.front().starts_with('-')) {
        job = job_of(no_switch, words, text_extension);
    }

    // Tested before the other faults, so the length is reported even for a line that gave no job.
    if (too_long(words, job.value_or(Job{}))) return {.fault = Fault::too_long};
    if (!job && row && (is_list || row->action >= Action::save)) {
        const std::size_t most = is_list ? 1 : row->required + row->optional;
        // "-E" with three names exceeds its most of 2 and has too many. With no name, or with a
        // blank one among an allowed number, it counts as missing.
        const bool too_many = words.size() - 1 > most;
        return {.fault = too_many ? Fault::batch_files_too_many : Fault::batch_file_missing,
                .switch_given = words.front(),
                .most_files = most};
    }
    if (!job) return {.fault = Fault::not_understood};
    return {.job = *job, .is_list = is_list};
}

std::vector<std::string> split_words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while ((i = line.find_first_not_of(" \t", i)) != std::string_view::npos) {
        std::string word;
        bool quoted = false;
        // A quote may open or close anywhere in a word and is dropped: "my file".gs gives one
        // word, my file.gs. A tab ends the word even inside quotes.
        for (; i < line.size() && line[i] != '\t' && (quoted || line[i] != ' '); ++i) {
            if (line[i] == '"') {
                quoted = !quoted;
            } else {
                word += line[i];
            }
        }
        // A quote left open takes in the blanks up to the end of the line or the next tab, so
        // those at its end are cut.
        words.emplace_back(quoted ? trim_right(word) : word);
    }
    return words;
}

std::optional<Job> job_of_list_line(Action action, std::string_view line, std::string_view text_extension) {
    std::vector<std::string> names = split_words(line);
    // A comment starts at a word that begins with its mark: "a.gs ; note" leaves one name, while
    // "a;b" is a name in itself.
    names.erase(std::ranges::find_if(names, begins_comment), names.end());

    // The action must have a row in the table; Action::open has none.
    Switch row = *std::ranges::find(switches, action, &Switch::action);
    row.optional = 1;
    return job_of(row, names, text_extension);
}

// A line with three names is an entry although job_of_list_line returns nothing for it, which sets
// it apart from a blank line or a comment.
bool is_list_entry(std::string_view line) {
    const std::vector<std::string> words = split_words(line);
    return !words.empty() && !begins_comment(words.front());
}

}  // namespace qv::painter
