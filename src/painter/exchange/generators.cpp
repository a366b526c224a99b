#include "painter/exchange/generators.h"

#include "interfaces/lat2_window_records.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::painter {
namespace {

DbSaveFunction function_for(pnt::TextNumbering numbering) {
    if (numbering == pnt::TextNumbering::all) return DbSaveFunction::renumber_and_write_texts;
    return numbering == pnt::TextNumbering::new_texts ? DbSaveFunction::number_new_and_write_texts
                                                      : DbSaveFunction::write_texts;
}

}  // namespace

void Generators::data_copybook() {
    if (const auto path = choose_output("cpb")) write_data_copybook(*path);
}

bool Generators::write_data_copybook(const std::string& path) {
    messaging_.notices.send(Notice::flush_edits);
    const auto header = document_.header.read();
    if (!header || !siblings_.programs.require(ToolLibrary::exporters)) return false;

    CopybookOptionFlags options = copybook_options(*header);
    Lat2InitRecord interface;
    ToolResult result = ToolResult::done;
    ToolFileName name = path;
    if (!siblings_.programs.call_and_cancel("qvcobgen", {bytes_of(document_.tool), bytes_of(options),
                                                         bytes_of(interface), bytes_of(result), bytes_of(name)})) {
        return false;
    }
    if (result != ToolResult::done && result != ToolResult::given_up) {
        messaging_.messages.show_copybook_failure(result, path);
        return false;
    }
    document_.file.stamps.at_generation = document_.header.read().value_or(*header).data_block_stamp;
    if (result == ToolResult::done) announce(path);
    return true;
}

void Generators::macro_copybook() {
    const auto path = choose_output("cpy");
    if (!path || !siblings_.programs.require(ToolLibrary::exporters)) return;
    // The screenset now remembers the numbers that the copybook gave its objects.
    if (messaging_.messages.check(generate(DbSaveFunction::write_copybook, *path))) {
        document_.file.mark_changed();
        announce(*path);
    }
    siblings_.tools.take_changes();
}

void Generators::text_resources() {
    const DbSaveFunction function = function_for(clients_.screens[pnt::text_numbering]);
    if (messaging_.messages.check(generate(function, document_.file.name))) document_.file.mark_changed();
    siblings_.tools.take_changes();
}

void Generators::font_files() {
    ToolFileName resource_file = clients_.screens[pnt::font_resource_file];
    const std::string stored = std::string(bare_file_name(trim(resource_file.view())));
    const auto definitions = outside_.font_definitions(stored);
    if ((stored.empty() && document_.file.untitled()) || !definitions)
        return messaging_.messages.warn(Message::font_file_not_written);
    if (!stored.empty() && !outside_.may_write(*definitions)) return;
    if (!generate(DbSaveFunction::write_font_file, document_.file.name))
        return messaging_.messages.warn(Message::font_file_not_written);
    Text<256> definition_file = *definitions;
    siblings_.programs.call_if_installed(
        "qvfntgen", {bytes_of(document_.tool), bytes_of(resource_file), bytes_of(definition_file)});
}

/// Until the status line is next refreshed.
void Generators::announce(const std::string& path) {
    clients_.screens[pnt::status_help] = clients_.screens[pnt::status_help_copy] =
        messaging_.labels[Label::file_written] + path;
    clients_.screens.run(procedure::refresh_help_status);
}

std::optional<std::string> Generators::choose_output(const std::string& extension) {
    const auto chosen = siblings_.programs.choose_file({ChooserMode::write,
                                                        messaging_.labels[Label::generate_title],
                                                        document_.file.name_with(extension),
                                                        {extension},
                                                        clients_.screens[pnt::main_window]});
    return chosen ? screenset_.path_for_writing(*chosen, extension) : std::nullopt;
}

CopybookOptionFlags Generators::copybook_options(const DbHeadRecord& header) const {
    CopybookOptionFlags options = document_.options.copybook;
    options.prefix_fields_by_id = header.copybook.prefix_field_names;
    if (header.copybook_options_set != 1) return options;
    options.level_88_flags = header.copybook.level_88_flags;
    options.ansi_constants = header.copybook.ansi_constants;
    options.indexed_by_clauses = header.copybook.indexed_by;
    return options;
}

DbOutcome Generators::generate(DbSaveFunction function, std::string_view file_name) {
    messaging_.notices.send(Notice::flush_edits);
    DbOutcome outcome = Done{};
    siblings_.tools.lend([&] { outcome = clients_.database.screenset.generate(function, file_name); });
    return outcome;
}

}  // namespace qv::painter
