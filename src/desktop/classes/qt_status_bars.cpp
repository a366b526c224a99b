#include "desktop/classes/qt_status_bars.h"

#include <QAccessibleWidget>
#include <QBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QToolTip>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::desktop {
namespace {

constexpr int message_indent = 4;

/// The first section keeps the room its message needs, as long as the bar has it; on a bar too short for it the
/// message ends in an ellipsis, and its tool tip has it whole.
class MessageLabel : public QLabel {
public:
    void set_message(const QString& message) {
        message_ = message;
        show_tip({});
    }
    /// The help of a menu item or a tool under the pointer stands in for the message while it lasts.
    void show_tip(const QString& tip) { setText(tip.isEmpty() ? message_ : tip); }

    QSize minimumSizeHint() const override {
        const QSize whole = sizeHint();
        return {std::min(whole.width(), room_), whole.height()};
    }
    /// The most that the message may keep of its bar: what the other sections leave.
    void set_room(int pixels) {
        pixels = std::max(pixels, 0);
        if (pixels == room_) return;
        room_ = pixels;
        updateGeometry();
    }

private:
    bool cut() const { return width() < sizeHint().width(); }

    QString message_;
    int room_ = std::numeric_limits<int>::max();

    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip || !cut()) return QLabel::event(event);
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        return true;
    }

    void paintEvent(QPaintEvent* event) override {
        if (!cut()) return QLabel::paintEvent(event);
        QPainter painter(this);
        const QRect room = contentsRect().adjusted(indent(), 0, 0, 0);
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text(), Qt::ElideRight, room.width()));
    }
};

/// A screen reader hears the message as a live status, which it says whenever it changes (a label tells of each new
/// text), without the person going there.
class HeardAsStatus : public QAccessibleWidget {
public:
    explicit HeardAsStatus(MessageLabel& label) : QAccessibleWidget(&label, QAccessible::StatusBar) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) return static_cast<const QLabel&>(*widget()).text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State now = QAccessibleWidget::state();
        now.readOnly = true;
        return now;
    }
};

QAccessibleInterface* hear_messages_as_status(const QString&, QObject* object) {
    auto* const label = dynamic_cast<MessageLabel*>(object);
    return label ? new HeardAsStatus(*label) : nullptr;
}

/// A section after the first is at least as wide as the control asks, and never narrower than its text.
class FixedSection : public QLabel {
public:
    void set_least_width(int pixels) {
        least_width_ = pixels;
        updateGeometry();
    }
    QSize minimumSizeHint() const override {
        const QSize text = QLabel::minimumSizeHint();
        return {std::max(text.width(), least_width_), text.height()};
    }
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo(minimumSizeHint()); }

private:
    int least_width_ = 0;
};

class SectionedBar : public QStatusBar {
public:
    SectionedBar() {
        setAutoFillBackground(true);
        // What the sections need must not make the window wider than its screen: a short bar cuts its message.
        setMinimumWidth(1);
    }

    unsigned count() const { return static_cast<unsigned>(sections_.size()); }
    const Text<256>* text(unsigned section) const { return section - 1 < count() ? &texts_[section - 1] : nullptr; }

    void set_widths(std::span<const int> widths) {
        for (; sections_.size() > widths.size(); sections_.pop_back()) delete sections_.back();
        while (sections_.size() < widths.size()) add_section();
        texts_.resize(widths.size());
        for (std::size_t i = 1; i < widths.size(); ++i) {
            static_cast<FixedSection*>(sections_[i])->set_least_width(to_pixels(widths[i]));
        }
    }

    void set_text(unsigned section, std::string_view text) {
        if (section - 1 >= count()) return;
        texts_[section - 1] = text;
        const QString shown = from_message(trim_right(text));
        if (section == 1) {
            message().set_message(shown);
            // A status text lies over the first section, and would hide what is newer than itself.
            return clearMessage();
        }
        sections_[section - 1]->setText(shown);
        sections_[section - 1]->setVisible(!text.empty());
    }

    /// Takes the help that the window's menus and tools would show over the sections, so that it gets the message's
    /// room.
    void take_tips_of(QWidget& window) { window.installEventFilter(this); }

private:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest) share_room();
        return QStatusBar::event(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        share_room();
        QStatusBar::resizeEvent(event);
    }

    /// The message gives way to the least that the other sections need, so that a long one never squeezes them.
    void share_room() {
        auto* const row = findChild<QHBoxLayout*>();
        if (sections_.empty() || !row) return;
        const QMargins margins = layout()->contentsMargins();
        const int others = row->minimumSize().width() - message().minimumSizeHint().width();
        message().set_room(width() - others - margins.left() - margins.right());
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::StatusTip || sections_.empty()) return false;
        message().show_tip(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }

    MessageLabel& message() const { return *static_cast<MessageLabel*>(sections_.front()); }

    void add_section() {
        [[maybe_unused]] static const bool heard = (QAccessible::installFactory(hear_messages_as_status), true);
        QLabel* const label = sections_.empty() ? static_cast<QLabel*>(new MessageLabel) : new FixedSection;
        label->setTextFormat(Qt::PlainText);
        if (sections_.empty()) {
            label->setIndent(message_indent);
            addWidget(label, 1);
        } else {
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::StyledPanel);
            addPermanentWidget(label);
        }
        sections_.push_back(label);
    }

    std::vector<QLabel*> sections_;
    std::vector<Text<256>> texts_;  ///< As they were given, which a label cannot always give back.
};

}  // namespace

ObjectRef QtStatusBars::create(ObjectRef window) {
    auto* const bar = new SectionedBar;
    if (auto* const owner = objects_.find<QMainWindow>(window)) {
        owner->setStatusBar(bar);
        bar->take_tips_of(*owner);
    } else if (auto* const frame = objects_.find<WindowFrame>(window)) {
        frame->set_status_bar(*bar);
        bar->take_tips_of(*frame);
    } else {
        delete bar;
        return ObjectRef::none;
    }
    return objects_.reference_to(bar);
}

void QtStatusBars::set_sections(ObjectRef bar, std::span<const int> widths) {
    if (auto* const found = objects_.find<SectionedBar>(bar)) found->set_widths(widths);
}

unsigned QtStatusBars::section_count(ObjectRef bar) {
    const auto* const found = objects_.find<SectionedBar>(bar);
    return found ? found->count() : 0;
}

void QtStatusBars::set_text(ObjectRef bar, unsigned section, std::string_view text) {
    if (auto* const found = objects_.find<SectionedBar>(bar)) found->set_text(section, text);
}

std::string QtStatusBars::text(ObjectRef bar, unsigned section) {
    const auto* const found = objects_.find<SectionedBar>(bar);
    const Text<256>* const text = found ? found->text(section) : nullptr;
    return text ? text->str() : std::string();
}

}  // namespace qv::desktop
