/*
 * Calls the dialog and media programs with parameter blocks and checks what comes back in the
 * block and in the texts that it points to. A dialog holds up the call that opened it, so the
 * answers are queued on person beforehand, in the order in which they will be needed. call() works
 * on a copy of the block, so one request can be sent again, whereas texts are passed by address
 * and changed in place. The movie tests write their own files, one of them built by grey_movie().
 */
#include <sys/stat.h>

#include <thread>

#include <QApplication>
#include <QColorDialog>
#include <QProgressDialog>
#include <QPushButton>

#include "interfaces/progress_block.h"
#include "interfaces/winx_parm_block.h"
#include "platform/file_chooser_client.h"
#include "platform/message_client.h"
#include "surface.h"

namespace qv::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Three grey pictures of 16 by 16 pixels, a tenth of a second each, not compressed.
std::string grey_movie() {
    // Each value becomes four bytes, lowest first, whatever the byte order of the machine.
    const auto numbers = [](std::initializer_list<std::uint32_t> values) {
        std::string bytes;
        for (const Number<std::uint32_t, std::endian::little> value : values) bytes += as_text(bytes_of(value));
        return bytes;
    };
    // A chunk is a four-letter name, the length of the data and the data itself; the length leaves
    // out the 8 bytes before the data. Odd lengths would need a filling byte, but those used here
    // are even.
    const auto chunk = [&](const char* name, const std::string& data) {
        return name + numbers({static_cast<std::uint32_t>(data.size())}) + data;
    };
    // One byte of brightness for each of the 256 pixels and two colour planes of 64 bytes, 384 in
    // all.
    constexpr std::uint32_t size = 16 * 16 * 3 / 2;
    // A rate of 10 over a scale of 1 is ten pictures a second. 0xC0001 packs two 16-bit fields, 1
    // plane and 12 bits a pixel; 256 * 12 / 8 gives the 384 bytes again.
    const std::string stream = chunk("strh", "vidsI420" + numbers({0, 0, 0, 1, 10, 0, 3, size, 0, 0, 0, 0})) +
                               chunk("strf", numbers({40, 16, 16, 0xC0001}) + "I420" + numbers({size, 0, 0, 0, 0}));
    // 100000 microseconds a picture states the same speed as the stream header, so a change has to
    // be made in both.
    const std::string head = chunk("avih", numbers({100000, 0, 0, 0, 3, 0, 1, size, 16, 16, 0, 0, 0, 0}));
    // 0x80 is middle brightness in the first plane and no colour in the other two, so one value
    // fills the picture.
    const std::string picture = chunk("00dc", std::string(size, '\x80'));
    return chunk("RIFF", "AVI " + chunk("LIST", "hdrl" + head + chunk("LIST", "strl" + stream)) +
                             chunk("LIST", "movi" + picture + picture + picture));
}

struct Dialogs : Surface {
    WinxParmBlock call(WinxParmBlock block) {
        runtime.programs.call("qvx", {bytes_of(block)});
        return block;
    }

    Address address_of(Text<257>& area) { return runtime.addresses.add(bytes_of(area)); }
};

TEST_F(Dialogs, AMessageBoxGivesTheAnswerOfItsButton) {
    MessageClient messages(runtime);
    person.answer(QMessageBox::No).answer(QMessageBox::Yes).cancel_dialog();
    EXPECT_EQ(messages.show("platform", 12, {MessageButtons::yes_no_cancel}, {"<b>.gs"}), MessageAnswer::no);
    EXPECT_EQ(*gui.system.message_box(window, 0x4024, "Title", "Caf\xE9?"), MessageAnswer::yes);
    // This box has no Cancel button, and dismissing it counts as No.
    EXPECT_EQ(messages.show("platform", 12, {MessageButtons::yes_no}), MessageAnswer::no);
    // The angle brackets are shown as they are, not taken as markup, and the byte 0xE9 appears as
    // é.
    EXPECT_THAT(person.messages_read, ElementsAre(HasSubstr("<b>.gs already exists"), "Café?"));
}

