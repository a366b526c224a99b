// Programs by name: what the C entry exports, and how a program reaches one that lies above it or may be absent.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>

#include "runtime/address_table.h"

namespace qv {

using Arguments = std::span<const Bytes>;

/// Whether a call took place. What came of it is in its blocks.
enum class CallOutcome { called = 0, no_such_program = -1, block_too_short = -2 };

using Entry = std::function<CallOutcome(Arguments)>;

namespace detail {

template <typename Parameter>
struct Argument {
    static constexpr std::size_t least_size = 0;
    static Parameter from(Bytes bytes) { return bytes; }
};

template <typename Block>
struct Argument<Block&> {
    static constexpr std::size_t least_size = sizeof(Block);
    static Block& from(Bytes bytes) { return *view_as<std::remove_const_t<Block>>(bytes); }
};

template <typename Returned, typename... Parameters, std::size_t... Index>
CallOutcome call_with(const std::function<Returned(Parameters...)>& function, Arguments arguments,
                      std::index_sequence<Index...>) {
    [[maybe_unused]] const auto at = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : Bytes{}; };
    if ((... || (at(Index).size() < Argument<Parameters>::least_size))) return CallOutcome::block_too_short;

    if constexpr (std::is_void_v<Returned>) {
        function(Argument<Parameters>::from(at(Index))...);
        return CallOutcome::called;
    } else {
        return function(Argument<Parameters>::from(at(Index))...);
    }
}

template <typename Returned, typename... Parameters>
Entry entry_of(std::function<Returned(Parameters...)> function) {
    return [function = std::move(function)](Arguments arguments) {
        return call_with(function, arguments, std::index_sequence_for<Parameters...>{});
    };
}

}  // namespace detail

/// Makes an entry of a function, whose parameters say what it needs. A reference to a record is a block that must
/// be there in full; `Bytes` or `ConstBytes` is an area of any size, empty when it was not passed. The function
/// returns nothing, or a `CallOutcome` of its own.
template <typename Function>
Entry entry(Function function) {
    return detail::entry_of(std::function(std::move(function)));
}

/// Names ignore case and trailing blanks.
class ProgramTable {
public:
    explicit ProgramTable(AddressTable& addresses) : addresses_(addresses) {}

    /// Adds or replaces an entry. `cancel` discards its program's working storage.
    void add(std::string_view name, Entry entry, std::function<void()> cancel = {});
    void remove(std::string_view name);
    bool contains(std::string_view name) const;

    CallOutcome call(std::string_view name, Arguments arguments);
    CallOutcome call(std::string_view name, std::initializer_list<Bytes> arguments = {}) {
        return call(name, Arguments(arguments.begin(), arguments.size()));
    }
    void cancel(std::string_view name);

    /// A procedure pointer is the address of an entry's name, so a caller outside the library can make one too.
    Address address_of(std::string_view name);
    CallOutcome call(Address procedure, std::initializer_list<Bytes> arguments);

private:
    struct Program {
        Entry entry;
        std::function<void()> cancel;
    };
    struct ProcedureName {
        ByteBuffer text;
        Address address = Address::null;
    };

    AddressTable& addresses_;
    std::map<std::string, Program> programs_;
    std::map<std::string, ProcedureName> procedure_names_;
};

}  // namespace qv
