// A dialog made from a `Form`. It stays on the screen while `QVGRUN` returns to the painter, so it never runs a loop of
// its own: whatever the person does becomes a `DialogTurn` in the event queue.
#pragma once

#include <deque>

#include <QDialog>
#include <QPointer>

#include "desktop/screens/binder/form_view.h"

class QDialogButtonBox;

namespace qv::desktop {

class BoundDialog : public QDialog {
public:
    /// Builds it hidden; the handles of its lists are in the data block from now on.
    BoundDialog(Gui& gui, PntDataBlock& block, Form form, QWidget* parent);
    ~BoundDialog() override;

    /// Makes the opening requests, and then shows it with the values of the data block.
    void present();
    /// Follows a change that the painter has made of its own accord.
    void reload() { view_->load(); }
    /// Follows a change of what may be used, and keeps what the person has typed meanwhile.
    void follow_rules() { view_->apply_rules(); }
    void request(const Requests& requests);
    /// Closes it without a word to the painter.
    void dismiss();

    void accept() override;
    void reject() override;

    /// Goes on with the exchange in hand. True when `QVGRUN` must return to the painter now.
    bool take_turn();

private:
    /// The requests of one thing that the person did.
    struct Exchange {
        std::deque<DialogRequest> requests;
        bool stores = true;
        /// What follows when all are granted. True returns to the painter once more.
        std::function<bool()> conclude;
    };

    QDialogButtonBox* new_buttons(Mnemonics& mnemonics);
    void press(const Button& button);
    void open_above(Form form, const Button& button);
    void begin(const Requests& requests, bool stores, std::function<bool()> conclude = {});
    void send(const DialogRequest& request);
    void take_answer();
    /// An empty text hides the banner.
    void show_problem(const QString& text);
    void appear();

    Gui& gui_;
    PntDataBlock& data_;
    Form form_;
    FormView* view_;
    QLabel* banner_;
    std::unique_ptr<BoundDialog> above_;
    std::deque<Exchange> exchanges_;
    std::optional<DialogRequest> unanswered_;
    bool cancelled_ = false;
};

/// The request that a dialog posts. Whoever takes it from the queue calls it, and returns to the painter when it says
/// so.
struct DialogTurn {
    bool operator()() const { return dialog && dialog->take_turn(); }

    QPointer<BoundDialog> dialog;
};

}  // namespace qv::desktop
