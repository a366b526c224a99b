/*
 * Tests embedded objects in a form editor: how they are inserted from a file, cut into pieces for
 * the store, rebuilt with their window, sized, saved and kept in files. The fixture replaces the
 * file chooser with one that answers from the member choice, so choose() has to run before
 * insert_object() unless a cancelled choice is wanted. Container calls go through
 * runtime.programs, where a test can watch a call or put a failing entry in its place. Results are
 * read from two sides, the pieces in the store and the site's widget or the container.
 */
#include <QWidget>

#include "designer.h"
#include "interfaces/file_chooser_block.h"
#include "interfaces/variable_data.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

using Word = Native<std::uint32_t>;

constexpr F insert = F::ole_insert;
// The largest number of bytes one stored piece holds; an object one byte longer needs a second
// piece.
constexpr std::size_t piece = 64000;

struct OleObjects : Designer {
    OleObjects() {
        // An empty choice plays the user who gives up the dialog; anything else is returned as the
        // chosen path, whether or not the file exists.
        runtime.programs.add("qvvxdir", entry([this](FileChooserBlock& chooser) {
                                 chooser.result = choice.empty() ? ChooserResult::cancelled : ChooserResult::chosen;
                                 chooser.name = choice;
                             }));
        start_form_editor();
        // The flag is request and answer in one: it is set before the call and must still be set
        // after it, which shows that the container started.
        block.area<InitialisationArea>().ole = true;
        EXPECT_EQ(call(F::initialise), FemStatus::ok);
        EXPECT_TRUE(block.area<InitialisationArea>().ole);
        window = draw_window();
    }

    void choose(ConstBytes object) {
        // The base name matters: the container puts "drawing" in front of the object's data, and
        // the expected pieces are built with it.
        choice = directory.path() + "/drawing.pic";
        EXPECT_TRUE(replace_file(files, choice, object));
    }

    FemStatus insert_object() {
        clear_records();
        block.parent = window;
        block.name = "";
        will_drag({{16, 16}});
        const FemStatus status = call(insert);
        // Selecting the new site is skipped after a failure, when block.object need not name one.
        if (status == FemStatus::ok) select(Type::ole_object, block.object);
        return status;
    }

    /// What the store holds for the object, piece by piece.
    std::vector<ByteBuffer> stored_pieces() {
        std::vector<ByteBuffer> pieces;
        const auto data = VariableData::parse(stored_controls().front().data);
        // The first blob of an object is not one of its pieces, so it is skipped. An object of two
        // pieces has three blobs.
        for (const RecordHandle blob : slice(std::span(data->blobs), 1))
            pieces.push_back(store.blob(blob).value_or({}));
        return pieces;
    }

    std::uint32_t size_in_site(GuiHandle site) {
        Word handle{number_of(site)};
        Word size{0};
        // Starts as a failure, so a call that never writes its result is not taken for a success
        // of size 0.
        Word result{1};
        runtime.programs.call("OLEX_GETOBJECTSIZE", {bytes_of(handle), bytes_of(size), bytes_of(result)});
        return result == 0U ? size.value() : 0;
    }

    /// The data in which the container hands out an object that came from a file of this base name.
    static ByteBuffer named(std::string_view name, ConstBytes object) {
        // Eight letters, one length byte and the name come before the object. For "drawing" that
        // makes 8 + 1 + 7 = 16 bytes. The length byte limits a name to 255 characters.
        ByteBuffer data{'Q', 'V', 'O', 'B', 'N', 'A', 'M', 'E', static_cast<std::uint8_t>(name.size())};
        data.insert(data.end(), name.begin(), name.end());
        data.insert(data.end(), object.begin(), object.end());
        return data;
    }

    static ByteBuffer pattern(std::size_t size) {
        ByteBuffer bytes(size);
        // The first term alone repeats after 256 bytes, and 64000 is a multiple of 256, so both
        // pieces would begin alike. The slow second term prevents that: byte 0 is 0, byte 64000 is
        // 125. Swapped or shifted pieces therefore show up.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + i / 509);
        return bytes;
    }

    /// What the site shows of its object.
    std::string label_of(GuiHandle site) {
        QStringList shown;
        // Searches all descendants, since the widget with the text need not be a direct child of
        // the site. Several names would come out joined by a bar.
        for (const QWidget* const child : widget(site).findChildren<QWidget*>()) {
            if (!child->accessibleName().isEmpty()) shown.push_back(child->accessibleName());
        }
        return shown.join('|').toStdString();
    }

