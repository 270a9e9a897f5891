#include "library/ProfileSaving.h"

#include "library/FileTransaction.h"
#include "library/LibraryFiles.h"
#include "library/Records.h"
#include "core/TextValues.h"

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

    // The new number comes from the index; an index that is there but cannot be
    // read would give a number already in use, so nothing is saved then.
    result.lastFile = indexFileName();
    QList<Record> index;
    if (files.exists(indexFileName())) {
        const std::optional<QByteArray> bytes = files.read(indexFileName());
        if (!bytes) {
            result.outcome = SaveResult::Outcome::Failed;
            showFailure(messages, QStringLiteral("Le fichier %1 n'a pas pu être lu.").arg(indexFileName()),
                        true);
            return result;
        }
        index = parseRecords(*bytes);
    }
    result.number = newProfileNumber(index);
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

    QList<Record> pointRecords;
    for (const RoutePoint &point : points)
        pointRecords.append({Field::textField(point.name), Field::numberField(point.altitude),
                             Field::numberField(point.distance)});

    // The points file first: until the index names it, it is not part of the library.
    FileTransaction changes(files);
    changes.write(result.fileName, encodeRecords(pointRecords));
    changes.append(indexFileName(),
                   encodeRecord({Field::numberField(result.number), Field::numberField(gridRows)}));
    changes.append(nameFileName(), encodeRecord({Field::numberField(result.number), Field::textField(name)}));
    result.lastFile = nameFileName();
    if (changes.failed()) {
        result.outcome = SaveResult::Outcome::Failed;
        showFailure(messages, changes.error(), changes.rollBack());
        return result;
    }

    messages.message(QStringLiteral("Cet itinéraire n° ") + QString::number(result.number) +
                     QStringLiteral(" : ") + LineFeed + name + LineFeed +
                     QStringLiteral(" a été enregistré avec succès !"));
    result.outcome = SaveResult::Outcome::Saved;
    return result;
}

} // namespace library
