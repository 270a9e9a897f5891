// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/CommandLine.h"

#include <QtTest>

#include <sstream>

using apps::CommandLine;
using apps::ProgramUsage;

namespace {

// Checks how readCommandLine sorts arguments into operands, immediate endings and refusals, and
// which stream each text goes to. String streams take the place of the standard ones, so every
// test can compare what was printed. The data tables hold Qt strings, which toStd and toQt convert
// on the way in and out. The last field of these two usages is the number of files accepted, 1 or
// 0, and the refusal rows depend on that difference.
const ProgramUsage oneFile{"prog", "[OPTION] [FICHIER]", "Fait une chose.\n", 1};
const ProgramUsage noFile{"prog", "[OPTION]", "Fait une chose.\n", 0};

// Converts through UTF-8, so accented file names in the rows reach the parser unchanged.
std::vector<std::string> toStd(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &item : list)
        out.push_back(item.toStdString());
    return out;
}

// The way back from toStd, needed because QTEST compares against a column of type QStringList.
QStringList toQt(const std::vector<std::string> &list)
{
    QStringList out;
    for (const std::string &item : list)
        out << QString::fromStdString(item);
    return out;
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    // What the program goes on with: nothing is printed.
    void runs_data()
    {
        // The column types must match those that runs() fetches, or the test stops at the fetch.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("operands");
        QTest::newRow("nothing") << QStringList{} << QStringList{};
        QTest::newRow("one file") << QStringList{"route.gpx"} << QStringList{"route.gpx"};
        QTest::newRow("a file named like an option, after --")
            << QStringList{"--", "-route.gpx"} << QStringList{"-route.gpx"};
        QTest::newRow("--help as a file name, after --")
            << QStringList{"--", "--help"} << QStringList{"--help"};
        // A dash with nothing after it is an operand, not an option without a letter.
        QTest::newRow("a lone dash is a file") << QStringList{"-"} << QStringList{"-"};
        QTest::newRow("a file with blanks and accents")
            << QStringList{"Crête du Mont Aiguille.gpx"} << QStringList{"Crête du Mont Aiguille.gpx"};
    }

    void runs()
    {
        QFETCH(QStringList, arguments);
        std::ostringstream out, err;
        // The rows start at the first real argument: the program's name is not part of the list,
        // it comes from the usage.
        const CommandLine command = apps::readCommandLine(toStd(arguments), oneFile, out, err);
        QVERIFY(command.run);
        QTEST(toQt(command.operands), "operands");
        QCOMPARE(out.str(), std::string());
        QCOMPARE(err.str(), std::string());
    }

    // What ends the program at once: the status and what each stream got.
    void ends_data()
    {
        // outStart is only the beginning of the standard output, because the usage goes on with
        // its option list; err is compared whole.
        QTest::addColumn<bool>("acceptsFile");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outStart");
        QTest::addColumn<QString>("err");
        const QString usage = QStringLiteral("Usage : prog [OPTION] [FICHIER]\nFait une chose.\n");
        const QString version =
            QStringLiteral("prog %1\n").arg(QString::fromLatin1(TRACELIA_EXPECTED_VERSION));
        // The complete error text of a refusal: the reason, then the hint to use --help. Being
        // complete, it also proves that nothing else went to the error stream.
        const auto refused = [](const QString &what) {
            return QStringLiteral("prog : %1\nEssayez « prog --help » pour en savoir plus.\n").arg(what);
        };
        QTest::newRow("help") << true << QStringList{"--help"} << 0 << usage << QString();
        QTest::newRow("short help") << true << QStringList{"-h"} << 0 << usage << QString();
        QTest::newRow("help after a file")
            << true << QStringList{"route.gpx", "--help"} << 0 << usage << QString();
        // Options count in the order given. Here --help comes first and ends the program with 0
        // before --bavard is looked at; the row with the two swapped ends with 2.
        QTest::newRow("help before a wrong option")
            << true << QStringList{"--help", "--bavard"} << 0 << usage << QString();
        // Surplus files must not be refused while options may still follow: the second file is
        // already one too many, yet the later -h wins.
        QTest::newRow("help beside too many files")
            << true << QStringList{"a.gpx", "b.gpx", "-h"} << 0 << usage << QString();
        QTest::newRow("version") << true << QStringList{"--version"} << 0 << version << QString();
        QTest::newRow("wrong option before help") << true << QStringList{"--bavard", "--help"} << 2
                                                  << QString() << refused("option inconnue « --bavard »");
        // An option is matched as a whole word, so neither a value after it nor two short options
        // joined together are accepted.
        QTest::newRow("help with a value") << true << QStringList{"--help=oui"} << 2 << QString()
                                           << refused("option inconnue « --help=oui »");
        QTest::newRow("short options run together")
            << true << QStringList{"-hv"} << 2 << QString() << refused("option inconnue « -hv »");
        QTest::newRow("one file too many") << true << QStringList{"a.gpx", "b.gpx"} << 2 << QString()
                                           << refused("argument en trop « b.gpx »");
        QTest::newRow("a file where none is taken")
            << false << QStringList{"a.gpx"} << 2 << QString() << refused("argument en trop « a.gpx »");
        // The first -- ends the options and the second is then an operand. With noFile, which
        // accepts none, the refusal that quotes it shows that it was counted as a file.
        QTest::newRow("the second -- is a file")
            << false << QStringList{"--", "--"} << 2 << QString() << refused("argument en trop « -- »");
    }

    void ends()
    {
        QFETCH(bool, acceptsFile);
        QFETCH(QStringList, arguments);
        QFETCH(QString, outStart);
        std::ostringstream out, err;
        const CommandLine command =
            apps::readCommandLine(toStd(arguments), acceptsFile ? oneFile : noFile, out, err);
        QVERIFY(!command.run);
        QTEST(command.exitStatus, "status");
        const QString printed = QString::fromStdString(out.str());
        QVERIFY2(printed.startsWith(outStart), qPrintable(printed));
        // Every string starts with an empty one, so the check above passes for any output when
        // outStart is empty. This comparison makes the refusal rows fail if something was printed
        // on standard output.
        QCOMPARE(printed.isEmpty(), outStart.isEmpty());
        QTEST(QString::fromStdString(err.str()), "err");
    }

    // The usage names both options; the version names the licence.
    void texts()
    {
        std::ostringstream help, version, err;
        // Each text gets its own stream, so that a phrase found in one cannot come from the other.
        apps::readCommandLine({"--help"}, oneFile, help, err);
        apps::readCommandLine({"--version"}, oneFile, version, err);
        QVERIFY(QString::fromStdString(help.str()).contains(QStringLiteral("-h, --help")));
        QVERIFY(QString::fromStdString(help.str()).contains(QStringLiteral("--version")));
        QVERIFY(QString::fromStdString(version.str())
                    .contains(QStringLiteral("GNU GPL version 3 ou ultérieure")));
    }

    // A usage that cannot be written (a full disk, a closed pipe) is not a success.
    void unwritableOutput()
    {
        std::ostringstream out, err;
        // With the bad bit set beforehand every insertion into the stream fails, which imitates
        // the unwritable output without needing a real device.
        out.setstate(std::ios::badbit);
        const CommandLine command = apps::readCommandLine({"--help"}, oneFile, out, err);
        QVERIFY(!command.run);
        // Status 1 sets a failed write apart from the 2 of a wrong command line and the 0 of a
        // help text that was printed.
        QCOMPARE(command.exitStatus, 1);
        QCOMPARE(QString::fromStdString(err.str()),
                 QStringLiteral("prog : la sortie standard n'a pas pu être écrite.\n"));
    }
};

// No application object is created; the tests use only strings and streams.
QTEST_APPLESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
