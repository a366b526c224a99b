// Turns a request from outside that the program end into the end of every wait: the queue hands it to whoever waits,
// and a dialog that runs on its own closes as if refused.
#pragma once

#include <functional>
#include <memory>

#include <QSocketNotifier>

#include "runtime/stop_request.h"

namespace qv::desktop {

class StopWatch {
public:
    /// `also` ends whatever else waits in a loop of its own.
    StopWatch(StopRequest& request, std::function<void()> also);

private:
    void stop();

    StopRequest& request_;
    std::function<void()> also_;
    std::unique_ptr<QSocketNotifier> notifier_;
};

}  // namespace qv::desktop
