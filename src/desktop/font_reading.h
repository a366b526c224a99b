// Reads the system's fonts on a thread of its own while the first windows are made.
//
// Finding and reading the installed fonts is the largest single cost of the first text that the painter shows, several
// milliseconds at every start. Qt's font database holds its lock while it reads them, so the first text that is
// measured meanwhile waits for this reading instead of doing it again.
#pragma once

#include <thread>

namespace qv::desktop {

class FontReading {
public:
    /// Only once the application exists: making it sets the process's locale and environment, which the reading uses.
    FontReading();
    ~FontReading();
    FontReading(const FontReading&) = delete;
    FontReading& operator=(const FontReading&) = delete;

private:
    std::thread reader_;
};

}  // namespace qv::desktop
