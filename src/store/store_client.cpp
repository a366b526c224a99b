/*
 * Turns typed calls into calls of the store through its control block. A method typically builds
 * one Request with a function code, up to two handles and up to three areas, runs it once and
 * reads the outputs from the block and the areas. The `read_` helpers own the areas for a record,
 * its name and its text, and copy what came back before those go out of scope. A failure comes
 * back as the status, and methods that give a StoreResult then leave the outputs unread. Data over
 * the limit is refused without a call.
 */
#include "store/store_client.h"

namespace qv {
namespace {

using Function = FsiFunction;

/// Room for any variable data. Left uninitialised: only what the store delivers is read.
using DataArea = std::array<std::uint8_t, fsi_data_limit>;

/// Room for the face of a font or the name of a colour.
using TableText = Text<256>;

/// One call of the store, filled in step by step.
class Request {
public:
    // The values index `areas_`: `second` is 0, `third` is 1 and `fourth` is 2. The first area of
    // a call is the block itself.
    enum Area { second, third, fourth };

    // What the two handles mean depends on the function: `field_add` gets the field to insert
    // before and the group, `field_add_group` the first and last field.
    Request(Loadable<Store>& store, Function function, StoreHandle handle = 0, StoreHandle handle_2 = 0)
        : block{.function = function, .handle = handle, .handle_2 = handle_2}, store_(store) {}

    // Keeps only a view, so the bytes must outlive `run`. A second call for the same area replaces
    // the first.
    Request& area(Area which, Bytes bytes) {
        areas_[which] = bytes;
        return *this;
    }
    /// The store does not write to what a function only takes in.
    Request& area(Area which, ConstBytes bytes) {
        return area(which, Bytes(const_cast<std::uint8_t*>(bytes.data()), bytes.size()));
    }
    /// The second area and, if given, the third.
    template <typename... Records>
    Request& with(Records&... records) {
        // The comma fold runs from left to right, so `with(key, name)` puts `key` in the second
        // area and `name` in the third. A constant record goes through the overload for
        // ConstBytes.
        int next = second;
        (area(static_cast<Area>(next++), bytes_of(records)), ...);
        return *this;
    }
    Request& on(const NameKey& key) {
        block.handle = key.handle;
        // A name is passed in the third area, which leaves the second for a record. Only one
        // record may then go through `with`, since another would replace the name.
        return key.name ? area(third, bytes_of(*key.name)) : *this;
    }
    Request& from(const DataSource& data, Area which = second) {
        // Tested on the full length, before the cast to 16 bits: a length of 65,537 would come out
        // of the cast as 1. `run` reports it, so that the calls can still be chained.
        too_long_ = data.length > fsi_data_limit;
        block.data_length = static_cast<std::uint16_t>(data.length);
        block.heap = data.heap;
        return area(which, data.area);
    }

    FsiStatus run() {
        if (too_long_) return FsiStatus::read_caller_heap;
        // The block carries the inputs in and the outputs back, the status among them, so it no
        // longer holds the request after this.
        store_->call(block, areas_[second], areas_[third], areas_[fourth]);
        return block.status;
    }

    /// Runs, and on success answers with what `answer` makes of the outputs.
    template <typename Answer>
    auto run(Answer answer) -> StoreResult<decltype(answer())> {
        if (const FsiStatus status = run(); status != FsiStatus::ok) return status;
        return answer();
    }

    StoreResult<StoreHandle> handle() {
        // `value()` makes this a plain StoreHandle, from which the result type is deduced.
        return run([this] { return block.handle.value(); });
    }
    StoreResult<std::size_t> length(DataTarget into, Area which = second) {
        block.heap = into.heap;
        return area(which, into.area).run([this] { return std::size_t{block.data_length}; });
    }
    StoreResult<ByteBuffer> data(Area which = second) {
        DataArea room;
        // The lambda runs before `room` goes out of scope, and copies only the first `data_length`
        // bytes. With a length of 0 the buffer is empty.
        return area(which, Bytes(room)).run([&] { return ByteBuffer(room.begin(), room.begin() + block.data_length); });
    }

