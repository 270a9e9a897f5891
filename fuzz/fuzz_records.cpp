// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the record reader: any bytes read as the list files, as a
// points file or as records must give records without a crash or a hang, the
// list lines must be those the records give by the list rules, what
// is written back from them must read back the same, and records added after
// them must not merge with their last line. The first byte chooses which, so
// that each run reads the rest once or twice, not a dozen times.
#include "MemoryFileStore.h"

#include "library/LibraryFiles.h"
#include "library/Records.h"
#include "library/ReportFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Picking a line parses the points file again: a few lines reach every branch
// of it, while all of them would make a run grow with the square of its size.
constexpr qsizetype PickedLines = 4;

void check(bool condition)
{
    if (!condition)
        std::abort();
}

// The bytes as both list files, listed and picked from as the library window does.
void listFiles(const QByteArray &bytes)
{
    fuzz::MemoryFileStore store;
    store.files.insert(library::indexFileName(), bytes);
    store.files.insert(library::nameFileName(), bytes);
    store.files.insert(QStringLiteral("profil2"), "\"A\",1000,0\r\n");
    QString error;
    const std::optional<library::Listing> listing =
        library::readListing(store, error, library::ListReading::WithBackups);
    if (!listing)
        return;
    check(store.files.value(library::indexBackupName()) == bytes);
    // The listing reads each line as the record rules do.
    const QList<library::Record> listed = library::parseRecords(bytes);
    check(listed.size() == listing->indexLines.size() && listed.size() == listing->nameLines.size());
    for (qsizetype i = 0; i < listed.size(); ++i)
        check(listing->indexLines[i] == library::indexLine(listed[i]) &&
              listing->nameLines[i] == library::nameLine(listed[i]));
    for (const QString &line : listing->indexLines.first(std::min(PickedLines, listing->indexLines.size())))
        (void)library::pickProfile(store, line);
    for (const QString &line : listing->nameLines)
        (void)library::twoDigitText(library::lineTail(line));
}

// The bytes as the points file of profile 2, picked with more rows than a route holds.
void pointsFile(const QByteArray &bytes)
{
    fuzz::MemoryFileStore store;
    store.files.insert(QStringLiteral("profil2"), bytes);
    const library::PickedProfile picked = library::pickProfile(store, QStringLiteral("02 : 51"));
    check(picked.route.size() <= route::MaxPoints);
    (void)library::pointLines(store, 2);
}

// Writing normalises once (blank-only records vanish, fields that would
// break the line are quoted); after that, writing and reading are stable.
// A report added after the same bytes: its records come whole after theirs.
void records(const QByteArray &bytes)
{
    const QList<library::Record> records = library::parseRecords(bytes);
    (void)library::newProfileNumber(records);
    const QList<library::Record> once = library::parseRecords(library::encodeRecords(records));
    const QList<library::Record> twice = library::parseRecords(library::encodeRecords(once));
    check(once == twice);

    fuzz::MemoryFileStore store;
    const QString report = QStringLiteral("it305.txt");
    const QStringList lines{QStringLiteral("Le : 4 / 1 / 2001 à 14 / 30 / 5"), QString()};
    store.files.insert(report, bytes);
    check(library::appendReport(store, report, lines) &&
          library::parseRecords(store.files.value(report)).size() == records.size() + lines.size());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    switch (data[0] % 3) {
    case 0:
        listFiles(bytes);
        break;
    case 1:
        pointsFile(bytes);
        break;
    default:
        records(bytes);
        break;
    }
    return 0;
}
