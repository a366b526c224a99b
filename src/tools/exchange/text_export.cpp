/*
 * Turns a stored screenset, a choice of controls or a single object into lines of text. The three
 * functions at the end each build an Exporter and call read_tables() first, because font and color
 * references are looked up in the maps it fills. Writing objects then collects the indexes they
 * refer to, from which table_lines() decides what the text must carry. Fields come before the
 * dialog and the windows, as field() records the names by which later lines refer to them. Where
 * stored data can't be used, leave_out() decides whether the export goes on without it or ends
 * with the error.
 */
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
    std::string first_window(record->first_window.view());
    // A first window that names no stored window is dropped only if leave_out() agrees; otherwise
    // the name is written as it stands.
    if (!first_window.empty() && !WindowClient(database_).find(DbName(first_window)) &&
        leave_out(ExportChange::first_window_left_out, first_window)) {
        first_window.clear();
    }
    LineWriter line("screenset");
    line.text("id", record->screenset_id.view())
        .text("first-window", usable(first_window))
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
    // These texts lie outside the header record, which only tells which of them exist. Each one
    // gets a line of its own after the screenset line, and a text that is announced but can't be
    // read ends the export.
    for (const Word<HeaderText>& which : header_text_words) {
        if (!record->has(which.value)) continue;
        const auto value = header.text(which.value);
        if (!value) return value.error();
        // An empty name names no file, which the import refuses.
        if (value->empty() && leave_out(ExportChange::resource_left_out, std::string(which.word))) continue;
        add(LineWriter("resource").choice("kind", which.word).text("file", *value));
    }
    return Done{};
}

DbOutcome Exporter::read_tables() {
    const auto fonts = FontClient(database_).all();
    if (!fonts) return fonts.error();
    // emplace keeps the first entry, so of two fonts with the same index the later one is ignored.
    for (const StoredFont& font : *fonts) fonts_.emplace(font.record.index, font);
    ColorClient colors(database_);
    // Counting starts at 1 because index 0 stands for no table entry, as color_reference() shows.
    // A color that can't be read is no error here: it is just absent from the map, and a reference
    // to it is then treated as missing.
    for (std::uint32_t index = 1; index <= highest_color_index; ++index) {
        if (auto color = colors.read(index)) colors_.emplace(index, std::move(*color));
    }
    return Done{};
}

// Must run after the objects are written, since the sets of referred indexes are complete only
// then. With used_too, entries that nothing written refers to are added if the table itself counts
// uses of them.
std::string Exporter::table_lines(bool used_too) const {
    std::string lines;
    for (const auto& [index, font] : fonts_) {
        // A style name is enough to keep a font. One with a use count of 0, a blank style name and
        // no reference from a written object is left out even with used_too.
        const bool kept = font.record.use_count != 0 || !font.record.style_name.blank();
        if (!referred_fonts_.contains(index) && !(used_too && kept)) continue;
        const DbFontRecord& r = font.record;
        lines += LineWriter("font")
                     .number("index", r.index)
                     .text("style", r.style_name.view())
                     .text("face", font.face)
                     .number("size", r.point_size)
                     .number("attributes", r.attributes)
                     .number("platform", r.platform)
                     .number("platform-value", r.platform_value)
                     .str();
    }
    for (const auto& [index, color] : colors_) {
        if (!referred_colors_.contains(index) && !(used_too && color.record.use_count != 0)) continue;
        lines += LineWriter("color")
                     .number("index", index)
                     .text("name", color.name)
                     .number("value", color.record.value)
                     .number("attributes", color.record.attributes)
                     .str();
    }
    return lines;
}

// Returns the index to write and remembers it for table_lines(). Indexes below first_font_style
// are passed on without a lookup and don't cause a font line. An index the table lacks becomes 0,
// which is noted only if there is a rescue_.
std::uint8_t Exporter::font_reference(std::uint8_t index) {
    if (index < first_font_style) return index;
    if (fonts_.contains(index)) {
        referred_fonts_.insert(index);
        return index;
    }
    if (rescue_) rescue_->leave_out(ExportChange::font_missing, writing_, std::to_string(index));
    return 0;
}

std::uint32_t Exporter::color_reference(std::uint32_t reference) {
    const std::uint32_t index = color_index_of(reference);
    // Index 0 means the reference doesn't point into the table, so it goes out unchanged.
    if (index == 0) return reference;
    if (colors_.contains(index)) {
        referred_colors_.insert(index);
        // The whole reference is returned, not just its index, while the set takes the bare index
        // because table_lines() looks entries up by it.
        return reference;
    }
    if (rescue_) rescue_->leave_out(ExportChange::color_missing, writing_, std::to_string(index));
    return 0;
}

DbOutcome Exporter::fields() {
    const auto all = FieldClient(database_).all();
    if (!all) return all.error();
    // The order matters: a field finds the name of its group only if the group was written before
    // it. Otherwise its line has no "in".
    for (const MasterField& field : *all) {
        if (auto outcome = this->field(field); !outcome) return outcome;
    }
    return Done{};
}

