// Group boxes. One is only a frame: it neither hides what lies in it nor takes the mouse from that.
#include "desktop/gui/controls/control.h"
#include "desktop/gui/drawing/titled_frame.h"
#include "desktop/gui/families.h"

namespace qv::desktop {
namespace {

/// Qt's own group box puts its title above its frame in some styles, and fills itself in others.
class GroupFrame : public QWidget {
public:
    QString title;
    int ascent = 0;
    QColor title_background;

private:
    void paintEvent(QPaintEvent*) override {
        paint_titled_frame(*this, QString(title).remove('~'), ascent, title_background);
    }
};

GuiRect bounds_in(const Lat2GroupBoxRecord& record) {
    return GuiRect::between(within_reach(record.left), within_reach(record.top), within_reach(record.right),
                            within_reach(record.bottom));
}

class GroupBox : public Control {
public:
    GroupBox(GuiObject& parent, const GuiRect& bounds, const QString& title)
        : Control(parent, *new GroupFrame, GuiObjectType::group_box) {
        frame().setAttribute(Qt::WA_TransparentForMouseEvents);
        set_text(title);
        appear(bounds);
    }

    int base_line() const override { return ascent(); }
    QString text() const override { return frame().title; }

    void place(const GuiRect& bounds) override {
        frame().ascent = font().ascent();
        Control::place(bounds);
    }

    /// A screen reader hears the frame by its title, as the person reads it.
    void set_text(const QString& text) override {
        frame().title = text;
        frame().setAccessibleName(QString(text).remove('~').trimmed());
        frame().update();
    }

    void set_colour(ColourRole role, const QColor& colour) override {
        if (role == ColourRole::background) frame().title_background = colour;
        Control::set_colour(role, colour);
    }

private:
    GroupFrame& frame() const { return static_cast<GroupFrame&>(widget()); }
};

GuiObject* create_group_box(Parent window, const Lat2GroupBoxRecord& record, Bytes title) {
    return new GroupBox(window.object, bounds_in(record), text_in(title, record.text_length));
}

void read_group_box(const GroupBox& box, Lat2GroupBoxRecord& record, Bytes title) {
    const GuiRect rect = box.bounds();
    record = {rect.x, rect.y, rect.right(), rect.bottom(), put_text(box.text(), title, record.text_length)};
}

void set_group_box(GroupBox& box, const Lat2GroupBoxRecord& record, Bytes title) {
    box.set_text(text_in(title, record.text_length));
    box.place(bounds_in(record));
}

}  // namespace

void add_group_box_functions(FunctionTable& table) {
    table.add(Lat2Function::create_group_box, create_group_box);
    table.add(Lat2Function::read_group_box, read_group_box);
    table.add(Lat2Function::set_group_box, set_group_box);
}

}  // namespace qv::desktop
