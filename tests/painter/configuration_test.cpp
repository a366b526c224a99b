/*
 * Exercises how the painter's settings travel between configuration text and its live state. A
 * test writes qv.cfg into a temporary working directory, load() builds a new painter and reads the
 * settings, and the test then looks at options, data, mouse buttons, layout or recent files. Tests
 * of saving call save() and then load() again, so the second painter can know a value only through
 * what was written. A reference taken from one load() must not be used after the next, because the
 * painter behind it is gone.
 */
#include <gmock/gmock.h>

#include "interfaces/painter/data/options.h"
#include "interfaces/painter/data/user_tools.h"
#include "library/library.h"
#include "painter/create/default_picture.h"
#include "painter/features.h"
#include "support/test_runtime.h"
#include "support/working_directory.h"

namespace qv::painter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Settings : public testing::Test, protected test::TestRuntime {
protected:
    /// As a new run of the painter finds them.
    Features& load() {
        // The new Features is built before the assignment destroys the previous one, so two
        // painters exist for a moment on the same runtime and config.
        painter = std::make_unique<Features>(runtime, config, library.database());
        painter->configuration.load();
        return *painter;
    }

    Features& load(const std::string& text) {
        // The text has to be on disk before load() runs, since the painter reads its settings
        // there and then.
        directory.write("qv.cfg", text);
        return load();
    }

    test::WorkingDirectory here{directory.path()};
    Library library{runtime};
    Loadable<VxConfig> config{runtime};
    // Declared last so that it is destroyed first, before the library and config it was built
    // from.
    std::unique_ptr<Features> painter;
};

TEST_F(Settings, StartAsTheProductsAndStopChangingAfterTheFirstRun) {
    ASSERT_TRUE(load().configuration.save({}));
    EXPECT_FALSE(painter->data[pnt::desktop_mode]);
    EXPECT_EQ(painter->options.name_prefixes.user_control, "CUSTOM");
    const std::string first = directory.read(".qv.cfg");
    EXPECT_THAT(first, HasSubstr("# Settings of the Quovant painter"));

    // The second run starts from what the first one saved. Comparing the whole text catches a
    // value that changes a little with every round trip, which checks of single options would
    // miss.
    ASSERT_TRUE(load().configuration.save({}));
    EXPECT_EQ(directory.read(".qv.cfg"), first);
}

TEST_F(Settings, AreReadFromTheProductWhenTheHomeCopyFails) {
    // HOME now names a folder that was not created, so the default below has to come from
    // elsewhere.
    runtime.environment.set("HOME", directory / "nowhere");
    EXPECT_EQ(load().options.default_text(ObjectKind::push_button), "Button");
}

// "Last" means the rank of a section, not its place in the text: QVENV-WIN beats QVDEFN-EN, which
// beats QVDEFN. The text lists them in the opposite order, so a reader that simply let later lines
// win would give "language" and "general".
TEST_F(Settings, TheLastSectionWinsAndNonsenseLeavesTheDefault) {
    const Options& options = load(
                                 "[QVENV-WIN]\nDEFAULT WINDOW TEXT\tsystem\n"
                                 "[QVDEFN-EN]\nDEFAULT WINDOW TEXT\tlanguage\nDEFAULT GROUP BOX TEXT\tlanguage\n"
                                 "SAVE BACKUP TIME INTERVAL\tsoon\n"
                                 "[QVDEFN]\nDEFAULT GROUP BOX TEXT\tgeneral\nDEFAULT CHECK BOX TEXT\n"
                                 "SAVE BACKUP TIME INTERVAL\t7\nDEFAULT PICTURE STRING\tX(0)\n"
                                 "DATA BLOCK ANSI-CONSTANTS\tyes\nDATA BLOCK VX-CONSTANTS\tY\nauto restart\tYES\n")
                                 .options;
    EXPECT_EQ(options.default_text(ObjectKind::window), "system");
    EXPECT_EQ(options.default_text(ObjectKind::group_box), "language");
    // A key without a value does not blank the default.
    EXPECT_EQ(options.default_text(ObjectKind::check_box), "~Text");
    // "soon" stands in the higher section but is no number, so the 7 from QVDEFN holds.
    EXPECT_EQ(options.backup_interval, 7U);
    // X(0) is no usable picture, so the default X(10) stays.
    EXPECT_EQ(default_picture(options).area.picture, "X(10)");
    EXPECT_EQ(options.copybook.vx_constants, 0);
    // The key was written in small letters and is not recognised; other tests here write AUTO
    // RESTART.
    EXPECT_FALSE(options.restore_desktop);
}

