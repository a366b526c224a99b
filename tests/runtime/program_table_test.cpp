/*
 * Checks how programs are called by name or by address, and how long their storage lives. The
 * table enters `Counter` through a `Loadable`, which creates it on demand and drops it on cancel,
 * so `calls` shows whether storage was kept.
 */
#include "runtime/program_table.h"

#include <gtest/gtest.h>

#include "runtime/loadable.h"

namespace qv {
namespace {

using Count = BigEndian<std::uint16_t>;

struct Counter {
    explicit Counter(ProgramTable& table) : programs(table) {}

    void count(Count& result, Bytes cancel_first) {
        // The counter cancels itself and then still uses `calls`, so its storage has to last until
        // this call returns.
        if (!cancel_first.empty()) programs.cancel("counter");
        result = ++calls;
    }

    ProgramTable& programs;
    std::uint16_t calls = 0;
};

struct Programs : ::testing::Test {
    Programs() {
        programs.add("counter", entry([this](Count& block, Bytes more) { counter->count(block, more); }),
                     counter.canceller());
    }

    AddressTable addresses;
    ProgramTable programs{addresses};
    Loadable<Counter> counter{programs};
    Count result;
};

TEST_F(Programs, KeepTheirStorageUntilCancelledEvenByThemselves) {
    programs.call("counter", {bytes_of(result)});
    // The count reaches 2 despite the cancel; the next call starts a new counter at 1.
    programs.call("COUNTER  ", {bytes_of(result), bytes_of(result)});
    EXPECT_EQ(result, 2);
    programs.call("counter", {bytes_of(result)});
    EXPECT_EQ(result, 1);
}

TEST_F(Programs, AreNotEnteredWithAShortBlock) {
    EXPECT_EQ(programs.call("counter", {bytes_of(result).first(1)}), CallOutcome::block_too_short);
    EXPECT_FALSE(counter.loaded());
}

TEST_F(Programs, AreReachedThroughProcedurePointersButNotThroughStaleOnes) {
    EXPECT_EQ(programs.call(programs.address_of("counter"), {bytes_of(result)}), CallOutcome::called);
    EXPECT_EQ(programs.address_of("absent"), Address::null);

    Text<10> name = "counter";
    // The address is withdrawn at the end of this statement, though `name` itself lives on.
    const Address stale = ScopedAddress(addresses, bytes_of(name)).get();
    EXPECT_EQ(programs.call(stale, {bytes_of(result)}), CallOutcome::no_such_program);
}

}  // namespace
}  // namespace qv
