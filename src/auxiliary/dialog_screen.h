// The screen of one of the auxiliary dialogs, which the screenset run-time runs on the dialog's data block.
#pragma once

#include "interfaces/painter/control_block.h"
#include "interfaces/painter/event_block.h"
#include "runtime/program_table.h"

namespace qv::auxiliary {

class DialogScreen {
public:
    DialogScreen(ProgramTable& programs, std::string_view screenset, std::uint32_t data_block_version, Bytes data)
        : programs_(programs), screenset_(screenset), version_(data_block_version), data_(data) {}

    /// Each of these is false after an error of the run-time, which `control` then holds.
    bool start();
    /// Runs the procedure, if one is named, and waits for the screen's next event.
    bool run(std::string_view procedure = {});
    /// Runs the procedure and returns at once.
    bool perform(std::string_view procedure);
    void quit();

    void show_help(std::uint16_t topic);

    const PntControlBlock& control() const { return control_; }
    const PntEventBlock& event() const { return event_; }

private:
    bool call(ControlCode code, std::string_view procedure);

    ProgramTable& programs_;
    std::string_view screenset_;
    std::uint32_t version_;
    Bytes data_;
    PntControlBlock control_;
    PntEventBlock event_;
};

}  // namespace qv::auxiliary
