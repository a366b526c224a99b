// What a screen reader calls the entry fields of a painted window: the texts that label them, as a person sees them.
#include <climits>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/core/gui_object.h"
#include "desktop/gui/drawing/layers.h"
#include "platform/platform_messages.h"

namespace qv::desktop {
namespace {

/// Within a few pixels counts as beside.
constexpr int slack = 2;

bool is_field(const GuiObject* object) {
    return object &&
           (object->type() == GuiObjectType::entry_field || object->type() == GuiObjectType::multi_line_field);
}

std::vector<TextLayer::Caption> captions_in(const QWidget& client) {
    std::vector<TextLayer::Caption> captions;
    for (const QObject* const child : client.children()) {
        if (const auto* const layer = dynamic_cast<const TextLayer*>(child)) {
            const auto drawn = layer->captions();
            captions.insert(captions.end(), drawn.begin(), drawn.end());
        } else if (const GuiObject* const object = object_of(*child);
                   object && object->type() == GuiObjectType::label) {
            captions.push_back({object->widget().geometry(), object->text()});
        }
    }
    return captions;
}

/// The nearest text that ends to the left of the field on its line; else the nearest just above it, over it.
QString label_of(const QRect& field, const std::vector<TextLayer::Caption>& captions) {
    const TextLayer::Caption* best = nullptr;
    int nearest = INT_MAX;
    for (const TextLayer::Caption& caption : captions) {
        const QRect& text = caption.extent;
        const bool on_its_line = text.top() <= field.bottom() && text.bottom() >= field.top();
        const int gap = field.left() - text.right();
        if (on_its_line && gap >= -slack && gap < nearest) best = &caption, nearest = gap;
    }
    if (best) return QString(best->text).remove('~').trimmed();
    for (const TextLayer::Caption& caption : captions) {
        const QRect& text = caption.extent;
        const bool over_it = text.left() <= field.right() && text.right() >= field.left();
        const int gap = field.top() - text.bottom();
        const bool close = gap <= text.height();
        if (over_it && close && gap >= -slack && gap < nearest) best = &caption, nearest = gap;
    }
    return best ? QString(best->text).remove('~').trimmed() : QString();
}

QString unlabelled(Gui& gui) {
    return from_message(platform::message_text(gui.runtime.messages, platform::Message::unlabelled_field));
}

}  // namespace

void name_fields_by_their_labels(QWidget& client) {
    const auto captions = captions_in(client);
    for (QObject* const child : client.children()) {
        const GuiObject* const object = object_of(*child);
        if (!is_field(object)) continue;
        auto* const field = static_cast<QWidget*>(child);
        const QString label = label_of(field->geometry(), captions);
        field->setAccessibleName(label.isEmpty() ? unlabelled(object->gui()) : label);
    }
}

}  // namespace qv::desktop
