/*
 * Lists the help pages and has the SHOWHTML program show the chosen one inside a host widget,
 * known to it by a handle. Opening a topic selects its row and shows the page at once, while a row
 * chosen in the list or a resize goes through one timer to the same show_page(). A flag marks a
 * page being shown, so that a second request waits for the first.
 */
#include "desktop/help/help_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QShortcut>

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/gui/drawing/text_access.h"
#include "desktop/gui/input/input_events.h"
#include "desktop/screens/screen_room.h"
#include "interfaces/showhtml_command_block.h"
#include "platform/platform_messages.h"

namespace qv::desktop {
namespace {

constexpr QSize usual_size{860, 600};
/// A page is laid out again once the window's edge has come to rest.
constexpr std::chrono::milliseconds settling_time{80};

}  // namespace

// Members are built in the order of their declaration, so host_ must stay declared before
// host_handle_, which adopts it.
HelpWindow::HelpWindow(Gui& gui, QWidget* owner)
    : QWidget(owner, Qt::Window), gui_(gui), pages_(read_help_pages(gui.runtime)), host_handle_(adopt(gui, *host_)) {
    const auto text = [&](platform::Message message) {
        return from_message(platform::message_text(gui.runtime.messages, message));
    };
    setWindowTitle(text(platform::Message::help_title));
    resize(usual_size);

    // Row numbers serve as indexes into pages_, so the list must keep this order and stay
    // unsorted.
    for (const HelpPage& page : pages_) list_->addItem(from_latin1(page.title));
    list_->setAccessibleName(text(platform::Message::help_pages));
    list_->setSpacing(2);
    list_->setFixedWidth(list_->sizeHintForColumn(0) + 2 * fontMetrics().height());
    host_->setMinimumSize(usual_size / 3);
    host_->setFocusPolicy(Qt::StrongFocus);
    read_as_one_page(*host_);
    host_->installEventFilter(this);

    auto* const layout = new QHBoxLayout(this);
    layout->addWidget(list_);
    layout->addWidget(host_, 1);

    layout_due_.setSingleShot(true);
    layout_due_.callOnTimeout(this, &HelpWindow::show_page);
    // A zero delay leaves the loading to the event loop. When show_topic() changes the row, its
    // own show_page() call stops this timer first, and the page is not loaded twice.
    connect(list_, &QListWidget::currentRowChanged, this, [this] { layout_due_.start(0); });
    new QShortcut(QKeySequence::Cancel, this, this, &QWidget::close);
}

// The browser is told to quit while its host still exists; the child widgets go later, in the base
// destructor.
HelpWindow::~HelpWindow() {
    send(showhtml_command::quit);
}

QPoint HelpWindow::centred_on_owner() const {
    const QWidget* const owner = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect around = owner && owner->isVisible() ? owner->frameGeometry()
                         : screen()                  ? screen()->availableGeometry()
                                                     : QRect();
    // Around a centre of 960, 540 a window of 860 by 600 gets its corner at 530, 240.
    return around.center() - QPoint(width() / 2, height() / 2);
}

void HelpWindow::show_topic(std::uint32_t topic) {
    // The first page in the list wins when several answer the topic.
    const auto page =
        std::ranges::find_if(pages_, [&](const HelpPage& each) { return std::ranges::count(each.topics, topic); });
    list_->setCurrentRow(page == pages_.end() ? 0 : static_cast<int>(page - pages_.begin()));
    // Only a hidden window is placed, and one that has been moved before returns to where it was.
    if (!isVisible()) place_on_screen(*this, testAttribute(Qt::WA_Moved) ? pos() : centred_on_owner());
    showNormal();
    raise();
    activateWindow();
    host_->setFocus();
    show_page();
}

void HelpWindow::show_subjects() {
    show_topic(0);
    list_->setFocus();
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // Each resize starts the delay anew, so dragging the edge leads to one layout after the last
    // step.
    if (event->type() == QEvent::Resize && isVisible()) layout_due_.start(settling_time);
    if (event->type() == QEvent::KeyPress && !showing_) {
        gui_.events.post(key_event(*static_cast<QKeyEvent*>(event), host_handle_, host_handle_));
    }
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::show_page() {
    // The browser lets the windows repaint while it loads, which can bring the timer round.
    if (showing_) return layout_due_.start(settling_time);
    layout_due_.stop();
    // No row is current when the list of pages is empty.
    if (list_->currentRow() < 0) return;

    const QScopedValueRollback guard(showing_, true);
    // The pane is heard by the page that it shows.
    host_->setAccessibleName(list_->currentItem()->text());
    send(showhtml_command::show, pages_[static_cast<std::size_t>(list_->currentRow())].file_name);
}

void HelpWindow::send(std::string_view command, std::string_view text) {
    Native<std::uint32_t> instance;
    ShowHtmlCommandBlock block{.command = command, .host_window = host_handle_, .text = text};
    gui_.runtime.programs.call("SHOWHTML", {bytes_of(instance), bytes_of(block)});
}

}  // namespace qv::desktop
