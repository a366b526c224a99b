// The rows whose contents the painter supplies. Each leaves its GUI handle in the data block when the dialog is
// built, and the painter fills it through `LATTIS2`.
#pragma once

#include "desktop/screens/binder/form.h"

namespace qv::desktop {

struct ListLook {
    std::optional<ResourceKind> pictures;  ///< The items name pictures, which are shown beside them.
    Words none;                            ///< If given, an item that stands for the blank name.
    bool columns = false;                  ///< The items are lined up with blanks.
    bool whole_names = false;              ///< A name is the whole item, blanks and all, not its first word.
    int lines = 10;
    int characters = 24;
};

/// One name out of a drop-down list. A name that is not on offer is kept all the same.
Row drop_down(const Words& label, const TextField& name, const NumberField& handle, const ListLook& look = {});
/// The field gets the first word of the chosen item.
Row name_list(const Words& label, const TextField& name, const NumberField& handle, const ListLook& look = {});
/// `position` counts from 1; 0 is none.
Row list(const Words& label, const NumberField& position, const NumberField& handle, const ListLook& look = {});

/// A text that is too long for the data block.
Row long_text(const Words& label, const NumberField& handle, std::size_t characters);
/// An empty area in which the painter makes windows. Its size is in pixels.
Row canvas(const NumberField& handle, QSize size);

}  // namespace qv::desktop
