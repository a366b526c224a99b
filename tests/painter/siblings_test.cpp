#include <gmock/gmock.h>

#include "library/library.h"
#include "painter/features.h"
#include "support/test_runtime.h"
#include "support/working_directory.h"

namespace qv::painter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Siblings : public testing::Test, protected test::TestRuntime {
protected:
    Siblings() { painter.screenset.start_empty(); }

    test::WorkingDirectory here{directory.path()};
    Library library{runtime};
    Loadable<VxConfig> config{runtime};
    Features painter{runtime, config, library.database()};
};

TEST_F(Siblings, AMissingOneIsNamedAndCostsNoWork) {
    const std::pair<Command, std::string> cases[] = {{Command::query, "qvquery"},
                                                     {Command::edit_options, "qvconfig"},
                                                     {Command::error_file_definition, "qverrdef"},
                                                     {Command::help_index, "qvhelp"},
                                                     {Command::save_as, "qvvxdir"}};
    painter.file.mark_changed();
    for (const auto& [command, program] : cases) {
        runtime.programs.remove(program);
        console.lines.clear();
        painter.perform(command);
        EXPECT_THAT(console.lines, ElementsAre(HasSubstr(program + " is not installed")));
    }
    EXPECT_TRUE(painter.file.changed());
}

TEST_F(Siblings, TheOptionsEditorGetsOnlyAFileOfThePersonsOwn) {
    std::vector<std::string> edited;
    runtime.programs.add("qvconfig",
                         entry([&](PntToolBlock&, const Text<255>& file) { edited.push_back(file.str()); }));
    files.fail_operation("write");
    painter.perform(Command::edit_options);
    EXPECT_THAT(edited, IsEmpty());
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("qv.cfg")));

    files.mend();
    painter.perform(Command::edit_options);
    EXPECT_THAT(edited, ElementsAre("$HOME/.qv.cfg"));
}

TEST_F(Siblings, OpenEditorsHearOfASaveAndOfANewScreenset) {
    std::vector<ToolCommand> dialog_heard;
    std::vector<DataDefinitionMode> data_heard;
    runtime.programs.add("qvdialog", entry([&](PntToolBlock& tool) { dialog_heard.push_back(tool.tool_command); }));
    runtime.programs.add(
        "qvdatdef", entry([&](PntToolBlock&, DataDefinitionRequest& request) { data_heard.push_back(request.mode); }));
    painter.file.name = "a.gs";
    painter.perform(Command::save);
    painter.definition_editors.dialog_editor_open = painter.definition_editors.data_definition_open = true;
    painter.perform(Command::save);
    painter.notices.send(Notice::screenset_replaced);

    EXPECT_THAT(dialog_heard, ElementsAre(ToolCommand::flush, ToolCommand::reload));
    EXPECT_THAT(data_heard, ElementsAre(DataDefinitionMode::flush, DataDefinitionMode::reload));
}

TEST_F(Siblings, ADatabaseErrorShowsItsDetailInFiveDigits) {
    painter.messages.show({DbError::name_not_added, 7, "ORDERS"});
    EXPECT_THAT(console.lines, ElementsAre(testing::AllOf(HasSubstr("00007"), HasSubstr("ORDERS"))));
}

}  // namespace
}  // namespace qv::painter
