// Gathers the texts of a screenset that a translator needs, each under its number.
#pragma once

#include <map>

#include "database/generators/progress.h"
#include "interfaces/db_failure.h"
#include "store/store_client.h"

namespace qv::database {

struct ScreensetTexts {
    /// Of two texts with one number the first is kept. Number 0 stands for all that have none.
    using Set = std::map<std::uint16_t, std::string>;

    Set first;
    Set second;  ///< A message box's message and a page's tab, which share their object's number.
};

/// The texts found before a failure stops the collection, with that failure.
struct CollectedTexts {
    ScreensetTexts texts;
    DbOutcome outcome = Done{};
};

CollectedTexts collect_texts(StoreClient& store, ProgramTable& programs, Progress& progress);

}  // namespace qv::database
