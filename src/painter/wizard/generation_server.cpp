#include "painter/wizard/generation_server.h"

#include "interfaces/text.h"

namespace qv::painter {
namespace {

constexpr std::string_view bridge = "QVOOCALL";
/// The size that marks a request to start the wizard; the answer clears it.
constexpr std::uint32_t wizard_request_size = 99;

std::string answer_text(const OocallRequestBlock& block) {
    return std::string(trim(before_nul(as_text(block.request_data))));
}

}  // namespace

std::optional<WizardNumbers> GenerationServer::start_wizard(std::string_view directory) {
    // A directory that does not fit is sent as none.
    constexpr std::string_view no_directory("\0", 1);
    const OocallRequestBlock answer =
        request(OoFunction::start_wizard, directory.size() < 256 ? directory : no_directory, true, wizard_request_size);
    if (answer.status != OoStatus::done || answer.block_size != 0 || answer.block_id == 0 || answer.second_id == 0) {
        return std::nullopt;
    }
    return WizardNumbers{answer.block_id, answer.second_id};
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

OocallRequestBlock GenerationServer::request(OoFunction function, std::string_view text, bool wait,
                                             std::uint32_t size) {
    OocallRequestBlock block{.function = function, .block_size = size};
    std::ranges::fill(block.request_data, ' ');
    std::ranges::copy(text.substr(0, block.request_data.size()), block.request_data.begin());
    if (programs_.call(bridge, {bytes_of(block)}) != CallOutcome::called) block.status = OoStatus::server_gone;
    if (!wait || block.status != OoStatus::done) return block;

    block.function = OoFunction::wait_dispatching;
    if (programs_.call(bridge, {bytes_of(block)}) != CallOutcome::called) block.status = OoStatus::server_gone;
    return block;
}

}  // namespace qv::painter
