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

    struct Caption {
        QRect extent;  ///< In pixels of the client.
        QString text;
    };
    /// In the order in which they are read: line by line, from the left.
    std::vector<Caption> captions() const;

private:
    struct DrawnText {
        GuiPoint base_line;
        QString text;
        QFont font;
        QRect extent;
        QRect reach;  ///< Wider than the extent, which slanted letters overhang.
    };

    void paintEvent(QPaintEvent* event) override;
    /// A screen reader reads the texts as the layer's name, and the fields beside them by theirs.
    void texts_changed();

    std::vector<DrawnText> texts_;
};

/// Gives each entry field among the client's objects the text beside it, or above it, as the name that a screen reader
/// reads. The texts are those drawn on the client and the text controls in it.
void name_fields_by_their_labels(QWidget& client);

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
