// Makes a window the store's current object for as long as this lives, so that its controls can be reached.
#pragma once

#include "store/store_client.h"

namespace qv::dialog {

/// It stores no controls back, so merely looking at one renumbers nothing. With window 0 it does nothing.
class SelectedWindow {
public:
    SelectedWindow(StoreClient& store, StoreHandle window) : store_(store) {
        if (window == 0) return;
        const auto current = store_.push_object();
        pushed_ = static_cast<bool>(current);
        status_ = current.error();
        if (current && *current == window) restore();
        if (pushed_) status_ = store_.select_object(window);
    }
    ~SelectedWindow() { restore(); }
    SelectedWindow(const SelectedWindow&) = delete;
    SelectedWindow& operator=(const SelectedWindow&) = delete;

    FsiStatus status() const { return status_; }

private:
    void restore() {
        if (std::exchange(pushed_, false)) static_cast<void>(store_.pop_object());
    }

    StoreClient& store_;
    bool pushed_ = false;
    FsiStatus status_ = FsiStatus::ok;
};

}  // namespace qv::dialog
