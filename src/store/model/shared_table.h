// What the font table and the colour table have in common: up to 255 entries, each with a text and a count of the
// controls that share it, saved as an image in one block.
#pragma once

#include "store/format/refusal.h"

namespace qv::store {

struct TableImageHead {
    BigEndian<std::uint16_t> version;  ///< Its first byte is 0, so a save finds no list of blobs in an image.
    BigEndian<std::uint16_t> count;
    Reserved<12> reserved;
};
static_assert(sizeof(TableImageHead) == 16);

/// `Stored` is the entry as an image has it, with `use_count`, `index` (0: free), `text_length` and `text_offset`.
template <Record Stored>
class SharedTable {
public:
    struct Entry : Stored {
        ByteBuffer text;

        bool in_use() const { return this->index != 0; }
        bool has_text(ConstBytes other) const {
            return std::equal(text.begin(), text.end(), other.begin(), other.end());
        }
    };

    static constexpr unsigned last_index = UINT8_MAX;

    Entry& operator[](unsigned index) { return entries_[static_cast<std::uint8_t>(index)]; }
    unsigned highest() const { return highest_; }

    /// Only the last byte of an index counts, as in a colour reference.
    void add_use(unsigned index) { (*this)[index].use_count += 1; }
    void drop_use(unsigned index) {
        if ((*this)[index].use_count != 0) (*this)[index].use_count -= 1;
    }

    void clear() {
        entries_.fill({});
        highest_ = 0;
        text_end_ = 1;
    }

protected:
    void put(const Stored& stored, ConstBytes text) {
        Entry& entry = (*this)[stored.index] = {stored, ByteBuffer(text.begin(), text.end())};
        entry.text_length = static_cast<std::uint8_t>(text.size());
        entry.text_offset = text_end_;
        text_end_ += entry.text_length;
        highest_ = std::max<unsigned>(highest_, stored.index);
    }

    void erase(unsigned index) {
        (*this)[index].index = 0;
        if (index == highest_) --highest_;
    }

    /// Entries that nobody uses are left out.
    ByteBuffer image_as(std::uint16_t version) const {
        TableImageHead head{.version = version};
        ByteBuffer image(sizeof head);
        for (const Entry& entry : entries_) {
            if (!entry.in_use() || entry.use_count == 0) continue;
            append_record<Stored>(image, entry);
            append(image, entry.text);
            head.count += 1;
        }
        *view_as<TableImageHead>(image) = head;
        image.push_back(0);  // The format has one byte to spare.
        return image;
    }

    static std::uint16_t version_of(ConstBytes image) {
        require(image.size() >= sizeof(TableImageHead), FsiStatus::not_screenset);
        return load_padded<TableImageHead>(image).version;
    }

    void load_entries(ConstBytes image, std::size_t entry_size, unsigned first_index) {
        std::size_t offset = sizeof(TableImageHead);
        for (unsigned left = load_padded<TableImageHead>(image).count; left > 0; --left) {
            const auto stored = load_padded<Stored>(slice(image, offset, entry_size));
            require(fits(image.size(), offset, entry_size + stored.text_length) && stored.index >= first_index &&
                        !(*this)[stored.index].in_use(),
                    FsiStatus::not_screenset);
            put(stored, image.subspan(offset + entry_size, stored.text_length));
            offset += entry_size + stored.text_length;
        }
    }

private:
    std::array<Entry, last_index + 1> entries_{};
    unsigned highest_ = 0;
    std::uint32_t text_end_ = 1;  ///< Where the next text would lie in a file of all texts; images record it.
};

}  // namespace qv::store
