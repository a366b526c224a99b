// The items of list boxes and selection boxes, painted or adopted, through the model that both kinds of widget have.
#include <QComboBox>
#include <QListWidget>

#include "desktop/gui/families.h"
#include "interfaces/lat2_control_records.h"
#include "runtime/whole_files.h"

namespace qv::desktop {
namespace {

// Lets one set of operations serve both kinds of widget. At most one pointer is set, and for
// another kind of widget both are null. Test the object before calling anything else, since the
// other methods use the combo box whenever there is no list.
class Items {
public:
    explicit Items(QWidget& view) : list_(qobject_cast<QListWidget*>(&view)), box_(qobject_cast<QComboBox*>(&view)) {}

    explicit operator bool() const { return list_ || box_; }
    int count() const { return model().rowCount(); }
    // With three items, rows 0 to 2 exist, while -1 and 3 do not.
    bool has(int row) const { return row >= 0 && row < count(); }

    QString text(int row) const { return model().index(row, 0).data().toString(); }
    void set_text(int row, const QString& text) { model().setData(model().index(row, 0), text, Qt::DisplayRole); }
    void insert(int row, const QString& text) { list_ ? list_->insertItem(row, text) : box_->insertItem(row, text); }
    void remove(int row, int rows) { model().removeRows(row, rows); }

    int selected() const { return list_ ? list_->currentRow() : box_->currentIndex(); }
    void select(int row) { list_ ? list_->setCurrentRow(row) : box_->setCurrentIndex(row); }

private:
    QAbstractItemModel& model() const { return *(list_ ? list_->model() : box_->model()); }

    QListWidget* list_;
    QComboBox* box_;
};

QString item_text(std::string_view text) {
    return from_latin1(trim_right(text));
}

// A position that names no existing row appends instead of failing. With three items, position 1
// puts the new one before the present row 1, while position 3 or -1 makes it row 3. The selection
// comes after the insertion because the row does not exist until then.
bool insert_item(Items& items, Lat2ItemRecord& record, Bytes text) {
    const bool appends = record.placement == ItemPlacement::append ||
                         record.placement == ItemPlacement::append_and_select || !items.has(record.position);
    const int row = appends ? items.count() : record.position.value();
    items.insert(row, item_text(bytes_in(text, record.text_length)));
    if (record.placement == ItemPlacement::append_and_select) items.select(row);
    return true;
}

/// With several lines the first word may be their count, so it asks for a selection only with one.
bool append_items(Items& items, Lat2ItemRecord& record, Bytes text) {
    const auto lines = split_lines(trim_right(bytes_in(text, record.text_length)));
    for (const std::string_view line : lines) items.insert(items.count(), item_text(line));
    if (lines.size() == 1 && record.placement == ItemPlacement::append_and_select) items.select(items.count() - 1);
    return true;
}

// A false result here becomes no_such_object in on_items, and the list stays as it was.
bool delete_item(Items& items, Lat2ItemRecord& record, Bytes) {
    if (!items.has(record.position)) return false;
    items.remove(record.position, 1);
    return true;
}

bool read_item(Items& items, Lat2ItemRecord& record, Bytes text) {
    if (!items.has(record.position)) return false;
    // The length in the record is the room on entry and the result of put_text on return.
    record.text_length = put_text(items.text(record.position), text, record.text_length);
    return true;
}

bool replace_item(Items& items, Lat2ItemRecord& record, Bytes text) {
    if (!items.has(record.position)) return false;
    items.set_text(record.position, item_text(bytes_in(text, record.text_length)));
    return true;
}

bool select_item(Items& items, Lat2ItemRecord& record, Bytes) {
    // Unlike reading or deleting, selecting a row that does not exist is no error: -1 takes the
    // selection away.
    items.select(items.has(record.position) ? record.position.value() : -1);
    return true;
}

bool selected_item(Items& items, Lat2ItemRecord& record, Bytes) {
    // This is -1 when nothing is selected, the same value that select_item uses for no selection.
    record.position = static_cast<std::int16_t>(items.selected());
    return true;
}

// The operation is a template argument, so each one yields a plain function of its own that the
// table can hold.
template <bool (*operation)(Items&, Lat2ItemRecord&, Bytes)>
Lat2Status on_items(const GuiObject& object, Lat2ItemRecord& record, Bytes text) {
    // What the program does to a list must not come back to it as the person's choice.
    const QSignalBlocker quiet(object.item_view());
    // Signals are blocked on the view but not on its model, so the widget still learns of changed
    // rows.
    Items items(object.item_view());
    // The test of items stands first, so no operation runs on a widget that is neither kind.
    return items && operation(items, record, text) ? Lat2Status::ok : Lat2Status::no_such_object;
}

bool clear_items(Items& items, Lat2ItemRecord&, Bytes) {
    // An empty list counts as cleared, so this reports success too.
    if (items.count() > 0) items.remove(0, items.count());
    return true;
}

Lat2Status clear_list(const GuiObject& object) {
    // Clearing needs no record, but the shared signature asks for one.
    Lat2ItemRecord unused;
    return on_items<clear_items>(object, unused, {});
}

}  // namespace

void add_item_functions(FunctionTable& table) {
    table.add(Lat2Function::insert_item, on_items<insert_item>);
    table.add(Lat2Function::append_items, on_items<append_items>);
    table.add(Lat2Function::delete_item, on_items<delete_item>);
    table.add(Lat2Function::read_item, on_items<read_item>);
    table.add(Lat2Function::replace_item, on_items<replace_item>);
    table.add(Lat2Function::select_item, on_items<select_item>);
    // The same function serves both requests, because Items finds out which widget it has.
    table.add(Lat2Function::select_selection_item, on_items<select_item>);
    table.add(Lat2Function::selected_item, on_items<selected_item>);
    table.add(Lat2Function::clear_list, clear_list);
    table.add(Lat2Function::clear_selection_box, clear_list);
}

}  // namespace qv::desktop
