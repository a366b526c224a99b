/*
 * Works the dialog in front through the accessible names of its widgets and reads back what it
 * shows. A label goes to field(), which searches fields(), which starts from window(); the
 * widget's class then decides how it is read or changed. No widget is kept between calls, so a
 * dialog that opens or closes in between is noticed. Without a dialog, window() throws
 * std::logic_error, while title() gives an empty string.
 */
#include "dialog_driver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace qv::test {
namespace {

// Null, or a widget without a readable value such as a push button, gives nullopt. A list with no
// current item gives an empty string, which still counts as a value.
std::optional<QString> value_of(const QWidget* field) {
    if (const auto* line = qobject_cast<const QLineEdit*>(field)) return line->text();
    if (const auto* text = qobject_cast<const QPlainTextEdit*>(field)) return text->toPlainText();
    if (const auto* number = qobject_cast<const QSpinBox*>(field)) return number->text();
    if (const auto* box = qobject_cast<const QComboBox*>(field)) return box->currentText();
    if (const auto* list = qobject_cast<const QListWidget*>(field)) return list->currentIndex().data().toString();
    const auto* button = qobject_cast<const QAbstractButton*>(field);
    if (button && button->isCheckable()) return button->isChecked() ? "yes" : "no";
    return std::nullopt;
}

const QAbstractItemModel* model_of(const QWidget& field) {
    if (const auto* box = qobject_cast<const QComboBox*>(&field)) return box->model();
    const auto* list = qobject_cast<const QListWidget*>(&field);
    return list ? list->model() : nullptr;
}

void choose_item(QWidget& field, const QString& words) {
    const QAbstractItemModel& model = *model_of(field);
    // By default match() stops at the first hit, compares from the start of the text and ignores
    // case: "sm" finds "Small", and with "Larger" listed above "Large", the word "Large" picks
    // "Larger".
    const QModelIndexList found = model.match(model.index(0, 0), Qt::DisplayRole, words);
    if (found.isEmpty()) throw std::logic_error("There is no item " + words.toStdString());
    if (auto* list = qobject_cast<QListWidget*>(&field)) return list->setCurrentRow(found.front().row());
    auto& box = static_cast<QComboBox&>(field);
    box.setCurrentIndex(found.front().row());
    // setCurrentIndex() does not emit activated, which Qt keeps for a choice by the user, so slots
    // connected to it would not run without this.
    Q_EMIT box.activated(box.currentIndex());
}

// A spin box at its maximum goes back to 0, and a combo box wraps: index 2 of 3 items gives (2 +
// 1) % 3 = 0, and no choice, index -1, gives the first item.
std::string next_value(const QWidget& field, const std::string& now) {
    if (const auto* number = qobject_cast<const QSpinBox*>(&field)) {
        return std::to_string(number->value() < number->maximum() ? number->value() + 1 : 0);
    }
    if (const auto* box = qobject_cast<const QComboBox*>(&field)) {
        return box->itemText((box->currentIndex() + 1) % box->count()).toStdString();
    }
    if (qobject_cast<const QAbstractButton*>(&field)) return now == "yes" ? "no" : "yes";
    return now + "Z";
}

}  // namespace

std::string DialogDriver::title() const {
    return front() ? window().windowTitle().toStdString() : "";
}

DialogDriver& DialogDriver::set(const std::string& label, const std::string& value) {
    QWidget& target = field(label);
    const QString text = QString::fromStdString(value);
    if (auto* line = qobject_cast<QLineEdit*>(&target)) {
        line->selectAll();
        // Replaces the selection as typing would, validator included; without selectAll() the text
        // would go in at the cursor.
        line->insert(text);
        // Normally follows Return or the loss of focus, neither of which happens here.
        Q_EMIT line->editingFinished();
    } else if (auto* paragraph = qobject_cast<QPlainTextEdit*>(&target)) {
        paragraph->setPlainText(text);
    } else if (auto* number = qobject_cast<QSpinBox*>(&target)) {
        number->setValue(text.toInt());
    } else if (model_of(target)) {
        choose_item(target, text);
    } else if (value_of(&target) != text) {
        // A click toggles, so a box that already has the wanted state is left alone.
        static_cast<QAbstractButton&>(target).click();
    }
    painting_.settle();
    return *this;
}

