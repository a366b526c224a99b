// Sounds and movies.
#pragma once

#include <memory>
#include <string>

#include "interfaces/gui_handle.h"

namespace qv {

/// An open sound or movie file. Destroying it stops it and removes its picture.
class MediaClip {
public:
    enum class State { stopped, playing, paused };

    virtual ~MediaClip() = default;

    /// False when there is no device to play it on, or it cannot be decoded.
    virtual bool play(bool loop) = 0;
    /// Keeps the windows alive meanwhile.
    virtual void wait_until_finished() = 0;
    virtual void pause() = 0;
    virtual void stop() = 0;
    virtual void seek(std::int64_t milliseconds) = 0;

    virtual State state() const = 0;
    virtual std::int64_t position() const = 0;
    virtual std::int64_t length() const = 0;

    /// A movie has a window of its own until it is put into another. False for a dead handle.
    virtual bool show_in(GuiHandle window) = 0;
    /// Makes the picture fill the window that it was put into.
    virtual void fit() = 0;
};

class Media {
public:
    virtual ~Media() = default;

    /// Null when the file is no sound or movie that can be played here.
    virtual std::unique_ptr<MediaClip> open(const std::string& path) = 0;
};

}  // namespace qv
