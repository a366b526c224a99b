/*
 * Checks that saving a file leaves either the old contents or the new, whatever fails.
 * `replace_file` writes a temporary file beside the target, flushes and closes it, renames it over
 * the target and flushes the directory; a file with several names is written in place instead. The
 * test's `files` can make chosen calls fail or record them, and can pretend which processes run.
 * Holding, reading with a limit and splitting into lines are checked too.
 */
#include "runtime/whole_files.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include <gmock/gmock.h>

#include "runtime/file_hold.h"
#include "support/test_runtime.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

struct Files : ::testing::Test, test::TestRuntime {
    WriteOutcome replace(std::string_view name) { return replace_file(files, directory / name, as_bytes("new")); }
};

TEST_F(Files, AFailureAtAnyCallLeavesTheOldFileAndNoLitter) {
    int refusals = 0;
    // Each round makes the next call in the sequence fail, and the loop ends when a round had no
    // such call left to strike. The first round has to be let in separately, as nothing was struck
    // before it.
    for (int call = 0; call == 0 || files.struck(); ++call) {
        directory.write("a.gs", "old");
        files.fail_call(call);
        const bool replaced = static_cast<bool>(replace("a.gs"));

        // A save may survive a failure, and then the new contents must be there. Otherwise the old
        // ones must be.
        refusals += replaced ? 0 : 1;
        EXPECT_EQ(directory.read("a.gs"), replaced ? "new" : "old") << "call " << call;
        EXPECT_THAT(directory.names(), ElementsAre("a.gs")) << "call " << call;
    }
    EXPECT_GE(refusals, 5) << "create, write, flush, close and rename must each be checked";
}

TEST_F(Files, TheNewFileIsOnTheDiskBeforeItsRenameAndItsDirectoryAfterIt) {
    directory.write("sub/a.gs", "old");
    std::vector<std::string> calls;
    // The hook returns `ok` each time, so it records the calls without making any fail.
    files.fail_when([&](std::string_view operation, const std::string& path) {
        for (const std::string_view recorded : {"flush", "close", "rename", "flush_directory"}) {
            if (operation != recorded) continue;
            // The temporary name contains a process number that differs from run to run, so a
            // fixed word stands in for it.
            const bool is_temporary = path.find("/.qv-") != std::string::npos;
            calls.push_back(std::string(operation) + (is_temporary ? " temporary" : " " + path));
        }
        return FileStatus::ok;
    });

    ASSERT_TRUE(replace_file(files, directory / "sub/a.gs", as_bytes("new")));
    // Renaming before the flush could leave the name on unfinished contents after a crash. The
    // directory is flushed last because it holds the rename itself.
    EXPECT_THAT(calls, ElementsAre("flush temporary", "close temporary", "rename " + directory / "sub/a.gs",
                                   "flush_directory " + directory / "sub/"));
}

TEST_F(Files, ReplacingKeepsTheOwnerGroupModeAndOtherNamesOfTheFile) {
    const std::string path = directory.write("a.gs", "old contents");
    // Only the administrator can give a file away, and so see that a save gives it back.
    const bool as_administrator = ::geteuid() == 0;
    constexpr uid_t other_owner = 4321;
    constexpr gid_t other_group = 5432;
    if (as_administrator) {
        ASSERT_EQ(::chown(path.c_str(), other_owner, other_group), 0);
    }
    ::chmod(path.c_str(), 02640);
    const FileInfo before = *files.info(path);

    ASSERT_TRUE(replace("a.gs"));
    const FileInfo after = *files.info(path);
    // The mode includes the set-group-ID bit, so more than the nine ordinary permission bits has
    // to be carried over to the new file.
    EXPECT_EQ(after.permissions, 02640U);
    EXPECT_EQ(after.owner, before.owner);
    EXPECT_EQ(after.group, before.group);
    if (as_administrator) {
        EXPECT_EQ(after.owner, other_owner);
    }

    // A file with a second name is written in place, shorter than it was, and both names see the new contents.
    ASSERT_EQ(::link(path.c_str(), (directory / "b.gs").c_str()), 0);
    // A rename would give `a.gs` a new file and leave `b.gs` with the old one, which is why this
    // case is written in place.
    ASSERT_TRUE(replace_file(files, path, as_bytes("newer")));
    EXPECT_EQ(directory.read("b.gs"), "newer");
    EXPECT_TRUE(same_file(files, path, directory / "b.gs"));
    EXPECT_THAT(directory.names(), ElementsAre("a.gs", "b.gs"));

    // Should that go wrong, the complete copy takes the name that was saved.
    files.fail_operation("resize");
    ASSERT_TRUE(replace_file(files, path, as_bytes("newest")));
    EXPECT_EQ(directory.read("a.gs"), "newest");
    EXPECT_THAT(directory.names(), ElementsAre("a.gs", "b.gs"));
}

