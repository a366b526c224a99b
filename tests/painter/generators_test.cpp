/*
 * Runs the painter's generate, import and tool commands against lambdas registered under the names
 * of the programs they call. A command goes through perform(), may ask the file chooser for a
 * name, and then writes a file or calls a program. The lambdas append what they were handed to one
 * shared list, so its order shows both the calls and their arguments. Tests also check the files
 * written, the console, and whether the painter counts its file as changed.
 */
#include <gmock/gmock.h>

#include "painter/features.h"
#include "support/test_screenset.h"
#include "support/working_directory.h"

namespace qv::painter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Generating : public testing::Test, protected test::TestScreenset {
protected:
    Generating() {
        painter.screenset.start_empty();
        runtime.programs.add("qvvxdir", entry([this](FileChooserBlock& chooser) {
                                 // The block's name is both question and answer, so the proposed
                                 // name must be recorded before the choice overwrites it.
                                 heard.push_back(chooser.name.str());
                                 chooser.result = choice.empty() ? ChooserResult::cancelled : answer;
                                 chooser.name = choice;
                             }));
    }

    // Empty means that the user cancels, whatever the answer below says.
    std::string choice;
    /// What the chooser answers when it has a choice.
    ChooserResult answer = ChooserResult::chosen;
    std::vector<std::string> heard;
    test::WorkingDirectory here{directory.path()};
    Loadable<VxConfig> config{runtime};
    // Declared after the config it refers to, so it is destroyed before it.
    Features painter{runtime, config, library.database()};
};

TEST_F(Generating, TheStampFollowsOnlyACopybookThatWasWritten) {
    // A stamp other than zero, so that copying it into the file's stamps can be seen.
    change_header([](DbHeadRecord& record) { record.data_block_stamp = 7; });
    // With no choice set this is cancelled. It still asks, and proposes the mask "*.cpb" because
    // the file has no name yet.
    painter.perform(Command::generate_data_copybook);
    painter.file.name = "orders.gs";
    choice = "nowhere/orders.cpb";
    painter.perform(Command::generate_data_copybook);
    EXPECT_THAT(heard, ElementsAre("*.cpb", "orders.cpb"));
    EXPECT_THAT(console.lines,
                ElementsAre(HasSubstr("could not be written to nowhere/orders.cpb: its folder does not exist")));
    // The copybook could not be written, so the generation stamp must not claim that it matches
    // the data block.
    EXPECT_EQ(painter.file.stamps.at_generation, 0);

    // The extension is added to a bare name, which gives orders.cpb.
    choice = "orders";
    painter.perform(Command::generate_data_copybook);
    EXPECT_THAT(directory.names(), ElementsAre("orders.cpb"));
    EXPECT_EQ(painter.file.stamps.at_generation, 7);
}

TEST_F(Generating, AChooserAnswerThatNamesNoFileIsACancel) {
    painter.file.name = choice = "orders";
    // These values are neither chosen nor cancelled. The chooser still returns a usable name, so a
    // painter that tested just for a cancel would write the file.
    for (const std::uint8_t unknown : {2, 5, 255}) {
        answer = ChooserResult{unknown};
        painter.perform(Command::generate_data_copybook);
        EXPECT_THAT(directory.names(), IsEmpty()) << int{unknown};
    }
    // The same name with a proper answer does write the file, so the empty folder above was due to
    // the answer.
    answer = ChooserResult::chosen;
    painter.perform(Command::generate_data_copybook);
    EXPECT_THAT(directory.names(), ElementsAre("orders.cpb"));
}

TEST_F(Generating, NumbersThatAFileDependsOnAreAChangeToSave) {
    add_window("W1");
    add_button("B1");
    add_window("D1", ObjectClass::dialog_box);
    change_header([](DbHeadRecord& record) { record.screenset_id = "ORDERS"; });
    painter.file.name = choice = "orders";
    for (const Command command : {Command::generate_macro_copybook, Command::generate_text_resources}) {
        // Cleared before each command, so that the change seen afterwards is that command's own
        // and not left over from adding the windows.
        painter.file.mark_saved();
        painter.perform(command);
        EXPECT_TRUE(painter.file.changed());
    }
    // Numbers run on through windows and their buttons: W1 gets 1, B1 gets 2 and D1 gets 3. The
    // pattern accepts any number of leading zeros but insists on this order.
    EXPECT_THAT(directory.read("orders.cpy"),
                testing::ContainsRegex("W1-OBJ VALUE 0*1.*B1-OBJ VALUE 0*2.*D1-OBJ VALUE 0*3"));
}

