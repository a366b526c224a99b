/*
 * Lays a panel with a heading, advice and buttons over the workspace while no painted window is
 * showing in it. refresh() decides whether the panel appears and which of three texts it carries,
 * and the buttons trigger the painter's own actions. Two procedures hide it between refreshes, and
 * an event filter keeps it centred when the workspace changes size.
 */
#include "desktop/screens/main_window/first_steps.h"

#include <QBoxLayout>
#include <QEvent>

#include "desktop/gui/core/gui_object.h"
#include "interfaces/painter/data/screenset.h"

namespace qv::desktop {
namespace {

constexpr int gap = 12;
constexpr int button_height = 34;
constexpr int button_width = 170;
constexpr double heading_scale = 1.6;

}  // namespace

// The panel is a child of the workspace area but not in its layout, so centre() has to place it.
FirstSteps::FirstSteps(PainterScreens& screens)
    : screens_(screens),
      panel_(new QWidget(&screens.window.workspace_area())),
      heading_(new QLabel),
      advice_(new QLabel) {
    QFont large = heading_->font();
    // Relative to the label's own font: 10 points become 16.
    large.setPointSizeF(large.pointSizeF() * heading_scale);
    heading_->setFont(large);
    advice_->setAlignment(Qt::AlignHCenter);

    auto* const column = new QVBoxLayout(panel_);
    column->setSpacing(gap);
    column->addWidget(heading_, 0, Qt::AlignHCenter);
    column->addWidget(advice_, 0, Qt::AlignHCenter);
    column->addSpacing(gap);
    auto* const row = new QHBoxLayout;
    column->addLayout(row);
    row->addStretch();
    draw_ = add_button(*row, ScreenText::draw_window, Item::window);
    open_ = add_button(*row, ScreenText::open_screenset, Item::open);
    list_ = add_button(*row, ScreenText::show_object_list, Item::object_list);
    row->addStretch();

    panel_->hide();
    screens.window.workspace_area().installEventFilter(this);
    // The painter says what to do next, such as where to draw, and then the panel must be out of the way.
    for (const Procedure news : {procedure::refresh_help_status, procedure::enable_object_menu}) {
        screens.procedures.add(news, [this] { panel_->hide(); });
    }
}

void FirstSteps::refresh() {
    // While a dialog is open the panel stays as it is, shown or hidden.
    if (screens_.actions.dialog_is_open()) return;
    if (!workspace_is_empty()) return panel_->hide();

    // With no first window, a screenset's windows all stay hidden when it is opened.
    const bool unshown = !screens_.data[pnt::has_first_window] && screens_.data[pnt::holds_windows];
    // Windows but no first window makes both flags true, a first window makes only this one true,
    // and neither makes both false. That is why unshown is tested first below.
    const bool hidden = screens_.data[pnt::has_first_window] || unshown;
    heading_->setText(screen_text(screens_.gui, unshown  ? ScreenText::unshown_heading
                                                : hidden ? ScreenText::hidden_heading
                                                         : ScreenText::start_heading));
    advice_->setText(screen_text(screens_.gui, unshown  ? ScreenText::unshown_advice
                                               : hidden ? ScreenText::hidden_advice
                                                        : ScreenText::start_advice));
    open_->setVisible(!hidden);
    list_->setVisible(hidden && screens_.actions[Item::object_list].isVisible());
    // After the texts and buttons are set, because the panel's size hint depends on them.
    centre();
    panel_->show();
    panel_->raise();
}

bool FirstSteps::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize) centre();
    // Letting the event pass matters: the main window filters the same widget and reports its new
    // size to the painter.
    return false;
}

QPushButton* FirstSteps::add_button(QLayout& row, ScreenText label, Item item) {
    QAction& action = screens_.actions[item];
    auto* const button = new QPushButton(action.icon(), ' ' + screen_text(screens_.gui, label));
    button->setMinimumSize(button_width, button_height);
    connect(button, &QPushButton::clicked, &action, &QAction::trigger);
    row.addWidget(button);
    return button;
}

bool FirstSteps::workspace_is_empty() const {
    const ObjectTable& objects = screens_.gui.objects;
    // Nothing fills the area until the workspace is made. The answer is then false and no panel
    // appears.
    const QLayoutItem* const filling = screens_.window.workspace_area().layout()->itemAt(0);
    const GuiObject* const workspace = filling ? objects.around(filling->widget()) : nullptr;
    // On the desktop the painted windows stand outside the workspace, which is hidden then.
    if (!workspace || filling->widget()->isHidden()) return false;
    // A child that belongs to the workspace object itself is not a painted window. isHidden() is
    // asked because isVisible() would also depend on whether the parents are shown.
    return std::ranges::none_of(
        workspace->client().findChildren<QWidget*>(Qt::FindDirectChildrenOnly),
        [&](const QWidget* child) { return !child->isHidden() && objects.around(child) != workspace; });
}

void FirstSteps::centre() {
    // The size hint is taken afresh each time, so the panel grows or shrinks with its text.
    QRect place(QPoint(), panel_->sizeHint());
    place.moveCenter(screens_.window.workspace_area().rect().center());
    panel_->setGeometry(place);
}

}  // namespace qv::desktop
