/*
 * Drives the macro processor through its call block, with a two-section macro file and an output
 * file that starts as "old". Expanded text reaches the output only at finish, and after a failed
 * expansion finish succeeds but leaves the old output standing. Processor and block last for a
 * whole test, so each call builds on the ones before it.
 */
#include "tools/macro/macro_processor.h"

#include <gmock/gmock.h>

#include "support/test_runtime.h"

namespace qv::test {
namespace {

using enum MacroFunction;

struct Macros : ::testing::Test, TestRuntime {
    Macros() {
        block.macro_file =
            directory.write("a.mac", "comment ${x}\r\n[Head]\r\n${Name}-${unset}${NAME} ${\r\n[TAIL]\r\nend");
        block.output_file = '"' + directory.write("my output", "old") + '"';
    }

    bool call(MacroFunction function, std::string_view section = {}) {
        block.function = function;
        block.section = section;
        processor.call(block);
        return block.failed == 0;
    }

    MacroProcessor processor{runtime};
    MacroCallBlock block;
};

TEST_F(Macros, SectionsAreWrittenWithTheirValuesAtTheEnd) {
    // The two NUL bytes in the key do not stop it from matching ${Name}. The value loses its outer
    // blanks, and the ${name} inside it is not expanded again.
    block.values[1] = {.key = std::string_view("name\0\0", 6), .value = "  A ${name} "};
    for (const auto function : {start, open_macro_file, open_output, take_values}) ASSERT_TRUE(call(function));
    ASSERT_TRUE(call(expand, "HEAD") && call(expand, "tail"));
    EXPECT_EQ(directory.read("my output"), "old");
    ASSERT_TRUE(call(finish));
    EXPECT_EQ(directory.read("my output"), "A ${name}-A ${name} ${\nend\n");
}

TEST_F(Macros, AFailureSaysWhyAndLeavesTheOutputAlone) {
    ASSERT_TRUE(call(open_macro_file) && call(open_output) && call(expand, "TAIL"));
    EXPECT_FALSE(call(expand, "MIDDLE"));
    EXPECT_THAT(block.message.str(), ::testing::HasSubstr("no section MIDDLE"));
    EXPECT_TRUE(call(finish));
    EXPECT_EQ(directory.read("my output"), "old");

    block.macro_file = "absent.mac";
    EXPECT_FALSE(call(open_macro_file));
    block.macro_file = "QVCOBOL.MAC";
    EXPECT_TRUE(call(open_macro_file));
}

}  // namespace
}  // namespace qv::test
