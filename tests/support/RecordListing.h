// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "library/LibraryFiles.h"

#include <QString>
#include <QStringList>

#include <optional>

// The list lines read the slow, sure way: each line of both list files taken
// apart into its records and fields, then each record shown as a list line.
// A copy of the record rules kept apart from the library's own reading, so
// that a faster reading can be checked against it on any bytes.
namespace fixture {

struct RecordListing
{
    std::optional<library::Listing> listing;
    QString error;
};

RecordListing recordListing(core::FileStore &files, library::ListReading how);

} // namespace fixture
