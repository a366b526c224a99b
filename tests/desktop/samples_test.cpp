#include <QHeaderView>
#include <QLineEdit>
#include <QSlider>
#include <QStatusBar>
#include <QStyle>
#include <QTextEdit>
#include <QToolBar>
#include <QTreeWidget>

#include "desktop/gui/core/conversions.h"
#include "interfaces/ccp_parm_block.h"
#include "surface.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint8_t bar_present = 0x5B;
constexpr std::uint8_t no_sample = 0x5C;

struct Samples : Surface {
    /// A borderless window whose client area is this many units.
    GuiHandle add_parent(int width, int height, WindowStyles style = WindowStyle::clipped) {
        return show_window(workspace, {Lat2Bounds::of({0, 0, width, height}), style});
    }

    GuiHandle add_control_window(GuiHandle parent, const GuiRect& box) {
        return show_window(parent, {Lat2Bounds::of(box), WindowStyle::clipped});
    }

    CcpParmBlock call(CcpFunction function, GuiHandle control_window, ControlClass type, const GuiRect& box = {}) {
        CcpParmBlock block{control_window, type, function, box.x, box.y, box.width, box.height};
        EXPECT_EQ(runtime.programs.call("ccpainter", {bytes_of(block)}), CallOutcome::called);
        desktop.gui().events.pump();
        return block;
    }

    CcpParmBlock create(GuiHandle control_window, ControlClass type, const GuiRect& box = {}) {
        return call(CcpFunction::create, control_window, type, box);
    }

    /// The widget of the window as its parent holds it.
    QWidget* frame_of(GuiHandle control) {
        QWidget* frame = &widget(control);
        while (frame->parentWidget() != &widget(*gui.windows.parent(control))) frame = frame->parentWidget();
        return frame;
    }

    static GuiRect rect_of(const CcpParmBlock& block) { return {block.x, block.y, block.width, block.height}; }

    template <typename Kind>
    std::vector<Kind*> shown_in(GuiHandle parent) {
        std::vector<Kind*> shown;
        for (Kind* const found : widget(parent).findChildren<Kind*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!found->isHidden()) shown.push_back(found);
        }
        return shown;
    }
};

TEST_F(Samples, AStatusBarLiesAlongTheBottomOfItsWindowFollowsItsSizeAndIsOnlyHiddenByADelete) {
    const GuiHandle parent = add_parent(400, 300);
    const GuiHandle first = add_control_window(parent, {10, 10, 100, 50});
    const CcpParmBlock made = create(first, ControlClass::status_bar);
    EXPECT_EQ(made.result, 0);
    EXPECT_EQ(rect_of(made), (GuiRect{0, 235, 400, 65}));
    EXPECT_EQ(bounds_of(first), (GuiRect{0, 235, 400, 65}));
    ASSERT_EQ(shown_in<QStatusBar>(parent).size(), 1U);

    gui.windows.resize(parent, {600, 400});
    desktop.gui().events.pump();
    EXPECT_EQ(bounds_of(first), (GuiRect{0, 335, 600, 65}));
    EXPECT_EQ(shown_in<QStatusBar>(parent).front()->geometry(), QRect(0, 84, 150, 16));

    const GuiHandle second = add_control_window(parent, {10, 10, 100, 50});
    EXPECT_EQ(create(second, ControlClass::status_bar).result, bar_present);

    call(CcpFunction::remove, first, ControlClass::status_bar);
    EXPECT_THAT(shown_in<QStatusBar>(parent), IsEmpty());
    EXPECT_EQ(rect_of(create(second, ControlClass::status_bar)), (GuiRect{0, 335, 600, 65}));
    EXPECT_EQ(shown_in<QStatusBar>(parent).size(), 1U);
    EXPECT_EQ(widget(parent).findChildren<QStatusBar*>().size(), 1);
}

