// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileStore.h"
#include "library/Records.h"
#include "route/Route.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

// The library files, their list lines and the numbering rule: record k of the
// index file "totprf" and of the name file "nomprofi" is profile k + 1, whose
// points are in "profil" + (k + 1).
namespace library {

QString indexFileName();                // "totprf"
QString nameFileName();                 // "nomprofi"
QString indexBackupName();              // "tmptot"
QString nameBackupName();               // "tmpnom"
QString renameBackupName();             // "tmpnom2"
QString profileFileName(double number); // "profil" + the number in plain decimal

// Most rows a profile can have: its points and the heading row.
constexpr int MaxRows = route::MaxPoints + 1;

// List lines: the profile number formatted "00", " : ", then the row count
// formatted "00" (index line) or the stored name (name line). A field that is
// not a number is shown as it is.
QString listField(const Field &field);
QString indexLine(const Record &record);
QString nameLine(const Record &record);

// The text before the first " : " of a list line and the text after it (empty
// when the line has none).
QString lineHead(const QString &line);
QString lineTail(const QString &line);
// The number before " : " (and the row count after it, for an index line); a
// number of any length, not only two digits.
double lineNumber(const QString &line);
double lineRows(const QString &line);

// A text that is a whole number gets at least two digits ("5" gives "05");
// any other text is left as it is.
QString twoDigitText(const QString &text);

// Largest list files the library reads: anything past these is damage, and
// reading it would stall the program.
constexpr qint64 MaxListMegabytes = 4;
constexpr qint64 MaxListBytes = MaxListMegabytes * 1024 * 1024;
constexpr qsizetype MaxListRecords = 10'000;
constexpr qint64 MaxPointsFileBytes = 64LL * 1024 * 1024;

// How the two list files are read.
enum class ListReading
{
    ForWindow,   // a list that is there but cannot be read lists empty, as a missing one
    WithBackups, // the same, then a byte copy of each list onto "tmptot" and "tmpnom"
    ForChange,   // a list that cannot be read is refused: a change must not take it for empty
};

// Both list files as read: their bytes (empty when missing) and their records.
struct StoredLists
{
    QByteArray indexBytes;
    QByteArray nameBytes;
    QList<Record> indexRecords;
    QList<Record> nameRecords;
};

// The one reading of the list files, each read once. Nothing, with the French
// reason in error, when a list is past the limits (it is then neither read to
// its end nor copied, and left as it is) or, for a change, cannot be read. A
// backup that cannot be written leaves the older one and stops nothing.
std::optional<StoredLists> readLists(core::FileStore &files, ListReading how, QString &error);

struct Listing
{
    QStringList indexLines;
    QStringList nameLines;
};

// The list lines of one list file in one block: their characters as bytes of
// the files' set (every character of a list line comes from a list file), one
// line after the other, rather than a string each.
class ListLines
{
public:
    qsizetype size() const { return m_starts.size(); }
    bool isEmpty() const { return m_starts.isEmpty(); }
    QString at(qsizetype i) const;
    // Its count of characters, one byte each in Windows-1252.
    qsizetype length(qsizetype i) const;
    QStringList toStringList() const;

    // One more line: head then tail, in the set's bytes.
    void append(QByteArrayView head, QByteArrayView tail = {});
    // Gives back the room reserved beyond the lines.
    void squeeze();

private:
    QByteArray m_bytes;
    QList<quint32> m_starts; // where each line starts; it ends where the next one starts
};

struct ListingText
{
    ListLines indexLines;
    ListLines nameLines;
};

// The same reading and refusals as readLists, straight into list lines
// (indexLine and nameLine of each record) in one pass over each file's bytes,
// without keeping the records.
std::optional<ListingText> readListingText(core::FileStore &files, QString &error,
                                           ListReading how = ListReading::ForWindow);
// The same, one string a line.
std::optional<Listing> readListing(core::FileStore &files, QString &error,
                                   ListReading how = ListReading::ForWindow);

// The records of a points file and the route they hold, both ways: the name as
// stored, the altitude and the leg as their numeric value. A field that is
// missing, holds no number or a number too large for a double reads 0.
route::Route routeOf(const QList<Record> &records);
QList<Record> pointRecords(const route::Route &route);

// One profile picked from its index line, ready for the grid.
struct PickedProfile
{
    QString fileName;   // "profil" + number, shown above the grid
    int rows = 1;       // the announced row count, 1 to MaxRows
    bool found = false; // the profile file could be read
    route::Route route; // its first rows - 1 points
    QString error;      // why a file that is there was not read (a pipe, a device, too big), in French
};

PickedProfile pickProfile(core::FileStore &files, const QString &indexLine);

// An altitude or distance field as the library window shows it: a field that
// holds a plain number (quoted or not) in the locale's general form, any other
// text as it is. Point names are shown as they are.
QString displayText(const Field &field, const QLocale &locale = QLocale());

// The points of a profile file, one "name : altitude : distance" line each;
// nothing when the file cannot be read.
std::optional<QStringList> pointLines(core::FileStore &files, double number,
                                      const QLocale &locale = QLocale());

// The number a new profile gets: the last record's number + 1, or 2 for an
// index without records. A last number that cannot be a profile number
// (damaged file) falls back to the numbering rule.
int newProfileNumber(const QList<Record> &indexRecords);
// The number a new profile gets when the lists may disagree: past every number
// either list names too, so that no named profile's file is written over.
int newProfileNumber(const QList<Record> &indexRecords, const QList<Record> &nameRecords);

// The sizes and times of both list files, to tell cheaply whether another
// program changed them since they were listed.
QString listingStamp(core::FileStore &files);

// Why a change is refused when the library's lock could not be taken (another
// tracelia holds it, named by its process and machine when known, or no lock
// can be made in the folder), and when the route chosen is no longer what the
// lists on disk hold.
QString busyLibraryMessage(const core::LockFailure &failure = {});
QString changedLibraryMessage();

// The text shown when a change failed: the reason, the change not made
// ("L'itinéraire n'a pas été enregistré !") and, when the files could not be
// put back at once, that they were not.
QString changeFailure(const QString &reason, const QString &notMade, bool restored = true);

} // namespace library
