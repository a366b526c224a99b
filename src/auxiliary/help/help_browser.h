// The program `SHOWHTML`: shows one HTML file at a time, inside a window of its caller.
#pragma once

#include "auxiliary/help/browser_window.h"
#include "interfaces/showhtml_command_block.h"
#include "runtime/runtime.h"

namespace qv {

class HelpBrowser {
public:
    explicit HelpBrowser(Runtime& runtime) : runtime_(runtime), gui_(runtime.programs) {}

    void call(std::uint32_t instance, ShowHtmlCommandBlock& block);
    /// `HTEvent`
    void handle_event(const Lat2EventRecord& event);

private:
    /// The numbers of the texts in the message set "help".
    enum class Text : unsigned {
        loading = 1,
    };

    ShowHtmlStatus run(std::uint32_t instance, const ShowHtmlCommandBlock& block);
    ShowHtmlStatus show(GuiHandle host, std::string_view file_name);
    GuiSize view_size_in(GuiSize host);
    void switch_font_mapping(bool on);

    Runtime& runtime_;
    GuiClient gui_;
    help::FontSettings fonts_;
    std::optional<help::StyleTable> styles_;
    std::optional<help::BrowserWindow> window_;
};

}  // namespace qv
