/*
 * Upgrades a store in memory by running a table of steps, in order, over all its objects. Higher
 * version numbers are older, and each step names the range of versions it applies to. The early
 * steps change the old control entries and text heads where they lie in the object heap;
 * `widen_controls` and `widen_text_heads` then rebuild those blocks in the current layout, and the
 * steps after them that touch controls go through `ControlTable`. The order of the table therefore
 * matters as much as its ranges.
 */
#include "store/file/conversion.h"

#include <functional>

#include "interfaces/db_font_record.h"
#include "store/format/control_table.h"
#include "store/format/variable_block.h"

namespace qv::store {
namespace {

using Word = BigEndian<std::uint16_t>;

// Takes 6 bytes, and the entries follow at once: entry n, counted from 0, starts at 6 + 45 * n.
struct OldTableHead {
    Word count;
    Word first_free;
    Word first;
};

// Laid directly over the bytes of the object heap, so the order and width of its members are the
// stored format, and an assignment to a member changes the store.
struct OldControlEntry {
    std::uint8_t kind;
    Word x, y, height, width;
    Reserved<2> after_width;
    Word capacity;
    Word options;
    BigEndian<std::uint32_t> style;
    RecordHandle bound_field;
    BigEndian<std::uint32_t> window;
    std::uint8_t font;
    Word parent;
    Reserved<2> unused;
    LockMode lock;
    RecordHandle data;
    RecordHandle name;
    Word previous, next;

    bool is(ControlKind wanted) const { return ControlKind{kind} == wanted; }
};
static_assert(sizeof(OldControlEntry) == 45 && offsetof(OldControlEntry, font) == 27);

/// Stands in front of each text that is drawn on a window. Later versions follow it with as many zero bytes.
struct OldTextHead {
    Word x, y;
    // Counts the text alone, without this head: with a length of 5 the next head starts 13 bytes
    // after this one.
    std::uint8_t length;
    std::uint8_t before_font;
    std::uint8_t font;
    std::uint8_t after_font;
};
static_assert(sizeof(OldTextHead) == 8);

constexpr int fine_units_per_coarse = 4;
constexpr std::uint16_t entry_field_frame_height = 32;
constexpr std::uint16_t entry_field_frame_width = 24;
constexpr std::uint32_t menu_bar_style = 0x4;
constexpr std::uint32_t dialog_title_bar_style = 0x10;
constexpr std::size_t scroll_range_words = 6;

void check(bool condition) {
    require(condition, FsiStatus::not_screenset);
}

template <typename T>
void refine(BigEndian<T>& coordinate) {
    // Multiplied as unsigned bits and cut back to the width, which keeps negative coordinates
    // right even in unsigned words: -5 is stored as 65531, times 4 is 262124, and the low 16 bits
    // are 65516, which is -20.
    const auto bits = static_cast<std::make_unsigned_t<T>>(coordinate.value());
    coordinate = static_cast<T>(bits * fine_units_per_coarse);
}

/// The conversions of one object. Each step leaves it as the next younger version had it.
class ObjectConverter {
public:
    ObjectConverter(Contents& contents, StoreHandle object) : contents_(contents), object_(object) {}

    // Fonts from `first_font_style` upwards fall back to 0. In text heads the bytes on both sides
    // of the font are cleared as well.
    void check_fonts() {
        const auto built_in_only = [](std::uint8_t& font) { font = font < first_font_style ? font : 0; };
        for (OldControlEntry& entry : old_controls()) built_in_only(entry.font);
        for_each_old_text([&](OldTextHead& head, ConstBytes) {
            built_in_only(head.font);
            head.before_font = head.after_font = 0;
        });
    }

    void swap_scroll_ranges() {
        for (const OldControlEntry& entry : old_controls()) {
            if (!entry.is(ControlKind::scroll_bar) || entry.data == 0) continue;
            const Bytes data = block_data(contents_.data, entry.data);
            // The range comes after the count byte, the 4-byte handles and one more word. With two
            // handles it starts at 1 + 8 + 2 = 11 and takes 12 bytes, so a block of fewer than 23
            // bytes is refused.
            const std::size_t start = 1 + load_padded<std::uint8_t>(data) * sizeof(RecordHandle) + sizeof(Word);
            auto* range = view_as<std::array<std::array<std::uint8_t, 2>, scroll_range_words>>(data, start);
            check(range != nullptr);
            for (auto& word : *range) std::swap(word[0], word[1]);
        }
    }

    void refine_units() {
        FsiObjectBlock block = record().block();
        refine(block.x);
        refine(block.y);
        refine(block.width);
        refine(block.height);
        // These style bits are derived from what the object has: a blob sets the one for the menu
        // bar, and a title sets the one for the title bar, the latter in plain dialog boxes only.
        if (record().blob != 0) block.style = block.style | menu_bar_style;
        if (record().title != 0 && is_plain(ObjectClass::dialog_box))
            block.style = block.style | dialog_title_bar_style;
        record().set_block(block);

        for (OldControlEntry& entry : old_controls()) {
            for (Word* coordinate : {&entry.x, &entry.y, &entry.height, &entry.width}) refine(*coordinate);
        }
        for_each_old_text([](OldTextHead& head, ConstBytes) {
            refine(head.x);
            refine(head.y);
        });
    }

