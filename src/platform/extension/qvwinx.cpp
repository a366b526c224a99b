#include "platform/extension/qvwinx.h"

#include "platform/extension/product_registry.h"
#include "platform/extension/text_areas.h"

namespace qv {
namespace {

using platform::SharedId;

WinxStatus status_of(StartError error) {
    switch (error) {
    case StartError::not_found: return WinxStatus::program_not_found;
    case StartError::bad_path: return WinxStatus::path_not_found;
    case StartError::denied: return WinxStatus::access_denied;
    case StartError::bad_format: return WinxStatus::bad_program_format;
    default: return WinxStatus::start_failed;
    }
}

WinxStatus report_defaults(WinxParmBlock& block) {
    block.fixed_number = 16384;
    block.fixed_text = "222";
    return WinxStatus::ok;
}

WinxStatus query_registry(const Environment& environment, WinxParmBlock& block) {
    const auto value =
        platform::registry_value(environment, before_nul(block.text.view()), before_nul(block.value_name.view()));
    if (value && value->size() < block.text.width) {
        std::copy_n(value->c_str(), value->size() + 1, block.text.data());
    } else {
        block.text = std::string(1, '\0');
    }
    return WinxStatus::ok;
}

WinxStatus report_block(const Result<platform::SharedBlocks::Block, SharingError>& shared, WinxParmBlock& block) {
    block.shared_id = shared ? number_of(shared->id) : 0;
    if (!shared) return WinxStatus::shared_block_failed;
    block.shared_address = shared->address;
    return WinxStatus::ok;
}

}  // namespace

void Qvwinx::call(WinxParmBlock& block) {
    const std::uint16_t code = number_of(block.function.value());
    block.status = code == 0 || code > number_of(WinxFunction::last) ? initialise(block) : run(block);
}

bool Qvwinx::window_procedure(platform::Behaviour behaviour, const WindowCall& call) {
    return surface() && surface()->deal_with(behaviour, call);
}

WinxStatus Qvwinx::run(WinxParmBlock& block) {
    using Code = WinxFunction;
    constexpr WinxStatus ok = WinxStatus::ok;
    switch (block.function) {
    case Code::init: return initialise(block);
    case Code::get_version: return report_version(block);
    case Code::test_result: return test_result();
    case Code::last_result: return last_call_succeeded_ ? WinxStatus::yes : ok;
    case Code::keep_texts: return keep_texts(block);
    case Code::defaults: return report_defaults(block);
    case Code::run_program: return run_program(block);

    case Code::open_file_dialog:
    case Code::save_file_dialog: return remember(dialogs_.choose_file(block), ok, WinxStatus::cancelled);
    case Code::choose_colour: return remember(dialogs_.choose_colour(block), WinxStatus::yes, ok);

    case Code::play_sound: return remember(media_.play_sound(block), WinxStatus::yes, ok);
    case Code::mci_command: return media_.send_command(block);
    case Code::open_movie: return media_.open_movie(block);
    case Code::fit_movie: return media_.fit_movie(block);

    case Code::create_shared: return create_shared(block);
    case Code::open_shared: return open_shared(block);
    case Code::close_shared: return close_shared(block);

    case Code::query_registry: return query_registry(runtime_.environment, block);
    case Code::product_version: block.text = platform::product_version(); return remember(true, ok, ok);
    default: return run_on_windows(block);
    }
}

WinxStatus Qvwinx::run_on_windows(WinxParmBlock& block) {
    using Code = WinxFunction;
    constexpr WinxStatus ok = WinxStatus::ok;
    platform::DesignSurface* const design = surface();
    if (block.function == Code::hit_handle) block.handle_number = design ? design->hit_handle() : SelectionHandle::none;
    // A change of order ends with a repaint, which counts as done; where there are no windows, none is minimised.
    if (block.function == Code::order_back || block.function == Code::order_front) last_call_succeeded_ = true;
    if (!design) return block.function == Code::is_iconic ? remember(false, WinxStatus::yes, ok) : ok;

    WindowSystem& windows = desktop_.running()->windows();
    switch (block.function) {
    case Code::begin_design: block.window = design->select(block); break;
    case Code::set_main_window:
    case Code::set_key_target: design->forward_keys(block.window, block.handle_window); break;
    case Code::subclass: design->subclass(block.window); break;
    case Code::watch_window: design->watch(block.window); break;
    case Code::add_selection: design->add(block.window, block.handle_window); break;
    case Code::remove_selection: design->remove(block.window); break;
    case Code::clear_selection: design->clear(); break;
    case Code::order_back: windows.lower(block.window); break;
    case Code::order_front: windows.raise(block.window); break;
    case Code::make_sizeable: windows.add_size_border(block.window); break;
    case Code::show_window: windows.set_visible(block.window, true); break;
    case Code::hide_window: windows.set_visible(block.window, false); break;
    case Code::is_iconic: return remember(windows.is_minimised(block.window), WinxStatus::yes, ok);
    default: break;
    }
    if (design->take_erased()) last_call_succeeded_ = true;
    return ok;
}

platform::DesignSurface* Qvwinx::surface() {
    if (!surface_ && desktop_.running()) {
        surface_ = std::make_shared<platform::DesignSurface>(desktop_.running()->windows());
    }
    return surface_.get();
}

WinxStatus Qvwinx::initialise(WinxParmBlock& block) {
    if (initialised_) return WinxStatus::already_initialised;
    if (surface_) surface_->forget_handle_window();
    if (!runtime_.system.is_windows()) return WinxStatus::unsupported_system;
    initialised_ = true;
    return report_version(block);
}

WinxStatus Qvwinx::report_version(WinxParmBlock& block) const {
    block.version = static_cast<std::uint16_t>(runtime_.system.os.version);
    return WinxStatus::ok;
}

WinxStatus Qvwinx::remember(bool succeeded, WinxStatus on_success, WinxStatus on_failure) {
    last_call_succeeded_ = succeeded;
    return succeeded ? on_success : on_failure;
}

WinxStatus Qvwinx::test_result() const {
    return last_call_succeeded_ ? WinxStatus::ok : WinxStatus::last_call_failed;
}

WinxStatus Qvwinx::keep_texts(const WinxParmBlock& block) {
    platform::terminate_text(runtime_.addresses, block.first_text, platform::longest_title);
    platform::terminate_text(runtime_.addresses, block.second_text, platform::longest_name);
    return test_result();
}

WinxStatus Qvwinx::run_program(const WinxParmBlock& block) {
    auto words = split_command(before_nul(platform::terminate_text(runtime_.addresses, block.file_text)));
    // A path may be written as any other file's; a bare name is the search path's to find.
    if (!words.empty() && words.front().find_first_of("/\\$") != std::string::npos) {
        words.front() = runtime_.file_names.absolute(runtime_.file_names.locate(words.front()).value_or(words.front()));
    }
    auto process = Process::start(std::move(words), runtime_.environment);
    if (!process) return status_of(process.error());

    started_.remove_if([](Process& earlier) { return !earlier.running(); });
    started_.push_back(*std::move(process));
    return WinxStatus::ok;
}

WinxStatus Qvwinx::create_shared(WinxParmBlock& block) {
    return report_block(shared_.create_block(block.shared_size), block);
}

WinxStatus Qvwinx::open_shared(WinxParmBlock& block) {
    const auto opened = shared_.open_block(SharedId{block.shared_id.value()});
    return opened.error() == SharingError::not_found ? WinxStatus::no_such_shared_block : report_block(opened, block);
}

WinxStatus Qvwinx::close_shared(WinxParmBlock& block) {
    const SharingError error = shared_.close_block(SharedId{block.shared_id.value()});
    if (error == SharingError::not_found) return WinxStatus::no_such_shared_block;
    block.shared_id = 0;
    block.shared_address = Address::null;
    return remember(error == SharingError::none, WinxStatus::ok, WinxStatus::shared_block_failed);
}

}  // namespace qv
