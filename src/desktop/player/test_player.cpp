#include "desktop/player/test_player.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QTabWidget>

#include "desktop/gui/services/message_box.h"
#include "desktop/player/object_style.h"
#include "desktop/player/window_loss.h"
#include "interfaces/dialog_language.h"
#include "platform/platform_messages.h"

namespace qv::desktop {
namespace {

/// KEY-ESCAPE to KEY-DELETE, in the order of their codes.
constexpr Qt::Key named_keys[] = {Qt::Key_Escape,   Qt::Key_Up,     Qt::Key_Down,  Qt::Key_Left,
                                  Qt::Key_Right,    Qt::Key_Home,   Qt::Key_End,   Qt::Key_PageUp,
                                  Qt::Key_PageDown, Qt::Key_Insert, Qt::Key_Delete};

std::optional<DialogEventCode> key_event(const QKeyEvent& key) {
    const Qt::KeyboardModifiers held = key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (const auto* named = std::ranges::find(named_keys, key.key()); named != std::end(named_keys)) {
        const auto offset = static_cast<std::uint8_t>(named - std::begin(named_keys));
        return DialogEventCode{DialogEventClass::special_key,
                               static_cast<std::uint8_t>(dialog::event::key_escape.value + offset)};
    }
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) {
        return DialogEventCode{DialogEventClass::special_key, static_cast<std::uint8_t>(key.key() - Qt::Key_F1 + 1)};
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        return DialogEventCode{DialogEventClass::character_key, '\r'};
    }
    // Ctrl with a letter that no field has taken: CTA to CTZ, of which Ctrl+H, Ctrl+I and Ctrl+M are BS, TAB and CR.
    if (held == Qt::ControlModifier && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z) {
        return DialogEventCode{DialogEventClass::character_key, static_cast<std::uint8_t>(key.key() - Qt::Key_A + 1)};
    }
    if (const auto alt = alt_key_of(key)) return DialogEventCode{DialogEventClass::alt_key, *alt};
    // Any other character is the event of its key.
    const QString text = key.text();
    if ((held & ~Qt::ShiftModifier) == 0 && text.size() == 1 && text.at(0).isPrint() && text.at(0).unicode() <= 0xFF) {
        return DialogEventCode{DialogEventClass::character_key, static_cast<std::uint8_t>(text.at(0).unicode())};
    }
    return std::nullopt;
}

bool is_message_box(const ImageObject& object) {
    return object.entry.kind == ImageObjectKind::message_box;
}

/// What is typed first goes into the window's first field: a window that has no focus of its own yet opens with it on
/// the first control, in the painted order, that takes it. The dialog may move it when the window shows.
void focus_first_control(QMainWindow& window) {
    if (QWidget* focused = window.focusWidget(); focused && focused != &window) return;
    for (QWidget* next = window.nextInFocusChain(); next && next != &window; next = next->nextInFocusChain()) {
        // The page that scrolls a large window is no control.
        const bool takes_focus =
            (next->focusPolicy() & Qt::TabFocus) != 0 && next->isEnabled() && !qobject_cast<QScrollArea*>(next);
        if (takes_focus && window.isAncestorOf(next) && next->isVisibleTo(&window)) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

bool is_window(const ImageObject& object) {
    const ImageObjectKind kind = object.entry.kind;
    return kind == ImageObjectKind::window || kind == ImageObjectKind::dialog_box || kind == ImageObjectKind::page;
}

}  // namespace

TestPlayer::TestPlayer(Runtime& runtime, TestImage image, PlayOptions options)
    : runtime_(runtime),
      image_(std::move(image)),
      options_(std::move(options)),
      data_(image_),
      dialog_(image_, data_, played_, *this, [this](PlayerText text, PlayerInserts inserts) { report(text, inserts); }),
      binder_(
          runtime_, image_, data_,
          [this](DialogEventCode code, DialogContext at) { answer([&] { dialog_.raise(code, at); }); },
          [this] { refresh_all(); }),
      controls_(runtime_, image_, [this](QWidget& widget, const ImageObject& control) { made(widget, control); }),
      windows_(image_, played_, controls_, options_.origin,
               {.closed = [this](const ImageObject& window) { answer([&] { closed(window); }); },
                .key =
                    [this](const ImageObject& window, const QKeyEvent& pressed) {
                        bool taken = false;
                        answer([&] { taken = key(window, pressed); });
                        return taken;
                    },
                .menu_item =
                    [this](const ImageObject& window, std::size_t procedure) {
                        answer([&] {
                            if (!binder_.take_typed()) return;
                            if (procedure != 0) dialog_.run_procedure(procedure, {.window = &window});
                            refresh_all();
                        });
                    },
                .report = [this](PlayerText text, PlayerInserts inserts) { report(text, inserts); }}) {
    if (options_.followed) {
        // An untitled screenset goes by its first window.
        const ImageObject* first = first_window();
        const std::string name = options_.name.empty() && first ? first->name : options_.name;
        trace_ = std::make_unique<DialogTrace>(runtime_, name);
        dialog_.follow_in(*trace_);
    }
}

TestPlayer::~TestPlayer() {
    for (const auto& [number, window] : played_.windows()) delete window.data();
}

const ImageObject* TestPlayer::first_window() const {
    if (const ImageObject* marked = image_.object(image_.header().first_window)) return marked;
    for (const ImageObject& object : image_.objects()) {
        if (object.entry.kind == ImageObjectKind::window || object.entry.kind == ImageObjectKind::dialog_box) {
            return &object;
        }
    }
    return nullptr;
}

bool TestPlayer::run() {
    const ImageObject* first = first_window();
    if (!first) return false;
    first_window_ = first->number;

    const std::vector<QPointer<QWidget>> paused = pause_other_windows();

    loop_ = std::make_unique<QEventLoop>();
    const WindowLoss loss(played_, [this](std::size_t number) {
        if (const ImageObject* window = image_.object(number)) answer([&] { closed(*window); });
    });
    if (trace_ && !is_message_box(*first)) {
        QMainWindow& shown = windows_.open(*first);
        shown.ensurePolished();
        trace_->show_beside(shown);
    }
    if (QWidget* trace = trace_ ? trace_->window() : nullptr; trace && is_message_box(*first)) trace->show();
    // Qt tells of the move once the field that was left has given up what was typed in it.
    const QMetaObject::Connection focus = QObject::connect(qApp, &QApplication::focusChanged, loop_.get(),
                                                           [this](QWidget*, QWidget* to) { focus_moved(to); });
    started_ = true;
    answer([&] {
        dialog_.raise(dialog::event::screenset_started, {.window = first});
        if (!dialog_.leaving()) show_window(*first);
        // A message box has closed once it is answered.
        if (!dialog_.leaving() && is_message_box(*first)) closed(*first);
    });
    if (!dialog_.leaving()) loop_->exec();
    QObject::disconnect(focus);

    if (trace_) trace_->ended();
    for (const auto& [number, window] : played_.windows()) {
        if (window) window->hide();
    }
    if (trace_) trace_->keep_until_closed();
    for (const QPointer<QWidget>& widget : paused) {
        if (widget) widget->setEnabled(true);
    }
    return true;
}

/// The windows that were there before belong to whoever started the test: they take no input until it ends.
std::vector<QPointer<QWidget>> TestPlayer::pause_other_windows() {
    std::vector<QPointer<QWidget>> paused;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isEnabled()) {
            paused.emplace_back(widget);
            widget->setEnabled(false);
        }
    }
    return paused;
}

