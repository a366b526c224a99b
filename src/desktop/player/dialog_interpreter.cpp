/*
 * Carries out the tokenized statements that a control, a window or the whole screenset keeps for
 * an event or a procedure. An event or procedure code is looked up in those three dialogs in turn,
 * and the first one that has it supplies the bytes. These are read one statement at a time, and
 * each statement acts on the played widgets, the data, the register or the stage. Statements that
 * run a procedure come back through the same lookup, so nested calls share one depth counter, one
 * register and one leaving flag. A statement that can't do its work is mostly reported and
 * skipped, while bytes that can't be read end the run.
 */
#include "desktop/player/dialog_interpreter.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDateTime>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTreeWidget>

#include "desktop/player/control_maker.h"
#include "desktop/player/dialog_trace.h"
#include "desktop/player/field_binder.h"
#include "desktop/player/object_style.h"
#include "interfaces/dialog_language.h"
#include "interfaces/text.h"

namespace qv::desktop {
namespace {

using dialog::FunctionCode;
using dialog::TokenCode;

// Each nested procedure is a nested C++ call, so a procedure that runs itself would otherwise use
// up the stack. The tests are for a depth greater than this: depths 0 to 64 still execute, and 65
// is refused.
constexpr int deepest_nesting = 64;

// The values are the numbers that a keyword token carries, which count from 1 in
// dialog::attribute_keywords. So 7 is the entry at index 6, the same one that operand_text prints.
enum class Attribute : std::uint32_t { noecho = 7, foreground = 9, background = 10 };

using Operand = DialogInterpreter::Operand;

// Goes through text_of, as APPEND-LINE does with its value, so a number reads the same in a trace
// as in a list.
std::string number_text(long double number) {
    return text_of(TestValue(number));
}

}  // namespace

/// Carries out the statements of one event or procedure.
class DialogInterpreter::Statements {
public:
    // The dialog and the context are separate because they can belong to different objects. When a
    // control's event is answered by its window's dialog, literals come from the window's dialog,
    // while $CONTROL still means the control.
    Statements(DialogInterpreter& dialog, const ImageDialog& owner, DialogContext context)
        : run_(dialog), dialog_(owner), context_(context) {}

