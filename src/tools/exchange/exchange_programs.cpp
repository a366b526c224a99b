/*
 * Carries the text form between the database and a file or a heap. An export obtains its text in
 * full before it replaces the file or fills the clip heap; an import first settles where its text
 * lies, as a `Source`, and then hands it to the import functions with a reader that calls
 * `picparse` for pictures. The caller gets its answer in the block: `failed` is set at the start
 * and goes back to 0 on success. Refusals and the list of changes reach the person through the
 * message set, and a measuring import stays silent.
 */
#include "tools/exchange/exchange_programs.h"

#include <cctype>

#include "interfaces/fem_records.h"
#include "interfaces/painter/object_kind.h"
#include "interfaces/pic_parse_block.h"
#include "platform/file_chooser_client.h"
#include "platform/write_failure.h"
#include "runtime/whole_files.h"
#include "tools/exchange/text_import.h"

namespace qv {
namespace {

constexpr std::string_view message_set = "qvexchange";
constexpr std::string_view text_extension = "txt";
constexpr MessageStyle warning{.icon = MessageIcon::warning};

/// Both extensions of the text form, that of the proposal first, so that the chooser lists the files it names.
std::vector<std::string> offered_extensions(std::string_view proposal) {
    // A proposal such as "FORM.IMP" lists imp before txt; one with another extension, or with
    // none, lists txt first.
    const bool imp_first = equal_ignoring_case(FileNameParts::split(proposal).extension, "imp");
    return imp_first ? std::vector<std::string>{"imp", std::string(text_extension)}
                     : std::vector<std::string>{std::string(text_extension), "imp"};
}

/// The screenset's own words for a refusal, as the painter shows them, in the middle of a sentence.
std::optional<std::string> words_for(MessageCatalogue& messages, const DbFailure& failure) {
    const unsigned number = number_of(failure.code);
    const auto text = messages.text(db_message_set, number, {std::to_string(failure.detail), failure.name});
    const auto lines = text ? split_lines(*text) : std::vector<std::string_view>{};
    // Without words here, `report_fault` falls back on the text of the fault itself.
    if (lines.empty() || lines.front().empty()) return std::nullopt;
    std::string words(lines.front());
    if (words.ends_with('.')) words.pop_back();
    // The sentence's own first word goes into lower case, a name that begins it keeps its own.
    constexpr std::string_view mark = "\x01";
    // The message is fetched again with the mark in place of both inserts. If the result starts
    // with the mark, the sentence opens with an inserted name, whose case has to stay; otherwise
    // its first letter is lowered.
    const auto probe = messages.text(db_message_set, number, {mark, mark});
    if (!probe || !probe->starts_with(mark)) {
        // The cast to unsigned char is needed because `std::tolower` is undefined for the negative
        // values that a plain char may have.
        words.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(words.front())));
    }
    return words;
}

bool is_window(ObjectKind kind) {
    return kind == ObjectKind::window || kind == ObjectKind::dialog_box || kind == ObjectKind::message_box;
}

}  // namespace

void Exchange::show(Message message, std::vector<std::string> inserts) {
    messages_.show(message_set, number_of(message), warning, std::move(inserts));
}

std::string Exchange::text_of(unsigned number, std::vector<std::string> inserts, bool as_given) {
    // Missing inserts become empty strings and those after the fourth are dropped. The views in
    // `filled` point into this vector, so it must have its final size before they are taken.
    inserts.resize(4);
    const std::initializer_list<std::string_view> filled{inserts[0], inserts[1], inserts[2], inserts[3]};
    const auto text = as_given ? runtime_.messages.text_as_given(message_set, number, filled)
                               : runtime_.messages.text(message_set, number, filled);
    // A number without a text is shown as its digits, so 180 would appear as "180".
    return text.value_or(std::to_string(number));
}

std::optional<std::string> Exchange::file_for(ChooserMode mode, const ToolFileName& file_name) {
    const std::string given = file_name.str();
    if (!given.empty() && given.find('*') == std::string::npos) {
        // A name that cannot be located is returned as given, so that the failing read can report
        // it by that name.
        if (mode == ChooserMode::read) return runtime_.file_names.locate(given, text_extension).value_or(given);
        const auto path = runtime_.file_names.for_writing(given, text_extension);
        if (!path) return given;
        return *path;
    }
    // Reached with a blank name or one that holds an asterisk. A pattern such as "*.imp" goes to
    // the chooser as its proposal, a blank becomes "*.txt".
    return choose_file(
        runtime_.programs,
        {.mode = mode,
         .title = text_of(number_of(mode == ChooserMode::read ? Message::import_title : Message::export_title)),
         .proposal = given.empty() ? "*.txt" : given,
         .extensions = offered_extensions(given)});
}

