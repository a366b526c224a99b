/*
 * Shows the colour palette and keeps it in step with the program that uses it, through one shared
 * data record. The constructor builds the dialog, puts the handles of the two samples in the
 * record and registers the procedures that the program may call. A click posts a function that
 * copies the state of the dialog into the record and returns control to the program. The program
 * answers through the procedures, which read the texts and colour names from the record and show
 * them.
 */
#include "desktop/screens/auxiliary/color_screenset.h"

#include <QDialogButtonBox>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/gui/services/message_box.h"
#include "desktop/screens/auxiliary/auxiliary_text.h"

namespace qv::desktop {
namespace {

constexpr int swatches_in_a_row = 8;
constexpr QSize swatch_size{28, 22};
constexpr QSize sample_size{44, 22};

DigitFlag flag_of(const QAbstractButton& button) {
    return button.isChecked() ? DigitFlag::on : DigitFlag::off;
}

QIcon swatch_of(const QColor& colour) {
    QPixmap swatch(swatch_size);
    swatch.fill(colour);
    QPainter painter(&swatch);
    painter.setPen(Qt::gray);
    // A one-pixel outline is drawn one pixel wider and higher than its rectangle, so the 28 by 22
    // swatch needs a rectangle of 27 by 21. Unadjusted, the right and bottom edges would fall
    // outside the picture.
    painter.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    return swatch;
}

}  // namespace

ColorScreenset::ColorScreenset(ScreensetRun& run)
    : run_(run),
      data_(run.data_as<ColorDialogData>()),
      gui_(run.gui.runtime.programs),
      dialog_(dialog_parent(run.gui, GuiHandle::none)) {
    dialog_.setWindowTitle(auxiliary_text(run_.gui, AuxiliaryText::colours));
    auto* const layout = new QVBoxLayout(&dialog_);
    // Ties the dialog to its size hint: the person cannot resize it, and it follows its contents
    // by itself.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(side_rows());
    layout->addLayout(swatches());
    layout->addWidget(buttons());

    // The handles exist only once side_rows() has run, because add_side() makes them.
    data_.foreground_sample = foreground_.sample_handle;
    data_.background_sample = background_.sample_handle;
    add_procedures();
    dialog_.show();
}

QLayout* ColorScreenset::side_rows() {
    auto* const rows = new QGridLayout;
    add_side(*rows, foreground_, auxiliary_text(run_.gui, AuxiliaryText::text),
             auxiliary_text(run_.gui, AuxiliaryText::change_text));
    add_side(*rows, background_, auxiliary_text(run_.gui, AuxiliaryText::background),
             auxiliary_text(run_.gui, AuxiliaryText::change_background));
    rows->setColumnStretch(2, 1);
    // Both radio buttons become children of the dialog, where Qt makes them exclusive, so exactly
    // one side is chosen from the start.
    background_.chosen->setChecked(true);
    return rows;
}

void ColorScreenset::add_side(QGridLayout& rows, Side& side, const QString& label, const QString& apply_label) {
    side.chosen->setText(label);
    side.applied->setText(apply_label);
    side.sample->setFixedSize(sample_size);
    side.sample->setFrameShape(QFrame::Box);
    side.sample->setAutoFillBackground(true);
    side.sample_handle = adopt(run_.gui, *side.sample);
    // Reserves fifteen average characters, so that a change between short names does not alter the
    // width of the dialog.
    side.name->setMinimumWidth(side.name->fontMetrics().averageCharWidth() * 15);

    // An empty QGridLayout already reports one row, hence the test on count(): the foreground goes
    // to row 0 and the background, added second, to row 1.
    const int row = rows.count() == 0 ? 0 : rows.rowCount();
    int column = 0;
    for (QWidget* const part : std::initializer_list<QWidget*>{side.chosen, side.sample, side.name, side.applied}) {
        rows.addWidget(part, row, column++);
    }
}

QLayout* ColorScreenset::swatches() {
    auto* const grid = new QGridLayout;
    grid->setSpacing(2);
    // Choices count from 1, while the grid and standard_colors count from 0. Choice 8 lands in row
    // 0, column 7, and choice 9 in row 1, column 0. The last choice means no colour of its own, so
    // it gets no swatch and stands to the right of the others, two rows high.
    for (std::uint16_t choice = 1; choice <= default_color_choice; ++choice) {
        // A missing message leaves the button without a name, but it still works.
        const QString name = from_latin1(run_.gui.runtime.messages.text(color_names_set, choice).value_or(""));
        auto* const button = new QToolButton;
        button->setText(name);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        QObject::connect(button, &QToolButton::clicked, &dialog_, [this, choice] { post(ColorEvent::picked, choice); });

        if (choice == default_color_choice) {
            button->setToolTip(auxiliary_text(run_.gui, AuxiliaryText::no_own_colour_tip));
            grid->addWidget(button, 0, swatches_in_a_row, 2, 1);
            break;
        }
        button->setToolTip(name);
        button->setIcon(swatch_of(number_of(gui_.colours.find(standard_colors[choice - 1]).value_or({}))));
        button->setIconSize(swatch_size);
        grid->addWidget(button, (choice - 1) / swatches_in_a_row, (choice - 1) % swatches_in_a_row);
    }
    return grid;
}

QWidget* ColorScreenset::buttons() {
    auto* const box = new QDialogButtonBox(QDialogButtonBox::Apply | QDialogButtonBox::Close | QDialogButtonBox::Help);
    QPushButton* const apply = box->button(QDialogButtonBox::Apply);
    apply->setText(auxiliary_text(run_.gui, AuxiliaryText::apply));
    apply->setDefault(true);
    apply->setToolTip(auxiliary_text(run_.gui, AuxiliaryText::apply_tip));
    box->button(QDialogButtonBox::Help)->setShortcut(QKeySequence::HelpContents);

    QObject::connect(apply, &QPushButton::clicked, &dialog_, [this] { post(ColorEvent::apply); });
    QObject::connect(box, &QDialogButtonBox::helpRequested, &dialog_, [this] { post(ColorEvent::help); });
    // The Close button, the Escape key and the window's own close button all end in
    // QDialog::reject, so the close event is posted from one place. The dialog is then only
    // hidden, and grab_focus can show it again.
    QObject::connect(box, &QDialogButtonBox::rejected, &dialog_, &QDialog::reject);
    QObject::connect(&dialog_, &QDialog::rejected, &dialog_, [this] { post(ColorEvent::close); });
    return box;
}

void ColorScreenset::add_procedures() {
    const auto add = [this](std::string_view name, std::function<void()> step) {
        run_.procedures.add({name}, std::move(step), Afterwards::waits);
    };
    // A newly picked colour also ticks the box that applies it. refresh_both leaves both boxes as
    // the person set them.
    add(color_procedure::refresh_foreground, [this] {
        show_choice(foreground_, data_.foreground_text.view(), data_.foreground_name.view());
        foreground_.applied->setChecked(true);
    });
    add(color_procedure::refresh_background, [this] {
        show_choice(background_, data_.background_text.view(), data_.background_name.view());
        background_.applied->setChecked(true);
    });
    // When the object has a window, the samples show that window's real colours already.
    add(color_procedure::refresh_both, [this] {
        show_choice(foreground_, data_.foreground_text.view(), data_.no_window ? data_.foreground_name.view() : "");
        show_choice(background_, data_.background_text.view(), data_.no_window ? data_.background_name.view() : "");
    });
    // The person may have closed the window while the painter had the event.
    add(color_procedure::grab_focus, [this] {
        dialog_.show();
        dialog_.raise();
        dialog_.activateWindow();
    });
    // The run-time has kept the event, and offers it when the screenset next waits.
    add(color_procedure::repeat_event, [] {});
}

void ColorScreenset::post(ColorEvent event, std::uint16_t choice) {
    // The event and the choice are fixed at the click, but the buttons are read when the posted
    // function is called. Events other than a pick carry choice 0, which no palette button uses.
    run_.post([this, event, choice](PntEventBlock&) {
        data_.event = event;
        data_.choice = choice;
        data_.foreground_on = flag_of(*foreground_.chosen);
        data_.background_on = flag_of(*background_.chosen);
        data_.apply_foreground = flag_of(*foreground_.applied);
        data_.apply_background = flag_of(*background_.applied);
        return Reply::to_program;
    });
}

void ColorScreenset::show_choice(Side& side, std::string_view text, std::string_view colour_name) {
    side.name->setText(from_latin1(text));
    // A name that is not found changes only the text; the sample keeps the colour it had.
    if (const auto colour = gui_.colours.find(colour_name))
        gui_.colours.set(side.sample_handle, ColourRole::background, *colour);
}

}  // namespace qv::desktop
