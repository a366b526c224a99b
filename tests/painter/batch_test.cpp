/*
 * Runs the painter's command line through the program table, as a script would, and judges it by
 * its exit status, its messages and the files it leaves. Tests start from a.gs, with the window
 * ORDERS and its control OK, in a directory that is also the working directory, so a bare name
 * means the same file to the painter and to the test. What was saved is read back with
 * SavedScreenset. Reports come in console.lines and answers that were asked for in console.output,
 * and both hold the last run only.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "interfaces/painter/sibling_blocks.h"
#include "interfaces/progress_block.h"
#include "library/library.h"
#include "runtime/whole_files.h"
#include "support/screenset_files.h"
#include "support/test_screenset.h"
#include "support/working_directory.h"

namespace qv::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The base gives the directory, the runtime, the console and the files, so it is complete before
// the members use it. The working directory is changed before the library is built, and a.gs is
// written last, in the constructor's body.
class Batch : public testing::Test, protected TestRuntime {
protected:
    Batch() { write_screenset(directory / "a.gs", {{"ORDERS", {"OK"}}}); }

    // Passes the words as one argument, each closed by a zero byte: -s and a become five bytes,
    // two of them zero. The status starts at -1, so a program that sets none does not look like a
    // success. Both consoles are cleared first, so a check after the call sees no message of an
    // earlier one.
    int qvpaint(const Names& arguments) {
        ByteBuffer words;
        for (const std::string& word : arguments) append(words, as_bytes({word.c_str(), word.size() + 1}));
        Native<std::int32_t> status = -1;
        console.lines.clear();
        console.output.clear();
        EXPECT_EQ(runtime.programs.call("qvpaint", {words, bytes_of(status)}), CallOutcome::called);
        return status;
    }

    std::string report() const { return testing::PrintToString(console.lines); }

    WorkingDirectory here{directory.path()};
    Library library{runtime};
};

TEST_F(Batch, SavesUnderTheNameAndInTheFormAskedFor) {
    // An output without an extension gets that of the form asked for, as b becomes b.gs, while one
    // that has an extension keeps it, as v1.2.x does. The switch may be in either case and begin
    // with a dash or a slash, and the input A finds a.gs.
    const std::pair<Names, std::string> cases[] = {
        {{"-s", "a.gs", "b"}, "b.gs"},
        {{"/S", "A", "my file.old"}, "my file.old"},
        {{"-S", directory / "a", "v1.2.x"}, "v1.2.x"},
        {{"-rs", "a"}, "a.rs"},
        {{"-vo", "a"}, "a.cpy"},
    };
    for (const auto& [arguments, output] : cases) {
        EXPECT_EQ(qvpaint(arguments), 0) << report();
        EXPECT_THAT(console.lines, IsEmpty());
        EXPECT_THAT(directory.names(), Contains(output));
    }

    const auto saved = SavedScreenset::read(directory / "my file.old");
    EXPECT_THAT(saved.controls_of("ORDERS"), ElementsAre("OK"));
    // The identifier comes from the output's name: upper case, without the blank and the
    // extension.
    EXPECT_EQ(saved.id, "MYFILE");
    // The run-time form is not one that loads as a screenset.
    EXPECT_FALSE(SavedScreenset::read(directory / "a.rs").loaded);
    // Each run must have closed the heaps that it opened, the failed reads included.
    EXPECT_EQ(runtime.heaps.open_count(), 0U);
}

TEST_F(Batch, AsksForTheUsageOrTheVersionAreAnsweredOnStandardOutput) {
    for (const char* asked : {"--help", "-h"}) {
        EXPECT_EQ(qvpaint({asked}), 0) << report();
        EXPECT_THAT(console.lines, IsEmpty());
        // Must stop the test when it fails, since the next line reads the first entry.
        ASSERT_FALSE(console.output.empty());
        EXPECT_THAT(console.output[0], HasSubstr("usage: qvpaint [screenset]"));
        // Joined in full: a printed vector stops after 32 lines.
        std::string usage;
        for (const std::string& line : console.output) usage += line + '\n';
        for (const char* each : {"-T screenset",  "-X screenset",  "-PB directory",
                                 "-NR",           "-NS",           "-S screenset [output]",
                                 "-RS screenset", "-G screenset",  "-VO screenset",
                                 "-E screenset",  "-I text",       "-IN",
                                 "-IO",           "-NI screenset", "-NN screenset",
                                 "-NE screenset", "-P screenset",  "-VXF",
                                 "-RB",           "-GB",           "-VOB",
                                 "-EB",           "-IB",           "--help",
                                 "--version"}) {
            EXPECT_THAT(usage, HasSubstr(each)) << asked;
        }
    }
    EXPECT_EQ(qvpaint({"--version"}), 0);
    EXPECT_THAT(console.lines, IsEmpty());
    EXPECT_THAT(console.output, ElementsAre(testing::MatchesRegex("qvpaint [0-9]+\\.[0-9]+.*")));

    // A line that is not understood points to the usage, which an installed copy has, and not to the sources.
    runtime.system.graphical_session = false;
    // With a graphical session such a line would start the painter with its windows, so the
    // session is taken away first.
    EXPECT_NE(qvpaint({"-nosuch", "a"}), 0);
    EXPECT_THAT(report(), AllOf(HasSubstr("not understood"), HasSubstr("qvpaint --help"), Not(HasSubstr("docs/"))));
}

/// Every switch that the painter knows is in the usage; those that do nothing in this version say so on their line.
TEST_F(Batch, TheUsageNamesEverySwitchAndSaysWhichAreNotAvailable) {
    EXPECT_EQ(qvpaint({"--help"}), 0);
    // Finds the line that has the name as a whole switch, followed by a blank, a comma or the
    // line's end. A search for -E so passes over -EB and -E3 and tries the next place in the same
    // line. Without a match the result is empty, which the callers take as a failure.
    const auto line_of = [&](const std::string& name) -> std::string {
        for (const std::string& line : console.output) {
            for (std::size_t at = line.find(name); at != std::string::npos; at = line.find(name, at + 1)) {
                const std::size_t end = at + name.size();
                if (end == line.size() || line[end] == ' ' || line[end] == ',') return line;
            }
        }
        return {};
    };
    for (const char* each : {"-E", "-G",  "-I",  "-IN", "-IO", "-VXF", "-NI", "-NN", "-NE", "-VO", "-P", "-RS",
                             "-S", "-EB", "-GB", "-IB", "-RB", "-VOB", "-T",  "-X",  "-PB", "-NS", "-NR"}) {
        EXPECT_THAT(line_of(each), Not(IsEmpty())) << each;
        EXPECT_THAT(line_of(each), Not(HasSubstr("not available"))) << each;
    }
    // These three must be found too: an empty line has no such words in it.
    for (const char* each : {"-E3", "-YE", "-YB"}) EXPECT_THAT(line_of(each), HasSubstr("not available")) << each;
}

/// Each switch's description starts in one column: on the switch's line after two blanks at least, or, where the
/// switch is too long for that, alone on the next line.
TEST_F(Batch, TheUsageLinesUpTheDescriptionsOfTheSwitches) {
    EXPECT_EQ(qvpaint({"--help"}), 0);
    std::vector<std::string> lines;
    for (const std::string& output : console.output) {
        // One entry of the output may hold several lines, so the entries are split before columns
        // are counted.
        for (const std::string_view line : split_lines(output)) lines.emplace_back(line);
    }
    std::size_t column = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (!line.starts_with("  -")) continue;
        // The search starts behind the line's own indent, so the first two blanks found end the
        // switch. In "  -S x  saves" the gap is at 6 and the description at 8. Without a gap the
        // next line is taken, and its first character that is not a blank gives the column.
        const std::size_t gap = line.find("  ", 2);
        const std::string described = gap == std::string::npos && i + 1 < lines.size() ? lines[i + 1] : line;
        const std::size_t at = described.find_first_not_of(' ', gap == std::string::npos ? 0 : gap);
        ASSERT_NE(at, std::string::npos) << line;
        // The first switch sets the column that all later ones must keep.
        if (column == 0) column = at;
        EXPECT_EQ(at, column) << line;
    }
    // The column is still 0 when no line began with a switch, so a usage without any cannot pass.
    EXPECT_GT(column, 0U);
}

/// A batch run has nothing unsaved, so the report of a missing program does not offer to save.
TEST_F(Batch, AMissingProgramIsReportedWithoutOfferingToSave) {
    // Both switches hand their work to a program that is not there in this runtime.
    for (const Names& arguments : {Names{"-p", "a"}, Names{"-vxf", "a"}}) {
        EXPECT_EQ(qvpaint(arguments), 1) << arguments[0];
        EXPECT_THAT(report(), AllOf(HasSubstr("is not installed"), Not(HasSubstr("unsaved")))) << arguments[0];
    }
}

TEST_F(Batch, AnnouncesEachLoadAndSaveOnlyWhereTheSystemHasNoGraphicalSession) {
    EXPECT_EQ(qvpaint({"-s", "a", "b"}), 0);
    EXPECT_THAT(console.lines, IsEmpty());

    runtime.system.graphical_session = false;
    EXPECT_EQ(qvpaint({"-s", "a", "b"}), 0);
    EXPECT_THAT(console.lines, ElementsAre("Loading a.gs", "Saving b.gs"));
    EXPECT_EQ(qvpaint({"-rs", "a"}), 0);
    EXPECT_THAT(console.lines, ElementsAre("Loading a.gs", "Saving a.rs"));
    EXPECT_EQ(qvpaint({"-e", "a"}), 0);
    // Only screenset and run-time files are announced: -e tells of its load and not of the text
    // that it writes, and -i below tells only of its save.
    EXPECT_THAT(console.lines, ElementsAre("Loading a.gs"));
    EXPECT_EQ(qvpaint({"-i", "a.imp", "c"}), 0);
    EXPECT_THAT(console.lines, ElementsAre("Saving c.gs"));
    EXPECT_EQ(qvpaint({"-g", "absent"}), 1);
    // A load is announced only when there is a file to load, so a name that is not found gives
    // just the error.
    EXPECT_THAT(console.lines, Not(Contains(HasSubstr("Loading"))));
}

TEST_F(Batch, FindsAScreensetAlongTheSearchPathUnlessItsNameSaysWhereItIs) {
    directory.write("lib/c.gs", directory.read("a.gs"));
    // The folders are separated by semicolons, and one that does not exist is passed over.
    runtime.environment.set("COBDIR", "/nowhere;" + directory / "lib");
    EXPECT_EQ(qvpaint({"-s", "c", "d"}), 0) << report();
    // The leading "./" says where the file is, so the search path is not tried, and there is no
    // c.gs here.
    EXPECT_NE(qvpaint({"-s", "./c", "e"}), 0);
}

TEST_F(Batch, ReportsWhatFailedAndChangesNothing) {
    directory.write("bad.gs", "not a screenset");
    // Each case pairs the words with a text that the report must hold. For a file that was not
    // found this is the name with the extension that the switch supplies, in upper case. The name
    // of 253 letters comes to 256 with its .gs.
    const std::pair<Names, std::string> cases[] = {
        {{"-ni", "bad.gs"}, "bad.gs"},
        {{"-s", "bad", "a"}, "bad.gs"},
        {{"-s", "absent"}, "absent.GS"},
        {{"-s", "a", "nowhere/b"}, "nowhere/b.gs"},
        {{"-rb", "absent"}, "absent.BTC"},
        {{"-vxf", "a"}, "QV2VXF"},
        {{"-s", "a", std::string(253, 'n')}, "too long"},
        {{"-pb", std::string(200, 'd')}, "COBDIR"},
    };
    runtime.environment.set("COBDIR", std::string(100, 'c'));
    const std::string good = directory.read("a.gs");
    for (const auto& [arguments, named] : cases) {
        EXPECT_NE(qvpaint(arguments), 0) << named;
        EXPECT_THAT(report(), HasSubstr(named));
    }
    // The .qv.cfg is the painter's own; no other file may come from the failed runs. The second
    // case asked to save over a.gs, so its contents are compared as well.
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.gs", "bad.gs"));
    EXPECT_EQ(directory.read("a.gs"), good);
    EXPECT_EQ(directory.read("bad.gs"), "not a screenset");
}

TEST_F(Batch, AnInputThatIsNotAScreensetIsReportedWithAdviceForTheCommandLine) {
    directory.write("bad.gs", "not a screenset");
    const std::string good = directory.read("a.gs");
    // The first half of a good file begins like a screenset and then ends too early, while bad.gs
    // is wrong from its first byte. Both must give the same kind of advice.
    directory.write("cut.gs", good.substr(0, good.size() / 2));
    for (const std::string name : {"bad.gs", "cut.gs"}) {
        for (const std::string batch_switch : {"-s", "-e"}) {
            EXPECT_NE(qvpaint({batch_switch, name, "out"}), 0) << batch_switch << ' ' << name;
            // One matcher means exactly one line in the report. The word Choose would belong to
            // advice for someone at the windows.
            EXPECT_THAT(console.lines,
                        ElementsAre(AllOf(HasSubstr(name), HasSubstr("on the command line"), Not(HasSubstr("Choose")))))
                << batch_switch << ' ' << name;
        }
    }
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.gs", "bad.gs", "cut.gs"));
}

/// As a script passes a name that it does not have: blank words at the end of the line name no file.
TEST_F(Batch, BlankWordsAfterTheFilesNameNone) {
    EXPECT_EQ(qvpaint({"-s", "a", ""}), 0) << report();
    EXPECT_EQ(qvpaint({"-s", "a", "b", " ", ""}), 0) << report();
    // With no output name left, the first run saved over a.gs itself, so b.gs is the only file
    // added.
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.gs", "b.gs"));
}

TEST_F(Batch, StopsWithAFailureWhenNoScreensetCanBeStarted) {
    // With no heap to be had there is nowhere to hold a screenset, so the run must fail before it
    // writes.
    runtime.heaps.set_open_limit(0);
    EXPECT_NE(qvpaint({"-s", "a.gs", "b"}), 0);
    EXPECT_THAT(console.lines,
                ElementsAre("MALLOC: Failed to allocate 16384 bytes of memory", HasSubstr("not enough memory. ")));
    EXPECT_THAT(directory.names(), Not(Contains("b.gs")));
}

TEST_F(Batch, GeneratesTheDataBlocksCopybookOrSaysWhyNot) {
    TestScreenset orders;
    orders.add_field("CUSTOMER");
    orders.add_field("QUANTITY", FieldType::numeric, 3);
    orders.add_field("CODE-OF", FieldType::alphanumeric, 2, *orders.fields.add_group(5, "CODES"));
    ASSERT_TRUE(orders.screenset.save_copy(directory / "orders.gs"));

    EXPECT_EQ(qvpaint({"-G", "orders"}), 0) << report();
    // The 23 bytes are 10 for CUSTOMER, 3 for QUANTITY and five times 2 for CODE-OF, whose group
    // repeats.
    EXPECT_THAT(directory.read("orders.CPB"),
                AllOf(HasSubstr(" 23 bytes"), HasSubstr("PIC 9(3)."), HasSubstr("OCCURS 5.")));
    EXPECT_NE(qvpaint({"-G", "orders", "nowhere/orders"}), 0);
    EXPECT_THAT(console.lines,
                ElementsAre(AllOf(HasSubstr("nowhere/orders.CPB"), HasSubstr("its folder does not exist"))));
}

/// As a save does: a full disk, a missing folder or a read-only file is named as such, whichever program writes.
TEST_F(Batch, AnOutputThatCannotBeWrittenSaysWhyInWords) {
    // A fault of FileStatus::ok means that none is set: in those cases the missing folder makes
    // the write fail by itself.
    struct Case {
        Names arguments;
        FileStatus fault;
        const char* reason;
    };
    const Case cases[] = {
        {{"-G", "a"}, FileStatus::no_space, "the disk is full"},
        {{"-E", "a"}, FileStatus::no_space, "the disk is full"},
        {{"-G", "a"}, FileStatus::denied, "read-only"},
        {{"-E", "a"}, FileStatus::denied, "read-only"},
        {{"-E", "a", "nowhere/b"}, FileStatus::ok, "its folder does not exist"},
        {{"-VO", "a"}, FileStatus::no_space, "the disk is full"},
        {{"-VO", "a"}, FileStatus::denied, "read-only"},
        {{"-VO", "a", "nowhere/b"}, FileStatus::ok, "its folder does not exist"},
    };
    for (const auto& [arguments, fault, reason] : cases) {
        // Only writing fails, so the screenset is still read and the report is about the output.
        if (fault != FileStatus::ok) files.fail_operation("write", fault);
        EXPECT_NE(qvpaint(arguments), 0) << arguments[0];
        // Mended at once, so that the next case meets no fault but its own.
        files.mend();
        // The extension differs between the switches, so only the name up to its dot is compared.
        // The texts that must be absent are a bare result code and general advice, which would
        // hide the reason.
        EXPECT_THAT(report(), AllOf(HasSubstr(reason), HasSubstr(arguments.back() == "a" ? "a." : "nowhere/b."),
                                    Not(HasSubstr("result")), Not(HasSubstr("Check that its folder exists")),
                                    Not(HasSubstr("has room"))))
            << arguments[0];
        EXPECT_EQ(console.lines.size(), 1U) << arguments[0] << ": " << report();
    }
    // A write that failed half-way must leave neither the output nor a file made on the way to it.
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.gs"));

    // The text resource file, which the database writes, is named after the identifier that a save gives.
    ASSERT_EQ(qvpaint({"-s", "a", "orders"}), 0);
    files.fail_operation("write", FileStatus::no_space);
    EXPECT_NE(qvpaint({"-ne", "orders"}), 0);
    files.mend();
    EXPECT_THAT(report(), AllOf(HasSubstr("could not be written: the disk is full"), Not(HasSubstr("has room"))));

    // It is written beside the screenset, and named with that folder.
    std::filesystem::create_directory(directory / "texts");
    ASSERT_EQ(qvpaint({"-s", "a", "texts/orders"}), 0);
    files.fail_operation("write", FileStatus::no_space);
    EXPECT_NE(qvpaint({"-ne", "texts/orders"}), 0);
    files.mend();
    EXPECT_THAT(report(), HasSubstr("texts/ORDERS.NLS could not be written"));
}

TEST_F(Batch, ReplacesAFileWhoseExtensionDiffersOnlyInCaseFromTheOneItSupplies) {
    // Each pair has the words and a file that is there already, with its extension in another case
    // than the switch supplies: -G would write a.CPB, and a.cpb is there.
    const std::pair<Names, std::string> cases[] = {
        {{"-G", "a"}, "a.cpb"},      {{"-E", "a"}, "a.imp"},     {{"-RS", "a"}, "a.RS"},
        {{"-VO", "a"}, "a.CPY"},     {{"-S", "a", "b"}, "b.GS"}, {{"-G", "a", "out"}, "out.Cpb"},
        {{"-E", "a", "b"}, "b.Imp"},
    };
    for (const auto& [arguments, existing] : cases) {
        directory.write(existing, "old");
        EXPECT_EQ(qvpaint(arguments), 0) << report();
        EXPECT_NE(directory.read(existing), "old") << existing;
    }
    // The full list shows that no second file, such as an a.CPB beside a.cpb, was made.
    EXPECT_THAT(directory.names(),
                ElementsAre(".qv.cfg", "a.CPY", "a.RS", "a.cpb", "a.gs", "a.imp", "b.GS", "b.Imp", "out.Cpb"));

    // Where no such file is there, the extension is the one that the switch supplies.
    EXPECT_EQ(qvpaint({"-G", "a", "new"}), 0) << report();
    EXPECT_THAT(directory.names(), Contains("new.CPB"));
}

TEST_F(Batch, ExportsAsTxtInPortableMode) {
    // This setting changes the extension that an export supplies from IMP to TXT, for a single
    // export and for those of a list alike.
    runtime.environment.set("QV-PORTABLE", "TRUE");
    EXPECT_EQ(qvpaint({"-E", "a"}), 0) << report();
    directory.write("list.BTC", "a b\n");
    EXPECT_EQ(qvpaint({"-EB", "list"}), 0) << report();
    EXPECT_THAT(directory.names(), AllOf(Contains("a.TXT"), Contains("b.TXT"), Not(Contains("a.IMP"))));
}

TEST_F(Batch, ExportsToTheTextFormAndImportsFromIt) {
    EXPECT_EQ(qvpaint({"-E", "a", "b.txt"}), 0) << report();
    EXPECT_THAT(directory.read("b.txt"), testing::StartsWith("quovant-screenset 1\n"));
    EXPECT_EQ(qvpaint({"-I", "b.txt", "c"}), 0) << report();
    EXPECT_THAT(SavedScreenset::read(directory / "c.gs").controls_of("ORDERS"), ElementsAre("OK"));

    // These forms are known but not available: the run fails and names the switch as it was given,
    // and the last check of the test shows that it wrote nothing.
    for (const std::string form : {"-E3", "-YE"}) {
        EXPECT_NE(qvpaint({form, "a", "e"}), 0);
        EXPECT_THAT(report(), AllOf(HasSubstr(form), HasSubstr("not available")));
    }

    directory.write("bad.txt", "quovant-screenset 1\nwindow W class=round\n");
    EXPECT_NE(qvpaint({"-I", "bad.txt", "d"}), 0);
    EXPECT_THAT(report(), AllOf(HasSubstr("bad.txt:2: "), HasSubstr("round")));
    EXPECT_THAT(directory.names(), AllOf(Not(Contains("d.gs")), Not(Contains("e.tx3")), Not(Contains("e.y20"))));
}

TEST_F(Batch, ADamagedScreensetThatExportsImportsAndSavesAgain) {
    // A control that has lost its data, and the same again among a group's members.
    std::ifstream sample(QV_CORPUS_DIR "/screenset/sample_with_header.gs", std::ios::binary);
    directory.write("lost-data.gs", std::string(std::istreambuf_iterator<char>(sample), {}));
    // A control whose data names a blob that is not there.
    std::ifstream stray(QV_CORPUS_DIR "/screenset/stray_blob_handle.gs", std::ios::binary);
    directory.write("stray-blob.gs", std::string(std::istreambuf_iterator<char>(stray), {}));
    // A menu item whose text length is lost: its text reads as the head of the next item.
    directory.write("menus.txt",
                    "quovant-screenset 1\n"
                    "window MAIN class=window x=0 y=0 width=400 height=300 flags=4\n"
                    "menu level=0 text=\"~Orders and more\" name=ORDERS\n"
                    "menu level=1 text=~New name=NEW-ORDER\n");
    ASSERT_EQ(qvpaint({"-I", "menus.txt", "menus"}), 0) << report();
    std::string menus = directory.read("menus.gs");
    // The last copy is the one that the painter edits; the first is in the part that the run-time reads.
    const std::string_view text = "~Orders and more";
    const std::size_t at = menus.rfind(text);
    ASSERT_NE(at, std::string::npos);
    // The byte two before the text must be its length, 16, before it is overwritten. Should the
    // layout change, the test stops here and does not damage some other byte.
    ASSERT_EQ(static_cast<std::size_t>(menus[at - 2]), text.size());
    menus[at - 2] = 0;
    directory.write("menus.gs", menus);

    for (const std::string name : {"lost-data", "menus", "stray-blob"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(qvpaint({"-E", name, name + ".txt"}), 0) << report();
        // Such an export succeeds with status 0 and still reports, since what it wrote differs
        // from what it read.
        EXPECT_THAT(report(), HasSubstr("so that it can be imported again"));
        EXPECT_EQ(qvpaint({"-I", name + ".txt", name + "-again"}), 0) << report();
        EXPECT_TRUE(SavedScreenset::read(directory / (name + "-again.gs")).loaded);
    }
    // Exported once more because the report of the loop's own export was cleared by the import
    // after it.
    EXPECT_EQ(qvpaint({"-E", "stray-blob", "stray-blob.txt"}), 0);
    EXPECT_THAT(report(), HasSubstr("could not be read; it is written empty"));
    EXPECT_THAT(SavedScreenset::read(directory / "lost-data-again.gs").controls_of("MAIN"),
                AllOf(Contains("WAS-BOUND"), Contains("SUM")));
}

/// The lines of a text form, each with its line end.
std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        // end is the place of the newline or the end of the text, so a string stops short of the
        // newline, and a last line without one still counts.
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

/// The screenset's line without its identifier, which an import into a new screenset gives it when the text has none.
std::string without_id(std::string line) {
    // Position 10 is where id= starts. In "screenset id=AB x=1" the blank after the value is at
    // 15, so six characters go and "screenset x=1" is left. A line with nothing after the
    // identifier stays as it is.
    const std::size_t end = line.find(' ', 10);
    if (line.starts_with("screenset id=") && end != std::string::npos) line.erase(10, end - 9);
    return line;
}

TEST_F(Batch, AnExportKeepsEveryLineThroughAnImportAndAnExportAgain) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(QV_CORPUS_DIR "/screenset")) {
        const std::string name = entry.path().stem().string();
        std::ifstream file(entry.path(), std::ios::binary);
        directory.write(name + ".gs", std::string(std::istreambuf_iterator<char>(file), {}));
        names.push_back(name);
    }
    // Each colour keeps its index, though nothing refers to the first until the window below it.
    directory.write("colours.txt",
                    "quovant-screenset 1\n"
                    "color index=1 value=255 name=CREAM\n"
                    "color index=2 value=65280 name=OCEAN\n"
                    "color index=7 value=16711680 name=NAVY\n"
                    "window MAIN class=window x=0 y=0 width=400 height=300 foreground=1 background=2\n"
                    "control kind=push-button name=OK x=8 y=40 width=80 height=40 foreground=7 blobs=1 label=OK\n");
    ASSERT_EQ(qvpaint({"-I", "colours.txt", "colours"}), 0) << report();
    names.push_back("colours");

    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // A screenset without a header is not exported, and says so.
        if (qvpaint({"-E", name, name + "-1.txt"}) != 0) continue;
        const std::string first = directory.read(name + "-1.txt");
        ASSERT_EQ(qvpaint({"-I", name + "-1.txt", name + "-2"}), 0) << report();
        ASSERT_EQ(qvpaint({"-E", name + "-2", name + "-2.txt"}), 0) << report();
        const std::string second = directory.read(name + "-2.txt");
        // A first text with an empty identifier cannot match the second, which has the one that
        // the import gave. Then the identifier is cut from both sides; otherwise it must match
        // too.
        const bool given_id = first.find("\nscreenset id=\"\" ") != std::string::npos;
        std::vector<std::string> kept;
        for (const std::string& line : lines_of(second)) kept.push_back(given_id ? without_id(line) : line);
        // Asks only that no line is lost: the second text may have lines more, and in another
        // order.
        for (const std::string& line : lines_of(first)) EXPECT_THAT(kept, Contains(given_id ? without_id(line) : line));
        ASSERT_EQ(qvpaint({"-I", name + "-2.txt", name + "-3"}), 0) << report();
        ASSERT_EQ(qvpaint({"-E", name + "-3", name + "-3.txt"}), 0) << report();
        // From the second text on nothing may change any more, so here the whole text is compared
        // and not line by line.
        EXPECT_EQ(directory.read(name + "-3.txt"), second);
    }
    const std::string colours = directory.read("colours-1.txt");
    // The export writes the keys in its own order, with name before value, so these lines differ
    // from those that were imported.
    EXPECT_THAT(colours, AllOf(HasSubstr("color index=1 name=CREAM value=255"),
                               HasSubstr("color index=2 name=OCEAN value=65280"),
                               HasSubstr("color index=7 name=NAVY value=16711680"),
                               HasSubstr("foreground=1 background=2"), HasSubstr("foreground=7")));
}

TEST_F(Batch, AFieldThatLostItsNameIsExportedUnderOneThatTheImportTakes) {
    std::ifstream sample(QV_CORPUS_DIR "/screenset/sample_with_header.gs", std::ios::binary);
    std::string bytes(std::istreambuf_iterator<char>(sample), {});
    // The offset holds for this sample file alone; if the sample changes, it must be found anew.
    bytes[304] = 0;  // the length of the group's name
    directory.write("nameless.gs", bytes);
    ASSERT_EQ(qvpaint({"-E", "nameless", "nameless.txt"}), 0) << report();
    EXPECT_THAT(report(), HasSubstr("a field of the data block has no name; it is written as FIELD"));
    // The members of the group must name it by the new name as well, or the import would not find
    // their group.
    EXPECT_THAT(directory.read("nameless.txt"),
                AllOf(HasSubstr("\ngroup FIELD repeats=3\n"), HasSubstr(" in=FIELD"), Not(HasSubstr("\"\" repeats"))));
    EXPECT_EQ(qvpaint({"-I", "nameless.txt", "again"}), 0) << report();

    // A resource whose name has lost its length.
    directory.write("icons.txt", "quovant-screenset 1\nresource kind=icon-file file=orders.icn\n");
    ASSERT_EQ(qvpaint({"-I", "icons.txt", "icons"}), 0) << report();
    std::string icons = directory.read("icons.gs");
    // The 0x0A is no line end but the length of the name, ten characters. Each copy that is set to
    // 0 no longer matches, so the search comes to an end when all copies are done.
    for (std::size_t at = icons.find("\x0Aorders.icn"); at != std::string::npos; at = icons.find("\x0Aorders.icn"))
        icons[at] = 0;
    directory.write("icons.gs", icons);
    ASSERT_EQ(qvpaint({"-E", "icons", "icons.txt"}), 0) << report();
    EXPECT_THAT(report(), HasSubstr("the icon-file resource names no file, and is left out"));
    EXPECT_THAT(directory.read("icons.txt"), Not(HasSubstr("icon-file")));
    EXPECT_EQ(qvpaint({"-I", "icons.txt", "icons-again"}), 0) << report();
}

TEST_F(Batch, AnImportTellsFileAndLineAsToolsReadThemAndKeepsTheCaseOfANamedWord) {
    const std::string window = "window MAIN class=window x=0 y=0 width=400 height=300\n";
    // The text starts with the UTF-8 byte order mark, which the import has to skip.
    directory.write("marked.txt", "\xEF\xBB\xBFquovant-screenset 1\n" + window);
    EXPECT_EQ(qvpaint({"-I", "marked.txt", "marked"}), 0) << report();

    directory.write("misspelt.txt",
                    "quovant-screenset 1\n" + window + "dialog WINDOW-CREATED\ndialog \"    SHWO-WINDOW\"\n");
    EXPECT_NE(qvpaint({"-I", "misspelt.txt", "misspelt"}), 0);
    EXPECT_THAT(report(), AllOf(HasSubstr("misspelt.txt:4: "), HasSubstr("SHWO"), Not(HasSubstr("sHWO")),
                                Not(HasSubstr("line 4"))));

    directory.write("key.txt", "quovant-screenset 1\nwindow MAIN clas=window\n");
    EXPECT_NE(qvpaint({"-I", "key.txt", "key"}), 0);
    EXPECT_THAT(report(),
                HasSubstr("key.txt:2: the key class is missing; the line has clas, which may be it misspelt"));
}

/// A key that a line leaves out is 0, blobs too.
TEST_F(Batch, AControlLineWithoutBlobsImportsAndSaves) {
    directory.write("lines.txt",
                    "quovant-screenset 1\n"
                    "group ROWS repeats=3\n"
                    "field CODE type=alphanumeric size=4 in=ROWS\n"
                    "window MAIN class=window x=0 y=0 width=400 height=300\n"
                    "control kind=control-group field=ROWS\n"
                    "control kind=list-box name=LINES in=1 x=8 y=8 width=200 height=100\n"
                    "control kind=column in=1 field=CODE\n"
                    "control kind=push-button name=OK x=8 y=160 width=80 height=40 label=OK\n");
    ASSERT_EQ(qvpaint({"-I", "lines.txt", "lines"}), 0) << report();
    EXPECT_THAT(SavedScreenset::read(directory / "lines.gs").controls_of("MAIN"),
                AllOf(Contains("LINES"), Contains("OK")));
}

// A font file that a text names may be written only below the folder of the screenset. The run
// works in run, reads and saves in work, and outside is where nothing may arrive, by whatever
// spelling or link.
TEST_F(Batch, WritesTheFilesThatAScreensetNamesOnlyInItsOwnFolderAndFailsWhereItDidNot) {
    std::filesystem::create_directories(directory / "run");
    std::filesystem::create_directories(directory / "work/deeper");
    // Links inside the folder that lead out of it, and a second name of a file outside.
    directory.write("outside/hard.dft");
    std::filesystem::create_directory_symlink("../outside", directory / "work/out");
    std::filesystem::create_directory_symlink(".", directory / "work/self");
    std::filesystem::create_symlink("../outside/soft.dft", directory / "work/soft.dft");
    std::filesystem::create_hard_link(directory / "outside/hard.dft", directory / "work/hard.dft");
    // Looks into the files and not at their names: hard.dft is there from the start, so a write
    // through the second link to it would add no name.
    const auto written_outside = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(directory / "outside")) {
            if (directory.read("outside/" + entry.path().filename().string()).find("FONT") != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    // Imports a text whose font file has the given name and returns the exit status. The text has
    // a font, so there is something to write into that file.
    const auto import_naming = [&](const std::string& stored, const std::string& output) {
        directory.write("work/s.txt", "quovant-screenset 1\nresource kind=font-file file=\"" + stored +
                                          "\"\nfont index=3 style=TITLE face=Serif size=12 platform=5\n"
                                          "window W class=window x=0 y=0 width=400 height=400\n");
        return qvpaint({"-I", "../work/s.txt", output});
    };
    const WorkingDirectory elsewhere(directory / "run");

    // The second of each pair is the path that the report must name, or empty where the file may
    // be written. For out/../fonts, out leads to outside, whose parent is the test's directory, so
    // the file would be fonts.dft there and not in work. A hard link leads to no other path, so
    // hard is named by its place in work.
    const std::pair<std::string, std::string> cases[] = {
        {"../outside/fonts", directory / "outside/fonts.dft"},
        {directory / "outside/fonts", directory / "outside/fonts.dft"},
        {"$HOME/outside/fonts", directory / "outside/fonts.dft"},
        {"out/fonts", directory / "outside/fonts.dft"},
        {"soft", directory / "outside/soft.dft"},
        {"hard", directory / "work/hard.dft"},
        // A ".." steps back from where the link before it led, as the system takes it, whatever the spelling.
        {"out/../fonts", directory / "fonts.dft"},
        {"self/../outside/fonts", directory / "outside/fonts.dft"},
        {"OUT/../fonts", directory / "fonts.dft"},
        {"out\\\\..\\\\fonts", directory / "fonts.dft"},
        {"self\\\\..\\\\outside\\\\fonts", directory / "outside/fonts.dft"},
        {"fonts", ""},
        {"deeper/fonts", ""},
    };
    for (const auto& [stored, refused] : cases) {
        SCOPED_TRACE(stored);
        const int status = import_naming(stored, "../work/s");
        // The screenset is saved even when its font file is refused; the refusal shows in the
        // status and the report.
        EXPECT_TRUE(SavedScreenset::read(directory / "work/s.gs").loaded);
        EXPECT_THAT(directory.names(), Not(Contains("fonts.dft")));
        EXPECT_FALSE(written_outside());
        // A name taken from the working directory instead of the screenset's folder would leave a
        // file here.
        EXPECT_TRUE(std::filesystem::is_empty(directory / "run"));
        if (!refused.empty()) {
            EXPECT_NE(status, 0);
            EXPECT_THAT(report(), AllOf(HasSubstr(refused), HasSubstr("outside")));
        } else {
            EXPECT_EQ(status, 0) << report();
            EXPECT_THAT(directory.read("work/" + stored + ".dft"), HasSubstr("FONT-RECORD STYLENAME TITLE"));
            EXPECT_THAT(console.lines, IsEmpty());
        }
    }

    // The person's own link to the folder is theirs to follow.
    std::filesystem::create_directory_symlink("work", directory / "linked");
    // The loop has left a fonts.dft, so it is removed, and the file read below must come from this
    // import.
    std::filesystem::remove(directory / "work/fonts.dft");
    EXPECT_EQ(import_naming("fonts", "../linked/s"), 0) << report();
    EXPECT_THAT(directory.read("work/fonts.dft"), HasSubstr("FONT-RECORD STYLENAME TITLE"));
}

TEST_F(Batch, WritesBesideTheFileThatItReadThoughTheFoldersNameHasABackslash) {
    // The first is one folder with a backslash in its name; the second, y inside x, is what the
    // name becomes if the backslash is taken as a separator. Their files differ, so a mix-up shows
    // in the contents.
    std::filesystem::create_directories(directory / "x\\y");
    std::filesystem::create_directories(directory / "x/y");
    std::filesystem::copy_file(directory / "a.gs", directory / "x\\y/s.gs");
    write_screenset(directory / "x/y/s.gs", {{"OTHER", {"NO"}}});
    const std::string other = directory.read("x/y/s.gs");

    for (const char* action : {"-S", "-E", "-RS"}) EXPECT_EQ(qvpaint({action, "x\\y/s.gs"}), 0) << action << report();
    EXPECT_EQ(directory.read("x/y/s.gs"), other);
    std::vector<std::string> in_lookalike;
    for (const auto& entry : std::filesystem::directory_iterator(directory / "x/y")) {
        in_lookalike.push_back(entry.path().filename());
    }
    // The look-alike folder must have gained no output of the three runs.
    EXPECT_THAT(in_lookalike, ElementsAre("s.gs"));
    EXPECT_THAT(directory.read("x\\y/s.IMP"), HasSubstr("ORDERS"));
    EXPECT_TRUE(std::filesystem::exists(directory / "x\\y/s.rs"));
    EXPECT_THAT(SavedScreenset::read(directory / "x\\y/s.gs").controls_of("ORDERS"), ElementsAre("OK"));
}

TEST_F(Batch, WritesWhatANameThatIsNotGivenTakesBesideTheFileThatWasReadUnderItsOwnName) {
    // Each of these is read as it stands or by its case, while the other readings of its name lead to a look-alike.
    std::filesystem::create_directories(directory / "a");
    std::filesystem::create_directories(directory / "$y");
    for (const char* read : {"a\\b.gs", "$x.gs", "$y/s.gs", "low.gs", "TWO.GS"}) {
        std::filesystem::copy_file(directory / "a.gs", directory / read);
    }
    write_screenset(directory / "a/b.gs", {{"OTHER", {"NO"}}});
    write_screenset(directory / "two.gs", {{"OTHER", {"NO"}}});
    const std::string other = directory.read("two.gs");

    struct Case {
        Names arguments;
        std::string read;
        std::string written;
    };
    // Each case has the words, the file they read and the file they write. LOW finds low.gs and
    // writes low.IMP, after the file's own name and not the word's. TWO with its supplied
    // extension is exactly TWO.GS, which goes before two.gs.
    const Case cases[] = {
        {{"-S", "a\\b.gs"}, "a\\b.gs", "a\\b.gs"},  {{"-E", "a\\b.gs"}, "a\\b.gs", "a\\b.IMP"},
        {{"-G", "a\\b.gs"}, "a\\b.gs", "a\\b.CPB"}, {{"-RS", "a\\b.gs"}, "a\\b.gs", "a\\b.rs"},
        {{"-S", "LOW"}, "low.gs", "low.gs"},        {{"-E", "LOW"}, "low.gs", "low.IMP"},
        {{"-S", "TWO"}, "TWO.GS", "TWO.GS"},        {{"-S", "$x.gs"}, "$x.gs", "$x.gs"},
        {{"-E", "$x.gs"}, "$x.gs", "$x.IMP"},       {{"-S", "$y/s.gs"}, "$y/s.gs", "$y/s.gs"},
        {{"-E", "$y/s.gs"}, "$y/s.gs", "$y/s.IMP"},
    };
    for (const auto& [arguments, read, written] : cases) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        EXPECT_EQ(qvpaint(arguments), 0) << report();
        EXPECT_THAT(console.lines, IsEmpty());
        // Also holds after a save over the file that was read: it still has the window ORDERS,
        // which the look-alikes do not have.
        EXPECT_THAT(SavedScreenset::read(directory / read).controls_of("ORDERS"), ElementsAre("OK"));
        EXPECT_TRUE(std::filesystem::exists(directory / written));
    }
    EXPECT_EQ(directory.read("two.gs"), other);
    EXPECT_THAT(SavedScreenset::read(directory / "a/b.gs").controls_of("OTHER"), ElementsAre("NO"));
    // Only the look-alike b.gs is in the folder a, so none of the outputs for a\b.gs went there.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory / "a"), {}), 1);
    EXPECT_THAT(directory.names(), ElementsAre("$x.IMP", "$x.gs", "$y", ".qv.cfg", "TWO.GS", "a", "a.gs", "a\\b.CPB",
                                               "a\\b.IMP", "a\\b.gs", "a\\b.rs", "low.IMP", "low.gs", "two.gs"));

    // A name that cannot be written is named whole.
    EXPECT_NE(qvpaint({"-E", "a", "$unset/b"}), 0);
    EXPECT_THAT(report(), HasSubstr("$unset/b.IMP"));
}

TEST_F(Batch, RefusesToSaveOverAScreensetThatAnotherProgramReplacedMeanwhile) {
    write_screenset(directory / "other.gs", {{"OTHER", {"NO"}}});
    // Once the painter has begun to read a.gs, another program moves its own file to that name.
    files.fail_when([&](std::string_view operation, const std::string& path) {
        // The hook is used for its timing and makes no operation fail. The move takes other.gs
        // away, so the last condition lets it happen only once, however many reads follow.
        if (operation == "read" && std::filesystem::path(path).filename() == "a.gs" &&
            std::filesystem::exists(directory / "other.gs")) {
            std::filesystem::rename(directory / "other.gs", directory / "a.gs");
        }
        return FileStatus::ok;
    });
    EXPECT_NE(qvpaint({"-S", "a"}), 0);
    files.mend();
    EXPECT_THAT(report(), AllOf(HasSubstr("a.gs"), HasSubstr("another program")));
    // The other program's file must still be there, and not the painter's copy of the old one.
    EXPECT_THAT(SavedScreenset::read(directory / "a.gs").controls_of("OTHER"), ElementsAre("NO"));
}

TEST_F(Batch, RefusesToSaveOverAScreensetThatAnotherProgramReplacedWhileTheNewFileWasWritten) {
    write_screenset(directory / "other.gs", {{"OTHER", {"NO"}}});
    // Once the painter has read a.gs and is writing the new one beside it, another program moves its own file there.
    bool read = false;
    files.fail_when([&](std::string_view operation, const std::string& path) {
        const std::string name = std::filesystem::path(path).filename().string();
        // Remembers that a.gs was read, so the move waits for the first write after that to a file
        // whose name starts with .qv-, which comes later than in the test before.
        read = read || (operation == "read" && name == "a.gs");
        if (read && operation == "write" && name.starts_with(".qv-") &&
            std::filesystem::exists(directory / "other.gs")) {
            std::filesystem::rename(directory / "other.gs", directory / "a.gs");
        }
        return FileStatus::ok;
    });
    EXPECT_NE(qvpaint({"-S", "a"}), 0);
    files.mend();
    // Shows that the move did take place, so the refusal below is about it.
    EXPECT_FALSE(std::filesystem::exists(directory / "other.gs"));
    EXPECT_THAT(report(), AllOf(HasSubstr("a.gs"), HasSubstr("another program")));
    EXPECT_THAT(SavedScreenset::read(directory / "a.gs").controls_of("OTHER"), ElementsAre("NO"));
    // The half-made new file must be gone after the refusal.
    EXPECT_THAT(directory.names(), Not(Contains(testing::StartsWith(".qv-"))));
}

TEST_F(Batch, GivesUpWhenAToolLibraryIsMissing) {
    runtime.programs.remove("qvexport.dll");
    EXPECT_NE(qvpaint({"-vo", "a"}), 0);
    EXPECT_THAT(report(), HasSubstr("qvexport.dll"));
    EXPECT_THAT(directory.names(), Not(Contains("a.cpy")));
}

/// The object is named only by a second name, and the output is derived from the screenset only when an object is.
TEST_F(Batch, HandsTheConverterItsNames) {
    struct Case {
        Names arguments;
        std::string object;
        std::string output;
    };
    const Case cases[] = {{{"-vxf", "a"}, "", ""},
                          {{"-vxf", "a", "b"}, "b", "a.VXF"},
                          {{"-VXF", "a", "b", "out"}, "b", "out.VXF"},
                          {{"-vxf", "a", "b", "out.x"}, "b", "out.x"}};
    for (const Case& wanted : cases) {
        ConversionRequest got;
        // Starts with a name, so that an empty one in the result was handed over and not merely
        // left.
        got.object_name = "unset";
        // Added again in each round, because the entry writes to the request of that round.
        runtime.programs.add("QV2VXF", entry([&](const ConversionRequest& request) { got = request; }));
        EXPECT_EQ(qvpaint(wanted.arguments), 0) << report();
        EXPECT_EQ(got.version, (std::array<std::uint8_t, 3>{3, 1, 3}));
        EXPECT_EQ(got.object_name, wanted.object) << wanted.arguments.size();
        EXPECT_EQ(got.output_file, wanted.output) << wanted.arguments.size();
    }
}

TEST_F(Batch, DoesTheRealEntriesOfAList) {
    std::vector<int> percentages;
    runtime.programs.add("qvindicp",
                         entry([&](const ProgressBlock& block) { percentages.push_back(block.percentage); }));
    directory.write("all.btc", "; a x\r\n* a y\r\n\r\n  a ;note\r\na b c\r\na\t\"two words\" * z\x1A");
    // The line with three names is no entry, and the run says so.
    EXPECT_EQ(qvpaint({"-rb", "all"}), 1) << report();
    EXPECT_THAT(console.lines, ElementsAre(AllOf(HasSubstr("Line 5 of all.btc"), HasSubstr("not understood"))));
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.gs", "a.rs", "all.btc", "two words.rs"));
    // The last call closes the display.
    EXPECT_THAT(percentages, ElementsAre(50, 100, 101));
}

TEST_F(Batch, FinishesAListAfterAFailureButNotAfterAStop) {
    directory.write("bad.gs", "?");
    // Three failures of different kinds come before the good entry, which has no line end after it
    // and must still be done.
    directory.write("all.btc", "absent\nbad\na " + std::string(255, 'n') + "\na last");
    EXPECT_NE(qvpaint({"-rb", "all"}), 0);
    EXPECT_THAT(report(), AllOf(HasSubstr("absent.GS"), HasSubstr("bad.gs"), HasSubstr("Line 3")));
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.gs", "all.btc", "bad.gs", "last.rs"));

    // The answer asks for a stop at the first progress call, and it is heeded before the output of
    // that entry is written.
    runtime.programs.add("qvindicp", entry([](ProgressBlock& block) { block.answer = ProgressBlock::stop_asked; }));
    directory.write("all.btc", "a stopped");
    EXPECT_NE(qvpaint({"-rb", "all"}), 0);
    EXPECT_THAT(directory.names(), Not(Contains("stopped.rs")));
}

TEST_F(Batch, ALineThatIsNotUnderstoodStartsThePainterWithItsWindows) {
    // Without this program the attempt to open the windows ends in a report that names it, which
    // shows that the painter got that far.
    runtime.programs.remove("QVGRUN");
    for (const Names& arguments : {Names{"-four"}, {"a", "b"}}) {
        EXPECT_NE(qvpaint(arguments), 0);
        EXPECT_THAT(report(), AllOf(HasSubstr("not understood"), HasSubstr("QVGRUN")));
    }
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.gs"));
}

/// A switch that runs without windows never opens one, also where a display is there: a build would wait for ever.
TEST_F(Batch, ABatchSwitchWithoutItsFilesOpensNoWindowAndSaysWhatIsWrong) {
    runtime.programs.remove("QVGRUN");
    const std::pair<Names, std::string> cases[] = {
        {{"-EB"}, "-EB needs the name of the file"},
        {{"-e"}, "-e needs the name of the file"},
        {{"/S", ""}, "/S needs the name of the file"},
        {{"-s", "a", "b", "c"}, "-s was given more file names than the 2 that it takes"},
        {{"-VXF", "a", "b", "c", "d"}, "-VXF was given more file names than the 3 that it takes"},
        {{"-rb", "all", "more"}, "-rb was given more file names than the 1 that it takes"},
    };
    for (const auto& [arguments, said] : cases) {
        EXPECT_EQ(qvpaint(arguments), 1) << said;
        // A single line, about the files, shows that the windows were not tried: that would have
        // named the program removed above.
        EXPECT_THAT(console.lines, ElementsAre(AllOf(HasSubstr(said), HasSubstr("qvpaint --help"))));
    }
    // Not even .qv.cfg is written, so the words are refused before the painter gets to that.
    EXPECT_THAT(directory.names(), ElementsAre("a.gs"));
}

/// A named output is written under the name given; nothing but a screenset saved again in its form goes over the file
/// that was read.
TEST_F(Batch, ANamedOutputIsWrittenUnderItsNameAndNeverOverTheInput) {
    ASSERT_EQ(qvpaint({"-E", "a", "a.txt"}), 0) << report();
    const std::string good = directory.read("a.gs");
    const std::string text = directory.read("a.txt");
    // An extension that is given stays, whatever the form: a.run gets the run-time form and b.scr
    // a screenset. The last case is the one output that may go over its input.
    const std::pair<Names, std::string> written[] = {
        {{"-S", "a.gs", "a.bak"}, "a.bak"},
        {{"-RS", "a.gs", "a.run"}, "a.run"},
        {{"-I", "a.txt", "b.scr"}, "b.scr"},
        {{"-S", "a.gs", "a.gs"}, "a.gs"},
    };
    for (const auto& [arguments, output] : written) {
        EXPECT_EQ(qvpaint(arguments), 0) << report();
        EXPECT_TRUE(std::filesystem::exists(directory / output)) << output;
    }
    EXPECT_THAT(SavedScreenset::read(directory / "a.bak").controls_of("ORDERS"), ElementsAre("OK"));
    EXPECT_THAT(SavedScreenset::read(directory / "b.scr").controls_of("ORDERS"), ElementsAre("OK"));
    EXPECT_FALSE(SavedScreenset::read(directory / "a.run").loaded) << "the run-time form";
    EXPECT_THAT(directory.names(), Not(Contains("a.rs")));

    // The input is known by the file and not by the spelling, so ./a.gs counts as a.gs. The import
    // is tried too, with the text as its own output.
    for (const Names& arguments : {Names{"-RS", "a.gs", "a.gs"},
                                   {"-E", "a", "a.gs"},
                                   {"-G", "a", "./a.gs"},
                                   {"-I", "a.txt", "a.txt"},
                                   {"-VO", "a", "a.gs"}}) {
        EXPECT_EQ(qvpaint(arguments), 1) << arguments[0];
        EXPECT_THAT(report(), AllOf(HasSubstr("over the file that was read"), HasSubstr("a."))) << arguments[0];
    }
    EXPECT_THAT(SavedScreenset::read(directory / "a.gs").controls_of("ORDERS"), ElementsAre("OK"));
    EXPECT_EQ(directory.read("a.txt"), text);
}

TEST_F(Batch, AnOutputThatNamesAFolderIsRefusedAndNothingIsWritten) {
    ASSERT_EQ(qvpaint({"-E", "a", "a.txt"}), 0) << report();
    std::filesystem::create_directory(directory / "sub");
    const Names before = directory.names();
    // A folder is known with or without a slash at the end, and also when its last part is one or
    // two dots. The report must repeat the name as it was typed.
    for (const Names& arguments : {Names{"-G", "a", "sub/"},
                                   {"-S", "a", "."},
                                   {"-E", "a", "sub/.."},
                                   {"-VO", "a", "sub/."},
                                   {"-I", "a.txt", directory / "sub/"}}) {
        EXPECT_EQ(qvpaint(arguments), 1) << arguments[0];
        EXPECT_THAT(report(), AllOf(HasSubstr(arguments[2]), HasSubstr("folder"))) << arguments[0];
    }
    EXPECT_EQ(directory.names(), before);
    EXPECT_TRUE(std::filesystem::is_empty(directory / "sub"));
}

TEST_F(Batch, AScreensetSavedUnderANameWithASemicolonIsReadBackByThatName) {
    // A semicolon separates folders in the search path, so a name that holds one has to be tried
    // whole.
    ASSERT_EQ(qvpaint({"-S", "a", "x;y"}), 0) << report();
    ASSERT_THAT(directory.names(), Contains("x;y.gs"));
    // The switch supplies the extension in upper case, which the file's differs from.
    EXPECT_EQ(qvpaint({"-E", "x;y", "z"}), 0) << report();
    EXPECT_THAT(directory.read("z.IMP"), HasSubstr("ORDERS"));
}

TEST_F(Batch, TheCopybookOfObjectNumbersIsSpelledAlikeAloneAndFromAList) {
    // The first entry names no output and the second does, so both ways to the extension are used
    // in a list; all must come out as .cpy in lower case.
    directory.write("all.btc", "a\na listed\n");
    EXPECT_EQ(qvpaint({"-vo", "a", "named"}), 0) << report();
    EXPECT_EQ(qvpaint({"-vob", "all"}), 0) << report();
    EXPECT_THAT(directory.names(), ElementsAre(".qv.cfg", "a.cpy", "a.gs", "all.btc", "listed.cpy", "named.cpy"));
}

/// The import is into a new screenset, which holds no name that could clash, and a text that names an object twice is
/// refused whichever of the three switches reads it.
TEST_F(Batch, TheThreeImportSwitchesReadATextAlike) {
    const std::string window = "window W class=window x=0 y=0 width=400 height=300\n";
    directory.write("twice.txt", "quovant-screenset 1\n" + window + window);
    for (const char* each : {"-I", "-IN", "-IO"}) {
        EXPECT_EQ(qvpaint({each, "twice.txt", "refused"}), 1) << each;
        EXPECT_THAT(report(), HasSubstr("twice.txt:3: ")) << each;
    }
    EXPECT_THAT(directory.names(), Not(Contains("refused.gs")));

    EXPECT_EQ(qvpaint({"--help"}), 0);
    const std::string usage = testing::PrintToString(console.output);
    EXPECT_THAT(usage, AllOf(Not(HasSubstr("renames")), Not(HasSubstr("overwrites")), HasSubstr("-IN and -IO")));
}

/// A person who writes a font style into a text, with the platform that it was made for, finds it in the saved
/// screenset as in its font file, even where nothing uses it yet.
TEST_F(Batch, AnImportedScreensetKeepsTheFontStylesOfItsText) {
    const std::string used = "font index=3 style=CODE face=Mono size=12 attributes=260 platform=5 platform-value=7";
    const std::string spare = "font index=4 style=SPARE face=Sans size=10 attributes=8 platform=0 platform-value=0";
    directory.write("fonts.txt", "quovant-screenset 1\n" + used + "\n" + spare +
                                     "\nwindow MAIN class=window x=0 y=0 width=1600 height=1200 blobs=1\n"
                                     "control kind=push-button name=OK x=40 y=80 width=160 height=56 font=3 blobs=1\n");
    ASSERT_EQ(qvpaint({"-I", "fonts.txt", "fonts"}), 0) << report();
    const std::string listed = directory.read("fonts.dft");
    // The platform decides the section: CODE with 5 goes under WINDOWS and SPARE with 0 under OS2.
    // No control uses SPARE, and it is listed all the same.
    EXPECT_THAT(listed, AllOf(HasSubstr("[OS2]\nFONT-RECORD STYLENAME SPARE\n"),
                              HasSubstr("[WINDOWS]\nFONT-RECORD STYLENAME CODE\n")));

    // Exported from the saved screenset, so the lines show what it kept. Both were written with
    // the keys in the export's own order, which lets them be compared whole.
    ASSERT_EQ(qvpaint({"-E", "fonts.gs", "again"}), 0) << report();
    EXPECT_THAT(directory.read("again.IMP"), AllOf(HasSubstr(used + "\n"), HasSubstr(spare + "\n")));
}

}  // namespace
}  // namespace qv::test