DialogDriver& DialogDriver::press(const std::string& label, int index) {
    dynamic_cast<QAbstractButton&>(field(label, index)).click();
    painting_.settle();
    return *this;
}

std::string DialogDriver::value(const std::string& label) const {
    const QWidget& shown = field(label, 0, true);
    // A line that only shows a value, such as an object's type.
    if (const auto* words = qobject_cast<const QLabel*>(&shown)) return words->text().toStdString();
    return value_of(&shown).value().toStdString();
}

std::string DialogDriver::tool_tip(const std::string& label) const {
    return field(label, 0, true).toolTip().toStdString();
}

bool DialogDriver::enabled(const std::string& label) const {
    const QList<QWidget*> all = fields();
    // Of several fields with this label one enabled is enough, and an unknown label gives false
    // where field() would throw.
    return std::ranges::any_of(all, [&](const QWidget* candidate) {
        return candidate->accessibleName().toStdString() == label && candidate->isEnabled();
    });
}

Names DialogDriver::items(const std::string& label) const {
    const QAbstractItemModel& model = *model_of(field(label));
    Names all;
    for (int row = 0; row < model.rowCount(); ++row) all.push_back(model.index(row, 0).data().toString().toStdString());
    return all;
}

std::string DialogDriver::problem() const {
    const auto& banner = dynamic_cast<QLabel&>(field("Problem"));
    // A hidden banner can still hold a text, so visibility decides.
    return banner.isVisible() ? banner.text().toStdString() : "";
}

QRect DialogDriver::place(const std::string& label) const {
    const QWidget& shown = field(label);
    return {shown.mapTo(&window(), QPoint()), shown.size()};
}

std::string DialogDriver::focus() const {
    return window().focusWidget() ? window().focusWidget()->accessibleName().toStdString() : "";
}

DialogDriver::Values DialogDriver::values() const {
    Values all;
    for (const QWidget* const candidate : fields()) {
        const auto shown = candidate->isEnabled() ? value_of(candidate) : std::nullopt;
        if (shown) all[candidate->accessibleName().toStdString()] = shown->toStdString();
    }
    return all;
}

void DialogDriver::change_all(const Values& wanted) {
    for (const QWidget* const candidate : fields()) {
        const std::string label = candidate->accessibleName().toStdString();
        // Read when the loop gets here, so it reflects what earlier set() calls did, including a
        // field that they disabled.
        const auto now = candidate->isEnabled() ? value_of(candidate) : std::nullopt;
        // A radio button that is not in `wanted` is left as it is, since ticking it would untick
        // another of its group.
        if (now && wanted.contains(label)) {
            set(label, wanted.at(label));
        } else if (now && !qobject_cast<const QRadioButton*>(candidate)) {
            set(label, next_value(*candidate, now->toStdString()));
        }
    }
}

QWidget* DialogDriver::front() const {
    return painting_.front_dialog();
}

QWidget& DialogDriver::window() const {
    QWidget* const front = painting_.dialog_is_up() ? painting_.front_dialog() : painting_.awaited_dialog();
    if (!front) throw std::logic_error("No dialog is up");
    return *front;
}

QList<QWidget*> DialogDriver::fields() const {
    QList<QWidget*> all = window().findChildren<QWidget*>();
    // findChildren() also descends into dialogs that are children of this one; their widgets
    // belong to another window and are dropped.
    all.removeIf([this](const QWidget* one) { return one->accessibleName().isEmpty() || one->window() != &window(); });
    return all;
}

QWidget& DialogDriver::field(const std::string& label, int index, bool even_disabled) const {
    for (QWidget* const candidate : fields()) {
        // `index` goes down only on a match: starting from 1, the first match makes it 0 and the
        // second is returned.
        if (candidate->accessibleName().toStdString() == label && (even_disabled || candidate->isEnabled()) &&
            index-- == 0)
            return *candidate;
    }
    const auto* const box = qobject_cast<QMessageBox*>(&window());
    throw std::logic_error('"' + (box ? box->text().toStdString() : title()) + "\" offers no " + label);
}

}  // namespace qv::test
