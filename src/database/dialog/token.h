// The tokens in which a statement's operands are stored: a code byte, and for most a big-endian value after it.
#pragma once

#include <optional>

#include "interfaces/dialog_language.h"
#include "interfaces/dialog_tokens.h"

namespace qv::dialog {

struct SpecialRegister {
    std::string_view name;
    OperandFlag flag;
    Token token;
};

inline constexpr SpecialRegister special_registers[] = {
    {"$EVENT-DATA", OperandFlag::event_data, {TokenCode::event_data}},
    {"$CONTROL", OperandFlag::this_control, {TokenCode::this_control}},
    {"$WINDOW", OperandFlag::this_window, {TokenCode::this_window}},
    {"$REGISTER", OperandFlag::accumulator, {TokenCode::accumulator}},
    {"$INSTANCE", OperandFlag::instance, {TokenCode::instance}},
    {"$OCCURRENCE", OperandFlag::occurrence, {TokenCode::occurrence}},
    {"$NULL", OperandFlag::null, {TokenCode::null}},
    {"$TIME", OperandFlag::time, {TokenCode::time}},
    {"$DATE", OperandFlag::date, {TokenCode::date}},
    {"$PARMLIST", OperandFlag::parmlist, {TokenCode::parmlist, 1}},
};

}  // namespace qv::dialog
