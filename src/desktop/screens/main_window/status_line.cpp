#include "desktop/screens/main_window/status_line.h"

#include <QStatusBar>

#include "desktop/gui/adoption.h"
#include "interfaces/bar_records.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::desktop {
namespace {

constexpr int field_margin = 8;
constexpr std::uint32_t message_section = 1;
constexpr std::uint32_t clock_section = 2;

void fill(QLabel& field, const QString& text) {
    field.setText(text);
    field.setVisible(!text.isEmpty());
}

}  // namespace

StatusLine::StatusLine(PainterScreens& screens)
    : screens_(screens),
      bar_(create_bar()),
      kind_(add_field(ScreenText::kind_tip)),
      position_(add_field(ScreenText::position_tip)),
      size_(add_field(ScreenText::size_tip)),
      font_(add_field(ScreenText::font_tip)),
      not_saved_(add_field(ScreenText::not_saved_tip)) {
    screens.data[pnt::status_bar_window] = adopt(screens.gui, *screens.window.statusBar());

    screens.procedures.add(procedure::refresh_help_status, [this] { show_help(); });
    screens.procedures.add(procedure::update_status_line, [this] {
        show_help();
        show_object();
    });
}

void StatusLine::refresh() {
    const bool changed = screens_.data[pnt::changed_marker] == 1;
    fill(*not_saved_, changed ? screen_text(screens_.gui, ScreenText::not_saved) : QString());
}

ObjectRef StatusLine::create_bar() {
    BarCreateRecord record{.window = screens_.window.handle()};
    screens_.gui.runtime.programs.call("C" + std::string(bar_name::status_bar), {bytes_of(record)});
    // A clock would have to wake the painter every minute.
    screens_.classes.status_bars().set_text(record.created_object, clock_section, "");
    return record.created_object;
}

QLabel* StatusLine::add_field(ScreenText tip) {
    auto* const field = new QLabel;
    field->setTextFormat(Qt::PlainText);
    field->setContentsMargins(field_margin, 0, field_margin, 0);
    field->setToolTip(screen_text(screens_.gui, tip));
    screens_.window.statusBar()->addPermanentWidget(field);
    field->hide();
    return field;
}

QString StatusLine::pair(ScreenText text, std::string_view numbers) const {
    const std::size_t comma = numbers.find(',');
    if (comma == std::string_view::npos) return {};
    return screen_text(screens_.gui, text, {numbers.substr(0, comma), numbers.substr(comma + 1)});
}

void StatusLine::show_help() {
    BarCallRecord record{.object = bar_,
                         .function_name = "UPDATE-SECTION-TEXT",
                         .menu_index = message_section,
                         .text = screens_.data[pnt::status_help].view()};
    screens_.gui.runtime.programs.call(bar_name::status_bar, {Bytes(), bytes_of(record)});
}

void StatusLine::show_object() {
    const PntDataBlock& data = screens_.data;
    // With nothing current, the kind's place says so.
    const std::string_view kind = data[pnt::kind_label].view();
    fill(*kind_, from_latin1(kind.empty() ? data[pnt::status_text].view() : kind));
    fill(*position_, pair(ScreenText::position, data[pnt::position_text].view()));
    fill(*size_, pair(ScreenText::size, data[pnt::size_text].view()));
    fill(*font_, from_latin1(data[pnt::font_tag_name].view()));
}

}  // namespace qv::desktop