TEST_F(Samples, AToolBarTakesTheTopOfItsWindowOncePerWindow) {
    const GuiHandle parent = add_parent(500, 300);
    const GuiHandle first = add_control_window(parent, {10, 100, 100, 50});
    const CcpParmBlock made = create(first, ControlClass::tool_bar);
    EXPECT_EQ(rect_of(made), (GuiRect{0, 0, 500, 108}));
    ASSERT_EQ(shown_in<QToolBar>(parent).size(), 1U);
    EXPECT_EQ(shown_in<QToolBar>(parent).front()->actions().size(), 3);

    const GuiHandle second = add_control_window(parent, {10, 100, 100, 50});
    EXPECT_EQ(create(second, ControlClass::tool_bar).result, bar_present);
    call(CcpFunction::remove, first, ControlClass::tool_bar);
    EXPECT_EQ(create(second, ControlClass::tool_bar).result, 0);
}

TEST_F(Samples, ClassesWithoutASampleAndUnknownFunctionsDoNothing) {
    const GuiHandle parent = add_parent(400, 300);
    const GuiHandle control = add_control_window(parent, {10, 10, 100, 50});
    for (const auto type : {ControlClass::group_box, ControlClass::user_control, ControlClass{13}}) {
        EXPECT_EQ(create(control, type, {10, 10, 100, 50}).result, no_sample);
    }
    EXPECT_THAT(widget(parent).findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);

    // Before any sample was made, and for a window that has none.
    EXPECT_EQ(call(CcpFunction::remove, control, ControlClass::slider).result, 0);
    EXPECT_EQ(call(CcpFunction::resize, control, ControlClass::slider, {0, 0, 40, 40}).result, 0);
    EXPECT_EQ(call(CcpFunction{4}, control, ControlClass::tree_view).result, 0);
    EXPECT_THAT(console.output, ElementsAre("Invalid ControlType 0000000009"));
}

TEST_F(Samples, ClosingAControlWindowTakesItsSampleAwayAsADeleteDoes) {
    const GuiHandle parent = add_parent(800, 600);
    const GuiHandle slider = add_control_window(parent, {20, 200, 200, 60});
    const GuiHandle tool_bar = add_control_window(parent, {20, 300, 200, 60});
    create(slider, ControlClass::slider, {20, 200, 200, 60});
    create(tool_bar, ControlClass::tool_bar);
    ASSERT_EQ(shown_in<QSlider>(parent).size(), 1U);

    gui.windows.destroy(slider);
    gui.windows.destroy(tool_bar);
    desktop.gui().events.pump();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(shown_in<QSlider>(parent), IsEmpty());
    EXPECT_THAT(shown_in<QToolBar>(parent), IsEmpty());
    EXPECT_EQ(create(add_control_window(parent, {0, 0, 40, 40}), ControlClass::tool_bar).result, 0);
}

TEST_F(Samples, ASecondCreateForAWindowReplacesItsSample) {
    const GuiHandle parent = add_parent(800, 600);
    const GuiHandle control = add_control_window(parent, {20, 200, 200, 60});
    create(control, ControlClass::slider, {20, 200, 200, 60});
    create(control, ControlClass::slider, {20, 200, 200, 60});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(shown_in<QSlider>(parent).size(), 1U);
    EXPECT_EQ(shown_in<QSlider>(parent).front()->value(), 50);
}

/// A bar refused for a window that already shows a sample, its own bar among them, leaves that sample as it was.
TEST_F(Samples, ARefusedBarKeepsTheSampleThatTheWindowHad) {
    const GuiHandle parent = add_parent(800, 600);
    const GuiHandle status = add_control_window(parent, {20, 20, 200, 60});
    const GuiHandle tools = add_control_window(parent, {20, 100, 200, 60});
    const GuiHandle entry = add_control_window(parent, {20, 200, 200, 60});
    ASSERT_EQ(create(status, ControlClass::status_bar).result, 0);
    ASSERT_EQ(create(tools, ControlClass::tool_bar).result, 0);
    ASSERT_EQ(create(entry, ControlClass::text_entry, {20, 200, 200, 60}).result, 0);

    const std::pair<GuiHandle, ControlClass> refused[] = {
        {entry, ControlClass::status_bar},
        {entry, ControlClass::tool_bar},
        {status, ControlClass::status_bar},
        {tools, ControlClass::tool_bar},
    };
    for (const auto& [control, type] : refused) EXPECT_EQ(create(control, type).result, bar_present);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shown_in<QLineEdit>(parent).size(), 1U);
    EXPECT_EQ(shown_in<QStatusBar>(parent).size(), 1U);
    EXPECT_EQ(shown_in<QToolBar>(parent).size(), 1U);
    EXPECT_EQ(bounds_of(status), (GuiRect{0, 535, 800, 65}));

    // Each is still registered: its delete takes it away.
    call(CcpFunction::remove, entry, ControlClass::text_entry);
    call(CcpFunction::remove, status, ControlClass::status_bar);
    call(CcpFunction::remove, tools, ControlClass::tool_bar);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_THAT(shown_in<QLineEdit>(parent), IsEmpty());
    EXPECT_THAT(shown_in<QStatusBar>(parent), IsEmpty());
    EXPECT_THAT(shown_in<QToolBar>(parent), IsEmpty());
}

