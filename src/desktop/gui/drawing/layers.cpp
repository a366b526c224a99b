/*
 * Draws texts and selection marks on transparent child widgets that keep to the size of their
 * client. `TextLayer` stores its texts, and each draw or erase repaints their reach, rebuilds the
 * accessible name and has the entry fields named afresh. A text gets an accessible object only on
 * demand, tied to it by a number because entries move within the vector. `MarkLayer` watches the
 * outlined siblings through the same event filter that follows the client's size, and repaints
 * when they move.
 */
#include "desktop/gui/drawing/layers.h"

#include <QPaintEvent>
#include <QPainter>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/drawing/design_colours.h"
#include "desktop/gui/drawing/text_access.h"

namespace qv::desktop {
namespace {

QRect square_of(const HandleSquare& handle) {
    return {handle.rect.x, handle.rect.y, handle.rect.width, handle.rect.height};
}

/// A light rim keeps a handle visible on a dark control.
QRect rim_of(const HandleSquare& handle) {
    // A 7 by 7 square at (10, 20) gets a 9 by 9 rim at (9, 19).
    return square_of(handle).adjusted(-1, -1, 1, 1);
}

}  // namespace

Layer::Layer(QWidget& client) : QWidget(&client) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(client.size());
    client.installEventFilter(this);
    // A child added to a parent that is already visible stays hidden until it is shown.
    show();
}

bool Layer::eventFilter(QObject* watched, QEvent* event) {
    // `MarkLayer` installs this filter on siblings too, so only the client's own resizing counts.
    // The result is false so that the watched widget still gets its event.
    if (watched == parent() && event->type() == QEvent::Resize) resize(parentWidget()->size());
    return false;
}

TextLayer::~TextLayer() {
    for (const DrawnText& drawn : texts_) stop_hearing(drawn);
}

void TextLayer::draw(GuiPoint base_line, const QString& text, const TextFont& font) {
    // The point lies on the base line, so the extent starts one ascent higher. At pixel (40, 100),
    // with ascent 12, width 50 and height 15, the extent is 50 by 15 at (40, 88) and the reach 74
    // by 39 at (28, 76).
    const QRect extent(to_pixels(base_line) - QPoint(0, font.ascent()), QSize(font.width(text), font.height()));
    const int overhang = font.ascent();
    texts_.push_back({.base_line = base_line,
                      .caption = {extent, text},
                      .font = font.qt(),
                      .reach = extent.adjusted(-overhang, -overhang, overhang, overhang),
                      .number = ++drawn_count_});
    update(texts_.back().reach);
    texts_changed();
    if (QAccessible::isActive() && heard_in_client(*this)) {
        QAccessibleEvent made(heard_as_text(texts_.back()), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&made);
    }
}

void TextLayer::erase(GuiPoint base_line) {
    // Searched from the back: of two texts at one point, the later goes first and a second call
    // takes the other.
    const auto found = std::find_if(texts_.rbegin(), texts_.rend(),
                                    [&](const DrawnText& drawn) { return drawn.base_line == base_line; });
    if (found == texts_.rend()) return;
    update(found->reach);
    // Must come before the erasure, since it uses the entry's id and the reader may still ask for
    // the caption.
    stop_hearing(*found);
    // The base of a reverse iterator points one past its element, hence the step before
    // converting.
    texts_.erase(std::next(found).base());
    texts_changed();
}

// The pointers hold only until `texts_` next changes. Tops are compared exactly: a text at top 88,
// left 200 comes before one at top 90, left 10. Texts with the same corner keep their drawing
// order.
std::vector<const TextLayer::DrawnText*> TextLayer::in_reading_order() const {
    std::vector<const DrawnText*> order;
    for (const DrawnText& drawn : texts_) order.push_back(&drawn);
    std::ranges::stable_sort(order, [](const DrawnText* a, const DrawnText* b) {
        const QRect& first = a->caption.extent;
        const QRect& second = b->caption.extent;
        return std::pair(first.top(), first.left()) < std::pair(second.top(), second.left());
    });
    return order;
}

std::vector<TextLayer::Caption> TextLayer::captions() const {
    std::vector<Caption> captions;
    for (const DrawnText* const drawn : in_reading_order()) captions.push_back(drawn->caption);
    return captions;
}

