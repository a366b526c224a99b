/*
 * Checks how a name as a program writes it, with quotes, variables, backslashes or several
 * alternatives, is turned into a path. Reading through `locate` is lenient and accepts a file
 * whose letters differ in case, while `for_writing` keeps the spelling it was given except for an
 * extension it added itself. The fixture's files include two that differ only in case.
 */
#include "runtime/file_names.h"

#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace qv {
namespace {

struct Naming : ::testing::Test, test::TestRuntime {
    Naming() {
        for (const char* name : {"Forms/orders.gs", "Forms/my file.gs", "Forms/twin.gs", "Forms/TWIN.gs", "b/x;y"}) {
            directory.write(name);
        }
        // One variable holds two directories, and `$LIST/orders` is found in the second.
        runtime.environment.set("LIST", directory / "b;" + directory / "Forms");
    }

    const FileNames& names = runtime.file_names;
};

TEST_F(Naming, FindsTheFileThatANameMeans) {
    // An exact spelling wins, so `TWIN.gs` is found. `Twin.gs` matches two files equally well and
    // therefore finds neither.
    const struct {
        std::string name;
        const char* found;
    } cases[] = {
        {"$HOME/Forms/orders.gs   ", "Forms/orders.gs"},
        {"\"$home\\forms\\MY FILE.GS\" ", "Forms/my file.gs"},
        {"$LIST/orders", "Forms/orders.gs"},
        {"absent.gs;$HOME/Forms/orders.gs", "Forms/orders.gs"},
        {"$HOME/Forms/TWIN.gs", "Forms/TWIN.gs"},
        {"$HOME/Forms/Twin.gs", nullptr},
        {"$UNSET/Forms/orders.gs", nullptr},
        {"c:\\app\\x.icn", nullptr},
        {"   ", nullptr},
    };
    for (const auto& [name, found] : cases) {
        EXPECT_EQ(names.locate(name, "GS"), found ? std::optional(directory / found) : std::nullopt) << name;
    }
    // This existing file has a semicolon in its name, which must not split it into two
    // alternatives.
    EXPECT_EQ(names.locate(directory / "b/x;y"), directory / "b/x;y");
}

TEST_F(Naming, WritingReusesAFileOnlyWhereTheExtensionWasOurs) {
    // `GS` is added here, so the existing `orders.gs` is reused. In the next line the caller wrote
    // `.GS`, which is kept and names a new file.
    EXPECT_EQ(*names.for_writing("$HOME\\forms\\orders", "GS"), directory / "Forms/orders.gs");
    EXPECT_EQ(*names.for_writing("$HOME/Forms/orders.GS", "GS"), directory / "Forms/orders.GS");
    EXPECT_EQ(*names.for_writing("$HOME/Forms/ORDERS", "gs"), directory / "Forms/ORDERS.gs");
    EXPECT_EQ(*names.for_writing("\"new one\" ", "CPB"), "new one.CPB");
}

TEST_F(Naming, ANameFromAnotherSystemIsNeverCreated) {
    for (const char* name : {"c:\\app\\x.icn", "$UNSET/x.icn", "  "}) {
        EXPECT_EQ(names.for_writing(name).error(), FileStatus::bad_name) << name;
    }
}

TEST_F(Naming, AbsolutePathsHaveNoDetours) {
    EXPECT_EQ(names.absolute("/a/./b/../c.gs"), "/a/c.gs");
    EXPECT_EQ(names.absolute("./c.gs"), *files.current_directory() + "/c.gs");
}

TEST(FileNameParts, SplitAndJoinAgain) {
    // The last dot separates the extension, unless it starts the name or belongs to `..`.
    const struct {
        const char* name;
        FileNameParts parts;
        const char* joined;
    } cases[] = {
        {"\"a.b\\my.file.gs\"  ", {"a.b", "my.file", "gs"}, "a.b/my.file.gs"},
        {"/x", {"/", "x", ""}, "/x"},
        {"a.b/.hidden", {"a.b", ".hidden", ""}, "a.b/.hidden"},
        {"../..", {"..", "..", ""}, "../.."},
        {"*.gs", {"", "*", "gs"}, "*.gs"},
    };
    for (const auto& [name, parts, joined] : cases) {
        EXPECT_EQ(FileNameParts::split(name), parts) << name;
        EXPECT_EQ(parts.join(), joined);
    }
}

}  // namespace
}  // namespace qv
