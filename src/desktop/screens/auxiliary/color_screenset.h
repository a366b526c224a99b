// The screenset `QVCOLOR`: a palette of the standard colours that stays open beside the painter.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>

#include "desktop/screens/runtime/screenset.h"
#include "interfaces/color_dialog_data.h"
#include "platform/gui_client.h"

namespace qv::desktop {

class ColorScreenset : public Screenset {
public:
    explicit ColorScreenset(ScreensetRun& run);

    void hand_over() override { data_.event = ColorEvent::for_other_program; }

private:
    /// The row of the foreground or of the background.
    struct Side {
        QRadioButton* chosen = new QRadioButton;
        QFrame* sample = new QFrame;
        QLabel* name = new QLabel;
        QCheckBox* applied = new QCheckBox;
        GuiHandle sample_handle = GuiHandle::none;
    };

    QLayout* side_rows();
    void add_side(QGridLayout& rows, Side& side, const QString& label, const QString& apply_label);
    QLayout* swatches();
    QWidget* buttons();
    void add_procedures();

    void post(ColorEvent event, std::uint16_t choice = 0);
    void show_choice(Side& side, std::string_view text, std::string_view colour_name);

    ScreensetRun& run_;
    ColorDialogData& data_;
    GuiClient gui_;
    QDialog dialog_;
    Side foreground_;
    Side background_;
};

}  // namespace qv::desktop
