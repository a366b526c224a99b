/*
 * Checks the class bar, which is created for one window and then filled while it runs, through
 * calls to "addocxtool". Such a call carries two records: one with the picture, the place or
 * reference and the kind of item, the other with the item's texts and callback name. The first
 * record also brings back the result and, for menu items, the number by which later calls refer to
 * the new item. The tests follow these numbers through tool bar and menu, then pick items to see
 * whether a callback runs or an event is posted.
 */
#include <QMenu>
#include <QMenuBar>

#include "bars.h"
#include "controls/bars/control_class_bar.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The first window stays open throughout, so the second create meets a template that is still in
// use.
TEST_F(BarControls, TheClassBarServesOneWindowAtATimeAndBuildsItsMenuAsTheOthersDo) {
    BarCreateRecord first{.control_id = 1, .window = add_main_window()};
    runtime.programs.call("CQVAXBAR", {bytes_of(first)});
    ASSERT_NE(first.created_object, ObjectRef::none);
    Native<ObjectRef> menu{ObjectRef::none};
    EXPECT_EQ(runtime.programs.call("QVAXBARprocessMenu", {bytes_of(menu)}), CallOutcome::called);
    // Its main entry takes a function name in any case, and gives it back in capitals as the other bars do.
    BarCallRecord registering{.function_name = "register-callbacks"};
    // A placeholder for the first parameter: the record that counts is the second one.
    Text<8> unused;
    runtime.programs.call("QVAXBAR", {bytes_of(unused), bytes_of(registering)});
    EXPECT_EQ(registering.function_name, "REGISTER-CALLBACKS");

    // Queued ahead of the create call, which opens the message before it returns.
    person.answer(QMessageBox::Ok);
    BarCreateRecord second{.control_id = 2, .window = add_main_window()};
    runtime.programs.call("CQVAXBAR", {bytes_of(second)});
    EXPECT_EQ(second.created_object, ObjectRef::none);
    // Exactly one message in the whole test, so the menu and registering calls above were silent.
    EXPECT_THAT(person.messages_read, ElementsAre(HasSubstr("QVAXBAR is already being used")));
}

TEST_F(BarControls, TheClassBarRefusesAToolOnceWithoutChangingAndKnowsAClassByItsWholeIdentifier) {
    const GuiHandle window = add_main_window();
    BarCreateRecord created{.control_id = 5, .window = window};
    runtime.programs.call("CQVAXBAR", {bytes_of(created)});
    ASSERT_NE(created.created_object, ObjectRef::none);
    // Looks the bar up and counts its actions afresh each time, so it gives the number after the
    // latest offer.
    const auto tools = [&] { return windows.back()->findChildren<QToolBar*>().front()->actions().size(); };
    // Offers one class at a place on the bar and hands back the result: 0 when added, otherwise
    // the refused value.
    const auto offer = [&](std::string_view identifier, std::uint32_t index) {
        BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132), .menu_index = index};
        BarItemDefinition item = BarItemDefinition::blank();
        item.callback_name = "onPicked";
        item.status_text = identifier;
        item.tip_text = "A class";
        runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
        return record.result.value();
    };

    struct Case {
        std::string_view identifier;
        std::uint32_t index;
        std::uint32_t result;
        qsizetype tools;
    };
    // The rows build on each other and have to run in this order. An accepted row asks for the
    // place right after the tools already there. The refused third row leaves the count at 2, so
    // place 3 is still open to the row after it. With four tools on the bar, places 9 and 0 are
    // both out of range.
    const Case cases[] = {
        {"Maker.Dial.2", 1, 0, 1},
        {"Maker.Dial", 2, 0, 2},                                // a shorter identifier is another class
        {"Maker.Dial.2   ", 3, BarItemDefinition::refused, 2},  // trailing blanks: the same class, refused silently
        {"", 3, 0, 3},
        {"", 4, 0, 4},  // a blank identifier is never on the bar yet
        {"Maker.Gauge", 9, BarItemDefinition::refused, 4},
        {"Maker.Gauge", 0, BarItemDefinition::refused, 4},
    };
    // Two answers for three refusals: the out-of-range places open a message each, the repeated
    // class opens none.
    person.answer(QMessageBox::Ok).answer(QMessageBox::Ok);
    for (const Case& c : cases) {
        EXPECT_EQ(offer(c.identifier, c.index), c.result) << c.identifier << ' ' << c.index;
        EXPECT_EQ(tools(), c.tools) << c.identifier << ' ' << c.index;
    }
    EXPECT_THAT(person.messages_read, SizeIs(2));

    // The cases left four tools, so filling goes on from place 5 up to the bar's limit. The
    // identifiers differ because a repeated one would be refused.
    for (std::uint32_t index = 5; index <= ControlClassBar::most_tools; ++index) {
        ASSERT_EQ(offer("Maker.Class" + std::to_string(index), index), 0U);
    }
    person.answer(QMessageBox::Ok);
    // The bar is full, so a new class is refused with a message. The messages add up over the
    // test: two from the cases and this third one.
    EXPECT_EQ(offer("Maker.Last", 17), BarItemDefinition::refused);
    EXPECT_EQ(tools(), ControlClassBar::most_tools);
    EXPECT_THAT(person.messages_read, SizeIs(3));
}

