// A real, initialised store, and short ways to fill it and to see what it holds.
#pragma once

#include <gmock/gmock.h>

#include "interfaces/fsi_notify.h"
#include "support/hex.h"
#include "support/store_dump.h"
#include "support/test_runtime.h"

namespace qv {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in `qv` and not
// move to `qv::test`; a failed comparison then shows the status number.
inline void PrintTo(FsiStatus status, std::ostream* out) {
    *out << "status " << number_of(status);
}

}  // namespace qv

namespace qv::test {

inline constexpr FsiStatus ok = FsiStatus::ok;

inline ByteBuffer text_bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

struct StoreFixture : TestRuntime {
    struct Notice {
        FsiNotify notify;
        ByteBuffer record;
        NotifyPhase phase;
    };

    // `init` is given the address of "owner", so that program must be registered first. The
    // callback copies the notice and its record into `notices` before it runs `on_notice`, which
    // gets the notice by reference: a change a test makes there does not alter what `notices`
    // holds.
    StoreFixture() {
        runtime.programs.add("owner", entry([this](FsiNotify& notify, ConstBytes record, FsiNotifyStatus& status) {
                                 notices.push_back({notify, {record.begin(), record.end()}, status.phase});
                                 if (on_notice) on_notice(notify);
                             }));
        store.init({}, runtime.programs.address_of("owner"));
    }

    /// For what the client never does: locks, short areas, unknown codes.
    FsiStatus call(FsiControlBlock block, Bytes second = {}, Bytes third = {}, Bytes fourth = {}) {
        // `block` is this method's own copy, so a caller gets back the status alone and none of
        // the other fields that the call fills in.
        program->call(block, second, third, fourth);
        return block.status;
    }

    StoreHandle window(const char* name, StoreHandle parent = 0) { return *store.add_object({}, name, parent); }
    StoreHandle current_window(const char* name) {
        const StoreHandle handle = window(name);
        store.select_object(handle);
        return handle;
    }
    StoreHandle button(const char* name, StoreHandle before = 0, StoreHandle group = 0) {
        return *store.add_control({.kind = ControlKind::push_button}, name, before, group);
    }
    StoreHandle bound(const char* name, const char* field, ControlKind kind = ControlKind::entry_field) {
        return *store.add_control({.kind = kind, .bound_field = name_handle(field)}, name);
    }
    StoreHandle field(const char* name, StoreHandle group = 0) { return *store.add_field(field_key, name, 0, group); }
    StoreHandle group(const char* name, StoreHandle parent = 0) { return *store.add_group(group_key, name, 0, parent); }

    StoreHandle name_handle(const char* name) { return store.find_name(FsiName(name))->handle; }
    StoreHandle owner(const char* name) { return store.find_name(FsiName(name))->block.owner; }
    bool exists(const char* name) { return static_cast<bool>(store.find_name(FsiName(name))); }
    std::size_t dependents(const char* name) { return *store.list_dependencies(FsiName(name), heap.id()); }

    /// Such as "G G.A B": each record with its parent.
    std::string fields() {
        // Each name goes in with a space before it, and the final trim takes off the first one. A
        // group G without a parent adds " G", its field A adds " G.A", and the result is "G G.A";
        // an empty store gives "".
        std::string text;
        for (auto each = store.next_field(); each; each = store.next_field(each->handle)) {
            text += " " + (each->parent != 0 ? store.field(each->parent)->name.str() + "." : "") + each->name.str();
        }
        return std::string(trim(text));
    }
    std::string controls() {
        std::string text;
        // The walk goes on from the last control's slot, where `fields` goes on from a handle.
        for (auto each = store.next_control(); each; each = store.next_control(each->slot)) {
            text += " " + (each->parent != 0 ? store.control(each->parent)->name.str() + "." : "") + each->name.str();
        }
        return std::string(trim(text));
    }

    /// Variable data that lists one blob.
    ByteBuffer data_with_blob(std::string_view blob, std::string_view items) {
        // The braces make one byte with the value 1, the number of blobs listed; parentheses would
        // make one zero byte. The blob's handle follows it, then the caller's items.
        ByteBuffer data{1};
        append_record(data, RecordHandle(*store.write_blob(0, as_bytes(blob))));
        append(data, as_bytes(items));
        return data;
    }

    FsiStatus save() { return store.save(path, {}); }
    ByteBuffer saved_file() { return text_bytes(directory.read("test.gs")); }
    // Writes over the same "test.gs" that `save` fills, so a test that needs the saved bytes has
    // to take them with `saved_file` first.
    LoadOutcome load(ConstBytes file) { return store.load(directory.write("test.gs", as_text(file))); }

    const FsiFieldKey field_key = FsiFieldKey::of(FieldDefinition{.type_code = 2, .size = 10});
    const FsiFieldKey group_key = FsiFieldKey::of(GroupDefinition{.repeats = 3});
    const std::string path = directory / "test.gs";
    // Members are built in the order they are declared: `store` refers to `program`, so it has to
    // come after it. Both are ready when the constructor body calls `init`.
    Loadable<Store> program{runtime};
    StoreClient store{program};
    ScopedHeap heap{runtime.heaps};
    std::vector<Notice> notices;
    std::function<void(FsiNotify&)> on_notice;
};

struct StoreTest : StoreFixture, testing::Test {};

}  // namespace qv::test
