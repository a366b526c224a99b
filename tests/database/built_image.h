// The run-time image of a test's screenset, read by offsets so that the tests do not rely on the builder's own types.
#pragma once

#include "support/hex.h"
#include "support/test_screenset.h"

namespace qv::test {

class BuiltImage {
public:
    explicit BuiltImage(TestScreenset& screenset) {
        const ScopedHeap image(screenset.runtime.heaps);
        const ScopedHeap names(screenset.runtime.heaps);
        failure = screenset.screenset.build_image(image.id(), names.id()).error();
        append(bytes, image->contents());
        append(names_, names->contents());
    }

    std::uint32_t word(std::size_t offset) const { return load_padded<BigEndian<std::uint16_t>>(bytes, offset); }
    std::uint32_t dword(std::size_t offset) const { return load_padded<BigEndian<std::uint32_t>>(bytes, offset); }
    std::string dump(std::size_t offset, std::size_t length) const {
        return hex(slice(ConstBytes(bytes), offset, length));
    }
    std::string text(std::size_t offset, std::size_t length) const {
        return std::string(as_text(slice(ConstBytes(bytes), offset, length)));
    }

    /// These give offsets in the image.
    std::size_t field(std::size_t number) const { return dword(8) + 33 * (number - 1); }
    std::size_t entry(std::size_t number) const { return dword(16) + 40 * (number - 1); }
    std::size_t record(std::size_t number) const { return dword(entry(number) + 3); }

    /// All that a control has in the object area.
    std::string record_dump(std::size_t number) const { return dump(record(number), word(entry(number) + 7)); }
    std::string name(std::size_t number) const {
        const std::size_t offset = word(entry(number) + 23);
        return offset == 0 ? "" : std::string(as_text(ConstBytes(names_).subspan(offset + 1, names_[offset])));
    }
    /// The word at `offset` in each entry of the object table.
    std::vector<std::uint32_t> of_all_entries(std::size_t offset) const {
        std::vector<std::uint32_t> words;
        for (std::size_t number = 1; number <= word(130); ++number) words.push_back(word(entry(number) + offset));
        return words;
    }

    DbFailure failure;
    ByteBuffer bytes;

private:
    ByteBuffer names_;
};

}  // namespace qv::test
