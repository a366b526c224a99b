// The windows of the text form: a window's line, its texts, menus and dialog, and its controls.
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
#include "interfaces/fem_kind_areas.h"
#include "interfaces/stored_items.h"
#include "interfaces/text_list.h"
#include "runtime/text_services.h"
#include "tools/exchange/export_rescue.h"
#include "tools/exchange/exporter.h"
#include "tools/exchange/record_members.h"
#include "tools/exchange/vocabulary.h"

namespace qv::tools {

// Writes the window's own line, then its blobs, then what belongs to the window. The reader relies
// on this order: it gives a blob line to the window or control read last, and texts, menus and
// controls to the last window.
DbOutcome Exporter::window(const StoredObject& object, bool with_parent) {
    WindowClient windows(database_);
    const auto object_class = word_of(object_class_words, object.block.object_class());
    const std::string name = window_name(object);
    // Both start as the window's name. `control` later moves `writing_` on to the control, while
    // `window_` stays for notes that must say which window a control or menu stood in.
    writing_ = window_ = name;
    LineWriter line("window");
    line.word(name).choice("class", object_class.value_or("window"));
    // A parent of 0 means none. The parent's name also goes through `window_name`, so a parent
    // without a name is referred to here by the same made-up name that its own line carries.
    if (with_parent && object.parent != 0) {
        const auto parent = windows.read(object.parent);
        if (!parent) return parent.error();
        line.text("parent", window_name(*parent));
    }
    if (!object.title.empty()) line.text("title", object.title);
    // A copy, so that the references can be replaced for the text while the stored object stays as
    // it is. They have to be settled before `write_members` puts the block on the line.
    FsiObjectBlock block = object.block;
    block.foreground = color_reference(block.foreground);
    block.background = color_reference(block.background);
    write_members(line, block, window_members());

    // A message box keeps no data of its own.
    const auto data = windows.data(object.handle);
    // `no_data` is an ordinary answer and leaves the line without data; any other error ends the
    // export.
    if (!data && !data.error().is(FsiStatus::no_data)) return data.error();
    std::vector<ByteBuffer> blobs;
    if (data) {
        if (auto outcome = this->data(line, *data, ControlKind::any, blobs); !outcome) return outcome;
    }
    const bool message_box = object.block.object_class() == ObjectClass::message_box;
    if (message_box) {
        if (auto outcome = box_texts(line, object, name); !outcome) return outcome;
    }
    // The blobs were only collected while the line was being built; they have to follow it, since
    // the reader takes a blob for the line above.
    add(line);
    add_blobs(blobs);
    return window_contents(object, message_box);
}

/// A message box keeps its title and message where other windows keep their texts.
DbOutcome Exporter::box_texts(LineWriter& line, const StoredObject& box, const std::string& name) {
    // Both texts are read from the window's text list and go on the window's line itself, so this
    // has to run before that line is added.
    const auto text_list = WindowClient(database_).text_list(box.handle);
    if (!text_list) return text_list.error();
    const auto texts = MessageBoxTexts::parse(*text_list);
    if (texts) {
        if (!texts->title.empty()) line.text("message-title", texts->title);
        if (!texts->message.empty()) line.text("message", texts->message);
    } else if (!leave_out(ExportChange::texts_left_out, name)) {
        // Reached without a rescue, where `leave_out` notes nothing and returns false. A rescue
        // notes the loss and writes the box without title and message.
        return DbFailure{DbError::bad_count};
    }
    return Done{};
}

// A message box gets neither texts nor controls, which the reader refuses inside one, but its
// menus and dialog lines are still written.
DbOutcome Exporter::window_contents(const StoredObject& object, bool message_box) {
    if (!message_box) {
        if (auto outcome = texts(object.handle); !outcome) return outcome;
    }
    // The reader refuses a menu under a window that lacks this flag, so the flag decides here as
    // well.
    if (object.block.flags.has(ObjectFlag::action_bar)) {
        if (auto outcome = menus(object); !outcome) return outcome;
    }
    // The window's dialog lines must come before its first control: once a control has been read,
    // the reader gives dialog lines to that control.
    if (auto outcome = dialog({DialogLevel::window, object.handle}); !outcome) return outcome;
    if (message_box) return Done{};
    return controls_of(object.handle);
}

DbOutcome Exporter::texts(StoreHandle window) {
    const auto texts = WindowClient(database_).text_list(window);
    if (!texts) return texts.error();
    const auto items = parse_text_list(*texts);
    if (!items) {
        // A list that does not parse is dropped as a whole; no single text is saved from it.
        if (leave_out(ExportChange::texts_left_out, writing_)) return Done{};
        return DbFailure{DbError::bad_count};
    }
    for (const TextItem& item : *items) {
        const TextHeader& h = item.header;
        add(LineWriter("text")
                .number("x", h.x)
                .number("y", h.y)
                .number("font", font_reference(h.font_index))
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
        // An item may go at most one level below the one before it. With levels 0, 2, 2 the second
        // item may be at most 1, so a rescue writes it as 1; the third is then measured against
        // that 1 and keeps its 2. Without a rescue the levels are written as they are stored.
        const std::int64_t deepest = above + 1;
        const bool named = !item.name.empty() || !item.text.empty();
        // What the note calls the item: its name, else its text, else its position from 1, so a
        // third item with neither is "3". This goes into the note and not on the menu's line.
        const std::string item_name = !item.name.empty() ? item.name : named ? item.text : std::to_string(i + 1);
        const auto said = named ? ExportChange::menu_level_out_of_range : ExportChange::unnamed_menu_level_out_of_range;
        item.level = static_cast<std::uint8_t>(within(said, {item_name, window_}, item.level, 0, deepest, deepest));
        // Takes the level as written and not as stored, because the reader compares each item with
        // the line above it.
        above = item.level;
        LineWriter menu("menu");
        menu.number("level", item.level).text("text", item.text);
        // Keys are left out where the value is empty or 0, which is what the reader assumes when a
        // key is absent.
        if (!item.name.empty()) menu.text("name", usable(item.name));
        if (!item.shortcut.empty()) menu.text("shortcut", item.shortcut);
        if (!item.flags.empty()) menu.number("flags", item.flags.bits());
        if (item.text_number != 0) menu.number("text-number", item.text_number);
        add(menu);
    }
    return Done{};
}

DbOutcome Exporter::controls_of(StoreHandle window) {
    // `all` is not told which window is meant, so the window has to be selected first.
    if (auto selected = WindowClient(database_).select(window); !selected) return selected;
    const auto all = ControlClient(database_).all();
    if (!all) return all.error();
    // Numbers of controls start again at 1 in each window, as the reader counts them, so nothing
    // may remain from the window before.
    slot_names_.clear();
    group_slots_.clear();
    for (const StoredControl& control : *all) {
        std::string container = control.parent != 0 ? slot_name(control.parent) : "";
        // The import takes only a control group, written above, as the one that holds a control.
        const auto kind = word_of(control_kind_words, control.record.kind.value());
        // `group_slots_` is filled after a group's line is written, so a control listed ahead of
        // its group counts as outside it.
        const bool in_group = control.parent != 0 && group_slots_.contains(control.parent);
        // A control of unknown kind skips both rescues here and goes on to `control`, which deals
        // with it.
        if (rescue_ && kind && control.record.kind == ControlKind::group_field && !in_group) {
            // A list box's column means nothing outside the group of its list box, and no screenset is saved
            // with one.
            const std::string name = usable(name_of(control.name));
            leave_out(ExportChange::column_left_out, window_, !name.empty() ? name : std::string(*kind));
            continue;
        }
        // Unlike the column above, this control is kept; it loses its container and is written as
        // standing directly in the window.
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
    // A copy, since the font, the colours and the options may be changed for the text.
    ControlRecord r = control.record;
    const auto kind = word_of(control_kind_words, r.kind.value());
    const std::string name = usable(name_of(control.name));
    if (!kind) {
        if (leave_out(ExportChange::control_left_out, window_, std::to_string(number_of(r.kind.value())))) {
            return Done{};
        }
        return DbFailure{DbError::not_a_control};
    }
    // The number is the control's place among the lines written, which is what `in` refers to:
    // after two controls, the next is "3". A control of unknown kind has returned by now and uses
    // up no number, so the count agrees with the reader's.
    const std::string number = std::to_string(slot_names_.size() + 1);
    slot_names_[control.slot] = number;

    const std::string window_name = writing_;
    writing_ = name.empty() ? window_name : name;
    LineWriter line("control");
    line.choice("kind", *kind);
    if (!name.empty()) line.text("name", name);
    if (!container.empty()) line.choice("in", container);
    // 0 means that no field is bound. A field whose name cannot be read is left off the line by a
    // rescue and otherwise ends the export.
    if (r.bound_field != 0) {
        const auto field = name_at(r.bound_field);
        if (field) {
            line.text("field", *field);
        } else if (!leave_out(ExportChange::field_left_out, writing_)) {
            return field.error();
        }
    }
    r.font = font_reference(r.font);
    r.foreground = color_reference(r.foreground);
    r.background = color_reference(r.background);
    // A control group keeps no data of its own.
    const bool grouping = r.kind == ControlKind::control_group;
    // A group is not asked for data; giving it the `no_data` answer lets it take the same path as
    // a control that has none.
    const auto data = grouping ? DbResult<ByteBuffer>(DbFailure::of(FsiStatus::no_data))
                               : ControlClient(database_).data(control.slot);
    if (!data && !data.error().is(FsiStatus::no_data)) return data.error();
    const auto picture = lost_picture(control, data ? ConstBytes(*data) : ConstBytes{});
    // Set before `write_members`, so that the options on the line agree with the picture that is
    // added further down.
    if (picture) r.options = static_cast<std::uint16_t>(r.options | FieldArea::has_picture);
    write_members(line, r, control_members());
    // The import lets a list box in a group show the group unless its line says otherwise.
    if (r.kind == ControlKind::list_box && !container.empty() && r.options == 0) line.number("options", 0);
    // Two zero characters stand for no sample. Otherwise both are written, because the reader
    // refuses a sample of any length but 2.
    if (r.sample_character != std::array<char, 2>{}) {
        line.text("sample", std::string_view(r.sample_character.data(), r.sample_character.size()));
    }

    std::vector<ByteBuffer> blobs;
    if (picture) {
        // The count includes the items on the line itself, so 1 means that no blob line follows.
        line.number("blobs", 1);
        write_picture(line, *picture);
    } else if (auto outcome = control_data(line, control, data ? ConstBytes(*data) : ConstBytes{}, blobs); !outcome) {
        return outcome;
    }
    add(line);
    add_blobs(blobs);
    // No dialog lines are written for a group or a list box's column.
    if (r.kind == ControlKind::control_group || r.kind == ControlKind::group_field) return Done{};
    return dialog({DialogLevel::control, window, control.slot});
}

DbOutcome Exporter::control_data(LineWriter& line, const StoredControl& control, ConstBytes data,
                                 std::vector<ByteBuffer>& blobs) {
    if (control.record.kind == ControlKind::control_group) return Done{};
    // `data` reports through this member, so a value left by an earlier control would hide that
    // this one wrote nothing.
    data_written_ = false;
    if (auto outcome = this->data(line, data, control.record.kind, blobs); !outcome) return outcome;
    // The screenset is not saved with a control that has no data, so the import would give back one that cannot be
    // saved.
    if (!data_written_ && rescue_) {
        rescue_->leave_out(ExportChange::data_written_empty, writing_, {});
        // One blob with no items. Without the key the reader would plan data of zero blobs for the
        // control.
        line.number("blobs", 1);
    }
    return Done{};
}

std::optional<FieldFormat> Exporter::lost_picture(const StoredControl& control, ConstBytes data) {
    if (!rescue_ || !shows_picture(control.record.kind) || control.record.bound_field == 0) return std::nullopt;
    // Data that does not parse does not end the search: it counts as having no items and can still
    // be given a picture.
    const auto parsed = VariableData::parse(data);
    // Data that holds more than its format is left as it stands.
    if (parsed && (parsed->blobs.size() > 1 || parsed->number != 0)) return std::nullopt;
    const auto field = name_at(control.record.bound_field);
    if (!field) return std::nullopt;
    auto format = field_picture(database_, pictures_, parsed ? ConstBytes(parsed->items) : ConstBytes{}, *field);
    // Noted only once a picture has been found; in the other cases the data goes out unchanged
    // through `control_data`.
    if (format) rescue_->leave_out(ExportChange::picture_given, writing_, format->picture);
    return format;
}

DbOutcome Exporter::control_tree(StoreHandle window, const std::vector<StoredControl>& all, const StoredControl& top) {
    // A group is followed by its members, and they by theirs.
    std::vector<const StoredControl*> run;
    // The slots taken so far, in which a further member's parent must be found. With group 5, then
    // 6 in 5, 7 in 6 and 8 in nothing, the run is 5, 6, 7 and ends at 8. Members are thus expected
    // to follow their group without a gap.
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
        // The top control is written without a container even if it has a parent, as that parent
        // is not part of the run. A member's parent stands earlier in the run, so it already has
        // its number.
        const std::string container = control.slot != top.slot && control.parent != 0 ? slot_name(control.parent) : "";
        if (auto outcome = this->control(window, control, container); !outcome) return outcome;
    }
    return Done{};
}

}  // namespace qv::tools
