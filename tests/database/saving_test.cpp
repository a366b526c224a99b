/*
 * Saves, loads and builds screensets in a scratch directory and compares the bytes of the file,
 * the header record in the store and the numeric code that a failed call answers. The state comes
 * from the TestScreenset base, and a test that needs a rival painter makes a second TestScreenset
 * beside it. Order matters: a save or load takes hold of its file, and that hold decides what
 * later calls by either painter answer. The font tests also read the definitions that a save
 * appends to a .dft file.
 */
#include <gmock/gmock.h>

#include "built_image.h"
#include "database/client/font_client.h"
#include "support/header_traffic.h"

namespace qv::test {
namespace {

using namespace ::testing;

// The TestScreenset base is constructed before path, so directory already exists when the
// initializer uses it.
struct Saving : Test, TestScreenset {
    std::string path = directory / "orders.gs";
};

TEST_F(Saving, TheNamesLieInsideTheRunTimePartAndTheFileLoadsAgain) {
    add_field("TOTAL");
    add_window("ORDERS");
    add_button("OK");
    ASSERT_TRUE(screenset.save(path));

    const std::string file = directory.read("orders.gs");
    // Reads a big-endian 16-bit number at any byte offset, odd ones included; the unary plus turns
    // the wrapper into a plain integer that can be added and compared.
    const auto word = [&](std::size_t offset) {
        return +load_padded<BigEndian<std::uint16_t>>(as_bytes(file), offset);
    };
    EXPECT_EQ(word(1), word(128) + word(130));
    // The names start as many 128-byte blocks past the first one as the word at 128 says: with 3
    // there, at byte 512. Each name follows its length byte, so the three take 6 + 7 + 3 = 16
    // bytes, and 112 fill bytes complete the block.
    EXPECT_EQ(file.substr(128 * (1 + word(128)), 128), "\x05TOTAL\x06ORDERS\x02OK" + std::string(112, '\xB5'));
    EXPECT_EQ(file.substr(64, 6), "3.0.01");

    // Opening as another version before loading tells the two version fields apart: version stays
    // that of the first save, while saved_by takes the saver's 4.1.23 as bytes, 23 being hex 17.
    // The counter reaches 2 because the loaded file brings its 1 along.
    ASSERT_TRUE(screenset.open({}, "4.1.23"));
    ASSERT_TRUE(screenset.load(path));
    EXPECT_TRUE(controls.find_anywhere("OK"));
    ASSERT_TRUE(screenset.save(path));
    const DbHeadRecord saved = *header.read();
    EXPECT_EQ(saved.save_counter, 2);
    EXPECT_EQ(saved.version, "3.0.01");
    EXPECT_EQ(hex(bytes_of(saved.saved_by)), "04 01 17");
}

TEST_F(Saving, ALoadedHeaderIsKeptAndOnlyAProvisionalVersionReplaced) {
    ASSERT_TRUE(screenset.open({}, "a.b.cc"));
    // A field that no save sets by itself, so finding it again after the load and the second save
    // shows that the header was carried over and not made anew.
    change_header([](DbHeadRecord& record) { record.first_window = "MAIN"; });
    ASSERT_TRUE(screenset.save(path));
    ASSERT_TRUE(screenset.open({}, "3.0.01"));
    ASSERT_TRUE(screenset.load(path));
    ASSERT_TRUE(screenset.save(path));
    EXPECT_EQ(header.read()->version, "3.0.01");
    EXPECT_EQ(header.read()->first_window, "MAIN");
}

TEST_F(Saving, ReadsAndWritesTheHeaderOnceAndHandsTheStoreTheCallersOwnName) {
    add_window("ORDERS");
    add_button("OK");
    // Marks the address numbering before the save. If this one is n, the caller's name takes n + 1
    // and the one added afterwards n + 2, so a difference of 2 leaves no room for a further
    // address made on the way.
    const Address before = runtime.addresses.add({});
    {
        // Counting starts after the window and the button are added, so the figures are those of
        // the save alone.
        const HeaderTraffic traffic(library.store());
        ASSERT_TRUE(screenset.save(path));
        // The image is built from the header as read, and the new save counter goes in with the one write.
        EXPECT_EQ(traffic.reads, 1);
        EXPECT_EQ(traffic.writes, 1);
    }
    // The name's only address is the one that the caller put into its block.
    const Address after = runtime.addresses.add({});
    EXPECT_EQ(number_of(after) - number_of(before), 2u);
    EXPECT_EQ(header.read()->save_counter, 1);
}

TEST_F(Saving, ARunTimeOnlyFileCannotBeLoaded) {
    ASSERT_TRUE(screenset.save(path, true));
    // Four blocks of 128 bytes: the first one and three more.
    EXPECT_EQ(directory.read("orders.gs").size(), 128u + 384);
    EXPECT_EQ(code_of(screenset.load(path)), 217);
    EXPECT_EQ(screenset.load(directory / "absent.gs").error().name, directory / "absent.gs");
}

TEST_F(Saving, ABuildKeepsTheCurrentObjectAndItsUnstoredControls) {
    const StoreHandle first = add_window("FIRST");
    add_window("LAST");
    // Goes back to the window that was added first. Had the build left LAST selected,
    // control_names() below would not list FRESH.
    ASSERT_TRUE(windows.select(first));
    // The check box is given data but is never stored, yet the built image must have its name, at
    // index 2 after the two windows.
    ASSERT_TRUE(controls.put_data(*controls.add({ControlKind::check_box}, "FRESH"), VariableData{}.encode()));
    EXPECT_EQ(BuiltImage(*this).name(2), "FRESH");
    EXPECT_THAT(control_names(), ElementsAre("FRESH"));
    EXPECT_EQ(code_of(screenset.build_image(HeapId::none, HeapId::none)), 1902);
}

TEST_F(Saving, LargeEmbeddedDataIsSaved) {
    add_window("W");
    const ByteBuffer piece(64000, 'x');
    // The declared length of 128000 is the sum of the two blobs of 64000; the first blob slot
    // stays 0.
    add_control("PICTURE", {.kind = ControlKind::ole_object, .saved_data_length = 128000},
                {.blobs = {0, *store.write_blob(0, piece), *store.write_blob(0, piece)}});
    add_button("AFTER", "Go");
    ASSERT_TRUE(screenset.save(path));
    ASSERT_TRUE(screenset.load(path));

    const BuiltImage image(*this);
    EXPECT_EQ(image.record(3) - image.record(2), 128040u);
    // The entry holds just the low 16 bits of the record's length: 128040 - 65536 = 62504. The
    // full distance shows in the record positions compared above.
    EXPECT_EQ(image.word(image.entry(2) + 7), 128040u % 65536);
    // Finding the next control's text at its place shows that the records after the large one are
    // not shifted.
    EXPECT_EQ(image.text(image.record(3) + 31, 2), "Go");
}

TEST_F(Saving, TooManyNamesAreRefusedBeforeTheFileIsTouched) {
    ASSERT_TRUE(screenset.save(path));
    const std::string before = directory.read("orders.gs");
    // Counting from 10000 keeps the names distinct and equally long. Each has 25 + 5 characters
    // and a length byte, so 2200 of them need 68200 bytes, more than a 16-bit size can express.
    for (int i = 0; i < 2200; ++i) add_field(std::string(25, 'F') + std::to_string(10000 + i));
    EXPECT_EQ(code_of(screenset.save(path)), 1902);
    EXPECT_EQ(directory.read("orders.gs"), before);
}

TEST_F(Saving, ADataBlockOfTenGigabytesIsRefusedForItsSize) {
    ASSERT_TRUE(screenset.save(path));
    const std::string before = directory.read("orders.gs");
    // For a group the number is how often it repeats, for LINE it is a length: 1000 * 1000 * 10000
    // is ten thousand million bytes. In 32 bits that product would wrap to 1410065408, so the size
    // has to be worked out in a wider type to be refused.
    const StoreHandle rows = add_field("ROWS", FieldType::group, 1000);
    add_field("LINE", FieldType::alphanumeric, 10000, add_field("LINES", FieldType::group, 1000, rows));
    EXPECT_EQ(screenset.save(path).error().code, DbError::data_block_too_large);
    EXPECT_EQ(directory.read("orders.gs"), before);
}

TEST_F(Saving, ABuildThatFailsStillKeepsTheFixedVersionButCountsNoSave) {
    ASSERT_TRUE(screenset.save(path));
    const StoreHandle rows = add_field("ROWS", FieldType::group, 1000);
    const StoreHandle lines = add_field("LINES", FieldType::group, 1000, rows);
    struct Build {
        const char* which;
        std::function<DbOutcome()> run;
    };
    // The order of the two builds counts. The second adds LINE, which makes the data block too
    // large for good, so the first has to run before it in order to fail for its missing heaps
    // alone.
    for (const Build& build : {Build{"a test run with nowhere to put its image",
                                     [&] { return screenset.build_image(HeapId::none, HeapId::none); }},
                               Build{"a save of a data block too large", [&] {
                                         add_field("LINE", FieldType::alphanumeric, 10000, lines);
                                         return screenset.save(path);
                                     }}}) {
        SCOPED_TRACE(build.which);
        // Puts the provisional version back for each build, since the one before has already
        // replaced it. It happens outside the counted block, so this write is not among those
        // expected.
        change_header([](DbHeadRecord& record) { record.version = "a.b.cc"; });
        {
            const HeaderTraffic traffic(library.store());
            ASSERT_FALSE(build.run());
            EXPECT_EQ(traffic.writes, 1);
        }
        // The version is put right before the image is built, the save counter only once it is there to be saved.
        EXPECT_EQ(header.read()->version, "3.0.01");
        EXPECT_EQ(header.read()->save_counter, 1);
    }
}

TEST_F(Saving, ASaveThatTheDiskRefusesLeavesTheHeaderUnstamped) {
    ASSERT_TRUE(screenset.save(path));
    const DbHeadRecord before = *header.read();
    // A version other than that of the first save, so that a stamp set too early would change
    // saved_by as well as the counter.
    ASSERT_TRUE(screenset.open({}, "4.1.23"));
    ASSERT_TRUE(screenset.load(path));

    files.fail_operation("write", FileStatus::no_space);
    EXPECT_EQ(code_of(screenset.save(path)), 294);
    files.mend();
    // Neither the count of saves nor the version that saved last may tell of a file that was not written.
    EXPECT_EQ(hex(bytes_of(*header.read())), hex(bytes_of(before)));

    // The retry takes the counter from 1 to 2, so the refused save was not counted. Loading again
    // afterwards shows that the stamp is in the file and not just in the store.
    ASSERT_TRUE(screenset.save(path));
    ASSERT_TRUE(screenset.load(path));
    EXPECT_EQ(header.read()->save_counter, 2);
    EXPECT_EQ(hex(bytes_of(header.read()->saved_by)), "04 01 17");
}

TEST_F(Saving, AFileThatAnotherPainterHoldsIsLoadedButNotOverwritten) {
    const std::string held = directory.write("My Forms/a.gs");
    ASSERT_TRUE(screenset.save(held));
    ASSERT_TRUE(screenset.load(held));

    TestScreenset second;
    EXPECT_EQ(code_of(second.screenset.load(held)), 330);
    // The slash operator binds before the plus, so the whole path ends up between quotes. Neither
    // the quotes nor the "./" may hide that this is the held file.
    EXPECT_EQ(code_of(second.screenset.save('"' + directory / "My Forms/./a.gs\"")), 331);
    EXPECT_EQ(code_of(second.screenset.save("   ")), 331);
    EXPECT_TRUE(second.screenset.save(directory / "My Forms/b.gs"));

    // Saving over a file that another painter holds answers 232. The second painter got 331 above
    // for a file whose load had answered 330.
    EXPECT_EQ(code_of(screenset.save(directory / "My Forms/b.gs")), 232);
    second.screenset.release_file();
    EXPECT_TRUE(screenset.load(directory / "My Forms/b.gs"));
    // Loading b.gs moved the first painter's hold to it, so ending that painter is what lets the
    // second load it.
    screenset.end();
    EXPECT_TRUE(second.screenset.load(directory / "My Forms/b.gs"));
}

TEST_F(Saving, AFailedSaveLeavesTheFormerFileHeldOrRefused) {
    const std::string other = directory.write("other.gs");
    ASSERT_TRUE(screenset.save(path));
    TestScreenset second;
    files.fail_operation("write", FileStatus::no_space);
    // A failed save must not give up the hold on orders.gs, whether it was aimed at that file or
    // at another one.
    for (const std::string& target : {path, other}) {
        EXPECT_EQ(code_of(screenset.save(target)), 294);
        EXPECT_EQ(code_of(second.screenset.load(path)), 330) << target;
    }
    files.mend();

    // The second painter's screenset is stale, and must not replace the first one's work even after that has ended.
    EXPECT_EQ(code_of(second.screenset.save(directory / "absent/orders.gs")), 291);
    ASSERT_TRUE(screenset.save(path));
    screenset.end();
    // Ending the first painter frees the file, but the second still has what it loaded while the
    // file was held, and its failed save to another folder did not lift the refusal.
    EXPECT_EQ(code_of(second.screenset.save(path)), 331);
}

TEST_F(Saving, ACopyLeavesTheHoldOnTheScreensetsOwnFile) {
    ASSERT_TRUE(screenset.save(path));
    ASSERT_TRUE(screenset.save_copy(directory / "backup.gs"));

    TestScreenset second;
    EXPECT_TRUE(second.screenset.load(directory / "backup.gs"));
    EXPECT_EQ(code_of(second.screenset.load(path)), 330);
}

// Adds font styles to the fixture. Definitions are written either by a normal save or by write(),
// which asks for the font file alone.
struct FontFiles : Saving {
    // The style also gets a use, because an unused one is not saved. A failing ASSERT leaves this
    // helper but not the test that called it.
    void add_style(const char* name, std::uint32_t attributes = 0) {
        ASSERT_TRUE(fonts.add_use(
            fonts.add({.point_size = 12, .attributes = attributes, .style_name = name}, "Serif")->record.index));
    }
    int write(std::string_view screenset_name) {
        return code_of(screenset.generate(DbSaveFunction::write_font_file, screenset_name));
    }

