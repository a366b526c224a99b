// The features that read, show and write the screenset's file, for the few that drive several of them at once.
#pragma once

#include "painter/files/file_display.h"
#include "painter/files/first_window.h"
#include "painter/files/opener.h"
#include "painter/files/saver.h"
#include "painter/files/screenset_file.h"
#include "painter/files/screenset_view.h"

namespace qv::painter {

struct Files {
    ScreensetFile& screenset;
    ScreensetView& view;
    FirstWindow& first_window;
    FileDisplay& display;
    Saver& saver;
    Opener& opener;
};

}  // namespace qv::painter
