/*
 * Ties events of Qt objects to program entries. `set_event` notes the entry under its object and
 * event and connects the Qt side the first time; when the event comes, `call_back` calls the noted
 * entries with a reference to a short-lived event object. An entry can hand that reference to
 * `source_of` to learn which object the event came from, but only during the call.
 */
#include "desktop/classes/qt_class_library.h"

#include <QAction>
#include <QDir>
#include <QEvent>

namespace qv::desktop {
namespace {

// Holds the reference and not the object, so it can still name a window that is already being
// destroyed.
struct EventSource {
    ObjectRef object;
};

// Qt has no signal for a resize, so this filter listens for the event. It goes with its owner or
// with the window, whichever ends first.
class ResizeWatch : public QObject {
public:
    ResizeWatch(QObject& window, QObject& owner, std::function<void()> resized)
        : QObject(&owner), resized_(std::move(resized)) {
        window.installEventFilter(this);
        connect(&window, &QObject::destroyed, this, &QObject::deleteLater);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize) resized_();
        // The window must still handle the event itself.
        return false;
    }

    std::function<void()> resized_;
};

/// Qt does not tell the states of the lock keys, but the kernel shows the keyboards' lamps.
bool lamp_is_lit(const QString& key) {
    // One lit lamp on any keyboard is enough: both "input3::capslock" and "input7::capslock"
    // match. Without such entries the key counts as off.
    return std::ranges::any_of(QDir("/sys/class/leds").entryInfoList({"*::" + key}), [](const QFileInfo& lamp) {
        QFile brightness(lamp.filePath() + "/brightness");
        return brightness.open(QIODevice::ReadOnly) && brightness.readLine().trimmed().toInt() != 0;
    });
}

}  // namespace

void QtClassLibrary::set_event(ObjectRef object, ClassEvent event, std::string_view entry) {
    QObject* const source = objects_.find<QObject>(object);
    if (!source) return;
    const Tie tie{object, event};
    // Connected once for each tie; a second connection would call the entries twice for one event.
    if (!entries_.contains(tie)) watch(*source, tie);
    // A menu item or tool has one entry, so the new one replaces the old. For other events the
    // entries add up, and the same name given twice is called once.
    if (event == ClassEvent::item_selected) entries_[tie].clear();
    entries_[tie].insert(to_upper(trim_right(entry)));
}

ObjectRef QtClassLibrary::source_of(ObjectRef event) {
    const auto* const found = objects_.find<ValueObject<EventSource>>(event);
    return found ? found->value.object : ObjectRef::none;
}

/// Insert is a mode of each editor here, not a lock.
LockKeys QtClassLibrary::lock_keys() {
    return {.caps = lamp_is_lit("capslock"), .num = lamp_is_lit("numlock")};
}

void QtClassLibrary::watch(QObject& source, Tie tie) {
    const auto call = [this, tie] { call_back(tie); };
    QObject::connect(&source, &QObject::destroyed, &watching_, [this, tie] {
        // The closing of a window is reported when its Qt object is destroyed, and must come
        // before the entries are erased.
        if (tie.second == ClassEvent::window_closed) call_back(tie);
        entries_.erase(tie);
    });
    if (tie.second == ClassEvent::window_resized) new ResizeWatch(source, watching_, call);
    auto* const item = qobject_cast<QAction*>(&source);
    if (item && tie.second == ClassEvent::item_selected) QObject::connect(item, &QAction::triggered, &watching_, call);
}

void QtClassLibrary::call_back(Tie tie) {
    // A copy, because a called program may set or lose events while the loop runs.
    const std::set<std::string> entries = entries_[tie];
    Native<ObjectRef> event = objects_.hold(EventSource{tie.first});
    for (const std::string& entry : entries) gui_.runtime.programs.call(entry, {bytes_of(event)});
    objects_.release(event);
}

}  // namespace qv::desktop
