// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/FontConfigurationReader.h"

#include <fontconfig/fontconfig.h>

namespace gui {

// Qt's font database starts with FcInit() too, which then finds it done.
FontConfigurationReader::FontConfigurationReader() : m_reading([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader()
{
    wait();
}

void FontConfigurationReader::wait()
{
    if (m_reading.joinable())
        m_reading.join();
}

} // namespace gui
