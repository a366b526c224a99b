/*
 * Drives the dialogs of user controls and tool bars through "Generate Class Program" and checks
 * the questions that come up and the .cbl and .CPY files that are left in the test directory.
 * ClassPrograms opens the dialog and lists what was generated; WithoutTheObjectServer runs one
 * scenario for two answers of the server, with QVOOCALL replaced. Two tool bar tests put their own
 * handler under ABXQ to see what is asked of the definition writer. Answers must be given in the
 * order in which the messages come, and where a program exists already its text "kept" shows
 * whether it was written again.
 */
#include <filesystem>
#include <fstream>

#include "amending.h"
#include "interfaces/bar_definition_request.h"
#include "interfaces/oocall_request_block.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ClassPrograms : public Amending {
public:
    /// A user control in WINDOW1 of the screenset orders.gs, with its dialog open.
    void start_with_control() {
        start_with_window();
        // Saving before the control is placed gives the generated program a directory to go to. An
        // untitled screenset would raise message 405 before anything else.
        save_as("orders");
        place("User Control", {160, 90});
        // The master field is filled in but Program is left empty, so that a test can type its own
        // name or, by leaving it alone, meet message 406.
        dialog.set("Master field", "WIDGET");
    }

    // The control's dialog stays open behind the messages, so a dialog in front does not prove
    // that a message is up. The cast succeeds for a message box alone, and a null front dialog
    // gives false as well.
    bool message_is_up() const { return qobject_cast<QMessageBox*>(front_dialog()) != nullptr; }

    std::vector<std::string> programs() const {
        std::vector<std::string> names;
        // The endings are compared with their case: Widget.cbl and BarDefn.CPY are listed, while
        // orders.gs, errors and programs.mac are passed over. The names keep the order of the
        // directory listing, so a test that expects two of them compares without order.
        for (const std::string& name : directory.names()) {
            if (name.ends_with(".cbl") || name.ends_with(".CPY")) names.push_back(name);
        }
        return names;
    }
};

TEST_F(ClassPrograms, AUserControlsDialogWritesItsClassProgramBesideTheScreensetUnderItsBaseNameOnly) {
    start_with_control();
    // Neither the directory nor the quotes of the name may say where the program goes.
    dialog.set("Program", "\"../elsewhere/Widget.cbl\"").press("Generate Class Program");
    // The quotes and the part up to the last slash are dropped: "../elsewhere/Widget.cbl" leaves
    // Widget.cbl, which is joined to the directory that holds orders.gs.
    const std::string program = directory / "Widget.cbl";
    EXPECT_EQ(answer(QMessageBox::Ok), message(407, {program}));
    EXPECT_THAT(programs(), testing::ElementsAre("Widget.cbl"));
    // Both names stand without their extensions: Widget.cbl gives the program id Widget, and
    // orders.gs is mentioned as orders.
    EXPECT_THAT(directory.read("Widget.cbl"), AllOf(HasSubstr("PROGRAM-ID. Widget."), HasSubstr("Screenset: orders")));
    // The program is really compiled, for its syntax alone, from within its own directory. What
    // the compiler complains of goes to the file errors, which is shown when the exit status is
    // not 0; a machine without cobc fails here too.
    const std::string command = "cd '" + directory.path() + "' && cobc -fsyntax-only Widget.cbl 2>errors";
    EXPECT_EQ(std::system(command.c_str()), 0) << directory.read("errors");

    // A second time the program is there already, and stays when the person says so.
    directory.write("Widget.cbl", "kept");
    // The Program field still holds the name from the first round, so this press meets the file
    // that was just overwritten with "kept".
    dialog.press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::No), message(404, {program}));
    EXPECT_EQ(directory.read("Widget.cbl"), "kept");
    dialog.ok();
    EXPECT_FALSE(dialog_is_up());
}

/// How the object server answers the start of a generation, and the message that says what became of the program.
class WithoutTheObjectServer : public ClassPrograms,
                               public testing::WithParamInterface<std::pair<OoStatus, unsigned>> {};

