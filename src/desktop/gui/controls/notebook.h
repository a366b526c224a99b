// A notebook. It shows the window of one page at a time, and turns to another when its tab is pressed.
#pragma once

#include "desktop/gui/controls/control.h"
#include "desktop/gui/controls/notebook_widget.h"

namespace qv::desktop {

class Notebook : public Control {
public:
    Notebook(GuiObject& parent, const Lat2NotebookRecord& record);

    NotebookWidget& book() const { return static_cast<NotebookWidget&>(widget()); }
    void place(const GuiRect& bounds) override;
    void present(GuiObject& child) override;

    /// Where the page stands, from 0.
    std::optional<int> index_of(PageId page) const;
    int page_count() const { return static_cast<int>(pages_.size()); }
    GuiHandle window_at(int index) const { return pages_[static_cast<std::size_t>(index)].window; }

    PageId insert_page(int index, const QString& status_text);
    void remove_page(int index);
    void attach(int index, GuiHandle window);
    void turn_to(int index);
    /// Fits each page's window to the page area, shows the current one, and names each by its tab.
    void show_pages();

private:
    struct Page {
        PageId id;
        GuiHandle window = GuiHandle::none;
    };

    void mouse(QWidget& part, const QMouseEvent& event) override;

    std::vector<Page> pages_;
    std::uint32_t last_page_ = 0;
    GuiHandle shown_last_ = GuiHandle::none;  ///< The window that was seen when it was detached.
};

}  // namespace qv::desktop
