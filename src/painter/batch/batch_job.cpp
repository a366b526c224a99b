#include "painter/batch/batch_job.h"

namespace qv::painter {
namespace {

bool is_import(Action action) {
    return action == Action::import || action == Action::import_with_new_names || action == Action::import_overwriting;
}

}  // namespace

bool BatchJob::run(const Job& job) {
    const std::size_t missed_before = missed_.count();
    return run_steps(job) && missed_.count() == missed_before;
}

bool BatchJob::run_steps(const Job& job) {
    const auto input = screenset_.locate(job.files[0].name, job.files[0].extension);
    if (!input || !screenset_.start_empty()) return false;
    if (is_import(job.action)) {
        const auto output = output_path(job, *input);
        return output && tools_.import_text(*input) && save(*output, SaveForm::design);
    }

    const std::uint8_t printing = job.action == Action::print || job.action == Action::macro_copybook;
    tool_.loading_to_print = {printing, printing};
    if (announce_progress_) console_.write_line("Loading " + *input);
    const bool loaded = screenset_.load(*input, ScreensetFile::Warnings::ignored);
    tool_.loading_to_print = {};
    return loaded && act_on_loaded(job, *input);
}

/// An output that is not named is the file that was read, in its folder and its case, with the switch's extension.
/// Of a screenset found along the search path it is written here, under the name given.
FileArgument BatchJob::output_of(const Job& job, const std::string& input) const {
    const FileArgument& input_named = job.files[0];
    const bool derived = job.files_given == 1 && job.files[1].given();
    if (!derived || !screenset_.is_where_named(input_named.name, input_named.extension)) return job.files[1];
    return FileArgument{input}.with_extension(job.files[1].extension);
}

/// A named output keeps the extension that it is given. Only a screenset saved again in its own form may go over the
/// file that was read: anything else would lose it.
std::optional<std::string> BatchJob::output_path(const Job& job, const std::string& input) {
    const FileArgument output = output_of(job, input);
    if (job.action == Action::save) return screenset_.path_for_writing(output.name, output.extension);
    return screenset_.path_for_output(output.name, output.extension, input);
}

bool BatchJob::act_on_loaded(const Job& job, const std::string& input) {
    switch (job.action) {
    case Action::renumber_texts:
        return tools_.generate_texts(DbSaveFunction::renumber_and_write_texts, input) && save_again(input);
    case Action::number_new_texts:
        return tools_.generate_texts(DbSaveFunction::number_new_and_write_texts, input) && save_again(input);
    case Action::write_texts: return tools_.generate_texts(DbSaveFunction::write_texts, input);
    case Action::convert: return tools_.convert(job);
    default: break;
    }
    const auto output = output_path(job, input);
    return output && write_output(job.action, *output);
}

bool BatchJob::write_output(Action action, const std::string& path) {
    switch (action) {
    case Action::save: return save(path, SaveForm::design);
    case Action::save_run_time: return save(path, SaveForm::run_time);
    case Action::macro_copybook: return tools_.generate_macro_copybook(path);
    case Action::data_copybook: return data_copybook_.write(path);
    case Action::export_screenset: return tools_.export_text(path);
    case Action::print: return optional_tools_.print(path);
    // These forms are the exporter's own, and it has only the text form.
    case Action::export_year_form: return tools_.not_available(Message::year_form_export);
    default: return tools_.not_available(Message::third_form_export);
    }
}

/// Under the name of the file that was read, as a screenset.
bool BatchJob::save_again(const std::string& input) {
    const FileArgument target = FileArgument{input}.with_extension(screenset_extension);
    const auto path = screenset_.path_for_writing(target.name, target.extension);
    return path && save(*path, SaveForm::design);
}

bool BatchJob::save(const std::string& path, SaveForm form) {
    if (announce_progress_) console_.write_line("Saving " + path);
    return screenset_.save(path, form);
}

}  // namespace qv::painter
