/*
 * Lays out a row of labels against the right edge and decides which of them fit. A new text or a
 * new width leads to lay_out(), which asks choose() for the form of each field and then places the
 * labels by hand, without a Qt layout. The choices are matched to fields_ by index, so both have
 * the same order and length.
 */
#include "desktop/screens/main_window/status_fields.h"

#include <numeric>

namespace qv::desktop {
namespace {

// Used both as the label's margin and in width_of(); the two must agree or texts are cut off.
constexpr int field_margin = 8;

}  // namespace

QLabel* StatusFields::add(const QString& tip, int rank) {
    auto* const label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setContentsMargins(field_margin, 0, field_margin, 0);
    label->setToolTip(tip);
    // Stays hidden until set() gives it a text.
    label->hide();
    fields_.push_back({.label = label, .tip = tip, .rank = rank});
    return label;
}

void StatusFields::set(QLabel& field, const QString& text, const QString& shorter) {
    const auto found = std::ranges::find(fields_, &field, &Field::label);
    if (found == fields_.end() || (found->text == text && found->shorter == shorter)) return;
    found->text = text;
    // A shorter form that equals the text saves no room, and would make the tool tips list the
    // field as left out.
    found->shorter = shorter == text ? QString() : shorter;
    // Tells the parent's layout that the size hints have changed. It may leave the width as it is,
    // and then no resize event comes, so the fields are laid out directly as well.
    updateGeometry();
    lay_out();
}

QSize StatusFields::sizeHint() const {
    int width = 0;
    for (const Field& field : fields_) width += field.text.isEmpty() ? 0 : width_of(field.text);
    const int height = fields_.empty() ? 0 : fields_.front().label->sizeHint().height();
    return {width, std::max(height, fontMetrics().height())};
}

// Counts only the fields that are never left out, which lets the parent squeeze this widget until
// the others go.
QSize StatusFields::minimumSizeHint() const {
    int width = 0;
    for (const Field& field : fields_) {
        if (field.rank == always_shown && !field.text.isEmpty()) width += width_of(field.text);
    }
    return {width, sizeHint().height()};
}

void StatusFields::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lay_out();
}

void StatusFields::lay_out() {
    const std::vector<Choice> choices = choose(width());
    QStringList left_out;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        // A field in its shorter form also counts as left out, so its whole text appears in the
        // tool tips.
        const bool whole = choices[i].shown && !choices[i].short_form;
        if (!fields_[i].text.isEmpty() && !whole) left_out.push_back(fields_[i].text);
    }
    const QString more = left_out.isEmpty() ? QString() : "\n\n" + left_out.join('\n');

    // Starts where the row will end at the right edge. If even the remaining fields are too wide,
    // it starts at 0 and runs over on the right.
    int x = std::max(0, width() - width_of(choices));
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        QLabel& label = *fields_[i].label;
        if (!choices[i].shown) {
            label.hide();
            label.setText(fields_[i].text);
            continue;
        }
        const QString& text = shown_text(fields_[i], choices[i]);
        const int field_width = width_of(text);
        label.setText(text);
        label.setToolTip(fields_[i].tip + more);
        label.setGeometry(x, 0, field_width, height());
        label.show();
        x += field_width;
    }
}

// Tries three steps: everything whole, then every shorter form at once, then dropping fields by
// rank until the rest fits.
std::vector<StatusFields::Choice> StatusFields::choose(int room) const {
    std::vector<Choice> choices;
    for (const Field& field : fields_) choices.push_back({.shown = !field.text.isEmpty()});
    if (width_of(choices) <= room) return choices;

    for (std::size_t i = 0; i < fields_.size(); ++i) choices[i].short_form = !fields_[i].shorter.isEmpty();
    std::vector<std::size_t> going(fields_.size());
    std::iota(going.begin(), going.end(), 0);
    // Sorts indexes, not fields, so the order on screen is kept. Ranks 3, 1, 2, 0 go in the order
    // fourth, second, third, first; of equal ranks, the one added first goes first.
    std::ranges::stable_sort(going, {}, [&](std::size_t i) { return fields_[i].rank; });
    for (std::size_t n = 0; n < going.size() && width_of(choices) > room; ++n) {
        // Fields that are always shown sort last and are passed over, so the result can still be
        // wider than the room.
        if (fields_[going[n]].rank != always_shown) choices[going[n]].shown = false;
    }
    return choices;
}

int StatusFields::width_of(const QString& text) const {
    // A text 40 pixels wide takes 56, with 8 on each side.
    return fontMetrics().horizontalAdvance(text) + 2 * field_margin;
}

int StatusFields::width_of(const std::vector<Choice>& choices) const {
    int width = 0;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (choices[i].shown) width += width_of(shown_text(fields_[i], choices[i]));
    }
    return width;
}

const QString& StatusFields::shown_text(const Field& field, const Choice& choice) const {
    return choice.short_form && !field.shorter.isEmpty() ? field.shorter : field.text;
}

}  // namespace qv::desktop
