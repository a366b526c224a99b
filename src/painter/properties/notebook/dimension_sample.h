// For notebooks of the older form: a live sample in the dialog, on which the sizes of tabs and page buttons are set.
#pragma once

#include "interfaces/painter/data/notebook_properties.h"
#include "painter/properties/property_sheet.h"

namespace qv::painter {

class DimensionSample {
public:
    DimensionSample(GuiClient& gui, Screens& screens) : gui_(gui), screens_(screens) {}

    /// In place of the one before.
    void build(NotebookStyles style, const NotebookDimensions& dimensions);
    /// The numbers in the dialog still belong to the part that was shown before.
    void turn_to_chosen_part();
    /// A part has either both of its measures or neither.
    void follow_numbers();
    NotebookDimensions dimensions();

private:
    NotebookDimensions::Pair& size_of(pnt::DimensionPart part);
    void take_numbers();
    void show(pnt::DimensionPart part);

    GuiClient& gui_;
    Screens& screens_;
    GuiHandle frame_{};
    GuiHandle notebook_{};
    NotebookDimensions dimensions_;
    std::optional<pnt::DimensionPart> shown_;
};

}  // namespace qv::painter
