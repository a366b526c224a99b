#include "formeditor/kinds/ole_objects.h"

#include <algorithm>

#include "formeditor/kinds/embedded_data.h"

namespace qv::formeditor {
namespace {

using Word = Native<std::uint32_t>;

constexpr std::uint32_t container_instance = 777;
constexpr std::uint32_t container_registration = 7;
constexpr std::uint32_t container_style = 76;
constexpr std::uint32_t verbs_button = 1;
constexpr std::uint32_t verbs_menu = 3;
constexpr std::string_view document_name = "Quovant";
constexpr std::size_t transfer_size = 64000;
constexpr std::size_t file_name_area = 255;
constexpr std::size_t longest_file_name = 128;
constexpr std::size_t type_area = 128;
/// What the container answers when the object has nothing new to save.
constexpr std::uint32_t nothing_to_save = 0x80040007;

constexpr std::uint32_t aspect_of(std::uint16_t flags) {
    return 1U << ((flags & OleFlags::aspect) >> 5);
}

constexpr std::uint16_t aspect_bits(std::uint32_t aspect) {
    std::uint16_t bits = 0;
    for (std::uint32_t a = aspect; a > 1; a >>= 1) bits = static_cast<std::uint16_t>(bits + 32);
    return bits & OleFlags::aspect;
}

bool in_file_mode(std::uint16_t flags) {
    return (flags & OleFlags::file_mode) != 0;
}

struct ResultStatus {
    std::uint32_t result;
    FemStatus status;
};

/// The container's own results are small numbers; the others are the system's, of which these have messages.
constexpr ResultStatus result_statuses[] = {
    {1, FemStatus::ole_unknown_site},
    {2, FemStatus::ole_empty_site},
    {3, FemStatus::ole_not_supported},
    {4, FemStatus::ole_too_large},
    {5, FemStatus::ole_file_not_read},
    {6, FemStatus::ole_file_not_written},
    {7, FemStatus::ole_data_incomplete},
    {0x80000002, FemStatus::ole_out_of_memory},
    {0x80030070, FemStatus::ole_storage_not_opened},
    {0x800401F5, FemStatus::ole_maker_not_installed},
    {0x80030106, FemStatus::ole_storage_in_use},
};
/// A result of the container's own up to here that has no message of its own keeps its number above 400.
constexpr std::uint32_t last_container_result = 31;

FemStatus status_of(std::uint32_t result) {
    if (result == 0) return FemStatus::ok;
    const auto row = std::ranges::find(result_statuses, result, &ResultStatus::result);
    if (row != std::end(result_statuses)) return row->status;
    if (result <= last_container_result) return static_cast<FemStatus>(number_of(FemStatus::ole_results) + result);
    return FemStatus::ole_failed;
}

/// A name in file mode follows the pieces: its length, then the name.
std::string file_name_of(const VariableData& data) {
    ItemReader reader(data.items);
    const auto length = reader.read<BigEndian<std::uint16_t>>();
    // A name loaded by its caller keeps the zero byte that ended it.
    return std::string(
        before_nul(reader.text(std::min<std::size_t>(length, longest_file_name + 1), longest_file_name + 1)));
}

void set_file_name(VariableData& data, std::string_view name) {
    name = name.substr(0, longest_file_name + 1);
    data.items.clear();
    const BigEndian<std::uint16_t> length(static_cast<std::uint16_t>(name.size()));
    append(data.items, bytes_of(length));
    append(data.items, as_bytes(name));
}

ByteBuffer name_area(std::string_view name, std::size_t size) {
    ByteBuffer area(size, ' ');
    name = name.substr(0, std::min(longest_file_name, size - 1));
    std::ranges::copy(name, area.begin());
    area[name.size()] = 0;
    return area;
}

}  // namespace

/// The container writes only into the areas meant for its answers, which the callers pass as their own variables.
std::uint32_t OleObjects::call_container(std::string_view name, const std::vector<ConstBytes>& arguments) {
    Word result{0xFFFFFFFF};
    std::vector<Bytes> areas;
    areas.reserve(arguments.size() + 1);
    for (const ConstBytes area : arguments) areas.emplace_back(const_cast<std::uint8_t*>(area.data()), area.size());
    areas.push_back(bytes_of(result));
    last_result_ = surface_.runtime.programs.call(name, Arguments(areas)) == CallOutcome::called ? result.value() : 1;
    return last_result_;
}

/// A container that has nothing new to save for an object that it has just been given is no failure.
FemStatus OleObjects::saved(FemStatus status) const {
    return last_result_ == nothing_to_save ? FemStatus::ok : status;
}

FemStatus OleObjects::mapped(std::uint32_t result) {
    const FemStatus status = status_of(result);
    if (status == FemStatus::ole_failed && block_) block_->ole_result = result;
    return status;
}

bool OleObjects::start(GuiHandle main_window) {
    Word instance{surface_.instance};
    Word value{container_instance};
    active_ = call_container("OLEX_Init", {bytes_of(instance), bytes_of(value)}) == 0;
    main_window_ = main_window;
    return active_;
}

void OleObjects::stop() {
    if (!std::exchange(active_, false)) return;
    call_container("OLEX_UnInit", {});
}

/// Without the container a site could hold nothing, so the person is not asked to place one.
Outcome<Control> OleObjects::draft(const Call& call) {
    block_ = &call.block;
    if (!active_) return FemStatus::ole_insert_failed;
    // The person only places the site: the object that it receives decides its size.
    const auto box = surface_.tracker.place(surface_.current.window, first_outline);
    if (!box) return FemStatus::cancelled;

    Control control = drafted(ControlKind::ole_object, {}, *box);
    inserting_ = call.second.read<OleArea>();
    control.record.options = static_cast<std::uint16_t>(inserting_->flags & ~OleFlags::aspect & 0xFFFF);
    if (in_file_mode(control.record.options)) set_file_name(control.data, inserting_->file_name.str());
    return control;
}

Outcome<GuiHandle> OleObjects::make_window(Control& control, GuiHandle parent) {
    const bool inserting = std::exchange(inserting_, std::nullopt).has_value();
    if (!active_) return GuiHandle::none;
    const auto site = surface_.gui.windows.create(
        parent, {.bounds = bounds_for(control),
                 .style = {WindowStyle::clipped, WindowStyle::border},
                 .tag = as_window_tag({.letter = TagLetter::ole_site, .id = RecordHandle(control.slot)})});
    if (!site) return FemStatus::not_created;
    surface_.marks.adopt_window(*site);
    surface_.gui.windows.show(*site);

    FemStatus status = register_site(parent, *site, control.record.options);
    if (!failed(status)) status = inserting ? insert(control, *site) : load_object(control, *site);
    if (failed(status)) {
        call_container("OLEX_DeleteObject", {bytes_of(Word{number_of(*site)})});
        surface_.gui.windows.destroy(*site);
        return status;
    }
    return *site;
}

FemStatus OleObjects::register_site(GuiHandle container, GuiHandle site, std::uint16_t flags) {
    Word parent{number_of(container)};
    Word window{number_of(site)};
    Word registration{container_registration};
    Word main{number_of(main_window_)};
    Word style{container_style};
    Word size_mode{static_cast<std::uint32_t>(flags & OleFlags::size_mode)};
    Word button{verbs_button};
    Word verb{verb_argument_};
    Word menu{verbs_menu};
    ByteBuffer document(32, ' ');
    std::ranges::copy(document_name, document.begin());
    last_site_ = site;

    for (const auto& [name, arguments] : std::initializer_list<std::pair<std::string_view, std::vector<ConstBytes>>>{
             {"OLEX_RegisterContainer", {bytes_of(parent), bytes_of(registration), bytes_of(main)}},
             {"OLEX_SetContainerStyle", {bytes_of(style)}},
             {"OLEX_RegisterSite", {bytes_of(window)}},
             {"OLEX_SetDocumentName", {document}},
             {"OLEX_SetCurrentSite", {bytes_of(window)}},
             {"OLEX_SetSiteSizeMode", {bytes_of(window), bytes_of(size_mode)}},
             {"OLEX_VerbsOnRButton", {bytes_of(window), bytes_of(button), bytes_of(verb), bytes_of(menu)}}}) {
        if (const FemStatus status = mapped(call_container(name, arguments)); failed(status)) return status;
    }
    return FemStatus::ok;
}

/// The person chooses the object. Giving up is no failure of the container, and leaves no site behind.
FemStatus OleObjects::insert(Control& control, GuiHandle site) {
    std::array<Word, 2> extents{};
    Word answer{0};
    const FemStatus status =
        mapped(call_container("OLEX_InsertObject", {bytes_of(Word{0}), bytes_of(extents), bytes_of(answer)}));
    if (status == FemStatus::ole_failed) return FemStatus::ole_insert_failed;
    if (failed(status)) return status;
    if (answer != 1U) return FemStatus::cancelled;

    Word aspect{1};
    call_container("OLEX_GETASPECT", {bytes_of(Word{number_of(site)}), bytes_of(aspect)});
    control.record.options =
        static_cast<std::uint16_t>((control.record.options & ~OleFlags::aspect) | aspect_bits(aspect));
    control.record.window = number_of(site);
    // Where the person placed it, at a size of its own: the default, or the object's extents when the site follows
    // them.
    GuiRect box = stored_box(control);
    box.width = first_outline.width;
    box.height = first_outline.height;
    set_box(control, box);
    FemStatus stored = in_file_mode(control.record.options) ? store_file(control, site) : store_object(control);
    if (stored == FemStatus::ok) {
        keep_first(stored, read_extents(control));
    } else {
        stored = saved(stored);
    }
    show_box(control);
    if (stored == FemStatus::ok) stored = surface_.controls.update_with_data(control);
    return stored;
}

/// The pieces that the store has stay until all new ones are written.
FemStatus OleObjects::store_object(Control& control) {
    Word window{control.record.window};
    Word size{0};
    if (const FemStatus status = mapped(call_container("OLEX_GETOBJECTSIZE", {bytes_of(window), bytes_of(size)}));
        failed(status)) {
        return status;
    }
    ByteBuffer object;
    ByteBuffer buffer(transfer_size);
    Word offset{0};
    for (std::size_t left = size; left > 0;) {
        const std::size_t chunk = size <= transfer_size ? 0 : std::min(left, transfer_size);
        const std::uint32_t result = call_container(
            "OLEX_GETOBJECTDATA",
            {bytes_of(window), buffer, bytes_of(offset), bytes_of(Word{static_cast<std::uint32_t>(chunk)})});
        if (result != 0) return mapped(result);
        const std::size_t got = chunk == 0 ? std::size_t{size} : chunk;
        append(object, ConstBytes(buffer).first(got));
        left -= got;
        if (chunk != 0 && offset == 0U && left > 0) return FemStatus::damaged;
    }
    return store_embedded_data(surface_.store, control, object);
}

FemStatus OleObjects::store_file(Control& control, GuiHandle site) {
    ByteBuffer name = name_area(file_name_of(control.data), file_name_area);
    return mapped(call_container("OLEX_SaveObject", {bytes_of(Word{number_of(site)}), name}));
}

FemStatus OleObjects::load_object(const Control& control, GuiHandle site) {
    Word window{number_of(site)};
    Word aspect{aspect_of(control.record.options)};
    call_container("OLEX_SETASPECT", {bytes_of(window), bytes_of(aspect)});
    if (in_file_mode(control.record.options)) {
        const std::string name = file_name_of(control.data);
        if (name.empty()) return FemStatus::ok;
        ByteBuffer area = name_area(name, file_name_area);
        return mapped(call_container("OLEX_LoadObject", {bytes_of(window), area, bytes_of(Word{0})}));
    }
    // A piece that cannot be read would leave an object that its maker cannot read either.
    const auto object = embedded_data(surface_.store, control);
    if (!object) return object.error();
    if (object->empty()) return FemStatus::ok;
    const std::size_t pieces = control.data.blobs.size() - 1;
    if (pieces == 1) {
        return mapped(call_container("OLEX_SetObjectData",
                                     {bytes_of(window), *object,
                                      bytes_of(Word{static_cast<std::uint32_t>(object->size())}), bytes_of(Word{0})}));
    }
    call_container("OLEX_INITOBJECTDATA", {bytes_of(Word{static_cast<std::uint32_t>(object->size())})});
    for (std::size_t at = 0; at < object->size(); at += transfer_size) {
        ByteBuffer part(object->begin() + static_cast<std::ptrdiff_t>(at),
                        object->begin() + static_cast<std::ptrdiff_t>(std::min(object->size(), at + transfer_size)));
        call_container("OLEX_AppendObjectData", {part, bytes_of(Word{static_cast<std::uint32_t>(part.size())})});
    }
    return mapped(call_container("OLEX_SetObjectData", {bytes_of(window), {}, bytes_of(Word{0}), bytes_of(Word{1})}));
}

FemStatus OleObjects::read_extents(Control& control) {
    if ((control.record.options & OleFlags::size_mode) != 0) return FemStatus::ok;
    std::array<Native<std::int32_t>, 2> extents{};
    const std::uint32_t result =
        call_container("OLEX_GETOBJECTEXTENTS", {bytes_of(Word{control.record.window}), bytes_of(extents)});
    if (result != 0) return FemStatus::ok;
    GuiRect box = stored_box(control);
    box.width = extents[0];
    box.height = extents[1];
    set_box(control, box);
    // The site shows what the store holds.
    show_box(control);
    return FemStatus::ok;
}

void OleObjects::destroy_window(const StoredControl& control) {
    if (active_) call_container("OLEX_DeleteObject", {bytes_of(Word{control.record.window})});
    Kind::destroy_window(control);
}

FemStatus OleObjects::describe(const Control& control, const Call& call) {
    OleArea area = call.second.read<OleArea>();
    area.style = 0;
    area.flags = std::uint32_t{control.record.options.value()};
    area.file_name = "";
    area.file_name_length = 0;
    if (in_file_mode(control.record.options)) {
        const std::string name = file_name_of(control.data);
        area.file_name = name;
        area.file_name_length = static_cast<std::uint16_t>(name.size());
    }
    call.second.write(area);
    return FemStatus::ok;
}

/// The aspect stays as the container set it. Switching file mode moves the object between the store and its file.
Outcome<Showing> OleObjects::amend(Control& control, const Call& call) {
    block_ = &call.block;
    const OleArea area = call.second.read<OleArea>();
    const std::uint16_t before = control.record.options;
    control.record.options =
        static_cast<std::uint16_t>((area.flags & 0xFFFF & ~OleFlags::aspect) | (before & OleFlags::aspect));
    if (!active_ || window_of(control) == GuiHandle::none) return Showing::in_place;

    Word window{control.record.window};
    Word size_mode{static_cast<std::uint32_t>(control.record.options & OleFlags::size_mode)};
    FemStatus status = mapped(call_container("OLEX_SetSiteSizeMode", {bytes_of(window), bytes_of(size_mode)}));
    if (!failed(status)) keep_first(status, read_extents(control));
    if (in_file_mode(control.record.options)) {
        control.data.blobs.resize(1);
        control.record.saved_data_length = 0;
        set_file_name(control.data, area.file_name.str().substr(0, area.file_name_length));
        if (!failed(status)) status = store_file(control, window_of(control));
    } else if (in_file_mode(before)) {
        control.data.items.clear();
        if (!failed(status)) status = store_object(control);
    }
    if (failed(status)) return status;
    return Showing::in_place;
}

/// In the table of the window that holds the site.
Outcome<Control> OleObjects::found(const Call& call) {
    block_ = &call.block;
    const auto parent = surface_.gui.windows.parent(call.block.object);
    const auto tag = parent ? surface_.gui.windows.tag(*parent) : GuiResult<WindowTag>(Lat2Status{1});
    if (!tag) return FemStatus::not_found;
    const FemObjectTag owner = load_padded<FemObjectTag>(bytes_of(*tag));
    if (!owner.is_form_editors()) return FemStatus::not_found;
    if (const FemStatus status = surface_.controls.open(owner.id); failed(status)) return status;
    for (const StoredControl& stored : surface_.controls.all()) {
        if (stored.record.kind == ControlKind::ole_object && window_of(stored) == call.block.object) {
            return surface_.controls.with_data(stored);
        }
    }
    return FemStatus::not_found;
}

FemStatus OleObjects::save(const Call& call) {
    auto control = found(call);
    if (!control) return control.error();
    if (!active_) return FemStatus::ole_not_available;
    const FemStatus status =
        in_file_mode(control->record.options) ? store_file(*control, window_of(*control)) : store_object(*control);
    if (failed(status)) return status;
    return surface_.controls.update_with_data(*control);
}

/// The object may belong to a window other than the one whose controls are open, which are open again afterwards.
FemStatus OleObjects::take_extents(const Call& call) {
    const StoreHandle open_before = surface_.controls.window();
    auto control = found(call);
    FemStatus status = control ? FemStatus::ok : control.error();
    if (control && !active_) status = FemStatus::ole_not_available;
    if (status == FemStatus::ok) {
        read_extents(*control);
        status = surface_.controls.update(*control);
    }
    if (open_before != 0 && surface_.controls.window() != open_before) {
        keep_first(status, surface_.controls.open(open_before));
    }
    return status;
}

FemStatus OleObjects::empty_site(const Call& call) {
    auto control = found(call);
    if (!control) return control.error();
    if (!active_) return FemStatus::ole_not_available;
    const FemStatus status = mapped(call_container("OLEX_DeleteObject", {bytes_of(Word{control->record.window})}));
    if (failed(status)) return status;
    control->record.saved_data_length = 0;
    if (!in_file_mode(control->record.options)) control->data.blobs.resize(1);
    return surface_.controls.update_with_data(*control);
}

/// A new object for a site that was emptied, or that held another.
FemStatus OleObjects::insert_into_site(const Call& call) {
    auto control = found(call);
    if (!control) return control.error();
    if (!active_) return FemStatus::ole_not_available;
    const OleArea area = call.second.read<OleArea>();
    const GuiHandle site = window_of(*control);
    Word window{number_of(site)};
    call_container("OLEX_SetCurrentSite", {bytes_of(window)});
    std::array<Word, 2> extents{Word{control->record.width.value()}, Word{control->record.height.value()}};
    Word answer{0};
    FemStatus status =
        mapped(call_container("OLEX_InsertObject", {bytes_of(Word{0}), bytes_of(extents), bytes_of(answer)}));
    if (failed(status)) return FemStatus::ole_insert_failed;
    if (answer != 1U) return FemStatus::ok;
    if (in_file_mode(control->record.options)) {
        // A caller that names no file leaves the new object in the file that held the old one.
        const std::string named(trim_right(area.file_name.str().substr(0, area.file_name_length)));
        if (!named.empty()) set_file_name(control->data, named);
        status = store_file(*control, site);
    } else {
        status = store_object(*control);
    }
    if (failed(status)) {
        status = saved(status);
    } else {
        read_extents(*control);
    }
    keep_first(status, surface_.controls.update_with_data(*control));
    return status;
}

/// The caller's name is ended in a copy of its own, so that a name of the full length still fits.
FemStatus OleObjects::load(const Call& call) {
    auto control = found(call);
    if (!control) return control.error();
    if (!active_) return FemStatus::ole_not_available;
    const OleArea area = call.second.read<OleArea>();
    const std::string name = std::string(
        before_nul(area.file_name.str().substr(0, std::min<std::size_t>(area.file_name_length, longest_file_name))));
    const GuiHandle site = window_of(*control);
    Word window{number_of(site)};
    ByteBuffer name_copy(name.begin(), name.end());
    name_copy.push_back(0);
    FemStatus status = mapped(call_container("OLEX_LoadObject", {bytes_of(window), name_copy, bytes_of(Word{0})}));
    Word aspect{1};
    call_container("OLEX_GETASPECT", {bytes_of(window), bytes_of(aspect)});
    control->record.options =
        static_cast<std::uint16_t>((control->record.options & ~OleFlags::aspect) | aspect_bits(aspect));
    if (!failed(status)) {
        if (in_file_mode(control->record.options)) {
            set_file_name(control->data, name + '\0');
        } else {
            status = store_object(*control);
        }
    }
    if (!failed(status)) read_extents(*control);
    keep_first(status, surface_.controls.update_with_data(*control));
    return status;
}

FemStatus OleObjects::set_verbs(const Call& call) {
    block_ = &call.block;
    verb_argument_ = call.second.read<OleArea>().verb_argument;
    if (!active_) return FemStatus::ole_not_available;
    return mapped(
        call_container("OLEX_VerbsOnRButton", {bytes_of(Word{number_of(last_site_)}), bytes_of(Word{verbs_button}),
                                               bytes_of(Word{verb_argument_}), bytes_of(Word{verbs_menu})}));
}

FemStatus OleObjects::edit_links(const Call& call) {
    block_ = &call.block;
    if (!active_) return FemStatus::ole_not_available;
    Word links{0};
    return mapped(
        call_container("OLEX_EditLinks", {bytes_of(Word{number_of(call.block.parent.value())}), bytes_of(links)}));
}

FemStatus OleObjects::is_container(const Call& call) {
    block_ = &call.block;
    OleArea area = call.second.read<OleArea>();
    Word answer{0};
    if (active_)
        call_container("OLEX_ISCONTAINER", {bytes_of(Word{number_of(call.block.object.value())}), bytes_of(answer)});
    area.is_container = answer;
    call.second.write(area);
    return FemStatus::ok;
}

void OleObjects::window_built() {
    // A link that cannot be brought up to date keeps what it showed; the window is built all the same.
    if (active_) call_container("OLEX_UPDATELINKS", {bytes_of(Word{0})});
}

FemStatus OleObjects::take_container(GuiHandle window, FemParmBlock& block) {
    block_ = &block;
    if (!active_) return FemStatus::ok;
    Word answer{0};
    const FemStatus asked =
        mapped(call_container("OLEX_ISCONTAINER", {bytes_of(Word{number_of(window)}), bytes_of(answer)}));
    block.area<OleArea>().is_container = answer;
    if (failed(asked)) return asked;
    const Word current{answer != 0U ? number_of(window) : 0U};
    return mapped(call_container("OLEX_SETCURRENTCONTAINER", {bytes_of(current)}));
}

FemStatus OleObjects::object_type(const Call& call) {
    block_ = &call.block;
    if (!active_) return FemStatus::ole_not_available;
    ByteBuffer type(file_name_area, ' ');
    const FemStatus status = mapped(call_container(
        "OLEX_GETOBJECTTYPE", {bytes_of(Word{number_of(call.block.object.value())}), type, bytes_of(Word{type_area})}));
    if (!failed(status)) call.third.write_bytes(type);
    return status;
}

}  // namespace qv::formeditor