TEST_F(Files, ASaveRemovesOnlyTheTemporaryFilesOfOurEndedProcesses) {
    const pid_t ended = ::fork();
    // `_exit` leaves at once, without running the exit handlers or flushing the output buffers
    // copied from the test. The wait below then releases the process number, so that it counts as
    // ended.
    if (ended == 0) ::_exit(0);
    ASSERT_GT(ended, 0);
    ::waitpid(ended, nullptr, 0);
    const auto temporary = [](pid_t pid, std::string_view number) {
        return ".qv-" + std::to_string(pid) + "-" + std::string(number) + ".tmp";
    };
    directory.write(temporary(ended, "0"), "left by a killed save");
    directory.write(temporary(ended, "17"), "and another");
    // Someone else's names, a process that still runs, and what is no regular file stay.
    directory.write(temporary(ended, "x"));
    // This name lacks the leading dot, and the one before it has a letter where the number
    // belongs.
    directory.write("qv-" + std::to_string(ended) + "-0.tmp");
    directory.write(temporary(::getpid(), "5"));
    // Process 1 runs for as long as the system does, and may belong to another user.
    directory.write(temporary(1, "0"));
    std::filesystem::create_directory(directory / temporary(ended, "1"));
    std::filesystem::create_symlink("a.gs", directory / temporary(ended, "2"));
    directory.write("a.gs", "old");

    ASSERT_TRUE(replace("a.gs"));
    // Of the names with the ended process's number, the two regular files `0` and `17` are gone.
    EXPECT_THAT(directory.names(),
                UnorderedElementsAre("a.gs", temporary(ended, "x"), "qv-" + std::to_string(ended) + "-0.tmp",
                                     temporary(::getpid(), "5"), temporary(1, "0"), temporary(ended, "1"),
                                     temporary(ended, "2")));
}

TEST_F(Files, ATemporaryFileIsNamedForItsProcessAndOnlyThoseOfEndedProcessesAreCleared) {
    // Process 4242 saves; 5000 still runs; 6000 has ended, and its number may well be given to a new process later.
    files.fake_processes(4242, {5000});
    directory.write(".qv-5000-0.tmp", "a save in progress");
    directory.write(".qv-6000-0.tmp", "left by a killed save");
    // The number 0 is taken by this process's own file, so the save tries that name first and then
    // goes on to 1.
    directory.write(".qv-4242-0.tmp", "this process's own");
    directory.write("a.gs", "old");
    std::vector<std::string> temporaries_opened;
    files.fail_when([&](std::string_view operation, const std::string& path) {
        const std::string name = std::filesystem::path(path).filename();
        if (operation == "open" && name.starts_with(".qv-")) temporaries_opened.push_back(name);
        return FileStatus::ok;
    });

    ASSERT_TRUE(replace("a.gs"));
    EXPECT_EQ(directory.read("a.gs"), "new");
    EXPECT_THAT(temporaries_opened, ElementsAre(".qv-4242-0.tmp", ".qv-4242-1.tmp"));
    // The file of 6000 was cleared. `.qv-4242-1.tmp` is missing because it became `a.gs`.
    EXPECT_THAT(directory.names(), UnorderedElementsAre("a.gs", ".qv-5000-0.tmp", ".qv-4242-0.tmp"));
}

TEST_F(Files, ReplacingFollowsLinksAndKeepsPermissions) {
    const std::string real = directory.write("shared/real.gs", "old");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink("shared/real.gs", directory / "link.gs");

    ASSERT_TRUE(replace("link.gs"));
    EXPECT_EQ(directory.read("shared/real.gs"), "new");
    // The link must still lead to the real file. Renaming over the link itself would leave a
    // separate file in its place.
    EXPECT_TRUE(same_file(files, real, directory / "link.gs"));
    EXPECT_EQ(files.info(real)->permissions, 0640U);
}

TEST_F(Files, OnlyRegularFilesAreReadOrReplaced) {
    directory.write("folder/inside");
    ::mkfifo((directory / "pipe").c_str(), 0600);
    // This link points to itself, so following it never arrives at a file.
    std::filesystem::create_symlink("loop", directory / "loop");

    // Opening a pipe for reading normally waits for a writer, so these calls must return with a
    // status instead of hanging.
    for (const char* name : {"folder", "pipe"}) {
        EXPECT_EQ(replace(name).status, FileStatus::not_a_file) << name;
        EXPECT_EQ(read_file(files, directory / name).error(), FileStatus::not_a_file) << name;
    }
    EXPECT_EQ(replace("loop").status, FileStatus::bad_name);
    EXPECT_EQ(replace("absent/a.gs").status, FileStatus::not_found);
}

TEST_F(Files, AHeldFileCanBeReadButNeitherHeldNorReplaced) {
    const std::string path = directory.write("a.gs", "old");
    {
        // The hold lasts to the end of this block, and the replacement after it succeeds.
        const auto hold = FileHold::take(files, path);
        ASSERT_TRUE(hold);
        EXPECT_EQ(FileHold::take(files, path).error(), FileStatus::held);
        EXPECT_EQ(replace("a.gs").status, FileStatus::held);
        EXPECT_EQ(as_text(*read_file(files, path)), "old");
    }
    EXPECT_TRUE(replace("a.gs"));
}

TEST_F(Files, AFailedOrOversizedReadIsNotTakenForTheEnd) {
    const std::string path = directory.write("a.gs", "12345");
    // The limit is inclusive: five bytes pass with 5 and are too many for 4.
    EXPECT_TRUE(read_file(files, path, 5));
    EXPECT_EQ(read_file(files, path, 4).error(), FileStatus::too_large);
    files.fail_operation("read");
    // Taking the failure for the end of the file would pass off a part as the whole.
    EXPECT_EQ(read_file(files, path).error(), FileStatus::io_error);
}

TEST(Lines, EndWithEitherConventionOrNone) {
    // The empty second line is kept, and `c` counts as a line without an ending.
    EXPECT_THAT(split_lines("a\r\n\nb\nc"), ElementsAre("a", "", "b", "c"));
}

}  // namespace
}  // namespace qv
