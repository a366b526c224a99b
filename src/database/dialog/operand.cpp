/*
 * Decides whether two operands may stand together in an assignment or a comparison. The function
 * code selects a table of forbidden pairs, and the first rule that matches both kinds gives the
 * fault. A pair that no rule lists is accepted, as is every pair under a function that has no
 * table.
 */
#include "database/dialog/operand.h"

namespace qv::dialog {
namespace {

using enum OperandKind;

// A set of kinds held as bits, one for each enumerator's number. Text, alphanumeric and group are
// 1, 2 and 3, so `characters` is 2 + 4 + 8 = 14, and shifting 14 right by 3 shows that group is in
// it.
struct Kinds {
    constexpr Kinds(std::initializer_list<OperandKind> kinds) {
        for (const OperandKind kind : kinds) bits |= 1U << number_of(kind);
    }
    constexpr bool has(OperandKind kind) const { return (bits >> number_of(kind) & 1) != 0; }

    unsigned bits = 0;
};

struct PairRule {
    Kinds first;
    Kinds second;
    DbError fault;
};

constexpr Kinds characters{text, alphanumeric, group};
constexpr Kinds wide{national, double_byte};

// The first kind is the source and the second the target. Direction matters: national text is
// refused for a target of kind text but accepted for an alphanumeric one. No pair meets two rules,
// so their order is free.
constexpr PairRule assignment_rules[] = {
    {characters, {number}, DbError::text_assigned_to_number},
    {{number}, characters, DbError::number_assigned_to_text},
    {{national}, {double_byte}, DbError::national_assigned_to_double_byte},
    {{double_byte}, {national}, DbError::double_byte_assigned_to_national},
    {wide, {number}, DbError::wide_text_assigned_to_number},
    {characters, wide, DbError::text_assigned_to_wide_text},
    {{number}, wide, DbError::number_assigned_to_wide_text},
    {wide, {text}, DbError::wide_text_assigned_to_letters},
    {{special_register}, characters, DbError::register_assigned_with_text},
    {characters, {special_register}, DbError::register_assigned_with_text},
    {{object}, characters, DbError::object_assigned_with_text},
    {characters, {object}, DbError::object_assigned_with_text},
};

constexpr PairRule comparison_rules[] = {
    {characters, {number}, DbError::text_compared_with_number},
    {{number}, characters, DbError::number_compared_with_text},
    {{number}, wide, DbError::number_compared_with_wide_text},
    {wide, {number}, DbError::wide_text_compared_with_number},
    {characters, wide, DbError::text_compared_with_wide_text},
    {wide, characters, DbError::text_compared_with_wide_text},
};

std::span<const PairRule> rules_of(FunctionCode function) {
    // Six numbered statements are a second set of comparisons.
    constexpr FunctionCode first_numbered_comparison{79};
    constexpr FunctionCode last_numbered_comparison{84};

    if (function == FunctionCode::assign) return assignment_rules;
    // This relies on the codes from the first to the last of these being comparisons without a
    // gap.
    if (function >= FunctionCode::if_equal && function <= FunctionCode::if_not_greater) return comparison_rules;
    if (function >= first_numbered_comparison && function <= last_numbered_comparison) return comparison_rules;
    return {};
}

}  // namespace

DbError cross_operand_fault(FunctionCode function, OperandKind first, OperandKind second) {
    for (const PairRule& rule : rules_of(function)) {
        if (rule.first.has(first) && rule.second.has(second)) return rule.fault;
    }
    return DbError::none;
}

}  // namespace qv::dialog
