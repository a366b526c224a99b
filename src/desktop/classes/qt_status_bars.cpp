#include "desktop/classes/qt_status_bars.h"

#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/windows/window_frame.h"

namespace qv::desktop {
namespace {

constexpr int message_indent = 4;

class SectionedBar : public QStatusBar {
public:
    SectionedBar() { setAutoFillBackground(true); }

    unsigned count() const { return static_cast<unsigned>(sections_.size()); }
    const Text<256>* text(unsigned section) const { return section - 1 < count() ? &texts_[section - 1] : nullptr; }

    void set_widths(std::span<const int> widths) {
        for (; sections_.size() > widths.size(); sections_.pop_back()) delete sections_.back();
        while (sections_.size() < widths.size()) add_section();
        texts_.resize(widths.size());
        for (std::size_t i = 1; i < widths.size(); ++i) sections_[i]->setMinimumWidth(to_pixels(widths[i]));
    }

    void set_text(unsigned section, std::string_view text) {
        if (section - 1 >= count()) return;
        texts_[section - 1] = text;
        QLabel& label = *sections_[section - 1];
        label.setText(from_message(trim_right(text)));
        // A status text lies over the first section, and would hide what is newer than itself.
        section == 1 ? clearMessage() : label.setVisible(!text.empty());
    }

private:
    void add_section() {
        auto* const label = new QLabel;
        label->setTextFormat(Qt::PlainText);
        if (sections_.empty()) {
            label->setIndent(message_indent);
            label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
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
    } else if (auto* const frame = objects_.find<WindowFrame>(window)) {
        frame->set_status_bar(*bar);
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
