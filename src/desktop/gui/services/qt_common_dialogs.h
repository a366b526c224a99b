// The standard dialogs, on Qt.
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>

#include "desktop/gui/gui.h"
#include "interfaces/common_dialogs.h"

namespace qv::desktop {

// One progress run at a time is kept here, from the first show_progress to close_progress. The
// other dialogs live only within their own call.
class QtCommonDialogs : public CommonDialogs {
public:
    explicit QtCommonDialogs(Gui& gui);
    ~QtCommonDialogs() override;

    MessageAnswer show_message(GuiHandle owner, MessageStyle style, std::string_view title,
                               std::string_view text) override;
    std::optional<std::string> choose_file(const FileDialogRequest& request) override;
    std::optional<std::uint32_t> choose_colour(GuiHandle owner, CustomColours& custom) override;
    bool show_progress(int percent, std::string_view text, bool can_stop) override;
    void close_progress() override;

private:
    void open_progress(bool can_stop);

    Gui& gui_;
    // A child of another window, which may delete it first; the pointer then turns null by itself.
    QPointer<QProgressDialog> progress_;
    // Invalid between runs; the first show_progress of a run starts it.
    QElapsedTimer working_since_;
    QTimer abandoned_;  ///< Not every caller says when it has finished.
};

}  // namespace qv::desktop