TEST_F(Dialogs, TheChooserAddsTheExtensionBeforeItAsksAboutReplacing) {
    const std::string existing = directory.write("orders.gs");
    const FileChoice saving{ChooserMode::write, "Save", directory / "*.gs", {"gs"}};
    // "orders" becomes orders.gs, which exists, so the question comes. No leads back to the
    // chooser, where "my file" gives a new name that is taken without a question.
    person.choose_file("orders").answer(QMessageBox::No).choose_file("my file");
    EXPECT_EQ(choose_file(runtime.programs, saving), directory / "my file.gs");
    EXPECT_THAT(person.messages_read, ElementsAre(HasSubstr(existing)));

    person.choose_file("orders").answer(QMessageBox::Yes);
    EXPECT_EQ(choose_file(runtime.programs, saving), existing);
    // The name of 250 letters brings a message instead of a result, and then the chooser again,
    // which is cancelled.
    person.choose_file(std::string(250, 'n')).answer(QMessageBox::Ok).cancel_dialog();
    EXPECT_EQ(choose_file(runtime.programs, saving), std::nullopt);

    person.choose_file("orders");
    EXPECT_EQ(choose_file(runtime.programs, {ChooserMode::read, "Open", directory / "*.gs", {"gs"}}), existing);

    FileChooserBlock resource{ChooserMode::resource, directory / "old.icn", {"icn"}};
    person.choose_file("new");
    runtime.programs.call("qvvxdir", {bytes_of(resource)});
    EXPECT_EQ(number_of(resource.result), 4);
    EXPECT_EQ(resource.name, directory / "new.icn");
}

TEST_F(Dialogs, AShortPathLeavesNoTailOfTheProposedName) {
    Text<257> name = directory / "a-much-longer-name.gs";
    const WinxParmBlock request{.function = WinxFunction::save_file_dialog, .file_text = address_of(name)};
    person.choose_file("a.gs").cancel_dialog();
    EXPECT_EQ(call(request).status, WinxStatus::ok);
    EXPECT_EQ(name.view(), directory / "a.gs");

    EXPECT_EQ(call(request).status, WinxStatus::cancelled);
    // Cancelling keeps the path of the first call, but a nul now follows it.
    EXPECT_EQ(name.view(), directory / "a.gs" + '\0');
    // This asks about the call before it, the cancelled one, so no other call may come between.
    EXPECT_EQ(call({WinxFunction::test_result}).status, WinxStatus::last_call_failed);
}

TEST_F(Dialogs, ThreeBlanksAsTheDefaultExtensionAddNone) {
    // Three blanks add nothing, although the proposed name has an extension; in "gs " the blank at
    // the end is dropped.
    const std::vector<std::pair<std::string, std::string>> cases{{"   ", "report"}, {"gs ", "report.gs"}};
    for (const auto& [extension, chosen] : cases) {
        Text<257> name = directory / "old.gs";
        person.choose_file("report");
        const WinxParmBlock request{
            .function = WinxFunction::save_file_dialog, .default_extension = extension, .file_text = address_of(name)};
        EXPECT_EQ(call(request).status, WinxStatus::ok);
        EXPECT_EQ(name.view(), directory / chosen) << '"' << extension << '"';
    }
}

