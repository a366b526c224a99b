/*
 * Shows embedded controls on the design surface with Qt widgets and keeps their properties. A
 * table of kinds supplies the defaults, the widget, the drawing and the verbs for each known
 * class; a control of another class becomes a labelled placeholder that keeps its stored bytes.
 * The properties are the truth and the widget only follows them: methods change the list and then
 * call `refresh`. Controls are found through the shared table of objects, and a reference that
 * finds none gives an empty or false result.
 */
#include "desktop/classes/qt_embedded_controls.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/classes/embedded_text.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/services/message_box.h"
#include "desktop/icons.h"
#include "interfaces/progocx_parm_block.h"
#include "platform/embedded/control_state.h"

namespace qv::desktop {

using Properties = std::vector<EmbeddedProperty>;

namespace {

/// One class that can be inserted: what it is called, what it keeps and how it shows it.
struct ControlKind {
    EmbeddedClass description;  ///< Its name is `name`'s text.
    EmbeddedText name;
    std::string_view icon_name;
    // A function and not a fixed list, since the calendar starts with the current date.
    std::function<Properties()> defaults;
    // The place in this list is the number that `do_verb` takes.
    std::vector<EmbeddedText> verbs;
    std::function<QWidget*(QWidget& parent)> make;
    // Must cope with missing or odd values, since the properties may come from a stored control or
    // from the property viewer.
    std::function<void(QWidget& widget, const Properties& properties)> show;
    // Changes the properties only; the caller refreshes the widget.
    std::function<void(Properties& properties, int verb)> run_verb;
};

// The pointer leads into the vector, so it is good only until a property is added.
EmbeddedProperty* find(Properties& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &EmbeddedProperty::name);
    return found == properties.end() ? nullptr : &*found;
}

std::int32_t number(const Properties& properties, std::string_view name, std::int32_t otherwise = 0) {
    const auto found = std::ranges::find(properties, name, &EmbeddedProperty::name);
    // A property that holds a text counts as missing here, so the caller gets `otherwise` and no
    // exception.
    const auto* const value = found == properties.end() ? nullptr : std::get_if<std::int32_t>(&found->value);
    return value ? *value : otherwise;
}

std::string text(const Properties& properties, std::string_view name) {
    const auto found = std::ranges::find(properties, name, &EmbeddedProperty::name);
    // As in `number`, a value of the other type counts as missing and gives an empty text.
    const auto* const value = found == properties.end() ? nullptr : std::get_if<std::string>(&found->value);
    return value ? *value : std::string();
}

/// Adds what is missing and keeps whatever else was stored, so that nothing is lost on the way through.
void complete(Properties& properties, const Properties& defaults) {
    for (const EmbeddedProperty& property : defaults) {
        // Only the name is compared, so a stored value is kept even when its type differs from
        // that of the default.
        if (!find(properties, property.name)) properties.push_back(property);
    }
}

// Unlike `set_property`, this adds a missing property and overwrites a value of any type.
void set_number(Properties& properties, std::string_view name, std::int32_t value) {
    if (EmbeddedProperty* const property = find(properties, name)) {
        property->value = value;
    } else {
        properties.push_back({std::string(name), value});
    }
}

// The calendar.

Properties calendar_defaults() {
    // Read once, so that year, month and day belong to the same date even around midnight.
    const QDate today = QDate::currentDate();
    return {{"Year", today.year()},
            {"Month", today.month()},
            {"Day", today.day()},
            {"FirstDayOfWeek", 1},
            {"ToolTipText", std::string()}};
}

void show_calendar(QWidget& widget, const Properties& properties) {
    auto& calendar = static_cast<QCalendarWidget&>(widget);
    const QDate date(number(properties, "Year"), number(properties, "Month"), number(properties, "Day"));
    // Missing parts count as 0 and make the date invalid, as does 30 February; the calendar then
    // keeps the date it shows.
    if (date.isValid()) calendar.setSelectedDate(date);
    const int first_day = number(properties, "FirstDayOfWeek", 1);
    // Qt counts the days from Monday as 1 to Sunday as 7. Another number leaves the calendar's
    // first day unchanged.
    if (first_day >= Qt::Monday && first_day <= Qt::Sunday) calendar.setFirstDayOfWeek(Qt::DayOfWeek(first_day));
    calendar.setToolTip(from_latin1(text(properties, "ToolTipText")));
}

// The calendar has one verb, so its number is of no interest.
void calendar_verb(Properties& properties, int /*verb*/) {
    const QDate today = QDate::currentDate();
    set_number(properties, "Year", today.year());
    set_number(properties, "Month", today.month());
    set_number(properties, "Day", today.day());
}

// The data grid. Its columns are numbered from 1 in their properties' names.

constexpr int default_column_width = 100;

// Takes an index from 0: column 0 with "Width" gives "Column1.Width".
std::string column_property(int column, std::string_view field) {
    return "Column" + std::to_string(column + 1) + "." + std::string(field);
}

// The properties of the single column are not listed here; `complete_columns` adds them on the
// first refresh.
Properties grid_defaults() {
    return {{"Rows", 3},           {"Columns", 1},       {"AllowResize", 1},    {"AllowRowInsert", 1},
            {"SelectAnywhere", 1}, {"ExplorerStyle", 1}, {"EditKey", 0},        {"TrapDeleteKey", 1},
            {"TrapInsertKey", 1},  {"SelectType", 0},    {"VirtualMemType", 0}, {"ToolTipText", std::string()}};
}

// These limits keep a damaged or mistyped property from making Qt build an enormous table.
constexpr int most_grid_columns = 255;
constexpr int most_grid_rows = 10000;

int grid_columns(const Properties& properties) {
    // 300 gives 255 and -1 gives 0, while a missing property gives 1. The stored value itself is
    // not corrected.
    return std::clamp(number(properties, "Columns", 1), 0, most_grid_columns);
}

/// Each column has its four properties as soon as it exists, so that the property viewer can reach them.
void complete_columns(Properties& properties) {
    for (int column = 0; column < grid_columns(properties); ++column) {
        // Existing values stay. When the number of columns shrinks, the properties of the dropped
        // columns stay in the list and serve again if it grows.
        complete(properties, {{column_property(column, "Heading"), std::string()},
                              {column_property(column, "Width"), default_column_width},
                              {column_property(column, "DataType"), 0},
                              {column_property(column, "DataLength"), 0}});
    }
}

void show_grid(QWidget& widget, const Properties& properties) {
    auto& grid = static_cast<QTableWidget&>(widget);
    const int columns = grid_columns(properties);
    grid.setRowCount(std::clamp(number(properties, "Rows"), 0, most_grid_rows));
    // The columns must exist before their widths and headings are set below.
    grid.setColumnCount(columns);
    QStringList headings;
    for (int column = 0; column < columns; ++column) {
        headings << from_latin1(text(properties, column_property(column, "Heading")));
        // A missing or negative width is taken as 0.
        grid.setColumnWidth(column, std::max(0, number(properties, column_property(column, "Width"))));
    }
    grid.setHorizontalHeaderLabels(headings);
    const bool resizable = number(properties, "AllowResize") != 0;
    grid.horizontalHeader()->setSectionResizeMode(resizable ? QHeaderView::Interactive : QHeaderView::Fixed);
    // Type 1 selects whole rows; any other value selects single cells.
    grid.setSelectionBehavior(number(properties, "SelectType") == 1 ? QAbstractItemView::SelectRows
                                                                    : QAbstractItemView::SelectItems);
    grid.setToolTip(from_latin1(text(properties, "ToolTipText")));
}

void grid_verb(Properties& properties, int /*verb*/) {
    // Stops at the limit: 3 rows become 4, but 10000 stay 10000.
    set_number(properties, "Rows", std::min(number(properties, "Rows") + 1, most_grid_rows));
}

const std::vector<ControlKind>& control_kinds() {
    // Controls keep pointers to these elements, so the list must live to the end of the program
    // and never change.
    static const std::vector<ControlKind> kinds = {
        {{"Quovant.Calendar.1", {}, 1760},
         EmbeddedText::calendar,
         "calendar",
         calendar_defaults,
         {EmbeddedText::today},
         [](QWidget& parent) { return new QCalendarWidget(&parent); },
         show_calendar,
         calendar_verb},
        {{"GridControl.DataGrid.5", {}, 1761},
         EmbeddedText::data_grid,
         "data_grid",
         grid_defaults,
         {EmbeddedText::add_a_row},
         [](QWidget& parent) { return new QTableWidget(&parent); },
         show_grid,
         grid_verb},
    };
    return kinds;
}

// The identifier must match exactly, upper and lower case included. Null is the sign for a
// placeholder.
const ControlKind* kind_of(std::string_view identifier) {
    const auto& kinds = control_kinds();
    const auto found =
        std::ranges::find_if(kinds, [&](const ControlKind& kind) { return kind.description.identifier == identifier; });
    return found == kinds.end() ? nullptr : &*found;
}

/// The design surface owns the mouse and the keyboard: the control only shows itself.
void make_inert(QWidget& widget) {
    widget.setAttribute(Qt::WA_TransparentForMouseEvents);
    widget.setFocusPolicy(Qt::NoFocus);
    // The search goes through all levels. Focus has to be refused by each child, because a child
    // does not take over its parent's policy.
    for (QWidget* const child : widget.findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
        child->setFocusPolicy(Qt::NoFocus);
    }
}

}  // namespace

