/*
 * Turns what the person does in a dialog into requests to the painter, without ever blocking. Each
 * action is queued as an exchange, and a turn is posted to the event queue. A turn takes the
 * answer to the last request, if one is out, then writes the next request into the data block and
 * returns true, so that the painter gets control. When an exchange has no requests left, its
 * conclusion runs, which may close this dialog or open another above it. A refusal drops the
 * exchanges still waiting, unless the person has cancelled.
 */
#include "desktop/screens/binder/bound_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "desktop/gui/adoption.h"
#include "desktop/gui/core/conversions.h"
#include "desktop/screens/binder/missed_mnemonics.h"
#include "desktop/screens/screen_room.h"

namespace qv::desktop {
namespace {

constexpr int least_width = 400;

QLabel* new_banner(const QString& name) {
    auto* const banner = new QLabel;
    banner->setAccessibleName(name);
    // The painter's text is shown as it stands, even where it looks like markup.
    banner->setTextFormat(Qt::PlainText);
    banner->setWordWrap(true);
    banner->setStyleSheet("color: #6b1510; background: #fdecea; border: 1px solid #e3a6a1; padding: 6px");
    banner->hide();
    return banner;
}

}  // namespace

BoundDialog::BoundDialog(Gui& gui, PntDataBlock& block, Form form, QWidget* parent)
    : QDialog(parent),
      gui_(gui),
      data_(block),
      form_(std::move(form)),
      view_(new FormView(gui, block,
                         {[this](const Requests& requests) { request(requests); },
                          [this](const Button& button) { press(button); }, [this] { accept(); }})),
      banner_(new_banner(Words(BinderText::problem).in(gui))) {
    setWindowTitle(form_.title.in(gui_));
    if (form_.own_window) form_.own_window->set(data_, adopt(gui_, *this));
    // The help browser must stay usable, so the rest of the application is not blocked.
    if (form_.modality != Modality::modeless) setWindowModality(Qt::WindowModal);

    auto* const layout = new QVBoxLayout(this);
    // In a vertical layout a strut sets the least width, not a height.
    layout->addStrut(least_width);
    layout->addWidget(view_, 1);
    layout->addWidget(banner_);
    // One set serves the buttons first and the pages after them, although the buttons enter the
    // layout last.
    Mnemonics mnemonics;
    QDialogButtonBox* const buttons = new_buttons(mnemonics);
    view_->build(form_.pages, mnemonics);
    // Only now, so that they come last in the tab order.
    layout->addWidget(buttons);
    // Relies on new_buttons() adding the OK button before the others, since findChild returns the
    // first match.
    if (form_.ok) buttons->findChild<QPushButton*>()->setDefault(true);
    keep_missed_mnemonics_from_fields(*this);
}

BoundDialog::~BoundDialog() {
    // The view is a child widget, deleted only after the members that its callbacks use are gone,
    // so it is made passive while they still exist.
    view_->set_passive(true);
}

QDialogButtonBox* BoundDialog::new_buttons(Mnemonics& mnemonics) {
    auto* const box = new QDialogButtonBox;
    const auto add = [&](const Words& words, QDialogButtonBox::ButtonRole role) {
        const QString label = words.in(gui_);
        QPushButton* const button = box->addButton(label, role);
        button->setAccessibleName(label);
        return button;
    };
    if (form_.ok) add(form_.ok_label, QDialogButtonBox::AcceptRole);
    // Cancel and Close differ only in their label; both lead to reject().
    add(form_.ok ? BinderText::cancel : BinderText::close, QDialogButtonBox::RejectRole);
    connect(box, &QDialogButtonBox::accepted, this, &BoundDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &BoundDialog::reject);
    for (const Button& button : form_.buttons) {
        box->addButton(view_->new_button(button, mnemonics), QDialogButtonBox::ActionRole);
    }
    if (form_.help.empty()) return box;

    const auto help = [this] { request(form_.help); };
    // Otherwise Qt could make Help the button that Enter presses.
    add(BinderText::help, QDialogButtonBox::HelpRole)->setAutoDefault(false);
    connect(box, &QDialogButtonBox::helpRequested, this, help);
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, help);
    return box;
}

void BoundDialog::present() {
    cancelled_ = false;
    if (form_.opening.empty()) return appear();
    // Nothing is stored, because the fields have not been loaded yet and would overwrite the data
    // block. If the painter refuses an opening request, the conclusion is dropped and the dialog
    // never appears.
    begin(form_.opening, false, [this] {
        appear();
        return false;
    });
}

void BoundDialog::appear() {
    view_->load();
    view_->set_passive(false);
    // Read before show(), because a dialog that is already on the screen keeps its size and its
    // focus.
    const bool was_visible = isVisible();
    // One that its screen or the painter has already sized keeps that size.
    if (!was_visible && !testAttribute(Qt::WA_WState_ExplicitShowHide) && !testAttribute(Qt::WA_Resized)) {
        fit_to_screen(*this);
    }
    // One that leaves the painter free lets the person use the painter's keys from it.
    if (form_.modality == Modality::modeless) gui_.shared_keys.lend_to(*this);
    show();
    raise();
    activateWindow();
    if (!was_visible) view_->focus_first();
}

void BoundDialog::request(const Requests& requests) {
    if (!requests.empty()) begin(requests, true);
}

