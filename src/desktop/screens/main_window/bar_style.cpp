/*
 * Draws a tool bar and its tools flat, replacing only the sizes and paint steps that matter for
 * this and leaving the rest to QCommonStyle. Tools come in two kinds, told apart by is_named:
 * those with the icon alone, and those with their name beside it, which have their own size and
 * label drawing. Lines and highlights are tints of the palette's text colour or of the accent, so
 * they follow light and dark palettes. The style has to be set on the bar and on each tool, which
 * give_flat_style does.
 */
#include "desktop/screens/main_window/bar_style.h"

#include <QCommonStyle>
#include <QLayout>
#include <QPainter>
#include <QStyleOption>
#include <QToolBar>

#include "desktop/gui/drawing/design_colours.h"

namespace qv::desktop {
namespace {

constexpr QSize tool_size{28, 28};
constexpr int named_tool_height = 25;
constexpr int name_padding = 8;
constexpr int bar_margin = 4;
constexpr int separator_extent = 9;
constexpr double corner_radius = 4;

// Replaces the colour's alpha instead of scaling it, so a colour that is already translucent does
// not get fainter still.
QColor faint(QColor colour, float opacity) {
    colour.setAlphaF(opacity);
    return colour;
}

QColor line_colour(const QStyleOption& option) {
    return faint(option.palette.color(QPalette::WindowText), 0.16F);
}

// The cast gives null for a null option or one of another type, so both count as not named.
bool is_named(const QStyleOption* option) {
    const auto* const tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
    return tool && tool->toolButtonStyle == Qt::ToolButtonTextBesideIcon;
}

class FlatStyle : public QCommonStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        switch (metric) {
        // With no spacing, neighbouring tools touch and only separators part them. With no shift,
        // the icon stays in place while its tool is pressed.
        case PM_ToolBarFrameWidth:
        case PM_ToolBarItemSpacing:
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical: return 0;
        case PM_ToolBarItemMargin: return bar_margin;
        case PM_ToolBarSeparatorExtent: return separator_extent;
        default: return QCommonStyle::pixelMetric(metric, option, widget);
        }
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override {
        if (type != CT_ToolButton) return QCommonStyle::sizeFromContents(type, option, contents, widget);
        // Grows each side on its own: contents of 22 by 30 become 28 by 30.
        if (!is_named(option)) return contents.expandedTo(tool_size);
        // The three paddings cover the half before the icon and the whole one before the name in
        // draw_named, and leave the remainder free after the name. Contents of 60 by 18 become 84
        // by 25.
        return {contents.width() + 3 * name_padding, std::max(contents.height(), named_tool_height)};
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        if (element == PE_IndicatorToolBarSeparator) return draw_separator(*option, *painter);
        if (element == PE_PanelButtonTool) return draw_highlight(*option, *painter);
        QCommonStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        // Nothing is passed on to the base class here, so this edge is all that is painted for the
        // bar itself.
        if (element == CE_ToolBar) return draw_edge(*option, *painter);
        if (element == CE_ToolButtonLabel && is_named(option)) {
            // The cast needs no check of its own, because is_named has just established the
            // option's type.
            return draw_named(*static_cast<const QStyleOptionToolButton*>(option), *painter);
        }
        QCommonStyle::drawControl(element, option, painter, widget);
    }

private:
    static void draw_separator(const QStyleOption& option, QPainter& painter) {
        const QRect room = option.rect;
        const QRect upright(room.center().x(), room.top() + bar_margin, 1, room.height() - 2 * bar_margin);
        const QRect level(room.left() + bar_margin, room.center().y(), room.width() - 2 * bar_margin, 1);
        // State_Horizontal describes the bar, not the line: a horizontal bar is parted by an
        // upright line. In a room 36 high that line is 28 long, 4 short of either end.
        painter.fillRect(option.state.testFlag(State_Horizontal) ? upright : level, line_colour(option));
    }

    static void draw_highlight(const QStyleOption& option, QPainter& painter) {
        // On is a tool that stays checked, Sunken one that is held down; both get the accent. Any
        // other panel, such as the one under the pointer, gets the fainter text colour.
        const bool pressed = option.state.testAnyFlags(State_On | State_Sunken);
        // The label is drawn after the panel with the same painter, so the pen, brush and
        // smoothing set here must not remain.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pressed ? faint(design_colours::accent, 0.28F)
                                 : faint(option.palette.color(QPalette::WindowText), 0.1F));
        painter.drawRoundedRect(option.rect, corner_radius, corner_radius);
        painter.restore();
    }

    /// On the side of the workspace, and between two bars of one row.
    static void draw_edge(const QStyleOption& option, QPainter& painter) {
        const QRect bar = option.rect;
        // Both corners lie on the same edge, which makes the rectangle one pixel thick: along the
        // bottom of a horizontal bar, down the right side of an upright one.
        painter.fillRect(
            QRect(option.state.testFlag(State_Horizontal) ? bar.bottomLeft() : bar.topRight(), bar.bottomRight()),
            line_colour(option));

        const auto* const place = qstyleoption_cast<const QStyleOptionToolBar*>(&option);
        // End is the last of several bars in a line. A bar alone in its line is OnlyOne, and so
        // gets no dividing line at its left.
        if (!place || place->positionWithinLine != QStyleOptionToolBar::End) return;
        painter.fillRect(QRect(bar.left(), bar.top() + 2 * bar_margin, 1, bar.height() - 4 * bar_margin),
                         line_colour(option));
    }

    void draw_named(const QStyleOptionToolButton& tool, QPainter& painter) const {
        const bool enabled = tool.state.testFlag(State_Enabled);
        QRect icon(QPoint(), tool.iconSize);
        icon.moveCenter(tool.rect.center());
        // moveCenter has centred the icon both ways; this keeps the height and puts the icon near
        // the left end.
        icon.moveLeft(tool.rect.left() + name_padding / 2);
        tool.icon.paint(&painter, icon, Qt::AlignCenter, enabled ? QIcon::Normal : QIcon::Disabled);

        QRect name = tool.rect;
        // QRect::right() is the last pixel inside, hence the 1. In a tool that starts at 0, a 16
        // pixel icon covers 4 to 19 and the name starts at 28.
        name.setLeft(icon.right() + 1 + name_padding);
        // The Active group is named outright, so that names keep their colour when the window
        // loses focus. A disabled tool is shown by the lower opacity alone.
        painter.setPen(faint(tool.palette.color(QPalette::Active, QPalette::WindowText), enabled ? 1 : 0.45F));
        painter.drawText(name, Qt::AlignVCenter | Qt::TextHideMnemonic, tool.text);
    }
};

}  // namespace

void give_flat_style(QToolBar& bar) {
    auto* const style = new FlatStyle;
    // QWidget::setStyle does not take ownership, so the bar is made the parent and deletes the
    // style with itself.
    style->setParent(&bar);
    bar.setStyle(style);
    for (QAction* const action : bar.actions()) {
        QWidget* const tool = bar.widgetForAction(action);
        // A style set on a widget does not reach its children, so each tool needs it too,
        // separators included.
        tool->setStyle(style);
        if (action->isSeparator()) continue;
        // In an upright bar each tool is as wide as the bar, so that the names line up.
        tool->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // An item without an alignment fills the room that its layout gives it; with one it could
        // shrink to its size hint.
        bar.layout()->setAlignment(tool, {});
    }
}

}  // namespace qv::desktop
