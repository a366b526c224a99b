/*
 * Copies a list box and pastes it twice, then checks the controls in the store and in a saved
 * file. The fixture builds a window with a list over a group field and makes that list the
 * painter's current object, which is what the copy command works on.
 */
#include <gmock/gmock.h>

#include "painter/features.h"
#include "support/screenset_files.h"
#include "support/test_screenset.h"
#include "support/working_directory.h"

namespace qv::painter {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Transferring : public testing::Test, protected test::TestScreenset {
protected:
    Transferring() {
        // Comes before the fields and the window are added, so that these belong to the new, empty
        // screenset.
        painter.screenset.start_empty();
        // The group goes in first because its handle is the parent of CODE, and the list then
        // takes its column from that group.
        const StoreHandle rows = add_field("ROWS", FieldType::group, 3);
        add_field("CODE", FieldType::alphanumeric, 4, rows);
        window = add_window("ORDERS");
        const StoreHandle list = add_list_with_columns("LINES", "ROWS", {"CODE"});
        StoredControl drawn = *controls.read(list);
        drawn.record.width = 400;
        drawn.record.height = 200;
        EXPECT_TRUE(controls.update(list, drawn.record, drawn.name));
        EXPECT_TRUE(windows.store_controls());
        painter.current = {.kind = ObjectKind::list_box, .name = "LINES"};
        painter.current.window.record = window;
    }

    // Writes a copy and reads the names back from it, so the check covers what reaches the file as
    // well as what the store holds.
    std::vector<std::string> saved_controls() {
        EXPECT_TRUE(screenset.save_copy(directory / "orders.gs"));
        return test::SavedScreenset::read(directory / "orders.gs").controls_of("ORDERS");
    }

    StoreHandle window = 0;
    test::WorkingDirectory here{directory.path()};
    Loadable<VxConfig> config{runtime};
    Features painter{runtime, config, library.database()};
};

TEST_F(Transferring, APastedListBoxHasANameOfItsOwnAndItsColumns) {
    // Nothing has been copied yet, so this paste may only report that and must not add a control.
    painter.perform(Command::paste);
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("nothing")));

    painter.perform(Command::copy);
    painter.perform(Command::paste);
    painter.perform(Command::paste);
    EXPECT_TRUE(painter.file.changed());
    ASSERT_TRUE(windows.select(window));
    std::vector<std::string> lists;
    std::size_t columns = 0;
    for (const StoredControl& control : *controls.all()) {
        if (control.record.kind == ControlKind::list_box) lists.emplace_back(before_nul(control.name.view()));
        // Adds 1 for each column: one column in each of three lists gives the 3 expected below.
        columns += control.record.kind == ControlKind::group_field;
    }
    EXPECT_THAT(lists, testing::UnorderedElementsAre("LINES", "LINES1", "LINES2"));
    EXPECT_EQ(columns, 3U);
    EXPECT_THAT(saved_controls(), testing::IsSupersetOf({"LINES", "LINES1", "LINES2"}));
}

}  // namespace
}  // namespace qv::painter
