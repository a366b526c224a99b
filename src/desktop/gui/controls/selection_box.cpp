// Selection boxes. Their height includes the list, which only a simple one shows all the time.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>

#include "desktop/gui/controls/control.h"
#include "desktop/gui/core/widget_text.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

// A plain widget holds the parts: an entry field with a list below it for the simple type, else a
// single combo box. A null list_ is how the other methods tell the two apart.
class SelectionBox : public RecordedControl<Lat2SelectionBoxRecord> {
public:
    SelectionBox(GuiObject& parent, const Lat2SelectionBoxRecord& record)
        : RecordedControl(parent, *new QWidget, GuiObjectType::selection_box, record) {
        if (record.type() == SelectionBoxType::simple) {
            entry_ = new QLineEdit(&widget());
            list_ = new QListWidget(&widget());
        } else {
            auto* const box = new QComboBox(&widget());
            box->setEditable(record.type() == SelectionBoxType::drop_down);
            entry_ = box;
        }
        // Comes last, because place and widget_size need entry_ and list_ to be settled.
        appear(record.bounds.rect(), record.style);
    }

    // Measures from the top of the entry down to the base line of its text, which is where the y
    // of `bounds` lies.
    int base_line() const override { return ascent() + to_units(field_frame); }
    QWidget& item_view() const override { return list_ ? *list_ : *entry_; }

    void place(const GuiRect& bounds) override {
        Control::place(bounds);
        const QSize size = widget().size();
        entry_->setGeometry(0, 0, size.width(), entry_height());
        // The list overlaps the entry by one pixel and still ends at the bottom: with a height of
        // 100 and an entry of 24 it starts at 23 and is 77 high.
        if (list_) list_->setGeometry(0, entry_height() - 1, size.width(), size.height() - entry_height() + 1);
    }

    QString text() const override {
        const QComboBox* const box = fixed_box();
        return box && box->currentIndex() < 0 ? box->placeholderText() : widget_text(*entry_);
    }

    void set_text(const QString& text) override {
        QComboBox* const box = fixed_box();
        if (!box) return set_widget_text(*entry_, text);
        box->setPlaceholderText(text);
        // findText gives -1 for a text that is no item, which clears the choice and lets the
        // placeholder show. With items Red and Blue, setting Green shows Green, and text() returns
        // it.
        box->setCurrentIndex(box->findText(text));
    }

private:
    // The bounds count the list in, but a combo box opens its own, so its widget is only as high
    // as the entry.
    QSize widget_size(QSize size) const override { return list_ ? size : QSize(size.width(), entry_height()); }
    int entry_height() const { return font().height() + 2 * field_frame; }

    /// A box that cannot be typed in shows a text that is none of its items as its placeholder.
    QComboBox* fixed_box() const {
        // The cast gives null for the line edit of a simple box, so both types that can be typed
        // in end up as null.
        auto* const box = qobject_cast<QComboBox*>(entry_);
        return box && !box->isEditable() ? box : nullptr;
    }

    QWidget* entry_ = nullptr;
    QWidget* list_ = nullptr;
};

GuiObject* create_selection_box(Parent window, const Lat2SelectionBoxRecord& record, Bytes text) {
    auto* const box = new SelectionBox(window.object, record);
    box->set_text(text_in(text, record.text_length));
    return box;
}

}  // namespace

void add_selection_box_functions(FunctionTable& table) {
    table.add(Lat2Function::create_selection_box, create_selection_box);
    table.add(Lat2Function::create_fitted_selection_box, create_selection_box);
    table.add(Lat2Function::read_selection_box, read_control_with_text<SelectionBox>);
    table.add(Lat2Function::place_selection_box, place_control<SelectionBox>);
    table.add(Lat2Function::read_selection_text, read_object_text<Lat2ItemRecord>);
    table.add(Lat2Function::set_selection_text, set_object_text<Lat2SelectionBoxRecord>);
}

}  // namespace qv::desktop
