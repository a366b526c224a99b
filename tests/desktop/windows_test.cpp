#include <QMenuBar>

#include "desktop/gui/adoption.h"
#include "surface.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

struct Windows : Surface {
    std::vector<std::tuple<WindowChange, int, int>> changes() {
        std::vector<std::tuple<WindowChange, int, int>> found;
        for (const desktop::QueuedEvent& event : events()) {
            const WindowDetail detail = event.record.window();
            if (event.record.type == EventType::window_state) {
                found.emplace_back(detail.change, detail.x_or_width, detail.y_or_height);
            }
        }
        return found;
    }

    int ink_in(const QRect& area) {
        const QImage picture = picture_of(window).copy(area);
        int pixels = 0;
        for (int i = 0; i < area.width() * area.height(); ++i) {
            pixels += picture.pixelColor(i % area.width(), i / area.width()).lightness() < 128 ? 1 : 0;
        }
        return pixels;
    }
};

TEST_F(Windows, FrameMetricsLeadFromTheOuterSizeToTheClientSize) {
    const GuiRect client = bounds_of(window);
    const auto check = [&](int bar_width) {
        const FrameMetrics frame = *gui.windows.frame(window);
        const QSize outer = widget(window).parentWidget()->parentWidget()->size() * 4;
        EXPECT_EQ(bounds_of(window), client);
        EXPECT_EQ(outer.width() - 2 * frame.border - bar_width, client.width);
        EXPECT_EQ(outer.height() - frame.border - frame.top, client.height);
        EXPECT_EQ(*gui.windows.map_point({1, 2}, window, workspace),
                  (GuiPoint{client.x + frame.border + 1, client.y + frame.top + 2}));
    };
    EXPECT_EQ(gui.windows.frame(main_window)->top, gui.windows.frame(window)->top);
    check(0);
    gui.menus.add(window, GuiMenus::bar, 1, "~File");
    gui.menus.add(window, 1, 2, "~Open");
    EXPECT_LT(gui.windows.frame(main_window)->top, gui.windows.frame(window)->top);
    check(0);
    gui.menus.remove(window, GuiMenus::bar);
    gui.windows.set_style(window, {WindowStyle::border, WindowStyle::vertical_scroll_bar});
    EXPECT_EQ(gui.windows.frame(window)->top, gui.windows.frame(window)->border);
    check(gui.controls.scroll_bar_thickness());
}

TEST_F(Windows, TheFrameMovesSizesAndClosesButADoubleClickDoesNothing) {
    using Change = std::tuple<WindowChange, int, int>;
    person.double_click(at(window, 200, -12)).click(at(window, 524, -12));
    EXPECT_THAT(changes(), ElementsAre());
    EXPECT_EQ(bounds_of(window), in_units(30, 20, 560, 400));

    person.drag(at(window, 200, -12), at(window, 250, 18));
    EXPECT_THAT(changes(), ElementsAre(Change{WindowChange::moved, 320, 200}));
    person.drag(at(window, 562, 402), at(window, 402, 302));
    EXPECT_THAT(changes(), ElementsAre(Change{WindowChange::sized, 1600, 1200}));
    person.click(at(window, 388, -12));
    EXPECT_THAT(changes(), ElementsAre(Change{WindowChange::close_requested, 0, 0}));
}

TEST_F(Windows, TheWorkspaceFillsTheMainWindowAndScrolls) {
    bare_main_window->resize(700, 500);
    desktop.gui().events.pump();
    EXPECT_EQ(bounds_of(workspace), in_units(0, 0, 700 - 16, 500 - 16));

    const QPoint before = at(window, 0, 0);
    gui.windows.scroll_to(workspace, {40, 80});
    EXPECT_EQ(at(window, 0, 0), before - QPoint(10, 20));
    EXPECT_EQ(gui.windows.read(workspace)->scroll_y, 80u);
    EXPECT_EQ(bounds_of(window), in_units(30, 20, 560, 400));
}

TEST_F(Windows, WritingATagTakesNothingElseFromTheRecord) {
    Lat2ObjectRecord record{Lat2Bounds::of({1, 2, 3, 4})};
    record.tag = std::string("FEMG\0\0\1\2", 8);
    gui.caller.call(Lat2Function::write_tag, window, bytes_of(record));
    EXPECT_EQ(record.bounds.rect(), in_units(30, 20, 560, 400));
    EXPECT_EQ(gui.windows.tag(window)->padded(), std::string("FEMG\0\0\1\2", 8));
}

TEST_F(Windows, ADrawnTextStaysAboveItsBaseLineUntilItIsErased) {
    const TextExtent extent = *gui.texts.measure(window, "HELLO");
    EXPECT_EQ(extent.height(), 64);
    EXPECT_EQ(*gui.texts.fit(window, 560 * 4 - extent.width, "HELLO THERE"), 5);

    gui.texts.draw(window, {400, 400}, "HELLO");
    gui.windows.resize(window, {1600, 1200});
    EXPECT_GT(ink_in({100, 88, extent.width / 4, 12}), 30);
    EXPECT_EQ(ink_in({100, 101, 100, 20}), 0);
    gui.texts.erase(window, {400, 400});
    EXPECT_EQ(ink_in({90, 80, 100, 40}), 0);

    gui.colours.set(window, ColourRole::background, *gui.colours.find("LIGHT BLUE"));
    EXPECT_EQ(picture_of(window).pixelColor(5, 5), QColor(Qt::blue));
    gui.colours.reset(window);
    EXPECT_EQ(ink_in({0, 0, 10, 10}), 0);
}

