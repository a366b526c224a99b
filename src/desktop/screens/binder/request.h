// What a dialog asks of the painter: it sets words of the data block, and `QVGRUN` returns.
#pragma once

#include <vector>

#include "desktop/screens/binder/field_access.h"
#include "interfaces/painter/data/requests.h"

namespace qv::desktop {

/// One round. An empty one just returns, which the owner of a property dialog takes for Cancel.
struct DialogRequest {
    /// The word is cleared again when the painter has answered.
    DialogRequest with(const NumberField& word, Value value = 1) const {
        DialogRequest more = *this;
        more.words.emplace_back(word, value);
        return more;
    }
    /// A lasting change, made after the dialog's values have been stored.
    DialogRequest after(std::function<void(PntDataBlock&)> change) const {
        DialogRequest more = *this;
        more.prepare = std::move(change);
        return more;
    }
    /// Otherwise it is passed over.
    DialogRequest only_if(Condition condition) const {
        DialogRequest more = *this;
        more.wanted = std::move(condition);
        return more;
    }

    std::vector<std::pair<NumberField, Value>> words;
    std::function<void(PntDataBlock&)> prepare;
    Condition wanted;
};

inline DialogRequest ask(const NumberField& word, Value value = 1) {
    return DialogRequest{}.with(word, value);
}
inline DialogRequest ask(Command command) {
    return ask(pnt::command, command);
}

/// They are made in turn, until the painter leaves anything but `DialogResult::accepted` in `pnt::dialog_result`.
using Requests = std::vector<DialogRequest>;

}  // namespace qv::desktop
