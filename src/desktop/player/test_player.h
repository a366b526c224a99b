// The test run: plays the run-time image of a screenset under design as its application would see it. It shows the
// first window with live controls bound to a private data block, carries out the dialog and returns when the first
// window closes. The same player serves every way in which a test run is started.
#pragma once

#include <map>
#include <memory>

#include <QPointer>

#include "desktop/player/test_data.h"
#include "runtime/runtime.h"

class QEventLoop;
class QMainWindow;
class QWidget;
class QAction;

namespace qv::desktop {

class TestPlayer {
public:
    TestPlayer(Runtime& runtime, TestImage image);
    TestPlayer(const TestPlayer&) = delete;
    TestPlayer& operator=(const TestPlayer&) = delete;
    ~TestPlayer();

    /// Shows the first window and returns when it closes or the dialog leaves. False when there is none to show.
    bool run();
    /// Ends a run that is still going, as closing the first window would.
    void stop();

    const TestData& data() const { return data_; }
    /// The windows that are shown, by object number.
    QMainWindow* window(std::size_t number) const;
    QWidget* control(std::size_t number) const;
    /// What the run reported of statements that it does not carry out.
    const std::vector<std::string>& reports() const { return reports_; }

private:
    struct Context {
        const ImageObject* window = nullptr;
        const ImageObject* control = nullptr;
        std::uint32_t event_data = 0;
    };
    class Statements;
    friend class Statements;

    QMainWindow* open_window(const ImageObject& window);
    void add_menus(QMainWindow& shown, const ImageObject& window);
    void add_texts(QWidget& canvas, const ImageObject& window);
    QWidget* make_control(QWidget& canvas, const ImageObject& control);
    void bind(QWidget& widget, const ImageObject& control);
    void style(QWidget& widget, const ImageObject& object);

    /// Looks for the event in the control's dialog, then the window's, then the screenset's.
    void raise(DialogEventCode code, Context context);
    bool run_procedure(std::size_t number, Context context);
    void execute(ConstBytes tokens, const ImageDialog& dialog, Context context);

    void refresh(const ImageObject& thing);
    void refresh_all();
    void closed(const ImageObject& window);
    void report(std::string text);

    Runtime& runtime_;
    TestImage image_;
    TestData data_;
    std::map<std::size_t, QPointer<QMainWindow>> windows_;
    std::map<std::size_t, QPointer<QWidget>> controls_;
    std::map<std::pair<std::size_t, std::size_t>, QPointer<QAction>> menu_items_;  ///< By window and procedure.
    std::unique_ptr<QEventLoop> loop_;
    std::size_t first_window_ = 0;
    long double register_ = 0;
    int depth_ = 0;
    bool leaving_ = false;
    bool refreshing_ = false;
    std::vector<std::string> reports_;
};

}  // namespace qv::desktop
