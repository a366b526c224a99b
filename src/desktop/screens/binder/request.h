// What a dialog asks of the painter: it sets words of the data block, and `QVGRUN` returns.
#pragma once

#include <vector>

#include "desktop/screens/binder/field_access.h"
#include "interfaces/painter/data/requests.h"

namespace qv::desktop {

/// One round. An empty one just returns, which the owner of a property dialog takes for Cancel.
struct Request {
    /// The word is cleared again when the painter has answered.
    Request with(const NumberField& word, Value value = 1) const {
        Request more = *this;
        more.words.emplace_back(word, value);
        return more;
    }
    /// A lasting change, made after the dialog's values have been stored.
    Request after(std::function<void(PntDataBlock&)> change) const {
        Request more = *this;
        more.prepare = std::move(change);
        return more;
    }
    /// Otherwise it is passed over.
    Request only_if(Condition condition) const {
        Request more = *this;
        more.wanted = std::move(condition);
        return more;
    }

    std::vector<std::pair<NumberField, Value>> words;
    std::function<void(PntDataBlock&)> prepare;
    Condition wanted;
};

inline Request ask(const NumberField& word, Value value = 1) {
    return Request{}.with(word, value);
}
inline Request ask(Command command) {
    return ask(pnt::command, command);
}

/// They are made in turn, until the painter leaves anything but `DialogResult::accepted` in `pnt::dialog_result`.
using Requests = std::vector<Request>;

}  // namespace qv::desktop
