/*
 * Ties the widgets of a played window to the fields of their controls, in both directions. What
 * the person does is stored in the test data first, then raised as an event for the dialog, then
 * announced through changed_; refresh carries field values back into the widgets. While refresh
 * writes, refreshing_ is set, and the handlers that such writes would fire test it. An entry line
 * whose value is not a valid one is remembered in refused_ and keeps the focus, and take_typed
 * then holds back button clicks until it is mended.
 */
#include "desktop/player/field_binder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include "desktop/gui/core/spoken_refusal.h"
#include "desktop/player/control_maker.h"
#include "desktop/player/numeric_entry.h"
#include "desktop/player/player_text.h"
#include "desktop/player/valid_values.h"
#include "interfaces/dialog_language.h"
#include "interfaces/lat2_control_records.h"
#include "interfaces/text.h"

namespace qv::desktop {
namespace {

/// The picture that follows the record of an entry field or a column.
template <Record R>
ConstBytes picture_after(const ImageObject& object, std::size_t length) {
    return slice(object.record, sizeof(R), length);
}

/// As a JUSTIFIED RIGHT field takes text: at its right, blanks before it, and the end kept where it is too long.
std::string right_justified(std::string_view typed, std::size_t size) {
    // With size 5, "42 " becomes "42" behind three blanks, and "1234567" becomes "34567".
    const std::string_view text = trim(typed);
    if (text.size() >= size) return std::string(text.substr(text.size() - size));
    return std::string(size - text.size(), ' ') + std::string(text);
}

/// A field painted to go to the next control when full does so once the last place that it has is typed.
void go_on_when_full(QLineEdit& line, std::function<bool()> full) {
    // Qt sends textEdited for the person's edits but not for setText, so a refresh never moves the
    // focus. The caret must stand at the end, or correcting a character in the middle of a full
    // field would jump away from it. The Tab goes through the event system, so it leaves the line
    // as a pressed key would.
    QObject::connect(&line, &QLineEdit::textEdited, &line, [&line, full = std::move(full)] {
        if (!full() || line.cursorPosition() != line.text().size()) return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(&line, &tab);
    });
}

// A missing value, the number 0 and a text of blanks alike count as nothing; refresh_columns finds
// the last row to show by this.
bool holds_nothing(const std::optional<TestValue>& value) {
    if (!value) return true;
    if (const auto* number = std::get_if<long double>(&*value)) return *number == 0;
    return trim(std::get<std::string>(*value)).empty();
}

}  // namespace

void show_ticked(QAbstractButton& button, bool ticked) {
    // Within its group a radio button would refuse to be unticked.
    const bool exclusive = button.autoExclusive();
    // Ticking leaves the group exclusive, so that Qt unticks the other buttons itself.
    if (!ticked) button.setAutoExclusive(false);
    button.setChecked(ticked);
    button.setAutoExclusive(exclusive);
}

// Picks the handlers by the widget's Qt class; a widget of another class is left unconnected. The
// handlers hold this binder and a pointer to the control, so both must live as long as the widget
// can send signals.
void FieldBinder::bind(QWidget& widget, const ImageObject& control) {
    const Shown shown{.field = control.entry.field, .occurrence = control.occurrence()};
    const DialogContext context{.window = image_.object(control.entry.parent), .control = &control};
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        bind_line(*line, control, context);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(&widget)) {
        bind_text(*text, shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        bind_button(*button, shown, context);
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        bind_list(*list, shown, context);
    } else if (auto* table = qobject_cast<QTreeWidget*>(&widget)) {
        bind_table(*table, context);
    } else if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        bind_box(*box, shown, context);
    } else if (auto* bar = qobject_cast<QScrollBar*>(&widget)) {
        bind_bar(*bar, shown, context);
    }
}

void FieldBinder::value_changed(DialogContext context) {
    // The callers store the new value before they come here, so the dialog's statements already
    // find it in the field.
    if (refreshing_) return;
    raise_(dialog::event::value_changed, context);
    changed_();
}

void FieldBinder::bind_text(QPlainTextEdit& text, Shown shown) {
    // Each edit goes straight into the field, without an event for the dialog and without
    // changed_.
    QObject::connect(&text, &QPlainTextEdit::textChanged, &text, [this, &text, shown] {
        if (!refreshing_ && shown.field != 0) {
            data_.take_text(shown.field, text_from_qt(text.toPlainText()), shown.occurrence);
        }
    });
}

