// The text with which the painter describes a menu item to its screenset: "label&accelerator@event". In the label,
// "~" marks the mnemonic, and a doubled "~", "&" or "@" stands for the character itself.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct MenuItemText {
    static constexpr std::string_view exit_event = "EXIT-PD";

    std::string label;                               ///< Plain characters, to be shown as they are.
    std::size_t mnemonic_index = std::string::npos;  ///< Into `label`.
    std::string accelerator;
    std::string event;

    /// `position` counts from 1.
    static std::string recent_file_event(unsigned position) { return "RFL-" + std::to_string(position) + "-PD"; }

    static MenuItemText parse(std::string_view text) {
        MenuItemText item;
        std::string* part = &item.label;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (!is_special(c)) {
                *part += c;
            } else if (i + 1 < text.size() && text[i + 1] == c) {
                *part += text[++i];
            } else if (c == '~') {
                item.mnemonic_index = item.label.size();
            } else {
                part = c == '&' ? &item.accelerator : &item.event;
            }
        }
        return item;
    }

    std::string compose() const {
        std::string text;
        for (std::size_t i = 0; i < label.size(); ++i) {
            if (i == mnemonic_index) text += '~';
            text.append(is_special(label[i]) ? 2 : 1, label[i]);
        }
        if (!accelerator.empty()) text += '&' + accelerator;
        if (!event.empty()) text += '@' + event;
        return text;
    }

private:
    static constexpr bool is_special(char c) { return c == '~' || c == '&' || c == '@'; }
};

}  // namespace qv
