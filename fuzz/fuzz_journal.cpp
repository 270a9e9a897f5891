// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the journal of library changes. An odd first byte: the
// other bytes are the journal a stopped change left, which is either used
// whole (the files go back, only under library names) or set aside untouched,
// never half used. An even one: the other bytes, split at zero bytes, are the
// new contents of up to four library files (empty: removed), changed in one
// switch by a program killed at the step the first byte names; after the next
// start the library is as after the change if it said so, else as before.
#include "MemoryFileStore.h"

#include "library/LibrarySwitch.h"

#include <cstdint>
#include <cstdlib>

namespace {

using Files = QMap<QString, QByteArray>;
using Outcome = library::Restoration::Outcome;

const Files Library{{QStringLiteral("totprf"), "2,2\r\n"},
                    {QStringLiteral("nomprofi"), "2,\"A\"\r\n"},
                    {QStringLiteral("profil2"), "\"A\",1000,0\r\n\"B\",1200,1.5\r\n"}};
const QString Names[] = {QStringLiteral("totprf"), QStringLiteral("nomprofi"), QStringLiteral("profil2"),
                         QStringLiteral("profil3")};

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool plainName(const QString &name)
{
    for (const QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return !name.isEmpty();
}

void journalAsFound(const QByteArray &journal)
{
    fuzz::MemoryFileStore store;
    store.files = Library;
    store.files.insert(library::journalFileName(), journal);
    const library::Restoration restoration = library::restoreInterruptedChange(store);
    if (restoration.outcome == Outcome::SetAside) {
        Files expected = Library;
        expected.insert(library::setAsideJournalName(std::nullopt), journal);
        check(store.files == expected && !restoration.message.isEmpty());
        return;
    }
    // Nothing fails in memory: whatever is not set aside is taken back.
    check(restoration.outcome == Outcome::Restored && restoration.message.isEmpty());
    for (auto it = store.files.cbegin(); it != store.files.cend(); ++it)
        check(plainName(it.key()));
    check(library::restoreInterruptedChange(store).outcome == Outcome::NothingPending);
}

void stoppedChange(int stopAt, const QByteArray &contents)
{
    const QList<QByteArray> pieces = contents.split('\0');
    library::LibrarySwitch change;
    Files after = Library;
    for (qsizetype i = 0; i < std::min<qsizetype>(pieces.size(), 4); ++i) {
        if (pieces[i].isEmpty()) {
            change.remove(Names[i]);
            after.remove(Names[i]);
        } else {
            change.replace(Names[i], pieces[i]);
            after.insert(Names[i], pieces[i]);
        }
    }
    fuzz::MemoryFileStore store;
    store.files = Library;
    store.stopAt = stopAt;
    const bool done = change.commit(store);
    check(done || !change.error().isEmpty());

    // The next start, on a disk that works again.
    fuzz::MemoryFileStore next;
    next.files = store.files;
    const library::Restoration restoration = library::restoreInterruptedChange(next);
    check(restoration.outcome == Outcome::NothingPending || restoration.outcome == Outcome::Restored);
    check(next.files == (done ? after : Library));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    if (data[0] & 1)
        journalAsFound(rest);
    else
        stoppedChange(data[0] >> 1, rest);
    return 0;
}
