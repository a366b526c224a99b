// The numbers of a stored window and a stored control, each under the key by which the text form names it.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "interfaces/control_record.h"
#include "tools/exchange/text_form.h"

namespace qv::tools {

// Ties one number of a record type R to its key in the text form, with a getter, a setter and the
// range a read value may have. Everything passes through int64_t, which holds signed and unsigned
// values of up to 32 bits without loss. The key is only a view, so its characters must outlive the
// list; the string literals used below do.
template <typename R>
struct NumberMember {
    std::string_view key;
    std::function<std::int64_t(const R&)> get;
    std::function<void(R&, std::int64_t)> set;
    std::int64_t lowest;
    std::int64_t highest;
};

// Takes its range from T, so a 16-bit unsigned field gets 0 to 65535 and a signed one gets its
// negative half too. The lambdas capture the pointer to member and not a record, so one list
// serves any number of records.
template <typename R, typename T, std::endian Order>
NumberMember<R> member(std::string_view key, Number<T, Order> R::*field) {
    return {key, [field](const R& record) { return static_cast<std::int64_t>((record.*field).value()); },
            [field](R& record, std::int64_t value) { record.*field = static_cast<T>(value); },
            std::numeric_limits<T>::min(), std::numeric_limits<T>::max()};
}

// Overload for plain bytes, which have no value() to call. The range 0 to 255 keeps the cast in
// the setter from cutting a number short.
template <typename R>
NumberMember<R> member(std::string_view key, std::uint8_t R::*field) {
    return {key, [field](const R& record) { return std::int64_t{record.*field}; },
            [field](R& record, std::int64_t value) { record.*field = static_cast<std::uint8_t>(value); }, 0, 255};
}

/// Without the class, the title and the real window, which the form keeps apart or not at all.
inline std::vector<NumberMember<FsiObjectBlock>> window_members() {
    using R = FsiObjectBlock;
    return {member("x", &R::x),
            member("y", &R::y),
            member("width", &R::width),
            member("height", &R::height),
            member("second-width", &R::second_width),
            member("second-height", &R::second_height),
            member("style", &R::style),
            {"flags", [](const R& record) { return std::int64_t{record.flags.bits() & ~std::uint32_t{3}}; },
             [](R& record, std::int64_t value) {
                 // The two lowest bits stay out in both directions: flags of 7 are written as 4,
                 // and reading clears both bits whatever the text says. A caller that needs them
                 // must set them after read_members.
                 record.flags = Flags<ObjectFlag>::from_bits(static_cast<std::uint32_t>(value & ~std::int64_t{3}));
             },
             0, UINT32_MAX},
            member("run-time-option", &R::run_time_option),
            member("foreground", &R::foreground),
            member("background", &R::background),
            member("text-number", &R::text_number)};
}

/// Without the kind, the bound field and the real window.
inline std::vector<NumberMember<ControlRecord>> control_members() {
    using R = ControlRecord;
    return {member("x", &R::x),
            member("y", &R::y),
            member("width", &R::width),
            member("height", &R::height),
            member("style", &R::style),
            member("capacity", &R::capacity),
            member("options", &R::options),
            member("font", &R::font),
            member("foreground", &R::foreground),
            member("background", &R::background),
            member("occurrence", &R::occurrence),
            member("run-time-options", &R::run_time_options),
            member("display-option", &R::display_option),
            member("text-number", &R::text_number),
            member("saved-length", &R::saved_data_length)};
}

template <typename R>
void write_members(LineWriter& line, const R& record, const std::vector<NumberMember<R>>& members) {
    // A zero gets no key on the line, so a missing key has to read back as zero.
    for (const NumberMember<R>& m : members) {
        if (const std::int64_t value = m.get(record); value != 0) line.number(m.key, value);
    }
}

template <typename R>
void read_members(const TextLine& line, R& record, const std::vector<NumberMember<R>>& members) {
    // Sets each listed member, even one whose key the line lacks, so what the record held there
    // before is replaced. Members not on the list keep their values.
    for (const NumberMember<R>& m : members) m.set(record, line.number_or(m.key, m.lowest, m.highest));
}

}  // namespace qv::tools
