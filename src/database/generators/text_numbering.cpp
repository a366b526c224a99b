/*
 * Runs one walk over objects, text lists, menus and controls in three modes: renumber replaces
 * numbers, mark notes them in used_, and fill replaces only zeros. visit makes that choice for a
 * single number, and its result tells the callers whether a record must be written back. Menu
 * texts bypass visit, because they are reached through MenuTexts. used_ and next_ last as long as
 * the object, so numbering goes on from one object to the next.
 */
#include "database/generators/text_numbering.h"

#include "database/screenset_walk.h"
#include "database/stored_options.h"
#include "interfaces/text_list.h"

namespace qv::database {
namespace {

bool carries_number(const ControlRecord& control) {
    return is_button(control.kind) || control.kind == ControlKind::entry_field ||
           (control.kind == ControlKind::user_control && !is_custom_control(control));
}

}  // namespace

DbOutcome TextNumbering::renumber() {
    return walk(Mode::renumber, Task::renumbering);
}

DbOutcome TextNumbering::number_new_texts() {
    // Marking has to cover the whole screenset before filling starts, or take_number could hand
    // out a number that a later object already has.
    if (auto marked = walk(Mode::mark, Task::finding_numbers); !marked) return marked;
    return walk(Mode::fill, Task::numbering_new_texts);
}

DbOutcome TextNumbering::walk(Mode mode, Task task) {
    mode_ = mode;
    progress_.begin(task);
    return for_each_object(store_, [&](const auto& object, auto controls) { return visit_object(object, controls); });
}

DbOutcome TextNumbering::visit_object(const StoredObject& object, std::span<const StoredControl> controls) {
    progress_.step();
    FsiObjectBlock block = object.block;
    if (visit(block.text_number)) {
        if (auto updated = outcome_of(store_.update_object(object.handle, block, object.name)); !updated)
            return updated;
    }
    // A message box has one number for both its texts, and its extra data is not a text list.
    if (block.object_class() == ObjectClass::message_box) return Done{};

    if (auto visited = visit_text_list(object.handle); !visited) return visited;
    if (block.object_class() == ObjectClass::window && block.flags.has(ObjectFlag::action_bar)) {
        if (auto visited = visit_menus(object.handle); !visited) return visited;
    }
    return visit_controls(controls);
}

DbOutcome TextNumbering::visit_text_list(StoreHandle object) {
    const auto list = store_.object_extra(object);
    if (!list) return DbFailure::of(list.error());
    auto items = parse_text_list(*list);
    if (!items) return DbFailure{DbError::text_list_damaged};

    bool changed = false;
    // The call stands on the right of |=, so it runs for each item even after a change was found.
    for (TextItem& item : *items) changed |= visit(item.header.text_number);
    return changed ? outcome_of(store_.put_object_extra(object, encode_text_list(*items))) : Done{};
}

DbOutcome TextNumbering::visit_menus(StoreHandle window) {
    MenuTexts menus(programs_, window);
    if (mode_ == Mode::renumber) {
        const auto next = menus.renumber(next_);
        // The menus take a run of numbers at once, and next_ moves past it for the texts that
        // follow.
        if (next) next_ = *next;
        return outcome_of(next);
    }
    if (mode_ == Mode::mark) {
        const auto texts = menus.all();
        for (const NumberedText& text : texts.value_or({})) used_.set(text.number);
        return outcome_of(texts);
    }
    const auto count = menus.count_unnumbered();
    for (std::size_t i = 0; i < count.value_or(0); ++i) {
        if (auto numbered = menus.number_next(take_number()); !numbered) return numbered;
    }
    return outcome_of(count);
}

DbOutcome TextNumbering::visit_controls(std::span<const StoredControl> controls) {
    bool changed = false;
    for (StoredControl control : controls) {
        // Marking includes controls that would get no number here, so that a number they hold is
        // not given out again.
        if (mode_ != Mode::mark && !carries_number(control.record)) continue;
        if (!visit(control.record.text_number)) continue;
        changed = true;
        const FsiStatus status = store_.update_control(control.slot, control.record, control.name);
        if (status != FsiStatus::ok) return DbFailure::of(status);
    }
    // The updated controls are stored together, once per object.
    return changed ? outcome_of(store_.store_controls()) : Done{};
}

bool TextNumbering::visit(BigEndian<std::uint16_t>& number) {
    const std::uint16_t old = number;
    if (mode_ == Mode::mark) used_.set(old);
    if (mode_ == Mode::renumber || (mode_ == Mode::fill && old == 0)) number = take_number();
    // A zero that stays zero because the numbers are used up counts as unchanged and causes no
    // write.
    return number != old;
}

// Returns the lowest number from next_ on that is not marked. With 1, 2 and 4 marked, the first
// call gives 3 and the second 5. After 65,535 the increment wraps next_ to 0, which ends the loop
// and makes further calls return 0.
std::uint16_t TextNumbering::take_number() {
    while (next_ != 0 && used_.test(next_)) ++next_;
    return next_ == 0 ? 0 : next_++;
}

}  // namespace qv::database