    // Reads a function code, then as many operands as that code calls for, and carries the
    // statement out before the next one is decoded. Damage further on therefore doesn't undo the
    // statements before it. The leaving flag is tested ahead of each statement, so once it is set
    // inside a nested procedure, the callers stop as well when control returns to them.
    void run(ConstBytes tokens) {
        while (!tokens.empty() && !run_.leaving_) {
            const auto code = FunctionCode{tokens.front()};
            tokens = tokens.subspan(1);
            // Without a known code there is no operand count, hence no way to tell where the next
            // statement begins. The rest of the bytes is given up.
            if (number_of(code) > dialog::last_function_code) return run_.report_(PlayerText::dialog_damaged, {});
            std::vector<Operand> operands;
            for (std::size_t i = 0; i < dialog::operand_count(code); ++i) {
                auto token = dialog::take_token(tokens);
                if (!token) return run_.report_(PlayerText::dialog_damaged, {});
                Operand operand{*token};
                // The subscripted token is a mark in front of two more tokens, the thing and its
                // subscript. All three count as one operand, so operand_count must not include the
                // extra two.
                if (token->code == TokenCode::subscripted) {
                    const auto table = dialog::take_token(tokens);
                    const auto subscript = dialog::take_token(tokens);
                    if (!table || !subscript) return run_.report_(PlayerText::dialog_damaged, {});
                    operand = {*table, *subscript};
                }
                operands.push_back(operand);
            }
            // Written before the statement acts, so that the lines of a procedure it runs come
            // after it in the trace.
            if (run_.trace_) run_.trace_->statement(run_.statement_text(code, operands, dialog_), run_.depth_);
            carry_out(code, operands);
        }
    }

private:
    void carry_out(FunctionCode code, const std::vector<Operand>& operands) {
        // A statement with fewer operands than its case asks for gets a default Operand instead of
        // an index past the end of the vector.
        const auto at = [&](std::size_t i) { return i < operands.size() ? operands[i] : Operand{}; };
        switch (code) {
        case FunctionCode::leave: return run_.stage_.leave();
        case FunctionCode::run: return void(run_.run_procedure(at(0).token.value, context_));
        case FunctionCode::show: return show(at(0), true);
        case FunctionCode::hide: return show(at(0), false);
        case FunctionCode::focus: return focus(at(0));
        case FunctionCode::refresh: return refresh(at(0));
        case FunctionCode::if_equal:
        case FunctionCode::if_unequal:
        case FunctionCode::if_less:
        case FunctionCode::if_not_less:
        case FunctionCode::if_greater:
        case FunctionCode::if_not_greater: return compare(code, at(0), at(1), at(2));
        case FunctionCode::enable: return enable(at(0), true);
        case FunctionCode::disable: return enable(at(0), false);
        case FunctionCode::assign: return assign(at(0), at(1));
        case FunctionCode::add: return add(at(0), at(1), 1);
        case FunctionCode::subtract: return add(at(0), at(1), -1);
        case FunctionCode::tick: return tick(at(0), true);
        case FunctionCode::untick: return tick(at(0), false);
        case FunctionCode::empty_list: return empty_list(at(0));
        case FunctionCode::turn_to: return turn_to(at(0));
        case FunctionCode::ask: return ask(at(0), at(1));
        case FunctionCode::append_line: return append_line(at(0), at(1));
        case FunctionCode::scroll_to: return scroll_to(at(0), at(1));
        case FunctionCode::enable_item: return enable_item(at(0), at(1), true);
        case FunctionCode::disable_item: return enable_item(at(0), at(1), false);
        case FunctionCode::set_attribute: return set_attribute(at(0), at(1), at(2));
        // The operands are already consumed here, so the run goes on with the next statement. This
        // differs from a code above last_function_code, which ends it.
        default: return run_.report_(PlayerText::statement_not_carried_out, {std::to_string(number_of(code))});
        }
    }

    // Resolves an operand to an object of the image, or null when the token names something else,
    // such as a field. $CONTROL falls back to the window when the event came from no control.
    const ImageObject* thing(const Operand& operand) const {
        switch (operand.token.code) {
        case TokenCode::object: return run_.image_.object(operand.token.value);
        case TokenCode::this_window: return context_.window;
        case TokenCode::this_control: return context_.control ? context_.control : context_.window;
        default: return nullptr;
        }
    }

    // Takes null, so that callers can pass the result of thing() straight in and test just the
    // widget.
    QWidget* widget_of(const ImageObject* object) const {
        return object ? run_.played_.widget(object->number) : nullptr;
    }

    // Counts from 1. No subscript means the first occurrence, and 0 stands for a subscript that is
    // text, has no value or is below 1. A fraction is cut off, so 2.9 names occurrence 2. The
    // subscript is evaluated as an operand without a subscript of its own, which ends the
    // recursion after one step.
    std::size_t occurrence(const Operand& operand) const {
        if (!operand.subscript) return 1;
        const auto value = this->value(Operand{*operand.subscript});
        const auto* number = value ? std::get_if<long double>(&*value) : nullptr;
        return number && *number >= 1 ? static_cast<std::size_t>(*number) : 0;
    }

    /// How many occurrences a field has: those of its group, or of itself when it is a group that repeats.
    std::size_t occurrences_of(std::size_t number) const {
        const ImageField* field = run_.image_.field(number);
        if (!field) return 0;
        // For a plain field just the direct parent is looked at, not groups further out. A repeat
        // count of 0 is taken as 1, and so is a field whose parent isn't found.
        const ImageField* group =
            field->entry.type == ImageFieldType::group ? field : run_.image_.field(field->entry.parent);
        return group ? std::max<std::size_t>(group->entry.repeats_or_validation, 1) : 1;
    }