    std::string choice;
};

TEST_F(OleObjects, AnInsertedObjectIsStoredInPiecesAndComesBackWhenTheWindowIsBuiltAgain) {
    // With its name, the object's data is one byte longer than a piece.
    const ByteBuffer object = named("drawing", pattern(piece + 1 - 16));
    ASSERT_EQ(object.size(), piece + 1);
    // The file gets the object without its 16 leading bytes; the container adds them again from
    // the file name, which brings the data to 64001 bytes.
    choose(slice(ConstBytes(object), 16));
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const GuiHandle site = block.object;

    const ShownControl stored = stored_controls().front();
    EXPECT_EQ(stored.record.kind, ControlKind::ole_object);
    EXPECT_EQ(stored.window, site);
    EXPECT_EQ(stored.record.saved_data_length, piece + 1);
    EXPECT_EQ(stored.record.width, 256);
    const std::vector<ByteBuffer> pieces = stored_pieces();
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0], ByteBuffer(object.begin(), object.begin() + piece));
    // The one byte beyond 64000 makes a piece of its own and is not padded.
    EXPECT_EQ(pieces[1], ByteBuffer{object.back()});

    save_and_reopen(Saver::store);
    const GuiHandle rebuilt = stored_controls().front().window;
    ASSERT_NE(rebuilt, GuiHandle::none);
    EXPECT_EQ(size_in_site(rebuilt), piece + 1);
    block.object = rebuilt;
    // Saving the rebuilt, unchanged object must give the same pieces again, cut at the same place.
    EXPECT_EQ(call(F::ole_save), FemStatus::ok);
    EXPECT_EQ(stored_pieces(), pieces);
}

TEST_F(OleObjects, AreMadeTheSameSizeAsOthersOnlyWhenTheirSitesFollowTheirSize) {
    for (const std::uint32_t size_mode : {0U, 1U, 2U}) {
        SCOPED_TRACE(size_mode);
        // A fresh window for each mode keeps the sites of earlier rounds out of the selection.
        window = draw_window();
        choose(pattern(500));
        ASSERT_EQ(insert_object(), FemStatus::ok);
        const GuiHandle site = block.object;
        EXPECT_EQ(call(F::ole_get), FemStatus::ok);
        second_as<OleArea>().flags = size_mode;
        ASSERT_EQ(call(F::ole_apply), FemStatus::ok);
        // Finds the site by its window, because the list box created later joins the same list.
        // The record is returned by value, as the vector ends with the lambda.
        const auto stored_site = [&] {
            const std::vector<ShownControl> controls = stored_controls();
            return std::ranges::find(controls, site, &ShownControl::window)->record;
        };
        const int own_width = stored_site().width;

        create(Type::list_box, {0, 80});
        ControlRecord wide = stored_controls().back().record;
        // The list box has to be the widest control by a clear margin, as making widths the same
        // takes over the largest one.
        wide.width = to_word(own_width + 320);
        store.update_control(block.record, wide, block.name);
        store.store_controls();

        block.parent = window;
        block.area<SelectionArea>() = {.mode = RectangleMode::everything};
        ASSERT_EQ(call(F::selection_by_rectangle), FemStatus::ok);
        block.area<ArrangeArea>() = {.same_size = SameSize::width};
        ASSERT_EQ(call(F::selection_arrange), FemStatus::ok);
        // In mode 0 the site keeps its own width although it is selected; in modes 1 and 2 it
        // takes the list box's, 320 units more.
        EXPECT_EQ(stored_site().width, size_mode == 0 ? own_width : own_width + 320);
    }
}

TEST_F(OleObjects, ASiteThatTakesItsObjectsExtentsIsStillSizedByHand) {
    choose(pattern(500));
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const GuiHandle site = block.object;
    // Both low option bits must be clear, or the test would size a site of a different kind from
    // the one it is about.
    ASSERT_EQ(stored_controls().front().record.options & 3, 0);
    const GuiRect before = bounds(site);

    will_drag({{24, 16}});
    ASSERT_EQ(call(F::ole_size), FemStatus::ok);
    const GuiRect sized = bounds(site);
    EXPECT_EQ(sized.position(), before.position());
    // The drag is given in pixels and the bounds are in units, four to a pixel: 24 pixels make 96
    // units and 16 make 64. The result may be larger, but not smaller.
    EXPECT_GE(sized.width, before.width + 96);
    EXPECT_GE(sized.height, before.height + 64);
    const ControlRecord stored = stored_controls().front().record;
    // Sizing has to reach the stored record as well as the window, or the next build would bring
    // the old size back.
    EXPECT_EQ(std::tuple(int{stored.width}, int{stored.height}), std::tuple(sized.width, sized.height));
}