TEST_P(WithoutTheObjectServer, TheProgramIsToldOnceAsWrittenBesideTheScreenset) {
    const auto [status, number] = GetParam();
    // Only the start of a generation gets the status under test; the other functions are answered
    // with done, so that the message can come from nothing but the refused or busy start.
    runtime.programs.add("QVOOCALL", entry([status](OocallRequestBlock& block) {
                             block.status = block.function == OoFunction::start_generation ? status : OoStatus::done;
                         }));
    start_with_control();
    const std::string program = directory / "Widget.cbl";
    dialog.set("Program", "Widget").press("Generate Class Program");
    // Message 409 or 410 stands in the place of the usual 407 and names the same path. The check
    // after it makes sure that 407 does not follow as a second message.
    EXPECT_EQ(answer(QMessageBox::Ok), message(number, {program}));
    EXPECT_FALSE(message_is_up());
    EXPECT_THAT(programs(), testing::ElementsAre("Widget.cbl"));

    // Kept at the person's word: nothing more is said.
    directory.write("Widget.cbl", "kept");
    dialog.press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::No), message(404, {program}));
    EXPECT_FALSE(message_is_up());
    EXPECT_EQ(directory.read("Widget.cbl"), "kept");

    // A template library of the current directory, without the control's template, is used in place of the
    // product's: only the failure is told.
    std::filesystem::remove(program);
    // The library has a single section, SPINBTN, so the template of a user control is looked for
    // in it without success.
    directory.write("programs.mac", "[SPINBTN]\n       IDENTIFICATION DIVISION.\n");
    dialog.press("Generate Class Program");
    EXPECT_THAT(answer(QMessageBox::Ok), AllOf(HasSubstr("could not be written"), HasSubstr("Widget.cbl")));
    EXPECT_FALSE(message_is_up());
}

// A busy server is no reason to try again: the program is written all the same.
INSTANTIATE_TEST_SUITE_P(ClassPrograms, WithoutTheObjectServer,
                         testing::Values(std::pair{OoStatus::not_served, 409U},
                                         std::pair{OoStatus::generation_busy, 410U}),
                         [](const auto& test) { return test.param.second == 409 ? "Refused" : "Busy"; });

TEST_F(ClassPrograms, AToolBarsDefinitionIsPrefixedByTheScreensetsIdentifierNotItsFileName) {
    start_with_window();
    choose("Screenset", "Properties");
    // The identifier CUST differs from the file name orders, so the name in the definition shows
    // which of the two was used as its prefix.
    dialog.set("Identifier", "CUST").set("Field names begin with the identifier", "yes").ok();
    save_as("orders");
    place("Tool Bar", {160, 90});
    dialog.set("Master field", "WIDGET").set("Program", "Bar").press("Generate Class Program");
    // Message 411 asks whether the bar's own buttons are to be described. No takes the standard
    // definition, and the question comes before any message about the program.
    EXPECT_EQ(answer(QMessageBox::No), message(411));
    EXPECT_EQ(answer(QMessageBox::Ok), message(407, {directory / "Bar.cbl"}));
    // A tool bar leaves two files: the program, and a copybook named after its base name with
    // Defn.CPY added, so Bar gives BarDefn.CPY.
    EXPECT_THAT(programs(), testing::UnorderedElementsAre("Bar.cbl", "BarDefn.CPY"));
    // The group name is put together as TB, the identifier and -DEFINITION. The upper-case form of
    // the file name must not turn up anywhere in the copybook.
    EXPECT_THAT(directory.read("BarDefn.CPY"), AllOf(HasSubstr("01 TBCUST-DEFINITION."), Not(HasSubstr("ORDERS"))));
    dialog.cancel();
}

