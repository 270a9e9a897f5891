#include "library/ProfileSaving.h"

#include "core/TextValues.h"
#include "library/LibraryFiles.h"
#include "library/LibrarySwitch.h"
#include "library/Records.h"

namespace library {

namespace {

using core::MessageService;

const QString LineFeed = QStringLiteral("\n");

void showFailure(MessageService &messages, const QString &error, bool restored)
{
    QString text = error + LineFeed + QStringLiteral("L'itinéraire n'a pas été enregistré !");
    if (!restored)
        text +=
            LineFeed + QStringLiteral("Les fichiers de la bibliothèque n'ont pas pu être remis en l'état.");
    messages.message(
        MessageService::Box{text, MessageService::Buttons::Ok, {}, MessageService::Icon::Exclamation, {}});
}

// Both list files as they are now (empty when missing), or the French reason
// why a list cannot take a new record: unreadable, or past the limits.
QString readLists(core::FileStore &files, std::optional<QByteArray> (&lists)[2])
{
    const QString listNames[2] = {indexFileName(), nameFileName()};
    for (int i = 0; i < 2; ++i) {
        if (!files.exists(listNames[i])) {
            lists[i] = QByteArray();
            continue;
        }
        // A list past the limits is damage: nothing is added to it.
        const std::optional<qint64> size = files.size(listNames[i]);
        QString error = listRefusal(listNames[i], size, nullptr);
        if (error.isEmpty()) {
            lists[i] = files.read(listNames[i]);
            error = lists[i] ? listRefusal(listNames[i], size, &*lists[i])
                             : QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(listNames[i]);
        }
        if (!error.isEmpty())
            return error;
    }
    return QString();
}

} // namespace

QString askProfileName(core::MessageService &messages, const core::Clock &clock, const QString &suggested)
{
    const QString answer =
        messages.input(MessageService::Input{QStringLiteral("Donnez un nom à cet itinéraire ! "),
                                             QStringLiteral("Tracelia 2001"),
                                             suggested,
                                             {},
                                             false});
    return answer + QStringLiteral(" -> ") + clock.now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
}

SaveResult saveProfile(core::FileStore &files, core::MessageService &messages, const QString &name,
                       const QList<RoutePoint> &points, int gridRows, const QLocale &locale)
{
    SaveResult result;

    QString summary;
    double total = 0.0;
    for (const RoutePoint &point : points) {
        summary += LineFeed + point.name + QStringLiteral(" / ") +
                   core::generalNumber(point.altitude, locale) + QStringLiteral(" / ") +
                   core::generalNumber(point.distance, locale);
        total += point.distance;
    }
    summary += LineFeed + core::generalNumber(total, locale) + QStringLiteral(" kms");

    // The new number comes from both lists; a list that is there but cannot be
    // read would give a number already in use, so nothing is saved then.
    result.lastFile = indexFileName();
    std::optional<QByteArray> lists[2];
    if (const QString error = readLists(files, lists); !error.isEmpty()) {
        result.outcome = SaveResult::Outcome::Failed;
        showFailure(messages, error, true);
        return result;
    }
    const QList<Record> index = parseRecords(*lists[0]);
    const QList<Record> names = parseRecords(*lists[1]);
    result.number = newProfileNumber(index, names);
    result.fileName = profileFileName(result.number);
    result.lastFile = result.fileName;
    summary += LineFeed + QStringLiteral(" Dans le fichier : ") + result.fileName;

    const QString title = QStringLiteral("Voulez-vous enregistrer cet itinéraire : ") + name +
                          QStringLiteral(" ? ") + QString::number(gridRows) + QStringLiteral("rangées");
    const auto answer = messages.message(
        MessageService::Box{summary, MessageService::Buttons::YesNo, title, MessageService::Icon::None, {}});
    if (answer != MessageService::Answer::Yes) {
        messages.message(QStringLiteral(" Enregistrement du fichier ") + result.fileName +
                         QStringLiteral(" annulé !"));
        result.outcome = SaveResult::Outcome::Declined;
        return result;
    }

    // Another tracelia may have saved while the question was open: the number
    // is taken again from the lists as they are under the lock.
    const core::StoreLock lock(files);
    if (!lock.held()) {
        result.outcome = SaveResult::Outcome::Failed;
        showFailure(messages, busyLibraryMessage(), true);
        return result;
    }
    if (const QString error = readLists(files, lists); !error.isEmpty()) {
        result.outcome = SaveResult::Outcome::Failed;
        showFailure(messages, error, true);
        return result;
    }
    result.number = newProfileNumber(parseRecords(*lists[0]), parseRecords(*lists[1]));
    result.fileName = profileFileName(result.number);

    QList<Record> pointRecords;
    for (const RoutePoint &point : points)
        pointRecords.append({Field::textField(point.name), Field::numberField(point.altitude),
                             Field::numberField(point.distance)});

    // The points file and both lists switch together.
    LibrarySwitch change;
    change.replace(result.fileName, encodeRecords(pointRecords));
    change.replace(indexFileName(),
                   withRecordAdded(*lists[0], encodeRecord({Field::numberField(result.number),
                                                            Field::numberField(gridRows)})));
    change.replace(nameFileName(), withRecordAdded(*lists[1], encodeRecord({Field::numberField(result.number),
                                                                            Field::textField(name)})));
    result.lastFile = nameFileName();
    if (!change.commit(files)) {
        result.outcome = SaveResult::Outcome::Failed;
        showFailure(messages, change.error(), change.restored());
        return result;
    }

    messages.message(QStringLiteral("Cet itinéraire n° ") + QString::number(result.number) +
                     QStringLiteral(" : ") + LineFeed + name + LineFeed +
                     QStringLiteral(" a été enregistré avec succès !"));
    result.outcome = SaveResult::Outcome::Saved;
    return result;
}

} // namespace library
