// A second stack on the same thread. The painter runs on it, so that a test reads from top to bottom while the painter
// waits in the middle of its work, and Qt still sees a single thread.
#pragma once

#include <ucontext.h>

#include <functional>
#include <memory>

namespace qv::test {

class Fibre {
public:
    explicit Fibre(std::function<void()> work);
    Fibre(const Fibre&) = delete;
    Fibre& operator=(const Fibre&) = delete;

    /// From outside: runs the work until it pauses or ends.
    void resume();
    /// From inside.
    void pause();

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t stack_size = 0;
    };

    static void enter();
    void switch_sides(Side& from, Side& to);

    std::function<void()> work_;
    std::unique_ptr<char[]> stack_;
    Side outside_;
    Side inside_;
    bool finished_ = false;
};

}  // namespace qv::test