void TestPlayer::stop() {
    dialog_.stop();
    if (loop_) loop_->quit();
}

void TestPlayer::leave() {
    stop();
}

void TestPlayer::show_window(const ImageObject& object) {
    if (is_message_box(object)) {
        ask(object);
        return;
    }
    QMainWindow& window = windows_.open(object);
    refresh(object);
    window.show();
    focus_first_control(window);
    window.raise();
    window.activateWindow();
    dialog_.raise(dialog::event::window_shown, {.window = &object});
}

std::size_t TestPlayer::ask(const ImageObject& box) {
    const auto record = box.record_as<ImageMessageBoxRecord>();
    const std::string title = text_after(box, sizeof record, record.title_length);
    const std::string message = text_after(box, sizeof record + record.title_length, record.message_length);
    const std::string enter = platform::message_text(runtime_.messages, platform::Message::enter_button);
    const auto picked = ask_in_message_box(QApplication::activeWindow(), MessageStyle::from_bits(record.style),
                                           text_for_qt(title), text_for_qt(message), text_for_qt(enter));
    return picked ? *picked + 1 : 0;
}

void TestPlayer::made(QWidget& widget, const ImageObject& control) {
    played_.add_control(control.number, widget);
    apply_style(widget, control, image_);
    binder_.bind(widget, control);
}

