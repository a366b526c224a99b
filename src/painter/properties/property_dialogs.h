// The dialogs in which an object's properties are changed.
#pragma once

#include "painter/messages/messages.h"

namespace qv::painter {

class PropertyDialogs {
public:
    explicit PropertyDialogs(Messages& messages) : messages_(messages) {}

    /// For the current object. False when the person cancelled.
    bool amend();

private:
    Messages& messages_;
};

}  // namespace qv::painter