void FieldBinder::bind_button(QAbstractButton& button, Shown shown, DialogContext context) {
    // A radio button that another one of its group unticks lets its field go too.
    QObject::connect(&button, &QAbstractButton::toggled, &button, [this, shown](bool checked) {
        if (!refreshing_ && shown.field != 0) data_.set_ticked(shown.field, checked, shown.occurrence);
    });
    // Qt sends toggled before clicked, so a check box or radio button has its new state in the
    // field by the time the dialog hears of the click. Unlike toggled, clicked does not come from
    // setChecked and needs no refreshing_ test.
    QObject::connect(&button, &QAbstractButton::clicked, &button, [this, context] {
        // A button can be clicked without taking the focus from an entry line. The typed text has
        // to be stored first, or the dialog would work with the old value; if it is refused, the
        // dialog does not hear of the click.
        if (!take_typed()) return;
        raise_(dialog::event::button_picked, context);
        changed_();
    });
}

/// A text field takes the item's text, a number field its place in the list, from 1.
void FieldBinder::bind_list(QListWidget& list, Shown shown, DialogContext context) {
    QObject::connect(&list, &QListWidget::itemActivated, &list, [this, &list, shown, context](QListWidgetItem* item) {
        // Qt counts from 0 and the dialog from 1: picking the third item, "Bolt", puts "Bolt" into
        // a text field or 3 into a number field, and 3 into the event data in both cases.
        const auto row = static_cast<std::size_t>(list.row(item) + 1);
        if (shown.field != 0 && !data_.is_numeric(shown.field)) {
            data_.set(shown.field, text_from_qt(item->text()), shown.occurrence);
        }
        if (shown.field != 0 && data_.is_numeric(shown.field)) {
            data_.set(shown.field, static_cast<long double>(row), shown.occurrence);
        }
        picked(context, row);
    });
}

void FieldBinder::bind_table(QTreeWidget& table, DialogContext context) {
    QObject::connect(&table, &QTreeWidget::itemActivated, &table, [this, &table, context](QTreeWidgetItem* item) {
        // refresh_columns puts occurrence n in the nth row, so this number is also the occurrence
        // that was picked.
        picked(context, static_cast<std::size_t>(table.indexOfTopLevelItem(item) + 1));
    });
}

void FieldBinder::bind_box(QComboBox& box, Shown shown, DialogContext context) {
    // A box takes no more than its field holds, as an entry field does, rather than losing the end of the text.
    if (QLineEdit* line = box.lineEdit(); line && shown.field != 0 && !data_.is_numeric(shown.field)) {
        line->setMaxLength(static_cast<int>(image_.field(shown.field)->entry.size.value()));
    }
    QObject::connect(&box, &QComboBox::currentTextChanged, &box, [this, shown, context](const QString& now) {
        // A box without a field raises no event, whereas a scroll bar without one still does.
        if (refreshing_ || shown.field == 0) return;
        data_.take_text(shown.field, text_from_qt(now), shown.occurrence);
        value_changed(context);
    });
}

void FieldBinder::bind_bar(QScrollBar& bar, Shown shown, DialogContext context) {
    QObject::connect(&bar, &QScrollBar::valueChanged, &bar, [this, shown, context](int value) {
        if (refreshing_) return;
        if (shown.field != 0) data_.set(shown.field, static_cast<long double>(value), shown.occurrence);
        value_changed(context);
    });
}