    void remove_entry_field_frames() {
        for (OldControlEntry& entry : old_controls()) {
            if (!entry.is(ControlKind::entry_field)) continue;
            // An entry field of 80 by 104 becomes one of 48 by 80.
            entry.height -= entry_field_frame_height;
            entry.width -= entry_field_frame_width;
        }
    }

    void disown_message_box() {
        if (is_plain(ObjectClass::message_box)) record().parent_name = 0;
    }

    void forget_real_window() {
        FsiObjectBlock block = record().block();
        block.window = 0;
        record().set_block(block);
    }

    // Puts the new table together in a buffer of its own, since the old entries are read from the
    // heap that `rebuild` appends to. The entries keep their order, so the slot numbers in the
    // head and in the links between entries stay right. The fields of the object's block are
    // cleared even when it has no controls.
    void widen_controls() {
        if (record().controls != 0) {
            const auto old_head = load_padded<OldTableHead>(block_data(contents_.objects, record().controls));
            ByteBuffer image;
            append_record(image, ControlTableHead{old_head.count, old_head.first_free, old_head.first});
            for (const OldControlEntry& entry : old_controls()) append_record(image, widened(entry));
            rebuild(&ObjectRecord::controls, image);
        }
        FsiObjectBlock block = record().block();
        block.foreground = block.background = 0;
        block.text_number = 0;
        block.before_window = {};
        record().set_block(block);
    }

    void set_samples() {
        change_controls([](ControlRecord& control) {
            if (control.kind == ControlKind::control_group) return;
            control.run_time_options = control.display_option = 0;
            control.sample_character = {' ', ' '};
        });
    }

    // Each head grows from 8 to 16 bytes, so a text of 5 bytes takes 21 instead of 13. From here
    // on `for_each_old_text` would misread the block, which is why the steps that use it come
    // earlier.
    void widen_text_heads() {
        if (!has_texts()) return;
        ByteBuffer texts;
        for_each_old_text([&](const OldTextHead& head, ConstBytes text) {
            append_record(texts, head);
            append_record(texts, Reserved<sizeof(OldTextHead)>{});
            append(texts, text);
        });
        rebuild(&ObjectRecord::extra, texts);
    }

    void reset_user_controls() {
        change_controls([](ControlRecord& control) {
            if (control.kind != ControlKind::user_control) return;
            control.style = 0;
            control.saved_data_length = 0;
            // Clears as many bytes at the start of `unused` as `saved_data_length` takes up.
            std::fill_n(control.unused.bytes.begin(), sizeof control.saved_data_length, 0);
        });
    }

    // Reads the current layout, so it may only run after `widen_controls`. The records are written
    // back unchanged.
    bool has_ole_object() {
        bool found = false;
        change_controls([&](const ControlRecord& control) { found |= control.kind == ControlKind::ole_object; });
        return found;
    }

private:
    static ControlSlot widened(const OldControlEntry& entry) {
        ControlRecord control{.kind = ControlKind{entry.kind},
                              .x = entry.x.value(),
                              .y = entry.y.value(),
                              .bound_field = entry.bound_field,
                              .height = entry.height,
                              .width = entry.width,
                              .after_width = entry.after_width,
                              .capacity = entry.capacity,
                              .window = entry.window};
        // A control group does not take over its style, options and font; they keep the defaults
        // of `ControlRecord`.
        if (!entry.is(ControlKind::control_group)) {
            control.style = entry.style;
            control.options = entry.options;
            control.font = entry.font;
        }
        ControlSlot slot{.parent = entry.parent,
                         .previous = entry.previous,
                         .next = entry.next,
                         .lock = entry.lock,
                         .data = entry.data,
                         .name = entry.name};
        slot.set_record(control);
        return slot;
    }

    // Looked up by handle on every call, because `rebuild` makes the heap grow. Do not keep the
    // reference across an append.
    ObjectRecord& record() { return contents_.objects.at<ObjectRecord>(object_); }

    /// Old versions told the class by the whole word of flags.
    bool is_plain(ObjectClass wanted) { return record().block().flags.bits() == number_of(wanted); }
    bool has_texts() { return record().extra != 0 && !is_plain(ObjectClass::message_box); }

    // The entries in place, or none without a table. The count is checked against the block first:
    // 3 entries need 6 + 3 * 45 = 141 bytes. The span must not be used after the object heap has
    // grown, nor once the table has been widened.
    std::span<OldControlEntry> old_controls() {
        if (record().controls == 0) return {};
        const Bytes image = block_data(contents_.objects, record().controls);
        const std::size_t count = load_padded<OldTableHead>(image).count;
        check(count <= ControlTableHead::most_slots &&
              fits(image.size(), sizeof(OldTableHead), count * sizeof(OldControlEntry)));
        return {view_as<OldControlEntry>(image, sizeof(OldTableHead)), count};
    }