bool TestPlayer::key(const ImageObject& window, const QKeyEvent& pressed) {
    const auto code = key_event(pressed);
    if (!code) return false;
    if (!binder_.take_typed()) return true;
    dialog_.raise(*code, {.window = &window});
    return true;
}

void TestPlayer::closed(const ImageObject& window) {
    // A window that closes takes what it can; a value that its field refuses is not taken.
    static_cast<void>(binder_.take_typed());
    dialog_.raise(dialog::event::window_closed, {.window = &window});
    if (window.number == first_window_) stop();
}

/// The control that heard FOCUS-GAINED last is the one that hears FOCUS-LOST: a field that refuses what was typed takes
/// the focus back while Qt is still moving it away, and neither it nor the control that nearly had it hears of it.
void TestPlayer::focus_moved(const QWidget* to) {
    const ImageObject* left = image_.object(focused_);
    const ImageObject* reached = image_.object(played_.control_of(to));
    if (left == reached) return;
    focused_ = reached ? reached->number : 0;
    answer([&] {
        for (const auto& [control, code] :
             {std::pair{left, dialog::event::focus_lost}, {reached, dialog::event::focus_gained}}) {
            if (control) dialog_.raise(code, {.window = image_.object(control->entry.parent), .control = control});
        }
    });
}

void TestPlayer::answer(const std::function<void()>& event) {
    ++answering_;
    event();
    if (--answering_ == 0) end_when_nothing_shows();
}

/// A window that the dialog hid, or that was closed, leaves the run to the windows that are still shown.
void TestPlayer::end_when_nothing_shows() {
    if (!started_ || dialog_.leaving()) return;
    for (const auto& [number, window] : played_.windows()) {
        if (window && window->isVisible()) return;
    }
    report(PlayerText::nothing_shown);
    stop();
}

/// A window or page shows all its fields again, and a notebook those of its pages.
void TestPlayer::refresh(const ImageObject& thing) {
    if (is_window(thing)) {
        for (const ImageObject* control : image_.controls_of(thing)) refresh(*control);
        return;
    }
    if (thing.entry.kind == ImageObjectKind::notebook) {
        for (const ImageObject* page : pages_of(image_, thing)) refresh(*page);
        return;
    }
    if (QWidget* widget = played_.control(thing.number)) binder_.refresh(*widget, thing);
}

void TestPlayer::refresh_all() {
    for (const auto& [number, shown] : played_.windows()) {
        if (const ImageObject* object = image_.object(number); object && shown) refresh(*object);
    }
}

void TestPlayer::turn_to(const ImageObject& page) {
    if (page.entry.kind != ImageObjectKind::page) return report(PlayerText::no_notebook_page);
    const auto tab = load_padded<ImagePageTab>(page.record, sizeof(ImageWindowRecord));
    auto* tabs = qobject_cast<QTabWidget*>(played_.control(tab.notebook));
    for (int i = 0; tabs && i < tabs->count(); ++i) {
        if (tabs->widget(i)->property("qv_object").toULongLong() == page.number) tabs->setCurrentIndex(i);
    }
}

/// Once a run: a statement that runs again and again would otherwise bury everything else.
void TestPlayer::report(PlayerText message, PlayerInserts inserts) {
    std::string text = player_message(runtime_, message, inserts);
    if (std::find(reports_.begin(), reports_.end(), text) != reports_.end()) return;
    runtime_.console.write_line(text);
    if (trace_) trace_->note(text_for_qt(text));
    reports_.push_back(std::move(text));
}

}  // namespace qv::desktop
