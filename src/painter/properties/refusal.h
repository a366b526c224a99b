// Why a dialog's values are not taken. The dialog stays open with what was typed.
#pragma once

#include <optional>

#include "painter/messages/messages.h"

namespace qv::painter {

struct Refusal {
    template <typename F>
    static Refusal of(Message message, F field, Messages::Inserts inserts = {}) {
        return {message, field.offset, std::move(inserts)};
    }
    /// The person knows the reason already.
    template <typename F>
    static Refusal silent(F field) {
        return {std::nullopt, field.offset};
    }
    /// Shown by the dialog itself, instead of in a box.
    Refusal in_dialog() const {
        Refusal changed = *this;
        changed.shown_by_dialog = true;
        return changed;
    }

    std::optional<Message> message;
    std::size_t field = 0;  ///< The offset of the one at fault.
    Messages::Inserts inserts;
    bool shown_by_dialog = false;
};

/// Nothing when all is well.
using Verdict = std::optional<Refusal>;

}  // namespace qv::painter
