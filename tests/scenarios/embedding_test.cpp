#include "amending.h"
#include "database/client/header_client.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

class Embedding : public Amending {
public:
    /// An object whose bytes are those of a file of this size, in WINDOW1.
    void insert_object(std::size_t size) {
        const std::string file = directory / "drawing.pic";
        ASSERT_TRUE(replace_file(runtime.files, file, ByteBuffer(size, 0x5A)));
        choose("Create", "OLE Object");
        const QPoint corner = at(handle_of("WINDOW1"), 40, 60);
        person.drag(corner, corner + QPoint(120, 80));
        person.choose_file(file);
        settle();
        if (dialog_is_up()) dialog.ok();
        settle();
    }

    /// The numbers that the screenset's objects' documents hold, highest bit first.
    std::uint8_t first_numbers() { return HeaderClient(library.database()).read()->number_map[0]; }
};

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

}  // namespace
}  // namespace qv::test