// A number keeps its last two digits, and a result of zero becomes 1. So 123 gives 23, while 100
// gives 00 and then 01. In "8, 6" the blank directly after the comma ends the second number before
// it starts, which gives 01.
TEST_F(Settings, TheGridIsTwoNumbersAndNeverZero) {
    const std::pair<std::string, std::string> cases[] = {{"8,6", "0806"},   {"8 6", "0806"},  {",5", "0105"},
                                                         {"123,4", "2304"}, {"8, 6", "0801"}, {"0,100", "0101"},
                                                         {"x,-2", "0101"},  {"", "0101"}};
    for (const auto& [value, digits] : cases) {
        const PntDataBlock& data = load("[QVDEFN]\nDEFAULT GRID (X,Y)\t" + value).data;
        EXPECT_EQ(std::string(data[pnt::grid_x].view()).append(data[pnt::grid_y].view()), digits) << value;
    }
}

TEST_F(Settings, FiveToolsAndTheirWholeCommandsSurviveARun) {
    // Tool2Program comes here before any tool has a name, and again in the loop. The count of 5
    // below shows that the early line does not add a tool.
    std::string text = "[QVENV-WIN]\nAUTO PROPERTIES\tYES\nTool2Program\tearly\n";
    for (const char number : std::string("123456")) {
        text += std::string("Tool") + number + "Name\tT" + number + "\nTool" + number + "Program\t" +
                std::string(64, number) + '\n';
    }
    // Changed in the running painter and not in the text, so it reaches the next load through
    // save() alone.
    load(text).options.bitmap_editor = "paint";
    ASSERT_TRUE(painter->configuration.save({}));

    const PntDataBlock& data = load().data;
    EXPECT_EQ(data[pnt::tool_count], 5);
    // Index 4 is the fifth tool; the sixth one in the text is dropped.
    EXPECT_EQ(data[pnt::user_tools][4].name, "T5");
    EXPECT_EQ(data[pnt::user_tools][4].command, std::string(64, '5'));
    EXPECT_EQ(painter->options.bitmap_editor, "paint");
    EXPECT_TRUE(data[pnt::auto_properties]);
}

// The named schemes ignore the MOUSE-BUTTONS section, and an unknown name such as "odd" acts like
// WINDOWS. USER-DEFINED reads the section: "size" in small letters gives the left button nothing,
// and Move, given twice, stays with the right button.
TEST_F(Settings, EachSchemeGivesTheButtonsTheirRoles) {
    using enum ButtonRole;
    const std::pair<std::string, std::array<ButtonRole, 3>> cases[] = {
        {"QV21", {move, none, size}},    {"PM", {select, none, move}}, {"MOTIF", {select, move, size}},
        {"WINDOWS", {move, none, none}}, {"odd", {move, none, none}},  {"USER-DEFINED", {none, none, move}}};
    for (const auto& [scheme, roles] : cases) {
        const MouseButtons& mouse = load(
                                        "[MOUSE-BUTTONS]\nLeft button\tsize\nMiddle button\tMove\nRight button\tMove\n"
                                        "[QVDEFN]\nMOUSE BUTTON CONFIGURATION\t" +
                                        scheme)
                                        .mouse_buttons;
        EXPECT_EQ(roles, (std::array{mouse.role_of(MouseButton::left), mouse.role_of(MouseButton::middle),
                                     mouse.role_of(MouseButton::right)}))
            << scheme;
    }
}

