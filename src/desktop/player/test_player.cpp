#include "desktop/player/test_player.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QEventLoop>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>

#include "interfaces/action_bar_data.h"
#include "interfaces/dialog_tokens.h"
#include "interfaces/text.h"
#include "interfaces/text_list.h"

namespace qv::desktop {
namespace {

using dialog::FunctionCode;
using dialog::TokenCode;

constexpr int units_per_pixel = 4;
/// How far above its base line a one-line control begins, in pixels, for the 8 x 16 character cell.
constexpr int ascent = 12;
constexpr int field_frame = 4;
constexpr int deepest_nesting = 64;

constexpr DialogEventCode screenset_started{DialogEventClass::screenset, 1};
constexpr DialogEventCode window_shown{DialogEventClass::window, 1};
constexpr DialogEventCode window_closed{DialogEventClass::window, 3};
constexpr DialogEventCode button_picked{DialogEventClass::control, 1};
constexpr DialogEventCode item_picked{DialogEventClass::control, 2};
constexpr DialogEventCode value_changed{DialogEventClass::control, 3};

enum class Attribute : std::uint32_t { noecho = 7, foreground = 9, background = 10 };

QString text_for_qt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

std::string text_from_qt(const QString& text) {
    return text.toLatin1().toStdString();
}

int pixels(std::int64_t units) {
    return static_cast<int>(units / units_per_pixel);
}

/// The text that follows a record, of the length it gives.
std::string text_after(const ImageObject& object, std::size_t record_size, std::size_t length) {
    return std::string(as_text(slice(object.record, record_size, length)));
}

/// A window of the test run. Its close and its keys become events of the dialog.
class TestWindow : public QMainWindow {
public:
    std::function<void()> on_close;
    std::function<bool(QKeyEvent&)> on_key;

protected:
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        if (on_close) on_close();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (!on_key || !on_key(*event)) QMainWindow::keyPressEvent(event);
    }
};

std::optional<DialogEventCode> key_event(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Escape) return DialogEventCode{DialogEventClass::special_key, 0x41};
    if (key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F12) {
        return DialogEventCode{DialogEventClass::special_key, static_cast<std::uint8_t>(key.key() - Qt::Key_F1 + 1)};
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        return DialogEventCode{DialogEventClass::character_key, '\r'};
    }
    return std::nullopt;
}

struct Operand {
    dialog::Token token;
    std::optional<dialog::Token> subscript;
};

}  // namespace

/// Carries out the statements of one event or procedure.
class TestPlayer::Statements {
public:
    Statements(TestPlayer& player, const ImageDialog& dialog, Context context)
        : player_(player), dialog_(dialog), context_(context) {}

    void run(ConstBytes tokens) {
        while (!tokens.empty() && !player_.leaving_) {
            const auto code = FunctionCode{tokens.front()};
            tokens = tokens.subspan(1);
            if (number_of(code) > dialog::last_function_code) return player_.report("The dialog is damaged.");
            std::vector<Operand> operands;
            for (std::size_t i = 0; i < dialog::operand_count(code); ++i) {
                auto token = dialog::take_token(tokens);
                if (!token) return player_.report("The dialog is damaged.");
                Operand operand{*token};
                if (token->code == TokenCode::subscripted) {
                    const auto table = dialog::take_token(tokens);
                    const auto subscript = dialog::take_token(tokens);
                    if (!table || !subscript) return player_.report("The dialog is damaged.");
                    operand = {*table, *subscript};
                }
                operands.push_back(operand);
            }
            carry_out(code, operands);
        }
    }

private:
    void carry_out(FunctionCode code, const std::vector<Operand>& operands) {
        const auto at = [&](std::size_t i) { return i < operands.size() ? operands[i] : Operand{}; };
        switch (code) {
        case FunctionCode::leave: player_.leaving_ = true; return player_.stop();
        case FunctionCode::run: return void(player_.run_procedure(at(0).token.value, context_));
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
        default:
            return player_.report("The test run does not carry out STATEMENT-" + std::to_string(number_of(code)) +
                                  "; it goes on with the next statement.");
        }
    }

    const ImageObject* thing(const Operand& operand) const {
        switch (operand.token.code) {
        case TokenCode::object: return player_.image_.object(operand.token.value);
        case TokenCode::this_window: return context_.window;
        case TokenCode::this_control: return context_.control ? context_.control : context_.window;
        default: return nullptr;
        }
    }

