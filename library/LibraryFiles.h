#pragma once

#include "core/FileStore.h"
#include "library/Records.h"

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

// Most rows a profile can have: 50 points and the heading row.
constexpr int MaxRows = 51;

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

struct Listing
{
    QStringList indexLines;
    QStringList nameLines;
};

// Both lists from the two list files; a missing or unreadable file lists empty.
Listing readListing(core::FileStore &files);
// The same for a change, which must not take an unreadable list for an empty
// one: nothing, with the French reason in error.
std::optional<Listing> readListingForChange(core::FileStore &files, QString &error);

// The library window's listing: the same lists, after a byte-for-byte copy of
// each list file onto its backup ("tmptot", "tmpnom"). A failing copy leaves
// the older backup and does not stop the listing.
Listing readListingWithBackups(core::FileStore &files);

// One profile picked from its index line, ready for the grid.
struct PickedProfile
{
    QString fileName;         // "profil" + number, shown above the grid
    int rows = 1;             // the announced row count, 1 to MaxRows
    bool found = false;       // the profile file could be read
    QList<QStringList> cells; // per grid row 1, 2, …: name, altitude, distance
};

PickedProfile pickProfile(core::FileStore &files, const QString &indexLine,
                          const QLocale &locale = QLocale());

// An altitude or distance field as the lists and the grid show it: a field
// that holds a plain number (quoted or not) in the locale's general form,
// any other text as it is. Point names are shown as they are.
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

// A list file's bytes with one more record line; a last line left without its
// line end gets CR LF first, so that the two records do not merge.
QByteArray withRecordAdded(const QByteArray &bytes, const QByteArray &record);

// Largest list files the library reads: anything past these is damage, and
// reading it would stall the program.
constexpr qint64 MaxListBytes = 4 * 1024 * 1024;
constexpr qsizetype MaxListRecords = 10'000;

// A French message naming the first list file past those limits, or empty.
// The file is not changed.
QString listingRefusal(core::FileStore &files);
// The same for one list file of that size, and of those bytes when read already.
QString listRefusal(const QString &name, std::optional<qint64> size, const QByteArray *bytes);

// Both lists for a window, each file read once; nothing, with the French
// reason in refusal, when a list is past the limits.
std::optional<Listing> readListingWithinLimits(core::FileStore &files, QString &refusal);

// The sizes and times of both list files, to tell cheaply whether another
// program changed them since they were listed.
QString listingStamp(core::FileStore &files);

// Why a change is refused while another tracelia holds the library, and when
// the route chosen is no longer what the lists on disk hold.
QString busyLibraryMessage();
QString changedLibraryMessage();

} // namespace library
