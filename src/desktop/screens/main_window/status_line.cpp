#include "desktop/screens/main_window/status_line.h"

#include <QStatusBar>

#include "desktop/gui/adoption.h"
#include "interfaces/bar_records.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::desktop {
namespace {

constexpr std::uint32_t message_section = 1;
constexpr std::uint32_t clock_section = 2;

}  // namespace

StatusLine::StatusLine(PainterScreens& screens)
    : screens_(screens),
      bar_(create_bar()),
      fields_(new StatusFields),
      kind_(add_field(ScreenText::kind_tip, 3)),
      position_(add_field(ScreenText::position_tip, 1)),
      size_(add_field(ScreenText::size_tip, 2)),
      font_(add_field(ScreenText::font_tip, 0)),
      not_saved_(add_field(ScreenText::not_saved_tip, StatusFields::always_shown)) {
    screens.window.statusBar()->addPermanentWidget(fields_);
    screens.data[pnt::status_bar_window] = adopt(screens.gui, *screens.window.statusBar());

    screens.procedures.add(procedure::refresh_help_status, [this] { show_help(); });
    screens.procedures.add(procedure::update_status_line, [this] {
        show_help();
        show_object();
    });
}

void StatusLine::refresh() {
    const bool changed = screens_.data[pnt::changed_marker] == 1;
    fields_->set(*not_saved_, changed ? screen_text(screens_.gui, ScreenText::not_saved) : QString());
}

ObjectRef StatusLine::create_bar() {
    BarCreateRecord record{.window = screens_.window.handle()};
    screens_.gui.runtime.programs.call("C" + std::string(bar_name::status_bar), {bytes_of(record)});
    // A clock would have to wake the painter every minute.
    screens_.classes.status_bars().set_text(record.created_object, clock_section, "");
    return record.created_object;
}

QLabel* StatusLine::add_field(ScreenText tip, int rank) {
    return fields_->add(screen_text(screens_.gui, tip), rank);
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
    fields_->set(*kind_, from_latin1(kind.empty() ? data[pnt::status_text].view() : kind));
    fields_->set(*position_, pair(ScreenText::position, data[pnt::position_text].view()));
    // The tool tip names the units of a size that has no room for them.
    fields_->set(*size_, pair(ScreenText::size, data[pnt::size_text].view()),
                 pair(ScreenText::size_without_units, data[pnt::size_text].view()));
    fields_->set(*font_, from_latin1(data[pnt::font_description].view()));
}

}  // namespace qv::desktop
