// The widget of a notebook: a row of tabs on one side of a frame. The pages' windows are its children. In pixels.
#pragma once

#include <QTabBar>

#include "interfaces/lat2_control_records.h"

namespace qv::desktop {

class NotebookWidget : public QWidget {
public:
    NotebookWidget();

    QTabBar& tabs() const;
    void set_style(NotebookStyles style);
    /// A tab grows beyond this size where its text needs it.
    void set_tab_size(QSize size);
    /// Where the pages lie in a notebook of that size.
    QRect page_area(QSize size) const;
    /// The tab at the point, or -1.
    int tab_at(QPoint point) const;
    void lay_out();

private:
    class Tabs;

    void paintEvent(QPaintEvent* event) override;
    QRect frame_rect(QSize size) const;

    Tabs* tabs_;
};

}  // namespace qv::desktop
