// The form editor as the painter uses it, over the real store, database and desktop, with a person at the keys.
#pragma once

#include <deque>

#include <gmock/gmock.h>

#include "database/client/screenset_client.h"
#include "desktop_support/test_desktop.h"
#include "interfaces/text_list.h"
#include "interfaces/winx_parm_block.h"

namespace qv {

inline void PrintTo(const GuiRect& box, std::ostream* out) {
    *out << '(' << box.x << ", " << box.y << ") " << box.width << " x " << box.height;
}

inline void PrintTo(const GuiPoint& point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

inline void PrintTo(FemStatus status, std::ostream* out) {
    *out << number_of(status);
}

}  // namespace qv

namespace qv::test {

using F = FemFunction;
using Type = FemObjectType;
using Picture = QImage;

constexpr FemStatus status_of(FsiStatus status) {
    return static_cast<FemStatus>(status);
}

struct KindFunctions {
    F create, remove, get, apply, select, move, size;
};
KindFunctions functions_of(Type type);

struct ShownControl {
    GuiHandle window;
    std::string name;
    ControlRecord record;
    ByteBuffer data;
};

/// The screenset starts with a grid of 8 pixels, the field TITLE, and the group LINES of PRICE and ITEM. Distances
/// that the person drags are in pixels; everything else is in generic units.
struct Designer : testing::Test, TestDesktop {
    Designer();
    ~Designer() override;

    // Calls. The block and the three records carry their values from one to the next.

    FemStatus call(F function);
    FemStatus call_alone(F function);
    template <Record T>
    T& second_as() {
        return *view_as<T>(second);
    }
    /// Into the third record; returns the length.
    std::uint16_t set_text(std::string_view words);
    std::string text() const { return std::string(trim_right(before_nul(as_text(third)))); }
    void set_picture(std::string_view picture);
    void clear_records();

    /// One distance for each outline that the next call tracks.
    void will_drag(std::initializer_list<GuiPoint> distances) {
        drags.insert(drags.end(), distances.begin(), distances.end());
    }
    /// The person clicks there instead, in pixels of `window`.
    void will_click_at(GuiPoint place) { click = place; }
    void will_give_up() { drags.emplace_back(); }
    /// An entry that offers each call to `handler` first, which returns whether it has dealt with it.
    Entry intercepting(std::string name, std::function<bool(Arguments)> handler);

    // Steps of the painter. Each leaves what it made or named selected, and its window in `window`.

    void start_form_editor();
    GuiHandle draw_window();
    GuiHandle draw_dialog_box();
    FemStatus show(StoreHandle stored_window);
    void select_window(GuiHandle handle);
    void enter_page(GuiHandle page);
    void prepare_create(Type type);
    /// The outline is moved by `distance` and, for the kinds that are drawn out, enlarged by `growth`.
    GuiHandle create(Type type, GuiPoint distance, GuiPoint growth = {});
    void select(Type type, GuiHandle control);
    void toggle(GuiHandle control);
    void get(Type type, GuiHandle control);

    /// The database also builds the run-time image, and so needs real dialogs; the store takes any.
    enum class Saver { database, store };
    void save(Saver saver = Saver::database);
    /// Shows the same window again.
    void save_and_reopen(Saver saver = Saver::database);

    // What there is to see.

    StoreHandle record() { return record_of(window); }
    StoreHandle record_of(GuiHandle painted_window);
    GuiHandle window_named(const FsiName& name);
    std::vector<ShownControl> stored_controls();
    std::vector<std::string> control_names();
    void put_data(StoreHandle slot, const ByteBuffer& data);
    bool exists(GuiHandle object) { return static_cast<bool>(gui.windows.read(object)); }
    GuiRect bounds(GuiHandle object) { return gui.windows.read(object)->bounds.rect(); }
    /// Of `window`, without the marks of what is selected.
    Picture picture();
    Picture picture_as_it_is();

    StoreClient store{library.store()};
    ScreensetClient screenset{library.database()};
    ScopedHeap heap{runtime.heaps};
    FemParmBlock block;
    std::array<std::uint8_t, 512> second{};
    std::array<std::uint8_t, 256> third{};
    std::array<std::uint8_t, 256> fourth{};
    GuiHandle main_window = open_main_window();
    GuiHandle workspace = GuiHandle::none;
    GuiHandle window = GuiHandle::none;
    /// Nothing stands for Escape.
    std::deque<std::optional<GuiPoint>> drags;
    std::optional<GuiPoint> click;

private:
    void add_fields();
    void press_keys_for(const TrackRecord& tracking);
};

}  // namespace qv::test
