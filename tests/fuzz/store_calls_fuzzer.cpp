// Makes any sequence of calls, also from inside the dependency callback. Whatever a caller does, the store must not
// crash, and every file that it saves must load.
#include <cstdlib>

#include "support/store_dump.h"
#include "support/test_runtime.h"

namespace {

using namespace qv;

class Caller {
public:
    Caller(test::TestRuntime& host, ConstBytes input) : host_(host), input_(input) {
        host.runtime.programs.add("callback", entry([this](Bytes notify) {
                                      // depth_ is 1 while the outermost call runs, so a callback
                                      // may nest a second and a third call, and the callback of
                                      // the third makes none.
                                      if (depth_ < 3) call();
                                      // Only the byte 255 sets the first byte of the notice. Spent
                                      // input reads as 0 and so leaves it alone.
                                      if (next() == UINT8_MAX) notify.front() = 1;
                                  }));
        store_.init({}, host.runtime.programs.address_of("callback"));
    }

    // Each call takes bytes from the input, so the loop ends with it; a call that is cut short
    // reads zeros for the rest.
    void run() {
        while (!input_.empty()) call();
        const std::string path = host_.directory / "calls.gs";
        if (store_.save(path, {}) != FsiStatus::ok || store_.load(path).status != FsiStatus::ok) std::abort();
        test::dump(store_);
    }

private:
    std::uint8_t next() {
        const auto byte = load_padded<std::uint8_t>(input_);
        input_ = slice(input_, 1);
        return byte;
    }

    /// Mostly one that the store has given out, stale or not.
    StoreHandle next_handle() {
        // With three handles known, 2 picks the third of them, while 13 gives the bare handle 13 %
        // 8 = 5.
        const std::uint8_t choice = next();
        return choice < handles_.size() ? handles_[choice] : choice % 8;
    }

    void call() {
        // The initialisers run from left to right, so the input gives the function, then a length
        // from 0 to 15, then the handle. Reordering them changes what a kept input does.
        FsiControlBlock block{.function = FsiFunction{next()}, .data_length = next() % 16, .handle = next_handle()};
        block.handle_2 = next_handle();
        if (block.function == FsiFunction::init) return;

        ControlRecord record{.kind = ControlKind{next()}, .x = next() << 24};
        if (block.function == FsiFunction::dpnd_add || block.function == FsiFunction::dpnd_delete) {
            // The dependency functions get this key laid over the bytes of the control record.
            const DbDpndRecord key{DependencyClass{next()}, DbDpndRecord::watches_field, next_handle(), next_handle()};
            copy_padded(bytes_of(key), bytes_of(record));
        } else {
            record.bound_field = store_.find_name(next_name()).value_or({}).handle;
        }
        FsiName name = next_name();
        std::array<std::uint8_t, 16> text{};

        ++depth_;
        program_->call(block, bytes_of(record), bytes_of(name), text);
        --depth_;
        if (std::find(handles_.begin(), handles_.end(), block.handle) == handles_.end())
            handles_.push_back(block.handle);
    }

    FsiName next_name() {
        const char letter = static_cast<char>(next());
        return std::string_view(&letter, 1);
    }

    test::TestRuntime& host_;
    ConstBytes input_;
    // Members are built in this order: store_ takes program_, which takes the runtime of host_.
    Loadable<Store> program_{host_.runtime};
    StoreClient store_{program_};
    std::vector<StoreHandle> handles_{0};
    int depth_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::TestRuntime host;
    Caller(host, {data, size}).run();
    return 0;
}
