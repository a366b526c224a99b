// The screenset "qvpaint": the painter's main window and dialogs.
#pragma once

#include "desktop/screens/painter/painter_screens.h"

namespace qv::desktop {

class PainterScreenset : public Screenset {
public:
    PainterScreenset(ScreensetRun& run, QtClassLibrary& classes);

    void about_to_wait() override;
    Reply take(const QueuedEvent& queued, PntEventBlock& event) override;
    void hand_over() override;
    void come_forward() override { shared_.window.come_forward(); }
    std::optional<QPoint> painted_origin() const override { return shared_.window.painted_origin(); }

private:
    template <typename Kind>
    void add() {
        screens_.push_back(std::make_unique<Kind>(shared_));
    }

    // Declared ahead of `screens_`, so it exists before the screens that are constructed with it
    // and is destroyed after them. With the two members swapped, the shared parts would be gone
    // while screens still stood.
    PainterScreens shared_;
    std::vector<std::unique_ptr<Screen>> screens_;
};

}  // namespace qv::desktop
