// The rows that show one value of the data block.
#pragma once

#include "desktop/screens/binder/form.h"

namespace qv::desktop {

Row text(const Words& label, const TextField& field);
/// The field holds the file system's bytes instead of Latin-1.
Row file_name(const Words& label, const TextField& field);
/// A text that may have line breaks.
Row paragraph(const Words& label, const TextField& field);
Row number(const Words& label, const NumberField& field, int least, int most);

/// Ticked for any value but 0. Ticking it stores `ticked`.
Row check(const Words& label, const NumberField& field, Value ticked = 1);
/// Ticked while the field is 0.
Row check_if_zero(const Words& label, const NumberField& field);

struct Option {
    Words label;
    Value value;
    Condition enabled = {};
};

/// A drop-down list. A value that no option has is offered as a number, so that it is not lost.
Row choice(const Words& label, const NumberField& field, const std::vector<Option>& options);
/// A drop-down list whose items are the texts of other fields, which the painter fills when the dialog opens.
Row text_choice(const Words& label, const TextField& field, const std::vector<TextField>& options);
Row radio_buttons(const Words& label, const NumberField& field, const std::vector<Option>& options,
                  Qt::Orientation orientation = Qt::Vertical);

struct SliderRange {
    NumberField most;
    NumberField line_step;
    NumberField page_step;
};
Row slider(const Words& label, const NumberField& field, const SliderRange& range);

/// For reading only.
Row display(const Words& label, const TextField& field);
Row note(const Words& words);
/// The icon or bitmap that the field names.
Row preview(const TextField& name, ResourceKind kind);
Row buttons(std::vector<Button> list);

}  // namespace qv::desktop