/// A control, kept beside its widget and gone with it. A placeholder has no kind.
class EmbeddedControl : public QObject {
public:
    EmbeddedControl(QWidget& client, const ControlKind* control_kind, std::string control_class)
        : QObject(&client), kind(control_kind), identifier(std::move(control_class)) {
        setObjectName("embedded control");
        // The control's widget is in no layout, so the filter is what makes it follow the client's
        // size.
        client.installEventFilter(this);
    }

    // Called once, after the properties are in place, because it ends by showing them.
    void build(QWidget& client, Gui& gui) {
        if (kind) {
            widget = kind->make(client);
        } else {
            auto* const label = new QLabel(&client);
            label->setFrameShape(QFrame::Box);
            label->setAlignment(Qt::AlignCenter);
            label->setWordWrap(true);
            // Stored contents that cannot be decoded leave no class to name, so they get the text
            // for an unknown class.
            label->setText(identifier.empty()
                               ? embedded_text(gui, EmbeddedText::control_of_unknown_class)
                               : embedded_text(gui, EmbeddedText::cannot_be_shown).arg(from_latin1(identifier)));
            widget = label;
        }
        widget->setGeometry(client.rect());
        refresh();
        // Needed for the placeholder, for which `refresh` returns at once.
        make_inert(*widget);
    }

