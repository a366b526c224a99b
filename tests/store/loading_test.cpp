/*
 * Patches, truncates and rewrites screenset files byte by byte and checks the status of the load
 * and what the store then holds. The bytes come either from sample_file(), which saves a filled
 * store, or from old_file(), which lays out a file of an earlier version. Layout::number then
 * overwrites single numbers at offsets computed from sizes and handles in the file. load_damaged()
 * also checks that a failed load leaves nothing behind.
 */
#include "sample_files.h"

namespace qv::test {
namespace {

struct Loading : StoreTest {
    /// Loads over a store that holds something, which a failure must leave empty.
    FsiStatus load_damaged(ConstBytes file) {
        (void)store.add_object({}, "FORMER");
        const FsiStatus status = load(file).status;
        if (status != ok) {
            EXPECT_EQ(dump(store), empty);
        }
        return status;
    }

    ByteBuffer sample_file() {
        fill_with_sample(*this);
        save();
        return saved_file();
    }

    // Both results are used unchecked, so a file with the window "W" and at least one control in
    // it must have been loaded before.
    StoredControl only_control() {
        store.select_object(owner("W"));
        return *store.next_control();
    }

    const std::string empty = dump(store);
};

std::size_t number_at(ConstBytes file, std::size_t offset) {
    return load_padded<BigEndian<std::uint32_t>>(file, offset);
}

TEST_F(Loading, DamageIsReportedAndLeavesAnEmptyStore) {
    const ByteBuffer file = sample_file();
    // The head takes 128 bytes, and as no run-time part was saved, the control record of 155 bytes
    // follows at once. Behind it lie fields, data, blobs, objects, buckets, names and
    // dependencies. Each start is the one before plus a size read from the control record, except
    // that the buckets always take 1028 bytes, 257 numbers of four.
    const std::size_t control = 128;
    const std::size_t fields = control + 155;
    const std::size_t data = fields + number_at(file, control + 55);
    const std::size_t blobs = data + number_at(file, control + 25);
    const std::size_t objects = blobs + number_at(file, control + 39);
    const std::size_t buckets = objects + number_at(file, control + 11);
    const std::size_t names = buckets + 1028;
    const std::size_t dependencies = names + number_at(file, control + 73);
    // A handle counts from 1 within its heap, so taking 1 off gives the offset of the block, and 5
    // more skip its head. Handle 96 thus means a block at offset 95 with its contents at 100.
    const std::size_t table = objects + number_at(file, objects + 75) - 1 + 5;
    const std::size_t fonts = data + number_at(file, control + 95) - 1 + 5;
    const std::size_t colors = data + number_at(file, control + 99) - 1 + 5;
    const std::size_t free_name = number_at(file, control + 77);
    const std::size_t screenset_list = data + number_at(file, control + 91) - 1 + 5;
    const std::size_t object_list = data + number_at(file, objects + 71) - 1 + 5;
    const std::size_t screensets_blob = number_at(file, screenset_list + 1);

    // Rows that give no status expect not_screenset.
    struct Damage {
        const char* what;
        std::size_t offset, width, value;
        FsiStatus status = FsiStatus::not_screenset;
    };
    // Lower version bytes are newer: a save writes 0xE4, so 0xE3 lies in the future and 0xF6
    // before 0xF5, which still loads. Several loop rows set a link to 1, the handle of the first
    // record. A name takes 65 bytes, so 66 is the handle of the second one.
    for (const Damage& damage :
         std::vector<Damage>{{"first mark", 0, 1, 4, FsiStatus::not_a_file},
                             {"second mark", 63, 1, 7},
                             {"run-time part longer than the file", 1, 2, 0xFFFF},
                             {"version never issued", control, 1, 0xEF},
                             {"version from the future", control, 1, 0xE3},
                             {"version too old", control, 1, 0xF6},
                             {"huge heap", control + 25, 4, 0xFFFFFFFF},
                             {"object count", control + 111, 2, 9},
                             {"objects in a loop", objects + number_at(file, control + 7) - 1 + 87, 4, 1},
                             {"parents in a loop", objects + 83, 4, name_handle("CHILD")},
                             {"object with another's name", objects + 67, 4, name_handle("OK")},
                             {"title inside a blob", objects + 59, 4, 2},
                             {"two owners of one block", objects + 71, 4, 1},
                             {"title on the screenset's blob", objects + 59, 4, screensets_blob},
                             {"action bar on the title's blob", objects + 63, 4, number_at(file, objects + 59)},
                             {"two lists name one blob", object_list + 1, 4, screensets_blob},
                             {"extra block on the control table", objects + 79, 4, number_at(file, objects + 75)},
                             {"fields in a loop", fields + 30, 4, 1},
                             {"group in itself", fields + 22, 4, 1},
                             {"block longer than its capacity", data + 1, 2, 500},
                             {"blob past the end", blobs + 3, 2, 0xFFFF},
                             {"more slots than bytes", table, 2, 200},
                             {"slots in a loop", table + 8 + 8, 2, 1},
                             {"parent slot out of range", table + 8 + 2, 2, 99},
                             {"name leading into another chain", names, 4, 66},
                             {"name in the wrong bucket", names + 31, 1, 'Q'},
                             {"free names in a loop", names + free_name - 1 + 4, 4, free_name},
                             {"bucket out of range", buckets, 4, 0x7FFFFFFF},
                             {"dependency in a loop", dependencies + 10, 4, 1},
                             {"dependency on no name", dependencies + 6, 4, 0x10000},
                             {"more fonts than bytes", fonts + 2, 2, 50},
                             {"font with a built-in index", fonts + 16 + 4, 1, 1},
                             {"font image of another version", fonts, 2, 3, FsiStatus::font_image},
                             {"colour image of another version", colors, 2, 2, FsiStatus::color_image}}) {
        SCOPED_TRACE(damage.what);
        EXPECT_EQ(load_damaged(Layout().then(file).number(damage.offset, damage.width, damage.value)), damage.status);
    }

    // The dependencies come last, and what follows them only fills the file up to a multiple of
    // 128. A file cut exactly here still loads; one byte less does not.
    const std::size_t used = dependencies + number_at(file, control + 83);
    // With 64 bytes both marks, at 0 and 63, are still present, so the status differs from that of
    // the empty file.
    for (const std::size_t length : {std::size_t{64}, control, fields + 1, objects, names, used - 1}) {
        EXPECT_EQ(load_damaged(ConstBytes(file).first(length)), FsiStatus::not_screenset) << length;
    }
    EXPECT_EQ(load_damaged({}), FsiStatus::not_a_file);
    EXPECT_EQ(load_damaged(ConstBytes(file).first(used)), ok);
}

TEST_F(Loading, ANameThatLeadsBackToItselfIsCutByTheFirstLookUpPastIt) {
    const ByteBuffer file = sample_file();
    const std::size_t control = 128;
    const std::size_t objects =
        control + 155 + number_at(file, control + 55) + number_at(file, control + 25) + number_at(file, control + 39);
    const std::size_t names = objects + number_at(file, control + 11) + 1028;
    // The first four bytes of a name link it to the next one in its bucket, so 1 makes the first
    // name its own successor. The load accepts this, unlike a link into another bucket's chain.
    ASSERT_EQ(load(Layout().then(file).number(names, 4, 1)).status, ok);

    EXPECT_EQ(store.find_name(FsiName("ORDER"))->handle, 1u);
    // ORDFP hashes as ORDER does, so its look-up goes past the first name, and only once hears of the loop.
    EXPECT_EQ(store.find_name(FsiName("ORDFP")).error(), FsiStatus::name_loop);
    EXPECT_EQ(store.find_name(FsiName("ORDFP")).error(), FsiStatus::no_name);
    ASSERT_TRUE(store.add_name({.name = FsiName("ORDFP"), .kind = NameKind::action_bar_item}));
    EXPECT_TRUE(store.find_name(FsiName("ORDER")));

    // The limit of 100 turns a loop that is still there into a failed check instead of an endless
    // test.
    std::size_t walked = 0;
    for (auto name = store.next_name(); name && walked < 100; name = store.next_name(name->handle)) ++walked;
    save();
    ASSERT_EQ(load(saved_file()).status, ok);
    std::size_t reloaded = 0;
    for (auto name = store.next_name(); name && reloaded < 100; name = store.next_name(name->handle)) ++reloaded;
    EXPECT_EQ(reloaded, walked);
    EXPECT_LT(walked, 100u);
}

TEST_F(Loading, AFileOutOfReachIsToldFromOneThatCannotBeRead) {
    const ByteBuffer file = sample_file();
    EXPECT_EQ(store.load(directory / "missing.gs").status, FsiStatus::file_open);
    files.fail_operation("open", FileStatus::held);
    EXPECT_EQ(load_damaged(file), FsiStatus::file_locked);
    files.fail_operation("read");
    EXPECT_EQ(load_damaged(file), FsiStatus::not_screenset);
}

TEST_F(Loading, AFontImageOfTheFirstVersionHasShorterEntries) {
    store.add_font_use(store.add_font({.style_name = "OLD"}, "Serif")->index);
    save();
    Layout file;
    // There are no fields, so the data heap begins right behind the control record. Its first
    // block is the font table, whose version stands at 128 + 155 + 5 = 288.
    const std::size_t image = 128 + 155 + 5;
    file.then(saved_file()).number(image, 2, 1);
    // In version 1 the face stands at offset 37 of an entry, behind the table's head of 16 bytes.
    // Reading it back from there shows that the shorter layout was applied.
    copy_padded(as_bytes("Serif"), Bytes(file).subspan(image + 16 + 37, 6));
    ASSERT_EQ(load(file).status, ok);
    EXPECT_EQ(store.font(3)->face, "Serif");
}

TEST_F(Loading, EveryVersionArrivesInTheCurrentLayout) {
    // Without this, a version such as 0xEE ends with a portability warning instead of ok.
    runtime.environment.set("QV-PORTABLE", "true");
    for (int version = 0xE4; version <= 0xF5; ++version) {
        if (version == 0xEF) continue;
        SCOPED_TRACE(version);
        const LoadOutcome outcome = load(old_file(version));
        ASSERT_EQ(outcome.status, ok);
        EXPECT_EQ(outcome.converted, version >= 0xF0);

        // Coordinates of 0xF5 are multiplied by four, so x goes from 10 to 40.
        const int unit = version == 0xF5 ? 4 : 1;
        const FsiObjectBlock object{.x = 10 * unit,
                                    .y = 20 * unit,
                                    .width = 100 * unit,
                                    .height = 50 * unit,
                                    .foreground = version >= 0xF0 ? 0 : 9};
        const FsiObjectBlock loaded = store.object(owner("W"))->block;
        EXPECT_EQ(hex(bytes_of(loaded)), hex(bytes_of(object)));

        // Behind the kind, an offset in this record is the one in the slot of 106 bytes less 18: x
        // moves from 20 to 2, the height from 40 to 22.
        Layout control(88);
        control.number(0, 2, 3).number(2, 4, 5 * unit).number(6, 4, 6 * unit).number(10, 4, 0x100);
        control.number(22, 2, 40 * unit).number(24, 2, 60 * unit).number(34, 2, 0x4001);
        control.number(36, 1, version >= 0xF2 ? 0 : 7).number(50, 4, version >= 0xED ? 0x2020 : 0x01014141);
        if (version < 0xF0) control.number(56, 4, 9).number(60, 4, 9);
        const ControlRecord record = only_control().record;
        EXPECT_EQ(hex(bytes_of(record)), hex(control));

        // The text always ends up behind 16 bytes. Files from 0xEC up store only eight of them,
        // and the others arrive as zeros.
        Layout text(16);
        text.number(0, 2, 3 * unit).number(2, 2, 4 * unit).number(4, 4, version >= 0xF2 ? 0x02000000 : 0x02010701);
        EXPECT_EQ(hex(*store.object_extra(owner("W"))), hex(text.then(as_bytes("Hi"))));

        // The save writes the current version, so the second load has nothing left to convert and
        // must give the same contents.
        const std::string converted = dump(store);
        ASSERT_EQ(save(), ok);
        EXPECT_FALSE(store.load(path).converted);
        EXPECT_EQ(dump(store), converted);
    }
}

TEST_F(Loading, SomeKindsOfControlHaveConversionsOfTheirOwn) {
    const auto control_of = [&](int version, ControlKind kind) {
        EXPECT_TRUE(load(old_file(version, number_of(kind))).loaded());
        return only_control();
    };
    // The hex text has three characters a byte, so 21 skips the seven bytes before the six words.
    // The file stores these low byte first; 0xF1 gets them swapped, 0xF0 leaves them as they are.
    const auto scroll_range = [&](int version) {
        return hex(*store.control_data(control_of(version, ControlKind::scroll_bar).slot)).substr(21);
    };
    EXPECT_EQ(scroll_range(0xF1), "00 01 00 02 00 03 00 04 00 05 00 06");
    EXPECT_EQ(scroll_range(0xF0), "01 00 02 00 03 00 04 00 05 00 06 00");

    EXPECT_EQ(control_of(0xF4, ControlKind::entry_field).record.height, 8);
    EXPECT_EQ(control_of(0xF4, ControlKind::entry_field).record.width, 36);
    EXPECT_EQ(control_of(0xF3, ControlKind::entry_field).record.width, 60);

    EXPECT_EQ(control_of(0xF0, ControlKind::control_group).record.options, 0);

    // For 0xE6 the style 0x100 and the two nines at 56 and 60 are cleared, while 0xE5 keeps its
    // style.
    const ControlRecord reset = control_of(0xE6, ControlKind::user_control).record;
    EXPECT_EQ(reset.style, 0u);
    EXPECT_EQ(hex(bytes_of(reset).subspan(56, 8)), "00 00 00 00 00 00 00 00");
    EXPECT_EQ(control_of(0xE5, ControlKind::user_control).record.style, 0x100u);
}

TEST_F(Loading, APortabilityWarningHidesTheOneAboutOldOleObjects) {
    struct Case {
        int version, kind;
        const char* portable;
        int status;
    };
    // The first word of the variable decides, in upper or lower case: "True enough" passes as
    // true, "TRUEST" and " TRUE" do not. Kind 14 in 0xEE gives 245 only once the variable is true,
    // and 239 until then.
    for (const Case& each : std::vector<Case>{{0xEE, 3, "", 239},
                                              {0xEE, 3, "true", 0},
                                              {0xEE, 14, "", 239},
                                              {0xEE, 14, "TRUE", 245},
                                              {0xE5, 3, "TRUEST", 248},
                                              {0xE5, 3, " TRUE", 248},
                                              {0xE5, 3, "True enough", 0},
                                              {0xE8, 14, "", 245},
                                              {0xE7, 14, "", 0}}) {
        runtime.environment.set("QV-PORTABLE", each.portable);
        EXPECT_EQ(load(old_file(each.version, each.kind)).status, FsiStatus(each.status))
            << each.version << each.portable;
        // The statuses here are warnings, so the window must have been loaded in each case.
        EXPECT_TRUE(exists("W"));
    }
}

TEST_F(Loading, ConversionsDoNotTrustOldBlocksEither) {
    // The offsets follow old_file(): 19 bytes of data, the object of 95, then a table of 6 + 45,
    // with a head of 5 before each block. One byte in each block is raised to 200, more than the
    // block holds.
    const std::size_t data = 128 + 155 + 5;
    const std::size_t table = data + 19 + 95 + 5;
    const std::size_t texts = table + 6 + 45 + 5;
    for (const std::size_t count : {data, table + 1, texts + 4}) {
        EXPECT_EQ(load_damaged(Layout().then(old_file(0xF5, 8)).number(count, 1, 200)), FsiStatus::not_screenset)
            << count;
    }
}

}  // namespace
}  // namespace qv::test
