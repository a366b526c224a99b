// What the painter asks of the object-definition server around a wizard and a generation of class programs: the
// server starts the wizard, and takes note of every file that a generation writes, for the application's project.
#pragma once

#include "interfaces/oocall_request_block.h"
#include "runtime/program_table.h"

namespace qv::painter {

/// The wizard's process and the number of its block, as the server reports them.
struct WizardNumbers {
    std::uint32_t process = 0;
    std::uint32_t block = 0;
};

class GenerationServer {
public:
    explicit GenerationServer(ProgramTable& programs) : programs_(programs) {}

    /// Nothing when the wizard was cancelled or did not start.
    std::optional<WizardNumbers> start_wizard(std::string_view directory);

    OoStatus start();
    /// Blank when the server proposes none.
    std::string class_directory();
    /// `wait` for a directory, which the server may want to make first.
    void announce(std::string_view path, bool wait = false);
    void announce_project(std::string_view name);
    void announce_object_file(std::string_view name);
    /// Waits for the server to finish its part. Its answer, when not blank, is the compiler's directory.
    std::string end();

private:
    /// The answer of the request, or of the wait that follows it.
    OocallRequestBlock request(OoFunction function, std::string_view text, bool wait);

    ProgramTable& programs_;
};

}  // namespace qv::painter
