// Makes and reads screenset files without the painter, through a library of its own.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace qv::test {

using Names = std::vector<std::string>;

/// A window's name, and those of the push buttons and bitmaps in it.
struct WindowPlan {
    std::string name;
    Names buttons;
    std::map<std::string, Names> dialog;  ///< The lines of a button's own dialog.
    /// Each begins a tab-order group, which ends at the next of them.
    Names group_starts;
    /// Bitmaps placed after the buttons; each shows the placeholder picture.
    Names bitmaps;
};

/// The first window of the plan becomes the screenset's first.
void write_screenset(const std::string& path, const std::vector<WindowPlan>& windows);

struct SavedScreenset {
    /// `loaded` is false when the file is no screenset that a painter can open.
    static SavedScreenset read(const std::string& path);

    Names controls_of(const std::string& window) const {
        return windows.contains(window) ? windows.at(window) : Names{};
    }

    bool loaded = false;
    std::string id;
    std::string first_window;
    std::map<std::string, Names> windows;
};

}  // namespace qv::test
