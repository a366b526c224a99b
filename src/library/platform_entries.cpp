/*
 * Enters the names of the platform services and decides, for each call, what part the desktop
 * module plays. The screenset and trap entries try to load it and then call the same kind of name
 * in the desktop's own table, which is separate from the run-time's. The waiting input and
 * PosOnScreen use a desktop only if one is already running. The lambdas keep a pointer to the
 * PlatformPrograms object, which must therefore stay in place while its names can be called.
 */
#include "library/platform_entries.h"

#include "interfaces/painter/control_block.h"
#include "interfaces/test_control_block.h"
#include "platform/bridge/object_server.h"
#include "platform/entry/lattis2.h"
#include "platform/extension/qvwinx.h"
#include "platform/extension/qvx.h"
#include "platform/pos_on_screen.h"
#include "platform/services/qverror.h"
#include "platform/services/qvindicp.h"
#include "platform/services/qvvxdir.h"

namespace qv {
namespace {

/// The programs of the desktop module. The first call of any of them loads it.
constexpr std::array desktop_programs{
    "LAT2NT",
    "QVRegisterCD",
    "qvhelp",
    "GXHOST",
    "LAT2CLIB",
    "L2C-fromL2Handle",
    "L2C-runUntilEmpty",
    "L2C-processSingleMessage",
    "QV-input-waiting",
    "QV-await-input",
    "QV-run-ended",
    "qvoo",
};

/// Keeps the windows alive while the bridge waits for the object server; without windows there is nothing to do.
class DesktopInput : public platform::WaitingInput {
public:
    explicit DesktopInput(DesktopLoader& desktop) : desktop_(desktop) {}