    /// A subscript that names no occurrence of its field is said to be so, rather than taken for a fault of the value.
    bool outside_its_group(const Operand& operand, std::string_view statement) const {
        // True means the fault has been reported, so the caller must return without a message of
        // its own. With a group of 3 repetitions, subscript 5 is reported as 5 against 3, and a
        // subscript that is text as 0 against 3. Operands without a subscript pass, as there is
        // nothing to check.
        if (operand.token.code != TokenCode::field || !operand.subscript) return false;
        const std::size_t named = occurrence(operand);
        const std::size_t occurrences = occurrences_of(operand.token.value);
        if (named >= 1 && named <= occurrences) return false;
        run_.report_(PlayerText::no_such_occurrence, {statement, run_.operand_text(operand, dialog_),
                                                      std::to_string(named), std::to_string(occurrences)});
        return true;
    }

    /// A group without a subscript stands for all its repetitions.
    std::optional<std::size_t> repetition(const Operand& operand) const {
        if (!operand.subscript) return std::nullopt;
        return occurrence(operand);
    }

    // An empty result means that the operand has no value, which is different from an empty text:
    // $NULL gives the latter. The variant holds either a text or a number, and callers choose
    // their behaviour by which one it is.
    std::optional<TestValue> value(const Operand& operand) const {
        const dialog::Token& token = operand.token;
        switch (token.code) {
        case TokenCode::field:
        case TokenCode::alternate_field:
            // A group is read as one text, so it must be caught before the lookup of a single
            // field.
            if (run_.data_.is_group(token.value)) return run_.data_.group_text(token.value, repetition(operand));
            return run_.data_.get(token.value, occurrence(operand));
        case TokenCode::accumulator: return run_.register_;
        case TokenCode::short_number:
        case TokenCode::long_number: return static_cast<long double>(token.value);
        case TokenCode::literal: {
            // Literal numbers count within one dialog, so they are looked up in the dialog whose
            // statements are running.
            const auto text = dialog_.literal(token.value);
            if (!text) return std::nullopt;
            return *text;
        }
        case TokenCode::null: return std::string();
        case TokenCode::date: return static_cast<long double>(QDate::currentDate().toString("yyyyMMdd").toLongLong());
        case TokenCode::time:
            // Hours, minutes, seconds and hundredths: the last digit of the milliseconds is cut
            // off. 14:05:09.370 gives 14050937. As a number it loses a leading zero, so
            // 09:05:07.120 gives 9050712.
            return static_cast<long double>(QTime::currentTime().toString("hhmmsszzz").left(8).toLongLong());
        case TokenCode::event_data: return static_cast<long double>(context_.event_data);
        case TokenCode::this_window:
        case TokenCode::this_control:
        case TokenCode::object: {
            const ImageObject* object = thing(operand);
            // An object used as a value is its number, and 0 when there is no such object.
            return static_cast<long double>(object ? object->number : 0);
        }
        default: return std::nullopt;
        }
    }

    // Returns false when the target can't take the value, and leaves the message to the caller.
    // The register takes numbers and a group takes text; neither is converted. An alternate field
    // can be read by value() but is refused here.
    bool store(const Operand& target, const TestValue& value) {
        if (target.token.code == TokenCode::accumulator) {
            const auto* number = std::get_if<long double>(&value);
            if (!number) return false;
            run_.register_ = *number;
            return true;
        }
        if (target.token.code != TokenCode::field) return false;
        if (run_.data_.is_group(target.token.value)) {
            const auto* text = std::get_if<std::string>(&value);
            return text && run_.data_.set_group(target.token.value, *text, repetition(target));
        }
        return run_.data_.set(target.token.value, value, occurrence(target));
    }

    void show(const Operand& operand, bool visible) {
        const ImageObject* object = thing(operand);
        if (!object) return run_.report_(PlayerText::nothing_to_show, {});
        // Controls are tried first, as hiding or showing one is just a matter of its widget. What
        // remains is a window, which the stage shows.
        if (QWidget* control = run_.played_.control(object->number)) return control->setVisible(visible);
        // A message box has no lasting widget to show or hide; the ask statement puts it up and
        // waits for its answer.
        if (object->entry.kind == ImageObjectKind::message_box) return;
        if (visible) return run_.stage_.show_window(*object);
        // Hiding a window that has no widget does nothing.
        if (QMainWindow* window = run_.played_.window(object->number)) window->hide();
    }

