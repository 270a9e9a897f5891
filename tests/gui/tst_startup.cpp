// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mainwindow/TraceliaApplication.h"
#include "gui/widgets/ListLines.h"
#include "tests/support/LibraryFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

// The program's start in its own folder: what a stopped change left is taken
// back before the lists are read, and a start with nothing to take back
// writes nothing to the folder.
class TestStartUp : public QObject
{
    Q_OBJECT

    static QString folder(const QTemporaryDir &home)
    {
        return home.filePath(QStringLiteral("data/tracelia/tracelia"));
    }

    static QStringList shownLines(const char *list)
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *found = window->findChild<QListWidget *>(QString::fromLatin1(list)))
                return gui::listLines(found);
        }
        return {};
    }

private slots:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("tracelia"));
        QCoreApplication::setOrganizationName(QStringLiteral("tracelia"));
    }

    void init()
    {
        m_previous = QDir::currentPath();
        m_home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_DATA_HOME", m_home->filePath(QStringLiteral("data")).toLocal8Bit());
        qputenv("XDG_CONFIG_HOME", m_home->filePath(QStringLiteral("config")).toLocal8Bit());
        QVERIFY(QDir().mkpath(folder(*m_home)));
        QVERIFY(QDir::setCurrent(folder(*m_home)));
        fixture::writeFile("totprf", "2,3\r\n3,4\r\n");
        fixture::writeFile("nomprofi", "2,\"Deux\"\r\n3,\"Trois\"\r\n");
        fixture::writeFile("profil2", "\"A\",1000,0\r\n\"B\",1500,2.5\r\n");
        fixture::writeFile("profil3", "\"C\",800,0\r\n\"D\",900,1\r\n\"E\",700,1.25\r\n");
    }

    void cleanup()
    {
        QDir::setCurrent(m_previous);
        m_home.reset();
    }

    // A deletion of route 2 stopped after the index was rewritten: the
    // journal holds the index as it was, and the program lists it whole again.
    void stoppedChangeTakenBack()
    {
        const QByteArray formerIndex = "2,3\r\n3,4\r\n";
        fixture::writeFile("totprf", "\"02\",\"04\"\r\n");
        fixture::writeFile("tracelia.journal", "tracelia journal 1\ntotprf\n" +
                                                   QByteArray::number(formerIndex.size()) + "\n" +
                                                   formerIndex + "\nfin\n");
        gui::TraceliaApplication program;
        QVERIFY(program.startUp());
        QCOMPARE(shownLines("Liste3"), (QStringList{"02 : 03", "03 : 04"}));
        QCOMPARE(shownLines("Liste4"), (QStringList{"02 : Deux", "03 : Trois"}));
        QCOMPARE(fixture::readFile("totprf"), formerIndex);
        QVERIFY(!QFile::exists("tracelia.journal"));
    }

    // Even a lock file that a program left as it died stays as it is: the
    // lock is taken only to take a change back.
    void startWithNothingToTakeBack_data()
    {
        QTest::addColumn<QByteArray>("leftLock");
        QTest::newRow("no lock file") << QByteArray();
        QTest::newRow("a dead program's lock file") << QByteArray("999999\ntracelia\nnowhere\n");
    }

    void startWithNothingToTakeBack()
    {
        QFETCH(QByteArray, leftLock);
        if (!leftLock.isEmpty()) {
            fixture::writeFile("tracelia.lock", leftLock);
            // Older than any change takes: another program would take it over.
            QFile lock("tracelia.lock");
            QVERIFY(lock.open(QIODevice::ReadWrite));
            QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                     QFileDevice::FileModificationTime));
        }
        const fixture::Snapshot before = fixture::snapshot();
        gui::TraceliaApplication program;
        QVERIFY(program.startUp());
        QCOMPARE(shownLines("Liste3"), (QStringList{"02 : 03", "03 : 04"}));
        QCOMPARE(fixture::snapshot(), before);
    }

private:
    QString m_previous;
    std::unique_ptr<QTemporaryDir> m_home;
};

QTEST_MAIN(TestStartUp)
#include "tst_startup.moc"
