/*
 * Calls the wizard services by program name, as a wizard would, and checks their answers. call()
 * hands over the owner and one parameter block, and the services write their results into that
 * same block, so each test fills it, calls and reads it again. For messages, load() has to come
 * before show(), and a WindowSpy collects the texts that are drawn. File and folder choices are
 * answered by a scripted person or by a substitute chooser program.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "desktop_support/test_desktop.h"
#include "interfaces/file_chooser_block.h"
#include "interfaces/wiztools_parm_block.h"
#include "support/window_spy.h"
#include "support/working_directory.h"

namespace qv::test {
namespace {

using ::testing::ElementsAre;

struct Wizard : ::testing::Test, TestDesktop {
    void call(const char* name) { runtime.programs.call(name, {bytes_of(owner), bytes_of(block)}); }

    void load(std::string_view messages, int width = 1600) {
        // The directory and the message file must be in place before WT-LOAD-MESSAGES looks for
        // them. The text STEPS in the block selects steps.msg.
        runtime.environment.set("QVGDIR", directory.path());
        directory.write("messages/steps.msg", messages);
        block = {.window = *gui.windows.create(owner, {.bounds = Lat2Bounds::of({0, 0, width, 1600})}),
                 .text = "STEPS"};
        call("WIZTOOLS");
        call("WT-LOAD-MESSAGES");
    }

    void show(std::uint32_t number) {
        // Forgets the texts of earlier messages. The number has to be set for every call as well,
        // because the service replaces it with that of the message to show next.
        spy.texts.clear();
        block.number = number;
        block.line = 0;
        call("WT-SHOW-MESSAGE");
    }

    Native<GuiHandle> owner = open_main_window();
    WindowSpy spy{runtime.programs};
    WiztoolsParmBlock block;
};

TEST_F(Wizard, MessagesHaveParagraphsBoldWordsAndJoins) {
    load("1 \"a<-> never\"\n2 b <B>c</B> d\n3 one<P>two\n256 \"last<-> \"\n");
    const int line_height = gui.texts.measure(block.window, "A")->height();

    show(3);
    ASSERT_THAT(spy.words(), ElementsAre("one", "two"));
    // A paragraph leaves one line empty: the first text stands at 96, the second two line heights
    // lower.
    EXPECT_EQ(spy.texts[1].place, (GuiPoint{64, 96 + 2 * line_height}));
    EXPECT_EQ(block.line, 8U);

    show(1);
    // The join drops the rest of message 1, "never" included, and goes on with message 2 on the
    // same line, so the next number is 3. The bold word splits message 2 into three texts.
    ASSERT_THAT(spy.words(), ElementsAre("a", "b ", "c", " d"));
    EXPECT_EQ(block.number, 3U);
    EXPECT_TRUE(spy.texts[2].font.flags.has(FontFlag::bold));
    for (std::size_t i = 1; i < spy.texts.size(); ++i) {
        EXPECT_GT(spy.texts[i].place.x, spy.texts[i - 1].place.x);
        EXPECT_EQ(spy.texts[i].place.y, 96);
    }

    show(256);
    EXPECT_EQ(block.number, 257U);
    show(4);
    EXPECT_TRUE(spy.texts.empty());
}

TEST_F(Wizard, LinesBreakBetweenWords) {
    load("1 these words need more than one line of the narrow window\n", 600);
    show(1);
    ASSERT_GT(spy.texts.size(), 2U);
    for (std::size_t i = 1; i < spy.texts.size(); ++i) {
        // The blank at which a line breaks stays at the end of the upper line.
        EXPECT_TRUE(spy.texts[i - 1].text.ends_with(' '));
        EXPECT_GT(spy.texts[i].place.y, spy.texts[i - 1].place.y);
    }
}

TEST_F(Wizard, AWindowWithNoRoomStillGetsEveryCharacter) {
    // Not even one character fits into a width of 4, so each is drawn as a text of its own.
    load("1 abc\n", 4);
    show(1);
    EXPECT_THAT(spy.words(), ElementsAre("a", "b", "c"));
}

TEST_F(Wizard, ChoosersAnswerWithPathsThatFit) {
    const std::string file = directory.write("my forms/a.cbl");
    block = {.file_type = "CAL"};
    person.choose_file(file);
    call("WT-BROWSE-FILES");
    EXPECT_EQ(block.text.view(), file);

    person.cancel_dialog();
    call("WT-BROWSE-FILES");
    EXPECT_EQ(block.number, 2U);
    EXPECT_EQ(block.status, WizardStatus::not_chosen);

    person.choose_file(directory / "my forms");
    call("WT-BROWSE-FOLDERS");
    // The / binds more tightly than the +, so the path is put together first and then quoted. The
    // chosen file above has a blank in its path too, but is answered without quotes.
    EXPECT_EQ(block.text.view(), '"' + directory / "my forms" + '"');

    // With a directory path of 20 characters, the name gets 232 times x: 20 + 1 + 2 + 232 = 255.
    // The two quotes that the blank calls for make it 257.
    const std::string longest = directory / ("x " + std::string(252 - directory.path().size(), 'x'));
    std::filesystem::create_directory(longest);
    person.choose_file(longest);
    call("WT-BROWSE-FOLDERS");
    EXPECT_EQ(block.status, WizardStatus::not_chosen);
    EXPECT_TRUE(block.text.blank());
}

TEST_F(Wizard, OnlyAChooserAnswerThatNamesAFileCountsAsChosen) {
    // Pairs of the chooser's result and the number expected in the block. Results 1, 4 and 3 count
    // as chosen, the others give 2.
    const std::pair<std::uint8_t, std::uint32_t> answers[] = {{1, 0}, {4, 0}, {3, 1}, {0, 2}, {2, 2}, {5, 2}, {255, 2}};
    for (const auto& [answer, number] : answers) {
        runtime.programs.add("qvvxdir", entry([answer](FileChooserBlock& chooser) {
                                 // The name is filled in even for results that do not count, which
                                 // shows that the block then keeps "first.cbl".
                                 chooser.name = "/chosen/by/the/chooser.cbl";
                                 chooser.result = ChooserResult{answer};
                             }));
        block = {.number = 1, .file_type = "cbl", .text = "first.cbl"};
        call("WT-BROWSE-FILES");
        EXPECT_EQ(block.number, number) << int{answer};
        EXPECT_EQ(block.status, number == 2 ? WizardStatus::not_chosen : WizardStatus::done) << int{answer};
        EXPECT_EQ(block.text.view(), number == 2 ? "first.cbl" : "/chosen/by/the/chooser.cbl") << int{answer};
    }
}

TEST_F(Wizard, ProgramsStartOrSayThatTheyDidNot) {
    call("WT-GET-DIR");
    EXPECT_EQ(block.text.view(), std::filesystem::current_path().string());
    {
        const std::string quoted_name = directory / "say \"hi\"";
        std::filesystem::create_directory(quoted_name);
        const WorkingDirectory quoted(quoted_name);
        call("WT-GET-DIR");
        // Quotes inside a directory name are left out of the answer, and none are put around it
        // despite the blank.
        EXPECT_EQ(block.text.view(), directory / "say hi");
    }

    block.text = "/no/such/program";
    call("WT-WINEXEC");
    EXPECT_EQ(block.status, WizardStatus::not_started);
    block.text = "/bin/true \"a b\"";
    call("WT-WINEXEC");
    EXPECT_EQ(block.status, WizardStatus::done);
}

}  // namespace
}  // namespace qv::test
