// The tool bar, the alignment bar and the palette. Bar controls build them; this says which item each tool stands for.
#pragma once

#include <QToolBar>

#include "desktop/screens/painter/painter_screens.h"
#include "desktop/screens/painter/screen_text.h"

namespace qv::desktop {

class Bars : public Screen {
public:
    explicit Bars(PainterScreens& screens);

    void refresh() override;
    std::optional<Reply> take(const QueuedEvent& queued) override;

private:
    struct Bar {
        QToolBar* widget;
        std::uint16_t first_event;
        Item shown_by;
        std::span<const Item> items;
        QList<QAction*> tools;
    };

    GuiHandle add(std::string_view control, ScreenText title, Bar bar);
    void add_control_classes();
    void refresh_tools(const Bar& bar);
    void place_palette();

    PainterScreens& screens_;
    std::vector<Bar> bars_;
    QToolBar* palette_ = nullptr;
    Qt::ToolBarArea palette_area_ = Qt::NoToolBarArea;
};

}  // namespace qv::desktop
