#include "desktop/help/help_program.h"

#include <QApplication>

namespace qv::desktop {
namespace {

constexpr std::uint16_t contents_topic = 0;
constexpr std::uint16_t keys_topic = 826;

}  // namespace

void HelpProgram::call(const HelpRequestBlock& request) {
    // Only a window that a modal dialog owns can be used while that dialog is up.
    QWidget* const owner = QApplication::activeModalWidget();
    if (request.action == HelpAction::end || (window_ && window_->parentWidget() != owner)) delete window_;
    if (request.action == HelpAction::end) return;

    if (!window_) window_ = new HelpWindow(gui_, owner);
    if (request.action == HelpAction::index) return window_->show_subjects();
    const std::uint16_t fixed_topic = request.action == HelpAction::keys ? keys_topic : contents_topic;
    window_->show_topic(request.action == HelpAction::topic ? request.topic.value() : fixed_topic);
}

}  // namespace qv::desktop
