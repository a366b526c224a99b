// `qvx`, which hands a block to the extension services of the operating system that is reported.
#pragma once

#include "interfaces/winx_parm_block.h"
#include "runtime/runtime.h"

namespace qv {

class Qvx {
public:
    explicit Qvx(Runtime& runtime) : programs_(runtime.programs), system_(runtime.system.os.type) {}

    void call(WinxParmBlock& block);

private:
    ProgramTable& programs_;
    OsType system_;
};

}  // namespace qv
