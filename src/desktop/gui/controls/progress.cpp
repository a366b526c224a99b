// Progress indicators.
#include <QProgressBar>

#include "desktop/gui/controls/control.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

class Progress : public Control {
public:
    Progress(GuiObject& parent, const GuiRect& bounds) : Control(parent, *new QProgressBar, GuiObjectType::progress) {
        appear(bounds);
    }

    // The cast holds because the constructor passes a QProgressBar as the widget.
    QProgressBar& bar() const { return static_cast<QProgressBar&>(widget()); }

    /// Its foreground is the part that is done.
    void set_colour(ColourRole role, const QColor& colour) override {
        if (role == ColourRole::background) return Control::set_colour(role, colour);
        QPalette palette = widget().palette();
        // An invalid colour brings back the highlight of the default palette, not the one set
        // before.
        palette.setColor(QPalette::Highlight, colour.isValid() ? colour : QPalette().color(QPalette::Highlight));
        widget().setPalette(palette);
    }
};

void set_progress(const Progress& progress, const Lat2ProgressRecord& record, Bytes text) {
    // QProgressBar fills in %p, %v and %m in its format, so a text with these shows the current
    // numbers.
    progress.bar().setFormat(text_in(text, record.text_length));
    // QProgressBar ignores a value beyond its range, which would leave the old one standing. With
    // a maximum of 100, 130 is shown as 100.
    progress.bar().setValue(std::min<int>(record.percent, progress.bar().maximum()));
}

GuiObject* create_progress(Parent window, const Lat2ProgressRecord& record, Bytes text) {
    auto* const progress = new Progress(window.object, record.bounds.rect());
    // Text and value go in the same way at creation as in a later set_progress call.
    set_progress(*progress, record, text);
    return progress;
}

void show_progress_text(const Progress& progress, const Native<std::uint32_t>& shown) {
    progress.bar().setTextVisible(shown != 0);
}

}  // namespace

void add_progress_functions(FunctionTable& table) {
    table.add(Lat2Function::create_progress, create_progress);
    table.add(Lat2Function::set_progress, set_progress);
    table.add(Lat2Function::show_progress_text, show_progress_text);
}

}  // namespace qv::desktop
