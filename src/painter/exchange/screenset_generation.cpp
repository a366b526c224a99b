/*
 * Flushes pending edits before the database generates, and carries its outcome out of the lent
 * call by reference.
 */
#include "painter/exchange/screenset_generation.h"

namespace qv::painter {

DbOutcome ScreensetGeneration::generate(DbSaveFunction function, std::string_view file_name) {
    notices_.send(Notice::flush_edits);
    DbOutcome outcome = Done{};
    tools_.lend([&] { outcome = database_.screenset.generate(function, file_name); });
    return outcome;
}

}  // namespace qv::painter
