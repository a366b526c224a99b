// Keeps each played control and the field of the data block that it shows in step: what a person types or picks goes
// into the field and becomes an event of the dialog, and what the dialog puts into a field is shown again.
#pragma once

#include <functional>
#include <map>
#include <set>

#include "desktop/player/played_objects.h"
#include "desktop/player/test_data.h"
#include "runtime/runtime.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QScrollBar;
class QTreeWidget;

namespace qv::desktop {

class NumericEntry;

/// Ticks or unticks a check box or radio button; a radio button that is unticked leaves its group with none ticked.
void show_ticked(QAbstractButton& button, bool ticked);

class FieldBinder {
public:
    using Raise = std::function<void(DialogEventCode code, DialogContext context)>;

    /// `raise` hands each event to the dialog; `changed` shows every field again afterwards.
    FieldBinder(Runtime& runtime, const TestImage& image, TestData& data, Raise raise, std::function<void()> changed)
        : runtime_(runtime), image_(image), data_(data), raise_(std::move(raise)), changed_(std::move(changed)) {}

    void bind(QWidget& widget, const ImageObject& control);
    /// Shows the control's field again.
    void refresh(QWidget& widget, const ImageObject& control);
    /// Takes what is typed in the field that has the focus, as leaving the field would. A mnemonic, a menu item or a
    /// key acts without moving the focus, and acts on what the person sees. False when the field refuses it: what
    /// the person did then waits until the field holds a value that it takes.
    bool take_typed();

private:
    /// What one control shows of the data block: a field, 0 for none, and which of its occurrences.
    struct Shown {
        std::size_t field = 0;
        std::size_t occurrence = 1;
    };

    void bind_line(QLineEdit& line, const ImageObject& control, DialogContext context);
    void bind_text(QPlainTextEdit& text, Shown shown);
    void bind_button(QAbstractButton& button, Shown shown, DialogContext context);
    void bind_list(QListWidget& list, Shown shown, DialogContext context);
    void bind_table(QTreeWidget& table, DialogContext context);
    void bind_box(QComboBox& box, Shown shown, DialogContext context);
    void bind_bar(QScrollBar& bar, Shown shown, DialogContext context);
    /// Whether the field of `line` may take `value`: one of its valid values, or the value that it holds already.
    /// Otherwise the line keeps the focus and what was typed, and says which values the field takes.
    bool takes(QLineEdit& line, Shown shown, const TestValue& value);
    /// Tells the dialog of a new value, unless the binder is only showing the fields again.
    void value_changed(DialogContext context);
    void refresh_columns(QWidget& widget, const ImageObject& list);
    /// A field's value as a column or a list shows it.
    QString shown_text(std::size_t field, std::size_t occurrence, std::uint8_t picture_class, ConstBytes picture) const;
    void picked(DialogContext context, std::size_t row);

    Runtime& runtime_;
    const TestImage& image_;
    TestData& data_;
    Raise raise_;
    std::function<void()> changed_;
    std::map<std::size_t, NumericEntry*> numbers_;  ///< Each is a child of its entry field, by object number.
    std::set<const QLineEdit*> lines_;              ///< Only compared, never followed.
    std::set<const QLineEdit*> refused_;            ///< Lines that keep a value that their field refused.
    std::set<const QLineEdit*> justified_;          ///< Lines of text fields that are JUSTIFIED RIGHT.
    bool refreshing_ = false;
};

}  // namespace qv::desktop
