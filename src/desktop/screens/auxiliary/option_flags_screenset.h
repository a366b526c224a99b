// The screenset `qvenvvar`: 32 numbered check boxes and a number, in a modal dialog.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QSpinBox>

#include "desktop/screens/runtime/screenset.h"
#include "interfaces/option_flags_data.h"

namespace qv::desktop {

class OptionFlagsScreenset : public Screenset {
public:
    explicit OptionFlagsScreenset(ScreensetRun& run);

private:
    QWidget* flag_boxes();
    QLayout* number_row();
    QWidget* buttons();
    void post(OptionFlagsEvent event);
    /// In the order of their numbers.
    std::vector<std::uint8_t*> flags();

    ScreensetRun& run_;
    OptionFlagsData& data_;
    QDialog dialog_;
    std::vector<QCheckBox*> boxes_;
    QCheckBox* number_on_ = new QCheckBox;
    QSpinBox* number_ = new QSpinBox;
};

}  // namespace qv::desktop
