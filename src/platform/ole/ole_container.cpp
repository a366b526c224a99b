/*
 * Keeps embedded objects in memory by site window and serves them through entries in the program
 * table. An entry turns its areas into arguments, calls the container where there is work to do,
 * and puts the `OleResult` in the last area. The methods find their site with `site`, or with
 * `object_site` where an object is needed, and those that insert, load, save, hand in or delete an
 * object end with `label`, which paints its name. An object handed in by parts needs `start_data`,
 * then the appends, then `finish_data`; the parts belong to the container, not to a site.
 */
#include "platform/ole/ole_container.h"

#include "platform/file_chooser_client.h"
#include "platform/gui_client.h"
#include "platform/ole/object_data.h"
#include "platform/platform_messages.h"
#include "runtime/whole_files.h"

namespace qv {
namespace {

using Value = const Native<std::uint32_t>&;
using Answer = Native<std::uint32_t>&;

constexpr std::size_t file_name_area = 255;
constexpr std::size_t type_area = 255;
constexpr std::size_t longest_object = std::size_t{64} << 20;

GuiHandle window_in(Value value) {
    return static_cast<GuiHandle>(value.value());
}

void put(Answer answer, OleResult result) {
    answer = number_of(result);
}

bool is_aspect(std::uint32_t value) {
    return value == 1 || value == 2 || value == 4 || value == 8;
}

/// A name ends at its zero byte, or at the end of its area.
std::string name_in(ConstBytes area) {
    // The cut at the zero byte comes before the trim, so blanks ahead of the zero go too: "plan",
    // two blanks, a zero and leftovers give "plan". Bytes past the first 255 are not looked at.
    return std::string(trim_right(before_nul(as_text(area.first(std::min(area.size(), file_name_area))))));
}

template <typename T>
void write_native(Bytes area, T value) {
    if (area.size() >= sizeof(Native<T>)) *view_as<Native<T>>(area) = value;
}

std::string type_of(std::string_view file_name) {
    // The length of the name has to fit the single length byte of the data header, hence the cut
    // at 255.
    return FileNameParts::split(file_name).base.substr(0, longest_object_name);
}

/// Copies from `offset` of the header and the bytes that follow it as if they were one run, as far as `into` reaches.
std::size_t copy_joined(ConstBytes header, ConstBytes bytes, std::size_t offset, Bytes into) {
    // With a header of 14 bytes, a long object and room for 50, offset 10 takes 4 bytes from the
    // header and 46 from the start of the object; offset 50 takes none from the header and starts
    // at byte 36 of the object.
    const ConstBytes first = slice(header, offset);
    const std::size_t from_header = std::min(first.size(), into.size());
    std::copy_n(first.begin(), from_header, into.begin());
    const ConstBytes second = slice(bytes, offset > header.size() ? offset - header.size() : 0);
    const std::size_t from_bytes = std::min(second.size(), into.size() - from_header);
    std::copy_n(second.begin(), from_bytes, into.begin() + static_cast<std::ptrdiff_t>(from_header));
    return from_header + from_bytes;
}

}  // namespace

OleResult OleContainer::register_container(GuiHandle window) {
    if (window == GuiHandle::none) return OleResult::bad_argument;
    containers_.try_emplace(window, 0);
    return OleResult::done;
}

/// Every container of this layer keeps its sites whichever is current, so making one current only registers it.
OleResult OleContainer::set_current_container(GuiHandle window) {
    return window == GuiHandle::none ? OleResult::done : register_container(window);
}

/// A site belongs to the container registered last, as the form editor registers each container just before its sites.
OleResult OleContainer::register_site(GuiHandle window) {
    if (window == GuiHandle::none) return OleResult::bad_argument;
    Site& site = sites_[window];
    // Registering a window again empties its site: the object, its name, the aspect and the
    // extents go back to their first state. Which site is current does not change.
    site = {};
    if (!containers_.empty()) site.container = containers_.rbegin()->first;
    return OleResult::done;
}

OleResult OleContainer::set_current_site(GuiHandle window) {
    if (!sites_.contains(window)) return OleResult::no_site;
    current_ = window;
    return OleResult::done;
}

Result<OleContainer::Site*, OleResult> OleContainer::site(GuiHandle window) {
    // Until a site is made current, `current_` is 0, which `register_site` refuses as a site, so a
    // window of 0 then answers `no_site`.
    const auto found = sites_.find(window == GuiHandle::none ? current_ : window);
    if (found == sites_.end()) return OleResult::no_site;
    // The pointer leads into the map itself, so changes made through it last. A `std::map` leaves
    // its elements in place as others are added, and nothing here removes a site.
    return &found->second;
}

Result<OleContainer::Site*, OleResult> OleContainer::object_site(GuiHandle window) {
    auto found = site(window);
    if (found && !(*found)->object) return OleResult::empty_site;
    return found;
}

Result<bool, OleResult> OleContainer::insert(GuiHandle window, GuiSize extents) {
    auto found = site(window);
    if (!found) return found.error();
    const std::string title = platform::message_text(runtime_.messages, platform::Message::insert_object_title);
    const auto chosen = choose_file(runtime_.programs, {.title = title, .extensions = {"*"}});
    // A cancel, or a file that cannot be read, leaves the site with the object that it already
    // holds.
    if (!chosen) return false;
    auto contents = read_file(runtime_.files, *chosen, longest_object);
    if (!contents) return OleResult::unreadable_file;

    Site& site = **found;
    site.object = std::move(*contents);
    site.type = type_of(*chosen);
    site.aspect = OleAspect::content;
    // Both measures must be above 0 to count: 300 by 0 gives the default 256 by 256, not 300 by
    // 256.
    site.extents = extents.width > 0 && extents.height > 0 ? extents : default_extents;
    label(window);
    return true;
}

/// A site shows what kind of object it holds, which is all that can be seen of the object here.
void OleContainer::label(GuiHandle window) {
    constexpr GuiPoint base_line{16, 56};
    const GuiHandle shown = window == GuiHandle::none ? current_ : window;
    const auto found = sites_.find(shown);
    if (found == sites_.end()) return;
    GuiClient gui(runtime_.programs);
    // The old name is erased first, since a new one may be shorter. For a site without an object
    // the erasing is all that is done.
    gui.texts.erase(shown, base_line);
    if (!found->second.object) return;
    gui.texts.draw(shown, base_line, found->second.type.empty() ? "Object" : found->second.type);
}

// Deleting from an empty site succeeds. The size mode, aspect and extents stay: `insert` sets the
// last two anew, while `load` and the data calls keep them.
OleResult OleContainer::delete_object(GuiHandle window) {
    auto found = site(window);
    if (!found) return found.error();
    (*found)->object.reset();
    (*found)->type.clear();
    label(window);
    return OleResult::done;
}

/// The data is the object's name ahead of its bytes, so that the store brings the name back with them.
Result<std::size_t, OleResult> OleContainer::read_data(GuiHandle window, Bytes buffer, std::uint32_t& offset,
                                                       std::size_t chunk) {
    auto found = object_site(window);
    if (!found) return found.error();
    const ByteBuffer header = object_data_header((*found)->type);
    const ByteBuffer& bytes = *(*found)->object;
    const std::size_t size = header.size() + bytes.size();
    // A chunk of 0 asks for everything at once: `offset` is neither read nor changed, and a buffer
    // too small for the whole gets nothing.
    if (chunk == 0) {
        if (size > buffer.size()) return OleResult::buffer_too_small;
        return copy_joined(header, bytes, 0, buffer);
    }
    if (offset > size || chunk > buffer.size()) return OleResult::bad_argument;
    const std::size_t length = copy_joined(header, bytes, offset, buffer.first(chunk));
    // For 114 bytes read in chunks of 50, the offset becomes 50, then 100, then 0, and the last
    // call returns 14. An offset of 0 after a read therefore means that the end was reached.
    offset = offset + length < size ? static_cast<std::uint32_t>(offset + length) : 0;
    return length;
}

OleResult OleContainer::set_data(GuiHandle window, ConstBytes data) {
    auto found = site(window);
    if (!found) return found.error();
    take_data(**found, ByteBuffer(data.begin(), data.end()));
    label(window);
    return OleResult::done;
}

/// Data without a name leaves the site's name as it is.
void OleContainer::take_data(Site& site, ByteBuffer data) {
    // The object is replaced whatever the data holds, so data of no length leaves an object of 0
    // bytes, which is not the same as an empty site.
    ObjectData split = split_object_data(std::move(data));
    site.object = std::move(split.bytes);
    if (split.name) site.type = std::move(*split.name);
}

// One set of parts is gathered at a time, with no window named until `finish_data`. A new start
// drops the parts gathered before it.
void OleContainer::start_data(std::size_t total) {
    pending_.clear();
    pending_total_ = total;
}

/// A part that went missing would leave an object that its maker cannot read, so nothing is made of it.
OleResult OleContainer::finish_data(GuiHandle window) {
    // The parts are taken out before any check, so a failed finish loses them and the caller has
    // to hand them all in again. With 114 bytes announced and parts of 50 and 50 appended, the
    // answer is `incomplete_data` and the site keeps what it had.
    ByteBuffer data = std::exchange(pending_, {});
    if (data.size() != pending_total_) return OleResult::incomplete_data;
    auto found = site(window);
    if (!found) return found.error();
    take_data(**found, std::move(data));
    label(window);
    return OleResult::done;
}

OleResult OleContainer::save(GuiHandle window, std::string_view file_name) {
    auto found = object_site(window);
    if (!found) return found.error();
    const auto path = runtime_.file_names.for_writing(file_name);
    // The file gets the object's bytes alone, without the name header that `read_data` puts ahead
    // of them. The name changes only once the file is written, so a failure leaves the site as it
    // was.
    if (!path || !replace_file(runtime_.files, *path, *(*found)->object)) return OleResult::unwritable_file;
    // An object kept in a file of its own is loaded from it by that file's name, so it is shown by that name now.
    (*found)->type = type_of(*path);
    label(window);
    return OleResult::done;
}

OleResult OleContainer::load(GuiHandle window, std::string_view file_name) {
    auto found = site(window);
    if (!found) return found.error();
    const auto path = runtime_.file_names.locate(file_name);
    // A name that cannot be located is treated as a failed read, so both cases answer
    // `unreadable_file` with the old object still in place. The bytes are taken as they stand: a
    // name header in the file is not split off.
    auto contents = path ? read_file(runtime_.files, *path, longest_object) : FileStatus::not_found;
    if (!contents) return OleResult::unreadable_file;
    (*found)->object = std::move(*contents);
    (*found)->type = type_of(*path);
    label(window);
    return OleResult::done;
}

OleResult OleContainer::set_size_mode(GuiHandle window, std::uint32_t mode) {
    constexpr std::uint32_t highest_size_mode = 3;
    auto found = site(window);
    if (!found) return found.error();
    if (mode > highest_size_mode) return OleResult::bad_argument;
    (*found)->size_mode = mode;
    return OleResult::done;
}

OleResult OleContainer::set_verb_argument(GuiHandle window, std::uint32_t argument) {
    auto found = site(window);
    if (!found) return found.error();
    (*found)->verb_argument = argument;
    return OleResult::done;
}

OleResult OleContainer::insert_object(GuiHandle window, ConstBytes extents, Native<std::uint32_t>& inserted) {
    std::array<Native<std::int32_t>, 2> sizes;
    // The extents are two 4-byte numbers, so fewer than 8 bytes are refused before any file is
    // asked for, and `inserted` is then left unwritten.
    if (extents.size() < sizeof sizes) return OleResult::bad_argument;
    copy_padded(extents.first(sizeof sizes), bytes_of(sizes));
    const auto chosen = insert(window, GuiSize{sizes[0], sizes[1]});
    inserted = chosen.value_or(false) ? 1U : 0U;
    return chosen.error();
}

OleResult OleContainer::object_type(GuiHandle window, Bytes area, std::size_t length) {
    auto found = object_site(window);
    if (!found) return found.error();
    // The shortest of the three lengths wins: a name of 5 bytes, asked for with a length of 20 in
    // an area of 80, is written with 15 blanks after it, and the other 60 bytes stay as they are.
    copy_padded(as_bytes((*found)->type), area.first(std::min({area.size(), length, type_area})), ' ');
    return OleResult::done;
}

OleResult OleContainer::object_extents(GuiHandle window, Bytes area) {
    auto found = object_site(window);
    if (!found) return found.error();
    // `write_native` skips a short area in silence, so the room for both numbers is checked here
    // before the first is written.
    if (area.size() < 2 * sizeof(Native<std::int32_t>)) return OleResult::bad_argument;
    write_native<std::int32_t>(area, (*found)->extents.width);
    write_native<std::int32_t>(area.subspan(sizeof(Native<std::int32_t>)), (*found)->extents.height);
    return OleResult::done;
}

OleResult OleContainer::read_aspect(GuiHandle window, Native<std::uint32_t>& aspect) {
    auto found = site(window);
    if (!found) return found.error();
    aspect = number_of((*found)->aspect);
    return OleResult::done;
}

OleResult OleContainer::set_aspect(GuiHandle window, std::uint32_t aspect) {
    auto found = site(window);
    if (!found) return found.error();
    if (!is_aspect(aspect)) return OleResult::bad_argument;
    (*found)->aspect = static_cast<OleAspect>(aspect);
    return OleResult::done;
}

OleResult OleContainer::object_size(GuiHandle window, Native<std::uint32_t>& size) {
    auto found = site(window);
    if (!found) return found.error();
    const Site& held = **found;
    // An empty site answers a size of 0 with success, where `read_data` answers `empty_site`. The
    // header is counted as it is there, so a buffer of this size holds the whole: a name of 5
    // bytes and an object of 100 give 8 + 1 + 5 + 100 = 114.
    const std::size_t data_size = held.object ? object_data_header(held.type).size() + held.object->size() : 0;
    size = static_cast<std::uint32_t>(data_size);
    return OleResult::done;
}

OleResult OleContainer::object_data(GuiHandle window, Bytes buffer, Native<std::uint32_t>& offset, std::size_t chunk) {
    std::uint32_t next = offset;
    const auto read = read_data(window, buffer, next, chunk);
    // The caller's offset moves on only after a successful read, so a refused call can be repeated
    // with the same area.
    if (read) offset = next;
    return read.error();
}

OleResult OleContainer::set_object_data(GuiHandle window, ConstBytes buffer, std::uint32_t length, bool from_parts) {
    if (from_parts) return finish_data(window);
    if (length > buffer.size()) return OleResult::bad_argument;
    return set_data(window, buffer.first(length));
}

OleResult OleContainer::append_object_data(ConstBytes buffer, std::uint32_t length) {
    if (length > buffer.size()) return OleResult::bad_argument;
    append_data(buffer.first(length));
    return OleResult::done;
}

namespace {

using Container = std::function<OleContainer&()>;

/// Starting up, and naming the containers, the sites and which of them are current.
void add_container_entries(ProgramTable& programs, const Container& c) {
    // Each row that needs the container copies `c` and calls it when the entry runs, so entering
    // the rows does not yet ask for a container.
    std::pair<std::string_view, Entry> rows[] = {
        {"OLEX_Init", entry([](Value, Value, Answer result) { put(result, OleResult::done); })},
        {"OLEX_UnInit", entry([](Answer result) { put(result, OleResult::done); })},
        {"OLEX_RegisterContainer", entry([c](Value window, Value, Value, Answer result) {
             put(result, c().register_container(window_in(window)));
         })},
        {"OLEX_SetContainerStyle", entry([](Value, Answer result) { put(result, OleResult::done); })},
        {"OLEX_SETCURRENTCONTAINER",
         entry([c](Value window, Answer result) { put(result, c().set_current_container(window_in(window))); })},
        {"OLEX_RegisterSite",
         entry([c](Value window, Answer result) { put(result, c().register_site(window_in(window))); })},
        {"OLEX_SetDocumentName", entry([c](ConstBytes name, Answer result) {
             c().set_document_name(as_text(name));
             put(result, OleResult::done);
         })},
        {"OLEX_SetCurrentSite",
         entry([c](Value window, Answer result) { put(result, c().set_current_site(window_in(window))); })},
        {"OLEX_SetSiteSizeMode", entry([c](Value window, Value mode, Answer result) {
             put(result, c().set_size_mode(window_in(window), mode));
         })},
        {"OLEX_VerbsOnRButton", entry([c](Value window, Value, Value argument, Value, Answer result) {
             put(result, c().set_verb_argument(window_in(window), argument));
         })},
        {"OLEX_ISCONTAINER", entry([c](Value window, Answer answer, Answer result) {
             answer = c().is_container(window_in(window)) ? 1U : 0U;
             put(result, OleResult::done);
         })},
    };
    // `rows` is a named array, so its entries can be moved into the table; the elements of an
    // initializer list could only be copied.
    for (auto& [name, row] : rows) programs.add(name, std::move(row));
}

/// Inserting and deleting objects, and what they say of themselves: type, extents, aspect and links.
void add_object_entries(ProgramTable& programs, const Container& c) {
    std::pair<std::string_view, Entry> rows[] = {
        {"OLEX_InsertObject", entry([c](Value window, ConstBytes extents, Answer answer, Answer result) {
             put(result, c().insert_object(window_in(window), extents, answer));
         })},
        {"OLEX_DeleteObject",
         entry([c](Value window, Answer result) { put(result, c().delete_object(window_in(window))); })},
        {"OLEX_GETOBJECTTYPE", entry([c](Value window, Bytes area, Value length, Answer result) {
             put(result, c().object_type(window_in(window), area, length));
         })},
        {"OLEX_GETOBJECTEXTENTS", entry([c](Value window, Bytes area, Answer result) {
             put(result, c().object_extents(window_in(window), area));
         })},
        {"OLEX_GETASPECT", entry([c](Value window, Answer aspect, Answer result) {
             put(result, c().read_aspect(window_in(window), aspect));
         })},
        {"OLEX_SETASPECT", entry([c](Value window, Value aspect, Answer result) {
             put(result, c().set_aspect(window_in(window), aspect));
         })},
        {"OLEX_EditLinks", entry([](Value, Answer links, Answer result) {
             // Objects are held as plain bytes with no record of links, so the count is 0 whatever
             // the window, registered or not.
             links = 0U;
             put(result, OleResult::done);
         })},
        {"OLEX_UPDATELINKS", entry([](Value, Answer result) { put(result, OleResult::done); })},
    };
    for (auto& [name, row] : rows) programs.add(name, std::move(row));
}

/// Handing an object's data out and in, and keeping it in a file.
void add_data_entries(ProgramTable& programs, const Container& c) {
    std::pair<std::string_view, Entry> rows[] = {
        {"OLEX_GETOBJECTSIZE", entry([c](Value window, Answer size, Answer result) {
             put(result, c().object_size(window_in(window), size));
         })},
        {"OLEX_GETOBJECTDATA", entry([c](Value window, Bytes buffer, Answer offset, Value chunk, Answer result) {
             put(result, c().object_data(window_in(window), buffer, offset, chunk));
         })},
        // The last value 1 makes the object of the parts appended since the total was announced.
        {"OLEX_SetObjectData",
         entry([c](Value window, ConstBytes buffer, Value length, Value from_parts, Answer result) {
             // Any value other than 1 takes the object from the buffer.
             put(result, c().set_object_data(window_in(window), buffer, length, from_parts == 1U));
         })},
        {"OLEX_INITOBJECTDATA", entry([c](Value total, Answer result) {
             c().start_data(total);
             put(result, OleResult::done);
         })},
        {"OLEX_AppendObjectData", entry([c](ConstBytes buffer, Value length, Answer result) {
             put(result, c().append_object_data(buffer, length));
         })},
        {"OLEX_SaveObject", entry([c](Value window, ConstBytes name, Answer result) {
             put(result, c().save(window_in(window), name_in(name)));
         })},
        {"OLEX_LoadObject", entry([c](Value window, ConstBytes name, Value, Answer result) {
             put(result, c().load(window_in(window), name_in(name)));
         })},
    };
    for (auto& [name, row] : rows) programs.add(name, std::move(row));
}

}  // namespace

void OleContainer::add_entries(ProgramTable& programs, const std::function<OleContainer&()>& container) {
    // Names ignore case, so one entry serves both forms of a name; those that only acknowledge answer success.
    add_container_entries(programs, container);
    add_object_entries(programs, container);
    add_data_entries(programs, container);
}

}  // namespace qv
