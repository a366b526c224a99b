/*
 * Tests the SHOWHTML browser and the help pages by calling the programs and looking at what
 * reaches the windows. A page goes through send() or show() into a call block; a spy on the
 * program table collects the drawn texts, with their fonts and places, in spy.texts, from which
 * the tests read words, styles and the page's window. Page sizes and scroll positions come from
 * the window's own record. Some tests put a program of their own in front of LATTIS2 to change one
 * answer and pass the rest on.
 */
#include <climits>
#include <cstring>
#include <filesystem>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <gmock/gmock.h>

#include "auxiliary/help/style_table.h"
#include "desktop/help/help_pages.h"
#include "desktop_support/test_desktop.h"
#include "interfaces/painter/sibling_blocks.h"
#include "interfaces/showhtml_command_block.h"
#include "support/window_spy.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

struct Browsing : ::testing::Test, TestDesktop {
    ShowHtmlStatus send(const char* command, std::string_view text = {}) {
        // The block is built anew for each command, so nothing set on it for an earlier one lasts,
        // while instance is kept from one command to the next.
        block = {.command = command, .host_window = host, .text = text};
        runtime.programs.call("showhtml", {bytes_of(instance), bytes_of(block)});
        return block.status;
    }
    ShowHtmlStatus show(std::string_view html) { return send("show", directory.write("page.html", html)); }

    /// The window that the last text was drawn in.
    GuiHandle page() const { return spy.texts.back().window; }
    // The key goes to the window of the last drawn text, so a page has to be shown first. One
    // next_event call follows before the record is read, with no_wait set because the test has no
    // further input to give.
    Lat2ObjectRecord page_after(Qt::Key key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(&widget(page()), &press);
        Lat2EventRecord event{.no_wait = 1};
        gui.caller.call(Lat2Function::next_event, GuiHandle::none, bytes_of(event));
        return *gui.windows.read(page());
    }

    GuiHandle host =
        *gui.windows.create(open_main_window(), {.bounds = {0, 0, 2400, 1600}, .style = WindowStyle::visible});
    // The spy is in the table before a test puts its own LATTIS2 there, so calls that such a
    // program passes on to the table it found still reach the spy.
    WindowSpy spy{runtime.programs};
    Native<std::uint32_t> instance;
    ShowHtmlCommandBlock block;
};

TEST_F(Browsing, APageIsDrawnInItsStyles) {
    EXPECT_EQ(show("<head><title>t</title></head><!--a>b--><h1>T</h1><b>one</b> <i>two</i> &copy;<ol><li>x</ol><p =>"),
              ShowHtmlStatus::done);
    EXPECT_EQ(block.command, "SHOW");
    EXPECT_THAT(spy.words(), ElementsAre("T", "one", " ", "two", " (C)", "1.", "x"));

    // The indices follow the list of words above, where the blank between the bold and the italic
    // word is a text of its own: 3 is "two" and 4 is " (C)", which has to stand on the line of
    // "one".
    EXPECT_EQ(spy.texts[0].font.size, 24);
    EXPECT_TRUE(spy.texts[1].font.flags.has(FontFlag::bold));
    EXPECT_TRUE(spy.texts[3].font.flags.has(FontFlag::italic));
    EXPECT_EQ(spy.texts[1].place.y, spy.texts[4].place.y);
    EXPECT_TRUE(widget(page()).isVisible());
}

TEST_F(Browsing, ACommentIsLeftOutUpToItsClosingDashesAndBracket) {
    // Blanks and line ends may stand between the closing dashes and the bracket, and a further
    // dash before them; dashes followed by a word do not close. The last comment is never closed
    // and takes the rest of the page with it.
    show("a<!-- note -- >b<!-- one -- two -->c<!-- three\n--\n>d<!-- four --->e<!-- five");
    EXPECT_THAT(spy.words(), ElementsAre("a", "b", "c", "d", "e"));
}

