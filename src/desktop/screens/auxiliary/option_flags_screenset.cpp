/*
 * Shows the run-time option flags and a number in a modal dialog, and exchanges them with the
 * program through a shared data record. The record is read once, while the dialog is built. Each
 * button posts an event that first writes the whole dialog back, for help and cancel too, so the
 * program has to go by the event to know what the values are worth.
 */
#include "desktop/screens/auxiliary/option_flags_screenset.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "desktop/gui/services/message_box.h"
#include "desktop/screens/auxiliary/auxiliary_text.h"

namespace qv::desktop {
namespace {

// One option group fills one row of the grid. The four groups take rows 0 to 3, which leaves row 4
// for the note below them.
constexpr int flags_in_a_row = std::tuple_size_v<OptionGroup>;
constexpr int rows = 4;

}  // namespace

OptionFlagsScreenset::OptionFlagsScreenset(ScreensetRun& run)
    : run_(run), data_(run.data_as<OptionFlagsData>()), dialog_(dialog_parent(run.gui, GuiHandle::none)) {
    dialog_.setWindowTitle(auxiliary_text(run_.gui, AuxiliaryText::run_time_options));
    auto* const layout = new QVBoxLayout(&dialog_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(flag_boxes());
    layout->addLayout(number_row());
    layout->addWidget(buttons());
    dialog_.setModal(true);
    dialog_.show();
}

QWidget* OptionFlagsScreenset::flag_boxes() {
    auto* const group = new QGroupBox(auxiliary_text(run_.gui, AuxiliaryText::flags));
    auto* const grid = new QGridLayout(group);
    for (const std::uint8_t* const flag : flags()) {
        // Taken before the box is added, so it counts from 0 while the label counts from 1: index
        // 9 is labelled 10 and sits in row 1, column 1.
        const int index = static_cast<int>(boxes_.size());
        boxes_.push_back(new QCheckBox(QString::number(index + 1)));
        // Only the value 1 ticks the box. Another value shows as off, and becomes 0 when the
        // dialog is written back.
        boxes_.back()->setChecked(*flag == 1);
        grid->addWidget(boxes_.back(), index / flags_in_a_row, index % flags_in_a_row);
    }
    grid->addWidget(new QLabel(auxiliary_text(run_.gui, AuxiliaryText::high_flags_note)), rows, 0, 1, flags_in_a_row);
    return group;
}

QLayout* OptionFlagsScreenset::number_row() {
    number_on_->setText(auxiliary_text(run_.gui, AuxiliaryText::option_number_label));
    number_on_->setChecked(data_.number_on == 1);
    number_->setAccessibleName(auxiliary_text(run_.gui, AuxiliaryText::option_number));
    // Text that is no number shows as 0. The spin box keeps Qt's default range of 0 to 99, which
    // fits the two digits written back.
    number_->setValue(static_cast<int>(parse_number(data_.number.view()).value_or(0)));
    // The signal below reports only later changes, so the first state is set by hand.
    number_->setEnabled(number_on_->isChecked());
    QObject::connect(number_on_, &QCheckBox::toggled, number_, &QWidget::setEnabled);

    auto* const row = new QHBoxLayout;
    row->addWidget(number_on_);
    row->addWidget(number_);
    row->addStretch();
    return row;
}

QWidget* OptionFlagsScreenset::buttons() {
    auto* const box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help);
    box->button(QDialogButtonBox::Help)->setShortcut(QKeySequence::HelpContents);
    QObject::connect(box, &QDialogButtonBox::accepted, &dialog_, [this] { post(OptionFlagsEvent::ok); });
    QObject::connect(box, &QDialogButtonBox::helpRequested, &dialog_, [this] { post(OptionFlagsEvent::help); });
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog_, &QDialog::reject);
    QObject::connect(&dialog_, &QDialog::rejected, &dialog_, [this] { post(OptionFlagsEvent::cancel); });
    return box;
}

void OptionFlagsScreenset::post(OptionFlagsEvent event) {
    run_.post([this, event](PntEventBlock&) {
        // The boxes were made from flags() in this same order, so walking both together pairs each
        // box with its own byte.
        auto box = boxes_.begin();
        for (std::uint8_t* const flag : flags()) *flag = (*box++)->isChecked();
        data_.number_on = number_on_->isChecked();
        data_.number = Digits<2>(static_cast<std::uint32_t>(number_->value())).view();
        data_.event = event;
        return Reply::to_program;
    });
}

// The pointers lead into the data record itself, so post() writes through them. The order of the
// groups here decides the numbers that the person sees.
std::vector<std::uint8_t*> OptionFlagsScreenset::flags() {
    std::vector<std::uint8_t*> all;
    for (OptionGroup* const group :
         {&data_.first_group, &data_.second_group, &data_.third_group, &data_.fourth_group}) {
        for (std::uint8_t& flag : *group) all.push_back(&flag);
    }
    return all;
}

}  // namespace qv::desktop