TEST_F(Dialogs, AChosenColourHasRedInItsLowByteAndCustomColoursAreKept) {
    // This runs while the dialog is open, as call() returns only after the dialog has closed.
    person.then([] {
        auto* const dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
        EXPECT_EQ(QColorDialog::customColor(3), QColor(Qt::white));
        QColorDialog::setCustomColor(3, Qt::blue);
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    const WinxParmBlock chosen = call({WinxFunction::choose_colour});
    EXPECT_EQ(chosen.status, WinxStatus::yes);
    EXPECT_EQ(chosen.colour_record.colour, 0x332211u);

    person.cancel_dialog();
    const WinxParmBlock cancelled = call({WinxFunction::choose_colour});
    // A choice gives yes but a cancelled dialog gives ok, so ok does not mean that a colour was
    // chosen.
    EXPECT_EQ(cancelled.status, WinxStatus::ok);
    // The block holds the address of the custom colours. The blue set in the first dialog is still
    // there after the second was cancelled; blue is the third byte, hence 0xFF0000.
    const Bytes custom = runtime.addresses.resolve(Address{cancelled.colour_record.flags_then_custom_colours.value()});
    EXPECT_EQ(load_padded<CustomColours>(custom)[3], 0xFF0000u);
}

TEST_F(Dialogs, ProgressAppearsOnlyForLongWorkAndCanBeStopped) {
    const auto report = [&](std::uint16_t percentage) {
        ProgressBlock block{.percentage = percentage, .function = 0, .text_length = 7, .text = "Working"};
        runtime.programs.call("qvindicp", {bytes_of(block)});
        return block.answer.value();
    };
    EXPECT_EQ(report(10), 0);
    EXPECT_FALSE(QApplication::activeModalWidget());

    // The report just before came at once and showed nothing; after this wait the work counts as
    // long and the next report opens the display.
    std::this_thread::sleep_for(std::chrono::milliseconds(350));
    EXPECT_EQ(report(50), 0);
    auto* const display = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(display);
    display->findChild<QPushButton*>()->click();
    // The program tells of the click in its answer to the next report.
    EXPECT_EQ(report(60), ProgressBlock::stop_asked);
    // A value above 100 ends the work and closes the display.
    report(101);
    EXPECT_FALSE(QApplication::activeModalWidget());
}

TEST_F(Dialogs, AMoviePlaysInAWindowAndKeepsItsAliasUntilItIsClosed) {
    Text<257> name = directory.write("grey movie.avi", grey_movie());
    const WinxParmBlock open{.function = WinxFunction::open_movie,
                             .mci_text = address_of(name),
                             .movie_wait = 1,
                             .movie_style = MovieStyle::inside_parent,
                             .movie_parent = window};
    ASSERT_EQ(call(open).status, WinxStatus::ok);
    EXPECT_NEAR(picture_of(window).pixelColor(500, 350).lightness(), 0x80, 8);
    // The first movie still holds its alias, so the same request now fails.
    EXPECT_EQ(call(open).status, WinxStatus::media_error);

    const auto reply_to = [&](Text<257> command) {
        Text<257> reply;
        const auto sent = call({.function = WinxFunction::mci_command,
                                .mci_text = address_of(command),
                                .return_text = address_of(reply),
                                .return_length = 20});
        return sent.status == WinxStatus::ok ? std::string(before_nul(reply.view())) : "refused";
    };
    // Three pictures of 100 milliseconds make 300, and the capitals of STATUS make no difference.
    EXPECT_EQ(reply_to("STATUS movie length"), "300");
    EXPECT_EQ(reply_to("spin movie"), "refused");
    EXPECT_EQ(reply_to("close movie"), "");
    EXPECT_EQ(reply_to("status movie mode"), "refused");
}

TEST_F(Dialogs, AMovieThatCannotBeOpenedGivesItsReason) {
    Text<257> name = directory.write("broken movie.avi", "This is no movie.");
    Text<257> reason;
    EXPECT_EQ(
        call({.function = WinxFunction::open_movie, .mci_text = address_of(name), .error_text = address_of(reason)})
            .status,
        WinxStatus::media_error);
    EXPECT_THAT(reason.str(), HasSubstr("cannot be opened"));
    EXPECT_EQ(call({.function = WinxFunction::fit_movie, .error_text = address_of(reason)}).status,
              WinxStatus::media_error);
    EXPECT_THAT(reason.str(), HasSubstr("No file is open"));
    // A file that is no sound still gives ok, unlike the movie functions.
    EXPECT_EQ(call({.function = WinxFunction::play_sound, .sound_text = address_of(name)}).status, WinxStatus::ok);
}

TEST_F(Dialogs, AMovieOrSoundThatIsAPipeIsRefusedAtOnce) {
    const std::string pipe = directory / "waiting.avi";
    // Opening a pipe to read normally waits for a writer, and none comes here, so a plain open
    // would hang the call.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    Text<257> name(pipe);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(call({.function = WinxFunction::open_movie, .mci_text = address_of(name)}).status,
              WinxStatus::media_error);
    EXPECT_EQ(call({.function = WinxFunction::play_sound, .sound_text = address_of(name)}).status, WinxStatus::ok);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

}  // namespace
}  // namespace qv::test