/// A picture named without a folder is beside its page, wherever the program was started.
TEST_F(Browsing, APicturesNameIsTakenFromThePagesFolder) {
    std::filesystem::create_directory(directory / "pages");
    QImage picture(24, 16, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(directory / "pages/logo.bmp"), "BMP"));
    // The alternative text stands for a picture that is not found, so "after" as the only word
    // shows that it was.
    const std::string page = directory.write("pages/page.html", "<img src=\"logo.bmp\" alt=\"NO PICTURE\">after");
    EXPECT_EQ(send("show", page), ShowHtmlStatus::done);
    EXPECT_THAT(spy.words(), ElementsAre("after"));
}

TEST_F(Browsing, FontsCountOnlyBeforeTheFirstPage) {
    const auto choose_size = [&](std::uint16_t points) {
        // Built by hand, since send() would make a new block and lose the font size. The name in
        // capitals reaches the same program as the one in small letters elsewhere.
        block = {.command = "PROP", .text = gui.fonts.faces().back()};
        block.set_font_size(points);
        runtime.programs.call("SHOWHTML", {bytes_of(instance), bytes_of(block)});
        show("x");
        return spy.texts.back().font.size.value();
    };
    EXPECT_EQ(choose_size(12), 12);
    EXPECT_EQ(choose_size(20), 12);
}

TEST_F(Browsing, AFailureLeavesNothingInTheHost) {
    EXPECT_EQ(send("SONX"), ShowHtmlStatus::unknown_command);
    EXPECT_EQ(send("SHOW", "absent.html"), ShowHtmlStatus::file_not_read);
    // Reading fails from here until mend(), although the file exists, unlike the absent one above.
    files.fail_operation("read");
    EXPECT_EQ(show("text"), ShowHtmlStatus::file_not_read);
    files.mend();
    EXPECT_TRUE(spy.texts.empty());

    gui.windows.destroy(host);
    EXPECT_EQ(show("text"), ShowHtmlStatus::no_window);
    EXPECT_EQ(send("QUIT"), ShowHtmlStatus::done);
}

/// The loading line stands centred in the host while a page loads; when it cannot be measured it starts where the
/// progress bar does, 50 in from the host's edge or, in a host wider than 1700, at the start of a bar 1600 wide.
TEST_F(Browsing, TheLoadingLineStartsWithTheBarWhenItCannotBeMeasured) {
    const auto loading_line_x = [&](bool measurable) {
        std::optional<int> x;
        runtime.programs.add("LATTIS2", [before = std::make_shared<ProgramTable>(runtime.programs), &x, measurable,
                                         this](Arguments arguments) {
            const auto& request = *view_as<Lat2ParmBlock>(arguments[0]);
            // Only measuring in the host is refused; measuring in other windows goes on to the
            // table as it was.
            if (request.handle == host && request.function == Lat2Function::measure_text && !measurable) {
                view_as<Lat2ParmBlock>(arguments[0])->status = Lat2Status::refused;
                return CallOutcome::called;
            }
            if (request.handle == host && request.function == Lat2Function::draw_text)
                x = load_padded<Lat2TextRecord>(arguments[1]).x;
            return before->call("LATTIS2", arguments);
        });
        show("text");
        return x;
    };
    const int text_width = gui.texts.measure(host, "Loading document - please wait.").value_or({}).width;
    ASSERT_GT(text_width, 0);
    // Once measured, the line is centred in the 2400 wide host. Unmeasured, it starts with the
    // 1600 wide bar, at (2400 - 1600) / 2 = 400, as the host is wider than 1700. The 1000 wide
    // host further down gives the fixed 50.
    EXPECT_EQ(loading_line_x(true), (2400 - text_width) / 2);
    EXPECT_EQ(loading_line_x(false), (2400 - 1600) / 2);

    gui.windows.resize(host, {1000, 1600});
    EXPECT_EQ(loading_line_x(false), 50);
}