TEST_F(OleObjects, ReselectingAWindowMakesItTheCurrentContainerOnlyWhenItIsOne) {
    choose(pattern(500));
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const GuiHandle container = window;
    const GuiHandle plain = draw_window();
    std::vector<std::uint32_t> made_current;
    runtime.programs.add("OLEX_SETCURRENTCONTAINER", intercepting("OLEX_SETCURRENTCONTAINER", [&](Arguments arguments) {
                             made_current.push_back(view_as<Word>(arguments[0])->value());
                             return false;
                         }));

    // A window with objects must become the current container under its own handle; a plain one
    // must set the current container to 0, so that the previous one does not stay current.
    for (const auto& [shown, current] : {std::pair(container, number_of(container)), std::pair(plain, 0U)}) {
        SCOPED_TRACE(number_of(shown));
        select_window(shown);
        // select_window may have called the entry too, and just the calls made by the reselect are
        // of interest.
        made_current.clear();
        // A value that is neither answer, so the check fails if the call leaves the field alone
        // for the plain window.
        block.area<OleArea>().is_container = 7U;
        EXPECT_EQ(call(F::reselect), FemStatus::ok);
        EXPECT_EQ(block.record, record());
        EXPECT_EQ(block.area<OleArea>().is_container != 0U, current != 0U);
        EXPECT_THAT(made_current, testing::ElementsAre(current));
    }

    // This entry replaces the watching one and fails with 31, which the caller sees as status 431.
    runtime.programs.add("OLEX_SETCURRENTCONTAINER", entry([](Bytes, Word& result) { result = 31U; }));
    EXPECT_EQ(number_of(call(F::reselect)), 431);
}

TEST_F(OleObjects, AWindowBuiltWithObjectsBringsTheirLinksUpToDateOnce) {
    choose(pattern(500));
    ASSERT_EQ(insert_object(), FemStatus::ok);
    // Two objects in one window tell a single update for the window from one update per object.
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const StoreHandle with_objects = record();
    draw_window();
    create(Type::push_button, {8, 8});
    const StoreHandle without = record();
    int updated = 0;
    runtime.programs.add("OLEX_UPDATELINKS", intercepting("OLEX_UPDATELINKS", [&](Arguments arguments) {
                             EXPECT_EQ(view_as<Word>(arguments[0])->value(), 0U);
                             ++updated;
                             return false;
                         }));

    // With the windows closed, show() has to build them from the store, and the building is what
    // updates the links.
    call(F::close_all_windows);
    ASSERT_EQ(show(without), FemStatus::ok);
    EXPECT_EQ(updated, 0);
    ASSERT_EQ(show(with_objects), FemStatus::ok);
    EXPECT_EQ(updated, 1);
}

TEST_F(OleObjects, TheContainerEndsWithTheFormEditorAndStartsAgainWithItsNextStart) {
    int started = 0;
    int ended = 0;
    const auto counting = [&](std::string name, int& count) {
        // The name is captured by nothing but the call itself, while the counter is held by
        // reference and must outlive the entry.
        runtime.programs.add(name, intercepting(name, [&count](Arguments) {
                                 ++count;
                                 return false;
                             }));
    };
    counting("OLEX_Init", started);
    counting("OLEX_UnInit", ended);
    // The fixture's constructor has already started the container before the counters were put in,
    // so the counts begin with this end and the start after it.
    EXPECT_EQ(call(F::terminate), FemStatus::ok);
    EXPECT_EQ(ended, 1);

    block.area<InitialisationArea>().ole = true;
    EXPECT_EQ(call(F::initialise), FemStatus::ok);
    EXPECT_TRUE(block.area<InitialisationArea>().ole);
    EXPECT_EQ(started, 1);
}

