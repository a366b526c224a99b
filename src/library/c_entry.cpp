#pragma GCC visibility push(default)
#include "library/include/quovant.h"
#pragma GCC visibility pop

#include <cstdlib>
#include <exception>

#include "library/library.h"
#include "runtime/posix_file_system.h"

namespace {

struct Instance {
    qv::PosixFileSystem files;
    qv::StandardConsole console;
    qv::Runtime runtime{files, console, qv::Environment::of_process()};
    qv::Library library{runtime};
};

qv::Runtime& runtime() {
    // Never destroyed: a caller's own exit handlers may still call in, and the desktop's libraries may be gone by then.
    static auto* const instance = new Instance;
    return instance->runtime;
}

qv::Bytes memory_at(void* data, size_t size) {
    return data ? qv::Bytes(static_cast<std::uint8_t*>(data), size) : qv::Bytes{};
}

/// The numbers of the library's own texts in the message set "qv".
enum class Message : unsigned {
    cannot_go_on = 20,
};

/// The reason alone where even the message set cannot be read, which may be what failed.
std::string stop_text(const char* why) noexcept {
    try {
        return runtime().messages.text_as_given("qv", qv::number_of(Message::cannot_go_on), {why}).value_or(why);
    } catch (...) {
        return why;
    }
}

/// An exception cannot cross into C, and no answer could make the caller's blocks trustworthy again.
template <typename Work>
auto guarded(Work work) noexcept {
    try {
        return work();
    } catch (const std::exception& error) {
        qv::StandardConsole().write_line(stop_text(error.what()));
        std::_Exit(EXIT_FAILURE);
    }
}

}  // namespace

int qv_call(const char* name, const qv_argument* arguments, size_t count) {
    if (!name) return static_cast<int>(qv::CallOutcome::no_such_program);
    return guarded([&] {
        std::vector<qv::Bytes> blocks;
        for (size_t i = 0; arguments && i < count; ++i)
            blocks.push_back(memory_at(arguments[i].data, arguments[i].size));
        return static_cast<int>(runtime().programs.call(name, blocks));
    });
}

void qv_cancel(const char* name) {
    if (name) guarded([&] { runtime().programs.cancel(name); });
}

uint32_t qv_address(void* data, size_t size) {
    return data ? guarded([&] { return qv::number_of(runtime().addresses.add(memory_at(data, size))); }) : 0;
}

void qv_release_address(uint32_t address) {
    guarded([&] { runtime().addresses.release(qv::Address{address}); });
}
