// The painter's side of one opening of a property dialog. Each kind of object has a subclass, which says how the
// object's attributes become fields of the data block and back; `DialogLoop` is the road that they all share.
#pragma once

#include "interfaces/painter/data/properties.h"
#include "painter/clients/form_editor_client.h"
#include "painter/properties/fields/field_references.h"
#include "painter/properties/portability.h"
#include "painter/properties/style_switches.h"
#include "painter/resources/pictures.h"

namespace qv::painter {

/// What the sheets work with.
struct SheetTools {
    Runtime& runtime;
    GuiClient& gui;
    Screens& screens;
    FormEditorClient& editor;
    DatabaseClient& database;
    Messages& messages;
    Pictures& pictures;
    const CurrentObject& current;
    SiblingPrograms& siblings;
    FieldReferences fields{gui, screens, database};
};

class PropertySheet {
public:
    explicit PropertySheet(SheetTools& tools) : tools_(tools), screens_(tools.screens), object_(tools.current) {}
    virtual ~PropertySheet() = default;

    /// As it was when the dialog opened.
    const CurrentObject& object() const { return object_; }
    virtual Procedure dialog() const { return info_of(object_.kind).dialog; }

    /// Fills the dialog's fields.
    virtual FemStatus load() = 0;
    /// A request of the open dialog, which says what it wants in `reason` or in a word of its own.
    virtual Verdict serve(PropertyReason /*reason*/) { return {}; }
    /// Whether a request has already changed the screenset, which Cancel then leaves as it is.
    virtual bool changed_while_open() const { return false; }

    // The checks of OK, in their order. The name's comes after the second.
    virtual Verdict check() { return {}; }
    virtual Unportable unportable() const { return Unportable::nothing; }
    virtual Verdict check_after_name(const std::string& /*name*/) { return {}; }
    virtual bool has_name() const { return true; }
    virtual bool needs_name() const { return true; }

    /// The object's real window, which may be a new one, is the form editor's changed object afterwards.
    virtual FemStatus apply(const std::string& name) = 0;

protected:
    FormEditorClient& editor() const { return tools_.editor; }

    void show_switches(StyleSwitches switches, std::uint32_t style) const;
    std::uint32_t bits_of(StyleSwitches switches) const;

    SheetTools& tools_;
    Screens& screens_;
    CurrentObject object_;
};

template <std::size_t N>
std::uint16_t length_of(const Text<N>& text) {
    return static_cast<std::uint16_t>(text.view().size());
}

}  // namespace qv::painter
