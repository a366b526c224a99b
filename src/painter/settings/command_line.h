// The painter's command line: at most one switch, and the file names that it takes.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace qv::painter {

enum class Action {
    open,  ///< No switch.
    open_marked,
    test,
    add_directory,
    wizard,
    no_restart,

    // The others need no window.
    save,
    save_run_time,
    export_screenset,
    export_third_form,
    export_year_form,
    import,
    import_with_new_names,
    import_overwriting,
    data_copybook,
    macro_copybook,
    renumber_texts,
    number_new_texts,
    write_texts,
    convert,
    print,
};

/// A name as it was given, and the extension that it gets if it has none.
struct FileArgument {
    std::string name;
    std::string extension;

    bool given() const { return !name.empty(); }
    std::string full_name() const;
    /// The same file with another extension, whatever it has now.
    FileArgument with_extension(std::string_view other) const;
};

/// One action, on the files of a command line or of a line in a list.
struct Job {
    Action action = Action::open;
    std::array<FileArgument, 3> files;
    std::size_t files_given = 0;
};

struct CommandLine {
    /// A switch that runs without windows and lacks its files, or has too many, is a fault of its own: the run
    /// ends with a report rather than opening the painter, where a build would wait for ever.
    enum class Fault { none, not_understood, too_long, batch_file_missing, batch_files_too_many };
    /// What the person may ask of the program in place of work, as of any program of the system.
    enum class Question { none, usage, version };

    /// `text_extension` is that of exported screensets. A line that is not understood is like an empty one.
    static CommandLine parse(std::span<const std::string> words, std::string_view text_extension);

    bool is_batch() const { return job.action >= Action::save; }

    Job job;
    bool is_list = false;  ///< The first file lists the files on which the action is done.
    Fault fault = Fault::none;
    Question question = Question::none;
    /// Of a batch fault: the switch as written, and the most files that it takes.
    std::string switch_given;
    std::size_t most_files = 0;
};

/// The longest command line, and the longest line of a list.
inline constexpr std::size_t longest_line = 256;

/// Blanks and tabs separate words; double quotes keep blanks inside one.
std::vector<std::string> split_words(std::string_view line);

/// What a line of a list asks for: an input file, and perhaps an output file. Nothing for a blank line, a comment,
/// or a line with more names.
std::optional<Job> job_of_list_line(Action action, std::string_view line, std::string_view text_extension);
/// Whether a line of a list holds more than blanks and a comment.
bool is_list_entry(std::string_view line);

}  // namespace qv::painter
