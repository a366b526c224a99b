/*
 * Gives a function a heap-allocated stack of its own and passes control between it and the caller
 * on one thread. The first resume starts the work in `enter`, and later ones go on after the last
 * pause. Each pause returns to the resume that let it run.
 */
#include "fibre.h"

// The address sanitizer must be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
#define __sanitizer_start_switch_fiber(saved, stack, size) static_cast<void>(saved)
#define __sanitizer_finish_switch_fiber(saved, stack, size) static_cast<void>(saved)
#endif

namespace qv::test {
namespace {

constexpr std::size_t stack_size = std::size_t{8} << 20;

/// `makecontext` can pass no pointer.
Fibre* starting = nullptr;

}  // namespace

Fibre::Fibre(std::function<void()> work) : work_(std::move(work)), stack_(new char[stack_size]) {
    inside_.stack = stack_.get();
    inside_.stack_size = stack_size;
    getcontext(&inside_.context);
    inside_.context.uc_stack = {.ss_sp = stack_.get(), .ss_size = stack_size};
    makecontext(&inside_.context, enter, 0);
}

void Fibre::resume() {
    starting = this;
    if (!finished_) switch_sides(outside_, inside_);
}

void Fibre::pause() {
    switch_sides(inside_, outside_);
}

void Fibre::enter() {
    Fibre& fibre = *starting;
    __sanitizer_finish_switch_fiber(nullptr, &fibre.outside_.stack, &fibre.outside_.stack_size);
    fibre.work_();
    fibre.finished_ = true;
    // No successor context is set, so returning from here would end the thread. As `finished_` is
    // already true, a later resume switches nowhere.
    fibre.pause();
}

void Fibre::switch_sides(Side& from, Side& to) {
    void* saved = nullptr;
    __sanitizer_start_switch_fiber(finished_ ? nullptr : &saved, to.stack, to.stack_size);
    swapcontext(&from.context, &to.context);
    __sanitizer_finish_switch_fiber(saved, nullptr, nullptr);
}

}  // namespace qv::test
