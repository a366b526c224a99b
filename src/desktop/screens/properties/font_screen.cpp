/*
 * Builds the font dialog and opens it in two ways: from the menu item through FontScreen, or from
 * a property dialog through font_form_over_properties. Each change in the dialog sends the font
 * command with a reason that tells the receiver which step was taken. The choices live in the data
 * block, from which the sample label is redrawn without a request of its own. Both ways share one
 * form and differ in the opening request.
 */
#include "desktop/screens/properties/font_screen.h"

#include <QLabel>

#include "desktop/gui/drawing/text_font.h"
#include "desktop/screens/binder/list_rows.h"
#include "desktop/screens/binder/rows.h"
#include "desktop/screens/properties/form_parts.h"
#include "desktop/screens/properties/property_text.h"
#include "interfaces/painter/data/font_dialog.h"

namespace qv::desktop {
namespace {

using pnt::FontReason;

// Kept to plain letters because the label converts it as Latin-1.
constexpr std::string_view sample_text = "aAbBcCdDeEfFgGhHiIjJ";

DialogRequest font_step(FontReason reason) {
    return ask(Command::font).with(pnt::font_reason, reason);
}

// Builds the record from the current fields of the dialog, so nothing has to be applied before the
// sample can show it. The scalable flag is always set and the five style flags follow their
// switches. The size is kept as text: "12" becomes 12, while text that is not a whole number, such
// as "12 pt", becomes 0.
Lat2FontRecord font_in(const PntDataBlock& data) {
    FontFlags flags = FontFlag::scalable;
    flags.set(FontFlag::bold, data[pnt::font_bold]);
    flags.set(FontFlag::italic, data[pnt::font_italic]);
    flags.set(FontFlag::underline, data[pnt::font_underline]);
    flags.set(FontFlag::strike_out, data[pnt::font_strike_out]);
    flags.set(FontFlag::outline, data[pnt::font_outline]);
    return Lat2FontRecord::of(flags, data[pnt::font_face].view(),
                              QString::fromLatin1(data[pnt::font_size].view()).toInt());
}

/// Drawn as the painted objects will be.
Row sample() {
    // The row makes its widget only when the dialog is built, once per dialog. The follow function
    // holds a bare pointer to the label, so it must not be called after the label is gone.
    return {PropertyText::sample, std::nullopt, [](const EditorSite& site) {
                auto* const words = new QLabel(QString::fromLatin1(sample_text));
                // The visible text is just sample letters, so the accessible name tells a screen
                // reader what the label is.
                words->setAccessibleName(Words(PropertyText::sample).in(site.gui));
                words->setFrameShape(QFrame::StyledPanel);
                words->setAlignment(Qt::AlignCenter);
                words->setMinimumSize(320, 96);
                return Editor{.widget = words, .follow = [words](const PntDataBlock& data) {
                                  words->setFont(TextFont(font_in(data)).qt());
                              }};
            }};
}

// A group marked as beside joins the band of the group before it. The order font, tags, style,
// sample therefore gives two bands of two, and moving a group would change the bands.
Form font_form() {
    // Shared by the size and the five style switches. Choosing a face has a reason of its own.
    const Requests changed{font_step(FontReason::size_or_style_changed)};
    const Group font{
        .title = PropertyText::font,
        .rows = {
            name_list(PropertyText::face, pnt::font_face, pnt::font_face_list,
                      {.whole_names = true, .lines = 9, .characters = 30})
                .on_change({font_step(FontReason::face_chosen)}),
            drop_down(PropertyText::size, pnt::font_size, pnt::font_size_list, {.characters = 8}).on_change(changed)}};
    const Group style{.title = PropertyText::style,
                      .rows = {check(PropertyText::bold, pnt::font_bold).on_change(changed),
                               check(PropertyText::italic, pnt::font_italic).on_change(changed),
                               check(PropertyText::underline, pnt::font_underline).on_change(changed),
                               check(PropertyText::strikeout, pnt::font_strike_out).on_change(changed),
                               check(PropertyText::outline, pnt::font_outline).on_change(changed)},
                      .columns = 2};
    // The typed tag and the tag picked from the list are separate fields with separate reasons.
    // Selecting and activating a line both count as picking. Define needs some text in the tag,
    // Delete needs a tag that is marked as defined, and Reset has no condition.
    const Group tags{
        .title = PropertyText::font_tag,
        .rows = {text(PropertyText::tag, pnt::font_tag)
                     .tip(PropertyText::tag_tip)
                     .on_change({font_step(FontReason::tag_typed)}),
                 name_list(PropertyText::tags_of_the_screenset, pnt::picked_font_tag, pnt::font_tag_list,
                           {.whole_names = true, .lines = 4, .characters = 16})
                     .on_change({font_step(FontReason::tag_picked)})
                     .on_activate({font_step(FontReason::tag_picked)}),
                 buttons({{PropertyText::define_tag, {font_step(FontReason::define_tag)}, !is_blank(pnt::font_tag)},
                          {PropertyText::delete_tag, {font_step(FontReason::delete_tag)}, is_on(pnt::font_tag_defined)},
                          {PropertyText::reset, {font_step(FontReason::reset)}}})},
        .beside = true};
    const Group shown{.rows = {sample()}, .beside = true};
    // Two bands, so that on a small screen the faces still show many lines and the sample stays in sight.
    return {.title = PropertyText::font,
            .pages = {{.groups = {font, tags, style, shown}}},
            .opening = {font_step(FontReason::open)},
            .ok = Requests{font_step(FontReason::apply)},
            .cancel = {font_step(FontReason::close)}};
}

}  // namespace

// OK and Cancel keep the apply and close steps of the font dialog; only the opening is replaced.
Form font_form_over_properties() {
    Form form = font_form();
    // Asked of the property dialog, which serves it as the font dialog's opening.
    form.opening = {ask(PropertyReason::font)};
    return form;
}

// The action captures this, so the screen must stay at the same address for as long as the action
// can be called. The form is built afresh for each opening, in the one slot that the screen owns.
FontScreen::FontScreen(PainterScreens& screens) : slot_(screens.gui, screens.data) {
    screens.actions.offer(Item::font, [this] {
        slot_.build(font_form()).present();
        return Reply::none;
    });
}

}  // namespace qv::desktop
