// A request from outside that the program end: SIGTERM or SIGHUP, as at a logout or a shutdown, or when the process
// that a server serves has gone; or SIGINT, the Ctrl+C of the terminal that started it. While it listens, such a
// signal ends nothing at once: it is noted here and wakes whoever watches the descriptor, so that the program can keep
// the person's work and end in order.
#pragma once

#include <csignal>

namespace qv {

class StopRequest {
public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    bool requested() const { return requested_ != 0; }
    /// Becomes readable when the request comes, and stays so until `acknowledge` or `clear`.
    int descriptor() const { return wake_[0]; }
    /// The wake-up has been seen; the request stands.
    void acknowledge();
    void clear();

    /// While this lives, the signals come to `request`; then they go back to what they did before.
    class Listening {
    public:
        explicit Listening(StopRequest& request);
        ~Listening();
        Listening(const Listening&) = delete;
        Listening& operator=(const Listening&) = delete;

    private:
        StopRequest* previous_;
        struct sigaction before_terminate_ {};
        struct sigaction before_hang_up_ {};
        struct sigaction before_interrupt_ {};
    };

private:
    static void note(int signal);

    volatile std::sig_atomic_t requested_ = 0;
    int wake_[2] = {-1, -1};
};

}  // namespace qv