TEST_F(Samples, AListViewSharesItsWidthAmongThreeNumberedColumns) {
    struct Case {
        int width;
        int column_pixels;
    };
    for (const Case& sample : {Case{330, 25}, Case{20, 0}}) {
        const GuiHandle parent = add_parent(800, 600);
        const GuiHandle control = add_control_window(parent, {0, 0, sample.width, 200});
        create(control, ControlClass::list_view, {0, 0, sample.width, 200});
        const auto lists = shown_in<QTreeWidget>(parent);
        ASSERT_EQ(lists.size(), 1U);
        QTreeWidgetItem& titles = *lists.front()->headerItem();
        ASSERT_EQ(lists.front()->columnCount(), 3);
        EXPECT_EQ(titles.text(0), "Column 1");
        EXPECT_EQ(titles.text(2), "Column 3");
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(lists.front()->columnWidth(column), sample.column_pixels) << sample.width;
        }
    }
}

TEST_F(Samples, TextSamplesShowTheirTextsInsideTheControlWindow) {
    const GuiHandle parent = add_parent(800, 600);
    const GuiHandle entry_window = add_control_window(parent, {20, 20, 100, 80});
    const CcpParmBlock entry = create(entry_window, ControlClass::text_entry, {20, 20, 100, 80});
    QLineEdit probe;
    const int border = desktop::to_units(probe.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &probe));
    EXPECT_EQ(rect_of(entry), (GuiRect{20, 20, 100 - 2 * border, 80 - 2 * border}));
    ASSERT_EQ(shown_in<QLineEdit>(parent).size(), 1U);
    EXPECT_EQ(shown_in<QLineEdit>(parent).front()->text(), "Text entry");

    const GuiHandle rich_window = add_control_window(parent, {20, 200, 400, 120});
    create(rich_window, ControlClass::rich_edit, {20, 200, 400, 120});
    const QTextEdit& rich = *shown_in<QTextEdit>(parent).front();
    EXPECT_EQ(rich.toPlainText(), "Rich Edit  Control");
    const auto format_at = [&](int position) {
        QTextCursor cursor(rich.document());
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    };
    EXPECT_EQ(format_at(0).fontWeight(), QFont::Bold);
    EXPECT_TRUE(format_at(5).fontItalic());
    EXPECT_FALSE(format_at(5).fontWeight() == QFont::Bold);
    EXPECT_TRUE(format_at(11).fontUnderline());
    EXPECT_FALSE(format_at(9).fontUnderline() || format_at(9).fontItalic());
    EXPECT_FALSE(rich.textCursor().hasSelection());

    const GuiHandle tree_window = add_control_window(parent, {500, 20, 200, 200});
    create(tree_window, ControlClass::tree_view, {500, 20, 200, 200});
    const QTreeWidget& tree = *shown_in<QTreeWidget>(parent).front();
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_TRUE(tree.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(tree.topLevelItem(1)->isExpanded());
    EXPECT_EQ(tree.topLevelItem(1)->child(0)->text(0), "Item");

    // Each sample lies under its control window, which takes the mouse.
    const QObjectList& stacked = widget(parent).children();
    EXPECT_GT(stacked.indexOf(frame_of(tree_window)), stacked.indexOf(&tree));
}

}  // namespace
}  // namespace qv::test
