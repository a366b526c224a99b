/*
 * Links the field reference and the picture typed in a property dialog with the fields of the
 * database. show() and serve() fill the screen and complete what was typed, without complaint;
 * binding() and picture() check it and return either a value or a refusal that names the screen
 * field at fault. Both forms of binding() run through bind() and differ in the test they put to
 * the field. The text is read from the screen anew each time; the filter last offered is the one
 * thing remembered between calls.
 */
#include "painter/properties/fields/field_references.h"

#include "interfaces/painter/data/screenset.h"

namespace qv::painter {
namespace {

constexpr std::string_view double_byte_space = "\x81\x40";

char or_else(char chosen, char usual) {
    // An option left unset arrives as a null or a blank, and both fall back on the usual
    // character.
    return chosen == '\0' || chosen == ' ' ? usual : chosen;
}

}  // namespace

void FieldReferences::show(const FieldBinding& binding, FieldFilter filter) {
    screens_[pnt::field_reference] = FieldReference{binding.name.str(), binding.occurrence}.text();
    offer(filter);
}

void FieldReferences::offer_again() {
    // Does nothing until a filter has been offered once.
    if (shown_filter_) offer(*shown_filter_);
}

void FieldReferences::offer(FieldFilter filter) {
    shown_filter_ = filter;
    // Only tells the dialog whether there is anything to pick. The list itself is filled in
    // serve(), when it is asked for.
    screens_[pnt::fields_on_offer] =
        std::ranges::any_of(all(), [&](const MasterField& field) { return passes(field.record, filter); });
}

void FieldReferences::serve(PropertyReason reason, FieldFilter filter) {
    // A typed reference is completed whatever the reason is, so one call can both complete it and
    // go on to fill the list.
    if (reason == PropertyReason::complete_reference || screens_[pnt::field_reference_typed]) complete();
    if (reason != PropertyReason::list_fields) return;

    std::string first;
    gui_.items.clear(screens_[pnt::field_list]);
    for (const MasterField& field : all()) {
        if (!passes(field.record, filter)) continue;
        gui_.items.append(screens_[pnt::field_list], list_line(field));
        if (first.empty()) first = field.name.str();
    }
    const auto present = named();
    // Preselects the field already named if the filter lets it through, and otherwise the first
    // one listed. With an empty list the name is empty too.
    screens_[pnt::picked_field] = present && passes(present->record, filter) ? present->name.str() : first;
}

/// What is wrong with a reference is left for OK to say: the person may be on the way to Cancel.
void FieldReferences::complete() {
    const auto field = named();
    FieldReference reference = FieldReference::parse(screens_[pnt::field_reference].view());
    if (!field || reference.subscript == FieldReference::bad_subscript) return;
    // A field without a parent loses its subscript and a member of a group gets at least 1.
    // AMOUNT(3) becomes AMOUNT when the field stands alone, and AMOUNT becomes AMOUNT(1) when it
    // is in a group.
    reference.subscript = field->parent == 0 ? 0 : std::max(reference.subscript, 1U);
    screens_[pnt::field_reference] = reference.text();
}

std::optional<MasterField> FieldReferences::named() {
    return find(FieldReference::parse(screens_[pnt::field_reference].view()).name);
}

std::optional<MasterField> FieldReferences::find(std::string_view name) {
    // Names that are empty or too long count as not found, without a call to the database.
    if (name.empty() || name.size() > longest_name) return std::nullopt;
    auto field = database_.fields.find(name);
    return field ? std::optional(*std::move(field)) : std::nullopt;
}

Result<FieldBinding, Refusal> FieldReferences::binding(FieldFilter filter) {
    return bind([&](const MasterField& field) -> Verdict {
        if (passes(field.record, filter)) return {};
        return Refusal::of(Message::field_not_suitable, pnt::field_reference, {field.name.str()});
    });
}

Result<FieldBinding, Refusal> FieldReferences::binding(const FieldPicture& shown_as) {
    return bind([&](const MasterField& field) -> Verdict {
        if (fits(type_of(shown_as), field.record.type)) return {};
        // The refusal points at the picture and not at the reference, since the field exists and
        // it is the picture that disagrees with it.
        return Refusal::of(Message::picture_does_not_fit, pnt::picture,
                           {shown_as.area.picture.str(), field.name.str()});
    });
}

Result<FieldBinding, Refusal> FieldReferences::bind(const std::function<Verdict(const MasterField&)>& judge) {
    // A blank reference is a valid answer, meaning no field, and is not put to the judge.
    if (screens_[pnt::field_reference].blank()) return FieldBinding{};
    const FieldReference reference = FieldReference::parse(screens_[pnt::field_reference].view());
    const auto field = find(reference.name);
    if (!field) return Refusal::of(Message::field_not_suitable, pnt::field_reference, {reference.name});
    if (const Verdict refusal = judge(*field)) return *refusal;
    // A subscript typed for a field without a parent is dropped without a refusal, even a bad one,
    // so this return has to come before the range check.
    if (field->parent == 0) return FieldBinding{field->name};

    // The size of the parent group serves as its number of occurrences.
    const std::uint16_t occurrences = database_.fields.read(field->parent).value_or({}).record.size;
    // bad_subscript is larger than any 16-bit count, so this comparison refuses it too. With 5
    // occurrences, 6 is refused and 5 passes; a missing subscript is 0, passes as well and is
    // bound as 1 below.
    if (reference.subscript > occurrences) {
        return Refusal::of(Message::subscript_too_large, pnt::field_reference, {std::to_string(occurrences)});
    }
    return FieldBinding{field->name, static_cast<std::uint16_t>(std::max(reference.subscript, 1U))};
}

namespace {

/// Names the rule that the picture breaks.
Refusal picture_refusal(std::string_view text, const PictureFault& fault) {
    constexpr std::pair<PictureRule, Message> messages[] = {
        {PictureRule::not_a_symbol, Message::picture_not_a_symbol},
        {PictureRule::one_point, Message::picture_one_point},
        {PictureRule::sign_first, Message::picture_sign_first},
        {PictureRule::no_count, Message::picture_no_count},
        {PictureRule::credit_debit, Message::picture_credit_debit},
        {PictureRule::one_sign_kind, Message::picture_one_sign_kind},
        {PictureRule::one_fill_kind, Message::picture_one_fill_kind},
        {PictureRule::wide_letters_alone, Message::picture_wide_letters_alone},
        {PictureRule::out_of_place, Message::picture_out_of_place},
        {PictureRule::no_position, Message::picture_no_position},
        {PictureRule::graphic_only, Message::picture_graphic_only},
        {PictureRule::justified, Message::picture_justified},
        {PictureRule::blank_when_zero, Message::picture_blank_when_zero},
        {PictureRule::too_many_digits, Message::picture_too_many_digits},
        {PictureRule::too_complex, Message::picture_too_complex},
        {PictureRule::count_too_large, Message::picture_count_too_large},
        {PictureRule::count_zero, Message::picture_count_zero},
        {PictureRule::count_not_closed, Message::picture_count_not_closed},
        {PictureRule::too_large, Message::picture_too_large},
        {PictureRule::too_long, Message::picture_too_long},
    };
    const auto found = std::ranges::find(messages, fault.rule, &std::pair<PictureRule, Message>::first);
    // A rule without a row in the table still gets a message, the general one.
    const Message message = found == std::end(messages) ? Message::picture_not_valid : found->second;
    return Refusal::of(message, pnt::picture, {std::string(text), fault.symbol});
}

}  // namespace

Result<FieldPicture, Refusal> FieldReferences::picture() {
    std::string_view text = trim(screens_[pnt::picture].view());
    // find() returns the largest possible value when there is no match, so the smaller result is
    // the first blank of either kind, or the whole text if there is none. "9(5) V99" is cut to
    // "9(5)".
    text = text.substr(0, std::min(text.find(' '), text.find(double_byte_space)));
    if (text.empty()) return Refusal::of(Message::picture_missing, pnt::picture);

    const auto parsed = parse_picture(text, {.blank_when_zero = screens_[pnt::blank_when_zero],
                                             .decimal_point = or_else(screens_[pnt::decimal_point], '.'),
                                             .justified = screens_[pnt::justified],
                                             .currency_sign = or_else(screens_[pnt::currency_sign], '$'),
                                             .sign_options = painter_clauses.sign_options});
    // The cut text goes into the message, so the person sees the part that was judged and not all
    // that was typed.
    if (!parsed) return picture_refusal(text, parsed.error());
    return *parsed;
}

void FieldReferences::show_picture_for(const MasterField& field) {
    const std::string text = picture_for(field.record, or_else(screens_[pnt::decimal_point], '.'));
    // When no picture can be made for the field, the one in the dialog stays as it is.
    if (!text.empty()) screens_[pnt::picture] = text;
}

}  // namespace qv::painter
