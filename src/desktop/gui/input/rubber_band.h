// The outline that shows where a tracked rectangle is.
#pragma once

#include <QWidget>

namespace qv::desktop {

class RubberBand : public QWidget {
public:
    /// Without a surface it lies on the screen, and takes the mouse and the keys from other programs.
    explicit RubberBand(QWidget* surface);

    void show_at(const QRect& rect);

private:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qv::desktop