/// A loading line that could not be drawn is not erased either: what the host holds at its place stays.
TEST_F(Browsing, ALoadingLineThatCouldNotBeDrawnLeavesTheHostsOwnTextThere) {
    runtime.programs.add(
        "LATTIS2", [before = std::make_shared<ProgramTable>(runtime.programs), this](Arguments arguments) {
            const auto& request = *view_as<Lat2ParmBlock>(arguments[0]);
            if (request.handle != host || request.function != Lat2Function::draw_text ||
                !as_text(arguments[2]).starts_with("Loading")) {
                return before->call("LATTIS2", arguments);
            }
            // The host has a text of its own where the line would go, and the line itself is refused.
            Text<256> own = "Mine";
            const CallOutcome outcome = before->call("LATTIS2", {arguments[0], arguments[1], bytes_of(own)});
            // Set after the call is passed on, so that it replaces whatever status that call
            // leaves in the same block.
            view_as<Lat2ParmBlock>(arguments[0])->status = Lat2Status::refused;
            return outcome;
        });
    ASSERT_EQ(show("text"), ShowHtmlStatus::done);
    EXPECT_TRUE(std::ranges::any_of(
        spy.texts, [&](const auto& drawn) { return drawn.window == host && drawn.text.starts_with("Mine"); }));
}

TEST_F(Browsing, EachPageReplacesTheOneBefore) {
    show("first");
    const GuiHandle first = page();
    show("second");
    EXPECT_FALSE(gui.windows.read(first));
    send("QUIT");
    // The spy keeps the texts of a window that is gone, so page() still gives the handle whose
    // window QUIT has to have removed.
    EXPECT_FALSE(gui.windows.read(page()));
}

TEST_F(Browsing, AHugePageIsCutAndTheKeysReachBothItsEnds) {
    std::string html;
    for (int i = 0; i < 3000; ++i) html += "line<br>";
    EXPECT_EQ(show(html), ShowHtmlStatus::truncated);
    EXPECT_THAT(spy.words(), ::testing::Contains("The document has been truncated."));
    EXPECT_THAT(spy.words(), ::testing::Contains(::testing::StartsWith("Document too large")));

    const Lat2ObjectRecord end = page_after(Qt::Key_End);
    // The furthest scroll position is the page's height less the window's, which brings the page's
    // end to the bottom edge; Down must not go past it.
    EXPECT_EQ(end.scroll_y, end.virtual_height - end.bounds.height);
    EXPECT_EQ(page_after(Qt::Key_Down).scroll_y, end.scroll_y);
    EXPECT_LT(page_after(Qt::Key_PageUp).scroll_y, end.scroll_y);
    EXPECT_EQ(page_after(Qt::Key_Home).scroll_y, 0U);
}

TEST_F(Browsing, EveryHelpTopicOpensItsPage) {
    const auto first_text_of = [&](std::uint16_t topic) {
        HelpRequestBlock request{.action = HelpAction::topic, .topic = topic};
        // Cleared so that the first text is that of the page just opened, which is expected to be
        // its title. An unknown topic, 9999 below, opens the first page.
        spy.texts.clear();
        runtime.programs.call("qvhelp", {bytes_of(request)});
        return spy.texts.empty() ? "" : spy.texts.front().text;
    };
    const auto pages = desktop::read_help_pages(runtime);
    ASSERT_GT(pages.size(), 1U);
    for (const auto& each : pages) {
        ASSERT_FALSE(each.topics.empty()) << each.title;
        for (const std::uint32_t topic : each.topics)
            EXPECT_EQ(first_text_of(static_cast<std::uint16_t>(topic)), each.title);
    }
    EXPECT_EQ(first_text_of(9999), pages.front().title);
}

/// Undo takes back an alignment or a change to several objects, never a single object's move.
TEST_F(Browsing, TheKeysPageSaysWhatUndoTakesBack) {
    const auto pages = desktop::read_help_pages(runtime);
    const auto keys = std::ranges::find(pages, std::string("Keyboard and mouse"), &desktop::HelpPage::title);
    ASSERT_NE(keys, pages.end());
    HelpRequestBlock request{.action = HelpAction::topic, .topic = static_cast<std::uint16_t>(keys->topics.front())};
    runtime.programs.call("qvhelp", {bytes_of(request)});
    const auto undo = std::ranges::find_if(spy.texts, [](const auto& text) { return text.text.starts_with("Ctrl+Z"); });
    ASSERT_NE(undo, spy.texts.end());
    EXPECT_THAT(undo->text, ::testing::AllOf(::testing::HasSubstr("alignment"),
                                             ::testing::HasSubstr("move or size of several objects")));
}

