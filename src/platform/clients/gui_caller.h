// The one place from which the families of `GuiClient` call `LATTIS2`.
#pragma once

#include <functional>
#include <string>

#include "interfaces/lat2_window_records.h"
#include "interfaces/result.h"
#include "runtime/program_table.h"

namespace qv {

template <typename T>
using GuiResult = Result<T, Lat2Status>;

/// A text on its way to or from the interface.
class GuiText {
public:
    explicit GuiText(std::string_view text) : bytes_(text.begin(), text.end()) {}
    static GuiText room_for(std::size_t length) { return GuiText(std::string(length, ' ')); }

    operator Bytes() { return bytes_; }
    std::uint16_t length() const { return to_word(std::ssize(bytes_)); }
    std::string first(std::size_t length) const { return std::string(as_text(bytes_).substr(0, length)); }

private:
    ByteBuffer bytes_;
};

class GuiCaller {
public:
    using FailureReport = std::function<void(Lat2Function, Lat2Status)>;

    explicit GuiCaller(ProgramTable& programs) : programs_(programs) {}

    void set_instance(std::uint32_t instance) { instance_ = instance; }
    /// `report` hears of every status but `ok`, `no_such_object` and `unavailable`. It may call the interface itself.
    void on_failure(FailureReport report) { report_ = std::move(report); }

    /// The block as it came back.
    Lat2ParmBlock exchange(Lat2Function function, GuiHandle handle, GuiHandle handle_2, Bytes first = {},
                           Bytes second = {}, Bytes third = {});

    Lat2Status call(Lat2Function function, GuiHandle handle = GuiHandle::none, Bytes first = {}, Bytes second = {},
                    Bytes third = {}) {
        return exchange(function, handle, GuiHandle::none, first, second, third).status;
    }

    GuiResult<GuiHandle> create(Lat2Function function, GuiHandle parent, Bytes record, Bytes text = {});

    /// The record as the function leaves it.
    template <Record T>
    GuiResult<T> query(Lat2Function function, GuiHandle handle, T record = {}, Bytes text = {}) {
        const Lat2Status status = call(function, handle, bytes_of(record), text);
        if (status != Lat2Status::ok) return status;
        return record;
    }

    ProgramTable& programs() { return programs_; }

private:
    ProgramTable& programs_;
    std::uint32_t instance_ = 0;
    FailureReport report_;
    bool reporting_ = false;
};

/// What the families have in common.
class GuiFamily {
public:
    explicit GuiFamily(GuiCaller& caller) : gui_(caller) {}

protected:
    GuiCaller& gui_;
};

}  // namespace qv