    FsiControlBlock block;

private:
    Loadable<Store>& store_;
    // An area that is not set stays empty, which the store takes as not passed.
    std::array<Bytes, 3> areas_;
    bool too_long_ = false;
};

StoreResult<StoredField> read_field(Request request) {
    FsiFieldKey key;
    DataArea room;
    // The lambda reads the block of this same `request`, as `with` and `area` return references to
    // it and not copies.
    return request.with(key).area(Request::third, Bytes(room)).run([&] {
        StoredField field{request.block.handle, request.block.handle_2, key};
        // The type that came back in the key decides how the third area is read: as `data_length`
        // bytes of data, or as a name at its start.
        if (key.type == FieldRecordType::data_only) {
            field.data.assign(room.begin(), room.begin() + request.block.data_length);
        } else {
            field.name = load_padded<FsiName>(room);
        }
        return field;
    });
}

StoreResult<StoredObject> read_object(Request request) {
    FsiObjectBlock block;
    FsiName name;
    DataArea room;
    return request.with(block, name).area(Request::fourth, Bytes(room)).run([&] {
        // The length of the title comes from the object's block, not from `data_length`.
        const std::string_view title = as_text(ConstBytes(room).first(block.title_length));
        return StoredObject{request.block.handle, request.block.handle_2, block, name, std::string(title)};
    });
}

StoreResult<StoredControl> read_control(Request request, ControlKind kind = ControlKind::any) {
    // The record goes in with the kind the caller asks for and is then overwritten by the control
    // that was read.
    ControlRecord record{.kind = kind};
    FsiName name;
    return request.with(record, name).run([&] {
        return StoredControl{request.block.handle, request.block.handle_2, record, name};
    });
}

StoreResult<StoredName> read_name(Request request) {
    FsiNameBlock name;
    return request.with(name).run([&] { return StoredName{request.block.handle, name}; });
}

StoreResult<StoredFont> read_font(Request request, std::uint8_t index) {
    // The index goes in through the record, and the same record brings back the entry, which may
    // have another index when the next font is asked for.
    DbFontRecord record{.index = index};
    TableText face;
    return request.with(record, face).run([&] {
        // The area has room for 256 bytes, but only the first `face_length` belong to this face.
        return StoredFont{record, std::string(face.first(record.face_length))};
    });
}

StoreResult<StoredColor> read_color(Request request, std::uint32_t index) {
    DbColorRecord record{.index = index};
    TableText name;
    return request.with(record, name).run([&] {
        return StoredColor{record, std::string(name.first(record.name_length))};
    });
}

// `length` must refer into `record`, because it is set here and then sent with it. The record
// returned holds whatever the store wrote to it.
template <typename Entry>
StoreResult<Entry> add_table_entry(Request request, Entry& record, std::uint8_t& length, std::string_view text) {
    // The length field is one byte: a text of 255 bytes passes, and one of 256 would be stored as
    // 0.
    if (text.size() > UINT8_MAX) return FsiStatus::read_caller_heap;
    length = static_cast<std::uint8_t>(text.size());
    return request.with(record).area(Request::third, as_bytes(text)).run([&] { return record; });
}

FsiStatus call_with_file(Request& request, AddressTable& addresses, std::string_view file_name,
                         FileDescriptorBlock& descriptor) {
    // The store gets the file name by address, so `text` and `address` have to live until `run`
    // has returned.
    ByteBuffer text(file_name.begin(), file_name.end());
    const ScopedAddress address(addresses, text);
    descriptor.file_name = address.get();
    return request.with(descriptor).run();
}

}  // namespace

FsiStatus StoreClient::init(const ScreensetHeader& header, Address callback) {
    Request request(store_, Function::init);
    // `bit_cast` carries the address over byte for byte, not as the number of a handle; both types
    // must have the same size for it.
    request.block.handle = std::bit_cast<RecordHandle>(Native<Address>(callback));
    return request.with(header).run();
}

FsiStatus StoreClient::terminate() {
    const FsiStatus status = Request(store_, Function::terminate).run();
    // Only after the call, which needs the store, and even when it failed; hence the status is
    // kept first.
    store_.cancel();
    return status;
}

FsiStatus StoreClient::new_screenset(const ScreensetHeader& header) {
    return Request(store_, Function::new_screenset).with(header).run();
}

FsiStatus StoreClient::put_header(const ScreensetHeader& header) {
    return Request(store_, Function::put_header).with(header).run();
}

StoreResult<ScreensetHeader> StoreClient::header() {
    ScreensetHeader header;
    return Request(store_, Function::get_header).with(header).run([&] { return header; });
}

FsiStatus StoreClient::put_screenset_data(DataSource data) {
    return Request(store_, Function::put_sset_data).from(data).run();
}

StoreResult<ByteBuffer> StoreClient::screenset_data() {
    return Request(store_, Function::get_sset_data).data();
}

LoadOutcome StoreClient::load(std::string_view file_name) {
    Request request(store_, Function::load);
    FileDescriptorBlock descriptor;
    const FsiStatus status = call_with_file(request, store_->addresses(), file_name, descriptor);
    // The outcome takes the descriptor's fields after a failure too, so they hold what the call
    // left there.
    return {status, descriptor.version_text, descriptor.converted};
}

FsiStatus StoreClient::save(std::string_view file_name, const SaveRequest& what, std::uint8_t* file_status) {
    ByteBuffer text(file_name.begin(), file_name.end());
    // Has to outlive the other `save`, which hands just the address on.
    const ScopedAddress address(store_->addresses(), text);
    return save(address.get(), what, file_status);
}

FsiStatus StoreClient::save(Address file_name, const SaveRequest& what, std::uint8_t* file_status) {
    Request request(store_, Function::save);
    request.block.heap = what.image;
    FileDescriptorBlock descriptor{
        .version_text = what.version_text, .run_time_length = what.run_time_length, .file_name = file_name};
    if (what.run_time_only) descriptor.save_flag = FileDescriptorBlock::run_time_only;
    const FsiStatus status = request.with(descriptor).run();
    // Written whatever the status is, so that a failed save can be explained by its file status.
    // Null means that the caller does not want it.
    if (file_status) *file_status = descriptor.file_status;
    return status;
}

StoreResult<StoreHandle> StoreClient::add_field(const FsiFieldKey& key, const FsiName& name, StoreHandle before,
                                                StoreHandle group) {
    return Request(store_, Function::field_add, before, group).with(key, name).handle();
}

StoreResult<StoreHandle> StoreClient::add_group(const FsiFieldKey& key, const FsiName& name, StoreHandle first,
                                                StoreHandle last) {
    return Request(store_, Function::field_add_group, first, last).with(key, name).handle();
}

StoreResult<StoreHandle> StoreClient::add_data_record(DataSource data, StoreHandle before, StoreHandle group) {
    // The data takes the second area, where a field would have its key, and no name is passed.
    return Request(store_, Function::field_add_data, before, group).from(data).handle();
}

FsiStatus StoreClient::update_field(StoreHandle field, const FsiFieldKey& key, const FsiName& name,
                                    StoreHandle parent) {
    return Request(store_, Function::field_update, field, parent).with(key, name).run();
}

FsiStatus StoreClient::update_data_record(StoreHandle field, DataSource data, StoreHandle parent) {
    // Runs the same function as `update_field`, but with data in the second area and its length
    // and heap in the block.
    return Request(store_, Function::field_update, field, parent).from(data).run();
}

StoreResult<StoredField> StoreClient::field(StoreHandle handle) {
    return read_field({store_, Function::field_read, handle});
}

StoreResult<StoredField> StoreClient::next_field(StoreHandle after) {
    return read_field({store_, Function::field_next, after});
}

FsiStatus StoreClient::delete_field(StoreHandle field) {
    return Request(store_, Function::field_delete, field).run();
}

FsiStatus StoreClient::put_field_data(StoreHandle field, DataSource data) {
    return Request(store_, Function::field_put_data, field).from(data).run();
}

StoreResult<ByteBuffer> StoreClient::field_data(StoreHandle field) {
    return Request(store_, Function::field_get_data, field).data();
}

StoreResult<std::size_t> StoreClient::field_data(StoreHandle field, DataTarget into) {
    // Unlike the overload above, this one has no buffer of its own: the bytes go straight to the
    // caller's area or heap.
    return Request(store_, Function::field_get_data, field).length(into);
}

FsiStatus StoreClient::drop_field_data(StoreHandle field) {
    return Request(store_, Function::field_drop_data, field).run();
}

FsiStatus StoreClient::release_field_dependencies(StoreHandle field) {
    return Request(store_, Function::field_release_deps, field).run();
}

StoreResult<std::size_t> StoreClient::list_field_dependencies(StoreHandle field, HeapId into) {
    // The braces make a DataTarget with a heap and no area, so the list is delivered in the heap
    // and its length returned.
    return Request(store_, Function::field_list_deps, field).length({into});
}

FsiStatus StoreClient::move_field_up(StoreHandle group) {
    // In this and the next three functions the record to move goes in the second handle, and the
    // first stays 0.
    return Request(store_, Function::field_move_up, 0, group).run();
}

FsiStatus StoreClient::indent_field(StoreHandle group) {
    return Request(store_, Function::field_indent, 0, group).run();
}

FsiStatus StoreClient::outdent_field(StoreHandle group) {
    return Request(store_, Function::field_outdent, 0, group).run();
}

FsiStatus StoreClient::move_field_down(StoreHandle field) {
    return Request(store_, Function::field_move_down, 0, field).run();
}

StoreResult<StoreHandle> StoreClient::add_object(const FsiObjectBlock& block, const FsiName& name, StoreHandle parent) {
    return Request(store_, Function::obj_add, 0, parent).with(block, name).handle();
}

FsiStatus StoreClient::update_object(StoreHandle object, const FsiObjectBlock& block, const FsiName& name) {
    return Request(store_, Function::obj_update, object).with(block, name).run();
}

StoreResult<StoredObject> StoreClient::object(StoreHandle handle) {
    return read_object({store_, Function::obj_read, handle});
}

StoreResult<StoredObject> StoreClient::next_object(StoreHandle after) {
    return read_object({store_, Function::obj_next, after});
}

StoreResult<StoredObject> StoreClient::previous_object(StoreHandle before) {
    return read_object({store_, Function::obj_prev, before});
}

StoreResult<std::size_t> StoreClient::list_objects(HeapId into) {
    return Request(store_, Function::obj_list).length({into});
}

FsiStatus StoreClient::put_title(StoreHandle object, DataSource title) {
    // The length is sent twice, here and by `from` as `data_length`. `from` also tests the full
    // length, so a title over the limit is refused before the block is sent.
    const FsiObjectBlock block{.title_length = static_cast<std::uint16_t>(title.length)};
    return Request(store_, Function::obj_put_blob_2, object).with(block).from(title, Request::third).run();
}

FsiStatus StoreClient::delete_object(StoreHandle object) {
    return Request(store_, Function::obj_delete, object).run();
}

FsiStatus StoreClient::put_object_data(StoreHandle object, DataSource data) {
    return Request(store_, Function::obj_put_data, object).from(data).run();
}

StoreResult<ByteBuffer> StoreClient::object_data(StoreHandle object) {
    return Request(store_, Function::obj_get_data, object).data();
}

StoreResult<std::size_t> StoreClient::object_data(StoreHandle object, DataTarget into) {
    return Request(store_, Function::obj_get_data, object).length(into);
}

FsiStatus StoreClient::drop_object_data(StoreHandle object) {
    return Request(store_, Function::obj_drop_data, object).run();
}

FsiStatus StoreClient::release_object_dependencies(StoreHandle object) {
    return Request(store_, Function::obj_release_deps, object).run();
}

StoreResult<std::size_t> StoreClient::list_object_dependencies(StoreHandle object, HeapId into) {
    return Request(store_, Function::obj_list_deps, object).length({into});
}

FsiStatus StoreClient::put_object_extra(StoreHandle object, DataSource data) {
    // The extra data travels in the fourth area, in reading as in writing; the second and third
    // stay empty.
    return Request(store_, Function::obj_put_extra, object).from(data, Request::fourth).run();
}

StoreResult<ByteBuffer> StoreClient::object_extra(StoreHandle object) {
    return Request(store_, Function::obj_get_extra, object).data(Request::fourth);
}

StoreResult<std::size_t> StoreClient::object_extra(StoreHandle object, DataTarget into) {
    return Request(store_, Function::obj_get_extra, object).length(into, Request::fourth);
}

FsiStatus StoreClient::put_object_blob(StoreHandle object, DataSource data) {
    return Request(store_, Function::obj_put_blob, object).from(data).run();
}

StoreResult<ByteBuffer> StoreClient::object_blob(StoreHandle object) {
    return Request(store_, Function::obj_get_blob, object).data();
}

StoreResult<std::size_t> StoreClient::object_blob(StoreHandle object, DataTarget into) {
    return Request(store_, Function::obj_get_blob, object).length(into);
}

FsiStatus StoreClient::drop_object_blob(StoreHandle object) {
    return Request(store_, Function::obj_drop_blob, object).run();
}

FsiStatus StoreClient::set_parent(StoreHandle object, StoreHandle parent, const FsiName& parent_name) {
    // The parent is given both by handle and by name; the name lies in the third area while the
    // second stays empty.
    return Request(store_, Function::obj_set_parent, object, parent).area(Request::third, bytes_of(parent_name)).run();
}

StoreResult<StoreHandle> StoreClient::object_name_handle(StoreHandle object) {
    Request request(store_, Function::obj_get_name, object);
    // The answer is in the second handle, so `handle()` does not serve here.
    return request.run([&] { return request.block.handle_2.value(); });
}

FsiStatus StoreClient::set_object_color(StoreHandle object, ColorRole role, std::uint32_t color) {
    FsiObjectBlock block;
    // Only the colour of this role is set; the function code tells the store which of the two to
    // take.
    block.color(role) = color;
    const auto function = role == ColorRole::foreground ? Function::obj_set_color_1 : Function::obj_set_color_2;
    return Request(store_, function, object).with(block).run();
}

FsiStatus StoreClient::select_object(StoreHandle object) {
    // The control functions below pass slots and no object, so they work on the object that is
    // current.
    return Request(store_, Function::obj_select, object).run();
}

FsiStatus StoreClient::store_controls() {
    return Request(store_, Function::obj_store).run();
}

StoreResult<StoreHandle> StoreClient::push_object() {
    return Request(store_, Function::ctl_push).handle();
}

StoreResult<StoreHandle> StoreClient::pop_object() {
    return Request(store_, Function::ctl_pop).handle();
}

StoreResult<StoreHandle> StoreClient::clear_controls() {
    return Request(store_, Function::obj_clear_controls).handle();
}

StoreResult<StoreHandle> StoreClient::add_control(const ControlRecord& record, const FsiName& name, StoreHandle before,
                                                  StoreHandle group) {
    // Both handles are slot numbers in the current object, and so is the one returned.
    return Request(store_, Function::ctl_add, before, group).with(record, name).handle();
}

StoreResult<StoreHandle> StoreClient::add_container(const ControlRecord& record, const FsiName& name, StoreHandle first,
                                                    StoreHandle last) {
    return Request(store_, Function::ctl_add_container, first, last).with(record, name).handle();
}

FsiStatus StoreClient::update_control(StoreHandle slot, const ControlRecord& record, const FsiName& name) {
    return Request(store_, Function::ctl_update, slot).with(record, name).run();
}

FsiStatus StoreClient::move_control(StoreHandle slot, StoreHandle before) {
    return Request(store_, Function::ctl_move, slot, before).run();
}

StoreResult<StoredControl> StoreClient::control(StoreHandle slot) {
    return read_control({store_, Function::ctl_read, slot});
}

StoreResult<StoredControl> StoreClient::next_control(StoreHandle after, ControlKind kind) {
    return read_control({store_, Function::ctl_next, after}, kind);
}

StoreResult<StoredControl> StoreClient::previous_control(StoreHandle before, ControlKind kind) {
    return read_control({store_, Function::ctl_next_2, before}, kind);
}

FsiStatus StoreClient::delete_control(StoreHandle slot) {
    return Request(store_, Function::ctl_delete, slot).run();
}

FsiStatus StoreClient::put_control_data(StoreHandle slot, DataSource data) {
    return Request(store_, Function::ctl_put_data, slot).from(data).run();
}

StoreResult<ByteBuffer> StoreClient::control_data(StoreHandle slot) {
    return Request(store_, Function::ctl_get_data, slot).data();
}

StoreResult<std::size_t> StoreClient::control_data(StoreHandle slot, DataTarget into) {
    return Request(store_, Function::ctl_get_data, slot).length(into);
}

FsiStatus StoreClient::drop_control_data(StoreHandle slot) {
    return Request(store_, Function::ctl_drop_data, slot).run();
}

FsiStatus StoreClient::release_control_dependencies(StoreHandle slot) {
    return Request(store_, Function::ctl_release_deps, slot).run();
}

StoreResult<std::size_t> StoreClient::list_control_dependencies(StoreHandle slot, HeapId into) {
    return Request(store_, Function::ctl_list_deps, slot).length({into});
}

FsiStatus StoreClient::set_control_color(StoreHandle slot, ColorRole role, std::uint32_t color) {
    ControlRecord record;
    record.color(role) = color;
    const auto function = role == ColorRole::foreground ? Function::ctl_set_color_1 : Function::ctl_set_color_2;
    return Request(store_, function, slot).with(record).run();
}

StoreResult<StoreHandle> StoreClient::write_blob(StoreHandle blob, DataSource data) {
    // Answers with the handle that the call left in the block, not with the `blob` passed in.
    return Request(store_, Function::blob_write, blob).from(data).handle();
}

StoreResult<ByteBuffer> StoreClient::blob(StoreHandle handle) {
    return Request(store_, Function::blob_read, handle).data();
}

StoreResult<std::size_t> StoreClient::blob(StoreHandle handle, DataTarget into) {
    return Request(store_, Function::blob_read, handle).length(into);
}

StoreResult<StoreHandle> StoreClient::add_name(const FsiNameBlock& block) {
    return Request(store_, Function::name_add).with(block).handle();
}

FsiStatus StoreClient::rename(StoreHandle name, const FsiName& new_name) {
    // Handle 0 is what `add_name` sends with the same function, so without this test a rename of
    // no name would ask for a new one.
    if (name == 0) return FsiStatus::no_name;
    const FsiNameBlock block{.name = new_name};
    return Request(store_, Function::name_add, name).with(block).run();
}

StoreResult<StoredName> StoreClient::find_name(const NameKey& key) {
    // The key's name is in the third area, so the second is free for the block that `read_name`
    // receives.
    return read_name(Request(store_, Function::name_find).on(key));
}

FsiStatus StoreClient::delete_name(const NameKey& key) {
    return Request(store_, Function::name_delete).on(key).run();
}

StoreResult<StoredName> StoreClient::next_name(StoreHandle after) {
    return read_name({store_, Function::name_next, after});
}

FsiStatus StoreClient::add_dependency(const NameKey& on, const DbDpndRecord& dependency) {
    return Request(store_, Function::dpnd_add).on(on).with(dependency).run();
}

FsiStatus StoreClient::delete_dependency(const NameKey& on, const DbDpndRecord& dependency) {
    return Request(store_, Function::dpnd_delete).on(on).with(dependency).run();
}

FsiStatus StoreClient::release_dependencies(const NameKey& on) {
    return Request(store_, Function::dpnd_release).on(on).run();
}

StoreResult<std::size_t> StoreClient::list_dependencies(const NameKey& on, HeapId into) {
    return Request(store_, Function::dpnd_list).on(on).length({into});
}

StoreResult<DbFontRecord> StoreClient::add_font(DbFontRecord record, std::string_view face) {
    // `record` is this method's own copy, so the caller's record keeps its old length; the
    // finished entry is the one returned.
    return add_table_entry({store_, Function::font_add}, record, record.face_length, face);
}

StoreResult<StoredFont> StoreClient::font(std::uint8_t index) {
    // Index 0 marks a free entry in the tables, so it is refused without a call.
    if (index == 0) return FsiStatus::no_font;
    return read_font({store_, Function::font_read}, index);
}

StoreResult<StoredFont> StoreClient::next_font(std::uint8_t after) {
    return read_font({store_, Function::font_next}, after);
}

StoreResult<StoredFont> StoreClient::next_used_font(std::uint8_t after) {
    return read_font({store_, Function::font_next_used}, after);
}

FsiStatus StoreClient::add_font_use(std::uint8_t index) {
    // Only the index is filled in for a use count; what comes back in the record is dropped.
    DbFontRecord record{.index = index};
    return font_function(Function::font_add_use, record);
}

FsiStatus StoreClient::drop_font_use(std::uint8_t index) {
    DbFontRecord record{.index = index};
    return font_function(Function::font_drop_use, record);
}

StoreResult<DbColorRecord> StoreClient::add_color(DbColorRecord record, std::string_view name) {
    return add_table_entry({store_, Function::color_add}, record, record.name_length, name);
}

StoreResult<StoredColor> StoreClient::color(std::uint32_t index) {
    // As for fonts, 0 stands for no entry.
    if (index == 0) return FsiStatus::no_color;
    return read_color({store_, Function::color_read}, index);
}

StoreResult<StoredColor> StoreClient::next_color(std::uint32_t after) {
    return read_color({store_, Function::color_next}, after);
}

FsiStatus StoreClient::add_color_use(std::uint32_t index) {
    DbColorRecord record{.index = index};
    return color_function(Function::color_add_use, record);
}

FsiStatus StoreClient::drop_color_use(std::uint32_t index) {
    DbColorRecord record{.index = index};
    return color_function(Function::color_drop_use, record);
}

StoreResult<std::size_t> StoreClient::highest_color() {
    // No data is delivered, so the target is empty; the index comes back in `data_length`.
    return Request(store_, Function::color_get_length).length({});
}

FsiStatus StoreClient::font_function(FsiFunction function, DbFontRecord& record, Bytes face) {
    // The record is passed to be written to, so a caller can read the answer from it. An empty
    // `face` counts as not passed.
    return Request(store_, function).with(record).area(Request::third, face).run();
}

FsiStatus StoreClient::color_function(FsiFunction function, DbColorRecord& record, Bytes name) {
    return Request(store_, function).with(record).area(Request::third, name).run();
}

}  // namespace qv
