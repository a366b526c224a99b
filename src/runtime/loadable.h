// The life of a program: built at its first call, destroyed when it is cancelled, and built afresh at the next call.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace qv {

/// Callers keep a reference to this rather than to the program, so that a cancel leaves nobody dangling.
template <typename Program>
class Loadable {
public:
    /// The program will be built from these collaborators, which must outlive this object.
    template <typename... Collaborators>
    explicit Loadable(Collaborators&... collaborators)
        : build_([&collaborators...] { return std::make_shared<Program>(collaborators...); }) {}

    Loadable(const Loadable&) = delete;
    Loadable& operator=(const Loadable&) = delete;

    /// The pointer keeps a program that is cancelled during its own call alive until that call returns.
    std::shared_ptr<Program> operator->() {
        if (!program_) program_ = build_();
        return program_;
    }

    bool loaded() const { return program_ != nullptr; }
    void cancel() { std::exchange(program_, nullptr); }

    /// For `ProgramTable::add`.
    std::function<void()> canceller() {
        return [this] { cancel(); };
    }

private:
    std::function<std::shared_ptr<Program>()> build_;
    std::shared_ptr<Program> program_;
};

}  // namespace qv
