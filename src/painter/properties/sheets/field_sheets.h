// The properties of the controls into which one types: entry fields, selection boxes and multi-line fields.
#pragma once

#include "interfaces/lat2_control_records.h"
#include "painter/properties/fields/list_items.h"
#include "painter/properties/sheets/bound_sheet.h"

namespace qv::painter {

/// What entry fields and selection boxes share: a picture, which must fit the master field.
class PictureSheet : public PropertySheet {
public:
    using PropertySheet::PropertySheet;

    Verdict serve(PropertyReason reason) override;
    Verdict check_after_name(const std::string& name) override;

protected:
    virtual Verdict check_picture() const { return {}; }
    virtual bool can_be_typed_in() const { return true; }

    /// After the get, which has filled `picture_`.
    void show_format(const FieldArea& stored);
    /// For the apply: all of the format that both kinds have.
    FieldArea wanted_format() const;

    FieldPicture picture_;

private:
    void follow_field();
    bool uses_shift_characters() const;

    FieldBinding binding_;
    std::string offered_picture_;  ///< Any other in the dialog is the person's own.
    /// The master field that the picture was last offered for; OK can come before the dialog says it has changed.
    std::string followed_reference_;
};

class EntryFieldSheet : public PictureSheet {
public:
    using PictureSheet::PictureSheet;

    FemStatus load() override;
    Unportable unportable() const override;
    FemStatus apply(const std::string& name) override;

private:
    Verdict check_picture() const override;

    Lat2FieldRecord record_;
    Text<256> old_text_;
    std::uint8_t double_byte_mode_ = 0;
    /// As the field keeps it, which may be no character at all: one that the person leaves alone is kept as it was.
    Text<2> sample_;
};

class SelectionBoxSheet : public PictureSheet {
public:
    using PictureSheet::PictureSheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Unportable unportable() const override;
    FemStatus apply(const std::string& name) override;

private:
    bool can_be_typed_in() const override;

    Lat2SelectionBoxRecord record_;
    ListItems items_{tools_};
};

class MultiLineFieldSheet : public BoundSheet<PropertySheet, FieldFilter::alphanumeric> {
public:
    using BoundSheet::BoundSheet;

    FemStatus load() override;
    Verdict serve(PropertyReason reason) override;
    Verdict check() override;
    FemStatus apply(const std::string& name) override;

private:
    Lat2FieldRecord record_;
    std::uint8_t double_byte_mode_ = 0;
};

}  // namespace qv::painter
