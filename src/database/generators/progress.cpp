/*
 * Hands one shared block to the progress program on each change; the destructor makes the last
 * call, with the finished value as percentage.
 */
#include "database/generators/progress.h"

namespace qv::database {

Progress::~Progress() {
    show(ProgressBlock::finished);
}

void Progress::begin(Task task, std::string_view file_name) {
    block_.text = runtime_.messages.text("qvdbtask", number_of(task), {file_name}).value_or("NLS Msg Read Failure");
    block_.text_length = static_cast<std::uint16_t>(block_.text.view().size());
    show(block_.percentage);
}

void Progress::step() {
    // The cap holds the figure at 100 if more steps come than expected; 3 of 8 steps show 37.
    done_ = std::min(done_ + 1, steps_);
    show(done_ * 100 / steps_);
}

void Progress::show(std::size_t percentage) {
    block_.percentage = static_cast<std::uint16_t>(percentage);
    runtime_.programs.call(progress_program, {bytes_of(block_)});
}

}  // namespace qv::database