    QWidget* widget_of(const ImageObject* object) const {
        if (!object) return nullptr;
        if (QWidget* control = player_.control(object->number)) return control;
        return player_.window(object->number);
    }

    std::size_t occurrence(const Operand& operand) const {
        if (!operand.subscript) return 1;
        const auto value = this->value(Operand{*operand.subscript});
        const auto* number = value ? std::get_if<long double>(&*value) : nullptr;
        return number && *number >= 1 ? static_cast<std::size_t>(*number) : 0;
    }

    std::optional<TestValue> value(const Operand& operand) const {
        const dialog::Token& token = operand.token;
        switch (token.code) {
        case TokenCode::field:
        case TokenCode::alternate_field: return player_.data_.get(token.value, occurrence(operand));
        case TokenCode::accumulator: return player_.register_;
        case TokenCode::short_number:
        case TokenCode::long_number: return static_cast<long double>(token.value);
        case TokenCode::literal: {
            const auto text = dialog_.literal(token.value);
            if (!text) return std::nullopt;
            return *text;
        }
        case TokenCode::null: return std::string();
        case TokenCode::date: return static_cast<long double>(QDate::currentDate().toString("yyyyMMdd").toLongLong());
        case TokenCode::time:
            return static_cast<long double>(QTime::currentTime().toString("hhmmsszzz").left(8).toLongLong());
        case TokenCode::event_data: return static_cast<long double>(context_.event_data);
        case TokenCode::this_window:
        case TokenCode::this_control:
        case TokenCode::object: {
            const ImageObject* object = thing(operand);
            return static_cast<long double>(object ? object->number : 0);
        }
        default: return std::nullopt;
        }
    }

    bool store(const Operand& target, const TestValue& value) {
        if (target.token.code == TokenCode::accumulator) {
            const auto* number = std::get_if<long double>(&value);
            if (!number) return false;
            player_.register_ = *number;
            return true;
        }
        if (target.token.code != TokenCode::field) return false;
        return player_.data_.set(target.token.value, value, occurrence(target));
    }

    void show(const Operand& operand, bool visible) {
        const ImageObject* object = thing(operand);
        if (!object) return player_.report("SHOW or HIDE names nothing that can be shown.");
        if (QWidget* control = player_.control(object->number)) return control->setVisible(visible);
        if (object->entry.kind == ImageObjectKind::message_box) return;
        if (!visible) {
            if (QMainWindow* window = player_.window(object->number)) window->hide();
            return;
        }
        if (QMainWindow* window = player_.open_window(*object)) {
            window->show();
            window->raise();
            window->activateWindow();
            player_.raise(window_shown, {.window = object});
        }
    }

    void focus(const Operand& operand) {
        if (QWidget* widget = widget_of(thing(operand))) {
            widget->activateWindow();
            widget->setFocus();
        }
    }

    void refresh(const Operand& operand) {
        if (const ImageObject* object = thing(operand)) player_.refresh(*object);
    }

    void enable(const Operand& operand, bool enabled) {
        if (QWidget* widget = widget_of(thing(operand))) widget->setEnabled(enabled);
    }

    void compare(FunctionCode code, const Operand& first, const Operand& second, const Operand& procedure) {
        auto left = value(first);
        auto right = value(second);
        if (!left || !right) return player_.report("A comparison names a value that the screenset does not have.");
        // $NULL compares as zero with a number.
        if (first.token.code == TokenCode::null && std::holds_alternative<long double>(*right)) left = 0.0L;
        if (second.token.code == TokenCode::null && std::holds_alternative<long double>(*left)) right = 0.0L;
        if (left->index() != right->index()) return player_.report("Text and a number cannot be compared.");

        int order = 0;
        if (const auto* text = std::get_if<std::string>(&*left)) {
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
        default: holds = order <= 0; break;
        }
        if (holds) player_.run_procedure(procedure.token.value, context_);
    }

    void assign(const Operand& source, const Operand& target) {
        const auto given = value(source);
        if (!given || !store(target, *given))
            player_.report("ASSIGN could not store its value: text and numbers do not mix.");
    }

