/*
 * Checks the COBOL copybook that "qvcobgen" makes from the fields of a screenset, both by matching
 * its text and by compiling a program that copies it. A test adds fields, calls generate(), which
 * leaves block.cpb in the test's directory, and may then call compile_and_run(), whose probe
 * copies that file; the order matters. The layout test compares the addresses that the compiled
 * program prints with the positions in the run-time image built from the same fields.
 */
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "../database/built_image.h"
#include "interfaces/painter/exchange_blocks.h"
#include "interfaces/painter/tool_block.h"
#include "runtime/whole_files.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;

/// The names of the data items of a copybook, in their order, without the record itself.
std::vector<std::string> data_items_of(const std::string& text) {
    std::vector<std::string> words;
    for (const std::string_view line : split_lines(text)) {
        const std::size_t level = line.find_first_not_of(' ');
        // Lines that do not begin with a digit are comments or continuations. The minimum of four
        // characters leaves room for two digits of level, a space and a name of one letter.
        if (level == std::string_view::npos || line.size() < level + 4 || !std::isdigit(line[level])) continue;
        const std::string_view number = line.substr(level, 2);
        // These levels are the record itself, constants and condition names, none of which is an
        // item with a place of its own in the block.
        if (number == "01" || number == "77" || number == "78" || number == "88") continue;
        const std::string_view rest = line.substr(level + 3);
        // The name ends at the first space or full stop: "05 ORDERS-SHORT PIC 9." gives
        // ORDERS-SHORT, and "03 ROW." gives ROW.
        words.emplace_back(rest.substr(0, std::min(rest.find(' '), rest.find('.'))));
    }
    return words;
}

class DataCopybook : public testing::Test, public TestScreenset {
protected:
    DataCopybook() {
        // The generated record takes its name from this id, as in ORDERS-DATA-BLOCK, and the tests
        // look for it.
        change_header([](DbHeadRecord& record) { record.screenset_id = "ORDERS"; });
    }

    std::string generate(CopybookOptionFlags options = {}) {
        PntToolBlock tool;
        // Starting from given_up makes the check below fail if the call leaves the result
        // untouched.
        ToolResult result = ToolResult::given_up;
        ToolFileName name = directory / "block.cpb";
        runtime.programs.call("qvcobgen", {bytes_of(tool), bytes_of(options), {}, bytes_of(result), bytes_of(name)});
        EXPECT_EQ(result, ToolResult::done);
        return directory.read("block.cpb");
    }

    /// What a program prints that copies the copybook and carries out `statements`.
    std::string compile_and_run(const std::string& statements) {
        // THERE lays a native binary number over the pointer, so that statements can subtract one
        // address from another.
        directory.write("probe.cob",
                        "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PROBE.\n       DATA DIVISION.\n"
                        "       WORKING-STORAGE SECTION.\n       COPY \"block.cpb\".\n"
                        "       01 WHERE-AT USAGE POINTER.\n       01 THERE REDEFINES WHERE-AT PIC 9(18) COMP-5.\n"
                        "       01 ORIGIN PIC 9(18) COMP-5.\n       01 SHOWN PIC 9(5).\n"
                        "       PROCEDURE DIVISION.\n" +
                            statements + "           STOP RUN.\n");
        // The word length of 30 makes the compiler refuse longer names, so a name that was not
        // shortened fails here. The program runs only if it compiled.
        const std::string command =
            "cd '" + directory.path() + "' && cobc -x -fword-length=30 probe.cob 2>errors && ./probe >output";
        EXPECT_EQ(std::system(command.c_str()), 0) << directory.read("errors") << directory.read("block.cpb");
        return directory.read("output");
    }
};

