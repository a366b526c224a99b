#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QScrollBar>
#include <QSpinBox>
#include <QTreeWidget>

#include "database/client/validation_client.h"
#include "database/header/screenset_data_block.h"
#include "editors.h"
#include "interfaces/field_pictures.h"
#include "interfaces/painter/exchange_blocks.h"
#include "interfaces/painter/sibling_blocks.h"
#include "painter/properties/fields/field_types.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;

struct DataDefinition : Editors {
    /// As the painter does: it catches up after each change and calls again.
    void run() {
        do {
            runtime.programs.call("qvdatdef", {bytes_of(tool), bytes_of(request), bytes_of(options)});
        } while (tool.definitions_changed == 1);
    }

    void type_field(const char* name, FieldType type, int size, int decimals = 0, const char* values = "") {
        person.then([=] {
            part<QLineEdit>("name").setText(name);
            auto& types = part<QComboBox>("type");
            types.setCurrentIndex(types.findData(number_of(type)));
            part<QSpinBox>("size").setValue(size);
            part<QSpinBox>("decimals").setValue(decimals);
            part<QLineEdit>("values").setText(values);
        });
    }
    void select_row(const char* name) {
        person.then([=] {
            auto& tree = part<QTreeWidget>("fields");
            const auto found = tree.findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
            ASSERT_EQ(found.size(), 1);
            tree.setCurrentItem(found.front());
        });
    }
    void then_press(const char* label) {
        person.then([=] { press(label); });
    }

    /// Each field as "name type size.decimals in-group".
    std::vector<std::string> data_block() {
        std::vector<std::string> described;
        for (const MasterField& field : *fields.all()) {
            described.push_back(field.name.str() + " " + std::to_string(number_of(field.record.type)) + " " +
                                std::to_string(field.record.size) + "." + std::to_string(field.record.decimals) +
                                (field.parent != 0 ? " in " + fields.read(field.parent)->name.str() : ""));
        }
        return described;
    }

    /// The text of the label that goes with the form's part.
    static std::string label_of(const char* part_name) {
        for (const QLabel* label : editor()->findChildren<QLabel*>()) {
            if (label->buddy() == &part<QSpinBox>(part_name)) return label->text().remove('&').toStdString();
        }
        return std::string();
    }

    DataDefinitionRequest request;
    CopybookOptionFlags options;
};

TEST_F(DataDefinition, FieldsAndGroupsAreStoredAsTheyAreTypedAndTheStampMovesOn) {
    const std::uint8_t stamp = header.read()->data_block_stamp;
    type_field("customer", FieldType::alphanumeric, 10);
    then_press("Add");
    type_field("QTY", FieldType::numeric, 3, 0, "1 to 100, 999");
    then_press("Add");
    then_press("Move up");  // QTY before CUSTOMER, and back down again
    then_press("Move down");
    type_field("ITEMS", FieldType::group, 5);
    then_press("Add");
    type_field("CODE", FieldType::alphanumeric, 2, 0, "AB, CD");
    then_press("Add");  // into the group that is selected
    type_field("PRICE", FieldType::signed_numeric, 5, 2, "0 to 99.5");
    then_press("Add");
    then_press("Outdent");
    select_row("CUSTOMER");
    type_field("CUSTOMER", FieldType::alphanumeric, 12);
    then_press("Change");
    person.then([] { editor()->close(); });
    run();

    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(data_block(),
                ElementsAre("CUSTOMER 1 12.0", "QTY 3 3.0", "ITEMS 254 5.0", "CODE 1 2.0 in ITEMS", "PRICE 5 5.2"));
    EXPECT_EQ(tool.screenset_changed, 1);
    EXPECT_EQ(header.read()->data_block_stamp, stamp + 9);

    ValidationClient checks(library.database());
    const auto values = *checks.read(fields.find("PRICE")->handle, ValidationKind::values);
    ASSERT_EQ(values.head.value_count, 1U);
    EXPECT_EQ(load_padded<BigEndian<std::int64_t>>(values.values[0].last).value(), 9950);
    EXPECT_EQ(checks.read(fields.find("QTY")->handle, ValidationKind::values)->head.value_count, 2U);
}

