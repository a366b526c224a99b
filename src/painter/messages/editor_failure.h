// Puts a status of the form editor into words. It may be its own, the store's or that of an embedded object.
#pragma once

#include "interfaces/fem_parm_block.h"
#include "runtime/message_catalogue.h"

namespace qv::painter {

/// `block` is the one of the call that failed, from which the inserts come.
std::string failure_text(MessageCatalogue& catalogue, FemStatus status, const FemParmBlock& block);

}  // namespace qv::painter