TEST_F(BarControls, TheClassBarPlacesEachKindOfItemWhereAskedWithItsAcceleratorAndItsCallersCallback) {
    const GuiHandle window = add_main_window();
    BarCreateRecord created{.control_id = 5, .window = window};
    runtime.programs.call("CQVAXBAR", {bytes_of(created)});
    ASSERT_NE(created.created_object, ObjectRef::none);
    using Kind = ControlClassBar::NewItem;
    // Adds one item relative to the one numbered by the reference, and returns the new item's
    // number, which a later call can pass as its own reference.
    const auto offer = [&](Kind kind, std::uint32_t reference, std::string_view label,
                           std::string_view accelerators = "000000") {
        // Two fields work both ways: the result carries the kind in and the outcome out, and the
        // menu index carries the reference in and the new item's number out.
        BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132),
                             .menu_index = reference,
                             .result = static_cast<std::uint32_t>(kind)};
        BarItemDefinition item = BarItemDefinition::blank();
        item.callback_name = "onPicked";
        item.accelerators = accelerators;
        item.label = label;
        item.status_text = label;
        runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
        EXPECT_EQ(record.result, 0U) << label;
        return record.menu_index.value();
    };
    // What a menu shows, a separator as "-".
    const auto shown = [](const QMenu* menu) {
        std::vector<std::string> items;
        for (const QAction* const action : menu->actions()) {
            items.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        }
        return items;
    };

    EXPECT_EQ(offer(Kind::item, 1, "Dial"), 2U);  // the first goes into the pull-down
    // Reference 2 is the Dial item just added. In "002065" the last three digits, 65, are the key
    // code of A, and the 002 before them comes out as Ctrl in the shortcut checked below.
    EXPECT_EQ(offer(Kind::item_before, 2, "Gauge", "002065"), 3U);
    // Also placed right before Dial, so it falls between Gauge and Dial.
    offer(Kind::separator_before, 2, "");
    offer(Kind::item, 2, "Clock");  // after a plain item: at the end of its menu
    // Reference 1 is the pull-down itself, so the submenu goes to its end. The number returned for
    // it is what puts Slider inside.
    const std::uint32_t folder = offer(Kind::submenu, 1, "More");
    const std::uint32_t slider = offer(Kind::item, folder, "Slider");  // into the submenu
    // Slider is now the reference, so this and the two calls after it land in the submenu and not
    // in the pull-down.
    offer(Kind::submenu_before, slider, "Older");
    offer(Kind::separator, slider, "");
    offer(static_cast<Kind>(9), slider, "Meter");  // a kind of no meaning adds a plain item

    const QMenu* const pull_down = windows.back()->menuBar()->actions().front()->menu();
    ASSERT_NE(pull_down, nullptr);
    // Both lists follow from the calls above: Gauge and the separator went in before Dial, Clock
    // and More after it.
    EXPECT_THAT(shown(pull_down), ElementsAre("Gauge", "-", "Dial", "Clock", "More"));
    EXPECT_THAT(shown(pull_down->actions().back()->menu()), ElementsAre("Older", "Slider", "-", "Meter"));
    EXPECT_EQ(pull_down->actions().front()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    // Index 2 is Dial, past Gauge and the separator. Its accelerators were left at "000000", which
    // gives no shortcut.
    EXPECT_TRUE(pull_down->actions()[2]->shortcut().isEmpty());

    // The run-time's registering leaves each added item with the callback that its caller named.
    int picks = 0;
    // The callback is found by name, so a program of that name has to exist before the item is
    // picked.
    runtime.programs.add("onPicked", entry([&](const Native<ObjectRef>&) { ++picks; }));
    BarCallRecord registering{.function_name = "REGISTER-CALLBACKS"};
    runtime.programs.call("QVAXBAR", {Bytes(), bytes_of(registering)});
    // Dial again. Its pick has to run the caller's callback once and post no event, even though
    // registering took place after the item was added.
    pull_down->actions()[2]->trigger();
    EXPECT_EQ(picks, 1);
    EXPECT_THAT(posted(), IsEmpty());

    // It also registers the record in which a pick of the bar's own items names the class.
    BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132), .menu_index = 1};
    // This item names the bar's own callback instead of one of the caller's, so its pick takes the
    // bar's usual way.
    BarItemDefinition item = BarItemDefinition::blank();
    item.callback_name = "qvaxbaronItemSelected";
    item.status_text = "Maker.Knob";
    runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
    ASSERT_EQ(record.result, 0U);
    // Reference 1 put the item at the end of the pull-down, so it is the last action.
    pull_down->actions().back()->trigger();
    // The pick writes into the record passed when registering, not into the one that added the
    // item. That record therefore has to stay alive as long as items can be picked.
    EXPECT_EQ(before_nul(registering.text.padded()), "Maker.Knob");
    EXPECT_EQ(registering.menu_index, 1U);
    // Here an event is posted, unlike for the pick with the caller's callback.
    EXPECT_THAT(posted(), SizeIs(1));
}

