/*
 * Tests the controls through the handle-based functions of gui: they are created, moved, clicked
 * and destroyed by handle, and the outcome is compared with the Qt widget behind the handle.
 * Positions in records and events are in units, four to a pixel, while clicks and widget geometry
 * are in pixels. A control with a base line is placed by that line, so its widget starts higher
 * than the position given. one_of_each() builds the sample that two of the tests walk through, and
 * notebook_with_pages() fills pages and page_windows in step.
 */
#include <QComboBox>
#include <QListWidget>

#include "desktop/gui/adoption.h"
#include "surface.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

struct Controls : Surface {
    struct Kind {
        const char* name;
        GuiObjectType type;
        // In units: 48 is 12 pixels and 64 is 16. With 0 the position given is that of the top
        // edge.
        int base_line;
        GuiHandle handle;
    };

    static Lat2Bounds box(int x, int y, int width, int height) { return Lat2Bounds::of(in_units(x, y, width, height)); }

    // Each page window is a child of the notebook, and the same index in pages and page_windows
    // means the same page. A second call in one test appends to both.
    GuiHandle notebook_with_pages(std::initializer_list<const char*> tabs) {
        const GuiHandle notebook = *gui.notebooks.create(window, in_units(300, 220, 240, 160), NotebookStyle::tabs_top);
        for (const char* tab : tabs) {
            pages.push_back(*gui.notebooks.insert_page(notebook, TabFlag::major_tab, ""));
            page_windows.push_back(*gui.windows.create(notebook, {.style = WindowStyle::clipped}));
            gui.notebooks.set_tab_text(notebook, pages.back(), tab);
            gui.notebooks.attach(notebook, pages.back(), page_windows.back());
        }
        return notebook;
    }

    // The controls are made in the order listed, as a braced list is evaluated from left to right.
    // The test of presses clicks near the top right corner of each, so a control added here needs
    // a place where no other covers that corner.
    std::vector<Kind> one_of_each() {
        using Type = GuiObjectType;
        GuiControls& make = gui.controls;
        const ControlStyles framed = ControlStyle::field_frame;
        const auto button = [&](int x, int y, ButtonKind kind, ControlStyles more, std::string_view text) {
            return *make.create_button(window, {box(x, y, 0, 0), 0, kind, 1, more | ControlStyle::fitted}, text);
        };
        const auto selection = [&](int x, int y, SelectionBoxType type) {
            const GuiHandle created =
                *make.create_selection_box(window, {.bounds = box(x, y, 120, 80), .type_bits = number_of(type)});
            make.set_selection_text(created, "X(10)");
            return created;
        };
        const Lat2FieldRecord lines{
            .bounds = box(16, 152, 140, 70), .layout = FieldLayout::multi_line, .style = framed};
        return {
            {"push button", Type::button, 48, button(16, 28, ButtonKind::push, {}, "~Save")},
            {"disabled", Type::button, 48, button(90, 28, ButtonKind::push, ControlStyle::disabled, "Undo")},
            {"check box", Type::button, 48, button(24, 84, ButtonKind::check_box, {}, "Urgent")},
            {"radio button", Type::button, 48, button(24, 108, ButtonKind::radio, {}, "By post")},
            {"group box", Type::group_box, 48, *make.create_group_box(window, in_units(16, 60, 140, 76), "Delivery")},
            {"field", Type::entry_field, 64,
             *make.create_field(window, {.bounds = box(260, 32, 120, 24), .style = framed}, "9(5)")},
            {"lines", Type::multi_line_field, 64, *make.create_field(window, lines)},
            {"list", Type::list_box, 0, *make.create_list(window, {box(16, 220, 140, 100)})},
            {"drop-down", Type::selection_box, 64, selection(400, 32, SelectionBoxType::drop_down)},
            {"fixed", Type::selection_box, 64, selection(400, 64, SelectionBoxType::drop_down_list)},
            {"simple", Type::selection_box, 64, selection(400, 112, SelectionBoxType::simple)},
            {"scroll bar", Type::scroll_bar, 0,
             *make.create_scroll_bar(window, {.bounds = box(180, 100, 160, 16), .maximum = 100, .page = 10})},
            {"label", Type::label, 48, *make.create_label(window, {720, 128}, "Customer")},
            {"bitmap", Type::bitmap, 0, *gui.resources.create_bitmap(window, {720, 560}, "qv22_undefined_bitmap")},
            {"progress", Type::progress, 0, *make.create_progress(window, in_units(16, 340, 140, 20))},
            {"notebook", Type::notebook, 0, notebook_with_pages({"General", "Address"})},
        };
    }

