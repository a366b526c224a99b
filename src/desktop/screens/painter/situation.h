// What the painter has said of its screenset and its current object, and so which commands make sense.
#pragma once

#include "desktop/screens/runtime/procedures.h"
#include "interfaces/painter/data_block.h"

namespace qv::desktop {

enum class Need {
    nothing,
    windows,    ///< The screenset has one.
    font_file,  ///< It names one.
    undo,
    copy,  ///< Something was copied.
    object,
    copyable,  ///< An object that Copy can take: a drawn text belongs to its window, and so do several alone.
    single,    ///< An object that is not a group.
    placed,    ///< One that is on the surface.
    control,
    several,
    events,  ///< One that can have dialog.
    window,  ///< Something that takes controls is current, or holds what is.
    frame,   ///< Likewise, but not a notebook's page.
    menu_bar,
    notebook,
    notebook_place,
    ole_place,
    ole_container,
    ole_object,
    activex,
};

class Situation {
public:
    /// Follows the procedures by which the painter reports a change.
    Situation(const PntDataBlock& data, Procedures& procedures);

    bool meets(Need need) const;

private:
    const PntDataBlock& data_;
    bool has_windows_ = false;
    bool has_object_ = false;
    bool can_undo_ = false;
    bool has_copy_ = false;
    bool group_copyable_ = true;  ///< What the painter said of the last selection of several objects.
    bool names_font_file_ = false;
};

}  // namespace qv::desktop
