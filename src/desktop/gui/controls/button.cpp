// Push buttons, check boxes and radio buttons.
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

#include "desktop/gui/controls/control.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

constexpr QSize push_padding{24, 8};
constexpr int narrowest_push_button = 64;
constexpr int indicator_room = 24;

// The bitmap style counts for push buttons alone; on a check box or radio button it is ignored and
// the text is shown.
bool shows_bitmap(const Lat2ButtonRecord& record) {
    return record.kind == ButtonKind::push && record.style.has(ControlStyle::button_bitmap);
}

/// A button's text, and the picture that it names when the button shows one.
struct Face {
    QString text;
    QPixmap picture;
};

// Empty when a picture is wanted but not found, which callers turn into a failure. A button that
// shows text always has a face.
std::optional<Face> face_of(const Gui& gui, const Lat2ButtonRecord& record, Bytes area) {
    const std::string_view text = bytes_in(area, record.text_length);
    Face face{from_latin1(text)};
    if (!shows_bitmap(record)) return face;
    // The picture's name ends at the first line break, or with the text if there is none.
    face.picture = gui.resources.picture(ResourceKind::bitmap, text.substr(0, text.find('\n')));
    return face.picture.isNull() ? std::nullopt : std::optional(face);
}

// Works in pixels and converts at the end, keeping the record's position. A text of 30 by 16 gives
// a push button 54 by 24, widened to 64 by 24, and a check box 54 by 16. The "~" before a mnemonic
// takes no room, so it is not measured.
GuiRect fitted_bounds(const Lat2ButtonRecord& record, const Face& face, const TextFont& font) {
    QSize size(font.width(QString(face.text).remove('~')), font.height());
    if (shows_bitmap(record)) {
        size = face.picture.size();
    } else if (record.kind == ButtonKind::push) {
        size = (size + push_padding).expandedTo({narrowest_push_button, 0});
    } else {
        size.rwidth() += indicator_room;
    }
    return GuiRect::at(record.bounds.rect().position(), to_units(size));
}

/// A painted radio button does not untick the others of its group, since each shows what is stored for it; Qt would
/// then read it as a check box.
class SurfaceRadioButton : public QRadioButton {};

/// Says that a painted radio button is one, whether it is ticked, and its label.
class HeardAsRadioButton : public QAccessibleWidget {
public:
    explicit HeardAsRadioButton(SurfaceRadioButton& button) : QAccessibleWidget(&button, QAccessible::RadioButton) {}

    QString text(QAccessible::Text kind) const override {
        QString said = QAccessibleWidget::text(kind);
        // The label carries Qt's "&" before a mnemonic, which must not be read out.
        if (kind == QAccessible::Name && said.isEmpty()) said = QString(button().text()).remove('&');
        return said;
    }

    QAccessible::State state() const override {
        QAccessible::State now = QAccessibleWidget::state();
        now.checkable = true;
        now.checked = button().isChecked();
        return now;
    }

private:
    const QRadioButton& button() const { return static_cast<const QRadioButton&>(*widget()); }
};

// Qt asks this for objects of other classes too; null leaves them to its other factories.
// `SurfaceRadioButton` has no meta-object of its own, so `qobject_cast` could not tell it from a
// plain radio button.
QAccessibleInterface* hear_radio_buttons(const QString&, QObject* object) {
    auto* const radio = dynamic_cast<SurfaceRadioButton*>(object);
    return radio ? new HeardAsRadioButton(*radio) : nullptr;
}

QAbstractButton& new_widget(ButtonKind kind) {
    if (kind == ButtonKind::push) return *new QPushButton;
    if (kind == ButtonKind::check_box || kind == ButtonKind::manual_check_box) return *new QCheckBox;
    // A static initialiser runs once, so the factory is installed with the first radio button and
    // not again for later ones.
    static const bool heard = (QAccessible::installFactory(hear_radio_buttons), true);
    (void)heard;
    return *new SurfaceRadioButton;
}

class Button : public RecordedControl<Lat2ButtonRecord> {
public:
    Button(GuiObject& parent, const Lat2ButtonRecord& record, const Face& face)
        : RecordedControl(parent, new_widget(record.kind), GuiObjectType::button, record) {
        // Qt would otherwise untick the other radio buttons of the same parent; here each shows
        // the state its record gives.
        button().setAutoExclusive(false);
        show_face(face);
        show_state(record);
        appear(record.bounds.rect(), record.style);
    }

