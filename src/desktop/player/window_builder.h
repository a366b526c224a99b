// Opens the played windows: each with its title, its menus, its texts and its controls, where the painter showed it.
// The run-time gives the screen position of the place in which the painter's windows under design stand, when it
// knows it, and a played window keeps the same position from there.
#pragma once

#include <functional>

#include <QPoint>

#include "desktop/player/control_maker.h"
#include "desktop/player/played_objects.h"
#include "desktop/player/player_text.h"

class QKeyEvent;

namespace qv::desktop {

/// The key of an event AT- , AT= or ATA to ATZ: Alt, without Ctrl, with a letter (in upper case), "-" or "=".
std::optional<std::uint8_t> alt_key_of(const QKeyEvent& key);

class WindowBuilder {
public:
    struct Hooks {
        std::function<void(const ImageObject& window)> closed;
        /// True when the key was an event of the dialog.
        std::function<bool(const ImageObject& window, const QKeyEvent& key)> key;
        std::function<void(const ImageObject& window, std::size_t procedure)> menu_item;
        PlayerReport report;
    };

    WindowBuilder(const TestImage& image, PlayedObjects& played, ControlMaker& controls, QPoint origin, Hooks hooks)
        : image_(image), played_(played), controls_(controls), origin_(origin), hooks_(std::move(hooks)) {}

    /// The window, made when it is first wanted; not yet shown.
    QMainWindow& open(const ImageObject& window);
    /// Where the window's frame goes on the screen.
    QPoint place_of(const ImageObject& window) const;

private:
    void add_menus(QMainWindow& shown, const ImageObject& window);

    const TestImage& image_;
    PlayedObjects& played_;
    ControlMaker& controls_;
    QPoint origin_;
    Hooks hooks_;
};

}  // namespace qv::desktop
