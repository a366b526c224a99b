/*
 * Starts a program as a child with its own working directory and HOME, then lets the test kill it
 * or wait for it. The constructor returns once the child is started, so the two run side by side
 * until `wait` collects it.
 */
#include "support/batch_run.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <string_view>

#include "runtime/environment.h"

extern char** environ;

namespace qv::test {
namespace {

// The result points into `texts`, which must stay alive and unchanged while it is used.
std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (std::string& text : texts) result.push_back(text.data());
    result.push_back(nullptr);
    return result;
}

}  // namespace

BatchRun::BatchRun(const std::string& directory, std::vector<std::string> arguments)
    : BatchRun(installation_directory() + "/bin/qvpaint", directory, std::move(arguments)) {}

BatchRun::BatchRun(const std::string& program, const std::string& directory, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), program);
    std::vector<std::string> variables;
    for (char** each = environ; *each != nullptr; ++each) {
        // The old HOME is left out, as a lookup could find it before the new one.
        if (!std::string_view(*each).starts_with("HOME=")) variables.emplace_back(*each);
    }
    variables.push_back("HOME=" + directory);

    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // The error comes back as the result, not in `errno`.
    const int failure = posix_spawn(&child_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::runtime_error(program + " did not start: " + std::strerror(failure));
}

void BatchRun::kill() const {
    ::kill(child_, SIGKILL);
}

int BatchRun::wait() const {
    int status = 0;
    // A signal can interrupt the wait, which then starts again.
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

}  // namespace qv::test