/// A narrow help window, as at twice the scale on a small screen, still shows each page whole from side to side.
TEST_F(Browsing, EveryHelpPageWrapsToANarrowWindow) {
    gui.windows.resize(host, {1600, 1600});
    for (const desktop::HelpPage& each : desktop::read_help_pages(runtime)) {
        SCOPED_TRACE(each.title);
        ASSERT_EQ(send("SHOW", each.file_name), ShowHtmlStatus::done);
        const Lat2ObjectRecord shown = *gui.windows.read(page());
        EXPECT_LE(shown.virtual_width, static_cast<std::uint32_t>(shown.bounds.width));
    }
}

/// An item of a list is marked, by the depth of its list, in the page's plain text.
TEST_F(Browsing, ListItemsAreMarkedByTheDepthOfTheirList) {
    show("<ul><li>one<ul><li>two<ul><li>three<ul><li>four</ul></ul></ul></ul>");
    // The markers go round in threes: the fourth level has the "o" of the first again.
    EXPECT_THAT(spy.words(), ElementsAre("o", "one", "*", "two", "-", "three", "o", "four"));
    // A marker stands in the style of the text.
    const Lat2FontRecord& plain = spy.texts.at(1).font;
    for (const auto& drawn : spy.texts) EXPECT_EQ(std::memcmp(&drawn.font, &plain, sizeof plain), 0) << drawn.text;
}

/// A rule runs to the window's right edge, and the page is no wider than the window for it.
TEST_F(Browsing, APageWithARuleNeedsNoSidewaysScrolling) {
    for (const char* page : {"<p>above<hr>below", "<ul><li>item<hr></ul><hr>"}) {
        ASSERT_EQ(show(page), ShowHtmlStatus::done) << page;
        const Lat2ObjectRecord shown = *gui.windows.read(this->page());
        EXPECT_EQ(shown.virtual_width, static_cast<std::uint32_t>(shown.bounds.width)) << page;
    }
}

/// A line wider than the window is scrolled to with as much room after it as the page leaves before it.
TEST_F(Browsing, AWidePageEndsWithAMarginAsWideAsItsLeftOne) {
    ASSERT_EQ(show("<pre>" + std::string(120, 'w') + "</pre>"), ShowHtmlStatus::done);
    int left = INT_MAX;
    int right = 0;
    for (const WindowSpy::DrawnText& drawn : spy.texts) {
        left = std::min(left, drawn.place.x);
        right = std::max(right, drawn.place.x + gui.texts.measure(page(), drawn.text)->width);
    }
    const Lat2ObjectRecord shown = *gui.windows.read(page());
    // The page has to be wider than the window here, or its width would say nothing about the
    // margin.
    ASSERT_GT(right, shown.bounds.width);
    EXPECT_EQ(shown.virtual_width, static_cast<std::uint32_t>(right + left));
}

/// A centred line that the window holds whole is not scrolled to for the margin after it.
TEST_F(Browsing, ACentredLineThatFitsNeedsNoSidewaysScrolling) {
    // Growing by one letter at a time takes the line through lengths at which it still fits but a
    // margin after it might not. The loop ends at the first line that is wider than the window.
    for (int length = 1; length < 160; ++length) {
        ASSERT_EQ(show("<center><pre>" + std::string(length, 'w') + "</pre></center>"), ShowHtmlStatus::done);
        int right = 0;
        for (const WindowSpy::DrawnText& drawn : spy.texts) {
            right = std::max(right, drawn.place.x + gui.texts.measure(page(), drawn.text)->width);
        }
        const Lat2ObjectRecord shown = *gui.windows.read(page());
        if (right > shown.bounds.width) break;
        EXPECT_LE(shown.virtual_width, static_cast<std::uint32_t>(shown.bounds.width)) << length;
    }
}

