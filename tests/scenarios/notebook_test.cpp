#include <QApplication>
#include <QScrollBar>

#include "amending.h"
#include "database/client/dependency_client.h"
#include "database/client/dialog_client.h"
#include "database/client/name_client.h"
#include "database/client/window_client.h"
#include "database/dialog/line_text.h"

namespace qv::test {
namespace {

using testing::ElementsAre;

class Notebooks : public Amending {
public:
    void start_with_pages(const Names& names) {
        start_with_window();
        place("Notebook", {300, 150});
        open_pages();
        for (const std::string& name : names) dialog.press("Add").set("Name", name);
        dialog.ok().ok();
    }
    DialogDriver& open_pages() { return properties().press("Pages..."); }

    std::size_t references_to(const std::string& name) {
        const StoreHandle handle = NameClient(library.database()).find(name)->handle;
        return DependencyClient(library.database()).list(handle)->size();
    }
    void give_dialog(const std::string& page, const std::string& statement) {
        std::vector<DbPdaRecord> lines;
        for (const std::string& line : Names{"ESC", "    " + statement}) lines.push_back(*dialog::split_line(line));
        const StoreHandle record = WindowClient(library.database()).find(page)->handle;
        const auto stored = DialogClient(library.database()).replace({DialogLevel::window, record}, lines);
        ASSERT_TRUE(stored) << number_of(stored.error().failure.code);
    }
};

TEST_F(Notebooks, PagesAreMovedAndDeletedByTheirPlaceInTheList) {
    start_with_pages({"P1", "P2", "P3", "P4", "P5"});
    EXPECT_EQ(references_to("P5"), 1U);
    open_pages().set("Pages", "P2").press("Down").press("Down");
    EXPECT_THAT(dialog.items("Pages"), ElementsAre("P1", "P3", "P4", "P2", "P5"));
    dialog.set("Pages", "P3").press("Delete");
    EXPECT_EQ(dialog.value("Name"), "P1");
    dialog.press("Down").set("Pages", "P5").press("Up").set("Tab text", "Fifth").ok().ok();

    save_and_reopen();
    click("NOTEBOOK1", {280, 6});
    EXPECT_THAT(open_pages().items("Pages"), ElementsAre("P4", "P1", "P5", "P2"));
    EXPECT_EQ(dialog.set("Pages", "P5").value("Tab text"), "Fifth");
}

TEST_F(Notebooks, AScreenReaderNamesEachPageByItsTab) {
    start_with_pages({"P1", "P2"});
    open_pages().set("Pages", "P2").set("Tab text", "Delivery").ok().ok();
    settle();
    // The tabs themselves are not widgets: what carries a tab's text as its name is the page's window.
    std::vector<std::string> heard;
    for (const QWidget* const widget : main_window().findChildren<QWidget*>()) {
        const QString name = widget->accessibleName();
        if (name == "Page 1" || name == "Delivery" || name == "Window without a title") {
            heard.push_back(name.toStdString());
        }
    }
    EXPECT_THAT(heard, testing::UnorderedElementsAre("Page 1", "Delivery"));
}

TEST_F(Notebooks, ANewPagesTabTakesTheLowestNumberThatNoOtherTabHas) {
    start_with_pages({"P1", "P2", "P3"});
    open_pages().set("Pages", "P2").press("Delete").press("Add").set("Name", "P4");
    EXPECT_EQ(dialog.value("Tab text"), "Page 2");
    dialog.press("Add").set("Name", "P5");
    EXPECT_EQ(dialog.value("Tab text"), "Page 4");
    dialog.ok().ok();
    EXPECT_EQ(open_pages().set("Pages", "P3").value("Tab text"), "Page 3");
    dialog.cancel().cancel();
}

/// From the Create menu as from the notebook's dialog, so that no tab is left blank.
TEST_F(Notebooks, ACreatedPageGetsTheSameTabNumberAsAnAddedOne) {
    start_with_pages({"P1", "P2", "P3"});
    open_pages().set("Pages", "P2").press("Delete").ok().ok();
    for (const std::string tab : {"Page 2", "Page 4"}) {
        choose("Create", "Notebook Page");
        EXPECT_EQ(properties().value("Tab text"), tab);
        dialog.cancel();
        click("NOTEBOOK1", {280, 6});
    }
}

TEST_F(Notebooks, OnlyConfirmedEditsCount) {
    start_with_pages({"P1", "P2", "P3"});
    give_dialog("P1", "ASSIGN 1 AMOUNT");
    give_dialog("P3", "ASSIGN \"A\" REMARKS");
    open_pages().press("Delete").ok();
    open_pages().set("Pages", "P3").press("Delete").press("Add").set("Name", "DROPPED").cancel();
    open_pages().press("Add").set("Name", "P1").ok().ok();

    EXPECT_THAT(open_pages().items("Pages"), ElementsAre("P2", "P3", "P1"));
    EXPECT_EQ(references_to("AMOUNT"), 0U);
    EXPECT_EQ(references_to("REMARKS"), 1U);
    dialog.press("Delete").ok().cancel();
    EXPECT_THAT(open_pages().items("Pages"), ElementsAre("P2", "P3", "P1"));
}

TEST_F(Notebooks, APageNeedsAFreeNameAndRoom) {
    start_with_pages({"P1", "P2"});
    open_pages().press("Add");
    for (const std::string taken : {"P2", "AMOUNT"}) {
        EXPECT_EQ(dialog.set("Name", taken).set("Pages", "P1").problem(), message(8, {taken}));
        EXPECT_EQ(dialog.value("Pages"), "(Unnamed Page)");
    }
    dialog.set("Name", "P3");
    for (int page = 4; page <= 128; ++page) dialog.press("Add");
    dialog.set("Pages", "P2").set("Tab text", "Second");
    EXPECT_EQ(dialog.press("Add").problem(), message(16));
    EXPECT_EQ(dialog.items("Pages").size(), 128U);
    EXPECT_EQ(dialog.value("Name"), "P2");
    EXPECT_EQ(dialog.value("Tab text"), "Second");

    dialog.ok().set("Name", "P3");
    EXPECT_EQ(refusal(), message(49, {"P3"}));
    dialog.set("Name", "NOTES").ok();
    const Names pages = open_pages().items("Pages");
    ASSERT_EQ(pages.size(), 128U);
    EXPECT_EQ(pages[1], "P2");
    EXPECT_EQ(dialog.set("Pages", "P2").value("Tab text"), "Second");
}

/// A page is not placed by the pointer, so a refused one leaves the status line telling nothing of placing.
TEST_F(Notebooks, ARefusedPageLeavesTheStatusLineOnTheNotebook) {
    start_with_pages({"P1"});
    open_pages();
    for (int page = 2; page <= 128; ++page) dialog.press("Add");
    dialog.ok().ok();
    const std::string before = status();
    ASSERT_THAT(before, testing::Not(testing::HasSubstr("Click")));

    choose("Create", "Notebook Page");
    EXPECT_EQ(status(), before) << "while the refusal is shown";
    EXPECT_EQ(answer(QMessageBox::Ok), message(16));
    EXPECT_EQ(status(), before);
}

/// Alone or as a member of a selection, a notebook takes its pages' dialogs with it.
class DeletedNotebooks : public Notebooks, public testing::WithParamInterface<bool> {};

TEST_P(DeletedNotebooks, LetGoOfWhatTheirPagesDialogsReferTo) {
    start_with_pages({"P1", "P2"});
    give_dialog("P1", "ASSIGN 1 AMOUNT");
    give_dialog("P2", "ASSIGN \"A\" REMARKS");
    ASSERT_EQ(references_to("AMOUNT"), 1U);

    if (GetParam()) choose("Edit", "Select All");
    choose("Edit", "Delete");
    answer(QMessageBox::Ok);
    EXPECT_EQ(references_to("AMOUNT"), 0U);
    EXPECT_EQ(references_to("REMARKS"), 0U);
}

INSTANTIATE_TEST_SUITE_P(Notebooks, DeletedNotebooks, testing::Bool(),
                         [](const auto& test) { return test.param ? "InASelection" : "Alone"; });

/// A window takes the notebooks in it with their pages, whether it is deleted or only cleared.
class WindowsWithNotebooks : public Notebooks, public testing::WithParamInterface<bool> {};

TEST_P(WindowsWithNotebooks, LetGoOfWhatThePagesDialogsReferTo) {
    const bool clearing = GetParam();
    start_with_pages({"P1", "P2"});
    give_dialog("P1", "ASSIGN 1 AMOUNT");
    give_dialog("P2", "ASSIGN \"A\" REMARKS");
    click("WINDOW1", {390, 20});
    choose("Edit", clearing ? "Clear Window" : "Delete");
    answer(QMessageBox::Ok);
    EXPECT_EQ(references_to("AMOUNT"), 0U);
    EXPECT_EQ(references_to("REMARKS"), 0U);
    save_as("emptied");
    const SavedScreenset saved = this->saved("emptied.gs");
    ASSERT_TRUE(saved.loaded);
    EXPECT_THAT(saved.windows, testing::SizeIs(clearing ? 1 : 0));
    EXPECT_THAT(saved.controls_of("WINDOW1"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Notebooks, WindowsWithNotebooks, testing::Bool(),
                         [](const auto& test) { return test.param ? "Cleared" : "Deleted"; });

/// A notebook on a page goes with that page, and so its own pages' dialogs must let go of what they refer to, however
/// the page goes: with its window, cleared from it, with its notebook or on its own.
struct PageGoing {
    std::string name;
    std::string clicked;
    QPoint at;
    std::string command;
};

void PrintTo(const PageGoing& going, std::ostream* out) {
    *out << going.name;
}

class NestedNotebooks : public Notebooks, public testing::WithParamInterface<PageGoing> {};

TEST_P(NestedNotebooks, LetGoOfWhatTheirPagesDialogsReferTo) {
    start_with_pages({"P1"});
    click("P1", {20, 20});
    draw("Notebook", "P1", {10, 10}, {150, 100});
    open_pages().press("Add").set("Name", "Q1");
    dialog.ok().ok();
    give_dialog("Q1", "ASSIGN 1 AMOUNT");
    ASSERT_EQ(references_to("AMOUNT"), 1U);

    click(GetParam().clicked, GetParam().at);
    choose("Edit", GetParam().command);
    answer(QMessageBox::Ok);
    EXPECT_EQ(references_to("AMOUNT"), 0U);
    save_as("emptied");
    EXPECT_THAT(saved("emptied.gs").controls_of("WINDOW1"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Notebooks, NestedNotebooks,
                         testing::Values(PageGoing{"WithTheWindow", "WINDOW1", {390, 20}, "Delete"},
                                         PageGoing{"ClearedFromTheWindow", "WINDOW1", {390, 20}, "Clear Window"},
                                         PageGoing{"WithTheNotebook", "NOTEBOOK1", {297, 5}, "Delete"},
                                         PageGoing{"OnItsOwn", "P1", {200, 150}, "Delete"}),
                         [](const auto& test) { return test.param.name; });

TEST_F(Notebooks, MovingAPageMovesNothingButLeavesSomethingToSave) {
    start_with_window();
    place("Notebook", {200, 150});
    if (dialog_is_up()) dialog.ok();
    choose("Create", "Notebook Page");
    if (dialog_is_up()) dialog.ok();
    save_as("x");
    choose("Edit", "Move");
    choose("File", "Exit");
    ASSERT_TRUE(running());
    EXPECT_THAT(answer(QMessageBox::No), testing::HasSubstr("not saved"));
    EXPECT_FALSE(running());
}

TEST_F(Notebooks, TheOlderFormSetsItsDimensionsOnASample) {
    runtime.system.dynamic_memory = false;
    start_with_window();
    place("Notebook", {300, 150});
    const auto bars = [] {
        auto all = QApplication::activeModalWidget()->findChildren<QScrollBar*>();
        all.removeIf([](const QScrollBar* bar) { return bar->accessibleName().isEmpty(); });
        return all;
    };
    const auto slide_width = [&](QScrollBar::SliderAction action) {
        bars().front()->triggerAction(action);
        settle();
        return QSize(bars().front()->value(), bars().back()->value());
    };

    // The sample is 1440 units wide, which makes a page step 120 and a line step 8.
    properties().press("Dimensions...").press("Minor tabs");
    EXPECT_EQ(slide_width(QScrollBar::SliderPageStepSub), QSize(0, 0));
    EXPECT_EQ(slide_width(QScrollBar::SliderSingleStepAdd), QSize(8, 8));
    dialog.press("Major tabs");
    EXPECT_EQ(slide_width(QScrollBar::SliderPageStepAdd), QSize(240, 120));
    dialog.ok().ok();

    properties().press("Dimensions...");
    EXPECT_EQ(bars().front()->value(), 240);
    dialog.press("Minor tabs");
    EXPECT_EQ(bars().front()->value(), 8);
}

}  // namespace
}  // namespace qv::test