    void add(const Operand& amount, const Operand& target, int sign) {
        const auto by = value(amount);
        const auto now = value(target);
        const auto* step = by ? std::get_if<long double>(&*by) : nullptr;
        const auto* current = now ? std::get_if<long double>(&*now) : nullptr;
        if (!step || !current || !store(target, *current + sign * *step)) {
            player_.report("ADD or SUBTRACT needs a number and a numeric target.");
        }
    }

    void tick(const Operand& operand, bool ticked) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget_of(thing(operand)))) button->setChecked(ticked);
    }

    void empty_list(const Operand& operand) {
        QWidget* widget = widget_of(thing(operand));
        if (auto* list = qobject_cast<QListWidget*>(widget)) list->clear();
        if (auto* box = qobject_cast<QComboBox*>(widget)) box->clear();
    }

    void append_line(const Operand& list_operand, const Operand& line) {
        const auto text = value(line);
        QWidget* widget = widget_of(thing(list_operand));
        const QString shown = text_for_qt(text ? text_of(*text) : "");
        if (auto* list = qobject_cast<QListWidget*>(widget)) list->addItem(shown);
        if (auto* box = qobject_cast<QComboBox*>(widget)) box->addItem(shown);
    }

    void turn_to(const Operand& operand) {
        const ImageObject* page = thing(operand);
        if (!page) return;
        for (const auto& [number, widget] : player_.controls_) {
            auto* tabs = qobject_cast<QTabWidget*>(widget.data());
            if (!tabs) continue;
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->property("qv_object").toULongLong() == page->number) tabs->setCurrentIndex(i);
            }
        }
    }

    void ask(const Operand& box_operand, const Operand& target) {
        const ImageObject* box = thing(box_operand);
        if (!box || box->entry.kind != ImageObjectKind::message_box) return player_.report("ASK names no message box.");
        const auto record = box->record_as<ImageMessageBoxRecord>();
        const std::string title = text_after(*box, sizeof record, record.title_length);
        const std::string message = text_after(*box, sizeof record + record.title_length, record.message_length);
        QMessageBox question(QMessageBox::Question, text_for_qt(title), text_for_qt(message),
                             QMessageBox::Ok | QMessageBox::Cancel, player_.window(player_.first_window_));
        const long double picked = question.exec() == QMessageBox::Ok ? 1 : 2;
        store(target, picked);
    }

    void scroll_to(const Operand& bar, const Operand& position) {
        const auto given = value(position);
        const auto* number = given ? std::get_if<long double>(&*given) : nullptr;
        if (auto* scroll = qobject_cast<QScrollBar*>(widget_of(thing(bar))); scroll && number) {
            scroll->setValue(static_cast<int>(*number));
        }
    }

    void enable_item(const Operand& window_operand, const Operand& item, bool enabled) {
        const ImageObject* window = thing(window_operand);
        const auto found =
            window ? player_.menu_items_.find({window->number, item.token.value}) : player_.menu_items_.end();
        if (found == player_.menu_items_.end() || !found->second) return player_.report("The menu item is not there.");
        found->second->setEnabled(enabled);
    }

    void set_attribute(const Operand& operand, const Operand& keyword, const Operand& setting) {
        QWidget* widget = widget_of(thing(operand));
        const auto given = value(setting);
        const auto* number = given ? std::get_if<long double>(&*given) : nullptr;
        if (!widget) return player_.report("SET-ATTRIBUTE names nothing that is shown.");
        switch (static_cast<Attribute>(keyword.token.value)) {
        case Attribute::noecho:
            if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                field->setEchoMode(number && *number != 0 ? QLineEdit::Password : QLineEdit::Normal);
            }
            return;
        case Attribute::foreground:
        case Attribute::background: {
            if (!number) return;
            QPalette palette = widget->palette();
            const QColor colour = QColor::fromRgb(static_cast<QRgb>(*number));
            const bool fore = static_cast<Attribute>(keyword.token.value) == Attribute::foreground;
            palette.setColor(fore ? QPalette::WindowText : QPalette::Base, colour);
            if (fore) palette.setColor(QPalette::Text, colour);
            widget->setPalette(palette);
            return;
        }
        }
        player_.report("The test run does not change that attribute; it goes on.");
    }

    TestPlayer& player_;
    const ImageDialog& dialog_;
    Context context_;
};

TestPlayer::TestPlayer(Runtime& runtime, TestImage image)
    : runtime_(runtime), image_(std::move(image)), data_(image_) {}