    void refresh() {
        // The client owns the widget and may delete it before this object, so the pointer is
        // checked each time.
        if (!kind || !widget) return;
        // Columns added through the "Columns" property get their own properties here, before they
        // are shown.
        if (kind->description.identifier == data_grid_class) complete_columns(properties);
        kind->show(*widget, properties);
        // Showing new values can make the widget create further children, which must be made inert
        // too.
        make_inert(*widget);
    }

    // Null for a placeholder; otherwise an element of the static list, not owned.
    const ControlKind* kind;
    // Kept for an unknown class too, where the placeholder shows it.
    std::string identifier;
    Properties properties;
    std::optional<ByteBuffer> foreign;  ///< What a placeholder keeps, exactly as it came.
    // A child of the client and not of this object, so `release` must delete it separately.
    QPointer<QWidget> widget;

private:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter is installed on the client alone, so the watched object is a widget.
        if (event->type() == QEvent::Resize && widget) widget->setGeometry(static_cast<QWidget*>(watched)->rect());
        return false;
    }
};

std::vector<EmbeddedClass> QtEmbeddedControls::classes() {
    std::vector<EmbeddedClass> found;
    for (const ControlKind& kind : control_kinds()) {
        found.push_back(kind.description);
        // The name is read from the message set at each call; the static list leaves it empty.
        found.back().name = embedded_message(gui_, kind.name);
    }
    return found;
}

ObjectRef QtEmbeddedControls::create(GuiHandle window, std::string_view identifier) {
    QWidget* const client = client_of(window);
    if (!client) return ObjectRef::none;
    // An unknown class is no failure: the caller gets a reference to a placeholder without
    // properties.
    const ControlKind* const kind = kind_of(identifier);
    auto* const control = new EmbeddedControl(*client, kind, std::string(identifier));
    if (kind) control->properties = kind->defaults();
    control->build(*client, gui_);
    return adopt(*control);
}

