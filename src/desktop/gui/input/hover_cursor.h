// The sizing cursor shown while the pointer rests on a handle or on a window's edge.
#pragma once

#include <utility>

#include <QCursor>
#include <QGuiApplication>

namespace qv::desktop {

/// It overrides the widgets' own cursors, because one handle lies over several widgets.
class HoverCursor {
public:
    HoverCursor() = default;
    HoverCursor(const HoverCursor&) = delete;
    HoverCursor& operator=(const HoverCursor&) = delete;
    ~HoverCursor() { clear(); }

    void show(Qt::CursorShape shape) {
        if (std::exchange(shown_, true)) return QGuiApplication::changeOverrideCursor(shape);
        QGuiApplication::setOverrideCursor(shape);
    }

    void clear() {
        if (std::exchange(shown_, false)) QGuiApplication::restoreOverrideCursor();
    }

private:
    bool shown_ = false;
};

/// The cursor for dragging those edges of a rectangle; for none, the one for moving it.
inline Qt::CursorShape cursor_for(Qt::Edges edges) {
    const bool across = edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge);
    const bool down = edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge);
    if (across && down) {
        return edges.testFlag(Qt::LeftEdge) == edges.testFlag(Qt::TopEdge) ? Qt::SizeFDiagCursor : Qt::SizeBDiagCursor;
    }
    if (across) return Qt::SizeHorCursor;
    return down ? Qt::SizeVerCursor : Qt::SizeAllCursor;
}

}  // namespace qv::desktop
