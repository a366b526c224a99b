// List boxes. Their items are served by item_functions.cpp.
#include <QListWidget>

#include "desktop/gui/controls/control.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

// The styles name the bar that is missing, hence the reversed test. A bar that is present shows
// even when there is nothing to scroll.
Qt::ScrollBarPolicy bar_unless(bool absent) {
    return absent ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn;
}

class ListBox : public RecordedControl<Lat2ListRecord> {
public:
    ListBox(GuiObject& parent, const Lat2ListRecord& record)
        : RecordedControl(parent, *new QListWidget, GuiObjectType::list_box, record) {
        auto& list = static_cast<QListWidget&>(widget());
        // A long item is cut at the edge instead of ending in dots.
        list.setTextElideMode(Qt::ElideNone);
        list.setVerticalScrollBarPolicy(bar_unless(record.style.has(ControlStyle::list_no_vertical_scroll)));
        list.setHorizontalScrollBarPolicy(bar_unless(record.style.has(ControlStyle::list_no_horizontal_scroll)));
        appear(record.bounds.rect(), record.style);
    }
};

GuiObject* create_list(Parent window, const Lat2ListRecord& record) {
    return new ListBox(window.object, record);
}

}  // namespace

void add_list_functions(FunctionTable& table) {
    table.add(Lat2Function::create_list, create_list);
    // Both requests make the same box, with the bounds just as the record gives them.
    table.add(Lat2Function::create_fitted_list, create_list);
    // Gives back the record the box was made from, with only its bounds brought up to date.
    table.add(Lat2Function::read_list, read_control<ListBox>);
    table.add(Lat2Function::place_list, place_control<ListBox>);
}

}  // namespace qv::desktop