void Exchange::export_text(ExportBlock& block, const ToolObjectBlock& object, const ToolFileName& file_name) {
    // Set before anything else, so that each early return below reports a failure.
    block.failed = 1;
    if (block.mode == ExportMode::current_object) {
        block.failed = export_object(block, object) ? 0 : 1;
        return;
    }
    const auto path = file_for(ChooserMode::write, file_name);
    if (!path) return;
    const auto exported = tools::export_screenset(database_, picture_reader());
    if (!exported) return show(Message::not_exported, {std::to_string(number_of(exported.error().code))});
    // Asked before the write, as the answer picks the message: a failed write tells the person
    // that the earlier file was kept only if there was one.
    const bool existed = static_cast<bool>(runtime_.files.info(*path));
    if (const WriteOutcome written = replace_file(runtime_.files, *path, as_bytes(exported->text)); !written) {
        const std::string why = platform::why_not_written(runtime_.messages, written.status);
        return show(existed ? Message::not_written_earlier_kept : Message::not_written, {*path, why});
    }
    block.failed = 0;
    // Changes do not make the export fail; the file is written and the person is told what
    // differs.
    if (!exported->changes.empty()) report_changes(*path, exported->changes);
}

void Exchange::report_changes(const std::string& path, const std::vector<tools::ExportChange>& changes) {
    std::string list;
    // The kind of a change is itself a number of the message set, and each change becomes a row of
    // its own in a single message.
    for (const tools::ExportChange& change : changes)
        list += "\n- " + text_of(number_of(change.kind), change.inserts, change.as_given);
    show(Message::exported_with_changes, {path, list});
}

bool Exchange::export_object(ExportBlock& block, const ToolObjectBlock& object) {
    VirtualHeap* const clip = runtime_.heaps.find(block.clip);
    if (!clip || object.kind == ObjectKind::nothing || object.kind == ObjectKind::text) return false;
    // These kinds are exported by the record handles of the selection heap, the others by the name
    // of the object.
    const bool several = object.kind == ObjectKind::multiple_selection || object.kind == ObjectKind::control_group;
    const auto text =
        several ? tools::export_controls(database_, object.window_record, selected_slots(block))
                : tools::export_object(database_, object.window_record, object.name.view(), is_window(object.kind));
    if (!text) {
        show(Message::not_exported, {std::to_string(number_of(text.error().code))});
        return false;
    }
    // Cleared only once the text exists, so a refused export leaves the heap's earlier contents
    // alone.
    clip->clear();
    return clip->write(0, as_bytes(*text));
}

std::vector<StoreHandle> Exchange::selected_slots(const ExportBlock& block) {
    std::vector<StoreHandle> slots;
    const VirtualHeap* const heap = runtime_.heaps.find(block.selection);
    if (!heap) return slots;
    for (std::size_t i = 0; i < block.selection_count; ++i) {
        // Entries lie back to back from offset 0, so entry 2 starts at twice the entry size.
        const auto entry = heap->get<SelectionEntry>(i * sizeof(SelectionEntry));
        // Drawn texts belong to the window, not to its controls.
        if (entry.window != GuiHandle::none && entry.kind != SelectionEntry::drawn_text) slots.push_back(entry.record);
    }
    return slots;
}

void Exchange::list_windows(ImportBlock& block, std::span<const StoreHandle> windows) {
    // The count stays 0 on each early return, so a list that was written in part is not announced.
    block.listed = 0;
    VirtualHeap* const heap = runtime_.heaps.find(block.window_list);
    if (!heap) return;
    heap->clear();
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // The handles start at offset 1, not 0: the first lies at 1, the second at 1 plus the size
        // of a handle.
        if (!heap->put(1 + i * sizeof(RecordHandle), RecordHandle{windows[i]})) return;
    }
    block.listed = static_cast<std::uint16_t>(windows.size());
}

