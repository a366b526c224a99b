#include "painter/batch/batch_run.h"

#include "interfaces/progress_block.h"
#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

constexpr char end_of_file_mark = '\x1A';

bool is_import(Action action) {
    return action == Action::import || action == Action::import_with_new_names || action == Action::import_overwriting;
}

/// A CR alone ends a line too.
std::string with_plain_line_ends(std::string_view text) {
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == end_of_file_mark || text.substr(i).starts_with("\r\n")) continue;
        plain += text[i] == '\r' ? '\n' : text[i];
    }
    return plain;
}

}  // namespace

bool BatchRun::run(const CommandLine& line) {
    document_.tool.batch = 1;
    announce_loads_ = document_.tool.graphical == 0;
    document_.tool.graphical = 1;
    document_.tool.processing_list = line.is_list;
    return line.is_list ? run_list(line.job) : run_job(line.job);
}

bool BatchRun::run_list(const Job& list) {
    bool all_done = true;
    const auto jobs = read_list(list, all_done);
    if (!jobs) return false;

    for (std::size_t i = 0; i < jobs->size(); ++i) {
        const std::string input = (*jobs)[i].files[0].full_name();
        if (!show_progress((i + 1) * 100 / jobs->size(), input)) {
            messages_.warn(Message::list_stopped, {input});
            all_done = false;
            break;
        }
        all_done = run_job((*jobs)[i]) && all_done;
    }
    show_progress(ProgressBlock::finished, {});
    return all_done;
}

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
        const auto job = job_of_list_line(list.action, line, document_.options.text_extension);
        if (job && line.size() > longest_line) {
            messages_.warn(Message::list_line_too_long, {*path, std::to_string(number)});
            complete = false;
        } else if (job) {
            jobs.push_back(*job);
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

bool BatchRun::run_job(const Job& job) {
    const std::size_t missed_before = missed_.count();
    return run_steps(job) && missed_.count() == missed_before;
}

bool BatchRun::run_steps(const Job& job) {
    const auto input = screenset_.locate(job.files[0].name, job.files[0].extension);
    if (!input || !screenset_.start_empty()) return false;
    if (is_import(job.action)) return import_text(*input, output_of(job, *input));

    const std::uint8_t printing = job.action == Action::print || job.action == Action::macro_copybook;
    document_.tool.loading_to_print = {printing, printing};
    if (announce_loads_) console_.write_line("Loading " + *input);
    const bool loaded = screenset_.load(*input, ScreensetFile::Warnings::ignored);
    document_.tool.loading_to_print = {};
    return loaded && act_on_loaded(job, *input);
}

/// An output that is not named is the file that was read, in its folder and its case, with the switch's extension.
/// Of a screenset found along the search path it is written here, under the name given.
FileArgument BatchRun::output_of(const Job& job, const std::string& input) const {
    const FileArgument& input_named = job.files[0];
    const bool derived = job.files_given == 1 && job.files[1].given();
    if (!derived || !screenset_.is_where_named(input_named.name, input_named.extension)) return job.files[1];
    return FileArgument{input}.with_extension(job.files[1].extension);
}

bool BatchRun::act_on_loaded(const Job& job, const std::string& input) {
    const FileArgument output = output_of(job, input);
    const FileArgument itself{input};
    switch (job.action) {
    case Action::save: return save(output);
    case Action::save_run_time: return save(output, SaveForm::run_time);
    case Action::renumber_texts: return generate_texts(DbSaveFunction::renumber_and_write_texts, input) && save(itself);
    case Action::number_new_texts:
        return generate_texts(DbSaveFunction::number_new_and_write_texts, input) && save(itself);
    case Action::write_texts: return generate_texts(DbSaveFunction::write_texts, input);
    case Action::macro_copybook: return generate_macro_copybook(output.given() ? output : itself.with_extension("cpy"));
    case Action::convert: return convert(job);
    default: return write_output_line(job.action, output);
    }
}

bool BatchRun::write_output_line(Action action, const FileArgument& output) {
    const auto path = screenset_.path_for_writing(output.name, output.extension);
    if (!path) return false;
    if (action == Action::data_copybook) return generators_.write_data_copybook(*path);
    if (action == Action::export_screenset) return export_text(*path);
    if (action == Action::print) return optional_tools_.print(*path);
    // These forms are the exporter's own, and it has only the text form.
    return not_available(
        messages_.text(action == Action::export_year_form ? Message::year_form_export : Message::third_form_export));
}

bool BatchRun::export_text(const std::string& path) {
    if (!siblings_.require(ToolLibrary::exporters)) return false;
    ExportBlock block{.mode = ExportMode::screenset};
    ToolObjectBlock object;
    ToolFileName name = path;
    return siblings_.call("qvexport", {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)}) &&
           block.failed == 0;
}

bool BatchRun::import_text(const std::string& input, const FileArgument& output) {
    if (!siblings_.require(ToolLibrary::importers)) return false;
    ImportBlock block;
    ToolObjectBlock object;
    ToolFileName name = input;
    const bool imported =
        siblings_.call("qvimport", {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)}) &&
        block.failed == 0;
    return imported && save(output);
}

bool BatchRun::save(const FileArgument& file, SaveForm form) {
    const FileArgument target =
        file.with_extension(form == SaveForm::design ? screenset_extension : run_time_extension);
    const auto path = screenset_.path_for_writing(target.name, target.extension);
    return path && screenset_.save(*path, form);
}

bool BatchRun::generate_texts(DbSaveFunction function, const std::string& input) {
    return siblings_.require(ToolLibrary::tools) && messages_.check(database_.screenset.generate(function, input));
}

bool BatchRun::generate_macro_copybook(const FileArgument& output) {
    const auto path = screenset_.path_for_writing(output.name, output.extension);
    return path && siblings_.require(ToolLibrary::exporters) &&
           messages_.check(database_.screenset.generate(DbSaveFunction::write_copybook, *path));
}

bool BatchRun::convert(const Job& job) {
    ConversionRequest request{.object_name = job.files_given > 1 ? job.files[1].name : "",
                              .output_file = job.files[2].full_name()};
    return siblings_.call("QV2VXF", {bytes_of(request)});
}

bool BatchRun::not_available(std::string_view feature) {
    messages_.report_not_available(feature);
    return false;
}

}  // namespace qv::painter