    void focus(const Operand& operand) {
        if (QWidget* widget = widget_of(thing(operand))) {
            // Keyboard focus takes effect in the active window, so the window is activated along
            // with the widget.
            widget->activateWindow();
            widget->setFocus();
        }
    }

    void refresh(const Operand& operand) {
        if (const ImageObject* object = thing(operand)) run_.stage_.refresh(*object);
    }

    void enable(const Operand& operand, bool enabled) {
        if (QWidget* widget = widget_of(thing(operand))) widget->setEnabled(enabled);
    }

    // Runs the procedure when the condition holds, then the run goes on with the next statement in
    // either case. There is no else branch: a procedure for the opposite case needs a statement of
    // its own.
    void compare(FunctionCode code, const Operand& first, const Operand& second, const Operand& procedure) {
        auto left = value(first);
        auto right = value(second);
        if (!left || !right) return run_.report_(PlayerText::unknown_value, {});
        // $NULL compares as zero with a number.
        if (first.token.code == TokenCode::null && std::holds_alternative<long double>(*right)) left = 0.0L;
        // Reads left after the line above may have changed it. If both sides are $NULL, neither
        // line applies and two empty texts are compared, which are equal.
        if (second.token.code == TokenCode::null && std::holds_alternative<long double>(*left)) right = 0.0L;
        if (left->index() != right->index()) return run_.report_(PlayerText::text_against_number, {});

        int order = 0;
        if (const auto* text = std::get_if<std::string>(&*left)) {
            // Trailing blanks don't count, so "AB  " equals "AB". The rest is compared character
            // by character, not as numbers: the text "10" comes before "9".
            order = trim_right(*text).compare(trim_right(std::get<std::string>(*right)));
        } else {
            const long double a = std::get<long double>(*left);
            const long double b = std::get<long double>(*right);
            order = a < b ? -1 : a > b ? 1 : 0;
        }
        bool holds = false;
        switch (code) {
        case FunctionCode::if_equal: holds = order == 0; break;
        case FunctionCode::if_unequal: holds = order != 0; break;
        case FunctionCode::if_less: holds = order < 0; break;
        case FunctionCode::if_not_less: holds = order >= 0; break;
        case FunctionCode::if_greater: holds = order > 0; break;
        // Stands for if_not_greater, the one code left of the six that carry_out sends here.
        default: holds = order <= 0; break;
        }
        if (holds) run_.run_procedure(procedure.token.value, context_);
    }

    void assign(const Operand& source, const Operand& target) {
        // Both operands are checked before anything is read or stored. The || stops at the first
        // fault, so a statement gives one message even if both subscripts are wrong.
        if (outside_its_group(source, "ASSIGN") || outside_its_group(target, "ASSIGN")) return;
        const auto given = value(source);
        if (!given || !store(target, *given)) run_.report_(PlayerText::assign_not_stored, {});
    }

    // Serves ADD and SUBTRACT, with sign as 1 or -1. SUBTRACT of 3 from a target of 10 stores 10 +
    // -1 * 3 = 7. Both sides must already be numbers: text that looks like a number is refused,
    // and so is a group, since it reads as text.
    void add(const Operand& amount, const Operand& target, int sign) {
        const std::string_view statement = sign > 0 ? "ADD" : "SUBTRACT";
        if (outside_its_group(amount, statement) || outside_its_group(target, statement)) return;
        const auto by = value(amount);
        const auto now = value(target);
        const auto* step = by ? std::get_if<long double>(&*by) : nullptr;
        const auto* current = now ? std::get_if<long double>(&*now) : nullptr;
        if (!step || !current || !store(target, *current + sign * *step)) {
            run_.report_(PlayerText::add_not_numeric, {});
        }
    }

