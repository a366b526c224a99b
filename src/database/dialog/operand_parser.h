// Works out which of its allowed forms an operand's text is.
#pragma once

#include "database/dialog/name_directory.h"
#include "database/dialog/operand.h"

namespace qv::dialog {

/// The names of the windows that an operand can mean without naming them; none where there is no such window.
struct OperandContext {
    StoreHandle own_window = 0;         ///< $WINDOW
    StoreHandle remembered_window = 0;  ///< Named by the operands before this one, in this statement or earlier ones.
};

class OperandParser {
public:
    OperandParser(NameDirectory& names, OperandFlags allowed, OperandContext context)
        : names_(names), allowed_(allowed), context_(context) {}

    /// An attribute keyword is normalised in place.
    Result<Operand, DbError> recognise(PdaOperand& operand);

private:
    using Recognised = Result<Operand, DbError>;
    /// Nothing: the operand is not of this form, and the next may be tried.
    using Attempt = std::optional<Recognised>;

    Recognised quoted(PdaOperand& operand) const;
    Attempt special_register(std::string_view text) const;
    Attempt number(std::string_view text) const;
    Recognised name(std::string_view text);

    Attempt field(const NamedThing& thing, std::string_view text);
    Attempt group(const NamedThing& thing, std::string_view text);
    Recognised data_item(const NamedThing& thing, OperandKind kind, TokenCode code, std::string_view text);
    Result<Term, DbError> subscript(std::string_view text);
    Attempt object(const NamedThing& thing) const;
    Recognised procedure(std::string_view word, std::string_view text) const;
    Recognised menu_item(std::string_view word);

    bool allows(OperandFlags any) const { return !(allowed_ & any).empty(); }

    NameDirectory& names_;
    OperandFlags allowed_;
    OperandContext context_;
};

}  // namespace qv::dialog
