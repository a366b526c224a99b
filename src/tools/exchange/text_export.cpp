#include "tools/exchange/text_export.h"

#include <map>
#include <set>

#include "database/client/action_bar_client.h"
#include "database/client/blob_client.h"
#include "database/client/color_client.h"
#include "database/client/control_client.h"
#include "database/client/dialog_client.h"
#include "database/client/field_client.h"
#include "database/client/font_client.h"
#include "database/client/header_client.h"
#include "database/client/name_client.h"
#include "database/client/validation_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"
#include "interfaces/stored_items.h"
#include "interfaces/text_list.h"
#include "runtime/text_services.h"
#include "tools/exchange/export_rescue.h"
#include "tools/exchange/record_members.h"
#include "tools/exchange/vocabulary.h"

namespace qv::tools {
namespace {

constexpr std::uint8_t highest_color_index = 255;

std::string name_of(const FsiName& name) {
    return std::string(before_nul(name.view()));
}

class Exporter {
public:
    /// A rescuing exporter changes what the import would refuse, and lists each change.
    Exporter(Loadable<Database>& database, std::vector<ExportChange>* changes = nullptr) : database_(database) {
        if (changes) rescue_.emplace(database, *changes);
    }

    /// What the rescue must know of the whole screenset before it writes any of it.
    void survey(const std::vector<StoredObject>& windows) {
        if (rescue_) rescue_->survey(windows);
    }
    DbOutcome header();
    DbOutcome fonts_and_colors();
    DbOutcome fields();
    DbOutcome dialog(const DialogOwner& owner);
    DbOutcome window(const StoredObject& object, bool with_parent);
    DbOutcome control(StoreHandle window, const StoredControl& control, const std::string& container);
    /// The control and, for a group, all its members.
    DbOutcome control_tree(StoreHandle window, const std::vector<StoredControl>& all, const StoredControl& top);

    std::string text;

    /// The dialog lines again, with the names that were renamed on the way renamed in them too.
    void rename_in_dialog() {
        if (rescue_) text = rescue_->rename_in_dialog(std::move(text));
    }

private:
    std::int64_t within(ExportChange::Kind kind, std::vector<std::string> what, std::int64_t value, std::int64_t lowest,
                        std::int64_t highest, std::int64_t otherwise) {
        return rescue_ ? rescue_->within(kind, std::move(what), value, lowest, highest, otherwise) : value;
    }
    /// A value of the header, named by its key.
    std::int64_t within(std::string_view key, std::int64_t value, std::int64_t lowest, std::int64_t highest,
                        std::int64_t otherwise) {
        return within(ExportChange::value_out_of_range, {std::string(key)}, value, lowest, highest, otherwise);
    }
    std::string usable(std::string name) { return rescue_ ? rescue_->usable(std::move(name)) : name; }
    /// Whether a record that cannot be read may be left out, which only a rescue does.
    bool leave_out(ExportChange::Kind kind, std::string whose, std::string what = {}) {
        if (!rescue_) return false;
        rescue_->leave_out(kind, std::move(whose), std::move(what));
        return true;
    }

    DbOutcome field(const MasterField& field);
    void checks(StoreHandle field, const std::string& name);
    DbOutcome data(LineWriter& line, ConstBytes bytes, ControlKind kind, std::vector<ByteBuffer>& blobs);
    /// The items of the data on its line: a label or a notebook's pages in words where they are, else as bytes.
    DbOutcome items(LineWriter& line, const VariableData& data, ControlKind kind);
    /// The data's blobs, each empty where it has none.
    DbOutcome read_blobs(const VariableData& data, std::vector<ByteBuffer>& blobs);
    DbOutcome box_texts(LineWriter& line, const StoredObject& box, const std::string& name);
    /// What follows a window's line: its texts, menus, dialog and controls.
    DbOutcome window_contents(const StoredObject& object, bool message_box);
    /// A control's data on its line; one without data is given some, which the screenset needs to save it.
    DbOutcome control_data(LineWriter& line, const StoredControl& control, std::vector<ByteBuffer>& blobs);
    void add_blobs(const std::vector<ByteBuffer>& blobs) {
        for (const ByteBuffer& blob : blobs) add(LineWriter("blob").bytes("data", blob).number("length", blob.size()));
    }
    DbOutcome texts(StoreHandle window);
    DbOutcome menus(const StoredObject& window);
    DbOutcome controls_of(StoreHandle window);
    DbResult<std::string> name_at(StoreHandle name_handle);
    std::string field_name(StoreHandle field) const;
    /// A window without a name is given one, which the import requires, and keeps it for its children.
    std::string window_name(const StoredObject& window) {
        std::string name = usable(name_of(window.name));
        if (!name.empty() || !rescue_) return name;
        auto& given = unnamed_windows_[window.handle];
        if (given.empty()) given = rescue_->name_for_unnamed_window();
        return given;
    }
    std::string slot_name(StoreHandle slot) const;

