/*
 * Runs painter commands against fake sibling programs and checks what passes between them. Each
 * test registers or removes a program in the runtime, performs a command, and then looks at the
 * console lines, at what the fake recorded and at the painter's open and changed flags. The fakes
 * answer by writing into the shared tool block and the request blocks, and those answers decide
 * whether the painter calls again, moves on to another editor or stops.
 */
#include <gmock/gmock.h>

#include "interfaces/painter/data/options.h"
#include "library/library.h"
#include "painter/features.h"
#include "support/test_runtime.h"
#include "support/working_directory.h"

namespace qv::painter {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The runtime, its directory and its console come from the base class, so they exist before the
// members below are built from them.
class Siblings : public testing::Test, protected test::TestRuntime {
protected:
    Siblings() { painter.screenset.start_empty(); }

    test::WorkingDirectory here{directory.path()};
    Library library{runtime};
    Loadable<VxConfig> config{runtime};
    // Built from config and the library's database, so it has to stay declared after both; members
    // are built in the order of declaration and destroyed in reverse.
    Features painter{runtime, config, library.database()};
};

TEST_F(Siblings, AMissingOneIsNamedAndTheRunEndsOnceThePersonMaySave) {
    const std::pair<Command, std::string> cases[] = {{Command::query, "qvquery"},
                                                     {Command::edit_options, "qvconfig"},
                                                     {Command::error_file_definition, "qverrdef"},
                                                     {Command::help_index, "qvhelp"},
                                                     {Command::save_as, "qvvxdir"},
                                                     {Command::import_bms_maps, "qv3270g"},
                                                     {Command::generate_screenset, "qvcgener"},
                                                     {Command::manage_screenset, "qvmanage"}};
    for (const auto& [command, program] : cases) {
        runtime.programs.remove(program);
        // The rounds share one console and one painter. Without clearing, the lines of earlier
        // programs would break the match on exactly one line.
        console.lines.clear();
        // Marked again in each round, so that every command meets unsaved work and the question
        // about saving comes up.
        painter.file.mark_changed();
        painter.perform(command);
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr(program + " is not installed")));
        // Without a display nobody can answer the question about saving: the run ends all the same, and the
        // changes are neither saved nor dropped but kept for a backup.
        EXPECT_TRUE(painter.file_commands.run_ends()) << program;
        EXPECT_TRUE(painter.file_commands.ended_for_missing_program());
        EXPECT_TRUE(painter.file_commands.unsaved_work_kept());
        EXPECT_TRUE(painter.file.changed());
    }
}

TEST_F(Siblings, DialogThatIsTypedButNotStoredCountsBeforeExitAsksAboutSaving) {
    // The fake plays an editor holding typed but unstored input: asked to settle, it reports a
    // changed screenset. The file itself is not marked changed here, so the "not saved" line
    // depends on the painter asking the editor before it decides about the exit.
    runtime.programs.add("qvdialog", entry([](PntToolBlock& tool, ToolObjectBlock& object) {
                             if (object.request == DialogEditorRequest::settle) tool.screenset_changed = 1;
                             object.request = DialogEditorRequest::ordinary;
                         }));
    // Set by hand in place of opening the editor through a command; the exit needs an open dialog
    // editor to turn to.
    painter.definition_editors.dialog_editor_open = true;
    painter.perform(Command::exit);
    EXPECT_THAT(console.lines, Contains(HasSubstr("not saved")));
    // With the question unanswered the exit does not go through, and the editor therefore stays
    // open.
    EXPECT_FALSE(painter.file_commands.exit_confirmed());
    EXPECT_TRUE(painter.definition_editors.dialog_editor_open);
}

TEST_F(Siblings, TheOptionsEditorGetsOnlyAFileOfThePersonsOwn) {
    std::vector<std::string> edited;
    runtime.programs.add("qvconfig",
                         entry([&](PntToolBlock&, const Text<255>& file) { edited.push_back(file.str()); }));
    // While writing fails, no options file of the person's own can be made. The editor must then
    // not be called at all, and the one message names qv.cfg.
    files.fail_operation("write");
    painter.perform(Command::edit_options);
    EXPECT_THAT(edited, IsEmpty());
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("qv.cfg")));

    files.mend();
    painter.perform(Command::edit_options);
    // The list was empty before the second attempt, so this one entry comes from the run after
    // mend(). The editor receives the name with $HOME still unexpanded.
    EXPECT_THAT(edited, ElementsAre("$HOME/.qv.cfg"));
}

