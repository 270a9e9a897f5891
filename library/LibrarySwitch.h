#pragma once

#include "core/FileStore.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// One change of the library (a save, a deletion, a renaming) made as a single
// switch. Before the first file is touched, a journal beside the library files
// holds what each of them was; the change ends by removing the journal. A
// program stopped in between leaves the journal, and the next start puts every
// file back from it: the library is always as before or as after a change,
// never a mix of both, and its files keep their names and formats.
namespace library {

QString journalFileName(); // "tracelia.journal"

class LibrarySwitch
{
public:
    // The file is to hold these bytes (created when missing).
    void replace(const QString &name, QByteArray bytes);
    // The file is to be gone (a missing file stays missing).
    void remove(const QString &name);

    // The only way a change reaches the files: makes all of it or none of it.
    // False with a French message ("Le fichier … n'a pas pu être …"); restored()
    // then tells whether the files are already back as before (otherwise the
    // next start puts them back).
    bool commit(core::FileStore &files);

    QString error() const { return m_error; }
    bool restored() const { return m_restored; }

private:
    struct Step
    {
        QString name;
        std::optional<QByteArray> bytes; // nothing: the file is removed
    };

    bool fail(QString message);

    QList<Step> m_steps;
    QString m_error;
    bool m_restored = true;
};

// Puts the library back as it was before a change that a journal shows as
// unfinished (the program stopped in the middle). True when there was none or
// it is dealt with; false when the journal stays for the next time.
bool restoreInterruptedChange(core::FileStore &files);

} // namespace library
