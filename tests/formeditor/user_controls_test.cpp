// User controls: the data that they keep, ActiveX controls in their container, and the classes that draw their own
// samples.
#include "designer.h"
#include "interfaces/ccp_parm_block.h"
#include "interfaces/progocx_parm_block.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

// Checks three things: that a user control's saved data is split into pieces and comes back whole,
// that its ActiveX control is created only on request, and that painter programs can refuse or
// place a class. The fixture draws a window and creates one group box in it, with the control
// class set before the create. The tests then change that box through the shared block, passing
// data in a heap and reading the result from the store or from a heap that the get returns.
struct UserControls : Designer {
    UserControls() {
        draw_window();
        block.control_class = 1;
        control = create(Type::group_box, {40, 24});
    }

    // The get comes first, so that the apply changes only the text and the saved data and sends
    // everything else back as it was.
    FemStatus give_data(std::size_t length) {
        get(Type::group_box, control);
        ByteBuffer bytes(length);
        // The pattern repeats every 251 bytes, which does not divide 64000: byte 64000 holds 246,
        // not 0, so pieces joined in the wrong order or at the wrong offset cannot match.
        for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
        EXPECT_TRUE(heap->write(1, bytes));
        // The byte 0xFF parts the caption from the program name; PROGOCX is later expected to
        // receive only the second part.
        second_as<Lat2GroupBoxRecord>().text_length = set_text("Dial\xFFQuovant.Dial.1");
        block.saved_data_heap = number_of(heap.id());
        block.saved_data_length = static_cast<std::uint32_t>(length);
        return call(F::group_box_apply);
    }

    ByteBuffer saved_data() {
        // Cleared so that the heap number left by give_data cannot pass for a returned one; if no
        // heap is found, the result is empty.
        block.saved_data_heap = 0;
        block.return_saved_data = 1;
        get(Type::group_box, stored_controls().front().window);
        const VirtualHeap* const returned = runtime.heaps.find(static_cast<HeapId>(block.saved_data_heap.value()));
        const ConstBytes bytes = returned ? slice(returned->contents(), 1, block.saved_data_length) : ConstBytes{};
        return {bytes.begin(), bytes.end()};
    }

    GuiHandle control;
};

TEST_F(UserControls, SavedDataIsKeptInPiecesAndSurvivesARefusedChange) {
    // One byte more than a piece holds, so the data ends up as 64000 bytes and 1 byte, after a
    // first blob that is not checked here.
    ASSERT_EQ(give_data(64001), FemStatus::ok);
    const auto pieces = VariableData::parse(stored_controls().front().data)->blobs;
    ASSERT_EQ(pieces.size(), 3U);
    EXPECT_EQ(store.blob(pieces[1]).value_or({}).size(), 64000U);
    EXPECT_EQ(store.blob(pieces[2]).value_or({}).size(), 1U);
    // Copied now, because the next give_data writes over the same heap. Index 0 is skipped since
    // the data starts at position 1.
    const ByteBuffer given(heap->contents().begin() + 1, heap->contents().end());
    EXPECT_EQ(give_data(125 * 64000), FemStatus::no_memory);

    save_and_reopen();
    EXPECT_TRUE(saved_data() == given);
}

TEST_F(UserControls, AnActiveXControlIsCreatedInItsContainerOnlyWhenWanted) {
    give_data(0);
    std::vector<std::pair<OcxFunction, GuiHandle>> calls;
    runtime.programs.add("PROGOCX", entry([&](ProgocxParmBlock& request) {
                             calls.emplace_back(request.function, request.control);
                             EXPECT_EQ(before_nul(request.text.padded()), "Quovant.Dial.1");
                         }));
    call(F::rebuild_in_workspace);
    EXPECT_TRUE(calls.empty());
    block.live_activex = 1;
    call(F::rebuild_in_workspace);
    EXPECT_THAT(calls, ElementsAre(std::pair(OcxFunction::open_container, block.parent.value()),
                                   std::pair(OcxFunction::create_from_buffer, block.object.value())));
}

TEST_F(UserControls, AStatusBarTakesThePlaceOfItsSampleAndARefusedClassChangesNothing) {
    // The painter's answers decide the outcome: result 92 refuses the slider, and the y of 800
    // must reach both the block and, after the move, the store.
    runtime.programs.add("ccpainter", entry([](CcpParmBlock& request) {
                             if (request.type == ControlClass::slider) request.result = 92;
                             if (request.type == ControlClass::status_bar) request.y = 800;
                         }));
    block.object_type = static_cast<Type>(ControlClass::slider);
    EXPECT_EQ(call(F::change_type), FemStatus::type_not_allowed);
    EXPECT_EQ(stored_controls().front().record.style, 1U);

    block.object_type = static_cast<Type>(ControlClass::status_bar);
    EXPECT_EQ(call(F::change_type), FemStatus::ok);
    EXPECT_EQ(block.geometry.y, 800);
    EXPECT_EQ(call(F::group_box_move), FemStatus::ok);
    EXPECT_EQ(stored_controls().front().record.y, 800);
}

}  // namespace
}  // namespace qv::test
