// The columns that a wizard gives a grid, as the painter hands them to the ActiveX support one by one.
#include <gmock/gmock.h>

#include "interfaces/progocx_parm_block.h"
#include "library/library.h"
#include "painter/features.h"
#include "support/test_runtime.h"
#include "support/working_directory.h"

namespace qv::painter {
namespace {

constexpr std::string_view grid = "GridControl.DataGrid.5";

// One column as the ActiveX support received it, taken apart so that whole lists can be compared.
struct Column {
    std::uint8_t index;
    std::string heading;
    bool operator==(const Column&) const = default;
};

// Registers a lambda as PROGOCX that notes every function it is called for and, for grid columns,
// unpacks the head and heading from the block's text. Tests can so check the order of calls and
// the content of the columns separately.
class GridColumns : public testing::Test, protected test::TestRuntime {
protected:
    GridColumns() {
        painter.screenset.start_empty();
        runtime.programs.add(
            "PROGOCX", entry([this](ProgocxParmBlock& block) {
                // Recorded before the return below, so calls that carry no column are listed too.
                functions.push_back(block.function);
                if (block.function == OcxFunction::create_from_buffer || block.function == OcxFunction::place_control) {
                    block.data_size = 40;
                }
                if (block.function != OcxFunction::grid_columns) return;
                const ConstBytes text = bytes_of(block).subspan(offsetof(ProgocxParmBlock, text));
                const auto head = *load<GridColumnHead>(text);
                // The heading follows its head directly and has no terminator; the length in the
                // head is the one thing that ends it.
                const ConstBytes heading = text.subspan(sizeof(GridColumnHead), head.heading_length);
                columns.push_back({head.index, std::string(heading.begin(), heading.end())});
            }));
    }

    /// A wizard's entry: the column's number from 1, then the heading after an 11-byte head.
    static void add_entry(ByteBuffer& entries, std::uint8_t number, std::string_view heading) {
        const GridColumnHead head{.index = number,
                                  .width = 80,
                                  .data_type = 1,
                                  .data_length = 8,
                                  .heading_length = static_cast<std::uint8_t>(heading.size())};
        // The length is one byte, so a heading may have at most 255 characters; a longer one would
        // store a wrong length and throw off the entries after it.
        append(entries, bytes_of(head));
        append(entries, as_bytes(heading));
    }

    test::WorkingDirectory here{directory.path()};
    Library library{runtime};
    Loadable<VxConfig> config{runtime};
    Features painter{runtime, config, library.database()};
    std::vector<OcxFunction> functions;
    std::vector<Column> columns;
};

TEST_F(GridColumns, EachEntryBecomesAColumnCountedFromZeroAndNothingIsReadPastTheList) {
    ByteBuffer two;
    add_entry(two, 1, "Name");
    // The longest heading whose length fits its byte.
    add_entry(two, 2, std::string(255, 'H'));
    ByteBuffer cut = two;
    // The list is 15 + 266 = 281 bytes long. Without the last byte the second heading has 254 of
    // its 255 characters, and the whole column is left out rather than shortened.
    cut.resize(two.size() - 1);

    struct Case {
        const char* name;
        unsigned count;
        ByteBuffer entries;
        std::vector<Column> expected;
    };
    // Both the count and the bytes set a limit, and the smaller wins. The last case keeps 20
    // bytes: the whole first entry of 15, and 5 of the second head's 11.
    const Case cases[] = {
        {"as many as listed", 2, two, {{0, "Name"}, {1, std::string(255, 'H')}}},
        {"fewer than listed", 1, two, {{0, "Name"}}},
        {"a count beyond the list", 40, two, {{0, "Name"}, {1, std::string(255, 'H')}}},
        {"a heading cut short", 2, cut, {{0, "Name"}}},
        {"a head cut short", 3, ByteBuffer(two.begin(), two.begin() + 20), {{0, "Name"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        columns.clear();
        // A control is created anew for every case, since the columns go to the one created last.
        ASSERT_TRUE(painter.activex.create_for_wizard(GuiHandle{7}, GuiHandle{8}, grid));
        painter.activex.define_grid_columns(c.count, c.entries);
        EXPECT_EQ(columns, c.expected);
    }
}

TEST_F(GridColumns, AGridForAWizardTakesItsDefaultsAndIsPlacedOnlyWithItsColumns) {
    ASSERT_TRUE(painter.activex.create_for_wizard(GuiHandle{7}, GuiHandle{8}, grid));
    EXPECT_THAT(functions, testing::ElementsAre(OcxFunction::open_container, OcxFunction::create_from_buffer,
                                                OcxFunction::grid_defaults));
    // Creating the control must not place it yet; clearing here shows that placing and saving
    // follow the columns.
    functions.clear();
    ByteBuffer one;
    // An empty heading still makes a column: a length of zero is valid and does not end the list.
    add_entry(one, 1, "");
    painter.activex.define_grid_columns(1, one);
    EXPECT_THAT(functions,
                testing::ElementsAre(OcxFunction::grid_columns, OcxFunction::place_control, OcxFunction::save_data));
    EXPECT_EQ(columns, (std::vector<Column>{{0, ""}}));
}

}  // namespace
}  // namespace qv::painter
