/*
 * Shows the properties of one control in a two-column table and passes edits on to the program.
 * create() must come first, as it builds the dialog; without a dialog show(), hide() and disable()
 * do nothing. An edited value travels from the table's signal to changed(), which calls the
 * program's change entry, reads all properties afresh through fill() and then tells the listener.
 */
#include "desktop/classes/qt_property_viewer.h"

#include <algorithm>

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/classes/embedded_text.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/gui/services/message_box.h"
#include "runtime/program_table.h"

namespace qv::desktop {
namespace {

// Pixels, measured over the outer frame with title and borders; place_beside_owner() subtracts
// those to get the inner size.
constexpr int viewer_width = 250;
constexpr int viewer_height = 300;
constexpr int viewer_top = 10;

QString shown(const PropertyValue& value) {
    if (const auto* const number = std::get_if<std::int32_t>(&value)) return QString::number(*number);
    return from_latin1(std::get<std::string>(value));
}

}  // namespace

// The dialog belongs to its owner's window, which may have destroyed it already. The QPointer is
// null then, and deleting null does nothing.
QtPropertyViewer::~QtPropertyViewer() {
    delete dialog_.data();
}

// Without a usable parent an existing dialog stays as it is; otherwise it is replaced by a new
// one.
bool QtPropertyViewer::create(GuiHandle owner) {
    QWidget* const parent = dialog_parent(gui_, owner);
    if (!parent) return false;
    delete dialog_.data();

    dialog_ = new QDialog(parent->window(), Qt::Tool);
    dialog_->setSizeGripEnabled(true);
    auto* const layout = new QVBoxLayout(dialog_);
    layout->setContentsMargins(0, 0, 0, 0);
    table_ = new QTableWidget(0, 2, dialog_);
    table_->setHorizontalHeaderLabels(
        {embedded_text(gui_, EmbeddedText::property_heading), embedded_text(gui_, EmbeddedText::value_heading)});
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    table_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    empty_ = new QLabel(dialog_);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->hide();
    layout->addWidget(table_);
    layout->addWidget(empty_);
    // With the dialog as context, the connection ends when the dialog goes. The signal also comes
    // when fill() sets items, so filling_ keeps those from being taken for edits.
    QObject::connect(table_, &QTableWidget::cellChanged, dialog_, [this](int row, int column) {
        if (column == 1 && !filling_) changed(row);
    });
    return true;
}

// The control must be stored before fill(), which reads its properties. Enabling the dialog undoes
// an earlier disable(), and showing it without activation leaves the keyboard where it was.
void QtPropertyViewer::show(ObjectRef control, std::string_view title, std::string_view empty_text, bool place) {
    if (!dialog_) return;
    control_ = control;
    dialog_->setWindowTitle(from_latin1(title));
    empty_->setText(from_latin1(empty_text));
    fill();
    if (place) place_beside_owner();
    dialog_->setEnabled(true);
    dialog_->setAttribute(Qt::WA_ShowWithoutActivating);
    dialog_->show();
    dialog_->raise();
}

void QtPropertyViewer::hide() {
    if (dialog_) dialog_->hide();
}

void QtPropertyViewer::disable() {
    if (dialog_) dialog_->setEnabled(false);
}

/// The name column is read only; the values show what the control now holds.
void QtPropertyViewer::fill() {
    const std::vector<EmbeddedProperty> properties = controls_.properties(control_);
    filling_ = true;
    table_->setRowCount(static_cast<int>(properties.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const EmbeddedProperty& property = properties[static_cast<std::size_t>(row)];
        auto* const name = new QTableWidgetItem(from_latin1(property.name));
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        // Keeps which alternative the value holds, so that changed() knows how to read the edited
        // text: 0 means a number.
        name->setData(Qt::UserRole, static_cast<int>(property.value.index()));
        table_->setItem(row, 0, name);
        table_->setItem(row, 1, new QTableWidgetItem(shown(property.value)));
    }
    filling_ = false;
    table_->setVisible(!properties.empty());
    empty_->setVisible(properties.empty());
}

void QtPropertyViewer::changed(int row) {
    const QTableWidgetItem* const name = table_->item(row, 0);
    const QTableWidgetItem* const value = table_->item(row, 1);
    if (!name || !value) return;

    // In a number row, " 12 " is trimmed and sent as the number 12, while "12a" does not parse and
    // leaves the change with just control and name set. Text is sent untrimmed.
    PropertyChange change{.control = control_, .name = to_latin1(name->text())};
    const QString entered = value->text().trimmed();
    if (name->data(Qt::UserRole).toInt() == 0) {
        bool is_number = false;
        const int number = entered.toInt(&is_number);
        if (is_number)
            change = {.control = control_, .name = change.name, .kind = PropertyChange::Kind::number, .number = number};
    } else {
        change.kind = PropertyChange::Kind::text;
        change.text = to_latin1(value->text());
    }
    // The dialog may be gone after this call, hence the test that follows. fill() replaces the
    // table's items, so name and value must not be used after it.
    gui_.runtime.programs.call(PropertyViewerWindow::change_entry, {bytes_of(change)});
    // What the control refused shows its value again.
    if (dialog_) fill();
    if (listener_) listener_();
}

/// The place and size are those of the viewer's outer frame, whose title and borders are taken to be as wide as the
/// owner's: a window that was never shown has no frame to measure yet.
void QtPropertyViewer::place_beside_owner() {
    const QWidget* const owner = dialog_->parentWidget();
    const QRect frame = owner ? owner->frameGeometry() : QRect();
    const int screen_width = dialog_->screen() ? dialog_->screen()->geometry().width() : 0;
    // Not QRect::right(), which is one pixel less than x plus width.
    const int right = frame.x() + frame.width();
    const int border = owner ? (frame.width() - owner->width()) / 2 : 0;
    const int title = owner ? std::max(0, owner->geometry().y() - frame.y() - border) : 0;
    // With an owner frame at x 100, y 0, 808 wide, around an 800 wide client area at y 30, the
    // border is 4 and the title 26. On a 1920 wide screen right is 908 and 908 + 250 fits, so x is
    // 904. The inner area then starts at 908, 40 and measures 242 by 266.
    const int x = (right + viewer_width <= screen_width ? right : screen_width - viewer_width) - border;
    dialog_->setGeometry(x + border, viewer_top + border + title, viewer_width - 2 * border,
                         viewer_height - 2 * border - title);
}

}  // namespace qv::desktop
