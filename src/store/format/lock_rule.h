// The rule for the lock byte that every record carries. Both functions return the lock that the access leaves behind.
#pragma once

#include "store/format/refusal.h"

namespace qv::store {

inline LockMode lock_for_reading(LockMode held, LockMode wanted) {
    if (wanted == LockMode::release) return LockMode::none;
    require(held != LockMode::exclusive, FsiStatus::locked);
    return wanted;
}

inline bool may_write(LockMode held, LockMode wanted) {
    constexpr LockMode never_initialised{' '};
    return wanted == LockMode::release || held == LockMode::none || held == never_initialised;
}

inline LockMode lock_for_writing(LockMode held, LockMode wanted) {
    require(may_write(held, wanted), FsiStatus::locked);
    return wanted == LockMode::release ? LockMode::none : wanted;
}

}  // namespace qv::store
