// Why a file could not be written, in the words that every program of the system uses to finish its message about it,
// and how that reason travels in the result byte of a generator.
#pragma once

#include <optional>
#include <string>

#include "interfaces/painter/exchange_blocks.h"
#include "runtime/file_system.h"
#include "runtime/message_catalogue.h"

namespace qv::platform {

/// Such as "the disk is full. Make room, or choose another disk": the end of a sentence, without its full stop.
std::string why_not_written(MessageCatalogue& messages, FileStatus status);

ToolResult tool_result_of(FileStatus status);
/// For a generator's result that stands for a file that it could not write; nothing for any other result.
std::optional<std::string> why_not_written(MessageCatalogue& messages, ToolResult result);

}  // namespace qv::platform