TEST_F(DataCopybook, CompilesToTheLayoutOfTheRunTimeImage) {
    struct Probe {
        std::string name;
        std::string subscripts;
    };
    // Entries are in the order in which the fields are added. The loop below pairs them by index
    // with the copybook's items and the image's fields, so each added field or group needs its
    // probe at the same position. The subscripts pick the first occurrence in each enclosing
    // table.
    std::vector<Probe> probes;
    const auto field = [&](const std::string& name, DbPmfaRecord record, StoreHandle group = 0, std::string at = "") {
        ASSERT_TRUE(fields.add(record, name, 0, group));
        probes.push_back({name, at});
    };
    const auto group = [&](const std::string& name, std::uint16_t repeats, StoreHandle parent, std::string at) {
        probes.push_back({name, at});
        return *fields.add_group(repeats, name, 0, parent);
    };
    field("A-NAME-OF-EXACTLY-THIRTY-CHARS", {FieldType::alphanumeric, 10});
    field("LETTERS", {FieldType::alphabetic, 3});
    field("AMOUNT", {FieldType::signed_numeric, 7, 2});
    field("RATE", {FieldType::numeric, 0, 3});
    const StoreHandle outer = group("OUTER", 3, 0, "(1)");
    field("DONE", {FieldType::numeric, 1}, outer, "(1)");
    const StoreHandle inner = group("A-GROUP-OF-THIRTY-CHARACTERS-X", 2, outer, "(1 1)");
    // The four sizes, each in both binary types, make (1 + 2 + 4 + 8) * 2 = 30 bytes for one
    // occurrence of the inner group.
    for (const std::uint16_t size : {1, 2, 4, 8}) {
        field("BIG-" + std::to_string(size), {FieldType::binary, size}, inner, "(1 1)");
        field("OWN-" + std::to_string(size), {FieldType::native_binary, size}, inner, "(1 1)");
    }
    field("WIDE", {FieldType::national, 6}, outer, "(1)");
    field("TWIN", {FieldType::double_byte, 4});
    field("THING", {FieldType::object_reference, 4});
    // This group has no fields and gets no probe, so the comparison of counts below also requires
    // that the copybook leaves it out.
    ASSERT_TRUE(fields.add_group(4, "HOLLOW"));
    const BuiltImage image(*this);

    const std::string text = generate({.level_88_flags = 1,
                                       .ansi_constants = 1,
                                       .indexed_by_clauses = 1,
                                       .prefix_fields_by_id = 1,
                                       .indexed_by_group_names = 1});
    // In fixed-format COBOL the text after column 72 is not part of the statement.
    for (const std::string_view line : split_lines(text)) EXPECT_LE(line.size(), 72U) << line;
    const std::vector<std::string> words = data_items_of(text);
    ASSERT_EQ(words.size(), probes.size()) << text;

    // Matches how the probe displays SHOWN, five digits with leading zeros and then a line end: 11
    // becomes "00011".
    const auto five_digits = [](std::uint32_t value) { return std::string(Digits<5>(value).view()) + '\n'; };
    std::string statements =
        "           MOVE LENGTH OF ORDERS-DATA-BLOCK TO SHOWN DISPLAY SHOWN\n"
        "           MOVE ORDERS-DATA-BLOCK-LENGTH TO SHOWN DISPLAY SHOWN\n"
        "           SET WHERE-AT TO ADDRESS OF ORDERS-DATA-BLOCK\n           MOVE THERE TO ORIGIN\n";
    // The sum follows the fields above. AMOUNT takes 7 + 2 = 9 bytes, and one OUTER takes 1 + 60 +
    // 6 = 67, so the whole is 25 + 3 * 67 + 8 = 234. The image, LENGTH OF and the generated
    // constant must all agree with it.
    const std::uint32_t length = 10 + 3 + 9 + 3 + 3 * (1 + 2 * 30 + 6) + 4 + 4;
    EXPECT_EQ(image.dword(139), length);
    std::string expected = five_digits(length) + five_digits(length);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        // Positions count from 1: the first item shows 00001, and LETTERS, after ten bytes, 00011.
        // The name goes on a line of its own because 11 spaces, 27 characters of statement, a name
        // of 30 and "(1 1)" would come to 73 columns.
        statements += "           SET WHERE-AT TO ADDRESS OF\n           " + words[i] + probes[i].subscripts +
                      "\n           COMPUTE SHOWN = THERE - ORIGIN + 1 DISPLAY SHOWN\n";
        expected += five_digits(image.dword(image.field(i + 1) + 2));
    }
    EXPECT_EQ(compile_and_run(statements), expected);
}

