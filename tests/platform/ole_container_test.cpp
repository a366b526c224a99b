// The container of embedded objects, called by name as the form editor calls it.
#include <gmock/gmock.h>

#include "interfaces/file_chooser_block.h"
#include "library/library.h"
#include "runtime/whole_files.h"
#include "support/test_runtime.h"

namespace qv::test {
namespace {

using Word = Native<std::uint32_t>;

// Ids under which the constructor registers a site and its container; OLEX_ISCONTAINER tells them
// apart by that registration.
constexpr std::uint32_t site = 0x20001;
constexpr std::uint32_t container = 0x20000;
// The most that one transfer carries here. An object of 64001 bytes therefore travels as 64000 and
// 1.
constexpr std::size_t piece = 64000;

// Every function is called by name with its arguments as areas of bytes, and answers with a number
// in one more area at the end, where 0 means success. The names are written in mixed or in capital
// letters, and both reach the same function. Helpers hide this calling form from the tests.
struct OleContainers : testing::Test, TestRuntime {
    OleContainers() {
        // Takes the place of the dialog that asks for a file: an empty `choice` is a cancel, and
        // anything else is returned as the chosen path.
        runtime.programs.add("qvvxdir", entry([this](FileChooserBlock& chooser) {
                                 chooser.result = choice.empty() ? ChooserResult::cancelled : ChooserResult::chosen;
                                 chooser.name = choice;
                             }));
        // The library member is complete by the time this body runs, so its functions can already
        // be called.
        EXPECT_EQ(call("OLEX_RegisterContainer", {value(container), value(7), value(1)}), 0U);
        EXPECT_EQ(call("OLEX_RegisterSite", {value(site)}), 0U);
    }

    /// The result that the function answered in its last area.
    std::uint32_t call(std::string_view name, std::vector<Bytes> arguments) {
        // Set beforehand to a number that is not a success, so that a function which writes no
        // result is not taken for one that answered 0.
        Word result{0xFFFFFFFF};
        arguments.push_back(bytes_of(result));
        EXPECT_EQ(runtime.programs.call(name, Arguments(arguments)), CallOutcome::called) << name;
        return result;
    }

    // Each number gets an allocation of its own that lasts as long as the fixture. The vector may
    // grow while an argument list is still being built, and the areas already handed out stay
    // valid.
    Bytes value(std::uint32_t number) {
        values.push_back(std::make_unique<Word>(number));
        return bytes_of(*values.back());
    }

    ByteBuffer pattern(std::size_t size) {
        ByteBuffer bytes(size);
        // The second term keeps the bytes from repeating every 256: byte 0 is 0, while byte 256 is
        // 1792 + 1, which leaves 1. Byte 64000 is 254, so a second piece that wrongly began again
        // at the start would show.
        for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        return bytes;
    }

    /// In pieces as the store keeps them, through the offset that the container gives back.
    std::vector<ByteBuffer> pieces_of(std::uint32_t window) {
        // Asks for the size and then fetches until that much has come. The offset is written back
        // by each call and passed on to the next, without the test working it out. A failed call
        // ends the loop early and leaves the list short, which the checks on the pieces then show.
        Word size;
        EXPECT_EQ(call("OLEX_GETOBJECTSIZE", {value(window), bytes_of(size)}), 0U);
        std::vector<ByteBuffer> pieces;
        Word offset{0};
        ByteBuffer buffer(piece);
        for (std::uint32_t left = size; left > 0;) {
            const std::uint32_t chunk = std::min<std::uint32_t>(left, piece);
            if (call("OLEX_GETOBJECTDATA", {value(window), buffer, bytes_of(offset), value(chunk)}) != 0) break;
            pieces.emplace_back(buffer.begin(), buffer.begin() + chunk);
            left -= chunk;
            // An offset of 0 after a fetch means that nothing follows, so a further call would
            // begin again at the front.
            if (offset == 0U) break;
        }
        return pieces;
    }

    /// The data in which the container hands out an object of this name.
    static ByteBuffer named(std::string_view name, ConstBytes object) {
        // Eight letters of marker, one byte for the name's length, the name, then the object. For
        // "Sketch" that is 8 + 1 + 6 = 15 bytes ahead of the object; a name must fit the length
        // byte, so 255 characters at most.
        ByteBuffer data{'Q', 'V', 'O', 'B', 'N', 'A', 'M', 'E', static_cast<std::uint8_t>(name.size())};
        data.insert(data.end(), name.begin(), name.end());
        data.insert(data.end(), object.begin(), object.end());
        return data;
    }

    // A failure is returned as "result" and its number, so that it cannot pass for an object
    // without a type, whose text is empty.
    std::string type_of(std::uint32_t window) {
        Text<255> type;
        const std::uint32_t result = call("OLEX_GETOBJECTTYPE", {value(window), bytes_of(type), value(255)});
        return result == 0 ? type.str() : "result " + std::to_string(result);
    }

