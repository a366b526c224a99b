// The screenset store as its callers use it: a method for each operation. It keeps no state and takes no locks.
#pragma once

#include <string>

#include "interfaces/control_record.h"
#include "interfaces/db_color_record.h"
#include "interfaces/db_dpnd_record.h"
#include "interfaces/db_font_record.h"
#include "interfaces/file_descriptor_block.h"
#include "interfaces/fsi_field_key.h"
#include "interfaces/result.h"
#include "interfaces/screenset_header.h"
#include "runtime/loadable.h"
#include "store/store.h"

namespace qv {

template <typename T>
using StoreResult = Result<T, FsiStatus>;

/// Variable data on its way into the store. More than `fsi_data_limit` bytes are refused.
struct DataSource {
    DataSource() = default;
    DataSource(ConstBytes bytes) : area(bytes), length(bytes.size()) {}
    DataSource(Bytes bytes) : DataSource(ConstBytes(bytes)) {}
    DataSource(const ByteBuffer& bytes) : DataSource(ConstBytes(bytes)) {}
    /// `count` bytes of the heap, from offset 1; of `bytes` when there is no heap.
    DataSource(HeapId from, std::size_t count, ConstBytes bytes = {}) : area(bytes), length(count), heap(from) {}

    ConstBytes area;
    std::size_t length = 0;
    HeapId heap = HeapId::none;
};

/// Where variable data goes: into the heap, from offset 1, or into the area when there is no heap.
struct DataTarget {
    HeapId heap = HeapId::none;
    Bytes area;
};

/// A name record, by its handle or by its text.
struct NameKey {
    NameKey(StoreHandle name_handle) : handle(name_handle) {}
    NameKey(const RecordHandle& name_handle) : handle(name_handle) {}
    NameKey(const FsiName& text) : name(text) {}
    /// By the handle, or by the text when that is 0.
    NameKey(StoreHandle name_handle, const FsiName& text) : handle(name_handle), name(text) {}

    StoreHandle handle = 0;
    std::optional<FsiName> name;
};

struct StoredField {
    StoreHandle handle = 0;
    StoreHandle parent = 0;
    FsiFieldKey key;
    FsiName name;     ///< Of a field or group.
    ByteBuffer data;  ///< Of a data-only record.
};

struct StoredObject {
    StoreHandle handle = 0;
    StoreHandle parent = 0;
    FsiObjectBlock block;
    FsiName name;
    std::string title;
};

struct StoredControl {
    StoreHandle slot = 0;
    StoreHandle parent = 0;  ///< The slot of its control group.
    ControlRecord record;
    FsiName name;  ///< Blank or `unnamed_record` when it has none.
};

struct StoredName {
    StoreHandle handle = 0;
    FsiNameBlock block;
};

struct StoredFont {
    DbFontRecord record;
    std::string face;
};

struct StoredColor {
    DbColorRecord record;
    std::string name;
};

struct LoadOutcome {
    FsiStatus status = FsiStatus::ok;
    Text<6> version_text;
    bool converted = false;

    /// Otherwise the store's contents are not to be used.
    bool loaded() const {
        return status == FsiStatus::ok || status == FsiStatus::unportable_early_file ||
               status == FsiStatus::unportable_late_file;
    }
};

struct SaveRequest {
    HeapId image = HeapId::none;  ///< Holds the run-time part from offset 0. The store appends its own part.
    std::uint32_t run_time_length = 0;
    Text<6> version_text;
    bool run_time_only = false;
};

class StoreClient {
public:
    explicit StoreClient(Loadable<Store>& store) : store_(store) {}

    // The store as a whole.

    /// Starts an empty screenset. `callback` is a procedure pointer; see interfaces/fsi_notify.h.
    FsiStatus init(const ScreensetHeader& header, Address callback = Address::null);
    /// Closes the store and cancels its program.
    FsiStatus terminate();
    FsiStatus new_screenset(const ScreensetHeader& header);
    FsiStatus put_header(const ScreensetHeader& header);
    StoreResult<ScreensetHeader> header();
    /// The data of the screenset, of an object, a control or a field starts with a count byte and that many blob
    /// handles. A blob that is listed nowhere is dropped by the next save. Reading absent data gives `no_data`.
    FsiStatus put_screenset_data(DataSource data);
    StoreResult<ByteBuffer> screenset_data();
    /// Whatever comes of it, the former contents are gone.
    LoadOutcome load(std::string_view file_name);
    /// Store the controls back first. Afterwards no object is current and only the handles of names still hold.
    /// `file_status`, when given, receives the file system's reason for a refusal (a `FileStatus`), or 0.
    FsiStatus save(std::string_view file_name, const SaveRequest& request, std::uint8_t* file_status = nullptr);
    /// The same, for a name that already has an address, which the store then resolves itself.
    FsiStatus save(Address file_name, const SaveRequest& request, std::uint8_t* file_status = nullptr);

