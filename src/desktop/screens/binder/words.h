// A text that a dialog shows to people: named by its message set and number, or, for what comes from the screenset
// itself, given as it stands. The dialog reads a named text from its set when it is built.
#pragma once

#include <array>
#include <concepts>
#include <string>
#include <vector>

#include <QString>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/gui.h"

namespace qv::desktop {

/// The texts of the painter's dialogs, from resources/messages/forms.msg. Each enumeration below has a range of
/// numbers of its own.
inline constexpr std::string_view forms_message_set = "forms";

// Each folder of screens that has dialogs names their texts through an enumeration of its own.
enum class BinderText : std::uint16_t;
enum class PropertyText : std::uint16_t;
enum class EditingText : std::uint16_t;
enum class AuxiliaryText : std::uint16_t;

template <typename E>
concept NamedWords = std::same_as<E, BinderText> || std::same_as<E, PropertyText> || std::same_as<E, EditingText> ||
    std::same_as<E, AuxiliaryText>;

class Words {
public:
    Words() = default;
    Words(QString text) : literal_(std::move(text)) {}
    Words(const char* text) : literal_(text) {}
    Words(const char16_t* text) : literal_(QString::fromUtf16(text)) {}
    template <NamedWords E>
    Words(E name) : set_(forms_message_set), number_(number_of(name)) {}
    /// A named text whose %1 and %2 stand for other words.
    template <NamedWords E>
    Words(E name, std::vector<Words> inserts) : Words(name) {
        inserts_ = std::move(inserts);
    }

    QString in(Gui& gui) const {
        if (set_.empty()) return literal_;
        std::array<std::string, 2> filled;
        for (std::size_t i = 0; i < std::min(inserts_.size(), filled.size()); ++i) {
            filled[i] = inserts_[i].in(gui).toStdString();
        }
        return from_message(gui.runtime.messages.text(set_, number_, {filled[0], filled[1]}).value_or(""));
    }
    bool empty() const { return set_.empty() && literal_.isEmpty(); }

private:
    std::string_view set_;
    unsigned number_ = 0;
    QString literal_;
    std::vector<Words> inserts_;
};

}  // namespace qv::desktop
