#include "painter/wizard/wizard_link.h"

#include "runtime/process.h"

namespace qv::painter {
namespace {

constexpr std::size_t number_width = 10;
using namespace std::chrono_literals;

/// The value of "/name=digits", exactly that name.
std::optional<std::uint32_t> token_value(std::string_view word, std::string_view name) {
    if (!word.starts_with('/') || !word.substr(1).starts_with(name) || word.substr(1 + name.size(), 1) != "=") {
        return std::nullopt;
    }
    const std::string_view digits = word.substr(2 + name.size(), number_width);
    if (digits.empty() || !std::ranges::all_of(digits, is_digit)) return std::nullopt;
    const unsigned long long value = std::stoull(std::string(digits));
    if (value > UINT32_MAX) return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<WizardNumbers> wizard_numbers_of(std::span<const FileArgument> words) {
    std::optional<std::uint32_t> process;
    std::optional<std::uint32_t> block;
    for (const FileArgument& word : words) {
        if (!process) process = token_value(word.name, "PID");
        if (!block) block = token_value(word.name, "ShMem");
    }
    if (!process || !block) return std::nullopt;
    return WizardNumbers{*process, *block};
}

std::optional<WizardLink> WizardLink::open(WizardNumbers numbers) {
    if (!is_own_process(numbers.process)) return std::nullopt;
    // The memory must belong to this user too, which opening it checks.
    auto memory = SharedMemory::open(wizard_block_name(numbers.process, numbers.block));
    if (!memory || memory->bytes().size() < sizeof(WizardBlock)) return std::nullopt;
    // An event that is there but is no semaphore could never be set, and the wizard would wait for nothing.
    const std::uint32_t event = view_as<WizardBlock>(memory->bytes())->completion_event;
    const auto signal = SharedSignal::open(wizard_event_name(numbers.process, event));
    if (!signal && signal.error() != SharingError::not_found) return std::nullopt;
    return WizardLink(numbers, *std::move(memory));
}

void WizardLink::tell() {
    const std::uint32_t event = block().completion_event;
    memory_.close();
    auto signal = SharedSignal::open(wizard_event_name(numbers_.process, event));
    if (signal) signal->set();
}

}  // namespace qv::painter
