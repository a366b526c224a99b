#include "painter/clients/kept_place.h"

namespace qv::painter {

void KeptPlace::restore(const SavedRectangle& place) {
    // Nothing but zeros is what is written for a window that was never open: it has no place yet.
    const bool nowhere = place.x == 0 && place.y == 0 && place.width == 0 && place.height == 0;
    if (!nowhere) place_ = place;
}

void KeptPlace::put(GuiHandle window) {
    if (!place_ || window == GuiHandle::none) return;
    const GuiRect bounds{place_->x, place_->y, place_->width, place_->height};
    // Without a size, it keeps the one that it was built with.
    if (extent_ == Extent::position || bounds.width == 0 || bounds.height == 0) {
        gui_.windows.move(window, bounds.position());
    } else {
        gui_.windows.place(window, bounds);
    }
}

void KeptPlace::note(GuiHandle window) {
    const auto record = gui_.windows.read(window);
    if (!record) return;
    const Lat2Bounds& bounds = record->bounds;
    place_ = SavedRectangle{bounds.x, bounds.y, bounds.width, bounds.height};
}

}  // namespace qv::painter