std::vector<QAccessibleInterface*> TextLayer::heard() const {
    std::vector<QAccessibleInterface*> heard;
    for (const DrawnText* const drawn : in_reading_order()) heard.push_back(heard_as_text(*drawn));
    return heard;
}

QAccessibleInterface* TextLayer::heard_as_text(const DrawnText& drawn) const {
    // Registered once, on first need. The interface gets the number and not the address, which a
    // growing vector would make stale.
    if (drawn.heard == 0) drawn.heard = QAccessible::registerAccessibleInterface(hear_drawn_text(*this, drawn.number));
    return QAccessible::accessibleInterface(drawn.heard);
}

std::optional<TextLayer::Caption> TextLayer::caption(std::uint64_t number) const {
    const auto found = std::ranges::find(texts_, number, &DrawnText::number);
    if (found == texts_.end()) return std::nullopt;
    return found->caption;
}

void TextLayer::stop_hearing(const DrawnText& drawn) {
    if (drawn.heard == 0) return;
    if (QAccessible::isActive() && heard_in_client(*this)) {
        // The event needs an interface that still exists, so deletion follows it. Setting the id
        // to 0 makes a second call do nothing.
        QAccessibleEvent gone(QAccessible::accessibleInterface(drawn.heard), QAccessible::ObjectDestroyed);
        QAccessible::updateAccessibility(&gone);
    }
    QAccessible::deleteAccessibleInterface(std::exchange(drawn.heard, 0));
}

void TextLayer::texts_changed() {
    QStringList lines;
    for (const Caption& caption : captions()) lines.push_back(caption.text);
    setAccessibleName(lines.join('\n'));
    if (!parentWidget()) return;
    // A text drawn or erased may change which label is nearest to a field.
    name_fields_by_their_labels(*parentWidget());
    // If the texts are not heard as objects of their own, the change is reported as a new name of
    // the client.
    if (QAccessible::isActive() && !heard_in_client(*this)) {
        QAccessibleEvent renamed(parentWidget(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

void TextLayer::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    for (const DrawnText& drawn : texts_) {
        // Tested against the reach, or a repaint touching only an overhanging letter would leave
        // it cut off.
        if (!drawn.reach.intersects(event->rect())) continue;
        painter.setFont(drawn.font);
        painter.drawText(to_pixels(drawn.base_line), drawn.caption.text);
    }
}

void MarkLayer::set_handles(std::span<const HandleSquare> squares) {
    // Called on both sides of the assignment: first to clear the old squares, then to paint the
    // new ones.
    update_handles();
    handles_.assign(squares.begin(), squares.end());
    update_handles();
}

void MarkLayer::set_outlined(QWidget& sibling, bool outlined) {
    // Drops widgets that have been destroyed, and this one as well, so that outlining it twice
    // does not list it twice.
    outlined_.removeIf([&](const QWidget* widget) { return !widget || widget == &sibling; });
    if (outlined) outlined_.append(&sibling);
    outlined ? sibling.installEventFilter(this) : sibling.removeEventFilter(this);
    update();
}

bool MarkLayer::eventFilter(QObject* watched, QEvent* event) {
    // Repaints the whole layer, because the place that the outline has left is not recorded.
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize || event->type() == QEvent::Hide) update();
    return Layer::eventFilter(watched, event);
}

void MarkLayer::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(design_colours::accent, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    for (const QWidget* const widget : std::as_const(outlined_)) {
        // The layer covers the client from its origin, so a sibling's geometry needs no
        // conversion.
        if (widget && widget->isVisible()) painter.drawRect(widget->geometry());
    }
    // All rims come before any square; otherwise the rim of one handle could cover part of a
    // neighbour.
    for (const HandleSquare& handle : handles_) painter.fillRect(rim_of(handle), Qt::white);
    for (const HandleSquare& handle : handles_) {
        painter.fillRect(square_of(handle), handle.black ? Qt::black : design_colours::grey_handle);
    }
}

void MarkLayer::update_handles() {
    for (const HandleSquare& handle : handles_) update(rim_of(handle));
}

}  // namespace qv::desktop
