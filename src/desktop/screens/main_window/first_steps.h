// What an empty workspace says: how to begin, or how to get hidden windows back.
#pragma once

#include <QLabel>
#include <QPushButton>

#include "desktop/screens/painter/painter_screens.h"
#include "desktop/screens/painter/screen_text.h"

namespace qv::desktop {

class FirstSteps : public Screen, QObject {
public:
    explicit FirstSteps(PainterScreens& screens);

    void refresh() override;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QPushButton* add_button(QLayout& row, ScreenText label, Item item);
    bool workspace_is_empty() const;
    void centre();

    PainterScreens& screens_;
    QWidget* panel_;
    QLabel* heading_;
    QLabel* advice_;
    QPushButton* draw_;
    QPushButton* open_;
    QPushButton* list_;
};

}  // namespace qv::desktop
