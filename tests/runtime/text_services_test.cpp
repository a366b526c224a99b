/*
 * Checks the text routines, which are reached in two steps: a call to `txt-mgr` fills a record
 * with addresses, and each routine is then called through its address. Positions count from 1, and
 * 0 means that there is none.
 */
#include "runtime/text_services.h"

#include <gtest/gtest.h>

#include "support/test_runtime.h"

namespace qv {
namespace {

struct StringManager : ::testing::Test, test::TestRuntime {
    StringManager() { runtime.programs.call("txt-mgr", {bytes_of(routines)}); }

    // The request is a copy that the routine answers in; the text is always a field of 32.
    TxtMgrRequest ask(Address routine, TxtMgrRequest request, Text<32> text) {
        EXPECT_EQ(runtime.programs.call(routine, {bytes_of(request), bytes_of(text)}), CallOutcome::called);
        return request;
    }

    TxtMgrRecord routines;
};

TEST_F(StringManager, MeasuresWithinTheFieldAndTheText) {
    EXPECT_EQ(ask(routines.text_length, {.length = 32}, " a b").length, 4U);
    // The first three characters are blank, `a`, blank, and the trailing blank does not count.
    EXPECT_EQ(ask(routines.text_length, {.length = 3}, " a b").length, 2U);
    EXPECT_EQ(ask(routines.text_length, {.length = 255}, "").length, 0U);
    EXPECT_EQ(ask(routines.first_non_blank, {.length = 30}, "  a").start, 3U);
    EXPECT_EQ(ask(routines.first_non_blank, {.length = 30}, "").start, 0U);
    EXPECT_EQ(ask(routines.char_length, {.position = 1}, "\xE9t\xE9").answer, 1);
}

TEST_F(StringManager, BreaksBetweenWordsWhereItCan) {
    // Position 6 lies inside `three`, so the break moves back to the blank at 4. Position 7 below
    // ends `two` and stays.
    EXPECT_EQ(ask(routines.break_position, {.start = 6}, "one three").start, 4U);
    EXPECT_EQ(ask(routines.break_position, {.start = 7}, "one two three").start, 7U);
    EXPECT_EQ(ask(routines.break_position, {.start = 3}, "thirteen").start, 0U);
}

TEST_F(StringManager, AcceptsOnlyNamesThatACopybookCanUse) {
    using enum NameVerdict;
    const std::pair<const char*, NameVerdict> cases[] = {
        {"Order_no-2", valid},      {"12AB", valid},    {"-A", bad_first_character}, {"A B", embedded_blank},
        {"A-", bad_last_character}, {"1-2", no_letter}, {"A.B", bad_character},      {"A\xE9", bad_character},
    };
    for (const auto& [name, verdict] : cases) {
        EXPECT_EQ(ask(routines.check_name, {.length = 30}, name).answer, number_of(verdict)) << name;
    }
}

}  // namespace
}  // namespace qv