/// With short names, every column is in sight in the editor's starting size, with its heading and what it shows whole.
TEST_F(DataDefinition, EveryColumnIsInSightWhenTheNamesAreShort) {
    type_field("CUSTOMER", FieldType::alphanumeric, 10);
    then_press("Add");
    type_field("PRICE", FieldType::signed_numeric, 7, 2, "0 to 99.5");
    then_press("Add");
    type_field("ITEMS", FieldType::group, 12);
    then_press("Add");
    type_field("ORDER-CODE", FieldType::alphanumeric, 2, 0, "AB, CD");
    then_press("Add");
    person.then([] {
        const auto& tree = part<QTreeWidget>("fields");
        const QHeaderView& headings = *tree.header();
        ASSERT_EQ(tree.topLevelItemCount(), 3);
        EXPECT_FALSE(tree.horizontalScrollBar()->isVisible());
        for (int column = 0; column < headings.count(); ++column) {
            const QString heading = tree.headerItem()->text(column);
            SCOPED_TRACE(heading.toStdString());
            const int left = headings.sectionViewportPosition(column);
            EXPECT_GE(left, 0);
            EXPECT_LE(left + headings.sectionSize(column), tree.viewport()->width());
            EXPECT_GT(headings.sectionSize(column), headings.fontMetrics().horizontalAdvance(heading));
            for (QTreeWidgetItemIterator item(const_cast<QTreeWidget*>(&tree)); *item; ++item) {
                const QString shown = (*item)->text(column);
                EXPECT_GT(tree.visualRect(tree.indexFromItem(*item, column)).width(),
                          tree.fontMetrics().horizontalAdvance(shown))
                    << shown.toStdString();
            }
        }
        editor()->close();
    });
    run();
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(DataDefinition, ARefusalIsShownBesideWhatWasTypedAndStoresNothing) {
    const struct {
        const char* name;
        FieldType type;
        int size;
        int decimals;
        const char* values;
        const char* message;
        const char* mended_in;  ///< The part of the form that the keys go to.
    } cases[] = {
        {"EMPTY", FieldType::alphanumeric, 0, 0, "", "size of at least 1", "size"},
        {"BAD NAME", FieldType::alphanumeric, 4, 0, "", "blank", "name"},
        {"COUNT", FieldType::numeric, 4, 0, "1, two", "two is not a number", "values"},
        {"PRICE", FieldType::numeric, 5, 2, "1.5.0", "1.5.0 is not a number", "values"},
        {"CODE", FieldType::alphanumeric, 30, 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "longer than 20", "values"},
        {"LIST", FieldType::group, 0, 0, "", "repeat at least once", "size"},
        {"RANGE", FieldType::numeric, 3, 0, "9 to 1", "greater than the last", "values"},
        // A value that the field cannot hold would never be met.
        {"CENTS", FieldType::numeric, 3, 1, "1.25", "1.25 has more decimal places than the field's 1", "values"},
        {"WHOLE", FieldType::numeric, 3, 0, "1.5", "1.5 has more decimal places than the field's 0", "values"},
        {"AMOUNT", FieldType::signed_numeric, 3, 2, "-1, -1000 to 5",
         "-1000 has more digits before the point than the field's 3", "values"},
        {"STOCK", FieldType::numeric, 4, 0, "0 to 9999, -1", "-1 is below zero", "values"},
        {"STATE", FieldType::alphanumeric, 2, 0, "OK, NEW", "NEW is longer than the field's 2 characters", "values"},
        {"WIDE", FieldType::national, 3, 0, "ABCD", "ABCD is longer than the field's 3 characters", "values"},
    };
    for (const auto& each : cases) {
        type_field(each.name, each.type, each.size, each.decimals, each.values);
        // The keys are on the list when the button is pressed.
        person.then([] { part<QTreeWidget>("fields").setFocus(); });
        then_press("Add");
        person.then([&each] {
            EXPECT_THAT(message(), HasSubstr(each.message)) << each.name;
            EXPECT_EQ(part<QLineEdit>("name").text(), each.name);
            const QWidget* const focus = editor()->focusWidget();
            EXPECT_EQ(focus ? focus->objectName().toStdString() : "nothing", each.mended_in) << each.name;
        });
    }
    person.then([] { editor()->close(); });
    person.answer(QMessageBox::Discard);
    run();
    EXPECT_THAT(data_block(), IsEmpty());
    EXPECT_EQ(tool.screenset_changed, 0);
}

/// A field typed into the form is in the data block only once Add or Change has put it there; closing asks before it
/// leaves out what was typed. A name in small letters is the name that the data block keeps in capitals.
TEST_F(DataDefinition, ClosingWithAFormThatIsNeitherAddedNorChangedAsksFirst) {
    type_field("CUSTOMER", FieldType::alphanumeric, 10);
    then_press("Add");
    person.then([] { editor()->close(); });
    run();
    EXPECT_EQ(editor(), nullptr);

    select_row("CUSTOMER");
    person.then([] { part<QLineEdit>("name").setText("customer"); });
    person.then([] { editor()->close(); });
    run();
    EXPECT_EQ(editor(), nullptr);

    select_row("CUSTOMER");
    person.then([] { part<QSpinBox>("size").setValue(12); });
    person.then([] { editor()->close(); });
    std::string asked;
    person.then([&] {
        const auto* const box = first_shown<QMessageBox>();
        ASSERT_NE(box, nullptr);
        asked = box->text().toStdString();
    });
    person.answer(QMessageBox::Cancel);
    person.then([] {
        ASSERT_NE(editor(), nullptr);
        EXPECT_EQ(part<QSpinBox>("size").value(), 12);
        editor()->close();
    });
    person.answer(QMessageBox::Discard);
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(asked, HasSubstr("CUSTOMER"));
    EXPECT_THAT(data_block(), ElementsAre("CUSTOMER 1 10.0"));

    type_field("QTY", FieldType::numeric, 3);
    person.then([] { editor()->close(); });
    person.answer(QMessageBox::Discard);
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(data_block(), ElementsAre("CUSTOMER 1 10.0"));
}

/// A person who adds one field and types the next expects it to hold only what they typed and chose for it.
TEST_F(DataDefinition, AfterAnAddTheFormIsEmptyForTheNextField) {
    type_field("AGE", FieldType::numeric, 3, 0, "18 to 65");
    then_press("Add");
    person.then([] {
        EXPECT_EQ(part<QLineEdit>("name").text(), "");
        EXPECT_EQ(part<QLineEdit>("values").text(), "");
        EXPECT_EQ(part<QSpinBox>("size").value(), 1);
        EXPECT_EQ(editor()->focusWidget(), &part<QLineEdit>("name"));
        part<QLineEdit>("name").setText("NAME");
        part<QSpinBox>("size").setValue(20);
    });
    then_press("Add");
    std::vector<std::string> values;
    person.then([&] {
        for (const char* name : {"AGE", "NAME"}) {
            const auto found = part<QTreeWidget>("fields").findItems(name, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1) << name;
            values.push_back(found.front()->text(4).toStdString());
        }
        editor()->close();
    });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(data_block(), ElementsAre("AGE 3 3.0", "NAME 1 20.0"));
    EXPECT_THAT(values, ElementsAre("18 to 65", ""));
}

/// Another field in the list takes the form only once the person lets go of what was typed there.
TEST_F(DataDefinition, SelectingAnotherFieldAsksBeforeItReplacesWhatWasTyped) {
    type_field("CUSTOMER", FieldType::alphanumeric, 10);
    then_press("Add");
    type_field("QTY", FieldType::numeric, 3);
    then_press("Add");
    select_row("CUSTOMER");
    person.then([] { part<QSpinBox>("size").setValue(12); });
    select_row("QTY");
    person.answer(QMessageBox::Cancel);
    person.then([] {
        EXPECT_EQ(part<QTreeWidget>("fields").currentItem()->text(0), "CUSTOMER");
        EXPECT_EQ(part<QSpinBox>("size").value(), 12);
    });
    then_press("Change");

    // A field typed afresh is asked about too; once dropped, the selected field is shown.
    type_field("PRICE", FieldType::numeric, 5);
    select_row("QTY");
    person.answer(QMessageBox::Discard);
    person.then([] {
        EXPECT_EQ(part<QLineEdit>("name").text(), "QTY");
        EXPECT_EQ(part<QSpinBox>("size").value(), 3);
        editor()->close();
    });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(person.messages_read, ElementsAre(HasSubstr("CUSTOMER"), HasSubstr("PRICE")));
    EXPECT_THAT(data_block(), ElementsAre("CUSTOMER 1 12.0", "QTY 3 3.0"));
}

/// Moving or deleting the selected field is no reason to lose what the person has typed in the form meanwhile.
TEST_F(DataDefinition, MovingOrDeletingAFieldKeepsWhatIsTypedInTheForm) {
    type_field("CUSTOMER", FieldType::alphanumeric, 10);
    then_press("Add");
    type_field("QTY", FieldType::numeric, 3);
    then_press("Add");
    type_field("PRICE", FieldType::numeric, 5, 2);
    then_press("Move up");
    person.then([] {
        EXPECT_EQ(part<QLineEdit>("name").text(), "PRICE");
        EXPECT_EQ(part<QSpinBox>("size").value(), 5);
        EXPECT_EQ(part<QSpinBox>("decimals").value(), 2);
    });
    then_press("Delete");
    person.then([] {
        EXPECT_EQ(part<QLineEdit>("name").text(), "PRICE");
        EXPECT_EQ(part<QSpinBox>("size").value(), 5);
    });
    then_press("Add");
    person.then([] { editor()->close(); });
    run();
    EXPECT_EQ(editor(), nullptr);
    EXPECT_THAT(data_block(), ElementsAre("CUSTOMER 1 10.0", "PRICE 3 5.2"));
}

TEST_F(DataDefinition, ZeroIsAValidValueLikeAnyOther) {
    const struct {
        const char* name;
        const char* typed;
        std::vector<int> admitted;
        const char* shown;
    } cases[] = {
        {"ZERO", "0", {0}, "0"},           {"ZEROS", "000", {0}, "0"},       {"MINUS", "-0", {0}, "0"},
        {"FIRST", "0, 5", {0, 5}, "0, 5"}, {"LAST", "1, 0", {0, 1}, "0, 1"},
    };
    for (const auto& each : cases) {
        type_field(each.name, FieldType::numeric, 3, 0, each.typed);
        then_press("Add");
    }
    std::vector<std::string> shown;
    for (const auto& each : cases) {
        select_row(each.name);
        person.then([&] { shown.push_back(part<QLineEdit>("values").text().toStdString()); });
    }
    person.then([] { editor()->close(); });
    run();

    ValidationClient checks(library.database());
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const auto table = checks.read(fields.find(each.name)->handle, ValidationKind::values);
        ASSERT_TRUE(table);
        std::vector<int> admitted;
        for (int value = -1; value <= 9; ++value) {
            for (const ValueTableEntry& entry : std::span(table->values).first(table->head.value_count)) {
                const auto first = load_padded<BigEndian<std::int64_t>>(entry.first).value();
                const auto last = entry.kind == ValueTableEntry::Kind::range
                                      ? load_padded<BigEndian<std::int64_t>>(entry.last).value()
                                      : first;
                if (first <= value && value <= last) {
                    admitted.push_back(value);
                    break;
                }
            }
        }
        EXPECT_EQ(admitted, each.admitted);
    }
    EXPECT_THAT(shown, ElementsAre("0", "0", "0", "0, 5", "0, 1"));
}

