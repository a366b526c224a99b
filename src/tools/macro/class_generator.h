// The program `qvcblgen`: the class program of an ActiveX control, from the section "CLASS" of a template file in
// the form of the macro files.
#pragma once

#include "interfaces/class_template_request.h"
#include "runtime/runtime.h"

namespace qv {

class ClassGenerator {
public:
    explicit ClassGenerator(Runtime& runtime) : runtime_(runtime) {}

    void call(ClassTemplateRequest& request);

private:
    Runtime& runtime_;
};

}  // namespace qv
