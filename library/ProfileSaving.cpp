// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/ProfileSaving.h"

#include "core/TextValues.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySwitch.h"
#include "library/Records.h"

namespace library {

namespace {

const QString LineFeed = QStringLiteral("\n");

// The default suits failures met before any file is touched; after a commit, the caller passes
// what restored() answers.
QString notSaved(const QString &reason, bool restored = true)
{
    return changeFailure(reason, QStringLiteral("L'itinéraire n'a pas été enregistré !"), restored);
}

// A list file's bytes with one more record line.
QByteArray withRecordAdded(const QByteArray &bytes, const Record &record)
{
    // A list whose last line was left open gets its line end first, otherwise the new record would
    // run into it: "1,5" then gives "1,5", a line end, and "2,7" on a line of its own.
    return bytes + lineEndBefore(bytes) + encodeRecord(record);
}

} // namespace

QString storedProfileName(const QString &given, const QDateTime &now)
{
    // The format has no am/pm marker, so hh counts 24 hours: three in the afternoon is written 15.
    return given + QStringLiteral(" -> ") + now.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

SavePreparation prepareSave(core::FileStore &files, const QString &name, const route::Route &route,
                            int gridRows, const QLocale &locale)
{
    SavePreparation preparation;
    // The new number comes from both lists; a list that is there but cannot be
    // read would give a number already in use, so nothing is offered then.
    QString error;
    const std::optional<StoredLists> lists = readLists(files, ListReading::ForChange, error);
    if (!lists) {
        preparation.error = notSaved(error);
        return preparation;
    }
    preparation.number = newProfileNumber(lists->indexRecords, lists->nameRecords);
    preparation.fileName = profileFileName(preparation.number);

    for (const route::RoutePoint &point : route.points) {
        // The line feed comes before each point, not after it, so the text begins with an empty
        // line and the length below can be added in the same way.
        preparation.summary += LineFeed + point.name + QStringLiteral(" / ") +
                               core::generalNumber(point.altitude, locale) + QStringLiteral(" / ") +
                               core::generalNumber(point.legKm, locale);
    }
    preparation.summary += LineFeed + core::generalNumber(route.lengthKm(), locale) + QStringLiteral(" kms") +
                           LineFeed + QStringLiteral(" Dans le fichier : ") + preparation.fileName;
    preparation.title = QStringLiteral("Voulez-vous enregistrer cet itinéraire : ") + name +
                        QStringLiteral(" ? ") + QString::number(gridRows) + QStringLiteral("rangées");
    return preparation;
}

SaveResult saveProfile(core::FileStore &files, const QString &name, const route::Route &route, int gridRows)
{
    SaveResult result;
    // Taken before the lists are read and held until the return. Otherwise another program using
    // the lock could save in between: both would take the same number, and this commit would write
    // its lists over the other's record.
    const core::StoreLock lock(files);
    if (!lock.held()) {
        result.error = notSaved(busyLibraryMessage(files.lockFailure()));
        return result;
    }
    QString error;
    const std::optional<StoredLists> lists = readLists(files, ListReading::ForChange, error);
    if (!lists) {
        result.error = notSaved(error);
        return result;
    }
    result.number = newProfileNumber(lists->indexRecords, lists->nameRecords);
    result.fileName = profileFileName(result.number);

    // The points file and both lists switch together.
    LibrarySwitch change;
    // replace() takes a file's whole content, so the lists are given as the bytes read plus one
    // record; existing lines are not encoded again. Profile 12 with 30 rows adds 12,30 to the
    // index, and 12,"Tour" to the names if it is called Tour.
    change.replace(result.fileName, encodeRecords(pointRecords(route)));
    change.replace(indexFileName(), withRecordAdded(lists->indexBytes, {Field::numberField(result.number),
                                                                        Field::numberField(gridRows)}));
    change.replace(nameFileName(), withRecordAdded(lists->nameBytes, {Field::numberField(result.number),
                                                                      Field::textField(name)}));
    // The outcome starts as Failed, so only a complete commit reports Saved; number and fileName
    // are already filled in when it fails.
    if (!change.commit(files)) {
        result.error = notSaved(change.error(), change.restored());
        return result;
    }
    result.outcome = SaveResult::Outcome::Saved;
    return result;
}

} // namespace library
