#include "tools/macro/macro_processor.h"

#include "platform/write_failure.h"
#include "runtime/whole_files.h"

namespace qv {
namespace {

/// Some callers pad with blanks and others with zero bytes.
template <std::size_t N>
std::string_view content_of(const Text<N>& field) {
    return trim(before_nul(field.padded()));
}

}  // namespace

void MacroProcessor::call(MacroCallBlock& block) {
    const auto fault = perform(block);
    block.failed = fault.has_value();
    block.file_status = number_of(fault ? fault->file_status : FileStatus::ok);
    if (!fault) return;

    output_.reset();
    const std::string why = platform::why_not_written(runtime_.messages, fault->file_status);
    block.message = runtime_.messages.text(macro_program, number_of(fault->message), {fault->subject, why})
                        .value_or(fault->subject);
}

auto MacroProcessor::perform(const MacroCallBlock& block) -> std::optional<Fault> {
    switch (block.function) {
    case MacroFunction::start:
        macros_ = {};
        values_.clear();
        output_.reset();
        return std::nullopt;
    case MacroFunction::open_macro_file: return open_macro_file(bare_file_name(block.macro_file.padded()));
    case MacroFunction::prepare: return std::nullopt;
    case MacroFunction::open_output: return open_output(bare_file_name(block.output_file.padded()));
    case MacroFunction::take_values:
        take_values(block.values);
        // A template may say in which mode it was written.
        values_["MODE"] = content_of(block.mode);
        return std::nullopt;
    case MacroFunction::expand: return expand(content_of(block.section));
    case MacroFunction::finish: return finish();
    }
    return Fault{Message::bad_function, std::to_string(number_of(block.function))};
}

auto MacroProcessor::open_macro_file(std::string_view name) -> std::optional<Fault> {
    const Fault fault{Message::macro_file_not_read, std::string(name)};
    auto path = runtime_.file_names.locate(name);
    if (!path) path = runtime_.file_names.locate("$QVGDIR/macros/" + std::string(name));
    if (!path) return fault;

    const auto text = read_file(runtime_.files, *path);
    if (!text) return fault;
    macros_ = tools::MacroFile(as_text(*text));
    return std::nullopt;
}

auto MacroProcessor::open_output(std::string_view name) -> std::optional<Fault> {
    const auto path = runtime_.file_names.for_writing(name);
    if (!path) return Fault{Message::output_not_opened, std::string(name), FileStatus::bad_name};
    if (const FileStatus status = try_writing(*path); status != FileStatus::ok) {
        return Fault{Message::output_not_opened, *path, status};
    }
    output_ = Output{.path = *path};
    return std::nullopt;
}

FileStatus MacroProcessor::try_writing(const std::string& path) {
    if (runtime_.files.info(path)) {
        const auto opened = runtime_.files.open(path, OpenMode::update);
        return opened ? FileStatus::ok : opened.error();
    }
    const auto created = runtime_.files.open(path, OpenMode::create_new);
    return created ? runtime_.files.remove(path) : created.error();
}

void MacroProcessor::take_values(std::span<const MacroValue> values) {
    for (const MacroValue& entry : values) {
        if (!content_of(entry.key).empty()) values_[to_upper(content_of(entry.key))] = content_of(entry.value);
    }
}

auto MacroProcessor::expand(std::string_view section) -> std::optional<Fault> {
    if (!output_) return Fault{Message::no_output, std::string(section)};
    const auto text = macros_.expand(section, values_);
    if (!text) return Fault{Message::no_such_section, std::string(section)};
    output_->text += *text;
    return std::nullopt;
}

auto MacroProcessor::finish() -> std::optional<Fault> {
    const auto output = std::exchange(output_, std::nullopt);
    if (!output) return std::nullopt;
    const WriteOutcome written = replace_file(runtime_.files, output->path, as_bytes(output->text));
    if (written) return std::nullopt;
    return Fault{Message::output_not_written, output->path, written.status};
}

}  // namespace qv