TEST_F(Windows, AFontSearchWritesOnlyTheRecordsThatWereAskedFor) {
    std::array<Lat2FontRecord, 2> list{Lat2FontRecord::of(FontFlag::system_monospaced), Lat2FontRecord::of({}, "kept")};
    gui.caller.call(Lat2Function::find_font, GuiHandle::none, bytes_of(list));
    EXPECT_EQ(list[0].count, 1);
    EXPECT_EQ(list[1].face(), "kept");
    EXPECT_THAT(gui.fonts.faces(), testing::Contains(list[0].face()));
    EXPECT_EQ(gui.fonts.sizes(list[0].face()).size(), 1u);
    EXPECT_FALSE(gui.fonts.find(Lat2FontRecord::of({}, "No Such Face", 10)));
    EXPECT_EQ(*gui.fonts.cell(), (GuiSize{8, 16}));
}

TEST_F(Windows, BitmapsComeFromTheResourceFileOrFromTheirOwn) {
    const std::string file = directory.write("art/wide.pbm", "P1 3 2 1 0 1 0 1 0\n");
    gui.resources.use_file(directory.write("art/app.icn",
                                           "[pm-bitmaps]\nOTHER : wide.pbm\n[win-bitmaps]\n; note\n"
                                           "WIDE     : wide.pbm\nLOST : gone.bmp\n"));
    EXPECT_EQ(*gui.resources.bitmap_size("wide"), (GuiSize{12, 8}));
    EXPECT_EQ(*gui.resources.bitmap_size(file), (GuiSize{12, 8}));
    EXPECT_EQ(gui.resources.create_bitmap(window, {}, "LOST").error(), Lat2Status::unavailable);
    EXPECT_EQ(gui.resources.bitmap_size("OTHER").error(), Lat2Status::unavailable);

    EXPECT_EQ(gui.resources.add_bitmap("BAD : " + directory.write("bad.bmp", "junk")), Lat2Status::unavailable);
    EXPECT_EQ(gui.resources.add_bitmap("NEW : " + file), Lat2Status::ok);
    const auto names = *gui.resources.names(ResourceKind::bitmap);
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3), ElementsAre("WIDE", "LOST", "NEW"));
}

TEST_F(Windows, ItemsAddedToAnAdoptedMenuPostTheirIds) {
    QMenu* const tools = (new QMenuBar(bare_main_window.get()))->addMenu("Tools");
    desktop::adopt_menu_item(desktop.gui(), main_window, 40, *tools->menuAction());
    gui.menus.add(main_window, 40, 41, "First");
    gui.menus.set(main_window, 40, 42, "Second");
    gui.menus.set(main_window, 40, 42, "~R&D   ");
    gui.menus.remove(main_window, 41);

    ASSERT_EQ(tools->actions().size(), 1);
    EXPECT_EQ(tools->actions()[0]->text(), "&R&&D");
    tools->actions()[0]->trigger();
    EXPECT_EQ(gui.input.next_event()->record.position, 42);
}

TEST_F(Windows, NoFunctionFallsOverADeadHandleOrAStrangeRecord) {
    const GuiHandle dead = add_button(0, 0);
    gui.controls.destroy(dead);
    const std::array waiting_or_final{Lat2Function::message_box, Lat2Function::next_event, Lat2Function::shut_down,
                                      Lat2Function::track_rectangle};
    for (std::uint16_t code = 1; code < 15000; ++code) {
        const Lat2Function function{code};
        if (std::count(waiting_or_final.begin(), waiting_or_final.end(), function) != 0) continue;
        if (gui.caller.call(function, dead) == Lat2Status::unknown_function) continue;

        for (const std::uint8_t fill : {0x00, 0x7F, 0x80, 0xFF}) {
            const GuiHandle inner = *gui.windows.create(window, {});
            for (const GuiHandle handle : {dead, GuiHandle{UINT32_MAX}, add_button(0, 0), inner}) {
                std::array<ByteBuffer, 3> records{ByteBuffer(300, fill), ByteBuffer(9, fill), ByteBuffer(2, fill)};
                const auto block = gui.caller.exchange(function, handle, handle, records[0], records[1], records[2]);
                if (block.handle != handle) gui.windows.destroy(block.handle);
                gui.windows.destroy(handle);
            }
        }
    }
    EXPECT_EQ(gui.windows.move(dead, {}), Lat2Status::no_such_object);
    EXPECT_EQ(gui.controls.read_list(add_button(0, 0)).error(), Lat2Status::no_such_object);
    EXPECT_EQ(gui.caller.call(Lat2Function::read_window, window), Lat2Status::bad_record);
}

TEST_F(Windows, PosOnScreenMovesAWindowThatSticksOut) {
    Native<GuiHandle> free = show_window(GuiHandle::none, {Lat2Bounds::of(in_units(1130, 100, 192, 100)), ordinary});
    runtime.programs.call("posonscreen", {bytes_of(free)});
    EXPECT_EQ(bounds_of(free), in_units(screen_size.width() - 200, 100, 192, 100));
}

}  // namespace
}  // namespace qv::test
