// The desktop's standard dialogs. Texts are Latin-1, but paths are the file system's bytes. Without a live owner a
// dialog belongs to the active window.
#pragma once

#include <string>
#include <vector>

#include "interfaces/lat2_window_records.h"

namespace qv {

struct FileFilter {
    std::string description;
    std::string patterns;  ///< Separated by blanks.
};

struct FileDialogRequest {
    GuiHandle owner = GuiHandle::none;
    bool folder = false;  ///< A folder is chosen, and no file.
    bool saving = false;
    bool must_exist = false;
    bool confirm_overwrite = false;
    std::string title;
    std::string directory;
    std::string name;
    std::string default_extension;
    std::vector<FileFilter> filters;
};

/// Colours are 0x00BBGGRR.
using CustomColours = std::array<Native<std::uint32_t>, 16>;

class CommonDialogs {
public:
    virtual ~CommonDialogs() = default;

    virtual MessageAnswer show_message(GuiHandle owner, MessageStyle style, std::string_view title,
                                       std::string_view text) = 0;
    /// An absolute path.
    virtual std::optional<std::string> choose_file(const FileDialogRequest& request) = 0;
    virtual std::optional<std::uint32_t> choose_colour(GuiHandle owner, CustomColours& custom) = 0;

    /// The display appears only once the work has lasted a moment. False when the person asked to stop.
    virtual bool show_progress(int percent, std::string_view text, bool can_stop) = 0;
    virtual void close_progress() = 0;
};

}  // namespace qv
