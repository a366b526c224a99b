// The object whose controls are being worked on. Its table is a copy: changes last only when it is stored back.
#pragma once

#include "store/format/control_table.h"
#include "store/model/object_chain.h"

namespace qv::store {

class CurrentObject {
    struct State {
        StoreHandle object = 0;
        ControlTable table;
    };

public:
    /// Makes an object current for as long as this lasts, and then brings back the former one with its table.
    class Visit {
    public:
        Visit(CurrentObject& current, StoreHandle object);
        ~Visit();
        Visit(const Visit&) = delete;
        Visit& operator=(const Visit&) = delete;

    private:
        CurrentObject& current_;
        std::optional<State> former_;
    };

    CurrentObject(Contents& contents, const ObjectChain& objects) : contents_(contents), objects_(objects) {}

    /// 0 when there is none.
    StoreHandle handle() const { return state_.object; }
    ControlTable& table() { return state_.table; }
    /// 0 when the control has no name.
    StoreHandle name_of(SlotNumber slot);

    void select(StoreHandle object) { state_ = {object, stored_table(object)}; }
    void deselect() { state_ = {}; }
    /// The lock of the object's stored table.
    LockMode lock_of(StoreHandle object) const;
    /// Closes the gaps in the table, and tells the controls' names their new slots.
    void squeeze();
    /// Does nothing without a current object. The stored table keeps its lock unless one is given.
    void store_back(std::optional<LockMode> lock = {});

    bool can_push() const { return stack_.size() < most_pushes; }
    void push();
    void pop();

    /// For when all handles have changed. No object is current, nor will a pop make one so. The controls of `shown`
    /// can still be read.
    void forget_handles(StoreHandle shown = 0);

private:
    static constexpr std::size_t most_pushes = 9;

    ControlTable stored_table(StoreHandle object) const;

    Contents& contents_;
    const ObjectChain& objects_;
    State state_;
    std::vector<State> stack_;
};

}  // namespace qv::store
