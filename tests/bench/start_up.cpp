// How soon the painter's main window is on the screen: from starting `qvpaint` with a design of a window of 100 push
// buttons to the mapping of its main window, on the X display that DISPLAY names, under a window manager. Each round
// is a fresh process, in a directory that is also its home, and ends when the window is there.
//
// QV_COMPARED_PAINTERS may name other builds' `qvpaint`, separated by colons, which are then measured beside this
// build's; with --benchmark_enable_random_interleaving=true and --benchmark_repetitions they are measured in turn.
#include <poll.h>
#include <sys/wait.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>

#include "runtime/environment.h"
#include "support/batch_run.h"
#include "support/screenset_files.h"
#include "support/temporary_directory.h"

namespace {

using Clock = std::chrono::steady_clock;

/// The top-level windows of the display as they are mapped, and which of them is a process's main window: a window
/// of the normal type that names the process as its owner and leaves its frame to the window manager (the start-up
/// window draws its own).
class WindowWatch {
public:
    WindowWatch() : connection_(xcb_connect(nullptr, nullptr)) {
        if (!connected()) return;
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        pid_ = atom("_NET_WM_PID");
        type_ = atom("_NET_WM_WINDOW_TYPE");
        normal_ = atom("_NET_WM_WINDOW_TYPE_NORMAL");
        frame_hints_ = atom("_MOTIF_WM_HINTS");
    }

    bool connected() const { return connection_ && xcb_connection_has_error(connection_.get()) == 0; }

    /// Forgets the windows mapped so far, those of earlier rounds among them.
    void forget() {
        sync();
        while (Event event{xcb_poll_for_event(connection_.get())}) {
        }
    }

    /// When the main window of `process` was mapped; nothing if it was not within `limit`. The windows are looked at
    /// only once the display has been quiet for a while: a question to the server while windows come up would hold up
    /// the events behind it, and with them the times taken.
    std::optional<Clock::time_point> main_window_mapped(pid_t process, Clock::duration limit) {
        constexpr auto quiet = std::chrono::milliseconds(300);
        const Clock::time_point deadline = Clock::now() + limit;
        std::vector<std::pair<Clock::time_point, xcb_window_t>> mapped;
        while (Clock::now() < deadline) {
            if (Event event{xcb_poll_for_event(connection_.get())}) {
                const auto* const map = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && map->event == root_) {
                    mapped.emplace_back(Clock::now(), map->window);
                }
                continue;
            }
            if (!connected()) return std::nullopt;
            if (wait_for_events(mapped.empty() ? deadline - Clock::now() : quiet)) continue;
            for (const auto& [when, window] : mapped) {
                if (holds_main_window(window, process, 2)) return when;
            }
            mapped.clear();
        }
        return std::nullopt;
    }

private:
    struct Free {
        void operator()(void* memory) const { std::free(memory); }
    };
    using Event = std::unique_ptr<xcb_generic_event_t, Free>;
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
    };

    bool wait_for_events(Clock::duration longest) {
        const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(longest).count();
        pollfd socket{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
        return poll(&socket, 1, static_cast<int>(std::max<long>(milliseconds, 0))) > 0;
    }

    /// Once the server has answered, every event before the question is in.
    void sync() {
        std::free(xcb_get_input_focus_reply(connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
    }

    xcb_atom_t atom(const char* name) {
        const auto cookie = xcb_intern_atom(connection_.get(), 0, static_cast<std::uint16_t>(std::strlen(name)), name);
        const std::unique_ptr<xcb_intern_atom_reply_t, Free> reply{
            xcb_intern_atom_reply(connection_.get(), cookie, nullptr)};
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::vector<std::uint32_t> cardinals(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        const auto cookie = xcb_get_property(connection_.get(), 0, window, property, type, 0, 32);
        const std::unique_ptr<xcb_get_property_reply_t, Free> reply{
            xcb_get_property_reply(connection_.get(), cookie, nullptr)};
        if (!reply || reply->format != 32) return {};
        const auto* const values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    /// The hints' first word says which of the others are given; the third is the decorations, 0 for none.
    bool frameless(xcb_window_t window) {
        constexpr std::uint32_t decorations_given = 2;
        const auto hints = cardinals(window, frame_hints_, frame_hints_);
        return hints.size() >= 3 && (hints[0] & decorations_given) != 0 && hints[2] == 0;
    }

    /// A window manager maps its frame, with the program's own window somewhere inside it.
    bool holds_main_window(xcb_window_t window, pid_t process, int depth) {
        const auto owner = cardinals(window, pid_, XCB_ATOM_CARDINAL);
        if (!owner.empty()) {
            if (owner.front() != static_cast<std::uint32_t>(process)) return false;
            const auto types = cardinals(window, type_, XCB_ATOM_ATOM);
            return std::ranges::count(types, normal_) != 0 && !frameless(window);
        }
        if (depth == 0) return false;
        const std::unique_ptr<xcb_query_tree_reply_t, Free> tree{
            xcb_query_tree_reply(connection_.get(), xcb_query_tree(connection_.get(), window), nullptr)};
        if (!tree) return false;
        const xcb_window_t* const children = xcb_query_tree_children(tree.get());
        for (int child = 0; child < xcb_query_tree_children_length(tree.get()); ++child) {
            if (holds_main_window(children[child], process, depth - 1)) return true;
        }
        return false;
    }

    std::unique_ptr<xcb_connection_t, Disconnect> connection_;
    xcb_window_t root_ = XCB_WINDOW_NONE;
    xcb_atom_t pid_ = XCB_ATOM_NONE;
    xcb_atom_t type_ = XCB_ATOM_NONE;
    xcb_atom_t normal_ = XCB_ATOM_NONE;
    xcb_atom_t frame_hints_ = XCB_ATOM_NONE;
};

std::vector<qv::test::WindowPlan> window_of_100_buttons() {
    qv::test::WindowPlan plan{"ORDERS", {}};
    for (int button = 0; button < 100; ++button) plan.buttons.push_back("ORDERS-PB-" + std::to_string(button));
    return {plan};
}

void start_up(benchmark::State& state, const std::string& painter) {
    WindowWatch watch;
    if (!std::getenv("DISPLAY") || !watch.connected()) return state.SkipWithError("no X display in DISPLAY");
    for ([[maybe_unused]] const auto iteration : state) {
        const qv::test::TemporaryDirectory home;
        qv::test::write_screenset(home / "orders.gs", window_of_100_buttons());
        // The window manager and the X server have the last round's windows to take down first.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        watch.forget();
        const Clock::time_point started = Clock::now();
        const qv::test::BatchRun run(painter, home.path(), {"orders.gs"});
        const auto mapped = watch.main_window_mapped(run.id(), std::chrono::seconds(20));
        run.kill();
        run.wait();
        if (!mapped) return state.SkipWithError("the main window did not come up within 20 s");
        state.SetIterationTime(std::chrono::duration<double>(*mapped - started).count());
    }
}

const int registered = [] {
    const auto add = [](const std::string& name, std::string painter) {
        benchmark::RegisterBenchmark(name.c_str(), start_up, std::move(painter))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(4);
    };
    add("start_up/this_build", qv::installation_directory() + "/bin/qvpaint");
    std::string_view others = std::getenv("QV_COMPARED_PAINTERS") ? std::getenv("QV_COMPARED_PAINTERS") : "";
    while (!others.empty()) {
        const std::string_view painter = others.substr(0, others.find(':'));
        if (!painter.empty()) add("start_up/" + std::string(painter), std::string(painter));
        others.remove_prefix(std::min(others.size(), painter.size() + 1));
    }
    return 0;
}();

}  // namespace