TEST_F(DataDefinition, CharactersThatAScreensetCannotHoldAreRefusedAsTyped) {
    const std::string emoji = "\xF0\x9F\x98\x80";
    const std::string arabic_three = "\xD9\xA3";
    const struct {
        std::string name;
        FieldType type;
        std::string values;
        std::string shown;
    } cases[] = {
        {"CODE", FieldType::alphanumeric, "A, " + emoji, emoji},
        {"COUNT", FieldType::numeric, arabic_three + arabic_three, arabic_three},
        {"PRIX\xC3\xA9" + emoji, FieldType::numeric, "1", emoji},
    };
    std::vector<std::string> messages;
    for (const auto& each : cases) {
        person.then([&] {
            part<QLineEdit>("name").setText(QString::fromUtf8(each.name.c_str()));
            auto& types = part<QComboBox>("type");
            types.setCurrentIndex(types.findData(number_of(each.type)));
            part<QSpinBox>("size").setValue(3);
            part<QLineEdit>("values").setText(QString::fromUtf8(each.values.c_str()));
        });
        then_press("Add");
        person.then([&] {
            messages.push_back(message());
            EXPECT_EQ(part<QLineEdit>("values").text().toStdString(), each.values) << "what was typed stays";
        });
    }
    person.then([] { editor()->close(); });
    person.answer(QMessageBox::Discard);
    run();

    ASSERT_EQ(messages.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_THAT(messages[i], AllOf(HasSubstr(cases[i].shown), HasSubstr("cannot keep"))) << i;
        EXPECT_THAT(messages[i], Not(HasSubstr("?"))) << i;
    }
    EXPECT_THAT(data_block(), IsEmpty());
    EXPECT_EQ(tool.screenset_changed, 0);
}

