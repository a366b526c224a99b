/*
 * Checks message texts read from a set's file under the directory in `QVGDIR`: how inserts and
 * escapes are filled in, what quotes do, and what is absent.
 */
#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace qv {
namespace {

struct Messages : ::testing::Test, test::TestRuntime {
    Messages() {
        runtime.environment.set("QVGDIR", directory.path());
        directory.write("messages/demo.msg",
                        "# 1 A comment\r\n"
                        "1 %2 before %1%3: 100%% sure.\\nC:\\\\new\r\n"
                        "2 \" - \"\n"
                        "3 \"%1\" is not \"%2\"\n");
    }
};

TEST_F(Messages, InsertsAreFilledInAndNeverInterpreted) {
    // Escapes and markers count in the file's text alone: the inserts' `\n` and `%1` stay as they
    // are. Trailing blanks go, and `%3` without an insert becomes nothing.
    EXPECT_EQ(runtime.messages.text("DEMO  ", 1, {"a\\n   ", "%1"}), "%1 before a\\n: 100% sure.\nC:\\new");
}

TEST_F(Messages, QuotesAroundAWholeTextKeepItsBlanks) {
    EXPECT_EQ(runtime.messages.text("demo", 2), " - ");
    EXPECT_EQ(runtime.messages.text("demo", 3, {"a", "b"}), "\"a\" is not \"b\"");
}

TEST_F(Messages, AnAbsentSetOrNumberHasNoText) {
    EXPECT_FALSE(runtime.messages.text("demo", 4));
    EXPECT_FALSE(runtime.messages.text("other", 1));
}

}  // namespace
}  // namespace qv