    /// The box and its field both show the tick.
    void tick(const Operand& operand, bool ticked) {
        const ImageObject* box = thing(operand);
        auto* button = qobject_cast<QAbstractButton*>(widget_of(box));
        if (!button || !button->isCheckable()) return run_.report_(PlayerText::nothing_to_tick, {});
        // A field number of 0 means that the box has no field, and then the tick is kept by the
        // widget alone. A button was found, so box can't be null here.
        if (box->entry.field != 0) run_.data_.set_ticked(box->entry.field, ticked, box->occurrence());
        show_ticked(*button, ticked);
    }

    /// A selection box keeps what it shows in its field; a list of columns lets go of every occurrence of them.
    void empty_list(const Operand& operand) {
        const ImageObject* list = thing(operand);
        QWidget* widget = widget_of(list);
        if (auto* lines = qobject_cast<QListWidget*>(widget)) return lines->clear();
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            // Clearing a selection box changes its current text and would signal that as if a
            // person had chosen something. The signals stay blocked until the old text is back.
            const QSignalBlocker quiet(box);
            const QString shown = box->currentText();
            box->clear();
            box->setEditText(shown);
            return;
        }
        if (qobject_cast<QTreeWidget*>(widget)) {
            const ImageField* group = run_.image_.field(list->entry.field);
            const std::size_t occurrences = group ? std::max<std::size_t>(group->entry.repeats_or_validation, 1) : 1;
            // The lines of such a list come from the data, so the fields are blanked and the list
            // is then refreshed from them. With 2 columns and a group that repeats 10 times, 20
            // values are blanked.
            for (const ImageObject* column : columns_of(run_.image_, *list)) {
                for (std::size_t occurrence = 1; occurrence <= occurrences; ++occurrence) {
                    run_.data_.blank(column->entry.field, occurrence);
                }
            }
            return run_.stage_.refresh(*list);
        }
        run_.report_(PlayerText::nothing_listed, {"EMPTY-LIST"});
    }

    /// Only the lines change: a selection box goes on showing its field.
    void append_line(const Operand& list_operand, const Operand& line) {
        const auto text = value(line);
        QWidget* widget = widget_of(thing(list_operand));
        // An operand without a value adds an empty line instead of failing. Numbers are turned
        // into text, and trailing blanks are dropped.
        const QString shown = text_for_qt(text ? trim_right(text_of(*text)) : "");
        if (auto* list = qobject_cast<QListWidget*>(widget)) return list->addItem(shown);
        if (auto* box = qobject_cast<QComboBox*>(widget)) {
            const QSignalBlocker quiet(box);
            // The first line added to an empty selection box can become its current one, so the
            // text is saved before and put back after, with signals blocked.
            const QString kept = box->currentText();
            box->addItem(shown);
            box->setEditText(kept);
            return;
        }
        run_.report_(PlayerText::nothing_listed, {"APPEND-LINE"});
    }

    void turn_to(const Operand& operand) {
        if (const ImageObject* page = thing(operand)) run_.stage_.turn_to(*page);
    }

    void ask(const Operand& box_operand, const Operand& target) {
        const ImageObject* box = thing(box_operand);
        if (!box || box->entry.kind != ImageObjectKind::message_box)
            return run_.report_(PlayerText::no_message_box, {});
        // The stage returns the answer as a number, so the target has to be one that takes
        // numbers, such as the register.
        store(target, static_cast<long double>(run_.stage_.ask(*box)));
    }

    /// The slider and the bar's field move together; the dialog hears of it only when a person moves it.
    void scroll_to(const Operand& bar_operand, const Operand& position) {
        const ImageObject* bar = thing(bar_operand);
        auto* scroll = qobject_cast<QScrollBar*>(widget_of(bar));
        const auto given = value(position);
        const auto* number = given ? std::get_if<long double>(&*given) : nullptr;
        if (!scroll) return run_.report_(PlayerText::nothing_to_scroll, {});
        if (!number) return run_.report_(PlayerText::needs_number, {"SCROLL-TO"});
        const QSignalBlocker quiet(scroll);
        // Clamped before the cast, because a number too large for an int can't be converted to
        // one. On a bar from 0 to 100, a position of 250 becomes 100.
        scroll->setValue(static_cast<int>(std::clamp<long double>(*number, scroll->minimum(), scroll->maximum())));
        if (bar->entry.field != 0) {
            // Takes the position back from the bar, so that the field gets the clamped whole
            // number and not the one given.
            run_.data_.set(bar->entry.field, static_cast<long double>(scroll->value()), bar->occurrence());
        }
    }

