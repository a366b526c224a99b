/*
 * Walks a screenset's objects and files their texts by number in two sets. collect_texts drives
 * the walk and hands each object with its controls to a TextCollector, which picks the sources by
 * object class: title, page data, message box texts, text list, menus and controls. Filing uses
 * emplace, so the order of the calls decides which of two texts with one number stays. A failure
 * is passed up as the outcome, while the texts filed until then remain.
 */
#include "database/generators/text_collector.h"

#include "database/generators/menu_texts.h"
#include "database/screenset_walk.h"
#include "database/stored_options.h"
#include "interfaces/stored_items.h"
#include "interfaces/text_list.h"

namespace qv::database {
namespace {

// Apart from windows, only notebook pages without a major, minor or bitmap tab flag qualify.
// add_object asks for the action bar flag as well.
bool can_have_menus(const FsiObjectBlock& block) {
    if (block.object_class() != ObjectClass::notebook_page) return block.object_class() == ObjectClass::window;
    return !has_page_flag(block, PageFlag::major_tab) && !has_page_flag(block, PageFlag::minor_tab) &&
           !has_page_flag(block, PageFlag::bitmap_tab);
}

bool has_label(const ControlRecord& control) {
    const bool labelled_kind = is_button(control.kind) || control.kind == ControlKind::user_control;
    return labelled_kind && !is_custom_control(control) && !shows_bitmaps(control);
}

bool has_initial_text(const ControlRecord& control) {
    return (control.kind == ControlKind::entry_field || control.kind == ControlKind::multi_line_entry_field) &&
           has_display_text(control);
}

/// An object without data has no items.
DbResult<ByteBuffer> items_of(const StoreResult<ByteBuffer>& data) {
    // Missing data goes on to the parser as an empty buffer. Data that does not parse also ends as
    // no items, so only another store error makes this fail.
    if (!data && data.error() != FsiStatus::no_data) return DbFailure::of(data.error());
    return VariableData::parse(data.value_or({})).value_or(VariableData{}).items;
}

class TextCollector {
public:
    TextCollector(StoreClient& store, ProgramTable& programs) : store_(store), programs_(programs) {}

    DbOutcome add_object(const StoredObject& object, std::span<const StoredControl> controls);

    ScreensetTexts texts;

private:
    DbOutcome add_page_texts(const StoredObject& page);
    DbOutcome add_text_list(ConstBytes list);
    DbOutcome add_menus(StoreHandle window);
    DbOutcome add_control(const StoredControl& control);

    StoreClient& store_;
    ProgramTable& programs_;
};

DbOutcome TextCollector::add_object(const StoredObject& object, std::span<const StoredControl> controls) {
    const FsiObjectBlock& block = object.block;
    const auto list = store_.object_extra(object.handle);
    if (!list) return DbFailure::of(list.error());

    // A message box keeps its title and message in the extra data, where other classes have a text
    // list, so it must return before add_text_list. A box numbered 12 puts its title in first[12]
    // and its message in second[12].
    if (block.object_class() == ObjectClass::message_box) {
        const auto box = MessageBoxTexts::parse(*list);
        if (!box) return DbFailure{DbError::text_list_damaged};
        texts.first.emplace(block.text_number, box->title);
        texts.second.emplace(block.text_number, box->message);
        return Done{};
    }
    if (block.object_class() != ObjectClass::notebook_page) {
        texts.first.emplace(block.text_number, object.title);
    } else if (auto added = add_page_texts(object); !added) {
        return added;
    }
    if (auto added = add_text_list(*list); !added) return added;
    if (can_have_menus(block) && block.flags.has(ObjectFlag::action_bar)) {
        if (auto added = add_menus(object.handle); !added) return added;
    }
    for (const StoredControl& control : controls) {
        if (auto added = add_control(control); !added) return added;
    }
    return Done{};
}

// The status text goes where other objects put their title, and the tab text into the second set
// under the same number. Page data that cannot be parsed counts as a default PageData.
DbOutcome TextCollector::add_page_texts(const StoredObject& page) {
    const auto items = items_of(store_.object_data(page.handle));
    if (!items) return items.error();
    const auto data = PageData::parse(*items).value_or(PageData{});
    texts.first.emplace(page.block.text_number, before_nul(data.status_text));
    texts.second.emplace(page.block.text_number, before_nul(data.tab_text));
    return Done{};
}

DbOutcome TextCollector::add_text_list(ConstBytes list) {
    const auto items = parse_text_list(list);
    if (!items) return DbFailure{DbError::text_list_damaged};
    for (const TextItem& item : *items) texts.first.emplace(item.header.text_number, item.text);
    return Done{};
}

DbOutcome TextCollector::add_menus(StoreHandle window) {
    const auto items = MenuTexts(programs_, window).all();
    // After a failed call the loop runs over an empty list, and the failure is returned below.
    for (const NumberedText& item : items.value_or({})) texts.first.emplace(item.number, item.text);
    return outcome_of(items);
}

DbOutcome TextCollector::add_control(const StoredControl& control) {
    const ControlRecord& record = control.record;
    // Tested before the read, so a control with neither text costs no store call.
    if (!has_label(record) && !has_initial_text(record)) return Done{};
    const auto items = items_of(store_.control_data(control.slot));
    if (!items) return items.error();

    texts.first.emplace(record.text_number,
                        has_label(record) ? LabelItem::parse(*items).value_or(LabelItem{}).text
                                          : FieldFormat::parse(*items, true).value_or(FieldFormat{}).display_text);
    return Done{};
}

}  // namespace

CollectedTexts collect_texts(StoreClient& store, ProgramTable& programs, Progress& progress) {
    TextCollector collector(store, programs);
    progress.begin(Task::collecting_texts);
    DbOutcome walked = for_each_object(store, [&](const StoredObject& object, auto controls) {
        progress.step();
        return collector.add_object(object, controls);
    });
    // The texts move out whether or not the walk succeeded, so the caller must look at the outcome
    // to know if they are complete.
    return {std::move(collector.texts), std::move(walked)};
}

}  // namespace qv::database
