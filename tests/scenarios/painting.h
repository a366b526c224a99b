// The whole painter, offscreen, with somebody working it. Each action returns when the painter waits again, be it in
// its main loop, for a place to be picked, or in a dialog. Places are in pixels.
#pragma once

#include <QMainWindow>
#include <gmock/gmock.h>

#include "desktop_support/test_desktop.h"
#include "fibre.h"
#include "support/screenset_files.h"
#include "support/working_directory.h"

inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << rect.width() << 'x' << rect.height() << " at " << rect.x() << ',' << rect.y();
}

namespace qv::test {

/// That a window of the painter's own lies within the free part of its screen, with the buttons that end it in sight.
void expect_within_screen(const QWidget& window);

class Painting : public testing::Test, public TestDesktop {
public:
    /// Leaves a painter that still runs, without saving.
    void TearDown() override;

    /// Before the start: an option that overrides the product's.
    void configure(const std::string& key, const std::string& value);
    void start(const Names& arguments = {});
    bool running() const { return painter_ && !outcome_; }
    /// Of a painter that has ended.
    bool succeeded() const { return outcome_ == true; }
    /// Has the painter take what `person` was told to do.
    void settle();

    /// An item of the main menus, by its words: `choose("File", "Save As")`.
    void choose(const std::string& menu, const std::string& item);
    /// The same with the Control key held down as the item is chosen.
    void choose_holding_control(const std::string& menu, const std::string& item);
    /// Presses a button of the message box that is up, and returns the box's text.
    std::string answer(QMessageBox::StandardButton button);
    void choose_file(const std::string& name);
    void cancel_dialog();
    void save_as(const std::string& name);
    /// Saves as `name` in a folder where nothing can be written, and returns the message that says so.
    std::string fail_to_save_as(const std::string& name);
    void open(const std::string& name);

    /// In the workspace.
    void draw_window(const QRect& bounds = {20, 20, 420, 300}, const std::string& item = "Window");
    /// Picks a kind from the Create menu and places it in a window, with its default size or with this one.
    void draw(const std::string& item, const std::string& window, QPoint place, QSize size = {});
    void click(const std::string& object, QPoint place = {4, 4}, Qt::MouseButton button = Qt::LeftButton);
    void drag(const std::string& object, QPoint from, QPoint by, Qt::MouseButton button = Qt::LeftButton);
    void type(Qt::Key key);

    QMainWindow& main_window();
    std::string title();
    /// All that the status line says.
    std::string status();
    /// A separator is "-".
    Names items_of(const std::string& menu);
    bool dialog_is_up() const;
    /// The modal one, or else one that lets the painter go on.
    QWidget* front_dialog() const;
    /// The same, once one is up: the painter may first wait for another program, as it waits for the object server.
    /// Null, and the test fails, when none comes up within a person's patience.
    QWidget* awaited_dialog();
    /// A message box that is up or comes up, be it modal or one that stands beside a window that lets the painter go
    /// on; null, and the test fails, when none does.
    QMessageBox* awaited_message_box();
    /// Of the painter's windows that are shown, the first whose title begins so.
    static QWidget* shown_window(const QString& title);
    /// Of the shown editor whose title begins so, the text put in place of what it held, as a person types it; null,
    /// and the test fails, when no such editor is shown.
    static QWidget* type_in_editor(const QString& title, const QString& text);
    /// The push button of the window that is labelled so, its mnemonic aside.
    static void click_button(QWidget& window, const QString& label);
    /// The help window, if it is shown.
    static QWidget* help_window() { return shown_window("Quovant Help"); }
    /// The page that the shown help window has chosen; empty when there is none.
    static std::string help_page();
    /// Of a window or a control that is on the surface; none for any other name.
    GuiHandle handle_of(const std::string& name);
    /// In its parent.
    QRect bounds_of(const std::string& name);
    SavedScreenset saved(const std::string& name) { return SavedScreenset::read(directory / name); }

private:
    QPoint in_workspace(QPoint place);
    template <typename Found>
    Found* awaited(Found* (*find)(), const std::string& what);

    WorkingDirectory here_{directory.path()};
    std::string options_;
    std::unique_ptr<Fibre> painter_;
    std::optional<bool> outcome_;
};

}  // namespace qv::test
