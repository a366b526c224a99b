/*
 * Fills and queries a screenset through the database clients, with must() turning their failures
 * into exceptions so that a broken setup stops at the step that caused it. Adding a window or page
 * makes it the current object, and controls go to the current object, so the order of calls
 * decides where a control ends up. Controls are stored back as soon as they are added. Lists and
 * notebooks refer to fields and pages by name handle, so those names have to exist beforehand.
 */
#include "support/test_screenset.h"

#include <stdexcept>

#include "database/client/dialog_client.h"
#include "database/dialog/line_text.h"
#include "interfaces/text_list.h"

namespace qv::test {
namespace {

// Unwraps a result, or throws with the number of its error code; the test framework reports the
// exception as a failure of the running test.
template <typename T>
T must(const DbResult<T>& result) {
    if (!result) throw std::runtime_error("database error " + std::to_string(code_of(result)));
    return *result;
}

}  // namespace

TestScreenset::TestScreenset(const VersionText& version) {
    must(screenset.open({.tag = ScreensetHeader::usual_tag, .image_values = {8, 16}}, version));
}

StoreHandle TestScreenset::add_field(const DbName& name, FieldType type, std::uint16_t size, StoreHandle group) {
    // For a group `size` is the number of repeats, not a length in bytes.
    return must(type == FieldType::group ? fields.add_group(size, name, 0, group)
                                         : fields.add({type, size}, name, 0, group));
}

StoreHandle TestScreenset::add_window(const DbName& name, ObjectClass object_class, StoreHandle parent) {
    FsiObjectBlock record;
    record.set_object_class(object_class);
    const StoreHandle window = must(windows.add(record, name, parent));
    must(windows.put_data(window, VariableData{}.encode()));
    // Selecting comes last, so that controls added after this call go to the new object.
    must(windows.select(window));
    return window;
}

StoreHandle TestScreenset::add_control(const DbName& name, const ControlRecord& record, const VariableData& data,
                                       StoreHandle group) {
    const StoreHandle slot = must(controls.add(record, name, 0, group));
    must(controls.put_data(slot, data.encode()));
    // Without this a later selection of another object would lose the new control.
    must(windows.store_controls());
    return slot;
}

StoreHandle TestScreenset::add_button(const DbName& name, const std::string& label) {
    return add_control(name, {ControlKind::push_button}, {.items = LabelItem{label}.encode()});
}

StoreHandle TestScreenset::add_list_with_columns(const DbName& name, const DbName& group,
                                                 const std::vector<DbName>& columns) {
    const StoreHandle list = add_control(name, {ControlKind::list_box});
    // The columns take this group as their parent, not the list box, yet the caller gets the list
    // box's slot. Both `group` and the column fields must already be known by name, because
    // name_handle() uses the entry it finds.
    const StoreHandle anchor = must(controls.add_group({.bound_field = name_handle(group)}, list, list));
    for (const DbName& field : columns) {
        add_control({},
                    {.kind = ControlKind::group_field, .bound_field = name_handle(field), .capacity = 2, .options = 7},
                    {.blobs = {}, .items = ColumnFormat{"X(7)", 8, "xx"}.encode()}, anchor);
    }
    return list;
}

StoreHandle TestScreenset::add_page(const DbName& name, StoreHandle window, const std::string& tab_text) {
    const StoreHandle page = add_window(name, ObjectClass::notebook_page, window);
    // This replaces the empty data that add_window() has just put. The page is now current, so
    // `window` must be selected again before it can take further controls, a notebook among them.
    must(windows.put_data(page, VariableData{.items = PageData{.tab_text = tab_text}.encode()}.encode()));
    return page;
}

StoreHandle TestScreenset::add_notebook(const DbName& name, const std::vector<DbName>& pages) {
    NotebookItems items;
    // The tabs follow the order of `pages`, whose names must exist by now. Two pages give two
    // handles here and a capacity of 2 in the record.
    for (const DbName& page : pages) items.pages.push_back(name_handle(page));
    const ControlRecord record{.kind = ControlKind::notebook,
                               .x = 32,
                               .y = 32,
                               .height = 800,
                               .width = 1200,
                               .capacity = static_cast<std::uint16_t>(pages.size())};
    return add_control(name, record, {.items = items.encode()});
}

void TestScreenset::put_menus(StoreHandle window, const std::vector<MenuItem>& items) {
    // The stored block is read first and written back whole, so that only the action bar flag
    // changes and the rest of the window's record stays as it was.
    StoredObject object = must(windows.read(window));
    object.block.flags.set(ObjectFlag::action_bar);
    must(windows.update(window, object.block, object.name));
    must(menus.put_items(window, items));
    for (const MenuItem& item : items) {
        // Items without a name are stored in the menu but get no name entry.
        if (!item.name.empty()) must(menus.add_name(window, item.name));
    }
}

void TestScreenset::put_texts(StoreHandle window, const std::vector<std::string>& texts) {
    std::vector<TextItem> items;
    for (const std::string& text : texts) items.push_back({.text = text});
    must(windows.put_text_list(window, encode_text_list(items)));
}

void TestScreenset::put_dialog(const dialog::DialogOwner& owner, const std::vector<std::string>& lines) {
    std::vector<DbPdaRecord> records;
    // Each line must be one that split_line() can take apart, since its result is used directly.
    for (const std::string& line : lines) records.push_back(*dialog::split_line(line));
    if (const auto stored = DialogClient(library.database()).replace(owner, records); !stored) {
        // The client's error wraps a database failure; handing that to must() throws it in the
        // same form as the others.
        must(DbOutcome(stored.error().failure));
    }
}

void TestScreenset::change_header(const std::function<void(DbHeadRecord&)>& change) {
    // `change` gets the current record, so it need only set the members it cares about.
    DbHeadRecord record = must(header.read());
    change(record);
    must(header.write(record));
}

std::vector<std::string> TestScreenset::control_names() {
    std::vector<std::string> all;
    // Each control adds an entry, named or not, so the size of the list is the number of controls.
    for (const StoredControl& control : must(controls.all())) all.emplace_back(before_nul(control.name.view()));
    return all;
}

}  // namespace qv::test