    int base_line() const override { return ascent(); }
    QString text() const override { return text_; }
    // A face made from text alone has no picture, so this also removes one that the button showed.
    void set_text(const QString& text) override { show_face({text}); }

    void set_colour(ColourRole role, const QColor& colour) override {
        Control::set_colour(role, colour);
        // The background is filled only while a valid colour is set; an invalid one turns the
        // filling off again.
        if (role == ColourRole::background) widget().setAutoFillBackground(colour.isValid());
    }

    // Keeps the text as given, with its "~", for `text` to return, while the widget shows the
    // converted label, or none beside a picture.
    void show_face(const Face& face) {
        text_ = face.text;
        button().setText(face.picture.isNull() ? with_mnemonic(face.text) : QString());
        // Qt's `setText` derives a shortcut from the mnemonic, so it has to be cleared after the
        // text is set, not before.
        button().setShortcut({});
        button().setIcon(face.picture);
        button().setIconSize(face.picture.size());
    }

    // Style and state are also copied into the record kept by the control. A state other than 0
    // makes a push button the default one and ticks the other kinds.
    void show_state(const Lat2ButtonRecord& record) {
        record_.style = record.style;
        record_.state = record.state;
        button().setEnabled(!record.style.has(ControlStyle::disabled));
        if (auto* const push = qobject_cast<QPushButton*>(&widget())) {
            push->setDefault(record.state != 0);
        } else {
            button().setChecked(record.state != 0);
        }
    }

private:
    QAbstractButton& button() const { return static_cast<QAbstractButton&>(widget()); }

    QString text_;
};

// For the fitted style the computed bounds are written back into the caller's record before the
// button is made from it, so the caller learns the size.
GuiObject* create_button(Gui& gui, Parent window, Lat2ButtonRecord& record, Bytes text) {
    const auto face = face_of(gui, record, text);
    if (!face) return nullptr;
    if (record.style.has(ControlStyle::fitted)) {
        record.bounds = Lat2Bounds::of(fitted_bounds(record, *face, gui.current_font));
    }
    return new Button(window.object, record, *face);
}

Lat2Status measure_button(Gui& gui, Lat2ButtonRecord& record, Bytes text) {
    const auto face = face_of(gui, record, text);
    if (!face) return Lat2Status::unavailable;
    record.bounds = Lat2Bounds::of(fitted_bounds(record, *face, gui.current_font));
    return Lat2Status::ok;
}

// Measuring fills in the bounds that `create_button` then uses, so the button is fitted even
// without the fitted style.
GuiObject* create_fitted_button(Gui& gui, Parent window, Lat2ButtonRecord& record, Bytes text) {
    return measure_button(gui, record, text) == Lat2Status::ok ? create_button(gui, window, record, text) : nullptr;
}

/// The painter's own buttons are placed by their layouts and keep their labels.
Lat2Status set_button(GuiObject& object, const Lat2ButtonRecord& record, Bytes text) {
    auto* const button = dynamic_cast<Button*>(&object);
    if (!button) return object.ownership() == Ownership::adopted ? Lat2Status::ok : Lat2Status::no_such_object;

    const auto face = face_of(object.gui(), record, text);
    if (!face) return Lat2Status::unavailable;
    // Changes face and place; the enabled and ticked state are left to `set_button_state`.
    button->show_face(*face);
    button->place(record.bounds.rect());
    return Lat2Status::ok;
}

Lat2Status read_button(const GuiObject& object, Lat2ButtonRecord& record, Bytes text) {
    if (const auto* const button = dynamic_cast<const Button*>(&object)) {
        read_control_with_text(*button, record, text);
    } else if (object.ownership() == Ownership::adopted) {
        // An adopted button reports its bounds alone; the other fields of the record stay as the
        // caller passed them.
        record.bounds = Lat2Bounds::of(object.bounds());
    } else {
        return Lat2Status::no_such_object;
    }
    return Lat2Status::ok;
}

void set_button_state(Button& button, const Lat2ButtonRecord& record) {
    button.show_state(record);
}

}  // namespace

void add_button_functions(FunctionTable& table) {
    table.add(Lat2Function::create_button, create_button);
    table.add(Lat2Function::create_fitted_button, create_fitted_button);
    table.add(Lat2Function::measure_button, measure_button);
    table.add(Lat2Function::set_button, set_button);
    table.add(Lat2Function::read_button, read_button);
    table.add(Lat2Function::set_button_state, set_button_state);
}

}  // namespace qv::desktop
