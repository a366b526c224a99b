// The scrolling window, inside the caller's, that shows one page. What is drawn in it stays, so it is drawn once.
#pragma once

#include <list>

#include "auxiliary/help/document.h"
#include "auxiliary/help/loading_display.h"
#include "auxiliary/help/style_table.h"
#include "auxiliary/help/window_callback.h"

namespace qv::help {

inline constexpr std::string_view browser_event_entry = "HTEvent";

class BrowserWindow {
public:
    /// False when it cannot be created. `view` is the size of what is seen of the page.
    BrowserWindow(GuiClient& gui, const StyleTable& styles, GuiHandle host, GuiSize view, Extent page);
    ~BrowserWindow();
    BrowserWindow(const BrowserWindow&) = delete;
    BrowserWindow& operator=(const BrowserWindow&) = delete;

    explicit operator bool() const { return handle_ != GuiHandle::none; }

    /// Pictures named without a folder are looked for in `page_folder`.
    void draw(const Document& document, LoadingDisplay& loading, std::string_view page_folder);
    void scroll(ScrollAction action);

private:
    void listen_to(GuiHandle host);
    void draw_text(const LineRecord& record);
    void underline(const LineRecord& record);

    GuiClient& gui_;
    const StyleTable& styles_;
    GuiHandle handle_;
    GuiSize line_step_;
    GuiSize page_step_;
    std::list<WindowCallback> callbacks_;
};

}  // namespace qv::help
