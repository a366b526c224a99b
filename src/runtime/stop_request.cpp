#include "runtime/stop_request.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>

namespace qv {
namespace {

/// The one that the signals go to; a handler can reach nothing else.
std::atomic<StopRequest*> listener{nullptr};

}  // namespace

StopRequest::StopRequest() {
    if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) wake_[0] = wake_[1] = -1;
}

StopRequest::~StopRequest() {
    for (const int end : wake_) {
        if (end >= 0) ::close(end);
    }
}

void StopRequest::acknowledge() {
    char drained[64];
    while (wake_[0] >= 0 && ::read(wake_[0], drained, sizeof drained) > 0) {
    }
}

void StopRequest::clear() {
    requested_ = 0;
    acknowledge();
}

void StopRequest::note(int) {
    StopRequest* const request = listener.load();
    if (!request) return;
    const int saved = errno;
    request->requested_ = 1;
    const char byte = 1;
    if (request->wake_[1] >= 0) (void)!::write(request->wake_[1], &byte, 1);
    errno = saved;
}

StopRequest::Listening::Listening(StopRequest& request) : previous_(listener.exchange(&request)) {
    struct sigaction noting {};
    noting.sa_handler = &StopRequest::note;
    ::sigemptyset(&noting.sa_mask);
    // Waits that a signal breaks go on by themselves.
    noting.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &noting, &before_terminate_);
    ::sigaction(SIGHUP, &noting, &before_hang_up_);
    ::sigaction(SIGINT, &noting, &before_interrupt_);
    // A program started in the background of a script is meant not to hear the terminal's Ctrl+C.
    if (before_interrupt_.sa_handler == SIG_IGN) ::sigaction(SIGINT, &before_interrupt_, nullptr);
}

StopRequest::Listening::~Listening() {
    ::sigaction(SIGTERM, &before_terminate_, nullptr);
    ::sigaction(SIGHUP, &before_hang_up_, nullptr);
    ::sigaction(SIGINT, &before_interrupt_, nullptr);
    listener.store(previous_);
}

}  // namespace qv
