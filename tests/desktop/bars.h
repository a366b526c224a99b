// The bar controls on windows of their own: the windows that they serve, the tools that they make there and the
// events that they post.
#pragma once

#include <QMainWindow>
#include <QToolBar>
#include <gmock/gmock.h>

#include "controls/bars/bar_template.h"
#include "desktop/gui/adoption.h"
#include "desktop_support/test_desktop.h"

namespace qv::test {

using controls::BarDefinition;
using controls::MenuRecordType;
using controls::ToolButtonRecord;

struct Tool {
    QImage picture;
    std::string tip;
};

struct BarControls : testing::Test, TestDesktop {
    BarControls() { (void)open_main_window(); }

    GuiHandle add_main_window() {
        windows.push_back(std::make_unique<QMainWindow>());
        windows.back()->resize(800, 600);
        windows.back()->show();
        return desktop::adopt(desktop.gui(), *windows.back());
    }

    /// Those of the tool bar that the bar control made in a new window.
    std::vector<Tool> tools_of(const BarDefinition& definition) {
        BarCreateRecord record{.control_id = 1, .window = add_main_window()};
        bars.push_back(std::make_unique<BarTemplate>(runtime, library.desktop(), definition));
        bars.back()->create(record);
        return tools_in(*windows.back());
    }

    static std::vector<Tool> tools_in(const QMainWindow& window) {
        std::vector<Tool> tools;
        for (const QToolBar* const bar : window.findChildren<QToolBar*>()) {
            for (const QAction* const action : bar->actions()) {
                if (!action->isSeparator())
                    tools.push_back({action->icon().pixmap(16).toImage(), action->toolTip().toStdString()});
            }
        }
        return tools;
    }

    /// Two items under the pull-down.
    static BarDefinition bar_with(std::vector<ToolButtonRecord> buttons) {
        return {.name = "TESTBAR",
                .message_set = "qvpaint",
                .items = {{MenuRecordType::submenu}, {MenuRecordType::item, 281, 1}, {MenuRecordType::item, 282, 2}},
                .buttons = std::move(buttons)};
    }

    static constexpr WindowStyles titled{WindowStyle::title_bar, WindowStyle::system_menu, WindowStyle::size_border,
                                         WindowStyle::visible};

    /// A window made through the GUI interface, as a program of the screenset's would make it.
    GuiHandle painted_window() {
        const GuiHandle window = *gui.windows.create(GuiHandle::none, {Lat2Bounds::of({80, 80, 2400, 1600}), titled});
        desktop.gui().events.pump();
        return window;
    }

    const QWidget& frame_of(GuiHandle window) { return desktop.gui().objects.find(window)->widget(); }

    std::vector<UserControlEvent> posted() {
        std::vector<UserControlEvent> events;
        while (auto queued = desktop.gui().events.take(
                   [](const desktop::QueuedEvent& event) { return event.request.type() == typeid(UserControlEvent); }))
            events.push_back(std::any_cast<UserControlEvent>(queued->request));
        return events;
    }

    /// A text goes to the section of messages.
    BarCallRecord call_status_bar(ObjectRef bar, std::string_view function, std::string_view text = {},
                                  std::string_view second_text = {}) {
        BarCallRecord record{
            .object = bar, .function_name = function, .menu_index = 1, .text = text, .second_text = second_text};
        Text<8> unused;
        runtime.programs.call(bar_name::status_bar, {bytes_of(unused), bytes_of(record)});
        return record;
    }

    std::vector<std::unique_ptr<QMainWindow>> windows;
    std::vector<std::unique_ptr<BarTemplate>> bars;
};

}  // namespace qv::test
