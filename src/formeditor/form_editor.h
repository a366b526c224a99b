// The program `fem`: it keeps the real windows and controls on the design surface in step with the stored screenset.
#pragma once

#include <memory>

#include "interfaces/fem_parm_block.h"
#include "runtime/loadable.h"
#include "runtime/runtime.h"

namespace qv {

class Store;

namespace formeditor {
class Editor;
}

/// Whatever a call changes is in the store when it returns.
class FormEditor {
public:
    FormEditor(Runtime& runtime, Loadable<Store>& store);
    ~FormEditor();

    /// Performs `block.function`, of which the first must be `initialise`. A record that was not passed is empty.
    void call(FemParmBlock& block, Bytes second = {}, Bytes third = {}, Bytes fourth = {});

    void create_name(FemNameRequest& request);

    void unshow_windows();
    /// Destroys the real windows until `restore_windows`. Their records stay.
    void temp_delete_windows();
    void restore_windows();

private:
    std::unique_ptr<formeditor::Editor> editor_;
};

}  // namespace qv