TestPlayer::~TestPlayer() {
    for (auto& [number, window] : windows_) delete window.data();
}

QMainWindow* TestPlayer::window(std::size_t number) const {
    const auto found = windows_.find(number);
    return found == windows_.end() ? nullptr : found->second.data();
}

QWidget* TestPlayer::control(std::size_t number) const {
    const auto found = controls_.find(number);
    return found == controls_.end() ? nullptr : found->second.data();
}

bool TestPlayer::run() {
    const ImageObject* first = image_.object(image_.header().first_window);
    if (!first) {
        for (const ImageObject& object : image_.objects()) {
            if (object.entry.kind == ImageObjectKind::window || object.entry.kind == ImageObjectKind::dialog_box) {
                first = &object;
                break;
            }
        }
    }
    if (!first) return false;
    first_window_ = first->number;

    // The windows that were there before belong to whoever started the test: they take no input until it ends.
    std::vector<QPointer<QWidget>> paused;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->isEnabled()) {
            paused.emplace_back(widget);
            widget->setEnabled(false);
        }
    }

    loop_ = std::make_unique<QEventLoop>();
    raise(screenset_started, {.window = first});
    if (!leaving_) {
        QMainWindow* shown = open_window(*first);
        shown->show();
        shown->raise();
        shown->activateWindow();
        raise(window_shown, {.window = first});
    }
    if (!leaving_) loop_->exec();

    for (auto& [number, window] : windows_) {
        if (window) window->hide();
    }
    for (const QPointer<QWidget>& widget : paused) {
        if (widget) widget->setEnabled(true);
    }
    return true;
}

void TestPlayer::stop() {
    leaving_ = true;
    if (loop_) loop_->quit();
}

QMainWindow* TestPlayer::open_window(const ImageObject& object) {
    if (QMainWindow* known = window(object.number)) return known;
    const auto record = object.record_as<ImageWindowRecord>();

    auto* shown = new TestWindow;
    shown->setAttribute(Qt::WA_DeleteOnClose, false);
    shown->setWindowTitle(text_for_qt(as_text(slice(object.record, record.title, record.title_length))));
    shown->on_close = [this, &object] { closed(object); };
    shown->on_key = [this, &object](QKeyEvent& key) {
        const auto code = key_event(key);
        if (!code) return false;
        raise(*code, {.window = &object});
        return true;
    };
    windows_[object.number] = shown;

    auto* canvas = new QWidget;
    canvas->setObjectName(text_for_qt(object.name));
    shown->setCentralWidget(canvas);
    style(*shown, object);
    add_menus(*shown, object);
    add_texts(*canvas, object);
    for (const ImageObject* control : image_.controls_of(object)) {
        if (QWidget* made = make_control(*canvas, *control)) {
            controls_[control->number] = made;
            made->setObjectName(text_for_qt(control->name));
            style(*made, *control);
            bind(*made, *control);
        }
    }
    canvas->setMinimumSize(std::max(pixels(record.rectangle.width), 80), std::max(pixels(record.rectangle.height), 40));
    shown->move(pixels(record.rectangle.origin.x), pixels(record.rectangle.origin.y));
    shown->adjustSize();
    refresh(object);
    return shown;
}

void TestPlayer::add_menus(QMainWindow& shown, const ImageObject& window) {
    const auto record = window.record_as<ImageWindowRecord>();
    if (record.action_bar == 0 || (record.style & ImageWindowRecord::has_menus) == 0) return;
    const auto items = read_action_bar(slice(window.record, record.action_bar));
    if (!items) return report("The menus of " + window.name + " are damaged.");

    std::vector<QMenu*> open;  // the menu of each level, as far as the items have gone
    for (std::size_t i = 0; i < items->size(); ++i) {
        const MenuItem& item = (*items)[i];
        const bool has_items = i + 1 < items->size() && (*items)[i + 1].level > item.level;
        open.resize(std::min<std::size_t>(item.level, open.size()));
        const QString text = text_for_qt(item.text).replace('~', '&');
        if (item.flags.has(MenuItemFlag::separator)) {
            if (!open.empty()) open.back()->addSeparator();
            continue;
        }

        QAction* action = nullptr;
        if (has_items) {
            QMenu* menu = open.empty() ? shown.menuBar()->addMenu(text) : open.back()->addMenu(text);
            open.push_back(menu);
            action = menu->menuAction();
        } else {
            action = open.empty() ? shown.menuBar()->addAction(text) : open.back()->addAction(text);
            if (!item.shortcut.empty()) action->setShortcut(QKeySequence(text_for_qt(item.shortcut)));
            const std::size_t procedure = item.procedure;
            QObject::connect(action, &QAction::triggered, action, [this, &window, procedure] {
                if (procedure != 0) run_procedure(procedure, {.window = &window});
                refresh_all();
            });
        }
        action->setEnabled(!item.flags.has(MenuItemFlag::disabled));
        action->setCheckable(item.flags.has(MenuItemFlag::checkable));
        action->setChecked(item.flags.has(MenuItemFlag::checked));
        if (item.procedure != 0) menu_items_[{window.number, item.procedure}] = action;
    }
}

