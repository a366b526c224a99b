#include "desktop/screens/painter/actions.h"

#include <QApplication>
#include <QWidget>

#include "desktop/icons.h"
#include "desktop/screens/painter/screen_text.h"
#include "interfaces/painter/data/requests.h"
#include "interfaces/painter/data/user_controls.h"

namespace qv::desktop {

Actions::Actions(ScreensetRun& run, QWidget& window)
    : run_(run), data_(run.data_as<PntDataBlock>()), situation_(data_, run.procedures) {
    for (const ItemRow& row : item_table()) add(row, window);
    nothing_to_undo_ = new QShortcut(entries_.at(Item::undo).action->shortcut(), &window);
    QObject::connect(nothing_to_undo_, &QShortcut::activated, &window, [this] { post(Command::undo); });
    // Drawn texts alone cannot be copied, be it one or several; the keys still say so, in the status line.
    texts_alone_ = new QShortcut(entries_.at(Item::copy).action->shortcut(), &window);
    QObject::connect(texts_alone_, &QShortcut::activated, &window, [this] { post(Command::copy); });
    run.gui.shared_keys.lend_from(window);
    run.procedures.add(procedure::chk_secondary, [this] { locked_ = true; });
    run.procedures.add(procedure::unchk_secondary, [this] { locked_ = false; });
}

void Actions::add(const ItemRow& row, QWidget& window) {
    Runtime& runtime = run_.gui.runtime;
    const ItemText text = item_text(run_.gui, row.item);
    auto* const action = new QAction(tool_icon(runtime.file_names, row.icon), text.label, &window);
    action->setStatusTip(text.help);
    if (!row.keys.empty()) action->setShortcut(from_latin1(row.keys));
    action->setCheckable(row.effect.option != nullptr);
    action->setVisible(row.program.empty() || runtime.programs.contains(row.program));

    entries_[row.item] = {&row, action};
    QObject::connect(action, &QAction::triggered, action, [this, item = row.item, detail = row.effect.event_detail] {
        run_.post([this, item, detail](PntEventBlock& event) {
            const Reply reply = choose(item);
            if (reply == Reply::to_program && detail) detail(event);
            return reply;
        });
    });
}

void Actions::offer(Item item, std::function<Reply()> open) {
    Entry& entry = entries_.at(item);
    entry.open = std::move(open);
    entry.action->setVisible(true);
}

void Actions::post(Command command, std::function<void()> prepare) {
    run_.post([this, command, prepare = std::move(prepare)](PntEventBlock&) {
        if (dialog_is_open()) return Reply::none;
        if (prepare) prepare();
        return send({command});
    });
}

bool Actions::dialog_is_open() const {
    return locked_ || QApplication::activeModalWidget();
}

void Actions::refresh() {
    for (const auto& [item, entry] : entries_) {
        const Effect& effect = entry.row->effect;
        entry.action->setEnabled(situation_.meets(entry.row->need));
        if (effect.option) entry.action->setChecked(bool(effect.option(data_)) != effect.inverse);
    }
    // One of the two has the keys at a time; both at once would make them ambiguous.
    nothing_to_undo_->setEnabled(!entries_.at(Item::undo).action->isEnabled());
    // An object that Copy does not take is a text, or a selection of texts only.
    const QAction& copy = *entries_.at(Item::copy).action;
    texts_alone_->setEnabled(situation_.meets(Need::object) && copy.isVisible() && !copy.isEnabled());
}

/// Keys can be quicker than the painter, so what was possible when it was chosen may no longer be.
Reply Actions::choose(Item item) {
    const Entry& entry = entries_.at(item);
    if (dialog_is_open() || !situation_.meets(entry.row->need)) return Reply::none;
    return entry.open ? entry.open() : send(entry.row->effect);
}

Reply Actions::send(const Effect& effect) {
    if (effect.option) effect.option(data_) = !effect.option(data_);
    if (effect.command == Command::none) return Reply::none;

    if (effect.control_class != 0) data_[pnt::palette_class] = effect.control_class;
    data_[pnt::reason_word] = effect.reason;
    data_[pnt::control_order_request] = ControlOrderRequest::open;
    data_[pnt::command] = effect.command;
    return Reply::to_program;
}

}  // namespace qv::desktop