/// A face that is not scalable gives each heading a size that it has, and a style for which it has none is set in the
/// interface's own proportional font.
TEST_F(Browsing, AFaceOfFixedSizesGivesTheStylesOnlySizesThatItHas) {
    // Marks a style that falls back to the interface's own font; 0 is not a size in the lists.
    constexpr int own = 0;
    struct Case {
        int base;
        std::vector<int> sizes;
        std::array<int, 7> expected;  ///< The six headings, then the normal text.
    };
    // With several sizes, the fifth heading takes the smallest one not below the base, the fourth
    // to the first go up a size at a time and the sixth goes one down. Base 10 gives 10, then 12,
    // 14, 18 and 24, and 8. Base 11 starts at 12 and runs out before the first heading, and its
    // normal text finds no 11. A single size serves all seven styles, and 300 is not taken.
    const Case cases[] = {
        {10, {8, 10, 12, 14, 18, 24}, {24, 18, 14, 12, 10, 8, 10}},
        {11, {8, 10, 12, 14, 18, 24}, {own, 24, 18, 14, 12, 10, own}},
        {10, {12}, {12, 12, 12, 12, 12, 12, 12}},
        {10, {8, 10, 300, 12}, {own, own, own, 12, 10, 8, 10}},
    };
    const std::string face = gui.fonts.faces().back();
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << "base " << each.base << ", " << each.sizes.size() << " sizes");
        runtime.programs.add(
            "LATTIS2", [before = std::make_shared<ProgramTable>(runtime.programs), &each, &face](Arguments arguments) {
                auto& request = *view_as<Lat2ParmBlock>(arguments[0]);
                if (request.function != Lat2Function::list_font_sizes || arguments.size() < 2 ||
                    load_padded<Lat2FontRecord>(arguments[1]).face() != face) {
                    return before->call("LATTIS2", arguments);
                }
                // No more records are written than the caller's buffer holds, while count gives
                // the full number of sizes.
                const std::size_t room = std::min(arguments[1].size() / sizeof(Lat2FontRecord), each.sizes.size());
                for (std::size_t i = 0; i < room; ++i) {
                    Lat2FontRecord record = Lat2FontRecord::of(FontFlag::fixed_sizes, face, each.sizes[i]);
                    record.count = to_word(std::ssize(each.sizes));
                    std::ranges::copy(bytes_of(record), arguments[1].subspan(i * sizeof(Lat2FontRecord)).begin());
                }
                request.status = Lat2Status::ok;
                return CallOutcome::called;
            });
        // Fonts count only before the first page, so the browser is cancelled between the cases;
        // otherwise the first case's font would stay for the later ones.
        runtime.programs.cancel("SHOWHTML");
        spy.texts.clear();
        block = {.command = "PROP", .text = face};
        block.set_font_size(to_word(each.base));
        runtime.programs.call("SHOWHTML", {bytes_of(instance), bytes_of(block)});
        show("<h1>1</h1><h2>2</h2><h3>3</h3><h4>4</h4><h5>5</h5><h6>6</h6>n");
        ASSERT_EQ(spy.texts.size(), 7U);
        for (std::size_t style = 0; style < 7; ++style) {
            const Lat2FontRecord& font = spy.texts[style].font;
            if (each.expected[style] == own) {
                EXPECT_TRUE(font.flags.has(FontFlag::system_proportional)) << spy.texts[style].text;
            } else {
                EXPECT_EQ(font.size, each.expected[style]) << spy.texts[style].text;
                EXPECT_EQ(font.face(), face) << spy.texts[style].text;
            }
        }
    }
}

TEST(HelpStyles, HeadingsTakeTheSizesThatTheFaceHas) {
    // An empty list sets no limit on the sizes. At base 12 the last heading is 10; at base 2 the
    // same step down would give 0, and 1 is expected instead.
    EXPECT_THAT(help::proportional_sizes(12, {}).headings, ElementsAre(26, 20, 16, 14, 12, 10));
    EXPECT_EQ(help::proportional_sizes(2, {}).headings.back(), 1);
    // The list need not be in order: with 24 in front the result is the same as for the sorted
    // sizes.
    EXPECT_THAT(help::proportional_sizes(10, {24, 8, 10, 12, 14, 18}).headings, ElementsAre(24, 18, 14, 12, 10, 8));
    EXPECT_THAT(help::proportional_sizes(11, {8, 10, 12, 14, 18, 24}).headings,
                ElementsAre(std::nullopt, 24, 18, 14, 12, 10));
}

}  // namespace
}  // namespace qv::test
