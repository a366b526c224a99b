/*
 * Builds screenset files from plain lists of names and turns saved files back into such lists.
 * Writing and reading each use a TestScreenset that lives for that one call, so nothing carries
 * over between them except the file itself. Writing adds the windows in plan order, then sets the
 * header and saves; reading loads the file, then selects each window in turn to collect its
 * control names.
 */
#include "support/screenset_files.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "interfaces/lat2_control_records.h"
#include "support/test_screenset.h"

namespace qv::test {
namespace {

void add(TestScreenset& database, const WindowPlan& plan) {
    constexpr std::uint32_t titled_and_sizable = 0xB;
    const StoreHandle window = database.add_window(plan.name);
    const FsiObjectBlock frame{.x = 64, .y = 64, .width = 1600, .height = 1200, .style = titled_and_sizable};
    EXPECT_TRUE(database.windows.update(window, frame, plan.name));

    for (int i = 0; i < std::ssize(plan.buttons); ++i) {
        // Four buttons fill a row. Button 5, for example, lands at x = 64 + 352 * 1 = 416 and y =
        // 128 + 128 * 1 = 256.
        ControlRecord button{.kind = ControlKind::push_button, .x = 64 + 352 * (i % 4), .y = 128 + 128 * (i / 4)};
        button.width = 320;
        button.height = 96;
        if (std::ranges::count(plan.group_starts, plan.buttons[i]) > 0) {
            button.style = number_of(ControlStyle::starts_group);
        }
        const StoreHandle slot =
            database.add_control(plan.buttons[i], button, {.items = LabelItem{plan.buttons[i]}.encode()});
        // The dialog is keyed by the slot, so the control has to be added first. Lines planned for
        // a name that is not among the buttons are not stored.
        if (const auto lines = plan.dialog.find(plan.buttons[i]); lines != plan.dialog.end()) {
            database.put_dialog({DialogLevel::control, window, slot}, lines->second);
        }
    }
    for (int i = 0; i < std::ssize(plan.bitmaps); ++i) {
        // Sixteen buttons take four rows and end at y = 608, just above this row; a seventeenth
        // would start at 640 as well.
        ControlRecord bitmap{.kind = ControlKind::bitmap, .x = 64 + 352 * i, .y = 640};
        bitmap.width = 96;
        bitmap.height = 96;
        database.add_control(plan.bitmaps[i], bitmap, {.items = LabelItem{"logo"}.encode()});
    }
}

}  // namespace

void write_screenset(const std::string& path, const std::vector<WindowPlan>& windows) {
    TestScreenset database;
    for (const WindowPlan& plan : windows) add(database, plan);
    if (!windows.empty()) database.change_header([&](DbHeadRecord& header) { header.first_window = windows[0].name; });
    EXPECT_TRUE(database.screenset.save(path));
}

SavedScreenset SavedScreenset::read(const std::string& path) {
    TestScreenset database;
    const DbOutcome outcome = database.screenset.load(path);
    // A load that only warns still counts as loaded. After any other error the result keeps its
    // defaults, with `loaded` false.
    if (!outcome && !is_load_warning(outcome.error())) return {};

    const DbHeadRecord header = *database.header.read();
    SavedScreenset saved{true, header.screenset_id.str(), header.first_window.str()};
    for (const StoredObject& window : *database.windows.all()) {
        // control_names() lists the controls of the current object, so each window must be
        // selected before it is asked.
        EXPECT_TRUE(database.windows.select(window.handle));
        saved.windows[window.name.str()] = database.control_names();
    }
    return saved;
}

}  // namespace qv::test