ObjectRef QtEmbeddedControls::load(GuiHandle window, ConstBytes contents) {
    QWidget* const client = client_of(window);
    if (!client) return ObjectRef::none;
    auto state = platform::decode(contents);
    // Undecodable contents and an unknown class end alike, without a kind.
    const ControlKind* const kind = state ? kind_of(state->identifier) : nullptr;
    auto* const control = new EmbeddedControl(*client, kind, state ? state->identifier : std::string());
    if (kind) {
        control->properties = std::move(state->properties);
        // Stored values win. Defaults only fill gaps, for instance in contents that lack a
        // property.
        complete(control->properties, kind->defaults());
    } else {
        // The whole contents are kept, not the decoded parts, so that `save` can give them back
        // byte for byte.
        control->foreign = ByteBuffer(contents.begin(), contents.end());
    }
    control->build(*client, gui_);
    return adopt(*control);
}

std::optional<ByteBuffer> QtEmbeddedControls::save(ObjectRef reference) {
    const auto* const control = objects_.find<EmbeddedControl>(reference);
    if (!control) return std::nullopt;
    // Must come before the encoding, since a loaded placeholder has no properties of its own to
    // encode.
    if (control->foreign) return control->foreign;
    return platform::encode({control->identifier, control->properties});
}

std::string QtEmbeddedControls::identifier(ObjectRef reference) {
    const auto* const control = objects_.find<EmbeddedControl>(reference);
    // Empty for a placeholder as well, even when its class is known by name.
    return control && control->kind ? control->identifier : std::string();
}

void QtEmbeddedControls::show(ObjectRef reference) {
    const auto* const control = objects_.find<EmbeddedControl>(reference);
    if (control && control->widget) control->widget->show();
}

void QtEmbeddedControls::repaint(ObjectRef reference) {
    const auto* const control = objects_.find<EmbeddedControl>(reference);
    if (!control || !control->widget) return;
    control->widget->update();
    // The window around the control is drawn again too, since the surface may paint over or around
    // it.
    if (QWidget* const window = control->widget->window()) window->update();
}

Properties QtEmbeddedControls::properties(ObjectRef reference) {
    const auto* const control = objects_.find<EmbeddedControl>(reference);
    // A copy: changes to it do not reach the control, for which there is `set_property`.
    return control ? control->properties : Properties{};
}

bool QtEmbeddedControls::set_property(ObjectRef reference, std::string_view name, const PropertyValue& value) {
    auto* const control = objects_.find<EmbeddedControl>(reference);
    EmbeddedProperty* const property = control ? find(control->properties, name) : nullptr;
    // Only existing properties can be set, and only with a value of the same type: a text for
    // "Rows" is refused and changes nothing.
    if (!property || property->value.index() != value.index()) return false;
    property->value = value;
    control->refresh();
    return true;
}

std::vector<std::string> QtEmbeddedControls::verbs(ObjectRef reference) {
    const auto* const control = objects_.find<EmbeddedControl>(reference);
    std::vector<std::string> verbs;
    if (!control || !control->kind) return verbs;
    // Same order as in the kind, so that an index into this list can be passed to `do_verb`.
    for (const EmbeddedText verb : control->kind->verbs) verbs.push_back(embedded_message(gui_, verb));
    return verbs;
}

void QtEmbeddedControls::do_verb(ObjectRef reference, int verb) {
    auto* const control = objects_.find<EmbeddedControl>(reference);
    // A placeholder has no verbs, and a number outside the list is ignored.
    if (!control || !control->kind || verb < 0 || static_cast<std::size_t>(verb) >= control->kind->verbs.size()) return;
    control->kind->run_verb(control->properties, verb);
    control->refresh();
}

