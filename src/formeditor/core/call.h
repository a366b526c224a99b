// One call of the form editor: the caller's block, the further records, and how a call can end.
#pragma once

#include "interfaces/fem_parm_block.h"
#include "store/store_client.h"

namespace qv::formeditor {

template <typename T>
using Outcome = Result<T, FemStatus>;

constexpr bool failed(FemStatus status) {
    return status != FemStatus::ok;
}

constexpr bool failed(FsiStatus status) {
    return status != FsiStatus::ok;
}

/// The store's statuses reach the caller unchanged.
constexpr FemStatus passed_on(FsiStatus status) {
    return static_cast<FemStatus>(status);
}

/// Keeps the first failure of work that goes on regardless.
constexpr void keep_first(FemStatus& first, FemStatus next) {
    if (!failed(first)) first = next;
}

/// A record that the caller may have left out, or passed shorter than it should be.
class FurtherRecord {
public:
    FurtherRecord(Bytes bytes) : bytes_(bytes) {}

    bool passed() const { return !bytes_.empty(); }

    template <Record T>
    T read() const {
        return load_padded<T>(bytes_);
    }
    template <Record T>
    void write(const T& record) const {
        write_bytes(bytes_of(record));
    }
    void write_bytes(ConstBytes bytes) const {
        std::copy_n(bytes.begin(), std::min(bytes.size(), bytes_.size()), bytes_.begin());
    }

    std::string text(std::size_t length, std::size_t limit = longest_text) const {
        return std::string(as_text(slice(bytes_, 0, std::min(length, limit))));
    }
    /// Fills the first `width` bytes, with blanks behind the text.
    void write_text(std::string_view text, std::size_t width = longest_text) const {
        copy_padded(as_bytes(text), slice(bytes_, 0, width), ' ');
    }

private:
    static constexpr std::size_t longest_text = 255;

    Bytes bytes_;
};

struct Call {
    FemParmBlock& block;
    FurtherRecord second;
    FurtherRecord third;
    FurtherRecord fourth;

    void answer_name(const FsiName& name) const {
        block.name = name;
        block.name_length = static_cast<std::uint16_t>(trim_right(name.first(significant_name_length)).size());
    }

    /// A changed text no longer matches its line in the text resource file, so it gives up its number there.
    void drop_number_if_text_changed(BigEndian<std::uint16_t>& text_number) const {
        if (block.text_changed() != 1) return;
        text_number = 0;
        block.text_changed() = 0;
    }

    static constexpr std::size_t significant_name_length = 30;
};

}  // namespace qv::formeditor