TEST_F(ClassPrograms, AToolBarsOwnButtonsAreDescribedByTheDefinitionWriterWhenThePersonSaysSo) {
    std::vector<std::pair<std::uint32_t, std::string>> described;
    // The handler notes the control and the file that it is asked for, and writes a text that no
    // generator would produce. That text shows later that the file came from here and was not
    // written over. The name is trimmed first, since padding would otherwise become part of the
    // file name.
    runtime.programs.add("ABXQ", entry([&](BarDefinitionRequest& block) {
                             const std::string copybook(trim(block.copybook.view()));
                             described.emplace_back(static_cast<std::uint32_t>(block.control.value()), copybook);
                             std::ofstream(copybook) << "own buttons";
                             block.result = 0;
                         }));
    start_with_window();
    save_as("orders");
    place("Tool Bar", {160, 90});
    const std::string program = directory / "Bar.cbl";
    const std::string definition = directory / "BarDefn.CPY";
    dialog.set("Master field", "WIDGET").set("Program", "Bar").press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::Yes), message(411));
    EXPECT_EQ(answer(QMessageBox::Ok), message(407, {program}));
    // The test stops here when nothing was described, because the next lines read the first entry.
    ASSERT_EQ(described.size(), 1U);
    EXPECT_NE(described[0].first, 0U);
    EXPECT_EQ(described[0].second, definition);
    EXPECT_EQ(directory.read("BarDefn.CPY"), "own buttons");
    EXPECT_THAT(directory.read("Bar.cbl"), HasSubstr("PROGRAM-ID. Bar."));

    // The program is there: No keeps it and describes the buttons again; Cancel does nothing at all.
    directory.write("Bar.cbl", "kept");
    // Different old texts in the two files show, for each answer below, which of them was written
    // again.
    directory.write("BarDefn.CPY", "old");
    dialog.press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::Yes), message(411));
    // With the bar's own buttons and a program already there, 412 is asked in place of 404, as its
    // No still has work to do: it writes the definition and ends with 413, which names both files.
    EXPECT_EQ(answer(QMessageBox::No), message(412, {program}));
    EXPECT_EQ(answer(QMessageBox::Ok), message(413, {definition, program}));
    EXPECT_EQ(directory.read("Bar.cbl"), "kept");
    EXPECT_EQ(directory.read("BarDefn.CPY"), "own buttons");
    EXPECT_EQ(described.size(), 2U);

    // The round before left "own buttons" in the copybook, which would hide a write made after
    // Cancel.
    directory.write("BarDefn.CPY", "old");
    dialog.press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::Yes), message(411));
    EXPECT_EQ(answer(QMessageBox::Cancel), message(412, {program}));
    EXPECT_FALSE(message_is_up());
    EXPECT_EQ(directory.read("BarDefn.CPY"), "old");
    EXPECT_EQ(described.size(), 2U);

    // Without the bar's own buttons the standard definition is written, and the old question asked.
    dialog.press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::No), message(411));
    EXPECT_EQ(answer(QMessageBox::Yes), message(404, {program}));
    EXPECT_EQ(answer(QMessageBox::Ok), message(407, {program}));
    // The standard text replaces "old", and the count that stays at 2 shows that ABXQ was not
    // asked for it.
    EXPECT_THAT(directory.read("BarDefn.CPY"), HasSubstr("-DEFINITION."));
    EXPECT_EQ(described.size(), 2U);
    dialog.cancel();
}

/// In a folder of 240 characters, the definition's name cut at 256 would be that of the person's own file.
TEST_F(ClassPrograms, AFileWhoseNameDoesNotFitIsRefusedInWordsAndNothingElseIsWritten) {
    std::string described;
    runtime.programs.add("ABXQ", entry([&](BarDefinitionRequest& block) {
                             described = trim(block.copybook.view());
                             std::ofstream(described) << "own buttons";
                         }));
    // The path is the directory, a slash and the inner name, so the inner name takes what is left
    // of 240: a directory of 20 characters gets 240 - 20 - 1 = 219 letters f.
    const std::string inner(240 - directory.path().size() - 1, 'f');
    const std::string folder = directory / inner;
    ASSERT_EQ(folder.size(), 240U);
    // The lengths meet exactly: 240 for the folder, 1 for the slash and 15 for TOOLBARPROGRAMX
    // make 256. The definition's path with Defn.CPY is 8 longer, and its first 256 characters are
    // the path of this file.
    const std::string mine = folder + "/TOOLBARPROGRAMX";
    directory.write(inner + "/TOOLBARPROGRAMX", "mine");
    directory.write(inner + "/TOOLBARPROGRAMX.cbl", "kept");
    start_with_window();
    save_as(folder + "/orders");
    place("Tool Bar", {160, 90});
    dialog.set("Master field", "WIDGET").set("Program", "TOOLBARPROGRAMX").press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::Yes), message(411));
    EXPECT_EQ(answer(QMessageBox::No), message(412, {mine + ".cbl"}));
    // Message 403 names the definition in full and takes the text of message 815 as its reason.
    EXPECT_EQ(answer(QMessageBox::Ok), message(403, {mine + "Defn.CPY", message(815)}));
    EXPECT_FALSE(message_is_up());
    EXPECT_EQ(directory.read(inner + "/TOOLBARPROGRAMX"), "mine");
    EXPECT_EQ(directory.read(inner + "/TOOLBARPROGRAMX.cbl"), "kept");
    // The handler would have stored the name it was given, so an empty string shows that the
    // definition writer was not asked at all.
    EXPECT_EQ(described, "");
    dialog.cancel();
}