    bool pump() override {
        // The desktop's program writes its answer into this variable, so the zero set here is what
        // counts when no desktop is running.
        Native<std::uint32_t> waiting = 0;
        if (desktop_.running()) desktop_.running()->programs().call("QV-input-waiting", {bytes_of(waiting)});
        return waiting != 0;
    }
    bool await(SharedSignal& signal, std::chrono::milliseconds patience) override {
        if (!desktop_.running()) return WaitingInput::await(signal, patience);
        // A signal that has already been given is taken at once, without entering the desktop's
        // wait.
        if (signal.take(std::chrono::milliseconds(0))) return true;
        Native<std::uint32_t> milliseconds = static_cast<std::uint32_t>(patience.count());
        desktop_.running()->programs().call("QV-await-input", {bytes_of(milliseconds)});
        // The outcome of the desktop's call is not looked at; only this second look at the signal
        // decides. False therefore means "not yet", and the caller may have to wait again.
        return signal.take(std::chrono::milliseconds(0));
    }
    bool can_show_windows() override { return desktop_.may_load(); }
    void run_ended() override {
        if (desktop_.running()) desktop_.running()->programs().call("QV-run-ended", {});
    }

private:
    DesktopLoader& desktop_;
};

}  // namespace

// The desktop loader is declared ahead of the Loadables, so it is already built when qvwinx_
// receives a reference to it.
PlatformPrograms::PlatformPrograms(Runtime& runtime)
    : runtime_(runtime), lattis2_(runtime), qvwinx_(runtime, desktop_), qvx_(runtime) {
    // These names go to the loader instead of straight into the run-time's table, since it is the
    // loader that must bring the module in before they can run.
    for (const char* name : desktop_programs) desktop_.add_program(name);
    add_gui_entries();
    add_screenset_entries();
    add_trap_entry();
    add_object_server_entries();
    add_extension_entries();
    add_service_entries();
}

void PlatformPrograms::add_gui_entries() {
    const auto call = [this](Lat2ParmBlock& block, Bytes first, Bytes second, Bytes third) {
        lattis2_->call(block, {first, second, third});
    };
    const auto forward = [this](Lat2ParmBlock& block, Bytes first, Bytes second, Bytes third) {
        lattis2_->forward(block, {first, second, third});
    };
    // All three names reach the same object, but only this one carries its canceller.
    runtime_.programs.add("LATTIS2", entry(call), lattis2_.canceller());
    runtime_.programs.add("E-GO-WINDOWS-NT", entry(forward));
    runtime_.programs.add("SHUT-DOWN", entry([this] { lattis2_->shut_down(); }));
}

/// Without a display the run-time is still there, and says so in its control block.
void PlatformPrograms::add_screenset_entries() {
    for (const char* name : {"QVGRUN", "qvrun"}) {
        // The name is captured by value because the closure outlives the loop; each spelling is
        // passed on to the desktop as it was called.
        const auto call = [this, name](PntControlBlock& control, Bytes data, Bytes event) {
            if (desktop_.load()) return desktop_.running()->programs().call(name, {bytes_of(control), data, event});
            control.error_code = RunError::no_display;
            control.error_detail = control.second_error_detail = 0;
            // The call counts as made even without a display, so the caller learns of the failure
            // only from error_code in its block.
            return CallOutcome::called;
        };
        runtime_.programs.add(name, entry(call), [this, name] {
            // Cancelling never loads the desktop: if none is running, there is no program in it to
            // cancel.
            if (desktop_.running()) desktop_.running()->programs().cancel(name);
        });
    }
}

/// The trap handler plays a test run to its end within its call, through the player of the run-time. Called without a
/// block, it only says that it is there.
void PlatformPrograms::add_trap_entry() {
    runtime_.programs.add("qvtrap", entry([this](Bytes block) {
                              if (block.size() < sizeof(TestControlBlock)) return CallOutcome::called;
                              auto& control = *view_as<PntControlBlock>(block);
                              if (!desktop_.load()) {
                                  control.error_code = RunError::no_display;
                                  return CallOutcome::called;
                              }
                              ProgramTable& programs = desktop_.running()->programs();
                              programs.call("QVGRUN", {block});
                              // One block serves both calls. The first runs with the control code
                              // that the caller set; the code is then overwritten with quit, so
                              // the second ends the run, and the caller's own code is not put
                              // back.
                              control.control_code = ControlCode::quit;
                              programs.call("QVGRUN", {block});
                              return CallOutcome::called;
                          }));
}

void PlatformPrograms::add_object_server_entries() {
    // Made before the entries, since both of them dereference it. The bridge keeps to this input,
    // and as input_ is declared before bridge_, the bridge is destroyed first.
    input_ = std::make_unique<DesktopInput>(desktop_);
    const auto call = [this](OocallRequestBlock& block) {
        // The bridge is made by the first call, and made anew by the first call after a cancel.
        if (!bridge_) bridge_ = std::make_unique<platform::ObjectServerBridge>(runtime_, *input_);
        bridge_->call(block);
    };
    // Cancelling it ends the server, which otherwise lives as long as this process.
    for (const char* name : {"QVOOCALL", "qvoocall"})
        runtime_.programs.add(name, entry(call), [this] { bridge_.reset(); });

    // The object server's executable is a thin caller of this, with the words of its command line.
    runtime_.programs.add(
        platform::ObjectServerBridge::server_program, entry([this](ConstBytes words, Native<std::int32_t>& status) {
            std::vector<std::string> arguments;
            // With "ab", NUL, "c" the first word ends at 2 and the next starts at 3; no NUL
            // follows "c", so its end is the block's size, 4, and start becomes 5, which ends the
            // loop. Two NULs in a row give an empty word.
            for (std::size_t start = 0; start < words.size();) {
                const auto end = std::find(words.begin() + static_cast<std::ptrdiff_t>(start), words.end(), 0);
                arguments.emplace_back(
                    as_text(words.subspan(start, static_cast<std::size_t>(end - words.begin()) - start)));
                start = static_cast<std::size_t>(end - words.begin()) + 1;
            }
            // The server works inside this call, so the status is written only once serve has
            // returned: 0 for true, 1 for false.
            status = platform::ObjectServer(runtime_, *input_).serve(arguments) ? 0 : 1;
        }));
}

void PlatformPrograms::add_extension_entries() {
    ProgramTable& programs = runtime_.programs;
    programs.add("qvx", entry([this](WinxParmBlock& block) { qvx_->call(block); }), qvx_.canceller());
    programs.add("qvwinx", entry([this](WinxParmBlock& block) { qvwinx_->call(block); }), qvwinx_.canceller());

    using Value = Native<std::int32_t>;
    for (const platform::ExportedProcedure& procedure : platform::exported_procedures) {
        // The procedure is copied into the closure, so each name keeps its own behaviour, while
        // all of them share the one qvwinx_ object.
        const auto call = [this, procedure](const Native<GuiHandle>& window, const Native<WindowMessage>& message,
                                            const Value& first, const Value& second, Value& result) {
            result = qvwinx_->window_procedure(procedure.behaviour, {window, message, first, second}) ? 1 : 0;
        };
        programs.add(procedure.name, entry(call));
    }

    // Without a running desktop this does nothing, and the caller is not told so.
    programs.add("PosOnScreen", entry([this](const Native<GuiHandle>& window) {
                     if (desktop_.running()) pos_on_screen(desktop_.running()->windows(), window);
                 }));
}

void PlatformPrograms::add_service_entries() {
    const auto display = [this](QverrorRequestBlock& request, Bytes text, ConstBytes inserts) {
        // The object is built for this call and dropped at its end, so it carries nothing over to
        // the next one and the name needs no canceller. The file chooser below works the same way.
        Qverror(runtime_, desktop_).call(request, text, inserts);
    };
    const auto choose = [this](FileChooserBlock& block, ConstBytes title) {
        Qvvxdir(runtime_, desktop_).call(block, title);
    };
    runtime_.programs.add("qverror", entry(display));
    runtime_.programs.add("qvvxdir", entry(choose));
    runtime_.programs.add(progress_program, entry([this](ProgressBlock& block) { qvindicp(desktop_, block); }));
}

}  // namespace qv
