// The real file system, with failures where a test asks for them.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "runtime/posix_file_system.h"

namespace qv::test {

class FaultyFileSystem : public FileSystem {
public:
    /// Asked before every call with the method's name ("open", "write", ...); anything but `ok` fails that call.
    using Fault = std::function<FileStatus(std::string_view operation, const std::string& path)>;

    void fail_when(Fault fault);
    /// Fails every call of one method.
    void fail_operation(std::string operation, FileStatus status = FileStatus::io_error);
    /// Fails one call: the next for 0, the one after it for 1, and so on.
    void fail_call(int index, FileStatus status = FileStatus::io_error);
    void mend() { fail_when({}); }
    /// Whether the last fault that was asked for has struck.
    bool struck() const { return struck_; }

    Result<std::unique_ptr<File>, FileStatus> open(const std::string& path, OpenMode mode) override;
    Result<FileInfo, FileStatus> info(const std::string& path) override;
    FileStatus rename(const std::string& from, const std::string& to) override;
    FileStatus flush_directory(const std::string& directory) override;
    FileStatus remove(const std::string& path) override;
    Result<std::vector<std::string>, FileStatus> list(const std::string& directory) override;
    Result<std::string, FileStatus> read_link(const std::string& path) override;
    Result<std::string, FileStatus> current_directory() override;
    std::uint32_t process_id() override;
    bool process_running(std::uint32_t process) override;

    /// In place of the machine's processes: this process has the number `self`, and of the others only those that
    /// `running` names are.
    void fake_processes(std::uint32_t self, std::vector<std::uint32_t> running);

private:
    class FaultyFile;

    template <typename Call>
    auto attempt(std::string_view operation, const std::string& path, Call call) -> decltype(call());

    PosixFileSystem real_;
    Fault fault_;
    bool struck_ = false;
    struct FakeProcesses {
        std::uint32_t self = 0;
        std::vector<std::uint32_t> running;
    };
    std::optional<FakeProcesses> processes_;
};

}  // namespace qv::test
