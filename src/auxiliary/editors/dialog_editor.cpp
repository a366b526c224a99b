#include "auxiliary/editors/dialog_editor.h"

#include "database/dialog/line_text.h"

namespace qv {
namespace {

using editors::EditorMessage;

constexpr std::uint16_t help_topic = 561;

struct Word {
    std::size_t column;
    std::size_t length;
};

/// The words of a line as `split_line` sees them: blanks part them, and a literal keeps its blanks.
std::vector<Word> words_of(std::string_view line) {
    std::vector<Word> words;
    for (std::size_t at = 0; at < line.size();) {
        if (line[at] == ' ' || line[at] == '\t') {
            ++at;
            continue;
        }
        const std::size_t start = at;
        if (line[at] == '"' || line[at] == '\'') {
            const char quote = line[at++];
            while (at < line.size()) {
                if (line[at++] != quote) continue;
                if (at < line.size() && line[at] == quote) {
                    ++at;
                    continue;
                }
                break;
            }
        } else {
            while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
        }
        words.push_back({start, at - start});
    }
    return words;
}

EditorMessage message_of(dialog::LineTextFault fault) {
    switch (fault) {
    case dialog::LineTextFault::word_too_long: return EditorMessage::word_too_long;
    case dialog::LineTextFault::literal_not_closed: return EditorMessage::literal_not_closed;
    default: return EditorMessage::too_many_words;
    }
}

std::string title_of(MessageCatalogue& messages, const DialogOwner& owner, std::string_view name) {
    if (owner.level == DialogLevel::screenset) return editors::text_of(messages, EditorMessage::screenset_title);
    return std::string(name);
}

}  // namespace

DialogOwner owner_of(const ToolObjectBlock& object) {
    if (object.scope == DialogScope::screenset) return {};
    const ObjectKind kind = object.kind;
    if (is_top_level(kind) || kind == ObjectKind::notebook_page) return {DialogLevel::window, object.record};
    if (kind == ObjectKind::nothing || kind == ObjectKind::unknown || is_group(kind) || object.window_record == 0)
        return {};
    return {DialogLevel::control, object.window_record, object.record};
}

void DialogEditor::call(PntToolBlock& tool, ToolObjectBlock& object) {
    tool.handing_over = 0;
    const DialogEditorRequest request = object.request;
    object.request = DialogEditorRequest::ordinary;

    // The person may have typed while the painter had the turn.
    screen_.show(editor_procedure::take_text);
    if (request == DialogEditorRequest::settle) {
        settle(tool, false);
        // Left unanswered, the request tells the painter that the person closed the editor.
        if (!screen_.is_open()) object.request = DialogEditorRequest::settle;
        return;
    }
    if (request == DialogEditorRequest::end) {
        settle(tool, true);
        screen_.close();
        heap_ = {};
        return;
    }
    const ToolCommand command = tool.tool_command;
    const bool only_told = command == ToolCommand::flush || command == ToolCommand::reload ||
                           command == ToolCommand::object_deleted || command == ToolCommand::controls_deleted;
    if (screen_.is_open() && only_told) return follow(tool, object);

    const bool opening = !screen_.is_open();
    if (opening) {
        if (!open_on(object)) return;
    } else if (!(owner_of(object) == owner_) && (!data_.modified || store(tool))) {
        turn_to(object);
        screen_.show(editor_procedure::refresh);
    }
    screen_.run(tool, opening ? editor_procedure::refresh : editor_procedure::grab_focus,
                [&](EditorEvent event) { return handle(event, tool); });
    if (!screen_.is_open()) heap_ = {};
}

bool DialogEditor::open_on(const ToolObjectBlock& object) {
    // The text lives in a heap of its own for as long as the screen is open.
    heap_ = ScopedHeap(runtime_.heaps);
    if (!heap_) return false;
    data_ = {.text = heap_.id()};
    turn_to(object);
    if (!screen_.open()) {
        heap_ = {};
        return false;
    }
    return true;
}

/// Text that the database refuses is shown with its fault until the person mends and stores it, or closes the editor
/// and says to drop it. Before an end that is all they can do; otherwise they may also turn back to the painter and
/// keep the text as it is. A painter that is told to end has nobody to wait for.
void DialogEditor::settle(PntToolBlock& tool, bool ending) {
    while (screen_.is_open() && data_.modified && !store(tool) && !runtime_.stop.requested()) {
        screen_.show(editor_procedure::grab_focus);
        const editors::Ending ending_of_run =
            screen_.run(tool, editor_procedure::refused, [&](EditorEvent event) { return handle(event, tool); });
        if (ending_of_run == editors::Ending::closed || ending_of_run == editors::Ending::failed) break;
        if (!ending && ending_of_run == editors::Ending::handed_over) break;
    }
    tool.handing_over = 0;
}

void DialogEditor::follow(PntToolBlock& tool, const ToolObjectBlock& object) {
    switch (tool.tool_command) {
    case ToolCommand::flush:
        // Once stored for a save or a test run, the text is no change of the editor's any more, and shows so. Text
        // that is refused stays as typed, and says why it was left out.
        if (data_.modified) screen_.show(store(tool) ? editor_procedure::refresh : editor_procedure::refused);
        return;
    case ToolCommand::object_deleted:
    case ToolCommand::controls_deleted:
        // The dialog shown goes with the object, with the window that holds it, or with the window's controls. What
        // was typed stays on the screen, where the person can copy it, but it can no longer be stored.
        if (!goes_with(object, tool.tool_command == ToolCommand::controls_deleted)) return;
        owner_deleted_ = true;
        if (!data_.modified) put_text("");
        data_.message = editors::text_of(runtime_.messages, EditorMessage::owner_deleted, {owner_name_});
        return screen_.show(editor_procedure::refresh);
    case ToolCommand::reload:
        // What was typed has nowhere to go now; it stays on the screen until the person stores or drops it.
        if (data_.modified) {
            owner_ = owner_of(object);
            owner_name_ = object.name.str();
            data_.title = title_of(runtime_.messages, owner_, owner_name_);
            return screen_.show(editor_procedure::refresh);
        }
        turn_to(object);
        return screen_.show(editor_procedure::refresh);
    default: return;
    }
}

DialogEditor::Next DialogEditor::handle(EditorEvent event, PntToolBlock& tool) {
    switch (event) {
    case EditorEvent::store: {
        const bool closing = data_.close_after_store;
        data_.close_after_store = false;
        if (!store(tool)) return editor_procedure::refused;
        if (closing) {
            screen_.close();
            return std::nullopt;
        }
        data_.message = editors::text_of(runtime_.messages, EditorMessage::dialog_stored);
        return editor_procedure::refresh;
    }
    case EditorEvent::help: screen_.show_help(help_topic); return "";
    case EditorEvent::close: return std::nullopt;  // The screen has asked about any text that is not stored.
    default: return "";
    }
}

bool DialogEditor::goes_with(const ToolObjectBlock& object, bool controls_only) const {
    const DialogOwner deleted = owner_of(object);
    if (deleted.level == DialogLevel::screenset) return false;
    if (deleted == owner_) return !controls_only;
    return deleted.level == DialogLevel::window && owner_.level == DialogLevel::control &&
           owner_.window == deleted.window;
}

bool DialogEditor::store(PntToolBlock& tool) {
    if (owner_deleted_) {
        data_.refused_line = 0;
        data_.message = editors::text_of(runtime_.messages, EditorMessage::owner_deleted, {owner_name_});
        return false;
    }
    const std::string all = text();
    std::vector<DbPdaRecord> lines;
    std::vector<std::size_t> line_numbers;
    std::vector<std::string_view> line_texts;
    std::size_t number = 0;
    for (std::size_t from = 0; from < all.size();) {
        const std::size_t end = std::min(all.find('\n', from), all.size());
        const std::string_view line = std::string_view(all).substr(from, end - from);
        from = end + 1;
        ++number;
        if (line.find_first_not_of(" \t\r") == std::string_view::npos) continue;
        auto split = dialog::split_line(line);
        if (!split) {
            refuse(number, line, 0,
                   editors::text_of(runtime_.messages, message_of(split.error()), {std::to_string(number)}));
            return false;
        }
        lines.push_back(*split);
        line_numbers.push_back(number);
        line_texts.push_back(line);
    }

    const auto replaced = dialog_.replace(owner_, lines);
    if (!replaced) {
        const DialogRefusal& refusal = replaced.error();
        const std::string why = editors::text_of(runtime_.messages, refusal.failure);
        if (!refusal.line) {
            data_.refused_line = 0;
            data_.message = why;
            return false;
        }
        const std::size_t at = *refusal.line;
        refuse(
            line_numbers[at], line_texts[at], refusal.operand,
            editors::text_of(runtime_.messages, EditorMessage::line_refused, {std::to_string(line_numbers[at]), why}));
        return false;
    }
    tool.screenset_changed = 1;
    load();
    return true;
}

void DialogEditor::turn_to(const ToolObjectBlock& object) {
    owner_ = owner_of(object);
    owner_deleted_ = false;
    owner_name_ = object.name.str();
    data_.title = title_of(runtime_.messages, owner_, owner_name_);
    data_.message = "";
    load();
}

void DialogEditor::load() {
    std::string all;
    const auto lines = dialog_.lines(owner_);
    if (!lines) data_.message = editors::text_of(runtime_.messages, lines.error());
    for (const DbPdaRecord& line : lines.value_or({})) all += dialog::text_of_line(line) + '\n';
    put_text(all);
    data_.modified = false;
    data_.refused_line = 0;
    data_.refused_column = data_.refused_length = 0;
}

std::string DialogEditor::text() const {
    std::string all(data_.text_length.value(), ' ');
    heap_->read(0, {reinterpret_cast<std::uint8_t*>(all.data()), all.size()});
    return all;
}

void DialogEditor::put_text(std::string_view text) {
    static_cast<void>(heap_->write(0, as_bytes(text)));
    data_.text_length = static_cast<std::uint32_t>(text.size());
}

void DialogEditor::refuse(std::size_t line, std::string_view line_text, std::size_t operand,
                          const std::string& message) {
    data_.refused_line = static_cast<std::uint32_t>(line);
    data_.refused_column = data_.refused_length = 0;
    const std::vector<Word> words = words_of(line_text);
    // The first word of a statement is its function, and its operands follow.
    if (operand > 0 && operand < words.size()) {
        data_.refused_column = static_cast<std::uint16_t>(words[operand].column);
        data_.refused_length = static_cast<std::uint16_t>(words[operand].length);
    }
    data_.message = message;
}

}  // namespace qv