TEST_F(ClassPrograms, AToolBarsOwnDefinitionListsThePicturesOfTheButtonsOnItsSample) {
    start_with_window();
    save_as("orders");
    place("Tool Bar", {160, 90});
    dialog.set("Master field", "WIDGET").set("Program", "Bar").press("Generate Class Program");
    // No handler is put under ABXQ in this test, so the runtime's own definition writer does the
    // work.
    EXPECT_EQ(answer(QMessageBox::Yes), message(411));
    EXPECT_EQ(answer(QMessageBox::Ok), message(407, {directory / "Bar.cbl"}));
    // The sample bar shows the pictures of New, Open and Save.
    const std::string definition = directory.read("BarDefn.CPY");
    EXPECT_THAT(definition, AllOf(HasSubstr("TB-BUTTON-COUNT PIC 9(4) COMP-5 VALUE 3."), HasSubstr("VALUE 1703."),
                                  HasSubstr("VALUE 1705."), HasSubstr("VALUE 1091."), HasSubstr("OCCURS 3.")));
    // The entries must follow the buttons on the bar and not the size of the numbers, since 1091
    // comes last. A missing number would give npos, larger than any position, which is why the
    // presence of all three is checked first.
    EXPECT_LT(definition.find("1703"), definition.find("1705"));
    EXPECT_LT(definition.find("1705"), definition.find("1091"));
    // A copybook cannot be compiled by itself, so a small program takes it into its working
    // storage. The seven leading blanks put the text in column 8, where fixed-format COBOL expects
    // its divisions.
    directory.write("Check.cbl",
                    "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. Check.\n       DATA DIVISION.\n"
                    "       WORKING-STORAGE SECTION.\n       COPY \"BarDefn.CPY\".\n");
    const std::string command = "cd '" + directory.path() + "' && cobc -fsyntax-only Check.cbl 2>errors";
    EXPECT_EQ(std::system(command.c_str()), 0) << directory.read("errors");
    dialog.cancel();
}

TEST_F(ClassPrograms, AnUntitledScreensetIsSavedFirstOrNothingIsWritten) {
    start_with_window();
    place("User Control", {160, 90});
    dialog.set("Master field", "WIDGET").set("Program", "WIDGET").press("Generate Class Program");
    // The screenset has not been saved, so there is no directory for the program yet. Declining to
    // save ends the generation.
    EXPECT_EQ(answer(QMessageBox::No), message(405));
    EXPECT_THAT(programs(), IsEmpty());
}

TEST_F(ClassPrograms, ANameOfMoreThanFifteenCharactersIsAskedAbout) {
    start_with_control();
    // This name has exactly 15 characters and is taken without a question. The next one has 16 and
    // raises 408, where No leaves the directory as it was.
    dialog.set("Program", "FIFTEEN-LETTERS").press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::Ok), message(407, {directory / "FIFTEEN-LETTERS.cbl"}));
    dialog.set("Program", "SIXTEEN-LETTERS1").press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::No), message(408, {"SIXTEEN-LETTERS1"}));
    EXPECT_THAT(programs(), testing::ElementsAre("FIFTEEN-LETTERS.cbl"));
}

TEST_F(ClassPrograms, AUserControlWithoutAProgramNameIsToldSo) {
    start_with_control();
    // start_with_control() leaves the Program field empty, which is the case wanted here.
    dialog.press("Generate Class Program");
    EXPECT_EQ(answer(QMessageBox::Ok), message(406));
    EXPECT_THAT(programs(), IsEmpty());
}

}  // namespace
}  // namespace qv::test
