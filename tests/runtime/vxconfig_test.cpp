/*
 * Checks the configuration service, which is driven by a sequence of function codes on one file.
 * Reading starts with `open` and goes on with `next`; writing selects a section, cuts, appends and
 * closes. The read position carries over into the writing, so the order of calls decides which
 * entries survive.
 */
#include "runtime/vxconfig.h"

#include <gmock/gmock.h>

#include "support/test_runtime.h"

namespace qv {
namespace {

using testing::ElementsAre;

class VxConfigTest : public testing::Test, protected test::TestRuntime {
protected:
    ConfigStatus call(ConfigFunction function, std::string_view section, Bytes value = {}) {
        return service.call(function, section, value, "$HOME/a.cfg");
    }

    std::vector<std::string> read(std::string_view section) {
        std::vector<std::string> found;
        // `open` already delivers the first entry and `next` the others. Any status but `ok` ends
        // the loop, so a missing section gives an empty list.
        for (auto function = ConfigFunction::open; call(function, section, bytes_of(entry)) == ConfigStatus::ok;
             function = ConfigFunction::next) {
            found.push_back(entry.key.str() + '=' + entry.value.str());
        }
        return found;
    }

    ConfigStatus write(std::string_view section, std::initializer_list<ConfigListEntry> entries) {
        // The list starts with one byte for the number of entries, followed by the records.
        ByteBuffer list{static_cast<std::uint8_t>(entries.size())};
        for (const ConfigListEntry& listed : entries) append_record(list, listed);
        call(ConfigFunction::select_for_writing, section);
        call(ConfigFunction::cut, section);
        call(ConfigFunction::append, section, list);
        // The result of the close is the one that counts, as it tells whether the file was
        // written.
        return call(ConfigFunction::close, section);
    }

    static std::string line(std::string key, std::string_view value) {
        // Keys fill 31 columns, so a value starts in the 32nd.
        key.resize(31, ' ');
        return key.append(value) + '\n';
    }

    VxConfig service{runtime};
    ConfigValue entry;
};

TEST_F(VxConfigTest, DeliversASectionsEntriesByColumnOrTab) {
    EXPECT_EQ(call(ConfigFunction::open, "ONE", bytes_of(entry)), ConfigStatus::no_file);

    directory.write("a.cfg",
                    "[one]\r\n# note\r\n\r\nA B\t x\r\n" + line("C", std::string(200, 'v')) + "D\n[TWO]\nE\t1\n");
    // The value of 200 characters is cut to 129, and `D` has an empty one.
    EXPECT_THAT(read("ONE"), ElementsAre("A B=x", "C=" + std::string(129, 'v'), "D="));
    EXPECT_THAT(read("THREE"), ElementsAre());
}

TEST_F(VxConfigTest, RewritesFromTheReadPositionAndKeepsAllElse) {
    directory.write("a.cfg", "odd line\n[ONE]\nA\t1\nB\t2\n# tools\nC\t3\nD\t4\n\n[TWO]\nE\t5\n");
    call(ConfigFunction::open, "ONE", bytes_of(entry));
    call(ConfigFunction::next, "ONE", bytes_of(entry));
    call(ConfigFunction::next, "ONE", bytes_of(entry));
    // `C` was read last, so the cut removes `C` and `D`. The new `A` replaces the old one, and `B`
    // and the comment stay. The line break inside the value becomes a blank, or `[TWO]` would
    // begin a section.
    ASSERT_EQ(write("ONE", {{"A", "7"}, {"F", "8\n[TWO]"}}), ConfigStatus::ok);

    call(ConfigFunction::open, "NEW", bytes_of(entry));
    ASSERT_EQ(write("NEW", {{"G", "9"}}), ConfigStatus::ok);
    EXPECT_EQ(directory.read("a.cfg"), "odd line\n[ONE]\nB\t2\n# tools\n" + line("A", "7") + line("F", "8 [TWO]") +
                                           "\n[TWO]\nE\t5\n\n[NEW]\n" + line("G", "9"));
}

TEST_F(VxConfigTest, AFileThatCannotBeReadOrWrittenStaysAsItWas) {
    for (const char* operation : {"read", "write"}) {
        directory.write("a.cfg", "[ONE]\nA\t1\n");
        files.fail_operation(operation);
        call(ConfigFunction::open, "TWO", bytes_of(entry));
        // Had the failed read been taken for an empty file, section `ONE` would be lost here.
        EXPECT_EQ(write("TWO", {{"B", "2"}}), ConfigStatus::not_written) << operation;
        EXPECT_EQ(directory.read("a.cfg"), "[ONE]\nA\t1\n") << operation;
    }
}

}  // namespace
}  // namespace qv
