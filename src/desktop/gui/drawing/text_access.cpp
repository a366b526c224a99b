#include "desktop/gui/drawing/text_access.h"

#include <algorithm>

#include <QAccessibleWidget>

#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/drawing/focused_part.h"
#include "desktop/gui/drawing/layers.h"

namespace qv::desktop {
namespace {

bool is_of_type(const QWidget& widget, GuiObjectType type) {
    const GuiObject* const object = object_of(widget);
    return object && object->type() == type;
}

bool is_text_control(const QWidget& widget) {
    return is_of_type(widget, GuiObjectType::label);
}

class DrawnTextAccess : public QAccessibleInterface {
public:
    DrawnTextAccess(const TextLayer& layer, std::uint64_t number) : layer_(&layer), number_(number) {}

    bool isValid() const override { return layer_ && layer_->caption(number_); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return layer_ ? layer_->window()->windowHandle() : nullptr; }

    QAccessibleInterface* parent() const override {
        QWidget* const client = layer_ ? layer_->parentWidget() : nullptr;
        return client ? QAccessible::queryAccessibleInterface(client) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text kind) const override {
        const auto caption = layer_ ? layer_->caption(number_) : std::nullopt;
        return caption && kind == QAccessible::Name ? caption->text : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto caption = layer_ ? layer_->caption(number_) : std::nullopt;
        return caption ? QRect(layer_->mapToGlobal(caption->extent.topLeft()), caption->extent.size()) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = !layer_ || !layer_->isVisible();
        state.readOnly = true;
        return state;
    }

private:
    QPointer<const TextLayer> layer_;
    std::uint64_t number_;
};

/// A plain widget as Qt describes it, but with the texts of its text sheet in the sheet's place among its objects,
/// and no other sheet; a text control reads as its text, a group box as a group, and a plain widget that stands as a
/// window of its own (the help, the trace of a test run) as a window, which Qt would read as a mere part of one. A part
/// that the widget holds comes last, and has the focus while the widget has it.
class SurfaceAccess : public QAccessibleWidget {
public:
    explicit SurfaceAccess(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        if (widget()->isWindow()) return QAccessible::Window;
        if (is_of_type(*widget(), GuiObjectType::group_box)) return QAccessible::Grouping;
        return is_text_control(*widget()) ? QAccessible::StaticText : QAccessibleWidget::role();
    }
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && is_text_control(*widget())) return object_of(*widget())->text();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return static_cast<int>(objects().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto all = objects();
        return index >= 0 && index < static_cast<int>(all.size()) ? all[static_cast<std::size_t>(index)] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto all = objects();
        const auto found = std::ranges::find(all, child);
        return found == all.end() ? -1 : static_cast<int>(found - all.begin());
    }
    QAccessibleInterface* focusChild() const override {
        QAccessibleInterface* const part = focused_part_of(*widget());
        return part && holds_keyboard(*widget()) ? part : QAccessibleWidget::focusChild();
    }

private:
    std::vector<QAccessibleInterface*> objects() const {
        if (is_text_control(*widget())) return {};
        std::vector<QAccessibleInterface*> objects;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface* const child = QAccessibleWidget::child(i);
            const QObject* const object = child ? child->object() : nullptr;
            if (const auto* const texts = dynamic_cast<const TextLayer*>(object)) {
                const auto heard = texts->heard();
                objects.insert(objects.end(), heard.begin(), heard.end());
            } else if (child && !dynamic_cast<const Layer*>(object)) {
                objects.push_back(child);
            }
        }
        if (QAccessibleInterface* const part = focused_part_of(*widget())) objects.push_back(part);
        return objects;
    }
};

constexpr const char* reads_as_page = "qv_reads_as_page";

/// A text that only underlines the one above it.
bool is_underline(const QString& text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar letter) { return letter == '_'; });
}