    // Asks for index 0, 1, 2 and so on until there is no text; the number of items found so far is
    // the next index.
    std::vector<std::string> items_of(GuiHandle list) {
        std::vector<std::string> items;
        while (const auto text = gui.items.text(list, static_cast<int>(items.size()))) items.push_back(*text);
        return items;
    }

    std::vector<PageId> pages;
    std::vector<GuiHandle> page_windows;
};

TEST_F(Controls, EveryKindIsCreatedReadMovedAndDestroyed) {
    const std::vector<Kind> kinds = one_of_each();
    // A picture is saved only when the environment variable names a file. This has to come before
    // the loop, which destroys the controls.
    if (const char* file = std::getenv("QV_SCREENSHOT")) {
        gui.texts.draw(window, {720, 320}, "A text drawn on the window");
        gui.menus.add(window, GuiMenus::bar, 1, "~File");
        gui.menus.add(window, GuiMenus::bar, 2, "~Edit");
        show_window(workspace, {box(640, 20, 240, 120), {WindowStyle::title_bar, WindowStyle::vertical_scroll_bar}},
                    "Idle");
        gui.windows.mark(window, true);
        picture_of(main_window).save(file);
    }
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(*gui.controls.base_line(kind.handle), kind.base_line);
        EXPECT_EQ(*gui.windows.parent(kind.handle), window);

        // Between two pixels, and still read back exactly.
        const GuiSize size = bounds_of(kind.handle).size();
        // 161 units is 40 pixels and 1 unit, 203 is 50 pixels and 3 units. The odd units must be
        // kept although the widget stands on whole pixels.
        EXPECT_EQ(gui.windows.move(kind.handle, {161, 203}), Lat2Status::ok);
        EXPECT_EQ(bounds_of(kind.handle), GuiRect::at({161, 203}, size));
        // A push button's base line of 48 is 12 pixels, so its top is at 50 - 12 = 38; a field's
        // 64 gives 34 and a list's 0 gives 50.
        EXPECT_EQ(widget(kind.handle).pos(), QPoint(40, 50 - kind.base_line / 4));
        EXPECT_EQ(widget(kind.handle).width(), size.width / 4);

        EXPECT_EQ(gui.controls.destroy(kind.handle), Lat2Status::ok);
        EXPECT_EQ(gui.windows.read(kind.handle).error(), Lat2Status::no_such_object);
    }
    // The page window was not destroyed by itself; it went with the notebook, its parent.
    EXPECT_EQ(gui.windows.read(page_windows[0]).error(), Lat2Status::no_such_object);
}

TEST_F(Controls, APressOnAnyKindBecomesAnEventOfItsWindow) {
    for (const Kind& kind : one_of_each()) {
        SCOPED_TRACE(kind.name);
        // A little inside the corner, so that the click hits the control. geometry() is relative
        // to the parent, so the point is already in window coordinates.
        const QPoint corner = widget(kind.handle).geometry().topRight() + QPoint(-2, 2);
        person.click(at(window, corner.x(), corner.y()));
        const auto taken = events();
        ASSERT_EQ(taken.size(), 2u);

        // A group box lets the press through, so the window and its type are expected in its
        // place.
        const bool passes_through = kind.type == GuiObjectType::group_box;
        const MouseDetail mouse = taken[0].record.mouse();
        EXPECT_EQ(taken[0].window, window);
        EXPECT_EQ(taken[0].object, passes_through ? window : kind.handle);
        EXPECT_EQ(mouse.object_type, passes_through ? GuiObjectType::window : kind.type);
        EXPECT_EQ(mouse.action, MouseAction::left_press);
        // The position is relative to the window even when a control is the object, and in units:
        // pixel (138, 30) comes as (552, 120).
        EXPECT_EQ(QPoint(mouse.x, mouse.y), corner * 4);
        EXPECT_EQ(taken[1].record.mouse().action, MouseAction::left_release);
    }
}

