// Sheets that cover a client area and let the mouse through: one under its objects for the drawn texts, and one over
// them for selection handles and marks.
#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

#include "desktop/gui/drawing/text_font.h"
#include "interfaces/window_system.h"

namespace qv::desktop {

class Layer : public QWidget {
protected:
    explicit Layer(QWidget& client);
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TextLayer : public Layer {
public:
    explicit TextLayer(QWidget& client) : Layer(client) {}

    void draw(GuiPoint base_line, const QString& text, const TextFont& font);
    /// The text last drawn at exactly that point, if there is one.
    void erase(GuiPoint base_line);

private:
    struct DrawnText {
        GuiPoint base_line;
        QString text;
        QFont font;
        QRect reach;  ///< Wider than the text's extent, which slanted letters overhang.
    };

    void paintEvent(QPaintEvent* event) override;

    std::vector<DrawnText> texts_;
};

class MarkLayer : public Layer {
public:
    explicit MarkLayer(QWidget& client) : Layer(client) {}

    void set_handles(std::span<const HandleSquare> squares);
    /// An outline follows its widget.
    void set_outlined(QWidget& sibling, bool outlined);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void update_handles();

    std::vector<HandleSquare> handles_;
    QList<QPointer<QWidget>> outlined_;
};

}  // namespace qv::desktop