/// The bar is made hidden and shows itself with the first class made available; from then on the person decides.
TEST_F(BarControls, TheClassBarShowsItselfWithItsFirstToolAndStaysHiddenOnceThePersonHidesIt) {
    BarCreateRecord created{.control_id = 5, .window = add_main_window()};
    runtime.programs.call("CQVAXBAR", {bytes_of(created)});
    ASSERT_NE(created.created_object, ObjectRef::none);
    // The same widget is kept for the whole test, since its hidden state is what is followed from
    // step to step.
    QToolBar* const bar = windows.back()->findChildren<QToolBar*>().front();
    EXPECT_TRUE(bar->isHidden());
    const auto offer = [&](std::string_view identifier, std::uint32_t index) {
        BarCallRecord record{.object = desktop.classes().tool_bars().load_bitmap(132), .menu_index = index};
        BarItemDefinition item = BarItemDefinition::blank();
        item.callback_name = "onPicked";
        item.status_text = identifier;
        runtime.programs.call("addocxtool", {bytes_of(record), bytes_of(item)});
        EXPECT_EQ(record.result, 0U) << identifier;
    };

    offer("Maker.Dial", 1);
    EXPECT_FALSE(bar->isHidden());
    // Stands for the person closing the bar. The second tool must not bring it back.
    bar->hide();
    offer("Maker.Gauge", 2);
    EXPECT_TRUE(bar->isHidden());
    // The hidden bar still took the second tool, so staying hidden does not mean that the offer
    // was dropped.
    EXPECT_EQ(bar->actions().size(), 2);
}

}  // namespace
}  // namespace qv::test
