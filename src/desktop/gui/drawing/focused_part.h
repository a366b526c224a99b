// A part of a widget that a screen reader hears as having the keyboard whenever the widget has it, though no widget of
// its own stands for it: on the design surface, the current object. The widget lists it after its own objects and gives
// it as its focused child, and each change of the part is heard as the focus moving to it.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace qv::desktop {

class FocusedPart : public QObject {
public:
    /// What the part is heard as. A part with no role is no part: the holder is heard on its own.
    struct Said {
        QAccessible::Role role = QAccessible::NoRole;
        QString name;
        QString description;
        QPointer<QWidget> stand_in;  ///< Where the part stands on the screen, if a widget shows it.

        bool operator==(const Said&) const = default;
    };

    /// The part that the widget holds, made on first asking. The holder owns it.
    static FocusedPart& of(QWidget& holder);
    ~FocusedPart() override;

    const Said& said() const { return said_; }
    void say(const Said& said);
    /// Heard as part of the holder, which it is while it has a role.
    QAccessibleInterface* heard() const;

private:
    explicit FocusedPart(QWidget& holder);

    /// After the focus event of the widget that the keyboard has come to.
    void announce_later();
    void announce();

    QWidget& holder_;
    Said said_;
    QAccessible::Id heard_ = 0;
};

/// The part that the widget holds, if it holds one that has a role.
QAccessibleInterface* focused_part_of(const QWidget& widget);

/// Whether the keys go to the widget or to one inside it, and no dialog holds the person elsewhere.
bool holds_keyboard(const QWidget& widget);

}  // namespace qv::desktop