void TestPlayer::add_texts(QWidget& canvas, const ImageObject& window) {
    const auto record = window.record_as<ImageWindowRecord>();
    if (record.text_list == 0) return;
    const auto texts = parse_text_list(slice(window.record, record.text_list, record.text_list_length));
    if (!texts) return;
    for (const TextItem& text : *texts) {
        auto* label = new QLabel(text_for_qt(text.text), &canvas);
        label->move(pixels(text.header.x), pixels(text.header.y) - ascent);
        label->adjustSize();
    }
}

QWidget* TestPlayer::make_control(QWidget& canvas, const ImageObject& control) {
    const auto rectangle = load_padded<ImageRectangle>(control.record);
    QRect place(pixels(rectangle.origin.x), pixels(rectangle.origin.y), std::max(pixels(rectangle.width), 8),
                std::max(pixels(rectangle.height), 8));
    const auto on_base_line = [&](int frame) { place.moveTop(place.top() - ascent - frame); };
    QWidget* made = nullptr;

    switch (control.entry.kind) {
    case ImageObjectKind::entry_field: {
        const auto record = control.record_as<ImageEntryFieldRecord>();
        if (record.picture_class == ImageEntryFieldRecord::multi_line) {
            made = new QPlainTextEdit(&canvas);
        } else {
            auto* field = new QLineEdit(&canvas);
            if (record.capacity > 0) field->setMaxLength(record.capacity);
            made = field;
            on_base_line(field_frame);
        }
        break;
    }
    case ImageObjectKind::push_button:
    case ImageObjectKind::radio_button:
    case ImageObjectKind::check_box: {
        const auto record = control.record_as<ImageButtonRecord>();
        const QString label = text_for_qt(text_after(control, sizeof record, record.label_length)).replace('~', '&');
        if (control.entry.kind == ImageObjectKind::push_button) made = new QPushButton(label, &canvas);
        if (control.entry.kind == ImageObjectKind::radio_button) made = new QRadioButton(label, &canvas);
        if (control.entry.kind == ImageObjectKind::check_box) made = new QCheckBox(label, &canvas);
        on_base_line(0);
        break;
    }
    case ImageObjectKind::list_box: made = new QListWidget(&canvas); break;
    case ImageObjectKind::scroll_bar: {
        const auto record = control.record_as<ImageScrollBarRecord>();
        auto* bar = new QScrollBar(record.vertical != 0 ? Qt::Vertical : Qt::Horizontal, &canvas);
        bar->setRange(record.range.minimum, std::max<int>(record.range.minimum, record.range.maximum));
        bar->setPageStep(record.range.page_step);
        bar->setSingleStep(record.range.line_step);
        bar->setValue(record.range.position);
        made = bar;
        break;
    }
    case ImageObjectKind::selection_box: {
        auto* box = new QComboBox(&canvas);
        box->setEditable(true);
        made = box;
        on_base_line(field_frame);
        break;
    }
    case ImageObjectKind::user_control: {
        const auto record = control.record_as<ImageUserControlRecord>();
        const std::string text = text_after(control, sizeof record, record.text_length);
        if (record.control_class != 0) {
            made = new QLabel(text_for_qt(control.name), &canvas);
            break;
        }
        // A group box has its right and bottom edges where others have a size.
        place = QRect(QPoint(pixels(record.origin.x), pixels(record.origin.y)),
                      QPoint(pixels(record.width), pixels(record.height)));
        auto* box = new QGroupBox(text_for_qt(text).replace('~', '&'), &canvas);
        box->lower();
        made = box;
        on_base_line(0);
        break;
    }
    case ImageObjectKind::bitmap: {
        const auto record = control.record_as<ImageBitmapRecord>();
        made = new QLabel(text_for_qt(text_after(control, sizeof record, record.name_length)), &canvas);
        place.setSize(made->sizeHint());
        break;
    }
    case ImageObjectKind::notebook: {
        auto* tabs = new QTabWidget(&canvas);
        const auto record = control.record_as<ImageNotebookRecord>();
        for (std::size_t i = 0; i < record.page_count; ++i) {
            const auto number = load_padded<ImageWord>(control.record, record.pages + i * sizeof(ImageWord));
            const ImageObject* page = image_.object(number);
            if (!page) continue;
            auto* sheet = new QWidget;
            sheet->setProperty("qv_object", static_cast<qulonglong>(page->number));
            tabs->addTab(sheet, text_for_qt(page->name));
        }
        made = tabs;
        break;
    }
    default: return nullptr;
    }
    made->setGeometry(place);
    made->setToolTip(text_for_qt(control.name));
    return made;
}