bool QtEmbeddedControls::set_up_grid(ObjectRef reference) {
    auto* const control = objects_.find<EmbeddedControl>(reference);
    // The class alone is not enough; the control must also have a kind to show its properties.
    if (!control || control->identifier != data_grid_class || !control->kind) return false;
    for (const auto& [name, value] :
         std::initializer_list<std::pair<std::string_view, std::int32_t>>{{"Rows", 0},
                                                                          {"AllowResize", 0},
                                                                          {"AllowRowInsert", 0},
                                                                          {"SelectAnywhere", 0},
                                                                          {"ExplorerStyle", 0},
                                                                          {"EditKey", 13},
                                                                          {"TrapDeleteKey", 0},
                                                                          {"TrapInsertKey", 0},
                                                                          {"SelectType", 1},
                                                                          {"VirtualMemType", 1}}) {
        // Of these values the widget shows three: no rows, fixed column widths and selection by
        // whole rows. The others are only kept for saving. "Columns" and the columns' own
        // properties are left alone.
        set_number(control->properties, name, value);
    }
    control->refresh();
    return true;
}

bool QtEmbeddedControls::define_grid_column(ObjectRef reference, const GridColumn& column) {
    auto* const control = objects_.find<EmbeddedControl>(reference);
    const int index = static_cast<int>(column.index);
    // Indexes count from 0, so 254 is the last that fits into 255 columns.
    if (!control || control->identifier != data_grid_class || !control->kind || index >= most_grid_columns) {
        return false;
    }
    // Grows but never shrinks: index 4 in a grid of one column makes five, and defining index 0
    // afterwards leaves five.
    set_number(control->properties, "Columns", std::max(grid_columns(control->properties), index + 1));
    // Also fills the columns that were skipped. It must come before the next line, which relies on
    // the heading being there.
    complete_columns(control->properties);
    find(control->properties, column_property(index, "Heading"))->value = column.heading;
    set_number(control->properties, column_property(index, "Width"), column.width);
    set_number(control->properties, column_property(index, "DataType"), column.data_type);
    set_number(control->properties, column_property(index, "DataLength"), column.data_length);
    // One refresh after all the changes, so the grid is not shown with a half defined column.
    control->refresh();
    return true;
}

void QtEmbeddedControls::release(ObjectRef reference) {
    auto* const control = objects_.find<EmbeddedControl>(reference);
    if (!control) return;
    // Deleting a null pointer does nothing, so a widget that has already gone is no problem.
    delete control->widget.data();
    // The table notices the deletion by itself: its pointer becomes null, and the entry is dropped
    // when a reference is next asked for.
    delete control;
}

/// A list of the classes, the first chosen; a double click or Enter takes one.
std::optional<std::string> QtEmbeddedControls::choose_class(GuiHandle owner, std::string_view title) {
    QDialog dialog(dialog_parent(gui_, owner));
    dialog.setWindowTitle(from_latin1(title));
    auto* const layout = new QVBoxLayout(&dialog);
    auto* const label = new QLabel(embedded_text(gui_, EmbeddedText::control_class), &dialog);
    auto* const list = new QListWidget(&dialog);
    // Lets the mnemonic in the label's text move the focus to the list.
    label->setBuddy(list);
    for (const ControlKind& kind : control_kinds()) {
        auto* const item = new QListWidgetItem(tool_icon(gui_.runtime.file_names, kind.icon_name),
                                               from_message(embedded_message(gui_, kind.name)), list);
        // The tooltip shows the identifier, which is what the caller gets back.
        item->setToolTip(from_latin1(kind.description.identifier));
    }
    list->setCurrentRow(0);
    auto* const buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // Leads to the same result as the OK button.
    QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(buttons);

    // Cancelling, closing the dialog and having no chosen row all give no class.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
    // The rows were added in the order of the kinds and are not sorted, so the row is the index.
    return control_kinds()[static_cast<std::size_t>(list->currentRow())].description.identifier;
}

QWidget* QtEmbeddedControls::client_of(GuiHandle window) {
    GuiObject* const object = gui_.objects.find(window);
    // Null for a handle without an object; `create` and `load` then give no reference.
    return object ? &object->client() : nullptr;
}

ObjectRef QtEmbeddedControls::adopt(EmbeddedControl& control) {
    // Gives a reference only. The client stays the owner, so the table does not delete the
    // control.
    return objects_.reference_to(&control);
}

}  // namespace qv::desktop
