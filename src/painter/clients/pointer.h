// The mouse pointer over the painter's windows.
#pragma once

#include "painter/clients/form_editor_client.h"
#include "platform/gui_client.h"

namespace qv::painter {

class Pointer {
public:
    Pointer(GuiClient& gui, Screens& screens, const FormEditorClient& editor)
        : gui_(gui), screens_(screens), editor_(editor) {}

    void set(std::string_view name);

private:
    GuiClient& gui_;
    Screens& screens_;
    const FormEditorClient& editor_;
};

/// Shows that the painter is busy for as long as it exists.
class WaitPointer {
public:
    explicit WaitPointer(Pointer& pointer) : pointer_(pointer) { pointer_.set(pointer_name::wait); }
    ~WaitPointer() { pointer_.set(pointer_name::arrow); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;

private:
    Pointer& pointer_;
};

}  // namespace qv::painter