void TestPlayer::bind(QWidget& widget, const ImageObject& control) {
    const std::size_t field = control.entry.field;
    const ImageObject* window = image_.object(control.entry.parent);
    const Context context{.window = window, .control = &control};
    const auto changed = [this, context] {
        if (refreshing_) return;
        raise(value_changed, context);
        refresh_all();
    };

    if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
        QObject::connect(line, &QLineEdit::editingFinished, line, [this, line, field, changed] {
            if (refreshing_ || field == 0) return;
            // A number field keeps its value when what was typed is no number.
            if (!data_.take_text(field, text_from_qt(line->text()))) line->setText(text_for_qt(data_.text_of(field)));
            changed();
        });
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(&widget)) {
        QObject::connect(text, &QPlainTextEdit::textChanged, text, [this, text, field] {
            if (!refreshing_ && field != 0) data_.take_text(field, text_from_qt(text->toPlainText()));
        });
    } else if (auto* button = qobject_cast<QAbstractButton*>(&widget)) {
        QObject::connect(button, &QAbstractButton::clicked, button, [this, button, field, context](bool checked) {
            if (field != 0 && button->isCheckable()) {
                data_.is_numeric(field) ? data_.set(field, checked ? 1.0L : 0.0L)
                                        : data_.set(field, std::string(checked ? "1" : "0"));
            }
            raise(button_picked, context);
            refresh_all();
        });
    } else if (auto* list = qobject_cast<QListWidget*>(&widget)) {
        QObject::connect(list, &QListWidget::itemActivated, list, [this, list, field, context](QListWidgetItem* item) {
            if (field != 0 && !data_.is_numeric(field)) data_.set(field, text_from_qt(item->text()));
            if (field != 0 && data_.is_numeric(field)) data_.set(field, static_cast<long double>(list->row(item) + 1));
            raise(item_picked, {.window = context.window,
                                .control = context.control,
                                .event_data = static_cast<std::uint32_t>(list->row(item) + 1)});
            refresh_all();
        });
    } else if (auto* box = qobject_cast<QComboBox*>(&widget)) {
        QObject::connect(box, &QComboBox::currentTextChanged, box, [this, field, changed](const QString& now) {
            if (refreshing_ || field == 0) return;
            data_.take_text(field, text_from_qt(now));
            changed();
        });
    } else if (auto* bar = qobject_cast<QScrollBar*>(&widget)) {
        QObject::connect(bar, &QScrollBar::valueChanged, bar, [this, field, changed](int value) {
            if (refreshing_) return;
            if (field != 0) data_.set(field, static_cast<long double>(value));
            changed();
        });
    }
}

