#include "desktop/screens/main_window/status_line.h"

#include <optional>

#include <QStatusBar>

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/drawing/focused_part.h"
#include "interfaces/bar_records.h"
#include "interfaces/painter/data/main_window.h"
#include "interfaces/painter/data/screenset.h"
#include "interfaces/painter/data/status_line.h"

namespace qv::desktop {
namespace {

constexpr std::uint32_t message_section = 1;
constexpr std::uint32_t clock_section = 2;

/// What a screen reader calls an object of the kind.
QAccessible::Role heard_role(ObjectKind kind) {
    switch (kind) {
    case ObjectKind::window: return QAccessible::Window;
    case ObjectKind::dialog_box: return QAccessible::Dialog;
    case ObjectKind::message_box: return QAccessible::AlertMessage;
    case ObjectKind::entry_field:
    case ObjectKind::multi_line_field: return QAccessible::EditableText;
    case ObjectKind::push_button: return QAccessible::PushButton;
    case ObjectKind::radio_button: return QAccessible::RadioButton;
    case ObjectKind::check_box: return QAccessible::CheckBox;
    case ObjectKind::list_box: return QAccessible::List;
    case ObjectKind::selection_box: return QAccessible::ComboBox;
    case ObjectKind::vertical_scroll_bar:
    case ObjectKind::horizontal_scroll_bar: return QAccessible::ScrollBar;
    case ObjectKind::text: return QAccessible::StaticText;
    case ObjectKind::bitmap: return QAccessible::Graphic;
    case ObjectKind::notebook: return QAccessible::PageTabList;
    case ObjectKind::notebook_page: return QAccessible::PageTab;
    case ObjectKind::nothing:
    case ObjectKind::unknown: return QAccessible::NoRole;
    default: return QAccessible::Grouping;
    }
}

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
    screens.gui.rectangle_tracked = [this](const GuiRect& start, const GuiRect& now) { show_tracked(start, now); };
}

StatusLine::~StatusLine() {
    screens_.gui.rectangle_tracked = nullptr;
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

void StatusLine::show_tracked(const GuiRect& start, const GuiRect& now) {
    const PntDataBlock& data = screens_.data;
    const auto pair_of = [](std::string_view numbers) -> std::optional<std::pair<int, int>> {
        const std::size_t comma = numbers.find(',');
        if (comma == std::string_view::npos) return std::nullopt;
        const auto number = [](std::string_view digits) { return std::atoi(std::string(digits).c_str()); };
        return std::pair{number(numbers.substr(0, comma)), number(numbers.substr(comma + 1))};
    };
    const auto place = pair_of(data[pnt::position_text].view());
    const auto size = pair_of(data[pnt::size_text].view());
    // A rectangle of another size is a new object being placed, which has no place of its own to show yet.
    if (!place || !size || *size != std::pair{start.width, start.height}) return;
    const auto text = [](int first, int second) { return std::to_string(first) + ',' + std::to_string(second); };
    const std::string moved = text(place->first + now.x - start.x, place->second + now.y - start.y);
    const std::string sized = text(now.width, now.height);
    fields_->set(*position_, pair(ScreenText::position, moved));
    fields_->set(*size_, pair(ScreenText::size, sized), pair(ScreenText::size_without_units, sized));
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
    describe_surface();
}

/// A screen reader hears the design surface as holding what the status line names: the current object's kind and
/// name, or that nothing is selected. The description changes with each new current object, which is heard.
void StatusLine::describe_surface() {
    QWidget* const surface = screens_.window.design_surface();
    if (!surface) return;
    const PntDataBlock& data = screens_.data;
    const QString kind = from_latin1(data[pnt::kind_label].view()).trimmed();
    const QString help = from_latin1(data[pnt::status_help].view()).trimmed();
    const QString said = kind.isEmpty() ? from_latin1(data[pnt::status_text].view()).trimmed() : kind + ", " + help;
    if (surface->accessibleDescription() != said) surface->setAccessibleDescription(said);
    hear_current_object(*surface);
}

/// The current object is the surface's focused part, by its kind and name, where it stands; its label, if the
/// widget that shows it has one, is what more is said of it. Without a name it is called by its kind.
void StatusLine::hear_current_object(QWidget& surface) {
    const PntDataBlock& data = screens_.data;
    const ObjectKind kind = data[pnt::kind_label].view().empty() ? ObjectKind::nothing : data[pnt::current_kind];
    const GuiObject* const shown = screens_.gui.objects.find(data[pnt::current_object]);
    FocusedPart::Said said{.role = heard_role(kind), .name = from_latin1(data[pnt::current_object_name].view())};
    if (said.name.isEmpty()) said.name = from_latin1(data[pnt::kind_label].view()).trimmed();
    if (shown) {
        said.stand_in = &shown->widget();
        QAccessibleInterface* const own = QAccessible::queryAccessibleInterface(&shown->widget());
        const QString label = own ? own->text(QAccessible::Name) : QString();
        if (label != said.name) said.description = label;
    }
    FocusedPart::of(surface).say(said);
}

}  // namespace qv::desktop