/// A number field checks what is typed against its picture; any other field takes its text as it stands. Either
/// takes only the valid values of its field.
void FieldBinder::bind_line(QLineEdit& line, const ImageObject& control, DialogContext context) {
    const std::size_t field = control.entry.field;
    const std::size_t occurrence = control.occurrence();
    const Shown shown{.field = field, .occurrence = occurrence};
    // take_typed uses this set to tell whether the widget with the focus is an entry line bound
    // here.
    lines_.insert(&line);
    // What the person types next mends the refused value.
    QObject::connect(&line, &QLineEdit::textEdited, &line, [this, &line] {
        if (refused_.erase(&line) != 0) line.setAccessibleDescription({});
    });
    const auto record = control.record_as<ImageEntryFieldRecord>();
    const bool skips = ControlStyles::from_bits(record.style).has(ControlStyle::field_auto_tab);
    const auto taken = [this, context] {
        raise_(dialog::event::value_changed, context);
        changed_();
    };
    if (field != 0 && data_.is_numeric(field)) {
        const NumberPicture picture = NumberPicture::of(
            image_.field(field)->entry, record.picture_class,
            picture_after<ImageEntryFieldRecord>(control, record.picture_length), NumberSigns::of(image_.header()));
        // Kept by control number so that refresh can have the entry show its field again. The
        // first function answers whether a value was taken, and during a refresh says yes without
        // storing it. The second supplies the field's value, or 0 where it has no number.
        numbers_[control.number] = new NumericEntry(
            runtime_, line, picture,
            [this, &line, shown, taken](long double value) {
                if (refreshing_) return true;
                if (!takes(line, shown, value)) return false;
                data_.set(shown.field, value, shown.occurrence);
                taken();
                return true;
            },
            [this, field, occurrence] {
                const auto value = data_.get(field, occurrence);
                const auto* number = value ? std::get_if<long double>(&*value) : nullptr;
                return number ? *number : 0.0L;
            });
        // A number is full when it has all the digits that its picture has places for.
        const int places = picture.integer_digits() + picture.decimals();
        if (skips) {
            go_on_when_full(line, [&line, places] {
                const QString text = line.text();
                return std::count_if(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }) >= places;
            });
        }
        return;
    }
    const std::size_t size = field != 0 ? image_.field(field)->entry.size.value() : 0;
    // A capacity of 0 leaves Qt's own limit of 32767 characters, and the test for a full line
    // below then goes by that.
    if (record.capacity > 0) line.setMaxLength(record.capacity);
    if (skips) go_on_when_full(line, [&line] { return line.text().size() >= line.maxLength(); });
    const bool justified = is_justified(record);
    if (justified) justified_.insert(&line);
    QObject::connect(&line, &QLineEdit::editingFinished, &line, [this, &line, shown, taken, justified, size] {
        if (refreshing_ || shown.field == 0) return;
        const std::string typed = text_from_qt(line.text());
        if (!takes(line, shown, typed)) return;
        // Marks the text as handed in, so that take_typed does not submit it a second time at the
        // next click.
        line.setModified(false);
        data_.take_text(shown.field, justified ? right_justified(typed, size) : typed, shown.occurrence);
        taken();
    });
}

// The value that the field already holds passes even if it is not a valid one, so the person can
// leave a field that started out that way. With 1, 2 and 3 valid and 9 in the field, 9 is taken
// again but 8 is refused.
bool FieldBinder::takes(QLineEdit& line, Shown shown, const TestValue& value) {
    refused_.erase(&line);
    const ValidValues valid = ValidValues::of(image_, shown.field);
    const auto held = data_.get(shown.field, shown.occurrence);
    if (valid.takes(value) || (held && valid.same(*held, value))) return true;

    refused_.insert(&line);
    // Keeps the refused text due for another check: take_typed submits a line again only while it
    // is marked as modified.
    line.setModified(true);
    const QString note = player_text(runtime_, PlayerText::not_a_valid_value, {valid.listed()});
    speak_refusal(line, &line, note);
    // The refusal may come from the line losing the focus. It has to get it back, since take_typed
    // looks at no other line than the one with the focus.
    if (!line.hasFocus()) line.setFocus(Qt::OtherFocusReason);
    // Once the focus has settled, which would take a tip away again.
    QTimer::singleShot(0, &line, [&line, note] {
        if (line.hasFocus()) QToolTip::showText(line.mapToGlobal(QPoint(0, line.height())), note, &line);
    });
    return false;
}

// True when nothing stands in the way, which includes the focus being elsewhere. The handlers of
// editingFinished run before emit returns, so refused_ is up to date when it is read below.
bool FieldBinder::take_typed() {
    auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!line || !lines_.contains(line)) return true;
    if (line->isModified()) emit line->editingFinished();
    return !refused_.contains(line);
}

void FieldBinder::picked(DialogContext context, std::size_t row) {
    // The context is this call's own copy, so the row number does not stay behind in the one that
    // the handler keeps.
    context.event_data = static_cast<std::uint32_t>(row);
    raise_(dialog::event::item_picked, context);
    changed_();
}

