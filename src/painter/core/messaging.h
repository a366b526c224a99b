// How a feature speaks: messages to the person, the painter's labels, notices to the other features, and commands
// that belong to a feature above it.
#pragma once

#include "painter/messages/labels.h"
#include "painter/messages/messages.h"
#include "painter/state/notices.h"
#include "painter/state/perform.h"

namespace qv::painter {

struct Messaging {
    Messages& messages;
    const Labels& labels;
    Notices& notices;
    const Perform& perform;
};

}  // namespace qv::painter