    void enable_item(const Operand& window_operand, const Operand& item, bool enabled) {
        const ImageObject* window = thing(window_operand);
        // A menu item is looked up by its own number within the window's menu, so the same number
        // can be used with another window.
        QAction* action = window ? run_.played_.menu_item(window->number, item.token.value) : nullptr;
        if (!action) return run_.report_(PlayerText::no_menu_item, {});
        action->setEnabled(enabled);
    }

    void set_attribute(const Operand& operand, const Operand& keyword, const Operand& setting) {
        QWidget* widget = widget_of(thing(operand));
        const auto given = value(setting);
        const auto* number = given ? std::get_if<long double>(&*given) : nullptr;
        if (!widget) return run_.report_(PlayerText::nothing_to_set, {});
        // The enum has a fixed underlying type, so a keyword number without an enumerator is still
        // a valid value. It matches no case and reaches the report at the end.
        const auto attribute = static_cast<Attribute>(keyword.token.value);
        switch (attribute) {
        case Attribute::noecho:
            if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                // Any number but 0 hides what is typed. 0, a text or no value at all brings back
                // the normal echo.
                field->setEchoMode(number && *number != 0 ? QLineEdit::Password : QLineEdit::Normal);
                return;
            }
            break;
        case Attribute::foreground:
        case Attribute::background: {
            if (!number) return run_.report_(PlayerText::needs_number, {"SET-ATTRIBUTE"});
            // A colour is a number 0xRRGGBB.
            const QColor colour = QColor::fromRgb(static_cast<QRgb>(*number));
            const bool fore = attribute == Attribute::foreground;
            return colour_widget(*widget, fore ? std::optional(colour) : std::nullopt,
                                 fore ? std::nullopt : std::optional(colour));
        }
        }
        // Reached by keywords without a case, and by NOECHO on a widget that isn't a line edit.
        run_.report_(PlayerText::attribute_not_changed, {run_.operand_text(keyword.token, dialog_)});
    }

    DialogInterpreter& run_;
    // Held by reference, so the dialog must outlive the run.
    const ImageDialog& dialog_;
    DialogContext context_;
};

// Searches from the inside out, and the first dialog that has the event answers it alone: a
// window's statements for an event don't run if the control has its own. An event that no dialog
// answers is normal and passes without a message, as does one raised while leaving or too deep.
void DialogInterpreter::raise(DialogEventCode code, DialogContext context) {
    if (depth_ > deepest_nesting || leaving_) return;
    for (const ImageDialog* dialog : {context.control ? &context.control->dialog : nullptr,
                                      context.window ? &context.window->dialog : nullptr, &image_.dialog()}) {
        if (!dialog) continue;
        const ConstBytes* tokens = dialog->tokens_of(code);
        if (!tokens) continue;
        if (trace_) {
            const dialog::Event* known = dialog::find_event(code);
            // A code without a known name is traced as its character in quotes.
            const std::string name = known ? known->name : "'" + std::string(1, static_cast<char>(code.value)) + "'";
            trace_->event(name, owner_text(*dialog, context), depth_);
        }
        return execute(*tokens, *dialog, context);
    }
}

// Looks the procedure up from the control outwards each time, not from the dialog that holds the
// running statement. A statement of the window can thus run a procedure of the control, if the
// control has one of that number. The result tells whether the procedure was found, even if
// execute then refuses it for its depth. Unlike an event, a missing procedure is reported.
bool DialogInterpreter::run_procedure(std::size_t number, DialogContext context) {
    const DialogEventCode code = DialogEventCode::of_procedure(static_cast<std::uint16_t>(number));
    const std::string name = image_.indexed_name(number).value_or(std::to_string(number));
    for (const ImageDialog* dialog : {context.control ? &context.control->dialog : nullptr,
                                      context.window ? &context.window->dialog : nullptr, &image_.dialog()}) {
        if (!dialog) continue;
        if (const ConstBytes* tokens = dialog->tokens_of(code)) {
            if (trace_) trace_->procedure(name, depth_);
            execute(*tokens, *dialog, context);
            return true;
        }
    }
    report_(PlayerText::procedure_missing, {name});
    return false;
}

