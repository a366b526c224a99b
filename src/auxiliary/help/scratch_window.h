// A window that is never shown, in which a page is measured while it is laid out.
#pragma once

#include <string>

#include "auxiliary/help/style_table.h"

namespace qv::help {

class ScratchWindow {
public:
    /// False when it cannot be created.
    ScratchWindow(GuiClient& gui, GuiSize size);
    ~ScratchWindow();
    ScratchWindow(const ScratchWindow&) = delete;
    ScratchWindow& operator=(const ScratchWindow&) = delete;

    explicit operator bool() const { return handle_ != GuiHandle::none; }
    GuiHandle handle() const { return handle_; }
    int width() const { return width_; }

private:
    GuiClient& gui_;
    GuiHandle handle_;
    int width_;
};

/// A picture that a page names without a folder is in the page's own folder.
std::string picture_beside(std::string_view page_folder, std::string_view file_name);

class WindowTypesetter : public Typesetter {
public:
    WindowTypesetter(GuiClient& gui, const ScratchWindow& window, const StyleTable& styles, std::string page_folder)
        : gui_(gui), window_(window), styles_(styles), page_folder_(std::move(page_folder)) {}

    StyleMetrics metrics(Style style) const override { return styles_.metrics(style); }
    int width(Style style, std::string_view text) override;
    std::size_t fit(Style style, std::string_view text, int room) override;
    std::optional<Extent> picture_size(std::string_view file_name) override;

private:
    void select(Style style);

    GuiClient& gui_;
    const ScratchWindow& window_;
    const StyleTable& styles_;
    std::string page_folder_;
    std::optional<Style> selected_;
};

}  // namespace qv::help
