#include "support/screenset_files.h"

#include <gtest/gtest.h>

#include "database/client/control_client.h"
#include "database/client/header_client.h"
#include "database/client/screenset_client.h"
#include "database/client/window_client.h"
#include "interfaces/stored_items.h"
#include "library/library.h"
#include "support/test_runtime.h"

namespace qv::test {
namespace {

struct OwnDatabase : TestRuntime {
    OwnDatabase() { EXPECT_TRUE(screenset.open({ScreensetHeader::usual_tag, {}, 4, 4, 4, 4}, "3.0.01")); }

    void add(const WindowPlan& plan) {
        constexpr std::uint32_t titled_and_sizable = 0xB;
        const StoreHandle window =
            *windows.add({.x = 64, .y = 64, .width = 1600, .height = 1200, .style = titled_and_sizable}, plan.name);
        EXPECT_TRUE(windows.put_title(window, plan.name));
        EXPECT_TRUE(windows.select(window));
        for (int i = 0; const std::string& name : plan.buttons) {
            ControlRecord button{.kind = ControlKind::push_button, .x = 64 + 352 * (i % 4), .y = 128 + 128 * (i / 4)};
            button.width = 320;
            button.height = 96;
            VariableData data;
            data.items = LabelItem{name}.encode();
            EXPECT_TRUE(controls.put_data(*controls.add(button, name), data.encode()));
            ++i;
        }
        EXPECT_TRUE(windows.store_controls());
    }

    Library library{runtime};
    ScreensetClient screenset{library.database()};
    HeaderClient header{library.database()};
    WindowClient windows{library.database()};
    ControlClient controls{library.database()};
};

}  // namespace

void write_screenset(const std::string& path, const std::vector<WindowPlan>& windows) {
    OwnDatabase database;
    for (const WindowPlan& plan : windows) database.add(plan);
    DbHeadRecord header = *database.header.read();
    if (!windows.empty()) header.first_window = windows.front().name;
    EXPECT_TRUE(database.header.write(header));
    EXPECT_TRUE(database.screenset.save(path));
}

SavedScreenset SavedScreenset::read(const std::string& path) {
    OwnDatabase database;
    const DbOutcome outcome = database.screenset.load(path);
    if (!outcome && !is_load_warning(outcome.error())) return {};

    const DbHeadRecord header = *database.header.read();
    SavedScreenset saved{true, header.screenset_id.str(), header.first_window.str()};
    for (const StoredObject& window : *database.windows.all()) {
        Names& names = saved.windows[window.name.str()];
        EXPECT_TRUE(database.windows.select(window.handle));
        for (const StoredControl& control : *database.controls.all()) names.push_back(control.name.str());
    }
    return saved;
}

}  // namespace qv::test
