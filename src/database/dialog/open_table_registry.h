// The dialogs that an editor has open. Nobody else rebuilds one until its editor lets go.
#pragma once

#include <string>
#include <vector>

#include "database/dialog/dialog_owner.h"

namespace qv::dialog {

class OpenTableRegistry {
public:
    /// The name given when the owner's dialog was registered; null when it is not.
    const std::string* holder_of(const DialogOwner& owner) const {
        const auto found = std::ranges::find(entries_, owner, &Entry::owner);
        return found == entries_.end() ? nullptr : &found->holder;
    }

    /// False when the dialog is registered already, or there is no room.
    bool add(const DialogOwner& owner, std::string_view holder) {
        if (holder_of(owner) || entries_.size() == capacity) return false;
        entries_.push_back({owner, std::string(holder.substr(0, longest_name))});
        return true;
    }

    void remove(const DialogOwner& owner) {
        std::erase_if(entries_, [&](const Entry& entry) { return entry.owner == owner; });
    }

private:
    static constexpr std::size_t capacity = 6;

    struct Entry {
        DialogOwner owner;
        std::string holder;
    };

    std::vector<Entry> entries_;
};

}  // namespace qv::dialog