TEST_F(Siblings, OpenEditorsHearOfASaveAndOfANewScreenset) {
    std::vector<ToolCommand> dialog_heard;
    std::vector<DataDefinitionMode> data_heard;
    runtime.programs.add("qvdialog", entry([&](PntToolBlock& tool) { dialog_heard.push_back(tool.tool_command); }));
    runtime.programs.add(
        "qvdatdef", entry([&](PntToolBlock&, DataDefinitionRequest& request) { data_heard.push_back(request.mode); }));
    painter.file.name = "a.gs";
    // Both editors are still closed at this first save, so neither may hear of it. A notice sent
    // regardless of the open flags would show up below as an extra entry in front of flush and
    // reload.
    painter.perform(Command::save);
    painter.definition_editors.dialog_editor_open = painter.definition_editors.data_definition_open = true;
    painter.perform(Command::save);
    // The save before this accounts for the flush in both lists, and this notice for the reload.
    painter.notices.send(Notice::screenset_replaced);

    EXPECT_THAT(dialog_heard, ElementsAre(ToolCommand::flush, ToolCommand::reload));
    EXPECT_THAT(data_heard, ElementsAre(DataDefinitionMode::flush, DataDefinitionMode::reload));
}

TEST_F(Siblings, ADatabaseErrorShowsItsDetailInFiveDigits) {
    // The detail 7 is padded with zeros to 00007, and it must stand in the same console line as
    // the name ORDERS.
    painter.messages.show({DbError::name_not_added, 7, "ORDERS"});
    EXPECT_THAT(console.lines, ElementsAre(testing::AllOf(HasSubstr("00007"), HasSubstr("ORDERS"))));
}

TEST_F(Siblings, TheDataDefinitionIsCalledAgainAfterEachChangeUntilItIsClosed) {
    int calls = 0;
    runtime.programs.add("qvdatdef", entry([&](PntToolBlock& tool) {
                             // Each call has to start with the hand-over flag at zero, or an old
                             // value could be taken for a new request to change editors.
                             EXPECT_EQ(tool.handing_over, 0);
                             ++calls;
                             tool.screenset_changed = 1;
                             // Calls 1 and 2 report changed definitions and so bring about another
                             // call; call 3 reports 0 and ends the loop. The count is raised
                             // before this test, so the third call already sees calls == 3.
                             tool.definitions_changed = calls < 3 ? 1 : 0;
                         }));
    painter.perform(Command::data_definition);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(painter.definition_editors.data_definition_open);
    EXPECT_TRUE(painter.file.changed());
    // The flag is back at 0 after the loop, while the screenset change reported alongside it has
    // reached the file's changed state.
    EXPECT_EQ(painter.tool.definitions_changed, 0);
}

TEST_F(Siblings, OneEditorHandsOverToAnotherAndBothStayOpen) {
    std::vector<std::string> called;
    runtime.programs.add("qvdatdef", entry([&](PntToolBlock& tool) {
                             called.push_back("data");
                             // A hand-over takes two values: the name of the next editor and the
                             // flag. Here the data definition passes control to the dialog editor,
                             // which in turn names the painter, and that ends the chain after two
                             // calls.
                             tool.editor_name = editor_name::dialog;
                             tool.handing_over = 1;
                         }));
    runtime.programs.add("qvdialog", entry([&](PntToolBlock& tool, ToolObjectBlock& object) {
                             called.push_back("dialog " + std::to_string(number_of(object.scope.value())));
                             tool.handing_over = 1;
                             tool.editor_name = editor_name::painter;
                         }));
    painter.current.kind = ObjectKind::window;
    painter.perform(Command::data_definition);
    EXPECT_THAT(called, ElementsAre("data", "dialog 0"));
    EXPECT_TRUE(painter.definition_editors.data_definition_open);
    // Handing over is not closing: both editors have given up control, yet both still count as
    // open.
    EXPECT_TRUE(painter.definition_editors.dialog_editor_open);
    EXPECT_EQ(painter.tool.handing_over, 0);
}

