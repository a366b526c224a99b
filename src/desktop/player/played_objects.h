// What a test run has put on the screen: its windows and controls by object number, and its menu items. Every part of
// the player finds the widgets here; a widget that has gone reads as absent.
#pragma once

#include <map>

#include <QAction>
#include <QMainWindow>
#include <QPointer>

#include "desktop/player/test_image.h"

namespace qv::desktop {

class PlayedObjects {
public:
    QMainWindow* window(std::size_t number) const { return find(windows_, number); }
    QWidget* control(std::size_t number) const { return find(controls_, number); }
    /// A control, or else a window.
    QWidget* widget(std::size_t number) const {
        QWidget* found = control(number);
        return found ? found : window(number);
    }
    /// The number of the control that `widget` is or belongs to, such as the line of a selection box; 0 for none.
    std::size_t control_of(const QWidget* widget) const {
        for (; widget; widget = widget->parentWidget()) {
            for (const auto& [number, control] : controls_) {
                if (control == widget) return number;
            }
        }
        return 0;
    }
    QAction* menu_item(std::size_t window, std::size_t procedure) const {
        const auto found = menu_items_.find({window, procedure});
        return found == menu_items_.end() ? nullptr : found->second.data();
    }

    void add_window(std::size_t number, QMainWindow& window) { windows_[number] = &window; }
    void add_control(std::size_t number, QWidget& control) { controls_[number] = &control; }
    void add_menu_item(std::size_t window, std::size_t procedure, QAction& item) {
        menu_items_[{window, procedure}] = &item;
    }

    const std::map<std::size_t, QPointer<QMainWindow>>& windows() const { return windows_; }

private:
    template <typename W>
    static W* find(const std::map<std::size_t, QPointer<W>>& widgets, std::size_t number) {
        const auto found = widgets.find(number);
        return found == widgets.end() ? nullptr : found->second.data();
    }

    std::map<std::size_t, QPointer<QMainWindow>> windows_;
    std::map<std::size_t, QPointer<QWidget>> controls_;
    std::map<std::pair<std::size_t, std::size_t>, QPointer<QAction>> menu_items_;  ///< By window and procedure.
};

/// Where an event happened: the window, the control if any, and the number that comes with it.
struct DialogContext {
    const ImageObject* window = nullptr;
    const ImageObject* control = nullptr;
    std::uint32_t event_data = 0;
};

inline QString text_for_qt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string text_from_qt(const QString& text) {
    return text.toLatin1().toStdString();
}

/// The text that follows a record, of the length it gives.
inline std::string text_after(const ImageObject& object, std::size_t record_size, std::size_t length) {
    return std::string(as_text(slice(object.record, record_size, length)));
}

}  // namespace qv::desktop
