/*
 * Hands the screenset to sibling programs that write or read it in other forms. Each operation
 * first requires its program and sends flush_edits, so that the program does not work on a
 * screenset that lacks pending edits. It then fills a parameter block and makes the call. The
 * imports all end in apply, which reads the outcome from the ImportBlock; their blocks also carry
 * the id of the one heap in windows_.
 */
#include "painter/exchange/screenset_exchange.h"

#include <algorithm>

#include "runtime/whole_files.h"

namespace qv::painter {
namespace {

/// The text form goes by either name; the painter's own comes first.
std::string other_text_extension(std::string_view extension) {
    // The answer for "imp" is "txt"; any other extension, "txt" included, gives "imp".
    return extension == "imp" ? "txt" : "imp";
}

}  // namespace

void ScreensetExchange::export_screenset() {
    if (!siblings_.programs.require(ToolLibrary::exporters)) return;
    messaging_.notices.send(Notice::flush_edits);
    const auto path = export_path();
    if (!path) return;
    ExportBlock block{.mode = ExportMode::screenset};
    ToolObjectBlock object = siblings_.tools.current_object();
    ToolFileName name = *path;
    // Two things have to hold before success is shown: the call itself went through, and the
    // exporter left failed at 0.
    if (siblings_.tools.call("qvexport",
                             {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)}) &&
        block.failed == 0) {
        status_line_.show_help(Label::exported_to, *path);
    }
}

/// None when the person gives up. The chooser asks for itself before it replaces a file.
std::optional<std::string> ScreensetExchange::export_path() {
    const std::string_view extension = document_.options.text_extension;
    const std::string own = runtime_.file_names.as_there(document_.file.name_with(extension));
    const auto path = runtime_.file_names.for_writing(own, extension);
    // An untitled screenset goes straight to the chooser, and so does a name for which for_writing
    // gives none. If no file of that name is found, the path is used without a question; an answer
    // other than yes falls through to the chooser.
    if (!document_.file.untitled() && path) {
        if (!runtime_.files.info(*path)) return *path;
        constexpr unsigned no = 1;
        if (messaging_.messages.ask(Message::export_replace_question, MessageButtons::yes_no, {*path}, no) ==
            MessageAnswer::yes) {
            return *path;
        }
    }
    // Only the base is replaced, so the other parts of the name stay. With the text extension txt,
    // the name pattern becomes *.txt and imp is offered second.
    FileNameParts pattern = FileNameParts::split(document_.file.name_with(extension));
    pattern.base = "*";
    auto chosen =
        siblings_.programs.choose_file({.mode = ChooserMode::write,
                                        .title = messaging_.labels[Label::export_title],
                                        .proposal = pattern.join(),
                                        .extensions = {std::string(extension), other_text_extension(extension)}});
    // The exporter receives the name in a field of fixed width, so a longer path is refused here
    // and not cut short.
    if (chosen && chosen->size() > ToolFileName::width) {
        messaging_.messages.warn(Message::file_name_not_valid, {*chosen});
        return std::nullopt;
    }
    // The text form must not replace the screenset that it is made from. The warning ends the
    // export; the chooser is not opened again.
    if (chosen && same_file(runtime_.files, *chosen, document_.file.name)) {
        messaging_.messages.warn(Message::output_over_screenset, {*chosen});
        return std::nullopt;
    }
    return chosen;
}

void ScreensetExchange::import_file() {
    // With the text extension txt, the importer receives the pattern *.txt in place of a file
    // name.
    import_named("*." + std::string(document_.options.text_extension));
}

void ScreensetExchange::import_by_request(ImportRequest request) {
    switch (request) {
    case ImportRequest::importer:
        import_file();
        // It is loaded afresh for the next import.
        return siblings_.programs.cancel("qvimport");
    case ImportRequest::file_named_on_clipboard: {
        std::string name = gui_.system.clipboard_text().value_or("");
        // A line break at the end of the copied text becomes a blank that can be trimmed off; one
        // in the middle stays in the name as a blank.
        std::ranges::replace(name, '\n', ' ');
        name = std::string(trim(name));
        if (name.empty()) return messaging_.messages.warn(Message::no_file_name_on_clipboard);
        // A name wider than the field could not be passed on whole, so it is reported as not found
        // before the importer is called.
        if (name.size() > ToolFileName::width) return messaging_.messages.warn(Message::file_not_found, {name});
        return import_named(name);
    }
    }
}

void ScreensetExchange::import_named(const std::string& file_name) {
    if (!siblings_.programs.require(ToolLibrary::importers)) return;
    messaging_.notices.send(Notice::flush_edits);
    ImportBlock block{.window_list = windows_.id()};
    ToolObjectBlock object = siblings_.tools.current_object();
    ToolFileName name = file_name;
    if (siblings_.tools.call("qvimport", {bytes_of(document_.tool), bytes_of(block), bytes_of(object), bytes_of(name)}))
        apply(block);
}

void ScreensetExchange::import_maps(MapKind kind) {
    constexpr std::string_view map_importer = "qv3270g";
    if (!siblings_.programs.require(map_importer)) return;
    messaging_.notices.send(Notice::flush_edits);
    const std::string extension = kind == MapKind::bms ? "bms" : "mfs";
    const auto chosen = siblings_.programs.choose_file(
        {.title = messaging_.labels[Label::import_title], .proposal = "*." + extension, .extensions = {extension}});
    if (!chosen) return;
    if (chosen->size() > ToolFileName::width) return messaging_.messages.warn(Message::file_name_not_valid, {*chosen});

    ImportBlock block{.window_list = windows_.id()};
    ToolFileName name = *chosen;
    const bool called =
        siblings_.tools.call(map_importer, {bytes_of(document_.tool), bytes_of(block), bytes_of(name), bytes_of(kind)});
    // The importer is cancelled whether or not the call succeeded. The block is a local of this
    // method, so apply can still read it afterwards.
    siblings_.programs.cancel(map_importer);
    if (called) apply(block);
}

void ScreensetExchange::generate_screenset() {
    constexpr std::string_view generator = "qvcgener";
    if (!siblings_.programs.require(generator)) return;
    messaging_.notices.send(Notice::flush_edits);
    ImportBlock block{.window_list = windows_.id()};
    const bool called = siblings_.tools.call(generator, {bytes_of(document_.tool), bytes_of(block)});
    siblings_.programs.cancel(generator);
    if (called) apply(block);
}

void ScreensetExchange::apply(const ImportBlock& block) {
    // The id is forgotten before the outcome is tested, so this happens after a failed import or
    // one without changes too.
    document_.header.forget_id();
    // Only the value 1 in failed stops here. Any other value, together with a nonzero changed,
    // still marks the file changed and opens the view.
    if (block.failed == 1 || block.changed == 0) return;
    document_.file.mark_changed();
    view_.open();
}

}  // namespace qv::painter