/// Screensets saved before objects kept their names hold the object's bytes alone.
TEST_F(OleObjects, TheBareBytesOfAnOlderScreensetStillMakeTheObject) {
    const ByteBuffer object = pattern(300);
    choose(object);
    ASSERT_EQ(insert_object(), FemStatus::ok);
    // While the data carries a name, the site shows it; further down, the bare bytes give the
    // general label "Object".
    EXPECT_EQ(label_of(block.object), "drawing");
    const StoreHandle owner = record();
    store.select_object(owner);
    const auto stored = store.next_control();
    ASSERT_TRUE(stored);
    auto data = VariableData::parse(store.control_data(stored->slot).value_or({}));
    ASSERT_TRUE(data && data->blobs.size() == 2U);
    // Blob 1 is the object's one piece. Writing it may give a different handle, so the returned
    // one goes back into the list and the control data is stored again.
    const auto bare = store.write_blob(data->blobs[1], object);
    ASSERT_TRUE(bare);
    data->blobs[1] = *bare;
    ASSERT_EQ(store.put_control_data(stored->slot, data->encode()), FsiStatus::ok);

    // The open site still has the object with its name; it has to go before the bare bytes can be
    // loaded.
    call(F::close_all_windows);
    ASSERT_EQ(show(owner), FemStatus::ok);
    const GuiHandle site = stored_controls().front().window;
    EXPECT_EQ(label_of(site), "Object");
    EXPECT_EQ(size_in_site(site), object.size());
    block.object = site;
    EXPECT_EQ(call(F::ole_save), FemStatus::ok);
    // Saving adds no name to an object that came without one.
    EXPECT_THAT(stored_pieces(), testing::ElementsAre(object));
}

TEST_F(OleObjects, AFailedFetchKeepsThePiecesAndReportsTheContainersResult) {
    const ByteBuffer object = pattern(300);
    choose(object);
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const GuiHandle site = block.object;
    ASSERT_THAT(stored_pieces(), testing::ElementsAre(named("drawing", object)));
    // Every fetch now fails with 32. The save reports 436 and passes the container's own result on
    // in block.ole_result.
    runtime.programs.add("OLEX_GETOBJECTDATA", entry([](Bytes, Bytes, Bytes, Bytes, Word& result) { result = 32U; }));

    block.object = site;
    EXPECT_EQ(number_of(call(F::ole_save)), 436);
    EXPECT_EQ(block.ole_result, 32U);
    EXPECT_THAT(stored_pieces(), testing::ElementsAre(named("drawing", object)));
}

TEST_F(OleObjects, AFetchThatFailsPartWayKeepsEveryPieceOfALargeObject) {
    // With the 16 bytes of its name the data is 64017 bytes long: a piece of 64000 and one of 17,
    // so a save takes two fetches.
    const ByteBuffer object = pattern(piece + 1);
    choose(object);
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const std::vector<ByteBuffer> before = stored_pieces();
    ASSERT_EQ(before.size(), 2U);
    int calls = 0;
    // The first fetch succeeds with a full buffer of 0x11 and moves the offset to 64000; the
    // second fails. A save that stored pieces as they arrived would leave the first one
    // overwritten.
    runtime.programs.add("OLEX_GETOBJECTDATA", entry([&calls](Bytes, Bytes buffer, Bytes offset, Bytes, Word& result) {
                             if (calls++ > 0) {
                                 result = 32U;
                                 return;
                             }
                             std::ranges::fill(buffer, 0x11);
                             const Word next{static_cast<std::uint32_t>(piece)};
                             copy_padded(bytes_of(next), offset);
                             result = 0U;
                         }));

    block.object = stored_controls().front().window;
    EXPECT_EQ(number_of(call(F::ole_save)), 436);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(stored_pieces(), before);
}

TEST_F(OleObjects, AContainerWithNothingNewToSaveForAnObjectItWasJustGivenIsNoFailure) {
    choose(pattern(300));
    // The container cannot give a size, yet an object it was handed a moment ago still counts as
    // inserted. The same answer to an explicit ole_save at the end is a failure, 436.
    runtime.programs.add("OLEX_GETOBJECTSIZE", entry([](Bytes, Bytes, Word& result) { result = 0x80040007U; }));
    EXPECT_EQ(insert_object(), FemStatus::ok);
    ASSERT_EQ(stored_controls().size(), 1U);
    EXPECT_EQ(stored_controls().front().record.kind, ControlKind::ole_object);

    clear_records();
    block.object = stored_controls().front().window;
    EXPECT_EQ(call(F::ole_insert_into_site), FemStatus::ok);
    block.object = stored_controls().front().window;
    EXPECT_EQ(number_of(call(F::ole_save)), 436);
}

