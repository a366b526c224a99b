// The window of `qvhelp`: the list of pages, and beside it the help browser showing one.
#pragma once

#include <QListWidget>
#include <QTimer>

#include "desktop/gui/gui.h"
#include "desktop/help/help_pages.h"

namespace qv::desktop {

class HelpWindow : public QWidget {
public:
    HelpWindow(Gui& gui, QWidget* owner);
    ~HelpWindow() override;

    /// The contents, for a topic that no page answers.
    void show_topic(std::uint32_t topic);
    /// The contents, with the keyboard in the list of subjects, where typing a title's first letters finds it.
    void show_subjects();

private:
    /// Where the window's corner goes for it to open over the middle of the painter.
    QPoint centred_on_owner() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void show_page();
    void send(std::string_view command, std::string_view text = {});

    Gui& gui_;
    std::vector<HelpPage> pages_;
    QListWidget* list_ = new QListWidget;
    QWidget* host_ = new QWidget;
    GuiHandle host_handle_;
    QTimer layout_due_;
    bool showing_ = false;
};

}  // namespace qv::desktop