TEST_F(DataDefinition, AChangeThatTheStampCannotRecordIsStoredAndThePersonIsTold) {
    const StoreHandle stored_header = database::read_screenset_data(store)->header;
    ASSERT_EQ(*store.write_blob(stored_header, as_bytes("?")), stored_header);
    type_field("ONE", FieldType::alphanumeric, 1);
    then_press("Add");
    person.then([this] {
        EXPECT_THAT(message(), HasSubstr("generate the copybook again"));
        editor()->close();
    });
    run();
    EXPECT_THAT(data_block(), ElementsAre("ONE 1 1.0"));
}

TEST_F(DataDefinition, TheStampSkipsZeroWhenItComesRound) {
    DbHeadRecord record = *header.read();
    record.data_block_stamp = 255;
    ASSERT_TRUE(header.write(record));
    type_field("ONE", FieldType::alphanumeric, 1);
    then_press("Add");
    person.then([] { editor()->close(); });
    run();
    EXPECT_EQ(header.read()->data_block_stamp, 1);
}

/// A number's size is the count of its digits before the point, and its labels say so: 7 and 2 make S9(7)V9(2).
TEST_F(DataDefinition, ANumbersSizeIsLabelledAsTheDigitsBeforeItsPoint) {
    std::vector<std::string> labels, headings, tips;
    type_field("PRICE", FieldType::signed_numeric, 7, 2);
    person.then([&] {
        labels = {label_of("size"), label_of("decimals")};
        const QTreeWidgetItem& titles = *part<QTreeWidget>("fields").headerItem();
        for (const int column : {2, 3}) {
            headings.push_back(titles.text(column).toStdString());
            tips.push_back(titles.toolTip(column).toStdString());
        }
    });
    then_press("Add");
    type_field("CODE", FieldType::alphanumeric, 4);
    person.then([&] {
        labels.push_back(label_of("size"));
        editor()->close();
    });
    person.answer(QMessageBox::Discard);
    run();

    EXPECT_THAT(labels, ElementsAre("Digits before the point:", "Digits after the point:", "Size:"));
    // The list's columns hold the same two counts for every type, and their headings say which.
    EXPECT_THAT(headings, ElementsAre("Size / before point", "After point"));
    EXPECT_THAT(tips, ElementsAre(AllOf(HasSubstr("characters of a text"), HasSubstr("digits before the point")),
                                  HasSubstr("digits after the point")));
    EXPECT_THAT(data_block(), ElementsAre("PRICE 5 7.2"));
}

