#include "tools/exchange/text_export.h"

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
#include "tools/exchange/exporter.h"
#include "tools/exchange/record_members.h"
#include "tools/exchange/vocabulary.h"

namespace qv::tools {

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
