// Sheets that cover a client area and let the mouse through: one under its objects for the drawn texts, and one over
// them for selection handles and marks.
#pragma once

#include <optional>
#include <vector>

#include <QAccessible>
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
    ~TextLayer() override;

    void draw(GuiPoint base_line, const QString& text, const TextFont& font);
    /// The text last drawn at exactly that point, if there is one.
    void erase(GuiPoint base_line);

    struct Caption {
        QRect extent;  ///< In pixels of the client.
        QString text;
    };
    /// In the order in which they are read: line by line, from the left.
    std::vector<Caption> captions() const;
    /// What a screen reader finds in the layer's place among the client's objects: a static text for each text, in
    /// the order of `captions`. The layer itself is no object to it.
    std::vector<QAccessibleInterface*> heard() const;
    /// The text that `heard` stands for by that number, while it is drawn.
    std::optional<Caption> caption(std::uint64_t number) const;

private:
    struct DrawnText {
        GuiPoint base_line;
        Caption caption;
        QFont font;
        QRect reach;  ///< Wider than the extent, which slanted letters overhang.
        std::uint64_t number;
        mutable QAccessible::Id heard = 0;  ///< 0 until a screen reader has asked for it.
    };

    void paintEvent(QPaintEvent* event) override;
    /// The layer's own name lists its texts line by line; the fields beside them are named by them.
    void texts_changed();
    QAccessibleInterface* heard_as_text(const DrawnText& drawn) const;
    void stop_hearing(const DrawnText& drawn);
    /// Line by line, from the left.
    std::vector<const DrawnText*> in_reading_order() const;

    std::vector<DrawnText> texts_;
    std::uint64_t drawn_count_ = 0;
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
