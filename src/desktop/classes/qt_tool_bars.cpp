#include "desktop/classes/qt_tool_bars.h"

#include <QMainWindow>
#include <QToolBar>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/windows/window_frame.h"
#include "desktop/icons.h"

namespace qv::desktop {
namespace {

constexpr QSize tool_icon_size{16, 16};

}  // namespace

/// A bar with a divider begins a row; one without goes on in the row of the bar before it. A window of the GUI
/// interface has one bar to a row.
ObjectRef QtToolBars::create(ObjectRef window, bool divider) {
    auto* const owner = objects_.find<QMainWindow>(window);
    auto* const frame = objects_.find<WindowFrame>(window);
    if (!owner && !frame) return ObjectRef::none;
    auto* const bar = new QToolBar;
    bar->setIconSize(tool_icon_size);
    bar->setMovable(false);
    if (frame) {
        bar->hide();
        frame->add_tool_bar(*bar);
    } else {
        if (divider) owner->addToolBarBreak();
        owner->addToolBar(bar);
        bar->hide();
    }
    return objects_.reference_to(bar);
}

ObjectRef QtToolBars::load_bitmap(std::uint32_t resource) {
    if (icon_names_.empty()) read_bitmap_library();
    const auto name = icon_names_.find(resource);
    return name == icon_names_.end() ? ObjectRef::none : objects_.hold(tool_icon(runtime_.file_names, name->second));
}

ObjectRef QtToolBars::add_tool(ObjectRef bar, ObjectRef bitmap, ObjectRef item) {
    auto* const tool_bar = objects_.find<QToolBar>(bar);
    auto* const picked = objects_.find<QAction>(item);
    if (!tool_bar || !picked) return ObjectRef::none;

    const auto* const picture = objects_.find<ValueObject<QIcon>>(bitmap);
    QAction* const tool = tool_bar->addAction(picture ? picture->value : QIcon(), QString(), picked, &QAction::trigger);
    tool->setStatusTip(picked->statusTip());
    return objects_.reference_to(tool);
}

void QtToolBars::add_separator(ObjectRef bar) {
    if (auto* const tool_bar = objects_.find<QToolBar>(bar)) tool_bar->addSeparator();
}

/// The tip is also the tool's name, for screen readers and for a bar that is too short to show it.
void QtToolBars::set_tip(ObjectRef tool, std::string_view text) {
    auto* const action = objects_.find<QAction>(tool);
    if (!action) return;
    action->setToolTip(from_latin1(text));
    action->setText(from_latin1(text).replace('&', "&&"));
}

void QtToolBars::read_bitmap_library() {
    QFile list(from_path(runtime_.file_names.locate("$QVGDIR/icons/qvbmpw32.txt").value_or("")));
    if (list.fileName().isEmpty() || !list.open(QIODevice::ReadOnly)) return;
    while (!list.atEnd()) {
        const QList<QByteArray> words = list.readLine().simplified().split(' ');
        const std::uint32_t resource = words.front().toUInt();
        if (resource != 0 && words.size() == 2) icon_names_[resource] = words.back().toStdString();
    }
}

}  // namespace qv::desktop