/// A national or double-byte field is typed and shown in characters and holds two bytes for each, so that the editor
/// counts as the field chooser, the picture and the copybook do, and no field of half a character can be made.
/// The labels beside the size change with the type; the list of fields stays as wide as it was.
TEST_F(DataDefinition, TheListKeepsItsWidthWhicheverTypeIsChosen) {
    std::vector<int> widths;
    for (const FieldType type : {FieldType::alphanumeric, FieldType::signed_numeric, FieldType::group,
                                 FieldType::national, FieldType::alphanumeric}) {
        type_field("CODE", type, 2);
        person.then([&] { widths.push_back(part<QTreeWidget>("fields").width()); });
    }
    person.then([] { editor()->close(); });
    person.answer(QMessageBox::Discard);
    run();
    ASSERT_EQ(widths.size(), 5U);
    EXPECT_THAT(widths, testing::Each(widths.front()));
}

TEST_F(DataDefinition, ANationalFieldIsTypedInCharactersAndHoldsTwoBytesForEach) {
    std::string label;
    type_field("NAME", FieldType::national, 5);
    person.then([&] { label = label_of("size"); });
    then_press("Add");
    type_field("KANJI", FieldType::double_byte, 3);
    then_press("Add");
    type_field("HUGE", FieldType::national, 40000);
    then_press("Add");
    person.then([] {
        EXPECT_THAT(message(), HasSubstr("at most 32767 characters"));
        editor()->close();
    });
    person.answer(QMessageBox::Discard);
    run();
    EXPECT_THAT(label, HasSubstr("Characters"));
    EXPECT_THAT(data_block(), ElementsAre("NAME 10 10.0", "KANJI 11 6.0"));

    const MasterField name = *fields.find("NAME");
    EXPECT_THAT(painter::list_line(name), EndsWith("N  5"));
    EXPECT_EQ(picture_for(name.record), "N(5)");
    PntToolBlock generator;
    ToolResult result = ToolResult::given_up;
    ToolFileName file = directory / "block.cpb";
    runtime.programs.call("qvcobgen", {bytes_of(generator), bytes_of(options), {}, bytes_of(result), bytes_of(file)});
    EXPECT_EQ(result, ToolResult::done);
    EXPECT_THAT(directory.read("block.cpb"), HasSubstr("PIC N(5)"));

    // Opened again, it shows the characters, and a change that keeps them keeps the bytes.
    std::vector<std::string> shown;
    select_row("KANJI");
    person.then([&] {
        const QTreeWidget& tree = part<QTreeWidget>("fields");
        for (int row = 0; row < tree.topLevelItemCount(); ++row)
            shown.push_back(tree.topLevelItem(row)->text(2).toStdString());
        shown.push_back(std::to_string(part<QSpinBox>("size").value()));
        press("Change");
    });
    person.then([] { editor()->close(); });
    run();
    EXPECT_THAT(shown, ElementsAre("5", "3", "3"));
    EXPECT_THAT(data_block(), ElementsAre("NAME 10 10.0", "KANJI 11 6.0"));
}

TEST_F(DataDefinition, ItsLabelsAndTitlesAreTextsOfTheEditorsMessageSet) {
    directory.write("override/messages/editors.msg",
                    "122 Called\n135 Fields of %1\n136 %1 repeats\n140 ~Append\n169 Set of fields\n");
    runtime.environment.set("QVGDIR", directory.path() + "/override;" + installation_directory() + "/share/quovant");
    type_field("ITEMS", FieldType::group, 5);
    then_press("Append");
    QString title, heading, type, size;
    person.then([&] {
        const QTreeWidget& tree = part<QTreeWidget>("fields");
        title = editor()->windowTitle();
        heading = tree.headerItem()->text(0);
        type = tree.topLevelItem(0)->text(1);
        size = tree.topLevelItem(0)->text(2);
        editor()->close();
    });
    run();

    EXPECT_THAT(data_block(), ElementsAre("ITEMS 254 5.0"));
    EXPECT_TRUE(title.startsWith("Fields of ")) << title.toStdString();
    EXPECT_EQ(heading, "Called");
    EXPECT_EQ(type, "Set of fields");
    EXPECT_EQ(size, "5 repeats");
}

}  // namespace
}  // namespace qv::test