    void add(const LineWriter& line) { text += line.str(); }

    Loadable<Database>& database_;
    std::optional<ExportRescue> rescue_;
    std::string writing_;        ///< The window or control being written, for a change's note.
    bool data_written_ = false;  ///< Whether the last data read went on its line.
    std::string window_;         ///< The window being written.
    std::map<StoreHandle, std::string> field_names_;
    std::map<StoreHandle, std::string> slot_names_;  ///< Within the window being written: "1", "2", ...
    std::set<StoreHandle> group_slots_;              ///< The control groups among them.
    std::map<StoreHandle, std::string> unnamed_windows_;
};

DbOutcome Exporter::header() {
    HeaderClient header(database_);
    const auto record = header.read();
    if (!record) return record.error();
    LineWriter line("screenset");
    line.text("id", record->screenset_id.view())
        .text("first-window", usable(std::string(record->first_window.view())))
        .text("run-time-field", record->run_time_field.view())
        .text("currency", std::string(1, record->currency_sign))
        .text("decimal-point", std::string(1, record->decimal_point))
        .text("thousands", std::string(1, record->thousands_separator))
        .bytes("copybook", bytes_of(record->copybook))
        .number("copybook-options-set", within("copybook-options-set", record->copybook_options_set, 0, 1, 0))
        .bytes("created-on", bytes_of(record->created_on))
        .number("default-font", within("default-font", record->default_font, 0, 255, 0))
        .number("shift", within("shift", number_of(record->shift_handling), 0, 2, 0))
        .number("texts-written", within("texts-written", record->texts_written, 0, 1, 0))
        .text("ole-prefix", record->ole_prefix.view())
        .bytes("ole-numbers", record->number_map)
        .bytes("run-time-options", record->run_time_options)
        .bytes("more-run-time-options", record->more_run_time_options);
    add(line);
    for (const Word<HeaderText>& which : header_text_words) {
        if (!record->has(which.value)) continue;
        const auto value = header.text(which.value);
        if (!value) return value.error();
        add(LineWriter("resource").choice("kind", which.word).text("file", *value));
    }
    return Done{};
}

DbOutcome Exporter::fonts_and_colors() {
    const auto fonts = FontClient(database_).all();
    if (!fonts) return fonts.error();
    for (const StoredFont& font : *fonts) {
        const DbFontRecord& r = font.record;
        add(LineWriter("font")
                .number("index", r.index)
                .text("style", r.style_name.view())
                .text("face", font.face)
                .number("size", r.point_size)
                .number("attributes", r.attributes)
                .number("platform", r.platform)
                .number("platform-value", r.platform_value));
    }
    ColorClient colors(database_);
    for (std::uint32_t index = 1; index <= highest_color_index; ++index) {
        const auto color = colors.read(index);
        if (!color) continue;
        add(LineWriter("color")
                .number("index", index)
                .text("name", color->name)
                .number("value", color->record.value)
                .number("attributes", color->record.attributes));
    }
    return Done{};
}

DbOutcome Exporter::fields() {
    const auto all = FieldClient(database_).all();
    if (!all) return all.error();
    for (const MasterField& field : *all) {
        if (auto outcome = this->field(field); !outcome) return outcome;
    }
    return Done{};
}

DbOutcome Exporter::field(const MasterField& field) {
    const std::string name = usable(name_of(field.name));
    field_names_[field.handle] = name;
    const std::string group = field.parent != 0 ? field_name(field.parent) : "";
    const DbPmfaRecord& r = field.record;
    if (r.type == FieldType::group) {
        LineWriter line("group");
        line.word(name).number("repeats",
                               within(ExportChange::group_repeats_out_of_range, {name}, r.size, 1, UINT16_MAX, 1));
        if (!group.empty()) line.text("in", group);
        add(line);
        return Done{};
    }
    if (r.type == FieldType::data_only) {
        LineWriter line("data-only");
        if (!group.empty()) line.text("in", group);
        add(line.bytes("bytes", field.data).number("length", static_cast<std::int64_t>(field.data.size())));
        return Done{};
    }
    const auto type = word_of(field_type_words, r.type);
    if (!type) return DbFailure{DbError::bad_field_type};
    LineWriter line("field");
    line.word(name).choice("type", *type).number("size", r.size);
    if (r.decimals != 0) line.number("decimals", r.decimals);
    if (!group.empty()) line.text("in", group);
    add(line);
    if (r.has_validation != 0) checks(field.handle, name);
    return Done{};
}

void Exporter::checks(StoreHandle field, const std::string& name) {
    ValidationClient checks(database_);
    for (const Word<ValidationKind>& kind : check_words) {
        auto check = checks.read(field, kind.value);
        if (!check) continue;
        // The kind is known from where the check is stored; the copy in its data can be damaged on its own.
        const std::int64_t own_kind = number_of(kind.value);
        check->head.kind =
            static_cast<ValidationKind>(within(ExportChange::check_kind_out_of_range, {std::string(kind.word), name},
                                               number_of(check->head.kind), own_kind, own_kind, own_kind));
        add(LineWriter("check").choice("kind", kind.word).bytes("data", bytes_of(*check)));
    }
}

/// Looking a slot up must not count it among those written, which number the next.
std::string Exporter::slot_name(StoreHandle slot) const {
    const auto found = slot_names_.find(slot);
    return found != slot_names_.end() ? found->second : std::string();
}

std::string Exporter::field_name(StoreHandle field) const {
    const auto found = field_names_.find(field);
    return found != field_names_.end() ? found->second : std::string();
}

DbResult<std::string> Exporter::name_at(StoreHandle name_handle) {
    const auto name = NameClient(database_).find(name_handle);
    if (!name) return name.error();
    return usable(name_of(name->name));
}

DbOutcome Exporter::dialog(const DialogOwner& owner) {
    const auto lines = DialogClient(database_).lines(owner);
    if (!lines) {
        const bool own = owner.level == DialogLevel::screenset;
        const auto kind = own ? ExportChange::screenset_dialog_left_out : ExportChange::dialog_left_out;
        return leave_out(kind, writing_) ? DbOutcome(Done{}) : lines.error();
    }
    std::vector<DbPdaRecord> kept = *lines;
    if (rescue_) rescue_->keep_usable_lines(owner, kept, writing_);
    for (const DbPdaRecord& line : kept) add(LineWriter("dialog").word(dialog::text_of_line(line)));
    return Done{};
}

DbOutcome Exporter::data(LineWriter& line, ConstBytes bytes, ControlKind kind, std::vector<ByteBuffer>& blobs) {
    if (bytes.empty()) return Done{};
    const auto data = VariableData::parse(bytes);
    if (!data) {
        // A control's data is written empty in its place, which its caller says.
        if (kind == ControlKind::any && leave_out(ExportChange::data_left_out, writing_)) return Done{};
        if (kind != ControlKind::any && rescue_) return Done{};
        return DbFailure{DbError::bad_count};
    }
    data_written_ = true;
    line.number("blobs", static_cast<std::int64_t>(data->blobs.size()));
    if (data->number != 0) line.number("number", data->number);
    if (auto outcome = items(line, *data, kind); !outcome) return outcome;
    return read_blobs(*data, blobs);
}

DbOutcome Exporter::items(LineWriter& line, const VariableData& data, ControlKind kind) {
    const bool labelled = kind == ControlKind::push_button || kind == ControlKind::radio_button ||
                          kind == ControlKind::check_box || kind == ControlKind::user_control ||
                          kind == ControlKind::bitmap || kind == ControlKind::ole_object;
    const auto label = labelled ? LabelItem::parse(data.items) : std::nullopt;
    const auto notebook = kind == ControlKind::notebook ? NotebookItems::parse(data.items) : std::nullopt;
    if (label && label->encode() == data.items) {
        line.text("label", label->text);
    } else if (notebook && notebook->encode() == data.items) {
        std::string pages;
        for (const RecordHandle& page : notebook->pages) {
            const auto name = name_at(page);
            if (!name) {
                if (leave_out(ExportChange::page_left_out, writing_)) continue;
                return name.error();
            }
            pages += (pages.empty() ? "" : " ") + *name;
        }
        line.bytes("dimensions", bytes_of(notebook->dimensions)).text("pages", pages);
    } else if (!data.items.empty()) {
        line.bytes("items", data.items).number("items-length", static_cast<std::int64_t>(data.items.size()));
    }
    return Done{};
}

DbOutcome Exporter::read_blobs(const VariableData& data, std::vector<ByteBuffer>& blobs) {
    BlobClient reader(database_);
    for (std::size_t i = 1; i < data.blobs.size(); ++i) {
        if (data.blobs[i] == 0) {
            blobs.emplace_back();
            continue;
        }
        // A blob that cannot be read is written empty in its place, so that the data keeps its other blobs.
        const auto blob = reader.read(data.blobs[i]);
        if (!blob) {
            if (!leave_out(ExportChange::blob_written_empty, writing_, std::to_string(i))) return blob.error();
            blobs.emplace_back();
            continue;
        }
        blobs.push_back(*blob);
    }
    return Done{};
}

DbOutcome Exporter::window(const StoredObject& object, bool with_parent) {
    WindowClient windows(database_);
    const auto object_class = word_of(object_class_words, object.block.object_class());
    const std::string name = window_name(object);
    writing_ = window_ = name;
    LineWriter line("window");
    line.word(name).choice("class", object_class.value_or("window"));
    if (with_parent && object.parent != 0) {
        const auto parent = windows.read(object.parent);
        if (!parent) return parent.error();
        line.text("parent", window_name(*parent));
    }
    if (!object.title.empty()) line.text("title", object.title);
    write_members(line, object.block, window_members());

    // A message box keeps no data of its own.
    const auto data = windows.data(object.handle);
    if (!data && !data.error().is(FsiStatus::no_data)) return data.error();
    std::vector<ByteBuffer> blobs;
    if (data) {
        if (auto outcome = this->data(line, *data, ControlKind::any, blobs); !outcome) return outcome;
    }
    const bool message_box = object.block.object_class() == ObjectClass::message_box;
    if (message_box) {
        if (auto outcome = box_texts(line, object, name); !outcome) return outcome;
    }
    add(line);
    add_blobs(blobs);
    return window_contents(object, message_box);
}

/// A message box keeps its title and message where other windows keep their texts.
DbOutcome Exporter::box_texts(LineWriter& line, const StoredObject& box, const std::string& name) {
    const auto text_list = WindowClient(database_).text_list(box.handle);
    if (!text_list) return text_list.error();
    const auto texts = MessageBoxTexts::parse(*text_list);
    if (texts) {
        if (!texts->title.empty()) line.text("message-title", texts->title);
        if (!texts->message.empty()) line.text("message", texts->message);
    } else if (!leave_out(ExportChange::texts_left_out, name)) {
        return DbFailure{DbError::bad_count};
    }
    return Done{};
}

DbOutcome Exporter::window_contents(const StoredObject& object, bool message_box) {
    if (!message_box) {
        if (auto outcome = texts(object.handle); !outcome) return outcome;
    }
    if (object.block.flags.has(ObjectFlag::action_bar)) {
        if (auto outcome = menus(object); !outcome) return outcome;
    }
    if (auto outcome = dialog({DialogLevel::window, object.handle}); !outcome) return outcome;
    if (message_box) return Done{};
    return controls_of(object.handle);
}

DbOutcome Exporter::texts(StoreHandle window) {
    const auto texts = WindowClient(database_).text_list(window);
    if (!texts) return texts.error();
    const auto items = parse_text_list(*texts);
    if (!items) {
        if (leave_out(ExportChange::texts_left_out, writing_)) return Done{};
        return DbFailure{DbError::bad_count};
    }
    for (const TextItem& item : *items) {
        const TextHeader& h = item.header;
        add(LineWriter("text")
                .number("x", h.x)
                .number("y", h.y)
                .number("font", h.font_index)
                .number("text-number", h.text_number)
                .text("value", item.text));
    }
    return Done{};
}

DbOutcome Exporter::menus(const StoredObject& window) {
    auto menus = ActionBarClient(database_).items(window.handle);
    if (!menus) {
        // The window keeps its action bar, empty, so that its menus can be made again.
        if (leave_out(ExportChange::menus_left_out, window_)) return Done{};
        return menus.error();
    }
    if (rescue_) rescue_->settle_menu_names(name_of(window.name), *menus, window_);
    int above = -1;  ///< The level of the item before; the first item stands in the bar.
    for (std::size_t i = 0; i < menus->size(); ++i) {
        MenuItem& item = (*menus)[i];
        const std::int64_t deepest = above + 1;
        const bool named = !item.name.empty() || !item.text.empty();
        const std::string item_name = !item.name.empty() ? item.name : named ? item.text : std::to_string(i + 1);
        const auto said = named ? ExportChange::menu_level_out_of_range : ExportChange::unnamed_menu_level_out_of_range;
        item.level = static_cast<std::uint8_t>(within(said, {item_name, window_}, item.level, 0, deepest, deepest));
        above = item.level;
        LineWriter menu("menu");
        menu.number("level", item.level).text("text", item.text);
        if (!item.name.empty()) menu.text("name", usable(item.name));
        if (!item.shortcut.empty()) menu.text("shortcut", item.shortcut);
        if (!item.flags.empty()) menu.number("flags", item.flags.bits());
        if (item.text_number != 0) menu.number("text-number", item.text_number);
        add(menu);
    }
    return Done{};
}

DbOutcome Exporter::controls_of(StoreHandle window) {
    if (auto selected = WindowClient(database_).select(window); !selected) return selected;
    const auto all = ControlClient(database_).all();
    if (!all) return all.error();
    slot_names_.clear();
    group_slots_.clear();
    for (const StoredControl& control : *all) {
        std::string container = control.parent != 0 ? slot_name(control.parent) : "";
        // The import takes only a control group, written above, as the one that holds a control.
        const auto kind = word_of(control_kind_words, control.record.kind.value());
        const bool in_group = control.parent != 0 && group_slots_.contains(control.parent);
        if (rescue_ && kind && control.record.kind == ControlKind::group_field && !in_group) {
            // A list box's column means nothing outside the group of its list box, and no screenset is saved
            // with one.
            const std::string name = usable(name_of(control.name));
            leave_out(ExportChange::column_left_out, window_, !name.empty() ? name : std::string(*kind));
            continue;
        }
        if (rescue_ && kind && control.parent != 0 && !in_group) {
            const std::string name = usable(name_of(control.name));
            leave_out(ExportChange::container_left_out, window_, !name.empty() ? name : std::string(*kind));
            container.clear();
        }
        if (auto outcome = this->control(window, control, container); !outcome) return outcome;
        if (control.record.kind == ControlKind::control_group && !slot_name(control.slot).empty()) {
            group_slots_.insert(control.slot);
        }
    }
    return Done{};
}

DbOutcome Exporter::control(StoreHandle window, const StoredControl& control, const std::string& container) {
    const ControlRecord& r = control.record;
    const auto kind = word_of(control_kind_words, r.kind.value());
    const std::string name = usable(name_of(control.name));
    if (!kind) {
        if (leave_out(ExportChange::control_left_out, window_, std::to_string(number_of(r.kind.value())))) {
            return Done{};
        }
        return DbFailure{DbError::not_a_control};
    }
    const std::string number = std::to_string(slot_names_.size() + 1);
    slot_names_[control.slot] = number;

    const std::string window_name = writing_;
    writing_ = name.empty() ? window_name : name;
    LineWriter line("control");
    line.choice("kind", *kind);
    if (!name.empty()) line.text("name", name);
    if (!container.empty()) line.choice("in", container);
    if (r.bound_field != 0) {
        const auto field = name_at(r.bound_field);
        if (field) {
            line.text("field", *field);
        } else if (!leave_out(ExportChange::field_left_out, writing_)) {
            return field.error();
        }
    }
    write_members(line, r, control_members());
    if (r.sample_character != std::array<char, 2>{}) {
        line.text("sample", std::string_view(r.sample_character.data(), r.sample_character.size()));
    }

    std::vector<ByteBuffer> blobs;
    if (auto outcome = control_data(line, control, blobs); !outcome) return outcome;
    add(line);
    add_blobs(blobs);
    if (r.kind == ControlKind::control_group || r.kind == ControlKind::group_field) return Done{};
    return dialog({DialogLevel::control, window, control.slot});
}

DbOutcome Exporter::control_data(LineWriter& line, const StoredControl& control, std::vector<ByteBuffer>& blobs) {
    if (control.record.kind == ControlKind::control_group) return Done{};
    const auto data = ControlClient(database_).data(control.slot);
    if (!data && !data.error().is(FsiStatus::no_data)) return data.error();
    data_written_ = false;
    if (data) {
        if (auto outcome = this->data(line, *data, control.record.kind, blobs); !outcome) return outcome;
    }
    // The screenset is not saved with a control that has no data, so the import would give back one that cannot be
    // saved.
    if (!data_written_ && rescue_) {
        rescue_->leave_out(ExportChange::data_written_empty, writing_, {});
        line.number("blobs", 1);
    }
    return Done{};
}

DbOutcome Exporter::control_tree(StoreHandle window, const std::vector<StoredControl>& all, const StoredControl& top) {
    // A group is followed by its members, and they by theirs.
    std::vector<const StoredControl*> run;
    std::vector<StoreHandle> inside{top.slot};
    for (const StoredControl& control : all) {
        if (control.slot == top.slot) {
            run.push_back(&control);
        } else if (!run.empty()) {
            if (std::find(inside.begin(), inside.end(), control.parent) == inside.end()) break;
            inside.push_back(control.slot);
            run.push_back(&control);
        }
    }
    for (const StoredControl* member : run) {
        const StoredControl& control = *member;
        const std::string container = control.slot != top.slot && control.parent != 0 ? slot_name(control.parent) : "";
        if (auto outcome = this->control(window, control, container); !outcome) return outcome;
    }
    return Done{};
}

}  // namespace

DbResult<ExportedText> export_screenset(Loadable<Database>& database) {
    ExportedText exported;
    Exporter exporter(database, &exported.changes);
    exporter.text = std::string(screenset_form_line) + '\n';
    const auto windows = WindowClient(database).all();
    if (!windows) return windows.error();
    exporter.survey(*windows);
    if (auto outcome = exporter.header(); !outcome) return outcome.error();
    if (auto outcome = exporter.fonts_and_colors(); !outcome) return outcome.error();
    if (auto outcome = exporter.fields(); !outcome) return outcome.error();
    if (auto outcome = exporter.dialog({}); !outcome) return outcome.error();
    for (const StoredObject& object : *windows) {
        if (auto outcome = exporter.window(object, true); !outcome) return outcome.error();
    }
    exporter.rename_in_dialog();
    exported.text = std::move(exporter.text);
    return exported;
}

DbResult<std::string> export_controls(Loadable<Database>& database, StoreHandle window,
                                      std::span<const StoreHandle> slots) {
    Exporter exporter(database);
    exporter.text = std::string(object_form_line) + '\n';
    if (auto selected = WindowClient(database).select(window); !selected) return selected.error();
    const auto all = ControlClient(database).all();
    if (!all) return all.error();
    std::vector<StoreHandle> written;
    for (const StoredControl& control : *all) {
        if (std::find(slots.begin(), slots.end(), control.slot) == slots.end()) continue;
        if (std::find(written.begin(), written.end(), control.parent) != written.end()) continue;
        if (auto outcome = exporter.control_tree(window, *all, control); !outcome) return outcome.error();
        written.push_back(control.slot);
    }
    if (written.empty()) return DbFailure{DbError::not_a_control};
    return exporter.text;
}

DbResult<std::string> export_object(Loadable<Database>& database, StoreHandle window, const DbName& name,
                                    bool is_window) {
    Exporter exporter(database);
    exporter.text = std::string(object_form_line) + '\n';
    WindowClient windows(database);
    if (is_window) {
        const auto object = windows.read(window);
        if (!object) return object.error();
        if (auto outcome = exporter.window(*object, false); !outcome) return outcome.error();
        return exporter.text;
    }
    if (auto selected = windows.select(window); !selected) return selected.error();
    ControlClient controls(database);
    const auto all = controls.all();
    if (!all) return all.error();
    const auto top = std::find_if(all->begin(), all->end(), [&](const StoredControl& control) {
        return before_nul(control.name.view()) == before_nul(name.view());
    });
    if (top == all->end()) return DbFailure{DbError::not_a_control};
    // A list box's columns belong to the group around it.
    const StoredControl* copied = &*top;
    if (top->record.kind == ControlKind::list_box && top->parent != 0) {
        const auto group = std::find_if(all->begin(), all->end(),
                                        [&](const StoredControl& control) { return control.slot == top->parent; });
        if (group != all->end()) copied = &*group;
    }
    if (auto outcome = exporter.control_tree(window, *all, *copied); !outcome) return outcome.error();
    return exporter.text;
}

}  // namespace qv::tools
