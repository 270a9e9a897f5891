// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The program's own folder, where every bare file name of a run resolves.
class TestProgramFolder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tracelia"));
        QCoreApplication::setOrganizationName(QStringLiteral("tracelia"));
    }

    void enteredWhenItCanBeMade()
    {
        QTemporaryDir data;
        qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
        const QString before = QDir::currentPath();
        QVERIFY(core::enterProgramFolder());
        QCOMPARE(QDir::currentPath(), data.path() + QStringLiteral("/tracelia/tracelia"));
        QDir::setCurrent(before);
    }

    // A data folder that cannot be made (here a file stands in its way) is
    // said, and the current folder stays where the program started.
    void refusedWhenItCannotBeMade()
    {
        QTemporaryDir data;
        QFile blocker(data.filePath(QStringLiteral("share")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        qputenv("XDG_DATA_HOME", blocker.fileName().toLocal8Bit());
        const QString before = QDir::currentPath();
        QVERIFY(!core::enterProgramFolder());
        QCOMPARE(QDir::currentPath(), before);
    }
};

QTEST_GUILESS_MAIN(TestProgramFolder)
#include "tst_programfolder.moc"
