/*
 * Has the database generate a copybook, text resources or font definitions through
 * ScreensetGeneration, and reports a failure through the messages. The copybook and the texts can
 * change the screenset's own numbers, so success marks the file changed. Both then call
 * take_changes, whether or not the generation succeeded.
 */
#include "painter/exchange/generators.h"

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

void Generators::macro_copybook() {
    const auto path = output_.choose("cpy");
    // The person has already chosen a path when the exporters are looked for, so either test can
    // end the command before anything is generated.
    if (!path || !programs_.require(ToolLibrary::exporters)) return;
    // The screenset now remembers the numbers that the copybook gave its objects.
    if (messages_.check_output(generation_.generate(DbSaveFunction::write_copybook, *path), *path)) {
        file_.mark_changed();
        output_.announce(*path);
    }
    generation_.take_changes();
}

void Generators::text_resources() {
    const DbSaveFunction function = function_for(screens_[pnt::text_numbering]);
    if (messages_.check_output_beside(generation_.generate(function, file_.name), file_.name)) file_.mark_changed();
    generation_.take_changes();
}

void Generators::font_files() {
    ToolFileName resource_file = screens_[pnt::font_resource_file];
    const std::string stored = std::string(bare_file_name(trim(resource_file.view())));
    const auto definitions = outside_.font_definitions(stored);
    // An empty resource name stops only an untitled screenset here; a titled one goes on, provided
    // that font_definitions gives a path.
    if ((stored.empty() && file_.untitled()) || !definitions) return messages_.warn(Message::font_file_not_written);
    if (!stored.empty() && !outside_.may_write(*definitions)) return;
    if (!generation_.generate(DbSaveFunction::write_font_file, file_.name))
        return messages_.warn(Message::font_file_not_written);
    Text<256> definition_file = *definitions;
    programs_.call_if_installed("qvfntgen", {bytes_of(tool_), bytes_of(resource_file), bytes_of(definition_file)});
}

}  // namespace qv::painter
