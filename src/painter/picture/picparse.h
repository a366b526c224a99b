// Checks the PICTURE string of a field and works out the item's type, size and descriptor.
#pragma once

#include "interfaces/pic_parse_block.h"

namespace qv {

/// Keeps nothing between calls. Lower-case symbols count as upper case.
void picparse(PicParseBlock& block);

}  // namespace qv
