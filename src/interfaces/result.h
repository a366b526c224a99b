// A value, or the status that says why there is none.
#pragma once

#include <utility>
#include <variant>

namespace qv {

/// Made from either a `T` or an `Error`. An operation without a value returns its status enumeration directly.
template <typename T, typename Error>
class [[nodiscard]] Result {
public:
    Result(const T& value) : state_(std::in_place_index<0>, value) {}
    Result(T&& value) : state_(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : state_(std::in_place_index<1>, std::move(error)) {}

    explicit operator bool() const { return state_.index() == 0; }

    T& operator*() & { return std::get<0>(state_); }
    T operator*() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return std::get<0>(state_); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    T value_or(T fallback) const { return *this ? **this : std::move(fallback); }

    /// With a value this is `Error{}`, which in every status enumeration means success.
    Error error() const { return *this ? Error{} : std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

}  // namespace qv
