// The window beside a followed test run: each event that the dialog takes and each statement that it carries out,
// one line for each, in the order in which they happen, indented as procedures nest.
#pragma once

#include <QPointer>
#include <QStringList>

#include "runtime/runtime.h"

class QListWidget;
class QWidget;

namespace qv::desktop {

class DialogTrace {
public:
    DialogTrace(Runtime& runtime, std::string_view screenset);
    DialogTrace(const DialogTrace&) = delete;
    DialogTrace& operator=(const DialogTrace&) = delete;
    ~DialogTrace();

    /// `owner` is the control or window whose dialog took it, or empty for the screenset's own dialog.
    void event(std::string_view name, std::string_view owner, int depth);
    void procedure(std::string_view name, int depth);
    void statement(std::string_view text, int depth);
    /// What the run could not do, under the statement that asked for it.
    void note(const QString& text);
    void ended();

    /// Shows the trace next to the window, on whichever side the screen has room.
    void show_beside(const QWidget& played);
    /// Once the run has ended: the window goes when the person closes it.
    void keep_until_closed();
    /// Once the painter has come back after the run, the kept trace is brought in front of it and takes the focus,
    /// for the person to read on. Later calls do nothing, so that it never takes the focus from them again.
    void come_forward();

    QWidget* window() const { return window_.data(); }
    QStringList lines() const;

private:
    void add(const QString& text, int depth);

    Runtime& runtime_;
    QPointer<QWidget> window_;
    QPointer<QListWidget> lines_;
    int depth_ = 0;  ///< Of the last line.
    bool comes_forward_ = false;
};

}  // namespace qv::desktop
