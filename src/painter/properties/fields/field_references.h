// The master field and the picture that a property dialog names: offering, completing and checking them.
#pragma once

#include "interfaces/fem_kind_areas.h"
#include "interfaces/painter/data/properties.h"
#include "painter/clients/database_client.h"
#include "painter/clients/screens.h"
#include "painter/picture/field_picture.h"
#include "painter/properties/fields/field_types.h"
#include "painter/properties/refusal.h"
#include "platform/gui_client.h"

namespace qv::painter {

class FieldReferences {
public:
    FieldReferences(GuiClient& gui, Screens& screens, DatabaseClient& database)
        : gui_(gui), screens_(screens), database_(database) {}

    /// Puts a control's binding into the dialog.
    void show(const FieldBinding& binding, FieldFilter filter);
    /// The data block has changed: the dialog that showed a binding last offers the fields that now suit it.
    void offer_again();
    /// The requests of the field picker. Any other is left alone.
    void serve(PropertyReason reason, FieldFilter filter);

    /// The one that the dialog names, if there is such a field.
    std::optional<MasterField> named();
    std::optional<MasterField> find(std::string_view name);
    std::vector<MasterField> all() { return database_.fields.all().value_or({}); }

    /// What the control is to be bound to; blank for a blank reference.
    Result<FieldBinding, Refusal> binding(FieldFilter filter);
    Result<FieldBinding, Refusal> binding(const FieldPicture& shown_as);

    /// The dialog's picture, which ends at its first blank, with its two options.
    Result<FieldPicture, Refusal> picture();
    void show_picture_for(const MasterField& field);

private:
    void complete();
    void offer(FieldFilter filter);
    Result<FieldBinding, Refusal> bind(const std::function<Verdict(const MasterField&)>& judge);

    GuiClient& gui_;
    Screens& screens_;
    DatabaseClient& database_;
    std::optional<FieldFilter> shown_filter_;
};

inline PicItemType type_of(const FieldPicture& picture) {
    return PicItemType{picture.area.picture_class};
}

}  // namespace qv::painter
