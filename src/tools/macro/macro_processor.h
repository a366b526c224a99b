// The program `qvmacro`: writes a file from sections of a macro file, with the caller's values put in.
#pragma once

#include "interfaces/macro_call_block.h"
#include "runtime/runtime.h"
#include "tools/macro/macro_file.h"

namespace qv {

class MacroProcessor {
public:
    explicit MacroProcessor(Runtime& runtime) : runtime_(runtime) {}

    void call(MacroCallBlock& block);

private:
    /// The numbers of the message set "qvmacro".
    enum class Message : unsigned {
        bad_function = 1,
        macro_file_not_read = 2,
        output_not_opened = 3,
        no_output = 4,
        no_such_section = 5,
        output_not_written = 6,
    };
    struct Fault {
        Message message;
        std::string subject;
        FileStatus file_status = FileStatus::ok;  ///< For the output file: why it could not be opened or written.
    };
    struct Output {
        std::string path;
        std::string text;
    };

    std::optional<Fault> perform(const MacroCallBlock& block);
    std::optional<Fault> open_macro_file(std::string_view name);
    std::optional<Fault> open_output(std::string_view name);
    std::optional<Fault> expand(std::string_view section);
    std::optional<Fault> finish();
    void take_values(std::span<const MacroValue> values);
    FileStatus try_writing(const std::string& path);

    Runtime& runtime_;
    tools::MacroFile macros_;
    tools::MacroValues values_;
    std::optional<Output> output_;
};

}  // namespace qv
