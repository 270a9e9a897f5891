// SPDX-License-Identifier: GPL-3.0-or-later
// The three programs started as a user or a packager would, without any display:
// what --help, --version and a wrong argument print, and with which status.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Turns a program name from the test tables into the path compiled in through a macro. Any name
// other than the first two ends up at the password program, so a new program needs its own branch
// here before it gets a row.
QString programPath(const QString &name)
{
    if (name == u"tracelia")
        return QStringLiteral(TRACELIA_PROGRAM);
    if (name == u"changor")
        return QStringLiteral(CHANGOR_PROGRAM);
    return QStringLiteral(PASSWORD_PROGRAM);
}

// Builds the complete error output expected for a wrong argument. With changor and "argument en
// trop « a.gpx »" it gives "changor : argument en trop « a.gpx »", then the line advising "changor
// --help". The final newline counts, since the whole text is compared.
QString refused(const QString &program, const QString &what)
{
    return QStringLiteral("%1 : %2\nEssayez « %1 --help » pour en savoir plus.\n").arg(program, what);
}

} // namespace

// Both tests launch the real executables through start(), then look at exit status and output.
// They share one private home that is not emptied between rows, so a file left by one run also
// fails the answers() rows that follow.
class TestPrograms : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_home;

    // No display at all, and Qt asked for X11: a program that opened a window,
    // or only started Qt's GUI, would abort instead of answering.
    QProcessEnvironment withoutDisplay() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // This replaces an inherited value such as offscreen, with which a GUI could start without
        // a display and go unnoticed.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.insert(QStringLiteral("HOME"), m_home.path());
        // The data and config folders are named but not created, so finding one later means that a
        // program made it.
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        return environment;
    }

    // Runs a program to its end and leaves its exit code and output for the caller to read. A
    // failed QVERIFY returns from this helper alone, which is why callers look at
    // currentTestFailed() before going on.
    void start(QProcess &process, const QString &program, const QStringList &arguments)
    {
        process.setProcessEnvironment(withoutDisplay());
        process.start(programPath(program), arguments);
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        process.closeWriteChannel(); // tracelia-motdepasse would otherwise wait for a password
        // A program that entered an event loop would still be running after these 60 seconds.
        QVERIFY2(process.waitForFinished(60000), "the program did not end by itself");
        // An exit code has a meaning only after a normal exit; an abort is caught here.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    }

private slots:
    void initTestCase() { QVERIFY(m_home.isValid()); }

    // An empty firstLine or err stands for a stream that must stay empty. Status 0 goes with an
    // answer, 2 with a refused argument.
    void answers_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("err");
        const QString version = QString::fromLatin1(TRACELIA_EXPECTED_VERSION);
        for (const QString &program : {u"tracelia"_s, u"changor"_s, u"tracelia-motdepasse"_s}) {
            const QString synopsis = program == u"tracelia" ? QStringLiteral("[OPTION] [FICHIER.gpx]")
                                                            : QStringLiteral("[OPTION]");
            const QString usage = QStringLiteral("Usage : %1 %2").arg(program, synopsis);
            const QByteArray name = program.toUtf8();
            QTest::addRow("%s --help", name.constData())
                << program << QStringList{"--help"} << 0 << usage << QString();
            QTest::addRow("%s -h", name.constData())
                << program << QStringList{"-h"} << 0 << usage << QString();
            QTest::addRow("%s --version", name.constData())
                << program << QStringList{"--version"} << 0 << program + u' ' + version << QString();
            QTest::addRow("%s --bogus", name.constData())
                << program << QStringList{"--bogus"} << 2 << QString()
                << refused(program, QStringLiteral("option inconnue « --bogus »"));
        }
        // The first file is acceptable to tracelia, so the message has to name the second.
        QTest::newRow("tracelia, two files")
            << u"tracelia"_s << QStringList{"a.gpx", "b.gpx"} << 2 << QString()
            << refused(u"tracelia"_s, u"argument en trop « b.gpx »"_s);
        QTest::newRow("changor, a file") << u"changor"_s << QStringList{"a.gpx"} << 2 << QString()
                                         << refused(u"changor"_s, u"argument en trop « a.gpx »"_s);
        QTest::newRow("tracelia-motdepasse, a password as argument")
            << u"tracelia-motdepasse"_s << QStringList{"secret"} << 2 << QString()
            << refused(u"tracelia-motdepasse"_s, u"argument en trop « secret »"_s);
        // QGuiApplication takes -platform out of the arguments for itself, so this refusal
        // requires the program to judge them before Qt's GUI sees them.
        QTest::newRow("tracelia, a Qt option")
            << u"tracelia"_s << QStringList{"-platform", "offscreen"} << 2 << QString()
            << refused(u"tracelia"_s, u"option inconnue « -platform »"_s);
    }

    void answers()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(QString, firstLine);
        QProcess process;
        start(process, program, arguments);
        if (QTest::currentTestFailed())
            return;
        QTEST(process.exitCode(), "status");
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(out.section(u'\n', 0, 0), firstLine);
        // Output starting with a blank line also has an empty first line; comparing emptiness
        // makes sure that a refusal prints nothing at all here.
        QCOMPARE(out.isEmpty(), firstLine.isEmpty());
        QTEST(QString::fromUtf8(process.readAllStandardError()), "err");
        // Nothing was made: neither tracelia's data folder nor any setting.
        QCOMPARE(QDir(m_home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
    }

    // A full disk under the usage is said, and the status is not a success.
    void unwritableOutput_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("tracelia") << u"tracelia"_s;
        QTest::newRow("changor") << u"changor"_s;
        QTest::newRow("tracelia-motdepasse") << u"tracelia-motdepasse"_s;
    }

    void unwritableOutput()
    {
        QFETCH(QString, program);
        if (!QFile::exists(QStringLiteral("/dev/full")))
            QSKIP("no /dev/full here");
        QProcess process;
        // Writes to /dev/full fail as on a full disk. The redirection has to be set before the
        // process starts, and standard error stays readable through its pipe.
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        start(process, program, {QStringLiteral("--help")});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(process.exitCode(), 1);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 program + u" : la sortie standard n'a pas pu être écrite.\n"_s);
    }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
