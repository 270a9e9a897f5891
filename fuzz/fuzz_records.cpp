// Fuzz target for the record reader: any bytes read as a list file, a points
// file or a list line must give records without a crash or a hang, what is
// written back from them must read back the same, and records added after them
// must not merge with their last line.
#include "core/FileStore.h"
#include "library/LibraryFiles.h"
#include "library/Records.h"
#include "library/ReportFile.h"

#include <QMap>

#include <cstdint>
#include <cstdlib>

namespace {

// The library files in memory.
class MemoryFileStore : public core::FileStore
{
public:
    QMap<QString, QByteArray> files;

    bool exists(const QString &name) override { return files.contains(name); }
    bool remove(const QString &name) override { return files.remove(name), true; }
    bool rename(const QString &from, const QString &to) override
    {
        if (!files.contains(from) || files.contains(to))
            return false;
        files.insert(to, files.take(from));
        return true;
    }
    bool copy(const QString &from, const QString &to) override
    {
        if (!files.contains(from))
            return false;
        files.insert(to, files.value(from));
        return true;
    }
    std::optional<QByteArray> read(const QString &name) override
    {
        if (!files.contains(name))
            return std::nullopt;
        return files.value(name);
    }
    bool write(const QString &name, const QByteArray &bytes) override
    {
        return files.insert(name, bytes), true;
    }
    bool append(const QString &name, const QByteArray &bytes) override
    {
        return files[name].append(bytes), true;
    }
    bool truncate(const QString &name, qint64 size) override
    {
        if (!files.contains(name) || files[name].size() < size)
            return false;
        return files[name].truncate(qsizetype(size)), true;
    }
    std::optional<qint64> size(const QString &name) override
    {
        if (!files.contains(name))
            return std::nullopt;
        return files.value(name).size();
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // The same bytes as both list files and as a points file.
    MemoryFileStore store;
    store.files.insert(library::indexFileName(), bytes);
    store.files.insert(library::nameFileName(), bytes);
    store.files.insert(QStringLiteral("profil2"), bytes);
    QString error;
    const std::optional<library::Listing> listing =
        library::readListing(store, error, library::ListReading::WithBackups);
    if (listing) {
        for (const QString &line : listing->indexLines)
            (void)library::pickProfile(store, line);
        for (const QString &line : listing->nameLines)
            (void)library::twoDigitText(library::lineTail(line));
    }
    const library::PickedProfile picked = library::pickProfile(store, QStringLiteral("02 : 51"));
    if (picked.route.size() > route::MaxPoints)
        std::abort();
    (void)library::pointLines(store, 2);
    (void)library::newProfileNumber(library::parseRecords(bytes));

    // Writing normalises once (blank-only records vanish, fields that would
    // break the line are quoted); after that, writing and reading are stable.
    const QList<library::Record> records = library::parseRecords(bytes);
    const QList<library::Record> once = library::parseRecords(library::encodeRecords(records));
    const QList<library::Record> twice = library::parseRecords(library::encodeRecords(once));
    if (once != twice)
        std::abort();

    // A report added after the same bytes: its records come whole after theirs.
    const QString report = QStringLiteral("it305.txt");
    const QStringList lines{QStringLiteral("Le : 4 / 1 / 2001 à 14 / 30 / 5"), QString()};
    store.files.insert(report, bytes);
    if (!library::appendReport(store, report, lines) ||
        library::parseRecords(store.files.value(report)).size() != records.size() + lines.size())
        std::abort();
    return 0;
}