    // Master fields, in the order of the data block. A new record goes in front of `before`, else to the end of
    // `group`.

    StoreResult<StoreHandle> add_field(const FsiFieldKey& key, const FsiName& name, StoreHandle before = 0,
                                       StoreHandle group = 0);
    /// With both handles the group encloses the records from `first` to `last`. With only `first` it goes in front of
    /// that record, and with only `last` to the end of that group.
    StoreResult<StoreHandle> add_group(const FsiFieldKey& key, const FsiName& name, StoreHandle first = 0,
                                       StoreHandle last = 0);
    StoreResult<StoreHandle> add_data_record(DataSource data, StoreHandle before = 0, StoreHandle group = 0);
    /// A blank name keeps the old one. The parent is always set.
    FsiStatus update_field(StoreHandle field, const FsiFieldKey& key, const FsiName& name, StoreHandle parent);
    FsiStatus update_data_record(StoreHandle field, DataSource data, StoreHandle parent);
    StoreResult<StoredField> field(StoreHandle handle);
    /// 0 gives the first; `end` after the last.
    StoreResult<StoredField> next_field(StoreHandle after = 0);
    FsiStatus delete_field(StoreHandle field);
    FsiStatus put_field_data(StoreHandle field, DataSource data);
    StoreResult<ByteBuffer> field_data(StoreHandle field);
    StoreResult<std::size_t> field_data(StoreHandle field, DataTarget into);
    FsiStatus drop_field_data(StoreHandle field);
    FsiStatus release_field_dependencies(StoreHandle field);
    StoreResult<std::size_t> list_field_dependencies(StoreHandle field, HeapId into);
    /// The group takes in the top-level record in front of it.
    FsiStatus move_field_up(StoreHandle group);
    /// The group takes in the top-level record behind it.
    FsiStatus indent_field(StoreHandle group);
    /// The group lets go of its last member.
    FsiStatus outdent_field(StoreHandle group);
    /// The record changes places with the next, which takes its parent: a group lets go of its first member.
    FsiStatus move_field_down(StoreHandle field);

    // Objects, in the order of their creation.

    StoreResult<StoreHandle> add_object(const FsiObjectBlock& block, const FsiName& name, StoreHandle parent = 0);
    FsiStatus delete_object(StoreHandle object);
    FsiStatus update_object(StoreHandle object, const FsiObjectBlock& block, const FsiName& name);
    StoreResult<StoredObject> object(StoreHandle handle);
    /// 0 gives the first; `no_object` after the last.
    StoreResult<StoredObject> next_object(StoreHandle after = 0);
    StoreResult<StoredObject> previous_object(StoreHandle before);
    /// Writes an `ObjectListEntry` for each object, from offset 1, and returns their number.
    StoreResult<std::size_t> list_objects(HeapId into);
    FsiStatus put_title(StoreHandle object, DataSource title);
    FsiStatus put_title(StoreHandle object, std::string_view title) { return put_title(object, as_bytes(title)); }
    FsiStatus put_object_data(StoreHandle object, DataSource data);
    StoreResult<ByteBuffer> object_data(StoreHandle object);
    StoreResult<std::size_t> object_data(StoreHandle object, DataTarget into);
    FsiStatus drop_object_data(StoreHandle object);
    /// The extra block holds a window's drawn texts or a message box's texts. Absent, it reads as empty.
    FsiStatus put_object_extra(StoreHandle object, DataSource data);
    StoreResult<ByteBuffer> object_extra(StoreHandle object);
    StoreResult<std::size_t> object_extra(StoreHandle object, DataTarget into);
    /// The object's blob holds its action bar. Absent, it reads as empty.
    FsiStatus put_object_blob(StoreHandle object, DataSource data);
    StoreResult<ByteBuffer> object_blob(StoreHandle object);
    StoreResult<std::size_t> object_blob(StoreHandle object, DataTarget into);
    FsiStatus drop_object_blob(StoreHandle object);
    /// By the handle, or by the name when that is 0; with a blank name too, the object has no parent.
    FsiStatus set_parent(StoreHandle object, StoreHandle parent, const FsiName& parent_name = {});
    FsiStatus release_object_dependencies(StoreHandle object);
    StoreResult<std::size_t> list_object_dependencies(StoreHandle object, HeapId into);
    StoreResult<StoreHandle> object_name_handle(StoreHandle object);
    FsiStatus set_object_color(StoreHandle object, ColorRole role, std::uint32_t color);

    // The controls of the current object. "Order" is that of `next_control`: new controls come last, and a control
    // group comes directly before its members.