void TestPlayer::style(QWidget& widget, const ImageObject& object) {
    const ImageHeader& header = image_.header();
    const ConstBytes bytes = image_.bytes();
    constexpr std::size_t first_font_style = 3;
    if (object.entry.font >= first_font_style && header.fonts != 0 &&
        object.entry.font - first_font_style < header.font_count) {
        const auto font =
            load<ImageFontEntry>(bytes, header.fonts + (object.entry.font - first_font_style) * sizeof(ImageFontEntry));
        if (font && font->in_use != 0) {
            constexpr std::uint32_t bold = 0x100, italic = 0x200, underline = 0x400;
            QFont chosen = widget.font();
            if (font->face_length != 0)
                chosen.setFamily(text_for_qt(as_text(slice(bytes, font->face, font->face_length))));
            if (font->point_size != 0) chosen.setPointSize(font->point_size);
            chosen.setBold((font->attributes & bold) != 0);
            chosen.setItalic((font->attributes & italic) != 0);
            chosen.setUnderline((font->attributes & underline) != 0);
            widget.setFont(chosen);
        }
    }
    const auto colour = [&](std::uint8_t index) -> std::optional<QColor> {
        if (index == 0 || header.colors == 0) return std::nullopt;
        const auto entry = load<ImageColorEntry>(bytes, header.colors + (index - 1) * sizeof(ImageColorEntry));
        if (!entry || entry->name_length == 0) return std::nullopt;
        return QColor::fromRgb(static_cast<QRgb>(entry->value & 0xFFFFFF));
    };
    QPalette palette = widget.palette();
    if (const auto fore = colour(object.entry.foreground)) {
        palette.setColor(QPalette::WindowText, *fore);
        palette.setColor(QPalette::Text, *fore);
        palette.setColor(QPalette::ButtonText, *fore);
    }
    if (const auto back = colour(object.entry.background)) {
        palette.setColor(QPalette::Window, *back);
        palette.setColor(QPalette::Base, *back);
        palette.setColor(QPalette::Button, *back);
        widget.setAutoFillBackground(true);
    }
    widget.setPalette(palette);
}

void TestPlayer::raise(DialogEventCode code, Context context) {
    if (depth_ > deepest_nesting || leaving_) return;
    for (const ImageDialog* dialog : {context.control ? &context.control->dialog : nullptr,
                                      context.window ? &context.window->dialog : nullptr, &image_.dialog()}) {
        if (!dialog) continue;
        if (const ConstBytes* tokens = dialog->tokens_of(code)) return execute(*tokens, *dialog, context);
    }
}

bool TestPlayer::run_procedure(std::size_t number, Context context) {
    const DialogEventCode code = DialogEventCode::of_procedure(static_cast<std::uint16_t>(number));
    for (const ImageDialog* dialog : {context.control ? &context.control->dialog : nullptr,
                                      context.window ? &context.window->dialog : nullptr, &image_.dialog()}) {
        if (!dialog) continue;
        if (const ConstBytes* tokens = dialog->tokens_of(code)) {
            execute(*tokens, *dialog, context);
            return true;
        }
    }
    report("The procedure " + image_.indexed_name(number).value_or(std::to_string(number)) + " is not in the dialog.");
    return false;
}

void TestPlayer::execute(ConstBytes tokens, const ImageDialog& dialog, Context context) {
    if (depth_ > deepest_nesting) return report("The dialog runs procedures too deeply; the test run stops them.");
    ++depth_;
    Statements(*this, dialog, context).run(tokens);
    --depth_;
}

void TestPlayer::refresh(const ImageObject& thing) {
    std::vector<const ImageObject*> objects{&thing};
    if (window(thing.number)) objects = image_.controls_of(thing);
    refreshing_ = true;
    for (const ImageObject* object : objects) {
        QWidget* widget = control(object->number);
        const std::size_t field = object->entry.field;
        if (!widget || field == 0) continue;
        const QString text = text_for_qt(data_.text_of(field));
        if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            if (line->text() != text) line->setText(text);
        } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
            if (edit->toPlainText() != text) edit->setPlainText(text);
        } else if (auto* box = qobject_cast<QComboBox*>(widget)) {
            box->setEditText(text);
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            bar->setValue(text.toInt());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && button->isCheckable()) {
            button->setChecked(text.toDouble() != 0);
        }
    }
    refreshing_ = false;
}

void TestPlayer::refresh_all() {
    for (const auto& [number, shown] : windows_) {
        if (const ImageObject* object = image_.object(number); object && shown) refresh(*object);
    }
}

void TestPlayer::closed(const ImageObject& window) {
    raise(window_closed, {.window = &window});
    if (window.number == first_window_) stop();
}

void TestPlayer::report(std::string text) {
    runtime_.console.write_line(text);
    reports_.push_back(std::move(text));
}

}  // namespace qv::desktop