// Every run of statements passes through here, which keeps the depth right: run() returns to this
// point after damaged bytes or leaving too, so each increase has its decrease. The depth check
// matters for procedures, as raise has already made the same test for events.
void DialogInterpreter::execute(ConstBytes tokens, const ImageDialog& dialog, DialogContext context) {
    if (depth_ > deepest_nesting) return report_(PlayerText::procedures_too_deep, {});
    ++depth_;
    Statements(*this, dialog, context).run(tokens);
    --depth_;
}

// Builds the trace line from names, not from current values, so writing a trace reads no data. A
// code without a known name is written as STATEMENT- and its number.
std::string DialogInterpreter::statement_text(dialog::FunctionCode code, std::span<const Operand> operands,
                                              const ImageDialog& dialog) const {
    const dialog::Function* function = dialog::find_function(code);
    std::string text = function ? function->name : "STATEMENT-" + std::to_string(number_of(code));
    for (const Operand& operand : operands) text += " " + operand_text(operand, dialog);
    return text;
}

std::string DialogInterpreter::operand_text(const Operand& operand, const ImageDialog& dialog) const {
    std::string text = operand_text(operand.token, dialog);
    // Gives, for example, LINE(2), or LINE(ROW) when the subscript is a field.
    if (operand.subscript) text += "(" + operand_text(*operand.subscript, dialog) + ")";
    return text;
}

// Falls back to a number whenever a name can't be found, so that messages about faulty statements
// can still be written.
std::string DialogInterpreter::operand_text(const dialog::Token& token, const ImageDialog& dialog) const {
    switch (token.code) {
    case TokenCode::field:
    case TokenCode::alternate_field: {
        const ImageField* field = image_.field(token.value);
        return field ? field->name : "field " + std::to_string(token.value);
    }
    case TokenCode::object: {
        const ImageObject* object = image_.object(token.value);
        return object ? object->name : "object " + std::to_string(token.value);
    }
    case TokenCode::literal: return "\"" + dialog.literal(token.value).value_or("") + "\"";
    case TokenCode::short_number:
    case TokenCode::long_number: return number_text(token.value);
    case TokenCode::procedure:
    case TokenCode::named_menu_item: {
        std::string name = image_.indexed_name(token.value).value_or(std::to_string(token.value));
        // Indexed names can begin with "@", which is left out of the text: "@OPEN" reads OPEN.
        return name.starts_with('@') ? name.substr(1) : name;
    }
    case TokenCode::accumulator: return "$REGISTER";
    case TokenCode::null: return "$NULL";
    case TokenCode::date: return "$DATE";
    case TokenCode::time: return "$TIME";
    case TokenCode::this_window: return "$WINDOW";
    case TokenCode::this_control: return "$CONTROL";
    case TokenCode::event_data: return "$EVENT-DATA";
    case TokenCode::attribute: {
        const std::size_t index = token.value;
        const auto& keywords = dialog::attribute_keywords;
        // Keyword numbers count from 1 and the array from 0. The range is checked first, so 0 or a
        // number past the end is written as digits.
        return index >= 1 && index <= std::size(keywords) ? std::string(keywords[index - 1]) : std::to_string(index);
    }
    default: return std::to_string(token.value);
    }
}

/// The control or window whose dialog has the event; empty for the screenset's own.
std::string DialogInterpreter::owner_text(const ImageDialog& dialog, DialogContext context) const {
    // Compares addresses, not contents, so the dialog must be the very one inside the context's
    // object, as it is when raise passes it on.
    if (context.control && &dialog == &context.control->dialog) return context.control->name;
    if (context.window && &dialog == &context.window->dialog) return context.window->name;
    return {};
}

}  // namespace qv::desktop
