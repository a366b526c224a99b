// What a database operation answers in C++: its value, or all that the message about its failure needs.
#pragma once

#include <string>

#include "interfaces/db_control_block.h"
#include "interfaces/result.h"

namespace qv {

inline constexpr std::string_view db_message_set = "qv-db";

/// Shown as message `code` of `db_message_set`, with the detail as first insert and the name as second.
struct DbFailure {
    DbError code = DbError::none;
    std::uint16_t detail = 0;
    std::string name;  ///< The object concerned, when the failure knows better than its caller.

    static DbFailure of(const DbControlBlock& block) {
        return {block.error_code, block.error_detail, block.name.str()};
    }
    /// A status of the store, passed on as it is.
    static DbFailure of(FsiStatus status) { return {db_error(status)}; }
    /// An error of the database that a status of the store caused.
    static DbFailure of(DbError code, FsiStatus cause) { return {code, number_of(cause)}; }

    bool is(DbError error) const { return code == error; }
    bool is(FsiStatus status) const { return code == db_error(status); }
};

template <typename T>
using DbResult = Result<T, DbFailure>;

/// The value of an operation that has none to give.
struct Done {};
using DbOutcome = DbResult<Done>;

inline DbOutcome outcome_of(FsiStatus status) {
    if (status != FsiStatus::ok) return DbFailure::of(status);
    return Done{};
}

/// What the store answered, as an answer of the database.
template <typename T>
DbResult<T> passed_on(Result<T, FsiStatus> result) {
    if (!result) return DbFailure::of(result.error());
    return *std::move(result);
}

template <typename T>
DbOutcome outcome_of(const DbResult<T>& result) {
    if (!result) return result.error();
    return Done{};
}

}  // namespace qv