TEST_F(Controls, ALargerFontGrowsFromTheBaseLine) {
    const GuiHandle label = *gui.controls.create_label(window, {80, 400}, "Total");
    const Lat2TextRecord before = *gui.controls.label_extent(label);
    gui.fonts.set(label, Lat2FontRecord::of(FontFlag::bold, "DejaVu Sans", 24));

    const Lat2TextRecord after = *gui.controls.label_extent(label);
    EXPECT_EQ(after.y, 400);
    // The text starts at 80, so this says that its width more than doubled: after.right - 80 > 2 *
    // (before.right - 80).
    EXPECT_GT(after.right, 2 * before.right - 80);
    EXPECT_EQ(widget(label).y(), 100 - after.ascent / 4);
}

TEST_F(Controls, ItemsWorkAlikeInPaintedAndAdoptedLists) {
    QListWidget own_list;
    QComboBox own_box;
    // Two lists made by gui and two plain Qt widgets that are adopted go through the same calls
    // and must give the same results.
    for (const GuiHandle list : {*gui.controls.create_list(window, {}), *gui.controls.create_selection_box(window, {}),
                                 desktop::adopt(desktop.gui(), own_list), desktop::adopt(desktop.gui(), own_box)}) {
        // The blanks at the end are dropped, and the line end after "three" adds no empty item.
        // That makes four items, the last one selected at index 3.
        gui.items.append(list, "caf\xE9   ");
        gui.items.append_lines(list, "two\nthree\n");
        gui.items.append(list, "four", true);
        EXPECT_EQ(gui.items.selected(list), 3);
        gui.items.insert(list, 0, "zero");
        gui.items.replace(list, 2, "TWO");
        // After the insertion index 2 was "two", now replaced, and index 3 is "three", which goes.
        gui.items.remove(list, 3);
        EXPECT_THAT(items_of(list), ElementsAre("zero", "caf\xE9", "TWO", "four"));

        EXPECT_EQ(gui.items.remove(list, 4), Lat2Status::no_such_object);
        gui.items.clear(list);
        EXPECT_EQ(gui.items.selected(list), std::nullopt);
        EXPECT_THAT(items_of(list), ElementsAre());
    }
}

TEST_F(Controls, APressOnATabTurnsThePageAndNamesIt) {
    const GuiHandle notebook = notebook_with_pages({"General", "Address"});
    EXPECT_EQ(bounds_of(page_windows[0]), *gui.notebooks.page_area(notebook, bounds_of(notebook).size()));
    EXPECT_FALSE(widget(page_windows[1]).isVisible());

    person.click(at(notebook, 100, 10));
    const auto taken = events();
    // A click alone gives two events; the turned page adds a third between the press and the
    // release.
    ASSERT_EQ(taken.size(), 3u);
    EXPECT_EQ(taken[1].record.source, GuiObjectType::notebook);
    EXPECT_EQ(*gui.notebooks.page_window(notebook, PageId{taken[1].record.page().page.value()}), page_windows[1]);
    EXPECT_TRUE(widget(page_windows[1]).isVisible());
    EXPECT_FALSE(widget(page_windows[0]).isVisible());

    // A page is changed by giving its window a new tab.
    gui.notebooks.attach(notebook, pages[1], GuiHandle::none);
    // The old page marks the place for the new one, so it must still exist here. Its window is
    // detached first, attached to the new page next, and only then is the old page removed; the
    // window is still in view afterwards.
    const PageId renewed = *gui.notebooks.insert_page(notebook, {}, "", PagePosition::before, pages[1]);
    gui.notebooks.attach(notebook, renewed, page_windows[1]);
    gui.notebooks.remove_page(notebook, pages[1]);
    EXPECT_TRUE(widget(page_windows[1]).isVisible());

    // Showing a page's window turns to that page and so hides the other one.
    gui.windows.show(page_windows[0]);
    EXPECT_FALSE(widget(page_windows[1]).isVisible());
}

}  // namespace
}  // namespace qv::test
