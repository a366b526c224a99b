// Sounds and movies on Qt Multimedia: the whole of the media module.
#include <QAudioDevice>
#include <QAudioOutput>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVideoFrame>
#include <QVideoSink>
#include <QWidget>

#include "desktop/media_module.h"

namespace qv::desktop {
namespace {

// Bounds the wait for a clip to load, and is also the allowance beyond a clip's length when
// waiting for its end.
constexpr std::chrono::seconds longest_load{10};

/// Qt's own video widget is a native window, which the selection handles and other windows could not cover.
class MovieScreen : public QWidget {
public:
    MovieScreen() {
        connect(&sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
            // An invalid frame is passed over, which leaves the last picture on the screen.
            if (!frame.isValid()) return;
            picture_ = frame.toImage();
            if (!std::exchange(sized, true)) resize(picture_.size());
            update();
        });
    }

    QVideoSink sink;
    bool sized = false;  ///< Until then it takes the size of the first picture.

private:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // Black shows until the first picture arrives; after that the picture is stretched over
        // the whole widget, whatever its proportions.
        painter.fillRect(rect(), Qt::black);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(rect(), picture_);
    }

    QImage picture_;
};

// One opened clip: a player that sends its frames to a screen of its own. The screen starts as a
// separate window and may be moved into a program's window, so it can vanish before the clip does;
// the methods that use it check for that.
class QtClip : public MediaClip {
public:
    QtClip(ClientFinder find_client, const QString& path) : find_client_(std::move(find_client)) {
        screen_->setWindowTitle(QFileInfo(path).fileName());
        player_.setVideoSink(&screen_->sink);
        // With no sound device the player gets no audio output, which play() takes as being unable
        // to sound.
        if (!QMediaDevices::audioOutputs().isEmpty()) player_.setAudioOutput(new QAudioOutput(&player_));
        player_.setSource(QUrl::fromLocalFile(path));
        // Qt loads in the background. Waiting here lets is_loaded() judge the tracks as soon as
        // the constructor returns.
        wait_while([this] { return player_.mediaStatus() == QMediaPlayer::LoadingMedia; }, longest_load);
    }

    ~QtClip() override {
        player_.stop();
        // The sink is a member of the screen, so the player must let go of it before the screen is
        // deleted.
        player_.setVideoSink(nullptr);
        delete screen_;
    }

    bool is_loaded() const {
        return player_.error() == QMediaPlayer::NoError && (player_.hasAudio() || player_.hasVideo());
    }

    bool play(bool loop) override {
        const bool seen = player_.hasVideo() && screen_;
        // A movie plays even without a sound device; a clip with sound alone does not.
        if (!seen && !(player_.hasAudio() && player_.audioOutput())) return false;
        if (seen) screen_->show();
        player_.setLoops(loop ? QMediaPlayer::Infinite : QMediaPlayer::Once);
        player_.play();
        return player_.error() == QMediaPlayer::NoError;
    }

    void wait_until_finished() override {
        // A clip of 3 seconds is waited for at most 13. The limit also ends the wait for a looping
        // clip, which does not finish by itself; a pause ends it too.
        wait_while([this] { return state() == State::playing; }, std::chrono::milliseconds(length()) + longest_load);
    }

    void pause() override { player_.pause(); }
    void stop() override { player_.stop(); }
    void seek(std::int64_t milliseconds) override { player_.setPosition(milliseconds); }
    std::int64_t position() const override { return player_.position(); }
    std::int64_t length() const override { return player_.duration(); }

    State state() const override {
        if (player_.playbackState() == QMediaPlayer::PlayingState) return State::playing;
        return player_.playbackState() == QMediaPlayer::PausedState ? State::paused : State::stopped;
    }

    bool show_in(GuiHandle window) override {
        QWidget* const client = find_client_(window);
        if (!client || !screen_) return false;
        screen_->setParent(client);
        screen_->move(0, 0);
        // setParent() hides a widget, so it has to be shown again; for a clip without pictures it
        // stays hidden.
        screen_->setVisible(player_.hasVideo());
        return true;
    }

    void fit() override {
        if (!screen_ || screen_->isWindow()) return;
        // Marked as sized, so that a first picture arriving later does not undo the fit.
        screen_->sized = true;
        screen_->setGeometry(screen_->parentWidget()->rect());
    }

private:
    template <typename Condition>
    void wait_while(Condition busy, std::chrono::milliseconds patience) {
        // Runs a nested event loop, so other events are handled during the wait and may call back
        // into the program. Any of the three signals or the timer leaves the loop, and the
        // condition is then tested again. A condition that is already false returns at once.
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        limit.callOnTimeout(&loop, &QEventLoop::quit);
        limit.start(patience);
        QObject::connect(&player_, &QMediaPlayer::mediaStatusChanged, &loop, &QEventLoop::quit);
        QObject::connect(&player_, &QMediaPlayer::playbackStateChanged, &loop, &QEventLoop::quit);
        QObject::connect(&player_, &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
        while (busy() && limit.isActive() && player_.error() == QMediaPlayer::NoError) loop.exec();
    }

    ClientFinder find_client_;
    QPointer<MovieScreen> screen_ = new MovieScreen;  ///< Dies with the window that it was put into.
    QMediaPlayer player_;
};

class QtMedia : public Media {
public:
    explicit QtMedia(ClientFinder find_client) : find_client_(std::move(find_client)) {}

    std::unique_ptr<MediaClip> open(const std::string& path) override {
        auto clip = std::make_unique<QtClip>(find_client_, QFile::decodeName(path.c_str()));
        // A clip that failed to load is destroyed here, and the caller gets null.
        return clip->is_loaded() ? std::move(clip) : nullptr;
    }

private:
    ClientFinder find_client_;
};

}  // namespace
}  // namespace qv::desktop

// C linkage keeps the name unmangled, so that it can be looked up in the loaded module, and the
// visibility attribute exports it. The signature must stay equal to CreateMedia, as a lookup by
// name checks no types.
extern "C" [[gnu::visibility("default")]] qv::Media* qv_create_media(const qv::desktop::ClientFinder& find_client) {
    return new qv::desktop::QtMedia(find_client);
}
