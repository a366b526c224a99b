/*
 * Finds stored windows by handle, name or the tag of their real window, and works out owners and
 * parents. Records are read from the store each time and returned as copies, so a change counts
 * only after `update`. Ownership is a chain of `parent` handles that may be broken or run in a
 * circle; the walk in `is_owned_by` copes with both, and the functions that choose a real window
 * rely on it through `owner_of`.
 */
#include "formeditor/core/window_records.h"

#include <set>

namespace qv::formeditor {

TagLetter tag_letter_of(const StoredObject& window) {
    if (is_a(window, ObjectClass::dialog_box)) return TagLetter::dialog_box;
    return is_a(window, ObjectClass::notebook_page) ? TagLetter::notebook_page : TagLetter::window;
}

WindowTag as_window_tag(const FemObjectTag& tag) {
    return load_padded<WindowTag>(bytes_of(tag));
}

GuiSize shown_size(const StoredObject& window) {
    const FsiObjectBlock& block = window.block;
    if (styles_of(window).has(WindowStyle::scrolling)) return {block.second_width, block.second_height};
    return {block.width, block.height};
}

GuiPoint stored_position(const StoredObject& window) {
    // Limited to 1,048,576 units either way, as a record may hold any number.
    return on_surface({window.block.x, window.block.y});
}

void set_stored_position(StoredObject& window, GuiPoint position) {
    // Only the last nine digits are kept: 1,000,000,005 is stored as 5.
    window.block.x = stored_coordinate(position.x);
    window.block.y = stored_coordinate(position.y);
}

FemObjectType object_type_of(const StoredObject& window) {
    switch (window.block.object_class()) {
    case ObjectClass::dialog_box: return FemObjectType::dialog_box;
    case ObjectClass::message_box: return FemObjectType::message_box;
    case ObjectClass::notebook_page: return FemObjectType::notebook_page;
    default: return FemObjectType::window;
    }
}

FsiName name_to_store(const FsiName& name) {
    // The first character alone decides, so a name that begins with a blank counts as blank.
    return name[0] == ' ' ? unnamed_record : name;
}

std::vector<StoredObject> WindowRecords::all() const {
    std::vector<StoredObject> objects;
    for (auto each = store_.next_object(); each; each = store_.next_object(each->handle)) objects.push_back(*each);
    return objects;
}

Outcome<StoredObject> WindowRecords::read(StoreHandle record) const {
    auto object = store_.object(record);
    if (!object) return FemStatus::not_found;
    return *std::move(object);
}

Outcome<StoredObject> WindowRecords::find(GuiHandle window) const {
    const WindowTag bytes = gui_.windows.tag(window).value_or({});
    const auto tag = load_padded<FemObjectTag>(bytes_of(bytes));
    // Under these two letters the tag's id is not taken for a window's record, so it must not
    // reach `read`.
    const bool names_record = tag.letter != TagLetter::lifted_text && tag.letter != TagLetter::ole_site;
    if (!tag.is_form_editors() || !names_record) return FemStatus::not_found;
    return read(tag.id);
}

Outcome<StoredObject> WindowRecords::named_in(const FemParmBlock& block) const {
    return block.object == GuiHandle::none ? read(block.record) : find(block.object);
}

Outcome<StoredObject> WindowRecords::named(const FsiName& name) const {
    const auto found = store_.find_name(name);
    // A name of another kind has an owner too, but not one to be returned as an object.
    if (!found || found->block.kind != NameKind::object) return FemStatus::not_found;
    return read(found->block.owner);
}

FemStatus WindowRecords::update(const StoredObject& object) {
    return passed_on(store_.update_object(object.handle, object.block, object.name));
}

FemStatus WindowRecords::set_real_window(StoreHandle record, std::uint32_t window) {
    // The record is read afresh so that only its window changes. `window` is a plain number so
    // that `destroyed_with_owner` can be stored as well.
    auto object = read(record);
    if (!object) return object.error();
    object->block.window = window;
    return update(*object);
}

Outcome<VariableData> WindowRecords::data(StoreHandle record) const {
    const auto bytes = store_.object_data(record);
    if (!bytes) return passed_on(bytes.error());
    const auto data = VariableData::parse(*bytes);
    // Data that was read but cannot be parsed is told apart from a failure of the store.
    if (!data) return FemStatus::damaged;
    return *data;
}

FemStatus WindowRecords::put_data(StoreHandle record, const VariableData& data) {
    return passed_on(store_.put_object_data(record, data.encode()));
}

std::optional<StoredObject> WindowRecords::owner_of(const StoredObject& object) const {
    // An object that is its own ancestor counts as top-level, which keeps callers that climb
    // through owners from going round for ever.
    if (object.parent == 0 || is_owned_by(object, object.handle)) return std::nullopt;
    auto owner = read(object.parent);
    if (!owner) return std::nullopt;
    return *std::move(owner);
}

bool WindowRecords::is_owned_by(const StoredObject& object, StoreHandle ancestor) const {
    std::set<StoreHandle> visited;
    // Stops at a handle seen before. If 5 has parent 7 and 7 has parent 5, asking whether 5 owns
    // itself goes from 7 to 5 and says yes; asking for 9 stops when 7 comes up again.
    for (StoreHandle owner = object.parent; owner != 0 && visited.insert(owner).second;) {
        // Compared before the record is read, so an ancestor counts even if its own record cannot
        // be read.
        if (owner == ancestor) return true;
        const auto next = read(owner);
        owner = next ? next->parent : 0;
    }
    return false;
}

std::vector<StoredObject> WindowRecords::dependants_of(StoreHandle record) const {
    std::vector<StoredObject> objects = all();
    // The second test drops objects that are in a circle or whose direct owner cannot be read,
    // since they count as top-level.
    std::erase_if(objects, [&](const StoredObject& each) { return !is_owned_by(each, record) || !owner_of(each); });
    return objects;
}

GuiHandle WindowRecords::gui_parent_of(const StoredObject& object) const {
    const bool floats = styles_of(object).has(WindowStyle::unclipped) && !workspace_.on_desktop();
    // For a dialog box `floats` may come from bits with another meaning, but the result is then
    // the same either way.
    return is_a(object, ObjectClass::dialog_box) || floats ? workspace_.parent_for_new() : owners_window(object);
}

GuiHandle WindowRecords::origin_of(const StoredObject& object) const {
    // Differs from `gui_parent_of`: an unclipped window may be made in the workspace's parent, yet
    // its position still counts from its owner.
    const bool relative =
        !is_a(object, ObjectClass::dialog_box) || object.block.flags.has(ObjectFlag::relative_to_parent);
    return relative ? owners_window(object) : workspace_.parent_for_new();
}

GuiHandle WindowRecords::owners_window(const StoredObject& object) const {
    const auto owner = owner_of(object);
    // An owner that is not built, or went with its own owner, has no window to offer, so the
    // workspace's parent stands in.
    return owner && real_window(*owner) != GuiHandle::none ? real_window(*owner) : workspace_.parent_for_new();
}

}  // namespace qv::formeditor
