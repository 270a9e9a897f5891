// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

namespace gui {

// Fontconfig reads its configuration and its font caches the first time a
// font is asked for: several milliseconds that the first window would wait
// for. Read on a thread of its own from the start of the program, while the
// application object connects to the display, they are ready by the time the
// window definition asks for its first font.
class FontConfigurationReader
{
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;

    // Returns once the configuration is read.
    void wait();

private:
    std::thread m_reading;
};

} // namespace gui
