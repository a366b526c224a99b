#include "desktop/gui/drawing/text_access.h"

#include <QAccessibleWidget>

#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/drawing/focused_part.h"
#include "desktop/gui/drawing/layers.h"

namespace qv::desktop {
namespace {

bool is_text_control(const QWidget& widget) {
    const GuiObject* const object = object_of(widget);
    return object && object->type() == GuiObjectType::label;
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
/// and no other sheet; a text control reads as its text, and a plain widget that stands as a window of its own (the
/// help, the trace of a test run) as a window, which Qt would read as a mere part of one. A part that the widget
/// holds comes last, and has the focus while the widget has it.
class SurfaceAccess : public QAccessibleWidget {
public:
    explicit SurfaceAccess(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        if (widget()->isWindow()) return QAccessible::Window;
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

QAccessibleInterface* describe_surface(const QString& class_name, QObject* object) {
    // Every plain widget, since whether it holds drawn texts, is a text control or stands as a window can change after
    // a screen reader has first asked for it.
    if (class_name != QLatin1String("QWidget") || !object->isWidgetType()) return nullptr;
    return new SurfaceAccess(static_cast<QWidget*>(object));
}

}  // namespace

void describe_surfaces_for_screen_readers() {
    [[maybe_unused]] static const bool installed = (QAccessible::installFactory(describe_surface), true);
}

QAccessibleInterface* hear_drawn_text(const TextLayer& layer, std::uint64_t number) {
    return new DrawnTextAccess(layer, number);
}

bool heard_in_client(const TextLayer& layer) {
    const QWidget* const covered = layer.parentWidget();
    return covered && !is_text_control(*covered);
}

}  // namespace qv::desktop
