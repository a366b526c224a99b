// How the core of the painter tells its other features that something happened, without knowing them. A feature that
// follows the selection or the screenset subscribes in its constructor.
#pragma once

#include <functional>
#include <map>

namespace qv::painter {

enum class Notice {
    started,  ///< The screens and the form editor are up; no screenset has been loaded yet.
    ending,   ///< They are still up.

    current_changed,     ///< Another object is current, or none.
    object_created,      ///< It is current, and its dialog was not cancelled.
    properties_changed,  ///< Of the current object, which may have a new name and a new real window.
    controls_changed,    ///< Of the current window: one was added, removed, made anew or given another kind.
    windows_changed,     ///< A window, dialog box or message box was added, or all records were renumbered.
    window_closing,
    window_hidden,
    surface_event_handled,

    flush_edits,  ///< The screenset is about to be saved or read: whoever holds changes must store them.
    leaving,      ///< Before the painter asks whether to save: typed text that is not stored yet must be stored.
    saving,       ///< Under `FileState::name`, after `flush_edits`. Not for a backup.
    saved,        ///< Also after a backup.
    not_saved,    ///< After `saving`: the screenset goes on under the name that it had before.
    header_read,  ///< The names of the screenset's resource files are in the data block.
    screenset_closed,
    screenset_replaced,
};

class Notices {
public:
    void on(Notice notice, std::function<void()> reaction) { reactions_.emplace(notice, std::move(reaction)); }

    /// Reactions run in the order in which they subscribed.
    void send(Notice notice) const {
        const auto [first, last] = reactions_.equal_range(notice);
        for (auto reaction = first; reaction != last; ++reaction) reaction->second();
    }

private:
    std::multimap<Notice, std::function<void()>> reactions_;
};

}  // namespace qv::painter
