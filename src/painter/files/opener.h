// Replaces the screenset under design, by an empty one or from a file, and rebuilds the painter's view of it.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/pointer.h"
#include "painter/files/file_display.h"
#include "painter/files/screenset_file.h"
#include "painter/files/screenset_view.h"

namespace qv::painter {

enum class OpenAs {
    file,
    pattern,  ///< The screenset stays untitled, and the file free for others.
    test,     ///< A file opened to be test-run at once, while the painter's own window makes way.
};

class Opener {
public:
    Opener(const FileNames& names, Clients& clients, FileState& file, ScreensetFile& screenset, FileDisplay& display,
           ScreensetView& view)
        : names_(names), clients_(clients), file_(file), screenset_(screenset), display_(display), view_(view) {}

    void start_fresh();
    /// A fresh screenset, and whatever else is offered for a new one.
    void start_new() { offer_new_ ? offer_new_() : start_fresh(); }
    void offer_for_new(std::function<void()> offer) { offer_new_ = std::move(offer); }
    /// A failure, which has been shown, leaves an empty screenset and never the old one.
    bool open(const std::string& name, OpenAs as = OpenAs::file, const Focus& focus = {});

private:
    const FileNames& names_;
    Clients& clients_;
    FileState& file_;
    ScreensetFile& screenset_;
    FileDisplay& display_;
    ScreensetView& view_;
    std::function<void()> offer_new_;
};

}  // namespace qv::painter
