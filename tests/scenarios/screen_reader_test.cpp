#include <QAccessible>
#include <QToolBar>
#include <QToolButton>

#include "painting.h"

namespace qv::test {
namespace {

class ScreenReader : public Painting {
public:
    /// The tool of `bar` whose tool tip begins with `name`.
    QToolButton* tool(const QString& bar, const QString& name) {
        for (QToolBar* const each : main_window().findChildren<QToolBar*>()) {
            if (each->windowTitle() != bar) continue;
            for (QToolButton* const button : each->findChildren<QToolButton*>()) {
                if (button->toolTip().startsWith(name)) return button;
            }
        }
        return nullptr;
    }
};

TEST_F(ScreenReader, HearsCommandToolsAsButtonsAndPaletteToolsAsButtonsThatStayPressed) {
    write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}});
    start({"a"});
    const struct {
        QString bar, name;
        bool stays_pressed;
    } cases[] = {{"Tool bar", "Save", false}, {"Tool bar", "Undo", false}, {"Palette", "Push button", true}};
    for (const auto& [bar, name, stays_pressed] : cases) {
        SCOPED_TRACE(name.toStdString());
        QToolButton* const button = tool(bar, name);
        ASSERT_NE(button, nullptr);
        QAccessibleInterface* const heard = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), QAccessible::Button);
        EXPECT_EQ(heard->text(QAccessible::Name), name);
        EXPECT_EQ(bool(heard->state().checkable), stays_pressed);
    }
}

}  // namespace
}  // namespace qv::test