    template <typename Visit>
    void for_each_old_text(Visit visit) {
        if (!has_texts()) return;
        Bytes rest = block_data(contents_.objects, record().extra);
        // Ends when the bytes left are too few for a head; `widen_text_heads` drops such a
        // remainder. A head whose text would run past the block is refused. The length is read
        // again after the visit, so a visitor must leave it alone.
        while (auto* head = view_as<OldTextHead>(rest)) {
            check(fits(rest.size(), sizeof *head, head->length));
            visit(*head, rest.subspan(sizeof *head, head->length));
            rest = rest.subspan(sizeof *head + head->length);
        }
    }

    // Works on a decoded copy of the table and writes it back over the same block. The number of
    // slots does not change, so the block keeps its size and its handle.
    template <typename Change>
    void change_controls(Change change) {
        if (record().controls == 0) return;
        const Bytes image = block_data(contents_.objects, record().controls);
        ControlTable table = ControlTable::from_image(image);
        for (ControlSlot& slot : table.slots()) {
            ControlRecord control = slot.record();
            change(control);
            slot.set_record(control);
        }
        copy_padded(table.image(), image);
    }

    // Appends the new block with the old one's lock and points the record at it. The old block
    // stays in the heap, unreachable, until a compaction leaves it out. `data` must not lie in the
    // object heap itself.
    void rebuild(RecordHandle ObjectRecord::*block, ConstBytes data) {
        const LockMode lock = contents_.objects.at<BlockPrefix>(record().*block).lock;
        const StoreHandle rebuilt = append_block(contents_.objects, data, lock);
        record().*block = rebuilt;
    }

    Contents& contents_;
    StoreHandle object_;
};

// Both ends of the range are included. As older versions have higher numbers, `youngest` is the
// lower bound.
struct Step {
    StoreVersion youngest;
    StoreVersion oldest;
    void (ObjectConverter::*apply)();
};

constexpr StoreVersion oldest_version = StoreVersion::coarse_units;

// Run from top to bottom. Steps that walk old entries or old text heads must stand above the step
// that widens them, and those that use `change_controls` below `widen_controls`. The steps for
// framed entry fields and owned message boxes end at `framed_entry_fields`, so a store of
// `coarse_units` skips them.
constexpr std::array<Step, 10> steps{{
    {StoreVersion::unchecked_fonts, oldest_version, &ObjectConverter::check_fonts},
    {StoreVersion::swapped_scroll_ranges, oldest_version, &ObjectConverter::swap_scroll_ranges},
    {StoreVersion::coarse_units, oldest_version, &ObjectConverter::refine_units},
    {StoreVersion::framed_entry_fields, StoreVersion::framed_entry_fields, &ObjectConverter::remove_entry_field_frames},
    {StoreVersion::owned_message_boxes, StoreVersion::framed_entry_fields, &ObjectConverter::disown_message_box},
    {StoreVersion::current, oldest_version, &ObjectConverter::forget_real_window},
    {StoreVersion::short_controls, oldest_version, &ObjectConverter::widen_controls},
    {StoreVersion::unset_samples, oldest_version, &ObjectConverter::set_samples},
    {StoreVersion::short_text_heads, oldest_version, &ObjectConverter::widen_text_heads},
    {StoreVersion::unset_user_controls, oldest_version, &ObjectConverter::reset_user_controls},
}};

}  // namespace

bool is_accepted(StoreVersion version) {
    return version >= StoreVersion::current && version <= oldest_version && version != StoreVersion::never_issued;
}

Conversion convert(Contents& contents) {
    // Kept from before the directory is set to `current`, because both the choice of steps and the
    // result depend on the version that was loaded.
    const StoreVersion version = contents.directory.version;
    std::vector<ObjectConverter> objects;
    for (const StoreHandle object : chain_from<ObjectRecord>(contents.objects, contents.directory.first_object)) {
        objects.emplace_back(contents, object);
    }

    for (const Step& step : steps) {
        if (version < step.youngest || version > step.oldest) continue;
        // One step is finished for all objects before the next begins. The converters stay valid
        // while blocks are appended, as they hold handles and not addresses.
        for (ObjectConverter& object : objects) (object.*step.apply)();
    }
    contents.directory.version = StoreVersion::current;
    // `rebuilt_controls` follows from the version alone, so it is set even if no object has
    // controls. The search for OLE objects is made only for versions from `early_ole_objects` on.
    return {.rebuilt_controls = version >= StoreVersion::short_controls,
            .found_early_ole_object =
                version >= StoreVersion::early_ole_objects &&
                std::any_of(objects.begin(), objects.end(), std::mem_fn(&ObjectConverter::has_ole_object))};
}

}  // namespace qv::store
