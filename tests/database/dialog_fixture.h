// A small screenset for the dialog tests, and `db-pda` spoken to in lines of text.
#pragma once

#include <gmock/gmock.h>

#include "database/dialog/dialog_owner.h"
#include "database/dialog/line_text.h"
#include "interfaces/db_functions.h"
#include "interfaces/db_pmfa_record.h"
#include "interfaces/variable_data.h"
#include "library/library.h"
#include "store/store_client.h"
#include "support/test_runtime.h"

namespace qv::test {

using Lines = std::vector<std::string>;

// Every call to `db-pda` goes through the same `block`, `line` and `description`. What a call
// leaves there is the input of the next one unless it is set again, so a test has to look at a
// result before it makes another call.
struct DialogFixture : ::testing::Test, TestRuntime {
    using Pda = DbPdaFunction;
    using Owner = dialog::DialogOwner;

    // The database is opened first, as fields and objects need an open screenset to go into.
    DialogFixture() {
        FsiControlBlock storage_open;
        ScreensetHeader header;
        VersionText version = "3.0.01";
        runtime.programs.call("qv-db", {bytes_of(block), bytes_of(storage_open), bytes_of(header), bytes_of(version)});

        add_field("TOTAL", FieldType::numeric);
        add_field("ROW", FieldType::numeric);
        add_field("TITLE", FieldType::alphanumeric);
        add_field("WIDE", FieldType::national);
        add_field("THING", FieldType::object_reference);
        // The one field in a group, so the one that the tests give a subscript, as in PRICE(3).
        add_field("PRICE", FieldType::numeric, *store.add_group(FsiFieldKey::of(GroupDefinition{5}), "LINES"));

        add_object("NOTE", ObjectClass::message_box);
        add_object("PAGE-1", ObjectClass::notebook_page);
        orders = {DialogLevel::window, add_object("ORDERS", ObjectClass::window)};
        // Controls go to the selected object, so ORDERS is selected before they are added, and
        // they are stored before OTHER is selected. OTHER stays selected at the end: a test that
        // wants the controls of ORDERS has to select it again.
        store.select_object(orders.window);
        button = {DialogLevel::control, orders.window, *store.add_control({ControlKind::push_button}, "OK")};
        EXPECT_TRUE(store.add_control({ControlKind::list_box}, "ITEMS"));
        EXPECT_TRUE(store.add_control({ControlKind::scroll_bar}, "SLIDER"));
        store.store_controls();
        store.select_object(add_object("OTHER", ObjectClass::window));
    }

    // A `group` of 0 leaves the field outside any group.
    void add_field(const char* name, FieldType type, StoreHandle group = 0) {
        DbControlBlock request{.function = number_of(DbPmfaFunction::add_field), .second_key = group, .name = name};
        DbPmfaRecord record{.type = type, .size = 4};
        std::array<std::uint8_t, 256> area{};
        runtime.programs.call("db-pmfa", {bytes_of(request), bytes_of(record), area});
        EXPECT_EQ(request.error_code, DbError::none);
    }

    StoreHandle add_object(const char* name, ObjectClass object_class) {
        FsiObjectBlock object;
        object.set_object_class(object_class);
        return *store.add_object(object, name);
    }

    /// The error code, as a number.
    int call(Pda function, const Owner& owner = {}) {
        // An owner left out stands for the screenset's own dialog.
        block.function = number_of(function);
        block.dialog_level = owner.level;
        block.record_key = owner.window;
        block.second_key = owner.control;
        runtime.programs.call("db-pda", {bytes_of(block), bytes_of(line), bytes_of(description)});
        return number_of(block.error_code.value());
    }

    // `text` has to be a line that split_line accepts. The flag is set after the split, which
    // replaces the whole record.
    int send(Pda function, std::string_view text, const Owner& owner = {}) {
        line = *dialog::split_line(text);
        line.store_flag = 1;
        return call(function, owner);
    }

    // A refused line fails the test but does not stop the lines after it.
    void add(const Lines& lines) {
        for (const std::string& text : lines) EXPECT_EQ(send(Pda::add_line, text), 0) << text;
    }

    // A failed assertion here ends only this function, and the test that called it goes on.
    void write(const Lines& lines, const Owner& owner = {}) {
        ASSERT_EQ(call(Pda::open_table_build, owner), 0);
        add(lines);
        ASSERT_EQ(call(Pda::build_and_store_table, owner), 0);
    }

    Lines read(const Owner& owner = {}) {
        Lines lines;
        EXPECT_EQ(call(Pda::open_for_reading, owner), 0);
        while (call(Pda::get_next_dialog_line) == 0) lines.push_back(dialog::text_of_line(line));
        // The loop stops at any error, so this tells the proper end of the dialog from a failure
        // halfway.
        EXPECT_EQ(block.error_code, DbError::end_of_dialog);
        call(Pda::release_table);
        return lines;
    }

    /// Of the screenset's own dialog.
    StoreHandle blob_handle() { return load_padded<RecordHandle>(*store.screenset_data(), 1); }
    // The handle is read anew each time, since storing a table may give it another blob. The
    // result is a copy, which a later table does not change.
    ByteBuffer blob() { return *store.blob(blob_handle()); }
    /// `bytes` is no longer than the blob, which so keeps its handle.
    void overwrite_blob(ConstBytes bytes) { EXPECT_EQ(*store.write_blob(blob_handle(), bytes), blob_handle()); }

    // How many entries list_dependencies reports for the name; the list itself is dropped with its
    // heap.
    std::size_t dependencies_of(const char* name) {
        const ScopedHeap list(runtime.heaps);
        return *store.list_dependencies(FsiName(name), list.id());
    }

    void delete_field(const char* name) { store.delete_field(store.find_name(FsiName(name))->block.owner); }

    // Declared before `store`, which is built from it.
    Library library{runtime};
    StoreClient store{library.store()};
    DbControlBlock block;
    DbPdaRecord line;
    LineDescription description;
    Owner orders;
    Owner button;
};

}  // namespace qv::test