void Exchange::import_text(ImportBlock& block, const ToolObjectBlock& object, const ToolFileName& file_name,
                           bool batch) {
    block.failed = 1;
    block.changed = 0;
    block.failure = 0;
    // A wizard leaves its screenset in the text form in a file, and passes no copied object.
    const bool from_file = block.object_import == 0 || block.listed == 0;
    // On entry `listed` holds the heap of the copied text, which `copied_text` looks up;
    // `list_windows` later puts the number of windows in its place. A measuring run returns before
    // that and leaves the heap number in the block.
    const bool object_import = block.object_import == 1 && !from_file;
    // The text is read where it lies, so that a long file is held once.
    ByteBuffer file;
    // The source only views its text, in `file` or in the heap, so both must stay unchanged until
    // the import returns.
    const auto source = object_import ? copied_text(block) : file_text(block, file_name, file);
    if (!source) return;

    const tools::PictureReader pictures = picture_reader();
    // The window of the object wins; the one in the block counts only when the object names none.
    const StoreHandle window = object.window_record != 0 ? object.window_record.value() : block.window.value();
    const bool measuring = object_import && block.measure_only == 1;
    const auto imported =
        object_import
            ? tools::import_object(
                  database_, source->text,
                  {.measure_only = measuring, .window = window, .move_x = block.outline.x, .move_y = block.outline.y},
                  pictures)
            : tools::import_screenset(database_, source->text, pictures);
    if (!imported) {
        block.failure = static_cast<std::uint32_t>(std::max<std::size_t>(imported.error().line, 1));
        if (!measuring) report_fault(source->name, imported.error(), batch);
        return;
    }
    block.failed = 0;
    // Measuring hands back the outline and the place, and leaves `changed` at 0.
    if (measuring) {
        block.outline = imported->outline;
        block.place = imported->place;
        return;
    }
    block.changed = 1;
    list_windows(block, imported->windows);
}

tools::PictureReader Exchange::picture_reader() {
    // The reader keeps `this`, so it must not outlive the exchange that made it.
    return [this](std::string_view picture) { return read_picture(picture); };
}

/// As the painter reads a picture: an operational sign takes a character of its own.
std::optional<FieldFormat> Exchange::read_picture(std::string_view picture) {
    PicParseBlock parsed{.sign_options = PicSignOption::separate, .string = picture};
    // Two things can go wrong: the program could not be called, or it ran and refused the picture.
    // Both give no format.
    if (runtime_.programs.call("picparse", {bytes_of(parsed)}) != CallOutcome::called ||
        parsed.error_code != PicError::none) {
        return std::nullopt;
    }
    // Only the first `descriptor_length` characters of the descriptor belong to this picture.
    return FieldFormat{.picture_class = number_of(parsed.item_type),
                       .descriptor = std::string(as_text(parsed.descriptor).substr(0, parsed.descriptor_length)),
                       .picture = std::string(picture)};
}

auto Exchange::copied_text(const ImportBlock& block) -> std::optional<Source> {
    const VirtualHeap* const clip = runtime_.heaps.find(static_cast<HeapId>(block.listed.value()));
    if (!clip) return std::nullopt;
    // A copied object has no file name, so a text of the message set takes its place in messages.
    return Source{text_of(number_of(Message::copied_object)), as_text(clip->contents())};
}

auto Exchange::file_text(ImportBlock& block, const ToolFileName& file_name, ByteBuffer& file) -> std::optional<Source> {
    const auto path = file_for(ChooserMode::read, file_name);
    // No path leaves `failed` at 1 and `failure` at 0 without a message, whereas an unreadable
    // file sets `failure` to 1 and is reported.
    if (!path) return std::nullopt;
    auto contents = read_file(runtime_.files, *path);
    if (!contents) {
        block.failure = 1;
        show(Message::not_read, {*path});
        return std::nullopt;
    }
    // Moved into the caller's buffer before the view is taken, because the local contents end with
    // this method.
    file = std::move(*contents);
    return Source{*path, as_text(file)};
}

void Exchange::report_fault(const std::string& source, const tools::ImportFault& fault, bool batch) {
    const tools::FaultText& why = fault.reason;
    // The screenset has words of its own for what it refuses, as the dialog editor says them.
    const auto words = fault.refusal ? words_for(runtime_.messages, *fault.refusal) : std::nullopt;
    // The screenset's own words come first, then the text for the kind of fault; with neither, the
    // reason stays empty.
    const std::string reason = words ? text_of(number_of(Message::refused_in_words), {*words}, true)
                               : why.fault == tools::FormFault::none ? ""
                                                                     : text_of(number_of(why.fault), why.inserts, true);
    if (fault.line == 0) return show(Message::refused, {source, reason});
    show(batch ? Message::bad_line_in_batch : Message::bad_line, {source, std::to_string(fault.line), reason});
}

}  // namespace qv
