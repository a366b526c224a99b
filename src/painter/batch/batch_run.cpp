/*
 * Switches the tool block to batch work, then hands a single job, or each job of a list in turn,
 * to the shared BatchJob. A list is read to its end before its first job starts, so every line
 * that cannot be used is reported before any work is done. Such a line or a failed job makes the
 * result false, but the remaining jobs still run. Only an answer from the progress display ends a
 * list early.
 */
#include "painter/batch/batch_run.h"

#include "interfaces/progress_block.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

constexpr char end_of_file_mark = '\x1A';

/// A CR alone ends a line too.
std::string with_plain_line_ends(std::string_view text) {
    // The CR of a CR LF pair is dropped and its LF copied on the next pass, so "A\r\nB\rC" becomes
    // "A\nB\nC". An end-of-file mark is dropped wherever it stands.
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == end_of_file_mark || text.substr(i).starts_with("\r\n")) continue;
        plain += text[i] == '\r' ? '\n' : text[i];
    }
    return plain;
}

}  // namespace

bool BatchRun::run(const CommandLine& line) {
    tool_.batch = 1;
    messages_.set_batch_run();
    // Has to come before `graphical` is set to 1 below, or no system would have its progress
    // announced.
    jobs_.announce_progress(tool_.graphical == 0);
    tool_.graphical = 1;
    tool_.processing_list = line.is_list;
    return line.is_list ? run_list(line.job) : jobs_.run(line.job);
}

bool BatchRun::run_list(const Job& list) {
    bool all_done = true;
    const auto jobs = read_list(list, all_done);
    if (!jobs) return false;

    for (std::size_t i = 0; i < jobs->size(); ++i) {
        const std::string input = (*jobs)[i].files[0].full_name();
        // Shown before the job runs: three jobs give 33, 66 and 100, and a stop leaves the job
        // just named undone.
        if (!show_progress((i + 1) * 100 / jobs->size(), input)) {
            messages_.warn(Message::list_stopped, {input});
            all_done = false;
            break;
        }
        // run() stands on the left so that an earlier failure does not keep this job from running.
        all_done = jobs_.run((*jobs)[i]) && all_done;
    }
    show_progress(ProgressBlock::list_finished, {});
    return all_done;
}

// No value means that the list itself could not be had. Lines that were left out only clear
// `complete`.
std::optional<std::vector<Job>> BatchRun::read_list(const Job& list, bool& complete) {
    const auto path = screenset_.locate(list.files[0].name, list.files[0].extension);
    if (!path) return std::nullopt;
    const auto contents = read_file(files_, *path);
    if (!contents) {
        messages_.warn(Message::list_unreadable, {*path});
        return std::nullopt;
    }

    std::vector<Job> jobs;
    const std::string text = with_plain_line_ends(as_text(*contents));
    std::size_t number = 0;
    for (const std::string_view line : split_lines(text)) {
        ++number;
        const auto job = job_of_list_line(list.action, line, options_.text_extension);
        if (job && line.size() > longest_line) {
            messages_.warn(Message::list_line_too_long, {*path, std::to_string(number)});
            complete = false;
        } else if (job) {
            jobs.push_back(*job);
        } else if (is_list_entry(line)) {
            messages_.warn(Message::list_line_not_understood, {*path, std::to_string(number)});
            complete = false;
        }
    }
    return jobs;
}

/// False when the person asks to stop.
bool BatchRun::show_progress(std::size_t percentage, const std::string& name) {
    ProgressBlock progress{
        .percentage = static_cast<std::uint16_t>(percentage), .function = 0, .text = "Processing " + name};
    progress.text_length = progress.text.width;
    siblings_.call_if_installed(progress_program, {bytes_of(progress)});
    return progress.answer != ProgressBlock::stop_asked;
}

}  // namespace qv::painter
