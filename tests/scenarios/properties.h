// The scenarios of the property dialogs: the painter with a window and a data block, and the size in which they draw
// a control that needs room.
#pragma once

#include <QSize>

#include "amending.h"

namespace qv::test {

using Properties = Amending;

const QSize box{160, 90};

}  // namespace qv::test