/// The texts drawn anywhere in the pane, each where it stands in the pane.
std::vector<TextLayer::Caption> captions_within(const QWidget& pane) {
    std::vector<TextLayer::Caption> all;
    // A layer declares no meta-object of its own, so it is told apart from the other widgets by its type.
    for (const QWidget* const child : pane.findChildren<const QWidget*>()) {
        const auto* const layer = dynamic_cast<const TextLayer*>(child);
        if (!layer || !layer->isVisibleTo(&pane)) continue;
        for (const TextLayer::Caption& caption : layer->captions()) {
            if (is_underline(caption.text)) continue;
            all.push_back({QRect(layer->mapTo(&pane, caption.extent.topLeft()), caption.extent.size()), caption.text});
        }
    }
    return all;
}

/// The pane's texts as a person reads them: a line of the text for each line drawn, its pieces from the left, with a
/// space where the pieces stand apart, as a list's marker and its item do; and an empty line between paragraphs.
QString page_text(const QWidget& pane) {
    auto captions = captions_within(pane);
    std::ranges::stable_sort(captions, {}, [](const TextLayer::Caption& one) { return one.extent.top(); });
    std::vector<std::vector<TextLayer::Caption>> lines;
    for (TextLayer::Caption& caption : captions) {
        const int middle = caption.extent.center().y();
        const bool on_last_line = !lines.empty() && middle >= lines.back().front().extent.top() &&
                                  middle <= lines.back().front().extent.bottom();
        if (!on_last_line) lines.emplace_back();
        lines.back().push_back(std::move(caption));
    }

    QString text;
    int last_bottom = 0;
    for (auto& line : lines) {
        std::ranges::stable_sort(line, {}, [](const TextLayer::Caption& one) { return one.extent.left(); });
        const QRect& first = line.front().extent;
        if (!text.isEmpty()) text += first.top() - last_bottom > first.height() / 2 ? "\n\n" : "\n";
        QString drawn;
        int right = first.left();
        for (const TextLayer::Caption& piece : line) {
            const bool apart = piece.extent.left() > right + 1;
            if (apart && !drawn.isEmpty() && !drawn.back().isSpace() && !piece.text.isEmpty() &&
                !piece.text.front().isSpace())
                drawn += ' ';
            drawn += piece.text;
            right = std::max(right, piece.extent.right());
        }
        text += drawn.trimmed();
        last_bottom = std::max_element(line.begin(), line.end(), [](const auto& a, const auto& b) {
                          return a.extent.bottom() < b.extent.bottom();
                      })->extent.bottom();
    }
    return text;
}

/// A pane that shows a page, as the help does, read as one text rather than as the pieces that it is drawn in and the
/// windows that hold them. It has no caret and nothing in it can be selected.
class PageAccess : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PageAccess(QWidget* pane) : QAccessibleWidget(pane, QAccessible::Document) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : QAccessibleWidget::interface_cast(type);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.multiLine = true;
        return state;
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(int start, int end) const override { return page_text(*widget()).mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(page_text(*widget()).size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override {
        *start = *end = offset;
        return {};
    }
};

QAccessibleInterface* describe_surface(const QString& class_name, QObject* object) {
    // Every plain widget, since whether it holds drawn texts, is a text control or stands as a window can change after
    // a screen reader has first asked for it.
    if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    auto* const widget = static_cast<QWidget*>(object);
    if (widget->property(reads_as_page).toBool()) return new PageAccess(widget);
    return new SurfaceAccess(widget);
}

}  // namespace

void describe_surfaces_for_screen_readers() {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(describe_surface), true);
}

QAccessibleInterface* hear_drawn_text(const TextLayer& layer, std::uint64_t number) {
    return new DrawnTextAccess(layer, number);
}

void read_as_one_page(QWidget& pane) {
    pane.setProperty(reads_as_page, true);
}

bool heard_in_client(const TextLayer& layer) {
    const QWidget* const covered = layer.parentWidget();
    return covered && !is_text_control(*covered);
}

}  // namespace qv::desktop
