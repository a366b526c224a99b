/*
 * Carries out the commands of a block: showing a page, closing it, and choosing fonts. To show
 * one, the page is first measured and laid out with the help of a scratch window, and only then is
 * the visible window created and drawn. `window_` holds the page on show, if there is one; it
 * outlives the call, and events that arrive later scroll it or drop it.
 */
#include "auxiliary/help/help_browser.h"

#include <filesystem>

#include "auxiliary/help/html_parser.h"
#include "auxiliary/help/scratch_window.h"
#include "interfaces/font_map_request.h"
#include "runtime/whole_files.h"

namespace qv {

using namespace help;

void HelpBrowser::call(std::uint32_t instance, ShowHtmlCommandBlock& block) {
    // The capitals are written back into the block, and `run` compares the command in that form.
    block.command = to_upper(block.command.padded());
    block.status = run(instance, block);
}

void HelpBrowser::handle_event(const Lat2EventRecord& event) {
    if (!window_) return;
    if (event.type == EventType::scroll_request) {
        window_->scroll(load_padded<ScrollAction>(event.detail.bytes));
    } else if (event.window().change == WindowChange::destroyed) {
        // Dropping the window here also makes later events return at the top.
        window_.reset();
    }
}

ShowHtmlStatus HelpBrowser::run(std::uint32_t instance, const ShowHtmlCommandBlock& block) {
    namespace command = showhtml_command;
    const std::string_view given = block.command.view();

    if (given == command::show) {
        // Set before the page is shown, so that the calls to the GUI below are made for this
        // instance.
        gui_.caller.set_instance(instance);
        return show(block.host_window, block.text.view());
    }
    if (given == command::quit) {
        window_.reset();
    } else if (given == command::mapping_on || given == command::mapping_off) {
        switch_font_mapping(given == command::mapping_on);
    } else if (given == command::proportional_font || given == command::fixed_font) {
        FontChoice& font = given == command::fixed_font ? fonts_.fixed : fonts_.proportional;
        // Only noted here; `show` uses the fonts when it makes the styles.
        font = {block.text.view(), block.font_size()};
    } else if (given == command::side_text) {
        fonts_.side_text = block.text;
    } else {
        return ShowHtmlStatus::unknown_command;
    }
    return ShowHtmlStatus::done;
}

ShowHtmlStatus HelpBrowser::show(GuiHandle host, std::string_view file_name) {
    // The old page goes first, so a show that fails leaves no page on the screen.
    window_.reset();
    const GuiSize host_size = gui_.windows.read(host).value_or({}).bounds.rect().size();
    // Lives until the end of this method, because the typesetter below measures with it.
    const ScratchWindow scratch(gui_, host_size);
    if (!scratch) return ShowHtmlStatus::no_window;
    // Made at the first show, when there is a window to make them with, and kept for the later
    // ones.
    if (!styles_) styles_.emplace(gui_, scratch.handle(), fonts_);

    const GuiSize view = view_size_in(host_size);
    const std::string loading_text = runtime_.messages.text("help", number_of(Text::loading)).value_or("");
    LoadingDisplay loading(gui_, host, {host_size.width, view.height}, styles_->metrics(Style::normal).char_height,
                           runtime_.system.is_windows(), loading_text);
    const auto path = runtime_.file_names.locate(file_name);
    const auto html = read_file(runtime_.files, path.value_or(""));
    // A file that is too large gets a status of its own; any other failure counts as not read.
    if (!html)
        return html.error() == FileStatus::too_large ? ShowHtmlStatus::no_line_store : ShowHtmlStatus::file_not_read;

    const std::string page_folder = std::filesystem::path(*path).parent_path().string();
    WindowTypesetter typesetter(gui_, scratch, *styles_, page_folder);
    // Laid out to the width of the view, not of the host, so that lines wrap clear of the scroll
    // bar.
    const Document document = format_html(as_text(*html), typesetter, view.width,
                                          [&](std::size_t read) { loading.show_reading(read, html->size()); });

    // The new window is tested as soon as it is made; a failed one is dropped, so that no event
    // finds an empty window.
    if (!window_.emplace(gui_, *styles_, host, view, document.size)) {
        window_.reset();
        return ShowHtmlStatus::no_window;
    }
    window_->draw(document, loading, page_folder);
    // A page that was cut short is still shown; the status merely tells the caller.
    return document.truncated ? ShowHtmlStatus::truncated : ShowHtmlStatus::done;
}

/// Room is left for a border and for both scroll bars.
GuiSize HelpBrowser::view_size_in(GuiSize host) {
    // The same allowance is taken from both directions. With a border of 1 and a bar of 17 it is
    // 19, so a host of 640 by 480 leaves 621 by 461.
    const int allowance =
        2 * gui_.windows.frame(GuiHandle::none).value_or({}).border + gui_.controls.scroll_bar_thickness();
    // A host smaller than the allowance gives 0, never a negative size.
    return {std::max(host.width - allowance, 0), std::max(host.height - allowance, 0)};
}

void HelpBrowser::switch_font_mapping(bool on) {
    FontMapRequest request{.function = on ? FontMapFunction::switch_on : FontMapFunction::switch_off};
    runtime_.programs.call(font_map_program, {bytes_of(request)});
}

}  // namespace qv