void FieldBinder::refresh(QWidget& widget, const ImageObject& control) {
    const std::size_t field = control.entry.field;
    if (field == 0) return;
    // Writing to a text box, combo box, scroll bar or button fires the signals connected in bind.
    // Without this flag a refresh would store the values again, and boxes and bars would raise
    // events that nobody caused.
    refreshing_ = true;
    const QString text = text_for_qt(data_.text_of(field, control.occurrence()));
    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        if (refused_.contains(line) && line->hasFocus()) {
            // The person is mending what the field refused.
        } else if (const auto number = numbers_.find(control.number); number != numbers_.end()) {
            number->second->show();
        } else if (const QString shown = justified_.contains(line) ? text.trimmed() : text; line->text() != shown) {
            // A justified value is shown without its leading blanks. The text is set only where it
            // differs, because setText sends the caret to the end and drops the undo history.
            line->setText(shown);
        }
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
        // Setting equal text again would send the caret to the start and lose the undo history.
        if (edit->toPlainText() != text) edit->setPlainText(text);
    } else if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        // What is being typed stays as it is, caret and all, while the field holds it: the field keeps no blanks
        // after the text, and the person's next word follows one.
        if (text_for_qt(trim_right(text_from_qt(box->currentText()))) != text) box->setEditText(text);
    } else if (auto* bar = qobject_cast<QScrollBar*>(&widget)) {
        // Text that is not a whole number reads as 0. Qt moves a value outside the bar's range to
        // the nearer end, while the field keeps its own.
        bar->setValue(text.toInt());
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget); button && button->isCheckable()) {
        // Any number but 0 ticks the button; text that is not a number reads as 0 and unticks it.
        show_ticked(*button, text.toDouble() != 0);
    } else if (qobject_cast<QTreeWidget*>(&widget)) {
        refresh_columns(widget, control);
    }
    refreshing_ = false;
}

/// A row for each occurrence of the list's group, up to the last that holds something.
void FieldBinder::refresh_columns(QWidget& widget, const ImageObject& list) {
    // Relies on refresh having found the widget to be a tree.
    auto& table = static_cast<QTreeWidget&>(widget);
    const ImageField* group = image_.field(list.entry.field);
    const auto columns = columns_of(image_, list);
    const std::size_t occurrences = group ? std::max<std::size_t>(group->entry.repeats_or_validation, 1) : 1;

    std::vector<QStringList> rows;
    std::size_t kept = 0;
    for (std::size_t occurrence = 1; occurrence <= occurrences; ++occurrence) {
        QStringList row;
        bool empty = true;
        for (const ImageObject* column : columns) {
            const auto record = column->record_as<ImageColumnRecord>();
            const std::size_t field = column->entry.field;
            empty = empty && holds_nothing(data_.get(field, occurrence));
            row << shown_text(field, occurrence, record.picture_class,
                              picture_after<ImageColumnRecord>(*column, record.picture_length));
        }
        rows.push_back(row);
        // If occurrences 1 and 3 of five hold something, kept ends at 3: the blank second row
        // stays, so that row numbers go on matching occurrences, and the last two are dropped.
        if (!empty) kept = occurrence;
    }
    rows.resize(kept);

    while (table.topLevelItemCount() > static_cast<int>(rows.size())) delete table.takeTopLevelItem(kept);
    // Rows that exist are reused and only changed cells written, so the person's selection
    // outlasts the refresh. A new item is appended, which puts it at place i because the rows
    // before it are already there.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem* item = table.topLevelItem(static_cast<int>(i));
        if (!item) item = new QTreeWidgetItem(&table);
        for (int c = 0; c < rows[i].size(); ++c) {
            if (item->text(c) != rows[i][c]) item->setText(c, rows[i][c]);
        }
    }
}

QString FieldBinder::shown_text(std::size_t field, std::size_t occurrence, std::uint8_t picture_class,
                                ConstBytes picture) const {
    const ImageField* known = image_.field(field);
    if (!known || !data_.is_numeric(field)) return text_for_qt(data_.text_of(field, occurrence));
    const auto value = data_.get(field, occurrence);
    const auto* number = value ? std::get_if<long double>(&*value) : nullptr;
    const NumberPicture shown =
        NumberPicture::of(known->entry, picture_class, picture, NumberSigns::of(image_.header()));
    // An occurrence without a number is shown as the picture's form of 0, not as an empty cell.
    return text_for_qt(shown.edited_form(number ? *number : 0.0L));
}

}  // namespace qv::desktop
