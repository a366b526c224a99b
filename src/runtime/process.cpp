/*
 * Starts child programs, watches and ends them, and asks `/proc` about processes known only by
 * number. A `Process` holds the child's number until `running` or `terminate` has collected its
 * end, and then 0. The methods that send signals or change the priority call `running` first, so
 * that they do not act on a number that the system may have given to another process.
 */
#include "runtime/process.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <thread>

namespace qv {
namespace {

std::optional<std::string> find_program(const std::string& name, const Environment& environment) {
    // A name with a slash is not checked here; a wrong one makes the start itself fail.
    if (name.find('/') != std::string::npos) return name;
    std::istringstream directories(environment.get("PATH").value_or("/usr/local/bin:/usr/bin:/bin"));
    for (std::string directory; std::getline(directories, directory, ':');) {
        const std::string path = (directory + '/') += name;
        std::error_code ignored;
        const bool runs = std::filesystem::is_regular_file(path, ignored) && ::access(path.c_str(), X_OK) == 0;
        // Empty parts of `PATH` are passed over rather than taken for the current directory.
        if (!directory.empty() && runs) return path;
    }
    return std::nullopt;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used. The
// null at the end is how the started program finds the end of the list.
std::vector<char*> null_ended(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

StartError error_of(int number) {
    switch (number) {
    case ENOENT: return StartError::not_found;
    case ENOTDIR:
    case ENAMETOOLONG: return StartError::bad_path;
    case EACCES:
    case EPERM: return StartError::denied;
    case ENOEXEC: return StartError::bad_format;
    default: return StartError::other;
    }
}

}  // namespace

// The command `a "b c"d ""` gives the three words `a`, `b cd` and an empty one. A quote that is
// not closed runs to the end of the command.
std::vector<std::string> split_command(std::string_view command) {
    std::vector<std::string> words;
    bool in_word = false;
    bool quoted = false;
    for (const char c : command) {
        if (!quoted && (c == ' ' || c == '\t')) {
            in_word = false;
            continue;
        }
        // The word begins before the character is looked at, so that a pair of quotes with nothing
        // between them still makes a word.
        if (!std::exchange(in_word, true)) words.emplace_back();
        if (c == '"') {
            quoted = !quoted;
        } else {
            words.back() += c;
        }
    }
    return words;
}

// The search uses the `PATH` of the given environment, not that of this process, and the program
// gets only the variables in it.
Result<Process, StartError> Process::start(std::vector<std::string> words, const Environment& environment) {
    if (words.empty()) return StartError::other;
    const auto program = find_program(words.front(), environment);
    if (!program) return StartError::not_found;

    std::vector<std::string> variables;
    for (const auto& [name, value] : environment.variables()) variables.push_back((name + '=') += value);

    pid_t id = 0;
    const int failure =
        ::posix_spawn(&id, program->c_str(), nullptr, nullptr, null_ended(words).data(), null_ended(variables).data());
    // `posix_spawn` returns the error number itself and does not promise to set `errno`.
    if (failure != 0) return error_of(failure);
    return Process(id);
}

bool Process::running() {
    // With WNOHANG, 0 means still running. The child's number means that it has ended and is now
    // collected, and -1 that there is no such child; in both cases the number is given up.
    if (id_ != 0 && ::waitpid(id_, nullptr, WNOHANG) != 0) id_ = 0;
    return id_ != 0;
}

void Process::terminate() {
    // This check also keeps 0 from `kill`, which would signal this process's whole group.
    if (!running()) return;
    ::kill(id_, SIGKILL);
    ::waitpid(std::exchange(id_, 0), nullptr, 0);
}

void Process::stop(std::chrono::milliseconds patience) {
    // SIGTERM can be handled or ignored by the program, SIGKILL cannot. The wait looks every 10
    // milliseconds, so a program that ends early does not use up all the patience.
    if (!running()) return;
    ::kill(id_, SIGTERM);
    constexpr auto glance = std::chrono::milliseconds(10);
    const auto end = std::chrono::steady_clock::now() + patience;
    while (running() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(glance);
    // Does nothing when the program has ended in the meantime.
    terminate();
}

namespace {

/// Leaving the idle class asks for the nice value that the program has, which the limit must allow.
bool may_leave_idle(int id) {
    if (::geteuid() == 0) return true;
    // -1 is a valid nice value, so only `errno`, cleared beforehand, tells a failure from a
    // result.
    errno = 0;
    const int nice = ::getpriority(PRIO_PROCESS, static_cast<id_t>(id));
    if (errno != 0) return false;
    rlimit limit{};
    // The limit counts the other way round from nice values: a program at nice 0 needs a limit of
    // at least 20, one at nice 5 at least 15.
    return ::getrlimit(RLIMIT_NICE, &limit) == 0 &&
           (limit.rlim_cur == RLIM_INFINITY || 20 - nice <= static_cast<int>(limit.rlim_cur));
}

}  // namespace

void Process::set_priority(Priority priority) {
    if (!running()) return;
    // Both policies used below demand a static priority of 0.
    const sched_param parameters{};
    if (priority == Priority::idle && !may_leave_idle(id_)) return;
    ::sched_setscheduler(id_, priority == Priority::idle ? SCHED_IDLE : SCHED_OTHER, &parameters);
}

bool is_own_process(std::uint32_t id) {
    // The directory of a process belongs to the user that it runs under.
    struct stat info {};
    const std::string directory = "/proc/" + std::to_string(id);
    return id != 0 && ::stat(directory.c_str(), &info) == 0 && info.st_uid == ::geteuid();
}

bool is_ending_process(std::uint32_t id) {
    // The state follows the name, which is in brackets and may hold anything.
    const std::string facts = "/proc/" + std::to_string(id) + "/stat";
    const int descriptor = ::open(facts.c_str(), O_RDONLY | O_CLOEXEC);
    // A process that is gone has no such file and counts as ended.
    if (descriptor < 0) return true;
    char text[512];
    const ssize_t count = ::read(descriptor, text, sizeof text);
    ::close(descriptor);
    const std::string_view read(text, static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
    // The last bracket is sought because the name may contain one too: in `7 (a) b) Z 1` the state
    // is two places after the second `)`.
    const std::size_t name_end = read.rfind(')');
    if (name_end == std::string_view::npos || name_end + 2 >= read.size()) return true;
    const char state = read[name_end + 2];
    // Z is a process that has ended but has not been waited for, X one that is dead.
    return state == 'Z' || state == 'X';
}

}  // namespace qv