    FontClient fonts{library.database()};
    // The text expected for the style "BIG TEXT" as well as for "BIG": the name is written up to
    // its first blank. The three attributes stand for the three bits set in 0x20108.
    const std::string title =
        "FONT-RECORD STYLENAME BIG\n   TYPEFACE \"Serif\"\n   POINTSIZE 12\n"
        "   ATTRIBUTES PROPORTIONAL,BOLD,SYSTEM-MONOSPACED\nEND-RECORD\n";
};

TEST_F(FontFiles, EverySaveButNoTestRunAppendsTheNamedStyles) {
    add_style("");
    // The one style so far has no name, so there is nothing to define: the answer is 333 and no
    // file appears.
    EXPECT_EQ(write(path), 333);
    add_style("BIG TEXT", 0x20108);
    EXPECT_EQ(BuiltImage(*this).failure.code, DbError::none);
    EXPECT_THAT(directory.names(), IsEmpty());

    ASSERT_TRUE(screenset.save(path));
    // The second save shows that definitions are appended: the section and its record stand in the
    // file twice.
    ASSERT_TRUE(screenset.save(path));
    EXPECT_EQ(directory.read("orders.dft"), "[OS2]\n" + title + "[OS2]\n" + title);
}

TEST_F(FontFiles, ASectionListsTheStylesOfItsOwnPlatformCode) {
    const std::pair<const char*, int> platforms[] = {{"UNKNOWN", 77}, {"UNIX", 129}, {"DOS", 3},
                                                     {"ODD", 15},     {"SUN", 128},  {"PC", 1}};
    for (const auto& [name, code] : platforms) add_style(name);
    ASSERT_TRUE(screenset.save(path));
    // Only a file can give a style another platform: its code follows the name in the stored table.
    std::string file = directory.read("orders.gs");
    // The last occurrence of the padded name is taken as the one in the stored table, and the code
    // is the byte right after its 16 characters.
    for (const auto& [name, code] : platforms) file[file.rfind(Text<16>(name).padded()) + 16] = static_cast<char>(code);
    // The new name gives the definitions a file of their own, mixed.dft, apart from those that the
    // save above wrote to orders.dft.
    ASSERT_TRUE(screenset.load(directory.write("mixed.gs", file)));

    ASSERT_EQ(write(directory / "mixed.gs"), 0);
    const auto record = [](std::string_view name) {
        return "FONT-RECORD STYLENAME " + std::string(name) +
               "\n   TYPEFACE \"Serif\"\n   POINTSIZE 12\n   ATTRIBUTES\nEND-RECORD\n";
    };
    // Codes 3, 129 and 77 bring their sections in without being listed in them.
    EXPECT_EQ(directory.read("mixed.dft"),
              "[DOS]\n" + record("PC") + "[UNIX]\n" + record("SUN") + "[UNKNOWN]\n" + record("ODD"));
}

TEST_F(FontFiles, TheHeaderCanNameTheFile) {
    add_style("BIG", 0x20108);
    // With neither a screenset name nor a name in the header there is nothing to derive the file
    // from.
    EXPECT_EQ(write(""), 291);
    ASSERT_TRUE(header.write_text(HeaderText::font_file, "$HOME/fonts"));
    // That leads out of the folder of the screenset, here the current directory, until the person agrees.
    EXPECT_EQ(write(""), 334);
    // The agreement is for the final path, with $HOME resolved and .dft added, whereas the
    // FILENAME line keeps the header's spelling.
    runtime.agreed_writes.agree(directory / "fonts.dft");
    EXPECT_EQ(write(""), 0);
    EXPECT_EQ(directory.read("fonts.dft"), "\nFILENAME $HOME/fonts\n[OS2]\n" + title);

    ASSERT_TRUE(header.write_text(HeaderText::font_file, "$HOME/fonts.dft"));
    EXPECT_EQ(code_of(screenset.save(path)), 329);

    // Another spelling of the extension is another file, so the definitions go beside it.
    ASSERT_TRUE(header.write_text(HeaderText::font_file, "$HOME/fonts.DFT"));
    ASSERT_TRUE(screenset.save(path));
    EXPECT_EQ(directory.read("fonts.dft"),
              "\nFILENAME $HOME/fonts\n[OS2]\n" + title + "\nFILENAME $HOME/fonts.DFT\n[OS2]\n" + title);
}

TEST_F(FontFiles, TheHeadersFontIsAlwaysOneThatTheFileHas) {
    const auto set_font = [&](std::uint16_t index) {
        change_header([&](DbHeadRecord& record) {
            // The identifier is a landmark: the test finds the header record in the file's bytes
            // by it further down.
            record.screenset_id = "FONTS";
            record.default_font = index;
        });
    };
    // A style that nothing uses is not saved, so the header cannot keep it.
    const std::uint8_t spare = fonts.add({.point_size = 12, .style_name = "SPARE"}, "Serif")->record.index;
    set_font(spare);
    ASSERT_TRUE(screenset.save(path));
    EXPECT_EQ(header.read()->default_font, 0);
    ASSERT_TRUE(screenset.load(path));
    EXPECT_FALSE(fonts.find("SPARE"));
    // The freed place is given out again, so a header still naming it would silently switch the
    // screenset to OTHER.
    EXPECT_EQ(fonts.add({.point_size = 14, .style_name = "OTHER"}, "Serif")->record.index, spare);
    EXPECT_EQ(header.read()->default_font, 0) << "a new style in the same place is not the screenset's font";

    add_style("BIG");
    const std::uint8_t big = fonts.find("BIG")->record.index;
    set_font(big);
    ASSERT_TRUE(screenset.save(path));
    EXPECT_EQ(header.read()->default_font, big);

    // As a file saved before could: the header names a place where the file has no style.
    std::string file = directory.read("orders.gs");
    // Goes back from the identifier to the start of the record by the field's offset.
    const std::size_t record = file.rfind(Text<8>("FONTS").padded()) - offsetof(DbHeadRecord, screenset_id);
    // Numbers are stored high byte first, and the high byte is already 0 because the index fits in
    // one byte. Setting the low byte therefore makes the index 9.
    file[record + offsetof(DbHeadRecord, default_font) + 1] = 9;
    ASSERT_TRUE(screenset.load(directory.write("stale.gs", file)));
    EXPECT_EQ(header.read()->default_font, 0);

    // Another painter holding that file changes nothing of it.
    TestScreenset second;
    EXPECT_EQ(code_of(second.screenset.load(directory / "stale.gs")), 330);
    EXPECT_EQ(second.header.read()->default_font, 0);
}

TEST_F(FontFiles, AFailureIsReportedButDoesNotStopASave) {
    add_style("BIG");
    files.fail_operation("write", FileStatus::no_space);
    EXPECT_EQ(write(path), 294);
    files.mend();

    // Writing a file below orders.dft makes that name a folder, so it cannot be opened as a file.
    // The save still succeeds and leaves exactly one line on the console.
    directory.write("orders.dft/in the way");
    EXPECT_TRUE(screenset.save(path));
    EXPECT_THAT(console.lines, ElementsAre(HasSubstr("orders.dft could not be opened")));
}

}  // namespace
}  // namespace qv::test