// Writes one line for a group, for a data-only block or for a real field, the last followed by its
// checks. A field type without a word in the vocabulary ends the export with bad_field_type.
DbOutcome Exporter::field(const MasterField& field) {
    std::string name = usable(name_of(field.name));
    // Only groups and real fields need a name, as a data-only line doesn't carry one. Without a
    // rescue_ the name stays empty.
    if (name.empty() && field.record.type != FieldType::data_only && rescue_) name = rescue_->name_for_unnamed_field();
    // Recorded before the type is looked at, so that groups are known to their members and
    // name_at() finds what was really written.
    field_names_[field.handle] = name;
    const std::string group = field.parent != 0 ? field_name(field.parent) : "";
    const DbPmfaRecord& r = field.record;
    // For a group, size is the repeat count. Its allowed range is 1 to 65535, so a stored 0 is out
    // of range.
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
    // A check line doesn't name its field, so the checks have to follow directly after the field's
    // own line.
    if (r.has_validation != 0) checks(field.handle, name);
    return Done{};
}

void Exporter::checks(StoreHandle field, const std::string& name) {
    ValidationClient checks(database_);
    for (const Word<ValidationKind>& kind : check_words) {
        auto check = checks.read(field, kind.value);
        // A check that can't be read is passed over without an entry among the changes, and the
        // remaining kinds are still tried.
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

// Gives an empty string for a field not yet written, which field() takes to mean that there is no
// group to name.
std::string Exporter::field_name(StoreHandle field) const {
    const auto found = field_names_.find(field);
    return found != field_names_.end() ? found->second : std::string();
}

DbResult<std::string> Exporter::name_at(StoreHandle name_handle) {
    const auto name = NameClient(database_).find(name_handle);
    if (!name) return name.error();
    // A field is written under the name that its own line gave it.
    if (const auto written = field_names_.find(name->owner);
        name->kind == NameKind::field && written != field_names_.end())
        return written->second;
    return usable(name_of(name->name));
}

DbOutcome Exporter::dialog(const DialogOwner& owner) {
    const auto lines = DialogClient(database_).lines(owner);
    if (!lines) {
        const bool own = owner.level == DialogLevel::screenset;
        // The owner's level only selects which change is reported. If the omission is refused, the
        // read error is passed on.
        const auto kind = own ? ExportChange::screenset_dialog_left_out : ExportChange::dialog_left_out;
        return leave_out(kind, writing_) ? DbOutcome(Done{}) : lines.error();
    }
    // A copy of its own, so that unusable lines can be taken out before writing. Without a rescue_
    // all lines are written as they were read.
    std::vector<DbPdaRecord> kept = *lines;
    if (rescue_) rescue_->keep_usable_lines(owner, kept, writing_);
    for (const DbPdaRecord& line : kept) add(LineWriter("dialog").word(dialog::text_of_line(line)));
    return Done{};
}

// Adds the variable data to the caller's line and puts its blobs into the vector, leaving it to
// the caller to write them. Empty bytes add nothing and count as success.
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
    // This counts all entries, including entry 0, which read_blobs() skips: data with 3 entries
    // writes 3 here but adds only 2 buffers.
    line.number("blobs", static_cast<std::int64_t>(data->blobs.size()));
    if (data->number != 0) line.number("number", data->number);
    if (auto outcome = items(line, *data, kind); !outcome) return outcome;
    return read_blobs(*data, blobs);
}

// Writes the items in a readable form where the kind of control has one, and as raw bytes
// otherwise. Only the parser that fits the kind is tried, so that bytes aren't read as a form that
// belongs to another kind.
DbOutcome Exporter::items(LineWriter& line, const VariableData& data, ControlKind kind) {
    const bool labelled = kind == ControlKind::push_button || kind == ControlKind::radio_button ||
                          kind == ControlKind::check_box || kind == ControlKind::user_control ||
                          kind == ControlKind::bitmap || kind == ControlKind::ole_object;
    const auto label = labelled ? LabelItem::parse(data.items) : std::nullopt;
    const auto notebook = kind == ControlKind::notebook ? NotebookItems::parse(data.items) : std::nullopt;
    const auto format = shows_picture(kind) ? FieldFormat::parse(data.items, false) : std::nullopt;
    const auto column = kind == ControlKind::group_field ? ColumnFormat::parse(data.items) : std::nullopt;
    // Parsing alone isn't enough. A readable form is used only if encoding it again gives exactly
    // the stored bytes; any difference, such as extra bytes at the end, sends the items to the raw
    // branch, where nothing is lost.
    if (format && format->encode() == data.items) {
        write_picture(line, *format);
    } else if (column && column->encode() == data.items) {
        line.text("picture", column->picture).number("picture-class", column->picture_class);
        line.text("descriptor", column->descriptor);
    } else if (label && label->encode() == data.items) {
        line.text("label", label->text);
    } else if (notebook && notebook->encode() == data.items) {
        std::string pages;
        for (const RecordHandle& page : notebook->pages) {
            const auto name = name_at(page);
            if (!name) {
                // Skips just this page, so the notebook keeps its others in their order.
                if (leave_out(ExportChange::page_left_out, writing_)) continue;
                return name.error();
            }
            // The separator goes in front of each name but the first, so pages A and B become "A
            // B".
            pages += (pages.empty() ? "" : " ") + *name;
        }
        line.bytes("dimensions", bytes_of(notebook->dimensions)).text("pages", pages);
    } else if (!data.items.empty()) {
        // Reached by kinds without a readable form and by items that failed the comparison above.
        // Empty items write no key.
        line.bytes("items", data.items).number("items-length", static_cast<std::int64_t>(data.items.size()));
    }
    return Done{};
}

void Exporter::write_picture(LineWriter& line, const FieldFormat& format) {
    line.text("picture", format.picture).number("picture-class", format.picture_class);
    line.text("descriptor", format.descriptor);
    // Zero values of format and display are left out to keep the line short, while picture, class
    // and descriptor are always written.
    if (format.format != 0) line.number("format", format.format);
    if (format.display != 0) line.number("display", format.display);
}

DbOutcome Exporter::read_blobs(const VariableData& data, std::vector<ByteBuffer>& blobs) {
    BlobClient reader(database_);
    // Entry 0 isn't read as a blob. Each later entry adds exactly one buffer, so position is kept:
    // with entries 5, 0 and 7, an empty buffer comes first and the content of blob 7 second.
    for (std::size_t i = 1; i < data.blobs.size(); ++i) {
        // A handle of 0 refers to no blob, so it gets an empty buffer without being read or
        // reported.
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

/// The tables' lines follow the header, where the import needs them, but are known only once the objects that refer
/// to them are written.
DbResult<ExportedText> export_screenset(Loadable<Database>& database, const PictureReader& pictures) {
    ExportedText exported;
    Exporter exporter(database, &exported.changes, pictures);
    exporter.text = std::string(screenset_form_line) + '\n';
    const auto windows = WindowClient(database).all();
    if (!windows) return windows.error();
    exporter.survey(*windows);
    if (auto outcome = exporter.read_tables(); !outcome) return outcome.error();
    if (auto outcome = exporter.header(); !outcome) return outcome.error();
    // The offset just behind the header. It holds only as long as later steps do nothing but
    // append, so the insert below has to come before anything that could change the length of
    // earlier text.
    const std::size_t tables_at = exporter.text.size();
    if (auto outcome = exporter.fields(); !outcome) return outcome.error();
    if (auto outcome = exporter.dialog({}); !outcome) return outcome.error();
    for (const StoredObject& object : *windows) {
        if (auto outcome = exporter.window(object, true); !outcome) return outcome.error();
    }
    // Passing true also keeps fonts and colors that are counted as used though no written object
    // refers to them.
    exporter.text.insert(tables_at, exporter.table_lines(true));
    exporter.rename_in_dialog();
    exported.text = std::move(exporter.text);
    return exported;
}

// Writes the chosen controls of one window, each with its tree, in the order in which the window
// stores them and not in the order of slots. Slots that match no control are ignored as long as at
// least one does match.
DbResult<std::string> export_controls(Loadable<Database>& database, StoreHandle window,
                                      std::span<const StoreHandle> slots) {
    Exporter exporter(database);
    if (auto outcome = exporter.read_tables(); !outcome) return outcome.error();
    // ControlClient::all() takes no window, so the window has to be selected before it is called.
    if (auto selected = WindowClient(database).select(window); !selected) return selected.error();
    const auto all = ControlClient(database).all();
    if (!all) return all.error();
    std::vector<StoreHandle> written;
    for (const StoredControl& control : *all) {
        if (std::find(slots.begin(), slots.end(), control.slot) == slots.end()) continue;
        // control_tree() has already written the children along with their parent. If both slot 5
        // and its child 6 are chosen, 6 is skipped here and doesn't appear twice. This relies on
        // the parent coming earlier in the list.
        if (std::find(written.begin(), written.end(), control.parent) != written.end()) continue;
        if (auto outcome = exporter.control_tree(window, *all, control); !outcome) return outcome.error();
        written.push_back(control.slot);
    }
    // Nothing matched, which is reported as an error and doesn't yield a text without controls.
    if (written.empty()) return DbFailure{DbError::not_a_control};
    return exporter.copy();
}

// Writes either the whole window or one control with its tree. For a window the name isn't used;
// for a control the first one in the window with that name is taken.
DbResult<std::string> export_object(Loadable<Database>& database, StoreHandle window, const DbName& name,
                                    bool is_window) {
    Exporter exporter(database);
    if (auto outcome = exporter.read_tables(); !outcome) return outcome.error();
    WindowClient windows(database);
    if (is_window) {
        const auto object = windows.read(window);
        if (!object) return object.error();
        if (auto outcome = exporter.window(*object, false); !outcome) return outcome.error();
        return exporter.copy();
    }
    if (auto selected = windows.select(window); !selected) return selected.error();
    ControlClient controls(database);
    const auto all = controls.all();
    if (!all) return all.error();
    const auto top = std::find_if(all->begin(), all->end(), [&](const StoredControl& control) {
        // Both names are compared only up to their first NUL, so what follows it in the fixed-size
        // name can't prevent a match.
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
    return exporter.copy();
}

}  // namespace qv::tools