// The two runs differ only in the file's name. Without one the program is not called and the
// console says so; with orders.gs it is handed orders.dft.
TEST_F(Generating, FontDefinitionsNeedANameToGoBy) {
    runtime.programs.add("qvfntgen",
                         entry([&](PntToolBlock&, ToolFileName&, Text<256>& file) { heard.push_back(file.str()); }));
    store.add_font_use(store.add_font({.point_size = 9, .style_name = "SMALL"}, "Sans")->index);
    painter.perform(Command::generate_font_files);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("font definitions were not written")));
    EXPECT_THAT(heard, IsEmpty());

    painter.file.name = "orders.gs";
    painter.perform(Command::generate_font_files);
    EXPECT_THAT(heard, ElementsAre("orders.dft"));
}

TEST_F(Generating, AddedToolsGetTheirBlocks) {
    // Shared by two programs that take the same blocks, which is why a.gs is expected twice in a
    // row below.
    const auto with_name = entry([&](PntToolBlock&, ToolResult&, ToolFileName& name) { heard.push_back(name.str()); });
    runtime.programs.add("qvprint", with_name);
    runtime.programs.add("oxgen", with_name);
    runtime.programs.add("qvconn", entry([&](PntToolBlock&, ToolObjectBlock& object, Text<65>&) {
                             heard.push_back(object.name.str());
                         }));
    runtime.programs.add("qv-vcs", entry([&](VersionControlBlock& call) {
                             heard.push_back(std::to_string(number_of(call.action)) + call.file_name.str());
                         }));
    painter.perform(Command::version_control_first);
    painter.file.name = "a.gs";
    // A text has no connections, so the command in the loop must not call qvconn: its name is
    // missing from the list, while the push button OK is there.
    painter.current = {.kind = ObjectKind::text, .name = "NOT-CONNECTED"};
    for (const Command command :
         {Command::version_control_second, Command::print, Command::generate_classes, Command::connections}) {
        painter.perform(command);
    }
    painter.current = {.kind = ObjectKind::push_button, .name = "OK"};
    painter.perform(Command::connections);
    EXPECT_THAT(heard, ElementsAre("1*.gs", "2a.gs", "a.gs", "a.gs", "OK"));
}

TEST_F(Generating, TheImportersGetTheirBlocksAndWhatTheyAddIsShown) {
    // Each adds a window through the database, as an importer does.
    const auto add_window = [this](ImportBlock& imported) {
        // The name comes from the length of the list, so callers must record their own entry
        // first. The BMS import is the third entry and adds W3, the MFS import the fifth and adds
        // W5, and the generator the sixth and adds W6.
        ASSERT_TRUE(windows.add({}, "W" + std::to_string(heard.size())));
        imported.changed = 1;
    };
    runtime.programs.add("qv3270g", entry([&](PntToolBlock&, ImportBlock& imported, ToolFileName& name, MapKind& kind) {
                             heard.push_back(name.str() + " " + std::to_string(number_of(kind)));
                             add_window(imported);
                         }));
    runtime.programs.add("qvcgener", entry([&](PntToolBlock&, ImportBlock& imported) {
                             heard.push_back("generated");
                             add_window(imported);
                         }));
    int imports_cancelled = 0;
    runtime.programs.add("qvimport", entry([&](PntToolBlock&, ImportBlock&, ToolObjectBlock&, ToolFileName& name) {
                             // This one neither adds a window nor sets the changed flag, unlike
                             // the two programs above.
                             heard.push_back(name.str());
                         }),
                         [&] { ++imports_cancelled; });

    painter.perform(Command::import_bms_maps);
    // The chooser was cancelled, so no import ran and nothing needs saving.
    EXPECT_FALSE(painter.file.changed());
    choice = "maps.bms";
    painter.perform(Command::import_bms_maps);
    EXPECT_TRUE(painter.file.changed());
    // Cleared so that the check at the end speaks for the later imports and not for this one.
    painter.file.mark_saved();
    choice = "maps.mfs";
    painter.perform(Command::import_mfs_maps);
    painter.perform(Command::generate_screenset);
    // The command takes its kind of import from the event, so the request has to be set first.
    set_import_request(painter.screens.event(), ImportRequest::importer);
    painter.perform(Command::tool_import);

    EXPECT_THAT(heard, ElementsAre("*.bms", "*.bms", "maps.bms 1", "*.mfs", "maps.mfs 2", "generated", "*.imp"));
    EXPECT_TRUE(painter.file.changed());
    EXPECT_EQ(imports_cancelled, 1);
    EXPECT_TRUE(windows.find("W3") && windows.find("W5") && windows.find("W6"));
}

}  // namespace
}  // namespace qv::painter
