// The dialogs in which an object's properties are changed.
#pragma once

#include "painter/clients/pointer.h"
#include "painter/core/selection.h"
#include "painter/files/first_window.h"
#include "painter/properties/dialog_loop.h"
#include "painter/selection/control_selection.h"

namespace qv::painter {

class PropertyDialogs {
public:
    PropertyDialogs(SheetTools& tools, DialogLoop& loop, Pointer& pointer, Selection& selection, FileState& file,
                    FirstWindow& first_window, const Notices& notices)
        : tools_(tools),
          loop_(loop),
          pointer_(pointer),
          selection_(selection),
          file_(file),
          first_window_(first_window),
          notices_(notices) {}

    /// For the current object. False when the person cancelled.
    bool amend();
    /// A bitmap is made only after its dialog, since its picture gives it its size. It is not yet current.
    std::optional<Target> create_bitmap();
    /// The master fields have changed: an open dialog offers those that now suit its object.
    void follow_data_block();

private:
    std::optional<std::string> ask(PropertySheet& sheet);
    void take_up(const CurrentObject& before, GuiHandle handle, const std::string& name);

    SheetTools& tools_;
    DialogLoop& loop_;
    Pointer& pointer_;
    Selection& selection_;
    FileState& file_;
    FirstWindow& first_window_;
    const Notices& notices_;
};

}  // namespace qv::painter