void BoundDialog::dismiss() {
    view_->set_passive(true);
    // Dismissed, not rejected: it emits no signal, so the requests that were to follow it are not
    // made.
    if (above_) above_->dismiss();
    exchanges_.clear();
    banner_->hide();
    // Must be read before hide(), after which isVisible() is false.
    const bool held_keyboard = isVisible() && isModal();
    hide();
    if (held_keyboard && parentWidget()) parentWidget()->activateWindow();
}

void BoundDialog::accept() {
    if (!form_.ok || !isVisible()) return;
    begin(*form_.ok, true, [this] {
        dismiss();
        emit accepted();
        return form_.modality == Modality::awaited;
    });
}

void BoundDialog::reject() {
    if (!isVisible()) return;
    // Comes before begin(), because dismiss() empties the queue and would take the cancel requests
    // with it. The flag set next protects them from the refusal of a request that is still out.
    dismiss();
    cancelled_ = true;
    begin(form_.cancel, false, [this] {
        emit rejected();
        return false;
    });
}

void BoundDialog::press(const Button& button) {
    // The button is copied, since the conclusion runs in a later turn, when the reference may no
    // longer hold.
    begin(button.requests, true, [this, button] {
        if (button.opens) open_above(button.opens(), button);
        return false;
    });
}

void BoundDialog::open_above(Form form, const Button& button) {
    above_ = std::make_unique<BoundDialog>(gui_, data_, std::move(form), this);
    // Both dialogs share the data block. Reloading comes first because request() stores the
    // fields, and old values would overwrite what the upper dialog has changed.
    connect(above_.get(), &QDialog::accepted, this, [this, afterwards = button.afterwards] {
        reload();
        request(afterwards);
    });
    connect(above_.get(), &QDialog::rejected, this, [this, afterwards = button.after_cancel] {
        reload();
        request(afterwards);
    });
    above_->present();
}

void BoundDialog::begin(const Requests& requests, bool stores, std::function<bool()> conclude) {
    exchanges_.push_back({{requests.begin(), requests.end()}, stores, std::move(conclude)});
    gui_.events.post_request(DialogTurn{this});
}

// Example with three requests, of which the second is not wanted: the first turn sends the first,
// the second turn takes its answer and sends the third, and the third turn takes that answer and
// runs the conclusion.
bool BoundDialog::take_turn() {
    if (unanswered_) take_answer();
    while (!exchanges_.empty()) {
        Exchange& exchange = exchanges_.front();
        if (exchange.stores) view_->store();
        if (exchange.requests.empty()) {
            // Moved out and removed before the call, because the conclusion may call dismiss(),
            // which clears the queue.
            const auto conclude = std::move(exchange.conclude);
            exchanges_.pop_front();
            if (conclude && conclude()) return true;
            continue;
        }

        const DialogRequest next = std::move(exchange.requests.front());
        exchange.requests.pop_front();
        // Tested only now, so the condition sees the fields just stored and the answers to earlier
        // requests.
        if (!next.wanted(data_)) continue;
        send(next);
        return true;
    }
    return false;
}

void BoundDialog::send(const DialogRequest& request) {
    // Clears what an earlier answer left behind. The result starts as accepted, so a painter that
    // does not touch it has granted the request.
    data_[pnt::command] = Command::none;
    data_[pnt::reason_word] = data_[pnt::help_request] = data_[pnt::faulty_field] = 0;
    data_[pnt::dialog_ok] = false;
    data_[pnt::dialog_result] = DialogResult::accepted;
    if (request.prepare) request.prepare(data_);
    for (const auto& [word, value] : request.words) word.set(data_, value);

    unanswered_ = request;
    view_->set_passive(true);
    // The answer is there when the painter next waits.
    gui_.events.post_request_first(DialogTurn{this});
}

void BoundDialog::take_answer() {
    // The words hold their values for this one request only.
    for (const auto& [word, value] : unanswered_->words) word.set(data_, 0);
    unanswered_.reset();
    const DialogResult result = data_[pnt::dialog_result];
    // What the person did meanwhile is dropped with a refused request, unless it was to cancel.
    if (result != DialogResult::accepted && !cancelled_) exchanges_.clear();
    // A dialog that is hidden, by cancelling or because it is still opening, has nothing to
    // refresh; appear() loads the fields itself.
    if (!isVisible()) return;

    view_->load();
    view_->set_passive(false);
    // Any answer without a text of its own, a granted one included, removes the previous problem.
    show_problem(result == DialogResult::show_text ? from_message(data_[pnt::error_text].view()) : QString());
    if (result != DialogResult::accepted) view_->focus_field(data_[pnt::faulty_field]);
}

void BoundDialog::show_problem(const QString& text) {
    banner_->setText(text);
    if (text.isEmpty()) return banner_->hide();
    banner_->show();
    // The banner takes its room from below the fields, not from between them.
    layout()->activate();
    // The banner wraps its text, so the height needed depends on the present width. The dialog is
    // resized only when it is too low, and to no more than the room on the screen: with 540 wanted
    // and room for 520, it becomes 520 high.
    const int wanted = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width()) : sizeHint().height();
    if (wanted > height()) resize(width(), std::min(wanted, room_for(*this).height()));
}

}  // namespace qv::desktop
