// The arithmetic of a rectangle that is being moved or sized, in units. Its edges move in whole steps from where they
// started, so whatever lay on the grid stays on it.
#pragma once

#include <Qt>

#include "interfaces/lat2_window_records.h"

namespace qv::desktop {

class TrackedRectangle {
public:
    /// The top left corner stays within `area`, unless it starts outside.
    TrackedRectangle(const GuiRect& start, const TrackRecord& options, const GuiRect& area);

    /// The edges that follow the pointer; none when the whole rectangle does.
    Qt::Edges edges() const;
    bool sizing() const { return edges() != Qt::Edges(); }
    GuiRect rect() const;

    /// As if the pointer had come this far from where it took hold.
    void drag_by(GuiPoint distance);
    /// The moving edges, or else the top left corner, go to the point.
    void pull_to(GuiPoint point);
    void nudge(int steps_x, int steps_y);

private:
    /// One of the two directions.
    struct Axis {
        int low = 0;
        int high = 0;
        bool low_moves = false;
        bool high_moves = false;
        int step = 1;
        int minimum = 0;
        int area_low = 0;
        int area_high = 0;
        bool reaches_edge = false;
        int shift = 0;

        int grip() const { return low_moves ? low : high; }
        void shift_by(int distance);
        std::pair<int, int> ends() const;
    };

    Axis x_;
    Axis y_;
};

}  // namespace qv::desktop