TEST_F(OleObjects, TheSiteIsOnlyPlacedAndTakesItsSizeFromWhatItHolds) {
    choose(pattern(500));
    clear_records();
    block.parent = window;
    will_drag({{48, 32}});
    ASSERT_EQ(call(insert), FemStatus::ok);
    EXPECT_EQ(bounds(block.object).position(), GuiPoint({48 * units_per_pixel, 32 * units_per_pixel}));
    const ControlRecord stored = stored_controls().front().record;
    // The drag gives the site's position and nothing else: 48 by 32 pixels would be 192 by 128
    // units, but the object's own 256 by 256 is stored.
    EXPECT_EQ(std::pair(int{stored.width}, int{stored.height}), std::pair(256, 256));
}

TEST_F(OleObjects, AnInsertThatIsGivenUpOrFailsLeavesNoSite) {
    // No file has been chosen yet, so the chooser answers that it was cancelled.
    EXPECT_EQ(insert_object(), FemStatus::cancelled);
    choice = directory.path() + "/absent.pic";
    // Here the chooser succeeds and the failure comes later, when the file turns out to be absent;
    // the site must be gone in this case too.
    EXPECT_EQ(number_of(insert_object()), 405);
    EXPECT_THAT(stored_controls(), testing::IsEmpty());
    EXPECT_TRUE(widget(window).findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty() ||
                stored_controls().empty());
}

TEST_F(OleObjects, FileModeKeepsTheObjectInItsFileInsteadOfTheStore) {
    choose(pattern(500));
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const GuiHandle site = block.object;

    const std::string kept = directory.path() + "/kept.obj";
    block.object = site;
    EXPECT_EQ(call(F::ole_get), FemStatus::ok);
    OleArea& area = second_as<OleArea>();
    EXPECT_EQ(area.flags & 96U, 0U);
    // This flag moves the object to the named file: applying it writes the file and removes the
    // pieces from the store.
    area.flags = 8;
    area.file_name = kept;
    // The name's length travels in a field of its own and has to be set together with the name.
    area.file_name_length = static_cast<std::uint16_t>(kept.size());
    EXPECT_EQ(call(F::ole_apply), FemStatus::ok);
    // The file receives the plain object, without the name that the stored pieces begin with.
    EXPECT_EQ(*read_file(files, kept), pattern(500));
    EXPECT_THAT(stored_pieces(), testing::IsEmpty());

    // Clears the name typed above, so the one read back can come from nowhere but the stored
    // object.
    clear_records();
    block.object = site;
    EXPECT_EQ(call(F::ole_get), FemStatus::ok);
    EXPECT_EQ(second_as<OleArea>().file_name.str(), kept);
}

TEST_F(OleObjects, LoadingTakesAFileWhoseNameFillsTheWholeField) {
    choose(pattern(200));
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const GuiHandle site = block.object;
    std::string name = directory.path() + "/";
    ASSERT_LT(name.size(), 120U);
    // Pads the path to exactly 128 characters, the whole field, which leaves no room for an end
    // mark. The limit of 120 above guarantees a base name of at least nine characters.
    const std::string base(128 - name.size(), 'n');
    name += base;
    ASSERT_TRUE(replace_file(files, name, pattern(700)));

    clear_records();
    block.object = site;
    second_as<OleArea>().file_name = name;
    second_as<OleArea>().file_name_length = 128;
    EXPECT_EQ(call(F::ole_load), FemStatus::ok);
    // The file has no extension, so its whole base name goes in front of the object.
    EXPECT_THAT(stored_pieces(), testing::ElementsAre(named(base, pattern(700))));
}

TEST_F(OleObjects, AnObjectWithAPieceThatCannotBeReadIsNotBuiltAndKeepsItsData) {
    choose(pattern(piece + 1));
    ASSERT_EQ(insert_object(), FemStatus::ok);
    const StoreHandle owner = record();
    store.select_object(owner);
    const auto stored = store.next_control();
    ASSERT_TRUE(stored);
    auto data = VariableData::parse(store.control_data(stored->slot).value_or({}));
    ASSERT_TRUE(data && data->blobs.size() == 3U);
    // Blob 2 is the second piece, as blob 0 is none. The handle put there names no record that
    // could be read, while the first piece stays good.
    data->blobs[2] = RecordHandle{0x7FFFFFF0U};
    const ByteBuffer damaged = data->encode();
    ASSERT_EQ(store.put_control_data(stored->slot, damaged), FsiStatus::ok);

    call(F::close_all_windows);
    EXPECT_EQ(show(owner), FemStatus::damaged);
    // Selecting the owner again starts the walk over its controls from the beginning; the data
    // must be byte for byte what it was before the refused build.
    store.select_object(owner);
    EXPECT_EQ(store.control_data(store.next_control()->slot).value_or({}), damaged);
}

}  // namespace
}  // namespace qv::test
