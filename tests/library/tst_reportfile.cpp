// SPDX-License-Identifier: GPL-3.0-or-later
// The text report's lines written as records at the end of its file.
#include "library/ReportFile.h"

#include "core/DiskFileStore.h"
#include "tests/support/FaultyFileStore.h"
#include "tests/support/SampleReport.h"

#include <QtTest>

using namespace library;
using namespace Qt::StringLiterals;

namespace {

QByteArray contents(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

} // namespace

class TestReportFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir::setCurrent(m_dir->path()));
    }

    // One quoted field a line, in Windows-1252, each line ended by CR LF.
    void records_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("report") << QStringList{u"Le : 5 / 3 / 2001 à 14 / 30 / 5"_s, u"03 : Tour du lac"_s,
                                               u"Durée de marche : 6 h 05"_s}
                                << QByteArray("\"Le : 5 / 3 / 2001 \xE0 14 / 30 / 5\"\r\n"
                                              "\"03 : Tour du lac\"\r\n"
                                              "\"Dur\xE9"
                                              "e de marche : 6 h 05\"\r\n");
        QTest::newRow("empty line") << QStringList{u"Le : 12 / 10 / 2001 à 9 / 5 / 7"_s, QString()}
                                    << QByteArray("\"Le : 12 / 10 / 2001 \xE0 9 / 5 / 7\"\r\n\"\"\r\n");
        // A double quote would end the field early: it becomes the typographic one.
        QTest::newRow("double quote")
            << QStringList{u"Col \"Haut\""_s} << QByteArray("\"Col \x94Haut\x94\"\r\n");
        QTest::newRow("no line") << QStringList{} << QByteArray();
        QTest::newRow("sample report with its sheet")
            << fixture::sampleReportLines() << fixture::sampleReportFile;
    }
    void records()
    {
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, bytes);
        core::DiskFileStore files;
        QVERIFY(appendReport(files, u"it305.txt"_s, lines));
        QCOMPARE(contents(u"it305.txt"_s), bytes);
    }

    // Reports of the same minute and second share a file; a last line left
    // open by another program is closed first.
    void appendsToTheEnd()
    {
        core::DiskFileStore files;
        QVERIFY(appendReport(files, u"it305.txt"_s, {u"a"_s, u"un"_s}));
        QVERIFY(appendReport(files, u"it305.txt"_s, {u"b"_s}));
        QCOMPARE(contents(u"it305.txt"_s), QByteArray("\"a\"\r\n\"un\"\r\n\"b\"\r\n"));

        QFile open(u"it57.txt"_s);
        QVERIFY(open.open(QIODevice::WriteOnly) && open.write("\"x\"") == 3);
        open.close();
        QVERIFY(appendReport(files, u"it57.txt"_s, {u"y"_s}));
        QCOMPARE(contents(u"it57.txt"_s), QByteArray("\"x\"\r\n\"y\"\r\n"));
    }

    void unwritableFile()
    {
        core::DiskFileStore files;
        QVERIFY(!appendReport(files, u"missing-folder/it305.txt"_s, {u"x"_s}));
        QVERIFY(QDir().mkdir(u"it305.txt"_s));
        QVERIFY(!appendReport(files, u"it305.txt"_s, {u"x"_s}));

        // A failing append leaves the file as it was.
        QVERIFY(appendReport(files, u"it57.txt"_s, {u"a"_s}));
        core::FaultyFileStore faulty(files);
        faulty.failAt(1);
        QVERIFY(!appendReport(faulty, u"it57.txt"_s, {u"b"_s}));
        QCOMPARE(contents(u"it57.txt"_s), QByteArray("\"a\"\r\n"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(TestReportFile)
#include "tst_reportfile.moc"
