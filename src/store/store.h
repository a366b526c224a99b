// The program `fsi`: it holds every record of the screenset under design, and loads and saves the screenset file.
#pragma once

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

private:
    Runtime& runtime_;
    std::unique_ptr<store::Screenset> screenset_;
};

}  // namespace qv
