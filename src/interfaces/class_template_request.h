// The block of `qvcblgen`, which writes the class program of an ActiveX control from a template file.
#pragma once

#include "interfaces/fields.h"

namespace qv {

struct ClassTemplateRequest {
    Text<256> template_file;  ///< Looked for in the current directory, then among the product's macros.
    Text<256> output_file;
    Text<80> class_name;      ///< Of the control, as the control host knows it.
    Text<255> screenset;      ///< The screenset's base name.
    Text<255> prefix;         ///< The screenset identifier, or blank.
    std::uint8_t result = 0;  ///< Out: 0 written, 1 no template, 2 not written.
};
static_assert(sizeof(ClassTemplateRequest) == 1103);

inline constexpr std::string_view class_generator = "qvcblgen";
inline constexpr std::string_view activex_template = "activex.xkl";

}  // namespace qv
