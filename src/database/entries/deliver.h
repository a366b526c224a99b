// How the entries put a result into their caller's block.
#pragma once

#include "interfaces/db_failure.h"

namespace qv::database {

/// Stores the value in `field`, which a failure leaves as it was.
template <typename T, typename Value>
DbOutcome deliver(const DbResult<T>& result, BigEndian<Value>& field) {
    if (result) field = static_cast<Value>(*result);
    return outcome_of(result);
}

template <typename T, typename Value>
DbOutcome deliver(const Result<T, FsiStatus>& result, BigEndian<Value>& field) {
    return deliver(passed_on(result), field);
}

inline DbOutcome outcome_of(DbError error) {
    if (error != DbError::none) return DbFailure{error};
    return Done{};
}

using qv::outcome_of;

}  // namespace qv::database