    /// Changes to the controls of the object that was current are lost unless they were stored.
    FsiStatus select_object(StoreHandle object);
    /// Stores the controls back, closing the gaps of deleted ones: slot numbers can change.
    FsiStatus store_controls();
    /// Sets the current object and its controls aside, nine deep at most. Both return the object that is then current.
    StoreResult<StoreHandle> push_object();
    StoreResult<StoreHandle> pop_object();
    /// Deletes every control and returns the current object.
    StoreResult<StoreHandle> clear_controls();
    /// In front of `before`, whose group it joins; else last in `group`; else last of all.
    StoreResult<StoreHandle> add_control(const ControlRecord& record, const FsiName& name, StoreHandle before = 0,
                                         StoreHandle group = 0);
    /// A control group around the run from `first` to `last`.
    StoreResult<StoreHandle> add_container(const ControlRecord& record, const FsiName& name, StoreHandle first,
                                           StoreHandle last);
    /// A blank name takes the control's name away.
    FsiStatus update_control(StoreHandle slot, const ControlRecord& record, const FsiName& name);
    FsiStatus delete_control(StoreHandle slot);
    /// In front of `before`, whose group it joins; last of all for 0. A group moves with its members.
    FsiStatus move_control(StoreHandle slot, StoreHandle before);
    StoreResult<StoredControl> control(StoreHandle slot);
    /// 0 gives the first; `end` after the last.
    StoreResult<StoredControl> next_control(StoreHandle after = 0, ControlKind kind = ControlKind::any);
    /// 0 gives the last; `end` before the first.
    StoreResult<StoredControl> previous_control(StoreHandle before = 0, ControlKind kind = ControlKind::any);
    FsiStatus put_control_data(StoreHandle slot, DataSource data);
    StoreResult<ByteBuffer> control_data(StoreHandle slot);
    StoreResult<std::size_t> control_data(StoreHandle slot, DataTarget into);
    FsiStatus drop_control_data(StoreHandle slot);
    FsiStatus release_control_dependencies(StoreHandle slot);
    StoreResult<std::size_t> list_control_dependencies(StoreHandle slot, HeapId into);
    FsiStatus set_control_color(StoreHandle slot, ColorRole role, std::uint32_t color);

    // Blobs.

    /// Rewrites `blob`, or makes one for 0. Returns the handle, which changes as the blob grows and is 0 for no data.
    StoreResult<StoreHandle> write_blob(StoreHandle blob, DataSource data);
    StoreResult<ByteBuffer> blob(StoreHandle handle);
    StoreResult<std::size_t> blob(StoreHandle handle, DataTarget into);

    // Names and what depends on them.

    StoreResult<StoreHandle> add_name(const FsiNameBlock& block);
    FsiStatus rename(StoreHandle name, const FsiName& new_name);
    StoreResult<StoredName> find_name(const NameKey& key);
    FsiStatus delete_name(const NameKey& key);
    /// 0 gives the first; `end` after the last. Unnamed records are passed over.
    StoreResult<StoredName> next_name(StoreHandle after = 0);
    FsiStatus add_dependency(const NameKey& on, const DbDpndRecord& dependency);
    FsiStatus delete_dependency(const NameKey& on, const DbDpndRecord& dependency);
    FsiStatus release_dependencies(const NameKey& on);
    /// Writes a `DbDpndRecord` for each dependency, from offset 1, and returns their number.
    StoreResult<std::size_t> list_dependencies(const NameKey& on, HeapId into);

    // Fonts and colours. An entry that has no use is dropped by the next save, if not sooner.

    /// Adds the style or finds its like, and returns it with its index and use count. `face` gives the face length.
    StoreResult<DbFontRecord> add_font(DbFontRecord record, std::string_view face);
    StoreResult<StoredFont> font(std::uint8_t index);
    /// 0 gives the first; `no_font` after the last.
    StoreResult<StoredFont> next_font(std::uint8_t after = 0);
    /// As `next_font`, but only named styles that are in use.
    StoreResult<StoredFont> next_used_font(std::uint8_t after = 0);
    FsiStatus add_font_use(std::uint8_t index);
    FsiStatus drop_font_use(std::uint8_t index);
    StoreResult<DbColorRecord> add_color(DbColorRecord record, std::string_view name);
    StoreResult<StoredColor> color(std::uint32_t index);
    /// Only colours in use. 0 gives the first; `no_color` after the last.
    StoreResult<StoredColor> next_color(std::uint32_t after = 0);
    FsiStatus add_color_use(std::uint32_t index);
    FsiStatus drop_color_use(std::uint32_t index);
    StoreResult<std::size_t> highest_color();
    /// Any function of a table on a caller's own record and area, for entries that hand them straight through.
    FsiStatus font_function(FsiFunction function, DbFontRecord& record, Bytes face = {});
    FsiStatus color_function(FsiFunction function, DbColorRecord& record, Bytes name = {});

private:
    Loadable<Store>& store_;
};

}  // namespace qv
