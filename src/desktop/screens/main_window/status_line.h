// The line at the foot of the main window: what the painter is doing, and the current object's kind, place and size.
#pragma once

#include <QLabel>

#include "desktop/screens/main_window/status_fields.h"
#include "desktop/screens/painter/painter_screens.h"
#include "desktop/screens/painter/screen_text.h"

namespace qv::desktop {

class StatusLine : public Screen {
public:
    explicit StatusLine(PainterScreens& screens);
    ~StatusLine() override;

    void refresh() override;

private:
    ObjectRef create_bar();
    /// A field of a higher rank is kept longer on a short line.
    QLabel* add_field(ScreenText tip, int rank);
    QString pair(ScreenText text, std::string_view numbers) const;
    /// The current object's place and size as a move or a size by the arrow keys or the mouse has them so far.
    void show_tracked(const GuiRect& start, const GuiRect& now);
    void show_help();
    void show_object();
    void describe_surface();
    void hear_current_object(QWidget& surface);

    PainterScreens& screens_;
    ObjectRef bar_;
    StatusFields* fields_;
    QLabel* kind_;
    QLabel* position_;
    QLabel* size_;
    QLabel* font_;
    QLabel* not_saved_;
};

}  // namespace qv::desktop
