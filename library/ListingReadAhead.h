// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "library/LibraryFiles.h"

#include <QString>

#include <future>
#include <optional>

namespace library {

// A window's listing (readListingText, ListReading::ForWindow) read on a thread
// of its own from construction on: a program starts it before it builds the
// window that shows it. Nothing else may change the library meanwhile.
class ListingReadAhead
{
public:
    explicit ListingReadAhead(core::FileStore &files);
    ~ListingReadAhead();
    ListingReadAhead(const ListingReadAhead &) = delete;
    ListingReadAhead &operator=(const ListingReadAhead &) = delete;

    // As readListingText answers, once the reading is over; once only.
    std::optional<ListingText> take(QString &error);

private:
    struct Read
    {
        std::optional<ListingText> listing;
        QString error;
    };
    std::future<Read> m_reading;
};

} // namespace library
