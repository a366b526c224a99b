// The program `fsi`: it holds every record of the screenset under design, and loads and saves the screenset file.
#pragma once

#include <functional>
#include <memory>

#include "interfaces/fsi_control_block.h"
#include "runtime/runtime.h"

namespace qv {

namespace store {
struct Screenset;
}

class Store {
public:
    explicit Store(Runtime& runtime);
    ~Store();

    /// Performs `block.function`. An area that was not passed is empty. The dependency callback may call in again.
    void call(FsiControlBlock& block, Bytes second = {}, Bytes third = {}, Bytes fourth = {});

    /// Where the file name of a load or save is looked up.
    AddressTable& addresses() { return runtime_.addresses; }

    /// Is shown each call once it is done: the block as the caller passed it, the block as it goes back, and the second
    /// area. For measuring what callers ask of the store; it must not call the store itself.
    using Watcher =
        std::function<void(const FsiControlBlock& request, const FsiControlBlock& answer, ConstBytes second)>;
    void watch(Watcher watcher) { watcher_ = std::move(watcher); }

private:
    Runtime& runtime_;
    std::unique_ptr<store::Screenset> screenset_;
    Watcher watcher_;
};

}  // namespace qv
