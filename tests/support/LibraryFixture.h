// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryFiles.h"
#include "route/Route.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A library in a temporary current folder, written from raw bytes and read
// back as a map of file name to content.
namespace fixture {

using Snapshot = QMap<QString, QByteArray>;

// A fresh temporary folder made current for one test, with the French number
// formats the program runs with. Open it from init(), close it from cleanup().
class TemporaryLibrary
{
public:
    bool open()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        if (!m_dir->isValid() || !QDir::setCurrent(m_dir->path()))
            return false;
        QLocale::setDefault(QLocale(QStringLiteral("fr_FR")));
        return true;
    }
    void close() { m_dir.reset(); }
    QString filePath(const QString &name) const { return m_dir->filePath(name); }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

inline void writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

inline QByteArray readFile(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return file.readAll();
}

// Every file of the current folder, or only the library files (without backups).
inline Snapshot snapshot(bool withBackups = true)
{
    Snapshot files;
    const auto names = QDir::current().entryList(QDir::Files);
    for (const QString &name : names) {
        if (!withBackups && name.startsWith(QLatin1String("tmp")))
            continue;
        files.insert(name, readFile(name));
    }
    return files;
}

// Profiles numbered 2 to last, each with a points file of (number - 1) points.
inline void writeLibrary(int last)
{
    QByteArray index;
    QByteArray names;
    for (int n = 2; n <= last; ++n) {
        QByteArray points;
        for (int p = 1; p < n; ++p)
            points += "\"P" + QByteArray::number(n) + "-" + QByteArray::number(p) + "\"," +
                      QByteArray::number(100 * p) + "," + QByteArray::number(p - 1) + ".5\r\n";
        writeFile("profil" + QString::number(n), points);
        index += QByteArray::number(n) + "," + QByteArray::number(n) + "\r\n";
        names +=
            QByteArray::number(n) + ",\"Route " + QByteArray::number(n) + " -> 04/01/2001 14:30:05\"\r\n";
    }
    writeFile("totprf", index);
    writeFile("nomprofi", names);
}

// The lists as a window reads them, failing the test when they are refused.
inline library::Listing listed(core::FileStore &files,
                               library::ListReading how = library::ListReading::ForWindow)
{
    QString error;
    const std::optional<library::Listing> listing = library::readListing(files, error, how);
    if (!listing)
        qFatal("lists refused: %s", qPrintable(error));
    return *listing;
}

} // namespace fixture

namespace route {

// How QCOMPARE shows a route that differs: "name/altitude/leg; …".
inline char *toString(const Route &route)
{
    QStringList points;
    for (const RoutePoint &point : route.points)
        points.append(point.name + u'/' + QString::number(point.altitude, 'g', 17) + u'/' +
                      QString::number(point.legKm, 'g', 17));
    return qstrdup(points.join(QStringLiteral("; ")).toUtf8().constData());
}

} // namespace route
