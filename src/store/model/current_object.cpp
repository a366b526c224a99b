#include "store/model/current_object.h"

#include <utility>

#include "store/format/variable_block.h"

namespace qv::store {

CurrentObject::Visit::Visit(CurrentObject& current, StoreHandle object) : current_(current) {
    if (object != current.handle())
        former_ = std::exchange(current.state_, State{object, current.stored_table(object)});
}

CurrentObject::Visit::~Visit() {
    if (former_) current_.state_ = std::move(*former_);
}

StoreHandle CurrentObject::name_of(SlotNumber slot) {
    const StoreHandle name = table()[slot].name;
    return names_control_of(contents_.names, name, handle()) ? name : 0;
}

LockMode CurrentObject::lock_of(StoreHandle object) const {
    const StoreHandle image = objects_[object].controls;
    return image != 0 ? contents_.objects.at<BlockPrefix>(image).lock : LockMode::none;
}

void CurrentObject::squeeze() {
    if (!table().squeeze()) return;
    for (SlotNumber slot = 1; slot <= table().count(); ++slot) {
        if (const StoreHandle name = name_of(slot)) contents_.names.at<NameRecord>(name).owner = slot;
    }
}

void CurrentObject::store_back(std::optional<LockMode> lock) {
    const StoreHandle object = handle();
    if (!objects_.is_live(object)) return;
    const StoreHandle image =
        replace_block(contents_.objects, objects_[object].controls, table().image(), lock.value_or(lock_of(object)));
    objects_[object].controls = image;
    objects_[object].state = ObjectState::changed;
}

void CurrentObject::push() {
    require(can_push(), FsiStatus::stack_full);
    stack_.push_back(handle() != 0 ? state_ : State{});
}

void CurrentObject::pop() {
    require(!stack_.empty(), FsiStatus::stack_empty);
    state_ = std::move(stack_.back());
    stack_.pop_back();
}

void CurrentObject::forget_handles(StoreHandle shown) {
    state_ = {0, shown != 0 ? stored_table(shown) : ControlTable{}};
    std::fill(stack_.begin(), stack_.end(), State{});
}

ControlTable CurrentObject::stored_table(StoreHandle object) const {
    const StoreHandle image = objects_[object].controls;
    return image != 0 ? ControlTable::from_image(block_data(contents_.objects, image)) : ControlTable{};
}

}  // namespace qv::store
