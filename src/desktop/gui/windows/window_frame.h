// The widget of a painted window: the frame that we draw, with its title, menu bar and scroll bars, around the client
// area. Drawing it ourselves gives the same measures on every desktop. All measures here are pixels.
#pragma once

#include <functional>

#include <QIcon>
#include <QMenu>
#include <QPointer>
#include <QScrollBar>

#include "interfaces/lat2_window_records.h"

namespace qv::desktop {

class WindowFrame : public QWidget {
public:
    static constexpr int scroll_bar_thickness = 16;

    enum class Emphasis { idle, active, selected };

    /// What lies at a point of the frame.
    struct Part {
        bool caption = false;
        bool close_button = false;
        Qt::Edges edges;  ///< Of a size border.
        QAction* menu = nullptr;
    };

    WindowFrame();

    /// Without a menu bar and scroll bars.
    static QMargins border_of(WindowStyles style);

    QWidget& client() const { return *client_; }
    QScrollBar& bar(Qt::Orientation orientation) const { return *(orientation == Qt::Vertical ? down_ : across_); }
    /// Its items are the menu bar's.
    QMenu& menu();
    /// Tool bars lie under the menu bar and a status bar above the bottom border, while they are shown; the client
    /// area keeps its size, and the frame grows around them. The frame owns them.
    void add_tool_bar(QWidget& bar);
    void set_status_bar(QWidget& bar);
    /// Told when a bar comes, goes, shows or hides, so that the frame's size can follow.
    std::function<void()> bars_changed;

    WindowStyles window_style() const { return style_; }
    void set_window_style(WindowStyles style);
    void set_title(const QString& title);
    void set_icon(const QIcon& icon);
    void set_emphasis(Emphasis emphasis);
    /// For the workspace: a layout sizes it, and it has no border.
    void set_managed();
    bool managed() const { return managed_; }
    /// Paints nothing, so that what lies under it shows; the mouse still reaches it.
    void set_see_through();

    QSize virtual_size() const { return virtual_size_; }
    void set_virtual_size(QSize size);
    /// The size of the part of the client area that is seen.
    QSize view_size() const { return view_size_; }
    void set_view_size(QSize size);
    /// With the menu bar, but without the scroll bars.
    QMargins border() const;
    /// All that lies around the view.
    QMargins surround() const;

    Part part_at(QPoint point) const;
    void pop_up(QAction& item);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    void lay_out();
    void lay_out_bar(Qt::Orientation orientation, const QRect& rect);
    void lay_out_window_bars(const QRect& view);
    void watch_bar(QWidget& bar);
    void follow_window_bars();
    std::vector<QWidget*> shown_tool_bars() const;
    int tool_bars_height() const;
    int status_bar_height() const;
    void follow_bars();
    bool scrolls(Qt::Orientation orientation) const;
    bool has_bar(Qt::Orientation orientation) const;
    bool has_menu_bar() const { return menu_ && !menu_->isEmpty(); }

    QRect caption_rect() const;
    QRect menu_bar_rect() const;
    std::vector<std::pair<WindowStyle, QRect>> caption_buttons() const;
    std::vector<std::pair<QAction*, QRect>> menu_items() const;
    Qt::Edges edges_at(QPoint point) const;

    void paint_border(QPainter& painter) const;
    void paint_caption(QPainter& painter) const;
    void paint_menu_bar(QPainter& painter) const;

    WindowStyles style_;
    QString title_;
    QIcon icon_;
    Emphasis emphasis_ = Emphasis::idle;
    bool managed_ = false;
    bool see_through_ = false;
    QSize view_size_{0, 0};
    QSize virtual_size_{0, 0};
    QWidget* view_ = new QWidget(this);
    QWidget* client_ = new QWidget(view_);
    QScrollBar* across_ = new QScrollBar(Qt::Horizontal, this);
    QScrollBar* down_ = new QScrollBar(Qt::Vertical, this);
    QMenu* menu_ = nullptr;
    std::vector<QPointer<QWidget>> tool_bars_;
    QPointer<QWidget> status_bar_;
};

}  // namespace qv::desktop
