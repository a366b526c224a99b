/*
 * Shows Qt's dialogs for messages, files, colours and progress, and converts texts, paths and
 * colours on the way in and out. The first three block until answered, and once the program is
 * stopping they return without opening a dialog. Progress is spread over many calls instead:
 * show_progress opens its window late, and close_progress or a timer ends the run.
 */
#include "desktop/gui/services/qt_common_dialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QLabel>

#include "desktop/gui/core/conversions.h"
#include "desktop/gui/services/message_box.h"
#include "platform/platform_messages.h"

namespace qv::desktop {
namespace {

using namespace std::chrono_literals;

// Work that finishes within this time never flashes a progress window.
constexpr auto progress_delay = 300ms;
// Counted anew from each call of show_progress; when it runs out, the work is taken to be over.
constexpr auto progress_patience = 1s;
constexpr int progress_width = 420;

/// Between Qt's order of red and blue and the blocks', either way.
std::uint32_t swap_red_and_blue(std::uint32_t colour) {
    // The alpha byte is dropped. 0x0000FF becomes 0xFF0000, and a second swap brings it back.
    return qRgba(qBlue(colour), qGreen(colour), qRed(colour), 0);
}

// Qt reads the patterns from the parentheses: "Text" with "*.txt" gives "Text (*.txt)".
QStringList name_filters(const std::vector<FileFilter>& filters) {
    QStringList list;
    for (const FileFilter& filter : filters) list << from_latin1(filter.description + " (" + filter.patterns + ')');
    return list;
}

}  // namespace

QtCommonDialogs::QtCommonDialogs(Gui& gui) : gui_(gui) {
    abandoned_.setSingleShot(true);
    abandoned_.callOnTimeout([this] { close_progress(); });
}

QtCommonDialogs::~QtCommonDialogs() {
    // The parent window may have deleted the dialog already; the pointer is then null and this
    // does nothing.
    delete progress_;
}

MessageAnswer QtCommonDialogs::show_message(GuiHandle owner, MessageStyle style, std::string_view title,
                                            std::string_view text) {
    // Work that stops for a message is over, or shows its progress again afterwards.
    close_progress();
    return run_message_box(gui_, owner, style, title, text);
}

std::optional<std::string> QtCommonDialogs::choose_file(const FileDialogRequest& request) {
    gui_.hover_cursor.clear();
    // Declared before the dialog so that it is destroyed after it, as the dialog only borrows the
    // provider.
    QFileIconProvider icons;
    QFileDialog dialog(dialog_parent(gui_, request.owner), from_latin1(request.title), from_path(request.directory));
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(request.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(request.must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Comes after the general file mode because a folder request overrides must_exist.
    if (request.folder) dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly, request.folder);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirm_overwrite);
    dialog.setDefaultSuffix(from_path(request.default_extension));
    if (!request.filters.empty()) dialog.setNameFilters(name_filters(request.filters));
    if (!request.name.empty()) dialog.selectFile(from_path(request.name));

    if (gui_.events.stopping() || dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return to_path(dialog.selectedFiles().front());
}

std::optional<std::uint32_t> QtCommonDialogs::choose_colour(GuiHandle owner, CustomColours& custom) {
    const int count = std::min(static_cast<int>(custom.size()), QColorDialog::customCount());
    for (int i = 0; i < count; ++i) QColorDialog::setCustomColor(i, QColor(swap_red_and_blue(custom[i])));

    QColorDialog dialog(Qt::black, dialog_parent(gui_, owner));
    const bool chosen = !gui_.events.stopping() && dialog.exec() == QDialog::Accepted;
    // The custom colours go back to the caller even after a cancel, so those mixed in the dialog
    // are kept.
    for (int i = 0; i < count; ++i) custom[i] = swap_red_and_blue(QColorDialog::customColor(i).rgb());
    return chosen ? std::optional(swap_red_and_blue(dialog.selectedColor().rgb())) : std::nullopt;
}

bool QtCommonDialogs::show_progress(int percent, std::string_view text, bool can_stop) {
    abandoned_.start(progress_patience);
    if (!working_since_.isValid()) working_since_.start();
    // Until the delay has passed the work is told to go on, and nothing is shown.
    if (!working_since_.hasExpired(progress_delay.count())) return true;

    if (!progress_) open_progress(can_stop);
    progress_->setLabelText(from_message(text));
    progress_->setValue(percent);
    // Lets the window paint and the stop button be pressed. Handling events can also close the
    // progress, so the pointer is tested again below.
    gui_.events.pump();
    return !(can_stop && progress_ && progress_->wasCanceled());
}

void QtCommonDialogs::close_progress() {
    abandoned_.stop();
    working_since_.invalidate();
    if (!progress_) return;
    progress_->hide();
    // The pointer is cleared at once, so the next call opens a new window. Deletion waits for the
    // event loop, since this may run while the dialog is still handling an event.
    std::exchange(progress_, nullptr)->deleteLater();
}

void QtCommonDialogs::open_progress(bool can_stop) {
    const auto text = [&](platform::Message message) {
        return from_latin1(platform::message_text(gui_.runtime.messages, message));
    };
    progress_ = new QProgressDialog(dialog_parent(gui_, GuiHandle::none));
    progress_->findChild<QLabel*>()->setTextFormat(Qt::PlainText);
    progress_->setWindowTitle(text(platform::Message::product_name));
    // With a null text Qt shows no cancel button. This is settled when the window opens and stays
    // so for the run.
    progress_->setCancelButtonText(can_stop ? text(platform::Message::stop_button) : QString());
    progress_->setWindowModality(Qt::ApplicationModal);
    // Otherwise the dialog would reset and hide itself on reaching its maximum, while the caller
    // may still be working.
    progress_->setAutoReset(false);
    progress_->setMinimumWidth(progress_width);
    progress_->show();
}

}  // namespace qv::desktop
