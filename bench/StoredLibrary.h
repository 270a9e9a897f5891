// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stored library for the benchmarks, written as the program saves one.
#include "library/LibraryFiles.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace bench {

inline void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The two lists of routes 2 to count + 1, in folder.
inline void writeLists(const QDir &folder, int count)
{
    QByteArray index;
    QByteArray names;
    for (int n = 2; n < count + 2; ++n) {
        index += QByteArray::number(n) + ",7\r\n";
        names += QByteArray::number(n) + ",\"Itin\xE9raire " + QByteArray::number(n - 1) +
                 " -> 22/12/2026 17:00:00\"\r\n";
    }
    writeFile(folder.filePath(library::indexFileName()), index);
    writeFile(folder.filePath(library::nameFileName()), names);
}

// The same lists with each route's points file, six points each.
inline void writeLibrary(const QDir &folder, int count)
{
    const QByteArray points = "\"M Parc \",1470,0\r\n\"Suyen\",1600,1.5\r\n\"Peyre\",2295,6.5\r\n"
                              "\"Camplano\",2140,1\r\n\"Pas\",2000,5\r\n\"Sallent\",1305,6\r\n";
    for (int n = 2; n < count + 2; ++n)
        writeFile(folder.filePath(library::profileFileName(n)), points);
    writeLists(folder, count);
}

} // namespace bench
