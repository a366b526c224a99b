// The files that a screenset needs beside itself: its icon file, its font resources and its error messages.
#pragma once

#include "painter/clients/clients.h"
#include "painter/clients/database_client.h"
#include "painter/clients/file_chooser.h"
#include "painter/core/messaging.h"
#include "painter/resources/outside_writes.h"
#include "painter/resources/pictures.h"
#include "painter/state/file_state.h"
#include "painter/state/notices.h"

namespace qv::painter {

class ResourceFiles {
public:
    ResourceFiles(FileSystem& files, Clients& clients, FileChooser& chooser, Messaging& messaging, FileState& file,
                  Pictures& pictures, OutsideWrites& outside);

    /// A request of their dialog.
    void serve();

private:
    struct Names {
        std::string icons;
        std::string fonts;
        std::string errors;
    };

    Names names_in_dialog();
    void show_stored_names();
    void choose(Text<255>& name, Label title, const std::string& extension);
    bool can_use_icon_file(const std::string& name);
    void apply();
    bool store(HeaderText which, const std::string& name);

    void follow_screenset();
    void prepare_save();
    void tell_missed_writes();
    void name_icon_file();
    void forget_icon_file_name();
    void write_bitmap_list();
    std::optional<std::string> font_definitions_path(const std::string& name) const;

    FileSystem& files_;
    Clients& clients_;
    FileChooser& chooser_;
    Messaging& messaging_;
    FileState& file_;
    Pictures& pictures_;
    OutsideWrites& outside_;
    Names stored_;
    bool saving_ = false;             ///< A save of the screenset itself, after which what it missed is told.
    bool icon_file_changed_ = false;  ///< Its list is to be written even if it gains no bitmap.
    bool icon_file_named_ = false;    ///< By the save in hand, after the screenset's own name.
};

}  // namespace qv::painter
