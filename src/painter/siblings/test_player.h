// Plays the run-time image of the screenset under design, in one of three ways: the object-definition server plays it
// when the system has one, the trap handler otherwise, or the screenset run-time itself when the command line asked
// for that.
#pragma once

#include "interfaces/oocall_request_block.h"
#include "interfaces/test_control_block.h"
#include "painter/clients/sibling_programs.h"
#include "painter/settings/options.h"
#include "runtime/runtime.h"

namespace qv::painter {

enum class TestWay { server, trap, direct };

/// The two heaps into which the database writes the run-time image.
struct TestImage {
    ScopedHeap image;
    ScopedHeap names;
};

class TestPlayer {
public:
    TestPlayer(Runtime& runtime, const Options& options, SiblingPrograms& siblings, Messages& messages)
        : programs_(runtime.programs),
          stop_(runtime.stop),
          system_(runtime.system),
          options_(options),
          siblings_(siblings),
          messages_(messages) {}

    TestWay way() const;
    /// A new run: what the server answered last no longer counts.
    void begin() { server_status_ = OoStatus::done; }
    /// False when the run could not go on; the reason has been shown.
    bool ready();
    /// The server takes its own copy of the image, which is then given up here.
    void play(TestControlBlock& control, bool second_form, TestImage& image);
    /// A server that is still there hears that the run has ended.
    void end();

private:
    /// A server that was not ready is asked once more.
    bool prepare_server();
    void play_on_server(const TestControlBlock& control, bool second_form, TestImage& image);
    void play_through_trap(TestControlBlock& control);
    void play_directly(TestControlBlock& control);
    OoStatus request(OocallRequestBlock& block, OoFunction function);

    ProgramTable& programs_;
    const StopRequest& stop_;
    const SystemInfo& system_;
    const Options& options_;
    SiblingPrograms& siblings_;
    Messages& messages_;
    OoStatus server_status_ = OoStatus::done;
};

}  // namespace qv::painter
