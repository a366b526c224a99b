/*
 * Edits the columns of a list box on a working copy. open() gathers the group's fields and copies
 * the committed columns, store() and remove() change the copy, and commit_columns puts it in force
 * together with the name of its group. The selected line travels through column_position, which
 * counts from 1, and show() rebuilds the list after each of these changes. store() searches the
 * fields that open() gathered, so opening has to come first.
 */
#include "painter/properties/fields/column_editor.h"

#include "interfaces/painter/data/control_properties.h"

namespace qv::painter {
namespace {

constexpr std::size_t most_fields = 254;
/// Their count is stored in a byte.
constexpr std::size_t most_columns = 255;

enum class ColumnFlag : std::uint8_t { usual = 0x1, blank_when_zero = 0x2, justified = 0x4 };

std::string line_for(const ListColumnRecord& column) {
    return column.field_name.str() + "  PIC " + column.picture.picture.str() + "  (gap " + std::to_string(column.gap) +
           ')';
}

}  // namespace

void ColumnEditor::start(std::string group, Columns columns) {
    // The screen is filled before the move, which leaves the parameter without a dependable value.
    screens_[pnt::group_name] = group;
    committed_group_ = std::move(group);
    committed_ = std::move(columns);
}

void ColumnEditor::list_groups() {
    tools_.gui.items.clear(screens_[pnt::group_list]);
    for (const MasterField& field : tools_.fields.all()) {
        if (field.record.type != FieldType::group) continue;
        tools_.gui.items.append(screens_[pnt::group_list], field.name.view());
        // The first group in the list becomes the choice when none was named. From then on the
        // name is no longer blank, so later groups leave it alone.
        if (screens_[pnt::group_name].blank()) screens_[pnt::group_name] = field.name.view();
    }
}

Verdict ColumnEditor::act(ListAction action) {
    switch (action) {
    case ListAction::open_columns: return open();
    case ListAction::store_column: return store();
    case ListAction::no_group: return Refusal::of(Message::no_group_for_columns, pnt::group_name);
    case ListAction::delete_column: remove(); break;
    case ListAction::load_column: load(); break;
    case ListAction::field_chosen:
        if (const auto field = tools_.fields.find(screens_[pnt::column_field].view())) {
            tools_.fields.show_picture_for(*field);
        }
        break;
    case ListAction::commit_columns:
        // The group is remembered with its columns, because committed() compares it with the name
        // on the screen.
        committed_group_ = screens_[pnt::group_name].str();
        committed_ = working_;
        changed_ = true;
        break;
    default: break;
    }
    return {};
}

Result<MasterField, Refusal> ColumnEditor::group() {
    const auto found = tools_.fields.find(screens_[pnt::group_name].view());
    // A field of another type is refused in the same way as a name that finds nothing.
    if (found && found->record.type == FieldType::group) return *found;
    return Refusal::of(Message::group_not_found, pnt::group_name).in_dialog();
}

ColumnEditor::Columns ColumnEditor::committed() const {
    // The stored columns are not touched by a change of group, so turning the dialog back to the
    // committed name brings them back.
    return screens_[pnt::group_name] == committed_group_ ? committed_ : Columns{};
}

Verdict ColumnEditor::open() {
    const auto shown = group();
    if (!shown) return shown.error();
    list_fields(*shown);
    working_ = committed();
    // A preset for the new column. load() leaves the gap alone on that line, so this 1 stays until
    // the person changes it or an existing column is loaded.
    screens_[pnt::column_gap] = 1;
    show(working_.size());
    return {};
}

void ColumnEditor::list_fields(const MasterField& group) {
    fields_ = tools_.fields.all();
    std::erase_if(fields_, [&](const MasterField& field) {
        // Direct members alone remain: a field inside a nested group has that group as its parent.
        return field.parent != group.handle || !passes(field.record, FieldFilter::with_picture);
    });
    if (fields_.size() > most_fields) {
        tools_.messages.warn(Message::too_many_group_fields);
        // The fields cut off here are lost to store() as well, which then refuses them as not in
        // the group.
        fields_.resize(most_fields);
    }
    tools_.gui.items.clear(screens_[pnt::group_field_list]);
    for (const MasterField& field : fields_)
        tools_.gui.items.append(screens_[pnt::group_field_list], field.name.view());
}

Verdict ColumnEditor::store() {
    const std::string name = screens_[pnt::column_field].str();
    if (name.empty()) return Refusal::of(Message::column_without_field, pnt::column_field);
    const auto field = std::ranges::find_if(fields_, [&](const MasterField& member) { return member.name == name; });
    if (field == fields_.end()) return Refusal::of(Message::column_field_not_in_group, pnt::column_field, {name});
    const auto picture = tools_.fields.picture();
    if (!picture) return picture.error();
    if (!fits(type_of(*picture), field->record.type)) {
        return Refusal::of(Message::picture_does_not_fit, pnt::picture, {picture->area.picture.str(), name});
    }

    const std::size_t place = selected();
    // On the line of the new column storing appends, whatever the insert option says. On an
    // existing line the option decides between a new column in front of it and a replacement.
    const bool inserts = screens_[pnt::column_is_inserted] || place == working_.size();
    if (inserts && working_.size() == most_columns) return Refusal::of(Message::too_many_columns, pnt::column_position);
    // A replaced column keeps the attribute bits that the dialog does not show; the two options
    // below are then set or cleared from the screen.
    auto flags = inserts ? Flags(ColumnFlag::usual) : Flags<ColumnFlag>::from_bits(working_[place].attributes);
    flags.set(ColumnFlag::blank_when_zero, screens_[pnt::blank_when_zero]);
    flags.set(ColumnFlag::justified, screens_[pnt::justified]);
    if (inserts) working_.emplace(working_.begin() + static_cast<std::ptrdiff_t>(place));
    working_[place] = {static_cast<std::uint8_t>(screens_[pnt::column_gap]), flags.bits(), picture->size, field->name,
                       picture->area};
    // After an insertion the selection moves past the new column: one inserted at index 0 leaves
    // index 1 selected, which is position 2 on the screen. A replaced column stays selected.
    show(inserts ? place + 1 : place);
    return {};
}

void ColumnEditor::remove() {
    const std::size_t place = selected();
    if (place < working_.size()) working_.erase(working_.begin() + static_cast<std::ptrdiff_t>(place));
    // The column that followed has moved up to this index. When the last one was removed, or the
    // line of the new column was chosen, the selection is on the new column's line.
    show(place);
}

void ColumnEditor::load() {
    const bool is_new = selected() == working_.size();
    const ListColumnRecord column = is_new ? ListColumnRecord{} : working_[selected()];
    const auto flags = Flags<ColumnFlag>::from_bits(column.attributes);
    screens_[pnt::column_field] = column.field_name.view();
    screens_[pnt::picture] = column.picture.picture.view();
    screens_[pnt::blank_when_zero] = flags.has(ColumnFlag::blank_when_zero);
    screens_[pnt::justified] = flags.has(ColumnFlag::justified);
    if (!is_new) screens_[pnt::column_gap] = column.gap;
}

void ColumnEditor::show(std::size_t selected) {
    const GuiHandle list = screens_[pnt::column_list];
    tools_.gui.items.clear(list);
    for (const ListColumnRecord& column : working_) tools_.gui.items.append(list, line_for(column));
    tools_.gui.items.append(list, Labels(tools_.runtime.messages)[Label::new_column]);
    screens_[pnt::column_count] = static_cast<std::uint16_t>(working_.size());
    screens_[pnt::column_position] = static_cast<std::uint16_t>(selected + 1);
    load();
}

/// One past the last for the line of the new column.
std::size_t ColumnEditor::selected() const {
    const std::size_t position = screens_[pnt::column_position];
    // Position 0 and positions beyond the list also mean the new column. With 3 columns, position
    // 2 gives index 1, while 0, 4 and 9 all give 3.
    return position == 0 ? working_.size() : std::min(position - 1, working_.size());
}

}  // namespace qv::painter
