/*
 * Gives a screen reader an object for something inside a widget that is no widget itself.
 * `FocusedPart` keeps what is to be said and raises the events, while `PartAccess` answers the
 * reader's questions from it at the time of asking. The part is a child of its holder and is found
 * again among the holder's children. New words or arriving keyboard focus lead to `announce`,
 * which tells the focus to the part, or to the holder while the part has no role.
 */
#include "desktop/gui/drawing/focused_part.h"

#include <QApplication>
#include <QTimer>

namespace qv::desktop {
namespace {

// Qt's accessibility cache owns this object and may be asked for it at awkward times, so both
// pointers are guarded and each answer copes with a part or holder that is gone.
class PartAccess : public QAccessibleInterface {
public:
    explicit PartAccess(const FocusedPart& part, QWidget& holder) : part_(&part), holder_(&holder) {}

    bool isValid() const override { return part_ && holder_ && part_->said().role != QAccessible::NoRole; }
    // No `QObject` stands for the part, so events about it have to be built from the interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return holder_ ? holder_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        return holder_ ? QAccessible::queryAccessibleInterface(holder_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        if (!part_) return {};
        if (kind == QAccessible::Name) return part_->said().name;
        if (kind == QAccessible::Description) return part_->said().description;
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const QWidget* const shown = part_ ? part_->said().stand_in.data() : nullptr;
        return shown ? QRect(shown->mapToGlobal(QPoint()), shown->size()) : QRect();
    }
    QAccessible::Role role() const override { return part_ ? part_->said().role : QAccessible::NoRole; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.focusable = state.selectable = state.selected = true;
        state.focused = holder_ && holds_keyboard(*holder_);
        const QWidget* const shown = part_ ? part_->said().stand_in.data() : nullptr;
        state.invisible = shown && !shown->isVisible();
        return state;
    }

private:
    QPointer<const FocusedPart> part_;
    QPointer<QWidget> holder_;
};

FocusedPart* held_by(const QWidget& widget) {
    for (QObject* const child : widget.children()) {
        // `qobject_cast` would need the `Q_OBJECT` macro, which `FocusedPart` does not have. Only
        // direct children are searched, so a part held by an inner widget is not mistaken for this
        // one's.
        if (auto* const part = dynamic_cast<FocusedPart*>(child)) return part;
    }
    return nullptr;
}

}  // namespace

FocusedPart& FocusedPart::of(QWidget& holder) {
    FocusedPart* const held = held_by(holder);
    return held ? *held : *new FocusedPart(holder);
}

FocusedPart::FocusedPart(QWidget& holder)
    : QObject(&holder),
      holder_(holder),
      heard_(QAccessible::registerAccessibleInterface(new PartAccess(*this, holder))) {
    // The keys may go to a window inside the holder, which is heard as the part all the same.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        const auto within = [this](const QWidget* widget) {
            // Qt passes null when the focus comes from or goes to another application. Coming back
            // from there is therefore announced, while a move between two widgets inside the
            // holder is not.
            return widget && (widget == &holder_ || holder_.isAncestorOf(widget));
        };
        if (within(now) && !within(before)) announce_later();
    });
}

FocusedPart::~FocusedPart() {
    QAccessible::deleteAccessibleInterface(heard_);
}

// Looked up by its id each time; null while the part has no role.
QAccessibleInterface* FocusedPart::heard() const {
    QAccessibleInterface* const part = QAccessible::accessibleInterface(heard_);
    return part && part->isValid() ? part : nullptr;
}

void FocusedPart::say(const Said& said) {
    // Saying the same again is silent, so callers may repeat themselves freely.
    if (said == said_) return;
    const bool was_part = said_.role != QAccessible::NoRole;
    // Stored even when no reader is active, so that one started later finds the current words.
    said_ = said;
    if (!QAccessible::isActive()) return;
    // Gaining or losing the role changes the holder's list of children, which is told before the
    // focus moves. A change from one role to another leaves the list alone.
    if (was_part != (said_.role != QAccessible::NoRole)) {
        QAccessibleEvent children(&holder_, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&children);
    }
    if (holds_keyboard(holder_)) announce();
}

void FocusedPart::announce_later() {
    // A zero timer runs after the events at hand. The focus may have moved on by then, so it is
    // checked again; the timer lapses if the part is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (holds_keyboard(holder_)) announce();
    });
}

void FocusedPart::announce() {
    if (!QAccessible::isActive()) return;
    if (QAccessibleInterface* const part = heard()) {
        QAccessibleEvent moved(part, QAccessible::Focus);
        QAccessible::updateAccessibility(&moved);
    } else {
        QAccessibleEvent back(&holder_, QAccessible::Focus);
        QAccessible::updateAccessibility(&back);
    }
}

QAccessibleInterface* focused_part_of(const QWidget& widget) {
    const FocusedPart* const part = held_by(widget);
    return part ? part->heard() : nullptr;
}

bool holds_keyboard(const QWidget& widget) {
    // A window remembers its focus widget while inactive, hence the separate test for the active
    // window. An active modal widget makes the answer false wherever the widget is.
    const QWidget* const focus = widget.window()->focusWidget();
    return focus && (focus == &widget || widget.isAncestorOf(focus)) && widget.window()->isActiveWindow() &&
           !QApplication::activeModalWidget();
}

}  // namespace qv::desktop
