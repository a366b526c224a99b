// The program `qvdatdef`: the fields and groups of the data block, with their valid values, in a window that stays
// open beside the painter's. Every change is stored at once, and advances the data block's stamp.
#pragma once

#include "auxiliary/editors/editor_messages.h"
#include "auxiliary/editors/editor_screen.h"
#include "database/client/field_client.h"
#include "database/client/header_client.h"
#include "database/client/validation_client.h"
#include "interfaces/painter/sibling_blocks.h"

namespace qv {

using editors::EditorMessage;

class DataDefinition {
public:
    DataDefinition(Runtime& runtime, Loadable<Database>& database)
        : runtime_(runtime), fields_(database), checks_(database), header_(database) {}

    /// Returns when the person turns elsewhere, closes the window, or has changed the definitions: the painter then
    /// catches up and calls again.
    void call(PntToolBlock& tool, DataDefinitionRequest& request);

private:
    using Next = std::optional<std::string_view>;
    /// What is wrong with the form, and where it is mended.
    struct Refusal {
        std::string text;
        EntryPart at_fault = EntryPart::none;
    };

    Next handle(EditorEvent event, PntToolBlock& tool);
    Next add();
    Next change();
    Next remove();
    Next move(EditorEvent event);
    Next refuse(const std::string& text, EntryPart at_fault = EntryPart::none);
    Next refuse(const Refusal& refusal) { return refuse(refusal.text, refusal.at_fault); }
    Next refuse(EditorMessage message, std::initializer_list<std::string_view> inserts = {});
    Next changed(StoreHandle select);

    const MasterField* selected() const;
    /// A refusal, or nothing when the entry is a sound definition.
    std::optional<Refusal> judge_entry(DbName& stored_name) const;
    /// A refusal, or nothing when the text is a sound list of values and ranges.
    std::optional<std::string> read_values(const FieldRow& field, DbPvaRecord& record) const;
    /// One value, or a range of two, from the list.
    std::optional<std::string> read_entry(const FieldRow& field, const std::string& part, ValueTableEntry& entry) const;
    /// A refusal, or nothing when the word is a value that the field can hold, and is then in `value`.
    std::optional<std::string> read_value(const FieldRow& field, const std::string& word, ValidationValue& value) const;
    std::optional<std::string> read_number(const FieldRow& field, const std::string& word,
                                           ValidationValue& value) const;
    std::optional<std::string> refusal(EditorMessage message,
                                       std::initializer_list<std::string_view> inserts = {}) const;
    std::optional<std::string> store_values(StoreHandle field, const DbPvaRecord& record);
    std::string values_of(const MasterField& field);
    void load(StoreHandle select);
    void advance_stamp();

    Runtime& runtime_;
    mutable FieldClient fields_;
    ValidationClient checks_;
    HeaderClient header_;
    DataDefinitionData data_;
    ScopedHeap heap_;  ///< Of the rows, for as long as the screen is open.
    std::vector<MasterField> list_;
    bool changed_ = false;
    editors::EditorScreen screen_{runtime_, data_definition_screenset, data_definition_data_version, bytes_of(data_),
                                  data_.event};
};

}  // namespace qv
