#include <QApplication>
#include <QClipboard>
#include <QWidget>

#include "amending.h"
#include "database/client/control_client.h"
#include "database/client/header_client.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

class Embedding : public Amending {
public:
    /// The numbers that the screenset's objects' documents hold, highest bit first.
    std::uint8_t first_numbers() { return HeaderClient(library.database()).read()->number_map[0]; }

    /// What the object's site shows of it.
    std::string label_of(const std::string& object) {
        QStringList shown;
        for (const QWidget* const child : widget(handle_of(object)).findChildren<QWidget*>()) {
            if (!child->accessibleName().isEmpty()) shown.push_back(child->accessibleName());
        }
        return shown.join('|').toStdString();
    }
};

TEST_F(Embedding, AnObjectKeepsTheNameOfItsFileThroughASaveAndAReopen) {
    start_with_window();
    insert_object(300);
    EXPECT_EQ(label_of("EMBEDDED1"), "drawing");
    save_and_reopen();
    EXPECT_EQ(label_of("EMBEDDED1"), "drawing");
}

TEST_F(Embedding, ANewObjectsSiteTakesTheObjectsOwnSizeAsTheStoreKeepsItThroughAReopen) {
    start_with_window();
    // Whatever the drag, an object of a file shows at 256 x 256 units, 64 pixels each way.
    insert_object();
    const QRect inserted = bounds_of("EMBEDDED1");
    EXPECT_EQ(inserted.size(), QSize(64, 64));
    const ControlRecord stored = ControlClient(library.database()).find_anywhere("EMBEDDED1").value_or({});
    EXPECT_EQ(QSize(stored.width.value(), stored.height.value()), QSize(256, 256));
    EXPECT_THAT(status(), testing::ContainsRegex("256[^0-9]+256"));
    save_and_reopen();
    EXPECT_EQ(bounds_of("EMBEDDED1"), inserted);
}

TEST_F(Embedding, AnObjectHoldsTheLowestFreeNumberUntilItIsDeleted) {
    start_with_window();
    insert_object(300);
    EXPECT_EQ(first_numbers(), 0x80);
    insert_object(10);
    EXPECT_EQ(first_numbers(), 0xC0);
    EXPECT_THAT(status(), testing::AllOf(testing::HasSubstr("EMBEDDED2"), testing::HasSubstr("OLE object")));

    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_EQ(first_numbers(), 0x80);
    insert_object(20);
    EXPECT_EQ(first_numbers(), 0xC0);

    // A pasted copy is an object of its own from the moment it is placed.
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    click("WINDOW1", {200, 150});
    ASSERT_NE(handle_of("EMBEDDED3"), GuiHandle::none);
    EXPECT_EQ(first_numbers(), 0xE0);
}

TEST_F(Embedding, ClearingTheWindowFreesTheNumbersOfItsObjects) {
    start_with_window();
    insert_object(30);
    insert_object(40);
    ASSERT_EQ(first_numbers(), 0xC0);
    choose("Edit", "Clear Window");
    answer(QMessageBox::Ok);
    EXPECT_EQ(first_numbers(), 0);
}

/// A number that no object holds, as one that an older painter kept after a delete, is given back when the screenset
/// is opened; and the objects that it has hold theirs until they go, one by one or together.
TEST_F(Embedding, TheNumbersFollowTheObjectsThroughAReopenAndEveryDelete) {
    start_with_window();
    insert_object(30);
    insert_object(40);
    ASSERT_TRUE(HeaderClient(library.database()).take_number());
    ASSERT_EQ(first_numbers(), 0xE0);
    save_and_reopen();
    EXPECT_EQ(first_numbers(), 0xC0);

    click("EMBEDDED2", {4, 4});
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_EQ(first_numbers(), 0x80);
    insert_object(50);
    EXPECT_EQ(first_numbers(), 0xC0);

    choose("Edit", "Select All");
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_EQ(first_numbers(), 0);
    save_as("y");
    choose("File", "New");
    open("y.gs");
    EXPECT_EQ(first_numbers(), 0);
}

