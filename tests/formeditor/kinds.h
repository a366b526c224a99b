// A change that the scenarios of every kind and those of single kinds both make to a button that has been read.
#pragma once

#include "designer.h"

namespace qv::test {

/// Gives the button that a get has left in the records another label.
inline void relabel(Designer& d) {
    d.second_as<Lat2ButtonRecord>().text_length = d.set_text("Changed");
}

}  // namespace qv::test
