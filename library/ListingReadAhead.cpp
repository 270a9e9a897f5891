// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ListingReadAhead.h"

namespace library {

ListingReadAhead::ListingReadAhead(core::FileStore &files)
    : m_reading(std::async(std::launch::async, [&files] {
          Read read;
          read.listing = readListingText(files, read.error);
          return read;
      }))
{
}

ListingReadAhead::~ListingReadAhead()
{
    // take() leaves the future invalid, and waiting on it then would be undefined; otherwise the
    // wait keeps the thread from outliving this object with its reference to files.
    if (m_reading.valid())
        m_reading.wait();
}

std::optional<ListingText> ListingReadAhead::take(QString &error)
{
    Read read = m_reading.get();
    error = read.error;
    return std::move(read.listing);
}

} // namespace library
