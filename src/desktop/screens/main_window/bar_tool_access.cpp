/*
 * Tells screen readers what the tools of a bar are called, what state they are in and how to work
 * them. A factory registered with Qt supplies a BarTool for tool buttons that sit directly in a
 * tool bar. Whether a tool is reported as a toggle or a plain button comes from a property on its
 * action, and state and action names both follow that one answer.
 */
#include "desktop/screens/main_window/bar_tool_access.h"

#include <QAccessibleWidget>
#include <QToolBar>
#include <QToolButton>

namespace qv::desktop {
namespace {

/// Set on a tool's action: whether the tool stays pressed. Without it, a tool that can be checked is taken to.
constexpr char stays_pressed_property[] = "quovant_stays_pressed";

class BarTool : public QAccessibleWidget {
public:
    explicit BarTool(QToolButton* tool) : QAccessibleWidget(tool, QAccessible::Button) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = toggles();
        // Checked and pressed exclude each other: a toggle reports only the first, a plain button
        // only the second, even if its button happens to be checkable.
        state.checked = toggles() && tool().isChecked();
        state.pressed = !toggles() && tool().isDown();
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind != QAccessible::Name) return QAccessibleWidget::text(kind);
        // The first text that is not empty wins, so an icon without a name is read by its tool
        // tip. The mnemonic mark goes: "&Save" is read as "Save".
        for (QString name : {tool().accessibleName(), tool().text(), tool().toolTip()}) {
            if (!name.isEmpty()) return name.remove('&');
        }
        return {};
    }

    QStringList actionNames() const override {
        return QStringList(toggles() ? toggleAction() : pressAction()) + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        // Either name leads to a click, which triggers the tool's action just as the mouse does.
        if (action == pressAction() || action == toggleAction()) return tool().click();
        QAccessibleWidget::doAction(action);
    }

private:
    QToolButton& tool() const { return *static_cast<QToolButton*>(widget()); }
    bool toggles() const {
        const QAction* const action = tool().defaultAction();
        const QVariant stays_pressed = action ? action->property(stays_pressed_property) : QVariant();
        // An unset property gives an invalid QVariant, which differs from a stored false: false
        // makes even a checkable tool a plain button.
        return stays_pressed.isValid() ? stays_pressed.toBool() : tool().isCheckable();
    }
};

QAccessibleInterface* describe_bar_tool(const QString& class_name, QObject* object) {
    auto* const tool = class_name == QLatin1String("QToolButton") ? qobject_cast<QToolButton*>(object) : nullptr;
    // Null means that this factory does not describe the object, which leaves it to Qt's other
    // factories.
    return tool && qobject_cast<QToolBar*>(tool->parentWidget()) ? new BarTool(tool) : nullptr;
}

}  // namespace

void describe_bar_tools_for_screen_readers() {
    // A static local is initialised once, so repeated calls do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(describe_bar_tool);
        return true;
    }();
    (void)installed;
}

void describe_for_screen_readers(QAction& action, bool stays_pressed) {
    // The property is looked up at each query, so a later change needs no new BarTool.
    action.setProperty(stays_pressed_property, stays_pressed);
}

}  // namespace qv::desktop
