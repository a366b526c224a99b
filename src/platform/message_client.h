// The typed way to the message display `qverror`. While the program has no windows, a message goes to the console and
// gets its most cautious answer. For a text alone, ask the `MessageCatalogue`.
#pragma once

#include <string>
#include <vector>

#include "interfaces/qverror_request_block.h"
#include "runtime/runtime.h"

namespace qv {

class MessageClient {
public:
    explicit MessageClient(Runtime& runtime) : runtime_(runtime) {}

    /// For the boxes that follow. At first they are titled "Quovant" and belong to the active window.
    void set_title(std::string_view title) { title_ = title; }
    void set_owner(GuiHandle owner) { owner_ = owner; }

    /// Up to three inserts, of any length.
    MessageAnswer show(std::string_view set, unsigned number, MessageStyle style,
                       std::vector<std::string> inserts = {});

private:
    Runtime& runtime_;
    Text<26> title_;
    GuiHandle owner_ = GuiHandle::none;
};

}  // namespace qv