TEST_F(Siblings, TheManagerCanOpenTheDialogOfAWindowAndIsCalledAgainAfterwards) {
    std::vector<std::string> called;
    runtime.programs.add("qvmanage", entry([&](PntToolBlock& tool, ManagerRequest& request) {
                             tool.handing_over = 0;  // As every sibling must, or the painter calls it again.
                             // Recorded before the request is changed, so the text shows what the
                             // painter passed in: the code, a blank, then the two options as
                             // adjacent digits. "manager 0 10" means code 0, option 1 and
                             // screenset option 0.
                             called.push_back("manager " + std::to_string(static_cast<int>(request.code)) + " " +
                                              std::to_string(request.option) +
                                              std::to_string(request.screenset_option));
                             // The size already includes the entry just added, so this branch is
                             // the first call. It asks for the dialog of window record 77, and the
                             // later call asks for nothing and reports itself closed.
                             if (called.size() == 1) {
                                 request.code = ManagerRequestCode::window_dialog;
                                 request.window_record = 77;
                                 request.window_kind = ObjectKind::window;
                                 request.window_name = "ORDERS";
                             } else {
                                 request.code = ManagerRequestCode::none;
                                 request.closed = 1;
                             }
                         }));
    runtime.programs.add("qvdialog", entry([&](PntToolBlock& tool, ToolObjectBlock& object) {
                             // Name and record must be those the manager put into its request, and
                             // the return editor tells the dialog who sent for it.
                             called.push_back("dialog " + object.name.str() + " " +
                                              std::to_string(object.record.value()) + " " + tool.return_editor.str());
                             tool.editor_name = editor_name::painter;
                             tool.handing_over = 1;
                         }));
    painter.data[pnt::manager_option] = true;
    painter.perform(Command::switch_to_manager);
    // Cleared between the two commands, so the option digit falls from 1 to 0 in the last expected
    // entry.
    painter.data[pnt::manager_option] = false;
    painter.perform(Command::manage_screenset);
    EXPECT_THAT(called, ElementsAre("manager 0 10", "dialog ORDERS 77 QVMANAGE", "manager 0 00"));
    EXPECT_FALSE(painter.switch_editor.manager_open);
}

TEST_F(Siblings, TheManagerIsServedUntilItAsksNothingEvenWhenItAsksTheSameTwice) {
    std::vector<ManagerRequestCode> heard;
    runtime.programs.add("qvmanage", entry([&](PntToolBlock& tool, ManagerRequest& request) {
                             tool.handing_over = 0;
                             heard.push_back(request.code);
                             // Calls 1 and 2 both ask for hide_window on the same record, and call
                             // 3 asks for nothing. A painter that stopped on seeing an unchanged
                             // request would end after the second call.
                             request.code =
                                 heard.size() < 3 ? ManagerRequestCode::hide_window : ManagerRequestCode::none;
                             request.window_record = 77;
                             request.closed = heard.size() < 3 ? 0 : 1;
                         }));
    painter.perform(Command::manage_screenset);
    // The first call comes with none; the painter puts again into the code before each repeated
    // call, which tells the manager that its request was dealt with.
    EXPECT_THAT(heard, ElementsAre(ManagerRequestCode::none, ManagerRequestCode::again, ManagerRequestCode::again));
    EXPECT_FALSE(painter.switch_editor.manager_open);
}

TEST_F(Siblings, TheDataToolOfASystemThatHasNoneStartsNothing) {
    // A system number for which there is no data tool: the command must end in a message and leave
    // the started flag unset.
    painter.tool.os_type = 99;
    painter.perform(Command::data_tool);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("QVDAT could not be started")));
    EXPECT_FALSE(painter.switch_editor.data_tool_started);
}

}  // namespace
}  // namespace qv::painter