TEST_F(Settings, TheDesktopIsWrittenInColumnsAndReadFreely) {
    load(
        "[QVDEFN]\nAUTO RESTART\tYES\n[QVINIT]\nQuovantWindow\t-00120   34 1234567 50\nToolBarStatus\t1\n"
        "[SCALING]\nTab Control\tNO\nPush button\tYES\n");
    // This is a copy, so the edits below reach the painter's files only by being passed to save().
    DesktopLayout layout = painter->configuration.layout();
    EXPECT_TRUE(painter->data[pnt::tool_bar_shown]);
    // Too long to come back: the next load gives an empty screenset name but keeps the window
    // name.
    layout.screenset = std::string(130, 'n');
    layout.window = "ORDERS";
    ASSERT_TRUE(painter->configuration.save(layout));

    // The numbers are read with any spacing but written at fixed widths. 1234567 does not fit five
    // digits and becomes 00000, and the two numbers left out become 0.
    EXPECT_THAT(directory.read("qv.cfg"), HasSubstr("QuovantWindow                  -00120  00034 00000 00050 0 0\n"));
    EXPECT_EQ(load().configuration.layout().window, "ORDERS");
    EXPECT_THAT(painter->configuration.layout().screenset, IsEmpty());
    EXPECT_THAT(painter->data[pnt::scaling], ElementsAre(0, 1, 1, 0, 0, 1, 0, 0, 1, 0, 1));
}

TEST_F(Settings, ALayoutNumberNeverStandsInColumnEighty) {
    // Keys are padded to 31 characters. With 48 blanks the 1 lands in column 31 + 48 + 1 = 80 and
    // is not read; with 47 it lands in column 79 and counts.
    const std::string key = "ToolBarStatus" + std::string(31 - 13, ' ');
    load("[QVDEFN]\nAUTO RESTART\tYES\n[QVINIT]\n" + key + std::string(48, ' ') + "1\n" + "AlignBarStatus" +
         std::string(31 - 14, ' ') + std::string(47, ' ') + "1\n");
    EXPECT_FALSE(painter->data[pnt::tool_bar_shown]) << "column 80";
    EXPECT_TRUE(painter->data[pnt::alignment_bar_shown]) << "column 79";
}

TEST_F(Settings, ThePaletteStaysHiddenOnlyWhereTheMainWindowHadASize) {
    const std::string hidden_palette = "[QVDEFN]\nAUTO RESTART\tYES\n[QVINIT]\nObjectPalette\t 00000  00220 0 0\n";
    // The third and fourth numbers of QuovantWindow are its size. One of them above zero is enough
    // to keep the palette hidden; with both zero, or no such line, it is shown.
    const std::pair<std::string, bool> cases[] = {
        {"", false},
        {"QuovantWindow\t 00008  00008 00000 00000 0 0\n", false},
        {"QuovantWindow\t 00008  00008 04608 00000 0 0\n", true},
        {"QuovantWindow\t 00008  00008 04608 03200 0 0\n", true},
    };
    for (const auto& [main_window, hidden] : cases) {
        load(hidden_palette + main_window);
        EXPECT_EQ(bool(painter->data[pnt::palette_hidden]), hidden) << main_window;
    }
}

TEST_F(Settings, RecentFilesAreLimitedAndToldApartByCase) {
    directory.write("a.gs");
    directory.write("A.gs");
    RecentFiles& recent =
        load("[RECENTLY-USED-FILES-LIST]\nRECENTLY USED FILE ENTRIES\t3\n1\tc.gs\n2\ta.gs\n3\td.gs\n4\te.gs\n").recent;
    // The entry count of 3 cuts off e.gs. The names c.gs and d.gs are kept although this test
    // creates no such files.
    EXPECT_THAT(recent.names(), ElementsAre("c.gs", "a.gs", "d.gs"));
    // A.gs goes to the front and pushes out d.gs, giving A.gs, c.gs, a.gs. Adding a.gs then moves
    // the existing entry to the front instead of adding a second one.
    recent.add("A.gs");
    recent.add("a.gs");
    EXPECT_THAT(recent.names(), ElementsAre("a.gs", "A.gs", "c.gs"));

    // The long name takes a place and pushes out c.gs, but does not survive the save and load, so
    // two names remain.
    recent.add(std::string(130, 'n'));
    ASSERT_TRUE(painter->configuration.save({}));
    EXPECT_THAT(load().recent.names(), ElementsAre("a.gs", "A.gs"));
}

}  // namespace
}  // namespace qv::painter
