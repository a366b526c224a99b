/*
 * Carries each request to the object server in one fixed block through the bridge program. A
 * request that needs an answer is followed by a wait on the same block, and the answer is read
 * from what the wait left there. Callers see a status or a text; for texts, a failure looks the
 * same as a blank answer.
 */
#include "painter/wizard/generation_server.h"

#include "interfaces/text.h"

namespace qv::painter {
namespace {

constexpr std::string_view bridge = "QVOOCALL";

// The area is padded with blanks and may hold a NUL, so the text ends at the first NUL and is then
// trimmed.
std::string answer_text(const OocallRequestBlock& block) {
    return std::string(trim(before_nul(as_text(block.request_data))));
}

}  // namespace

// Works without request() because it needs the block's numbers after the wait, not only its text.
std::optional<WizardNumbers> GenerationServer::start_wizard(std::string_view directory) {
    OocallRequestBlock block{.block_size = 99};
    std::ranges::fill(block.request_data, ' ');
    // A directory that does not fit is sent as none.
    if (directory.size() < 256) {
        std::ranges::copy(directory, block.request_data.begin());
    } else {
        block.request_data[0] = 0;
    }
    block.function = OoFunction::start_wizard;
    block.status = OoStatus::done;
    if (programs_.call(bridge, {bytes_of(block)}) != CallOutcome::called || block.status != OoStatus::done) {
        return std::nullopt;
    }
    block.function = OoFunction::wait_dispatching;
    if (programs_.call(bridge, {bytes_of(block)}) != CallOutcome::called || block.status != OoStatus::done) {
        return std::nullopt;
    }
    // The size went out as 99 and must have come back as 0, with both numbers set; otherwise no
    // wizard is taken to be running.
    if (block.block_size != 0 || block.block_id == 0 || block.second_id == 0) return std::nullopt;
    return WizardNumbers{block.block_id, block.second_id};
}

OoStatus GenerationServer::start() {
    return request(OoFunction::start_generation, {}, true).status;
}

std::string GenerationServer::class_directory() {
    const OocallRequestBlock answer = request(OoFunction::class_directory, {}, true);
    return answer.status == OoStatus::done ? answer_text(answer) : std::string();
}

void GenerationServer::announce(std::string_view path, bool wait) {
    request(OoFunction::announce_file, path, wait);
}

void GenerationServer::announce_project(std::string_view name) {
    request(OoFunction::announce_project, name, true);
}

void GenerationServer::announce_object_file(std::string_view name) {
    request(OoFunction::announce_object_file, name, false);
}

std::string GenerationServer::end() {
    const OocallRequestBlock answer = request(OoFunction::end_generation, {}, true);
    return answer.status == OoStatus::done ? answer_text(answer) : std::string();
}

// Text longer than the request area is cut to it. A failed call becomes server_gone, so callers
// check only the status.
OocallRequestBlock GenerationServer::request(OoFunction function, std::string_view text, bool wait) {
    OocallRequestBlock block{.function = function};
    std::ranges::fill(block.request_data, ' ');
    std::ranges::copy(text.substr(0, block.request_data.size()), block.request_data.begin());
    if (programs_.call(bridge, {bytes_of(block)}) != CallOutcome::called) block.status = OoStatus::server_gone;
    // A refused request is not waited for, and its own status is returned.
    if (!wait || block.status != OoStatus::done) return block;

    block.function = OoFunction::wait_dispatching;
    if (programs_.call(bridge, {bytes_of(block)}) != CallOutcome::called) block.status = OoStatus::server_gone;
    return block;
}

}  // namespace qv::painter
