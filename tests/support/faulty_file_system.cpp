/*
 * Passes file operations on to the real file system unless the current fault gives them an error.
 * The calls of the file system and of the files it opens go through `attempt`, which asks the
 * fault first, so one fault can cover a whole sequence such as open, write, flush and rename. The
 * process queries stay outside this and have their own replacement.
 */
#include "support/faulty_file_system.h"

#include <algorithm>

namespace qv::test {

// A struck call never reaches the real file system, so nothing on disk changes. The return type is
// that of `call`, which lets a plain status and a `Result` share this code: the error converts to
// either.
template <typename Call>
auto FaultyFileSystem::attempt(std::string_view operation, const std::string& path, Call call) -> decltype(call()) {
    const FileStatus status = fault_ ? fault_(operation, path) : FileStatus::ok;
    if (status == FileStatus::ok) return call();
    struck_ = true;
    return status;
}

// Refers back to the file system that opened it, which therefore has to outlive it. The fault is
// looked up at each call, so one set after the file was opened still strikes it.
class FaultyFileSystem::FaultyFile : public File {
public:
    FaultyFile(FaultyFileSystem& owner, std::string path, std::unique_ptr<File> real)
        : owner_(owner), path_(std::move(path)), real_(std::move(real)) {}

    Result<std::size_t, FileStatus> read(Bytes into) override {
        return owner_.attempt("read", path_, [&] { return real_->read(into); });
    }
    FileStatus write(ConstBytes bytes) override {
        return owner_.attempt("write", path_, [&] { return real_->write(bytes); });
    }
    FileStatus flush() override {
        return owner_.attempt("flush", path_, [&] { return real_->flush(); });
    }
    FileStatus close() override {
        return owner_.attempt("close", path_, [&] { return real_->close(); });
    }
    FileStatus lock(LockKind kind) override {
        return owner_.attempt("lock", path_, [&] { return real_->lock(kind); });
    }
    FileStatus set_permissions(std::uint32_t permissions) override {
        return owner_.attempt("set_permissions", path_, [&] { return real_->set_permissions(permissions); });
    }
    FileStatus set_owner(std::uint32_t owner, std::uint32_t group) override {
        return owner_.attempt("set_owner", path_, [&] { return real_->set_owner(owner, group); });
    }
    FileStatus resize(std::uint64_t size) override {
        return owner_.attempt("resize", path_, [&] { return real_->resize(size); });
    }

private:
    FaultyFileSystem& owner_;
    std::string path_;
    std::unique_ptr<File> real_;
};

// Also clears `struck_`, so a test has to read `struck()` before it calls `mend`, which comes
// through here with an empty fault.
void FaultyFileSystem::fail_when(Fault fault) {
    fault_ = std::move(fault);
    struck_ = false;
}

void FaultyFileSystem::fail_operation(std::string operation, FileStatus status) {
    // The lambda owns the name, because it is called long after this method has returned.
    fail_when([failing = std::move(operation), status](std::string_view called, const std::string&) {
        return called == failing ? status : FileStatus::ok;
    });
}

void FaultyFileSystem::fail_call(int index, FileStatus status) {
    fail_when([index, status](std::string_view, const std::string&) mutable {
        // The count runs over operations of different kinds and files alike. With 2, the calls see
        // 2, 1 and 0: the third fails, and later ones see negative numbers and pass.
        return index-- == 0 ? status : FileStatus::ok;
    });
}

Result<std::unique_ptr<File>, FileStatus> FaultyFileSystem::open(const std::string& path, OpenMode mode) {
    auto file = attempt("open", path, [&] { return real_.open(path, mode); });
    if (!file) return file;
    return std::unique_ptr<File>(std::make_unique<FaultyFile>(*this, path, std::move(*file)));
}

Result<FileInfo, FileStatus> FaultyFileSystem::info(const std::string& path) {
    return attempt("info", path, [&] { return real_.info(path); });
}

FileStatus FaultyFileSystem::rename(const std::string& from, const std::string& to) {
    // The fault sees the target path, so one that looks for the source name does not match.
    return attempt("rename", to, [&] { return real_.rename(from, to); });
}

FileStatus FaultyFileSystem::flush_directory(const std::string& directory) {
    return attempt("flush_directory", directory, [&] { return real_.flush_directory(directory); });
}

FileStatus FaultyFileSystem::remove(const std::string& path) {
    return attempt("remove", path, [&] { return real_.remove(path); });
}

Result<std::vector<std::string>, FileStatus> FaultyFileSystem::list(const std::string& directory) {
    return attempt("list", directory, [&] { return real_.list(directory); });
}

Result<std::string, FileStatus> FaultyFileSystem::read_link(const std::string& path) {
    return attempt("read_link", path, [&] { return real_.read_link(path); });
}

Result<std::string, FileStatus> FaultyFileSystem::current_directory() {
    return attempt("current_directory", {}, [&] { return real_.current_directory(); });
}

std::uint32_t FaultyFileSystem::process_id() {
    // Asking for the process number is not an attempt, so it does not use up a call counted by
    // `fail_call`.
    return processes_ ? processes_->self : real_.process_id();
}

bool FaultyFileSystem::process_running(std::uint32_t process) {
    if (!processes_) return real_.process_running(process);
    // This process counts as running even if the list leaves it out.
    return process == processes_->self || std::ranges::find(processes_->running, process) != processes_->running.end();
}

void FaultyFileSystem::fake_processes(std::uint32_t self, std::vector<std::uint32_t> running) {
    // `mend` does not undo this; another call replaces the whole set.
    processes_ = FakeProcesses{self, std::move(running)};
}

}  // namespace qv::test