    std::string choice;
    std::vector<std::unique_ptr<Word>> values;
    Library library{runtime};
};

TEST_F(OleContainers, ForeignBytesComeBackUnchangedInPiecesAndThroughAFile) {
    const ByteBuffer object = pattern(piece + 1);
    // The full size is announced before the first part, so that the parts can be checked against
    // it when they are made into an object.
    call("OLEX_INITOBJECTDATA", {value(object.size())});
    for (std::size_t at = 0; at < object.size(); at += piece) {
        ConstBytes part = slice(ConstBytes(object), at, piece);
        ByteBuffer copy(part.begin(), part.end());
        EXPECT_EQ(call("OLEX_AppendObjectData", {copy, value(copy.size())}), 0U);
    }
    // With a last argument of 1 the object is made from the parts appended before, and no bytes
    // are passed here. With 0, as in later tests, it is made from the area itself.
    EXPECT_EQ(call("OLEX_SetObjectData", {value(site), {}, value(0), value(1)}), 0U);

    const std::vector<ByteBuffer> pieces = pieces_of(site);
    ASSERT_EQ(pieces.size(), 2U);
    EXPECT_EQ(pieces[0].size(), piece);
    EXPECT_EQ(pieces[1], ByteBuffer{object.back()});
    ByteBuffer joined = pieces[0];
    joined.push_back(pieces[1][0]);
    EXPECT_EQ(joined, object);

    // The rest of the area stays zero and so marks the end of the path.
    ByteBuffer name(255, 0);
    const std::string path = directory.path() + "/object.bin";
    std::ranges::copy(path, name.begin());
    EXPECT_EQ(call("OLEX_SaveObject", {value(site), name}), 0U);
    EXPECT_EQ(*read_file(files, path), object);
    EXPECT_EQ(call("OLEX_DeleteObject", {value(site)}), 0U);
    // With the object deleted there is nothing to save, and result 2 says so. The file written
    // before is still whole, and the load below brings the object back from it.
    EXPECT_EQ(call("OLEX_SaveObject", {value(site), name}), 2U);
    EXPECT_EQ(call("OLEX_LoadObject", {value(site), name, value(0)}), 0U);
    EXPECT_EQ(pieces_of(site).size(), 2U);
}

TEST_F(OleContainers, PartsThatDoNotAddUpMakeNoObject) {
    ByteBuffer part = pattern(100);
    // 150 bytes are announced and 100 arrive, so making the object fails with 7 and the site stays
    // empty.
    call("OLEX_INITOBJECTDATA", {value(150)});
    call("OLEX_AppendObjectData", {part, value(100)});
    EXPECT_EQ(call("OLEX_SetObjectData", {value(site), {}, value(0), value(1)}), 7U);
    // Starts at 99 so that the 0 must have been written by the function.
    Word size{99};
    call("OLEX_GETOBJECTSIZE", {value(site), bytes_of(size)});
    EXPECT_EQ(size, 0U);

    // One buffer, fetched whole, needs room for all of it.
    EXPECT_EQ(call("OLEX_SETOBJECTDATA", {value(site), part, value(100), value(0)}), 0U);
    // One byte too small for the object of 100. A chunk size of 0 asks for the whole object at
    // once, so it is refused with 4 rather than cut short.
    ByteBuffer small(99);
    Word offset{0};
    EXPECT_EQ(call("OLEX_GETOBJECTDATA", {value(site), small, bytes_of(offset), value(0)}), 4U);
    ByteBuffer room(piece);
    EXPECT_EQ(call("OLEX_GETOBJECTDATA", {value(site), room, bytes_of(offset), value(0)}), 0U);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), room.begin()));
}

