// The test run: plays the run-time image of a screenset under design as its application would see it. It shows the
// first window with live controls bound to a private data block, carries out the dialog and returns when the first
// window closes. The same player serves every way in which a test run is started; a followed run also shows its
// dialog as it goes, in a window beside the played one.
#pragma once

#include <memory>

#include <QPoint>

#include "desktop/player/control_maker.h"
#include "desktop/player/dialog_interpreter.h"
#include "desktop/player/dialog_trace.h"
#include "desktop/player/field_binder.h"
#include "desktop/player/window_builder.h"
#include "runtime/runtime.h"

class QEventLoop;

namespace qv::desktop {

struct PlayOptions {
    /// Where the painter shows its painted windows: the screen position of their (0, 0), in pixels.
    QPoint origin;
    /// Shows the dialog as it runs.
    bool followed = false;
    /// What the trace calls the screenset.
    std::string name;
};

class TestPlayer : private Stage {
public:
    TestPlayer(Runtime& runtime, TestImage image, PlayOptions options = {});
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;
    ~TestPlayer() override;

    /// Shows the first window and returns when it closes or the dialog leaves. False when there is none to show.
    bool run();
    /// Ends a run that is still going, as closing the first window would.
    void stop();

    const TestData& data() const { return data_; }
    /// The windows that are shown, by object number.
    QMainWindow* window(std::size_t number) const { return played_.window(number); }
    QWidget* control(std::size_t number) const { return played_.control(number); }
    /// Only in a followed run.
    const DialogTrace* trace() const { return trace_.get(); }
    /// The trace of a run that has ended, for the person to read on: it stays until they close it.
    std::unique_ptr<DialogTrace> take_trace() { return std::move(trace_); }
    /// What the run reported of statements that it does not carry out, each once.
    const std::vector<std::string>& reports() const { return reports_; }

private:
    static std::vector<QPointer<QWidget>> pause_other_windows();
    void show_window(const ImageObject& window) override;
    std::size_t ask(const ImageObject& box) override;
    void refresh(const ImageObject& thing) override;
    void turn_to(const ImageObject& page) override;
    void leave() override;

    const ImageObject* first_window() const;
    void made(QWidget& widget, const ImageObject& control);
    bool key(const ImageObject& window, const QKeyEvent& key);
    void closed(const ImageObject& window);
    /// The control that the keyboard left hears of it, then the one that it reached.
    void focus_moved(const QWidget* to);
    /// Takes what the person did. Once the dialog is done with it, a run that shows no window any more has ended:
    /// nobody could close it or take it on.
    void answer(const std::function<void()>& event);
    void end_when_nothing_shows();
    void refresh_all();
    void report(PlayerText message, PlayerInserts inserts = {});

    Runtime& runtime_;
    TestImage image_;
    PlayOptions options_;
    TestData data_;
    PlayedObjects played_;
    std::unique_ptr<DialogTrace> trace_;
    DialogInterpreter dialog_;
    FieldBinder binder_;
    ControlMaker controls_;
    WindowBuilder windows_;
    std::unique_ptr<QEventLoop> loop_;
    std::size_t first_window_ = 0;
    std::size_t focused_ = 0;  ///< The control that has the focus, as the dialog heard it; 0 for none.
    int answering_ = 0;        ///< Events that are being answered, one within another.
    bool started_ = false;     ///< The first window has been asked for.
    std::vector<std::string> reports_;
};

}  // namespace qv::desktop
