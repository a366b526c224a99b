// How the core of the painter tells its other features that something happened, without knowing them. A feature that
// follows the selection or the screenset subscribes in its constructor.
#pragma once

#include <algorithm>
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
    /// For a feature that may hold the painter back from what the notice announces, with the person's word: the
    /// reaction answers false to stay.
    void on_asked(Notice notice, std::function<bool()> reaction) { questions_.emplace(notice, std::move(reaction)); }

    /// Reactions run in the order in which they subscribed.
    void send(Notice notice) const {
        const auto [first, last] = reactions_.equal_range(notice);
        for (auto reaction = first; reaction != last; ++reaction) reaction->second();
    }
    /// Sends the notice, then asks those that may hold the painter back, until one does. False when one did.
    bool ask(Notice notice) const {
        send(notice);
        const auto [first, last] = questions_.equal_range(notice);
        return std::all_of(first, last, [](const auto& question) { return question.second(); });
    }

private:
    std::multimap<Notice, std::function<void()>> reactions_;
    std::multimap<Notice, std::function<bool()>> questions_;
};

}  // namespace qv::painter
