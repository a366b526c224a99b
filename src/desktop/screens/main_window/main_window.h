// The painter's main window: the frame around the workspace, which the other screens furnish.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QWindow>

#include "desktop/screens/runtime/screenset.h"
#include "interfaces/painter/data_block.h"

namespace qv::desktop {

class MainWindow : public QMainWindow {
public:
    explicit MainWindow(ScreensetRun& run);

    GuiHandle handle() const { return handle_; }
    /// What the bars leave free. The form editor's workspace fills it.
    QWidget& workspace_area() const { return *area_; }
    /// Where the windows under design stand on the screen: the screen position of the workspace's (0, 0), in pixels.
    /// None in desktop mode, where they stand on the screen itself.
    std::optional<QPoint> painted_origin() const;
    /// The painted window that holds the design, if the workspace is shown.
    QWidget* design_surface() const;

    void open();
    /// Takes the keys from an editor or a test run that has handed back to the painter. A hidden window stays hidden,
    /// and a dialog that holds the painter back keeps them.
    void come_forward();
    /// In desktop mode the window is only as high as its bars.
    void follow_desktop_mode();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void report_size();
    void take_back_keys_left_behind();
    void take_back_keys();

    ScreensetRun& run_;
    PntDataBlock& data_;
    QWidget* area_;
    GuiHandle handle_;
    const bool portable_;
    int height_with_workspace_ = 0;
    QPointer<QWindow> had_keys_;      ///< A window that would hand the keys back.
    QPointer<QWidget> keys_back_to_;  ///< The window beside this one that a question of it stood over, if any.
    QMetaObject::Connection keys_gone_;
};

}  // namespace qv::desktop