TEST_F(DataCopybook, NamesTooLongForCobolAreShortenedAlikeEveryTimeAndStayApart) {
    const StoreHandle group = *fields.add_group(2, "REPEATED-LINES-OF-THE-ORDER-01");
    // These names have 30 characters, so the prefix "ORDERS-" brings them to 37. They differ only
    // in the last one, so simply cutting them at 30 would make them the same.
    add_field("THE-QUANTITY-OF-THE-ORDER-NO-1", FieldType::numeric, 1, group);
    add_field("THE-QUANTITY-OF-THE-ORDER-NO-2", FieldType::numeric, 1, group);
    add_field("SHORT", FieldType::numeric, 1, group);
    const CopybookOptionFlags options{.level_88_flags = 1,
                                      .ansi_constants = 1,
                                      .indexed_by_clauses = 1,
                                      .prefix_fields_by_id = 1,
                                      .indexed_by_group_names = 1};
    const std::string text = generate(options);
    // Programs refer to the shortened names, so generating again from the same fields must not
    // alter them.
    EXPECT_EQ(generate(options), text);
    EXPECT_THAT(text, AllOf(HasSubstr("05 ORDERS-SHORT "), HasSubstr("88 ORDERS-SHORT-FALSE ")));

    std::set<std::string> words;
    std::size_t count = 0;
    for (const std::string_view line : split_lines(text)) {
        // Only the first such word of a line is taken, which is the one the line defines or names.
        const std::size_t at = line.find("ORDERS-");
        if (at == std::string_view::npos) continue;
        const std::string_view rest = line.substr(at);
        const std::string word(rest.substr(0, std::min(rest.find(' '), rest.find('.'))));
        EXPECT_LE(word.size(), 30U) << word;
        words.insert(word);
        ++count;
    }
    // The set drops repeats, so the two numbers agree only if no word was met twice.
    EXPECT_EQ(words.size(), count) << text;
    // SHORT lies in a repeated group, so its condition name needs a subscript. The statement
    // prints nothing; the check is that the whole copybook compiles and the program runs.
    compile_and_run("           SET ORDERS-SHORT-TRUE (1) TO TRUE\n");
}

TEST_F(DataCopybook, HasOnlyWhatTheOptionsAskFor) {
    add_field("DONE", FieldType::numeric, 1, *fields.add_group(5, "ROW"));
    // Each pattern must appear with its options and be absent without any, so a text that is
    // always there cannot pass. The 5 is the number of rows in ROW-COUNT, and in the block's
    // length it is five rows of one byte.
    const std::pair<CopybookOptionFlags, std::string> cases[] = {
        {{.level_88_flags = 1}, "88 DONE-TRUE +VALUE 1"},
        {{.ansi_constants = 1}, "77 ROW-COUNT +PIC 9.10. VALUE 5"},
        {{.vx_constants = 1}, "78 ORDERS-DATA-BLOCK-LENGTH +VALUE 5"},
        {{.indexed_by_clauses = 1}, "INDEXED BY\\s+ORDERS-INDEX-1"},
        {{.indexed_by_clauses = 1, .indexed_by_group_names = 1}, "INDEXED BY\\s+ROW-INDEX"},
        {{.prefix_fields_by_id = 1}, "05 ORDERS-DONE"},
    };
    const std::string plain = generate();
    EXPECT_THAT(plain, AllOf(HasSubstr("01 ORDERS-DATA-BLOCK."), ContainsRegex("03 ROW +OCCURS 5\\.")));
    for (const auto& [options, pattern] : cases) {
        EXPECT_THAT(generate(options), ContainsRegex(pattern));
        EXPECT_THAT(plain, Not(ContainsRegex(pattern)));
    }
}

TEST_F(DataCopybook, SaysInItsFirstLineHowManyBytesTheBlockHolds) {
    // The three calls cover the plural for 0, the singular for 1 and a sum, 1 + 12 = 13. Each
    // generates afresh, so it sees the field added just before it.
    EXPECT_THAT(generate(), HasSubstr("* The data block of a screenset: 0 bytes.\n"));
    add_field("DONE", FieldType::numeric, 1);
    EXPECT_THAT(generate(), HasSubstr("* The data block of a screenset: 1 byte.\n"));
    add_field("NAME", FieldType::alphanumeric, 12);
    EXPECT_THAT(generate(), HasSubstr("* The data block of a screenset: 13 bytes.\n"));
}

}  // namespace
}  // namespace qv::test