TEST_F(OleContainers, InsertingTakesTheChosenFileAndACancelIsNoFailure) {
    // Starts at 9, so the 0 after a cancel and the 1 after a choice are both written by the
    // function. The result is 0 in both cases; only this answer tells them apart.
    Word answer{9};
    std::array<Native<std::int32_t>, 2> extents{};
    EXPECT_EQ(call("OLEX_InsertObject", {value(0), bytes_of(extents), bytes_of(answer)}), 1U);  // No current site.
    EXPECT_EQ(call("OLEX_SetCurrentSite", {value(site)}), 0U);
    EXPECT_EQ(call("OLEX_InsertObject", {value(0), bytes_of(extents), bytes_of(answer)}), 0U);
    EXPECT_EQ(answer, 0U);

    choice = directory.path() + "/Sketch.pic";
    const ByteBuffer drawing = pattern(300);
    ASSERT_TRUE(replace_file(files, choice, drawing));
    EXPECT_EQ(call("OLEX_InsertObject", {value(0), bytes_of(extents), bytes_of(answer)}), 0U);
    EXPECT_EQ(answer, 1U);
    // The object takes its name from the file, without directory and ending: "Sketch.pic" becomes
    // "Sketch".
    EXPECT_THAT(pieces_of(site), testing::ElementsAre(named("Sketch", drawing)));

    std::array<Native<std::int32_t>, 2> measured{};
    EXPECT_EQ(call("OLEX_GETOBJECTEXTENTS", {value(site), bytes_of(measured)}), 0U);
    EXPECT_EQ(measured[0], 256);
    EXPECT_EQ(measured[1], 256);
    Text<255> type;
    EXPECT_EQ(call("OLEX_GETOBJECTTYPE", {value(site), bytes_of(type), value(128)}), 0U);
    EXPECT_EQ(type.str(), "Sketch");

    Word aspect;
    EXPECT_EQ(call("OLEX_SETASPECT", {value(site), value(3)}), 3U);
    EXPECT_EQ(call("OLEX_SETASPECT", {value(site), value(4)}), 0U);
    EXPECT_EQ(call("OLEX_GETASPECT", {value(site), bytes_of(aspect)}), 0U);
    EXPECT_EQ(aspect, 4U);

    Word is_container{7};
    call("OLEX_ISCONTAINER", {value(container), bytes_of(is_container)});
    EXPECT_EQ(is_container, 1U);
    call("OLEX_ISCONTAINER", {value(site), bytes_of(is_container)});
    EXPECT_EQ(is_container, 0U);

    // The file is chosen but cannot be read, which gives 5. The object that the site already had
    // must stay, as the last check shows.
    files.fail_operation("read");
    EXPECT_EQ(call("OLEX_InsertObject", {value(0), bytes_of(extents), bytes_of(answer)}), 5U);
    files.mend();
    EXPECT_THAT(pieces_of(site), testing::ElementsAre(named("Sketch", drawing)));
}

TEST_F(OleContainers, DataHandedBackBringsTheObjectsNameAndItsFileHoldsOnlyItsBytes) {
    const ByteBuffer object = pattern(piece);
    // The header adds 8 + 1 + 16 = 25 bytes to the 64000 of the object, so the data goes in and
    // comes back as pieces of 64000 and 25 although the object alone would fit in one.
    const ByteBuffer data = named("Plan of the hall", object);
    call("OLEX_INITOBJECTDATA", {value(data.size())});
    for (std::size_t at = 0; at < data.size(); at += piece) {
        ByteBuffer part(data.begin() + static_cast<std::ptrdiff_t>(at),
                        data.begin() + static_cast<std::ptrdiff_t>(std::min(data.size(), at + piece)));
        call("OLEX_AppendObjectData", {part, value(part.size())});
    }
    EXPECT_EQ(call("OLEX_SetObjectData", {value(site), {}, value(0), value(1)}), 0U);
    EXPECT_EQ(type_of(site), "Plan of the hall");

    const std::vector<ByteBuffer> pieces = pieces_of(site);
    ASSERT_EQ(pieces.size(), 2U);
    ByteBuffer joined = pieces[0];
    joined.insert(joined.end(), pieces[1].begin(), pieces[1].end());
    EXPECT_EQ(joined, data);

    ByteBuffer name(255, 0);
    const std::string path = directory.path() + "/hall.bin";
    std::ranges::copy(path, name.begin());
    EXPECT_EQ(call("OLEX_SaveObject", {value(site), name}), 0U);
    // The file gets the 64000 bytes of the object without the header, while the data fetched above
    // still has it.
    EXPECT_EQ(*read_file(files, path), object);
}

/// Only a whole header names the object: anything else is an object's bytes, as older screensets keep them.
TEST_F(OleContainers, DataWithoutAWholeHeaderIsTheObjectsBytesAlone) {
    const ByteBuffer marker{'Q', 'V', 'O', 'B', 'N', 'A', 'M', 'E'};
    ByteBuffer too_long = marker;
    // The length byte promises nine letters and two follow, so the header is not whole.
    too_long.insert(too_long.end(), {9, 'a', 'b'});
    ByteBuffer other_marker = named("drawing", pattern(20));
    // Everything else about this header is correct; one changed letter in the marker is enough to
    // make it plain bytes.
    other_marker[3] = 'X';
    for (const ByteBuffer& bare : {pattern(40), marker, too_long, other_marker}) {
        ByteBuffer copy = bare;
        EXPECT_EQ(call("OLEX_SETOBJECTDATA", {value(site), copy, value(copy.size()), value(0)}), 0U);
        EXPECT_EQ(type_of(site), "");
        // Bytes that merely look like a header come back too, and none are lost. Each round
        // replaces the object of the round before on the same site.
        EXPECT_THAT(pieces_of(site), testing::ElementsAre(bare));
    }
}

}  // namespace
}  // namespace qv::test
