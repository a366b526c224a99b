// The icons and bitmaps that the dialogs offer: those of the icon file, and those that the person has browsed for.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/screens.h"
#include "painter/clients/sibling_programs.h"
#include "painter/core/messaging.h"
#include "painter/resources/bitmap_list.h"
#include "painter/settings/options.h"
#include "platform/gui_client.h"

namespace qv::painter {

class Pictures {
public:
    Pictures(Runtime& runtime, Clients& clients, SiblingPrograms& siblings, Messaging& messaging,
             const Options& options)
        : runtime_(runtime), clients_(clients), siblings_(siblings), messaging_(messaging), options_(options) {}

    /// Has the GUI interface take its pictures from another icon file. Those that were browsed for stay, unless the
    /// file has a bitmap of the same name.
    void use_file(const std::string& icon_file);
    /// For another screenset, which has used none yet. Those browsed for stay on offer, and are listed once used.
    void forget() {
        unlisted_.clear();
        browsed_here_.clear();
    }

    /// Each fills a list of a dialog, and gives the first name.
    std::string list_icons(GuiHandle list);
    std::string list_bitmaps(GuiHandle list);

    /// Lets the person choose a file, and gives the name by which it is known from now on.
    std::optional<std::string> browse();

    /// An object shows the bitmap. If it was browsed for, the icon file must learn of it.
    void note_use(std::string_view name);
    const std::vector<BitmapEntry>& unlisted() const { return unlisted_; }
    void mark_listed() { unlisted_.clear(); }

private:
    std::vector<std::string> bitmaps_listed_in(const std::string& icon_file) const;
    std::vector<std::string> bitmaps_in_file_order() const;
    std::string fill(GuiHandle list, const std::vector<std::string>& names);

    Runtime& runtime_;
    Clients& clients_;
    SiblingPrograms& siblings_;
    Messaging& messaging_;
    const Options& options_;
    std::string icon_file_;
    std::string last_directory_;
    std::vector<BitmapEntry> browsed_;
    std::vector<BitmapEntry> offered_;       ///< Those browsed for that the GUI interface now knows by their names.
    std::vector<std::string> browsed_here_;  ///< Names browsed for since this screenset was opened.
    std::vector<BitmapEntry> unlisted_;
};

}  // namespace qv::painter
