/*
 * Queries the font families on a thread, which the destructor must join, since destroying a
 * joinable `std::thread` ends the process.
 */
#include "desktop/font_reading.h"

#include <QFontDatabase>
#include <QStringList>

namespace qv::desktop {

FontReading::FontReading() : reader_([] { (void)QFontDatabase::families(); }) {}

FontReading::~FontReading() {
    reader_.join();
}

}  // namespace qv::desktop
