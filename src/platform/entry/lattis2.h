// The entry layer of the GUI interface. It initialises the interface once, lets further programs join it, finds the
// resource files that they name, and hands everything else to the back end `LAT2NT`.
#pragma once

#include "interfaces/lat2_event_record.h"
#include "runtime/runtime.h"

namespace qv {

class Lattis2 {
public:
    using Records = std::array<Bytes, 3>;

    explicit Lattis2(Runtime& runtime) : runtime_(runtime) {}
    /// The end of the run shuts the back end down, also for a program that started it and never did.
    ~Lattis2();
    Lattis2(const Lattis2&) = delete;
    Lattis2& operator=(const Lattis2&) = delete;

    /// `LATTIS2`
    void call(Lat2ParmBlock& block, Records records);
    /// `E-GO-WINDOWS-NT`: straight to the back end, under the rules of class-library mode.
    void forward(Lat2ParmBlock& block, Records records);
    /// `SHUT-DOWN`
    void shut_down();

private:
    void initialise(Lat2ParmBlock& block, Records records);
    void join(Lat2ParmBlock& block, Records records);
    void use_resource_file(Lat2ParmBlock& block, Records records);
    ByteBuffer located_name(Lat2InitRecord& record, ConstBytes name) const;

    void enter_class_library_mode(Lat2ParmBlock& block);
    void leave_class_library_mode(Lat2ParmBlock& block);
    void pump_after(Lat2Function function, Lat2ParmBlock& block);
    void wait_for_event(Lat2ParmBlock& block, Records records);

    void call_back_end(Lat2ParmBlock& block, Bytes first = {}, Bytes second = {}, Bytes third = {}, Bytes fourth = {});

    Runtime& runtime_;
    bool initialised_ = false;
    bool back_end_started_ = false;
    /// Set by each start, cleared by each shut-down: the end of the run has the back end still to shut down.
    bool shut_down_pending_ = false;
    bool class_library_loaded_ = false;
    bool class_library_mode_ = false;
};

}  // namespace qv