TEST_F(Embedding, WithoutAFreeNumberNothingIsPlaced) {
    start_with_window();
    HeaderClient header(library.database());
    for (int taken = 0; taken < 128; ++taken) ASSERT_TRUE(header.take_number());
    const DbHeadRecord record = *header.read();

    choose("Create", "OLE Object");
    EXPECT_THAT(answer(QMessageBox::Ok), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(status(), testing::Not(testing::HasSubstr("OLE object")));
    EXPECT_EQ(header.read()->number_map, record.number_map);
}

/// The dialog's type line follows what the site holds as the object in it is replaced or removed.
TEST_F(Embedding, TheTypeLineFollowsTheObjectInsertedOrRemovedInTheDialog) {
    start_with_window();
    insert_object(300);
    ASSERT_TRUE(replace_file(runtime.files, directory / "chart.pic", ByteBuffer(40, 0x33)));
    EXPECT_EQ(properties().value("Type"), "drawing");
    dialog.press("Insert Object...");
    choose_file(directory / "chart.pic");
    EXPECT_EQ(dialog.value("Type"), "chart");
    dialog.press("Remove Object");
    EXPECT_EQ(dialog.value("Type"), "");
    dialog.cancel();
}

/// The dialog's buttons change the object at once, so what they did is there to be saved whichever way it ends.
TEST_F(Embedding, AnObjectReplacedOrRemovedInTheDialogIsSavedThoughTheDialogIsCancelled) {
    start_with_window();
    insert_object(300);
    save_as("x");
    ASSERT_TRUE(replace_file(runtime.files, directory / "chart.pic", ByteBuffer(40, 0x33)));
    const std::pair<std::string, std::string> changes[] = {{"Insert Object...", "chart"}, {"Remove Object", ""}};
    for (const auto& [button, type] : changes) {
        SCOPED_TRACE(button);
        properties().press(button);
        if (type == "chart") choose_file(directory / "chart.pic");
        ASSERT_EQ(dialog.value("Type"), type);
        dialog.cancel();
        choose("File", "New");
        EXPECT_THAT(answer(QMessageBox::Cancel), testing::HasSubstr("x.gs"));
        choose("File", "Save");
        choose("File", "New");
        open("x.gs");
        click("EMBEDDED1", {4, 4});
        EXPECT_EQ(properties().value("Type"), type);
        dialog.cancel();
    }
}

/// A file name that does not fit is refused whole: cut short, it would name another file.
TEST_F(Embedding, AnObjectLoadsFromAFileWhoseNameFits) {
    start_with_window();
    insert_object(30);
    const std::string folder = directory / "";
    for (const std::size_t length : {std::size_t{128}, std::size_t{129}}) {
        const std::string file = folder + std::string(length - folder.size() - 4, 'd') + ".pic";
        ASSERT_TRUE(replace_file(runtime.files, file, ByteBuffer(50, 0x33)));
        choose("Edit", "Load from File");
        person.choose_file(file);
        settle();
        if (length == 128) {
            EXPECT_FALSE(dialog_is_up()) << length;
        } else {
            EXPECT_EQ(answer(QMessageBox::Ok), message(71, {file}));
        }
    }
}

TEST_F(Embedding, AnObjectKeptInAFileIsShownByThatFilesNameBeforeAndAfterAReopen) {
    start_with_window();
    insert_object(300);
    properties().set("Keep them in a file", "yes").set("File", directory / "kept.ole").ok();
    ASSERT_FALSE(dialog_is_up());
    EXPECT_EQ(label_of("EMBEDDED1"), "kept");
    // The file is the object's own bytes, for whatever else reads it.
    EXPECT_EQ(read_file(runtime.files, directory / "kept.ole", 1000).value_or({}), ByteBuffer(300, 0x5A));
    save_and_reopen();
    EXPECT_EQ(label_of("EMBEDDED1"), "kept");

    // Back in the screenset, its data carries the name: the marker, a length byte and "kept" ahead of the bytes.
    click("EMBEDDED1", {4, 4});
    properties().set("Keep them in a file", "no").ok();
    save_as("y");
    choose("File", "New");
    open("y.gs");
    EXPECT_EQ(label_of("EMBEDDED1"), "kept");
    EXPECT_EQ(ControlClient(library.database()).find_anywhere("EMBEDDED1")->saved_data_length.value(),
              300U + 8 + 1 + 4);
}

/// Converting an object that is kept in a file from the Edit menu puts the new one into that file.
TEST_F(Embedding, AConvertedObjectKeptInAFileGoesIntoThatFile) {
    start_with_window();
    insert_object(300);
    const std::string kept = directory / "kept.ole";
    properties().set("Keep them in a file", "yes").set("File", kept).ok();
    ASSERT_FALSE(dialog_is_up());
    const ByteBuffer chart(40, 0x33);
    ASSERT_TRUE(replace_file(runtime.files, directory / "chart.pic", chart));
    click("EMBEDDED1", {4, 4});
    choose("Edit", "Convert");
    choose_file(directory / "chart.pic");
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(read_file(runtime.files, kept, 1000).value_or({}), chart);
    EXPECT_EQ(properties().value("File"), kept);
    dialog.cancel();

    save_and_reopen();
    click("EMBEDDED1", {4, 4});
    EXPECT_EQ(properties().value("File"), kept);
    EXPECT_EQ(dialog.value("Type"), "kept");
    dialog.cancel();
    EXPECT_EQ(read_file(runtime.files, kept, 1000).value_or({}), chart);
}

TEST_F(Embedding, AnObjectsNameGoesWithItsCopyAndThroughTheTextForm) {
    start_with_window();
    // More than one piece of the store's: 70,000 bytes behind "QVOBNAME", a length byte and "drawing".
    insert_object(70000);
    click("EMBEDDED1", {4, 4});
    choose("Edit", "Copy");
    choose("Edit", "Paste");
    click("WINDOW1", {200, 150});
    EXPECT_EQ(label_of("EMBEDDED2"), "drawing");
    save_and_reopen();
    EXPECT_EQ(label_of("EMBEDDED2"), "drawing");
    EXPECT_EQ(ControlClient(library.database()).find_anywhere("EMBEDDED2")->saved_data_length.value(),
              70000U + 8 + 1 + 7);

    choose("File", "Export");
    choose("File", "New");
    QApplication::clipboard()->setText(QString::fromStdString(directory / "x.imp"));
    choose("File", "Definitions from the Clipboard's File");
    ASSERT_FALSE(dialog_is_up());
    EXPECT_EQ(label_of("EMBEDDED1"), "drawing");
    save_as("y");
    choose("File", "New");
    open("y.gs");
    EXPECT_EQ(label_of("EMBEDDED1"), "drawing");
    EXPECT_EQ(label_of("EMBEDDED2"), "drawing");
}

/// An object whose verbs cannot be offered is not inserted: the person is told, and it leaves nothing behind.
TEST_F(Embedding, AnObjectWhoseVerbsCannotBeOfferedLeavesNothingBehind) {
    runtime.programs.add("fem", entry([&](FemParmBlock& block, Bytes second, Bytes third, Bytes fourth) {
                             if (block.function == FemFunction::ole_set_verbs) {
                                 block.status = FemStatus::ole_not_supported;
                                 return;
                             }
                             library.form_editor()->call(block, second, third, fourth);
                         }),
                         library.form_editor().canceller());
    start_with_window();
    choose("Create", "OLE Object");
    const QPoint corner = at(handle_of("WINDOW1"), 40, 60);
    person.drag(corner, corner + QPoint(120, 80));
    const std::string file = directory / "drawing.pic";
    ASSERT_TRUE(replace_file(runtime.files, file, ByteBuffer(64, 0x5A)));
    person.choose_file(file);
    settle();
    EXPECT_THAT(answer(QMessageBox::Ok), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(dialog_is_up());
    EXPECT_EQ(handle_of("EMBEDDED1"), GuiHandle::none);
    EXPECT_EQ(first_numbers(), 0);
    EXPECT_THAT(status(), testing::HasSubstr("Current: WINDOW1 "));
    save_as("x");
    EXPECT_THAT(saved("x.gs").controls_of("WINDOW1"), testing::IsEmpty());
}

}  // namespace
}  // namespace qv::test
