/*
 * Builds a top-level window holding a list and turns what a run reports into indented lines of it.
 * The reporting calls word their text and hand it to add, which remembers the depth, so that a
 * note lands one level below the line before it. Both widget pointers turn null when Qt deletes
 * the widgets, and the later calls then do nothing. After a run, keep_until_closed must come
 * before come_forward, because it sets the flag that come_forward uses up.
 */
#include "desktop/player/dialog_trace.h"

#include <utility>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

#include "desktop/player/player_text.h"

namespace qv::desktop {
namespace {

constexpr int trace_width = 420;
constexpr int smallest_height = 320;
constexpr int gap = 8;
constexpr int indent_per_level = 4;

}  // namespace

DialogTrace::DialogTrace(Runtime& runtime, std::string_view screenset) : runtime_(runtime), window_(new QWidget) {
    window_->setObjectName("dialog-trace");
    window_->setWindowTitle(player_text(runtime_, PlayerText::trace_title, {screenset}));
    auto* layout = new QVBoxLayout(window_);
    auto* heading = new QLabel(player_text(runtime_, PlayerText::trace_heading), window_);
    heading->setWordWrap(true);
    lines_ = new QListWidget(window_);
    // A report is read whole: a long line wraps within the window, whatever its width.
    lines_->setWordWrap(true);
    lines_->setResizeMode(QListView::Adjust);
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    lines_->setFont(fixed);
    heading->setBuddy(lines_);
    lines_->setAccessibleName(window_->windowTitle());
    lines_->setAccessibleDescription(heading->text());
    layout->addWidget(heading);
    layout->addWidget(lines_, 1);
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), window_), &QShortcut::activated, window_,
                     &QWidget::close);
}

DialogTrace::~DialogTrace() {
    // Null once a kept window has been closed and has deleted itself; deleting null does nothing.
    delete window_.data();
}

void DialogTrace::event(std::string_view name, std::string_view owner, int depth) {
    add(owner.empty() ? player_text(runtime_, PlayerText::screenset_event, {name})
                      : player_text(runtime_, PlayerText::event_taken, {name, owner}),
        depth);
}

void DialogTrace::procedure(std::string_view name, int depth) {
    add(player_text(runtime_, PlayerText::procedure_run, {name}), depth);
}

void DialogTrace::statement(std::string_view text, int depth) {
    add(text_for_qt(text), depth);
}

void DialogTrace::note(const QString& text) {
    add(text, depth_ + 1);
}

void DialogTrace::ended() {
    add(player_text(runtime_, PlayerText::run_ended), 0);
}

void DialogTrace::add(const QString& text, int depth) {
    if (!lines_) return;
    depth_ = depth;
    // Depth 2 gives eight blanks; a depth below 0 counts as 0.
    lines_->addItem(QString(indent_per_level * std::max(depth, 0), ' ') + text);
    lines_->scrollToBottom();
}

QStringList DialogTrace::lines() const {
    QStringList all;
    for (int i = 0; lines_ && i < lines_->count(); ++i) all << lines_->item(i)->text().trimmed();
    return all;
}

void DialogTrace::show_beside(const QWidget& played) {
    if (!window_) return;
    const QRect beside = played.frameGeometry();
    const QScreen* screen = played.screen() ? played.screen() : QGuiApplication::primaryScreen();
    const QRect room = screen ? screen->availableGeometry() : QRect();
    const int height = std::max(beside.height(), smallest_height);
    window_->resize(trace_width, height);
    int x = beside.right() + gap;
    // With a screen from 0 to 1919 and a played window from 500 to 1599, x starts at 1607 and
    // would end at 2027, so the trace goes to 72 on the left. Had the window begun at 100, the
    // result of -328 would be raised to 0.
    if (room.isValid() && x + trace_width > room.right()) x = std::max(room.left(), beside.left() - gap - trace_width);
    window_->move(x, beside.top());
    window_->show();
}

void DialogTrace::keep_until_closed() {
    if (!window_) return;
    // Set no earlier than this, so that closing the window during the run just hides it and lines
    // go on being added.
    window_->setAttribute(Qt::WA_DeleteOnClose);
    // One that the person closed during the run stays closed.
    comes_forward_ = window_->isVisible();
}

void DialogTrace::come_forward() {
    // The flag is cleared before the window is tested, so even a call that finds no window uses it
    // up.
    if (!std::exchange(comes_forward_, false) || !window_ || !window_->isVisible()) return;
    window_->raise();
    window_->activateWindow();
    if (lines_) lines_->setFocus();
}

}  // namespace qv::desktop
