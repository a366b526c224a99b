#include "database/image/object_table.h"

#include "database/names.h"
#include "database/screenset_walk.h"
#include "database/stored_options.h"
#include "interfaces/action_bar_data.h"

namespace qv::database {
namespace {

using Kind = ImageObjectKind;

ImageObject image_object_of(const ControlRecord& control, Kind kind, const VariableData& data) {
    ImageObject object{.entry = {.kind = kind,
                                 .font = control.font,
                                 .text_number = control.text_number,
                                 .occurrence = control.occurrence,
                                 .foreground = low_byte(control.foreground),
                                 .background = low_byte(control.background)}};
    if (kind != Kind::user_control && kind != Kind::column && !data.blobs.empty()) object.dialog = data.blobs.front();
    if (kind == Kind::notebook) {
        object.pages = NotebookItems::parse(data.items).value_or(NotebookItems{}).pages;
        object.pages.resize(std::min<std::size_t>(object.pages.size(), control.capacity));
    }
    return object;
}

std::string with_number(std::string_view text, std::uint32_t number) {
    const Digits<5> digits = number;
    std::string result(text);
    if (const auto at = result.find("00000"); at != std::string::npos) result.replace(at, digits.width, digits.view());
    return result;
}

DbOutcome link_items(Bytes menus, const NameIndex& index) {
    const MenuNameTable table = MenuNameTable::read(menus);
    for (const MenuName& item : table.names) {
        if (item.name.empty()) return DbFailure{DbError::menu_name_empty};
        const BigEndian<std::uint32_t> procedure = index.find(menu_procedure_name(item.name));
        if (!put(menus, std::size_t{item.target} - 1, procedure)) return DbFailure{DbError::menu_target_outside};
    }
    if (table.fault == MenuNameTable::Fault::name_too_long) return DbFailure{DbError::menu_name_too_long};
    if (table.fault == MenuNameTable::Fault::cut_short) return DbFailure{DbError::menu_target_outside};
    return Done{};
}

}  // namespace

DbOutcome ObjectTable::build() {
    auto walked =
        for_each_object(store_, [&](const auto& object, auto controls) { return add_object(object, controls); });
    if (!walked) return walked;

    objects_.link_hierarchy();
    for (std::uint16_t number = 1; number <= objects_.size(); ++number) link_pages(number);
    return Done{};
}

DbOutcome ObjectTable::link_menus(const NameIndex& index) {
    for (const ImageObject& window : objects_.all()) {
        if (window.action_bar_length == 0) continue;
        const std::size_t offset = window.entry.record + objects_.record_of<ImageWindowRecord>(window).action_bar;
        const auto linked = link_items(slice(Bytes(objects_.area()), offset, window.action_bar_length), index);
        if (!linked) return about(window.name, linked.error());
    }
    return Done{};
}

DbOutcome ObjectTable::add_object(const StoredObject& object, std::span<const StoredControl> controls) {
    const auto number = add(image_object_of(object), object.name, object.handle);
    if (!number) return number.error();
    if (auto appended = windows_.append(object, objects_[*number]); !appended) return appended;
    if (auto added = add_controls(object.handle, controls); !added) return added;

    if (objects_[*number].entry.kind != Kind::message_box) close_ring(*number);
    note_length(*number);
    return Done{};
}

DbOutcome ObjectTable::add_controls(StoreHandle window, std::span<const StoredControl> controls) {
    OpenGroup group;
    for (const StoredControl& control : controls) {
        if (control.parent != group.slot) group = {};
        if (control.record.kind == ControlKind::control_group) group = {control.slot, control.record.bound_field};

        const ControlImageKind* kind = find_image_kind(control.record.kind);
        if (!kind) continue;
        if (kind->kind == Kind::column && group.slot == 0) return DbFailure{DbError::column_without_group};
        const auto added = add_control(window, control, *kind, group);
        if (!added) return about(plain_name(control.name), added.error());
    }
    return Done{};
}

DbOutcome ObjectTable::add_control(StoreHandle window, const StoredControl& control, const ControlImageKind& kind,
                                   OpenGroup& group) {
    const bool shows_group = kind.kind == Kind::list_box && group.slot != 0;
    const auto field = bound_field(shows_group ? group.field : control.record.bound_field.value(), control, kind);
    if (!field) return field.error();

    const auto stored = store_.control_data(control.slot);
    if (!stored && stored.error() != FsiStatus::no_data) return DbFailure::of(stored.error());
    const auto data = stored ? VariableData::parse(*stored) : std::nullopt;
    if (!data) return DbFailure{DbError::control_data_missing};

    ImageObject object = image_object_of(control.record, kind.kind, *data);
    object.entry.field = *field;
    object.parent_window = window;
    if (kind.kind == Kind::column) object.list_box = group.list_box;
    const auto number = add(std::move(object), control.name, window, control.slot);
    if (!number) return number.error();
    if (shows_group) group.list_box = *number;

    auto appended = kind.append_record({store_, control.record, *data}, objects_.area());
    note_length(*number);
    return appended;
}

DbResult<std::uint16_t> ObjectTable::add(ImageObject object, const DbName& name, StoreHandle window, StoreHandle slot) {
    if (objects_.full() || objects_.area().size() > largest_image) return DbFailure{DbError::heap_not_written};
    object.name = plain_name(name);
    object.entry.name = names_.add(name);
    return objects_.add(std::move(object), window, slot);
}

DbResult<std::uint16_t> ObjectTable::bound_field(StoreHandle field_name, const StoredControl& control,
                                                 const ControlImageKind& kind) {
    if (field_name == 0) return std::uint16_t{0};
    auto number = fields_.number_of_field(field_name);
    if (number || !plain_name(control.name).empty()) return number;

    const std::uint32_t entry_number = objects_.size() + 1;
    const bool lost = number.error().is(DbError::name_not_found);
    return about(with_number(lost ? kind.with_lost_field : kind.with_unknown_field, entry_number + 1), number.error());
}

/// The window's controls are all the objects after it.
void ObjectTable::close_ring(std::uint16_t window) {
    const std::uint16_t last = objects_.size();
    for (std::uint16_t number = window; number < last; ++number) {
        objects_[number].entry.next = number + 1;
        objects_[number + 1].entry.previous = number;
    }
    objects_[last].entry.next = window;
    if (last != window) objects_[window].entry.previous = last;
}

void ObjectTable::note_length(std::uint16_t number) {
    ImageObjectEntry& entry = objects_[number].entry;
    entry.length = static_cast<std::uint16_t>(objects_.area().size() - entry.record);
}

void ObjectTable::link_pages(std::uint16_t notebook) {
    const ImageObject& control = objects_[notebook];
    for (std::size_t i = 0; i < control.pages.size(); ++i) {
        if (control.pages[i] == 0) continue;
        const auto name = store_.find_name(control.pages[i]);
        const std::uint16_t page = name && name->block.kind == NameKind::object ? objects_.find(name->block.owner) : 0;
        if (page == 0 || objects_[page].entry.kind != Kind::page) continue;

        objects_.record_of<ImageWord>(control, sizeof(ImageNotebookRecord) + i * sizeof(ImageWord)) = page;
        objects_.record_of<ImagePageTab>(objects_[page], sizeof(ImageWindowRecord)).notebook = notebook;
    }
}

}  // namespace qv::database
