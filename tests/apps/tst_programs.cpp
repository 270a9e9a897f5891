// SPDX-License-Identifier: GPL-3.0-or-later
// The three programs started as a user or a packager would, without any display:
// what --help, --version and a wrong argument print, and with which status. Then
// tracelia and changor in a session of their users' locale, typed into through
// their windows by the window driver (tests/apps/driver), and what they show.
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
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

const QString French = QStringLiteral("fr_FR.UTF-8");
const QString Plain = QStringLiteral("C.UTF-8");

// The lines below are written with French decimal commas; a C session shows full stops.
QStringList withSeparator(QStringList lines, const QString &locale)
{
    if (locale != French)
        lines.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
    return lines;
}

// The sample route, its second leg typed as 2.5 km, walked at V1 4.5, V2 3.5 and
// V3 2.5 km/h from 9 h with 7.5 min of pause at point 3. By hand: 2.5 km up 130 m
// is 5.2 % (V2), 42.857 min; 6.5 km up 695 m is 10.7 % (V3), 156 min, so 12 h 18.857
// at point 3 and 12 h 26.357 after the pause; 1 km down 155 m (V3) 24 min; 5 km down
// 140 m (2.8 %, V1) 66.667 min; 6 km down 695 m (V3) 144 min: 433.524 min walked.
QStringList typedItinerary(const QString &locale)
{
    return withSeparator(
        {
            u"01 : Départ.... : 1470 m"_s,
            u"01 : 1470 m 00,0 Kms 00,0 Kms  00,0 %  000,0 mn   09 h 00 mn "_s,
            u"02 : 1600 m 02,5 Kms 02,5 Kms  05,2 %  042,9 mn   09 h 42 mn "_s,
            u"03 *: 2295 m 06,5 Kms 09,0 Kms  10,7 %  198,9 mn   12 h 18 mn "_s,
            u"03 : 2295 m 06,5 Kms 09,0 Kms  10,7 %  198,9 mn   12 h 26 mn "_s,
            u"04 : 2140 m 01,0 Kms 10,0 Kms  -15,5 %  222,9 mn   12 h 50 mn "_s,
            u"05 : 2000 m 05,0 Kms 15,0 Kms  -02,8 %  289,5 mn   13 h 57 mn "_s,
            u"06 : 1305 m 06,0 Kms 21,0 Kms  -11,6 %  433,5 mn   16 h 21 mn "_s,
            u"06 : Arrivée...   : 1305 m 21,0 Kms  "_s,
        },
        locale);
}

QStringList typedSummary(const QString &locale)
{
    return withSeparator(
        {
            u"Distance : 21,00 Kms  "_s,
            u"Marche : 433,5 mn  "_s,
            u"Marche : 07 h 13 mn "_s,
            u"Arriv à : 16 h 21 mn "_s,
            u"Vit.moy. : 2,91 km/h"_s, // 21 km in 7.2254 h
            u"P % + moy. +7,95 %"_s,   // (5.2 + 10.692) / 2
            u"P % - moy. -9,96 %"_s,   // (-15.5 - 2.8 - 11.583) / 3
            u"D+ 825 m  D- 990 m"_s,
        },
        locale);
}

// A route whose legs need their decimals: 0.149, 1.5 and 6.5 km. As a points file
// of the library (Windows-1252, CR LF, full stops), and as a GPX route along the
// meridian 0.3° E whose latitudes are 149, 1649 and 8149 m of meridian arc north
// of 42.8° N (worked out on the WGS84 ellipsoid by numerical integration).
const QByteArray decimalLegsFile = QByteArrayLiteral("\"D\xe9"
                                                     "part\",1000,0\r\n"
                                                     "\"Cabane\",1012,0.149\r\n"
                                                     "\"Lac\",1040,1.5\r\n"
                                                     "\"Col\",2040,6.5\r\n");

QByteArray decimalLegsGpx()
{
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<gpx version=\"1.1\" creator=\"test\" xmlns=\"http://www.topografix.com/GPX/1/1\">\n"
               " <rte><name>Crête</name>\n"
               "  <rtept lat=\"42.800000000\" lon=\"0.3\"><ele>1000</ele><name>Départ</name></rtept>\n"
               "  <rtept lat=\"42.801341269\" lon=\"0.3\"><ele>1012</ele><name>Cabane</name></rtept>\n"
               "  <rtept lat=\"42.814843956\" lon=\"0.3\"><ele>1040</ele><name>Lac</name></rtept>\n"
               "  <rtept lat=\"42.873355231\" lon=\"0.3\"><ele>2040</ele><name>Col</name></rtept>\n"
               " </rte>\n"
               "</gpx>\n")
        .toUtf8();
}

// That route drawn with the window's first values: from 9 h at V1 5, V2 4, V3 3 km/h,
// 120 min of pause at point 4. By hand: 0.149 km up 12 m is 8.05 % (V2), 2.235 min;
// 1.5 km up 28 m is 1.87 % (V1), 18 min; 6.5 km up 1000 m is 15.4 % (V3), 130 min.
// With the start-up sample's pause of 120 min at point 4, or, as after a GPX
// file is opened, with none: the arrival two hours sooner.
enum class Pause
{
    Sample,
    None
};

QStringList decimalLegsItinerary(const QString &locale, Pause pause = Pause::Sample)
{
    QStringList lines{
        u"01 : Départ.... : 1000 m"_s,
        u"01 : 1000 m 00,0 Kms 00,0 Kms  00,0 %  000,0 mn   09 h 00 mn "_s,
        u"02 : 1012 m 00,1 Kms 00,1 Kms  08,1 %  002,2 mn   09 h 02 mn "_s,
        u"03 : 1040 m 01,5 Kms 01,6 Kms  01,9 %  020,2 mn   09 h 20 mn "_s,
        u"04 *: 2040 m 06,5 Kms 08,1 Kms  15,4 %  150,2 mn   11 h 30 mn "_s,
        u"04 : 2040 m 06,5 Kms 08,1 Kms  15,4 %  150,2 mn   13 h 30 mn "_s,
        u"04 : Arrivée...   : 2040 m 08,1 Kms  "_s,
    };
    if (pause == Pause::None) {
        lines.removeAt(4);
        lines[4] = u"04 : 2040 m 06,5 Kms 08,1 Kms  15,4 %  150,2 mn   11 h 30 mn "_s;
    }
    return withSeparator(lines, locale);
}

QStringList decimalLegsSummary(const QString &locale, Pause pause = Pause::Sample)
{
    return withSeparator(
        {
            u"Distance : 08,15 Kms  "_s,
            u"Marche : 150,2 mn  "_s,
            u"Marche : 02 h 30 mn "_s,
            pause == Pause::Sample ? u"Arriv à : 13 h 30 mn "_s : u"Arriv à : 11 h 30 mn "_s,
            u"Vit.moy. : 3,25 km/h"_s, // 8.149 km in 2.5037 h
            u"P % + moy. +8,43 %"_s,   // (8.054 + 1.867 + 15.385) / 3
            u"D+ 1040 m  D- 0 m"_s,
        },
        locale);
}

QStringList decimalLegsCells(const QString &locale)
{
    return withSeparator({u"0"_s, u"0,149"_s, u"1,5"_s, u"6,5"_s}, locale);
}

// What the window driver wrote: one JSON object a line.
using Records = QList<QJsonObject>;

// The rows of each "dump NAME" of the script, in order.
QList<QJsonArray> dumpsOf(const Records &records, const QString &name)
{
    QList<QJsonArray> dumps;
    for (const QJsonObject &record : records) {
        if (record.value(u"dump").toString() == name)
            dumps.append(record.value(u"rows").toArray());
    }
    return dumps;
}

// One column of a dump's rows: a list's lines are its column 0.
QStringList column(const QJsonArray &rows, int index, int firstRow = 0)
{
    QStringList cells;
    for (qsizetype row = firstRow; row < rows.size(); ++row)
        cells.append(rows[row].toArray().at(index).toString());
    return cells;
}

QString textOf(const Records &records, const QString &name)
{
    for (const QJsonObject &record : records) {
        if (record.value(u"dump").toString() == name)
            return record.value(u"text").toString();
    }
    return QStringLiteral("(no dump of %1)").arg(name);
}

QList<QJsonObject> boxesOf(const Records &records)
{
    QList<QJsonObject> boxes;
    for (const QJsonObject &record : records) {
        if (record.contains(u"box") || record.contains(u"input"))
            boxes.append(record);
    }
    return boxes;
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("(missing)");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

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

    // A user's session of that locale in its own home, with the window driver
    // playing the script: the program is started as a user starts it, and what it
    // showed comes back in records.
    void drive(const QString &program, const QStringList &arguments, const QString &locale,
               const QTemporaryDir &home, const QStringList &script, Records &records)
    {
        const QString scriptPath = home.filePath(QStringLiteral("script"));
        const QString outputPath = home.filePath(QStringLiteral("shown"));
        QVERIFY(writeFile(scriptPath, script.join(u'\n').toUtf8() + '\n'));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("DISPLAY"));
        environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
        environment.remove(QStringLiteral("LANGUAGE"));
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(WINDOW_DRIVER_PLUGINS));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("windowdriver"));
        environment.insert(QStringLiteral("WINDOW_DRIVER_SCRIPT"), scriptPath);
        environment.insert(QStringLiteral("WINDOW_DRIVER_OUTPUT"), outputPath);

        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process.start(programPath(program), arguments);
        QVERIFY2(process.waitForStarted(), qPrintable(process.errorString()));
        // Generous: the script waits for each step, however slow a sanitized build is.
        const bool ended = process.waitForFinished(60000);
        if (!ended)
            process.kill();
        for (const QByteArray &line : fileBytes(outputPath).split('\n')) {
            if (!line.isEmpty())
                records.append(QJsonDocument::fromJson(line).object());
        }
        for (const QJsonObject &record : records)
            QVERIFY2(!record.contains(u"error"), QJsonDocument(record).toJson(QJsonDocument::Compact));
        QVERIFY2(ended, "the script did not end the program");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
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

    // An amount typed key by key, as the user's locale writes it; the other
    // currency worked out by hand at 6.55957 francs to the euro, to the cent.
    void changorConverts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("shown");
        const QString euros = u"Texte1"_s, francs = u"Texte2"_s;
        const QString inFrancs = u"Etiquette1"_s, inEuros = u"Etiquette6"_s;
        // 12.5 × 6.55957 = 81.994625
        QTest::newRow("fr, euros with a comma") << French << euros << u"12,5"_s << inFrancs << u"81,99"_s;
        QTest::newRow("fr, euros with a full stop") << French << euros << u"12.5"_s << inFrancs << u"81,99"_s;
        // 1234.56 × 6.55957 = 8098.1827392
        QTest::newRow("fr, euros in groups") << French << euros << u"1 234,56"_s << inFrancs << u"8098,18"_s;
        // 100.5 / 6.55957 = 15.3211...
        QTest::newRow("fr, francs with a comma") << French << francs << u"100,5"_s << inEuros << u"15,32"_s;
        QTest::newRow("C, euros with a full stop") << Plain << euros << u"12.5"_s << inFrancs << u"81.99"_s;
        // Where decimals take a full stop, a comma ends the number: 12 × 6.55957 = 78.71484
        QTest::newRow("C, euros with a comma") << Plain << euros << u"12,5"_s << inFrancs << u"78.71"_s;
        QTest::newRow("C, francs with a full stop") << Plain << francs << u"100.5"_s << inEuros << u"15.32"_s;
    }

    void changorConverts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QTemporaryDir home;
        Records records;
        drive(u"changor"_s, {}, locale, home,
              {u"type "_s + box + u' ' + typed, u"dump "_s + result, u"quit"_s}, records);
        if (QTest::currentTestFailed())
            return;
        QTEST(textOf(records, result), "shown");
    }

    // Speeds, the pause and a grid cell typed with either separator, then "Traçé":
    // the itinerary and the summary read back from the window.
    void traceliaDrawsTypedValues_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("typed"); // V1, V2, V3, pause minutes, the second leg
        QTest::newRow("fr, commas") << French << QStringList{"4,5", "3,5", "2.5", "7,5", "2,5"};
        QTest::newRow("fr, full stops") << French << QStringList{"4.5", "3.5", "2,5", "7.5", "2.5"};
        QTest::newRow("C") << Plain << QStringList{"4.5", "3.5", "2.5", "7.5", "2.5"};
    }

    void traceliaDrawsTypedValues()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, typed);
        QTemporaryDir home;
        Records records;
        drive(u"tracelia"_s, {}, locale, home,
              {u"type Texte7 "_s + typed[0], u"type Texte8 "_s + typed[1], u"type Texte9 "_s + typed[2],
               u"type Texte10 "_s + typed[3], u"type Texte11 3"_s, u"cell Grille1 2 3"_s,
               u"type Grille1 "_s + typed[4], u"click Commande2"_s, u"dump Grille1"_s, u"dump Liste1"_s,
               u"dump Liste2"_s, u"quit"_s, u"answer Yes"_s}, // the typed leg: quit without saving
              records);
        if (QTest::currentTestFailed())
            return;
        // The full stop key types the locale's separator into the grid.
        QCOMPARE(column(dumpsOf(records, u"Grille1"_s).value(0), 3, 1),
                 withSeparator({u"0"_s, u"2,5"_s, u"6,5"_s, u"1"_s, u"5"_s, u"6"_s}, locale));
        QCOMPARE(column(dumpsOf(records, u"Liste1"_s).value(0), 0), typedItinerary(locale));
        QCOMPARE(column(dumpsOf(records, u"Liste2"_s).value(0), 0), typedSummary(locale));
    }

    void traceliaPicksStoredRoute_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("fr") << French;
        QTest::newRow("C") << Plain;
    }

    // A library whose points file holds decimal legs: at start-up the last stored
    // route is listed, picked and drawn with every decimal.
    void traceliaPicksStoredRoute()
    {
        QFETCH(QString, locale);
        QTemporaryDir home;
        const QString folder = home.filePath(u"data/tracelia/tracelia"_s);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(folder + u"/totprf"_s, "2,5\r\n"));
        QVERIFY(writeFile(folder + u"/nomprofi"_s, "2,\"Cr\xea"
                                                   "te\"\r\n"));
        QVERIFY(writeFile(folder + u"/profil2"_s, decimalLegsFile));
        Records records;
        drive(u"tracelia"_s, {}, locale, home,
              {u"wait Liste2"_s, u"dump Liste3"_s, u"dump Liste4"_s, u"dump Grille1"_s, u"dump Liste1"_s,
               u"dump Liste2"_s, u"quit"_s},
              records);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(column(dumpsOf(records, u"Liste3"_s).value(0), 0), QStringList{u"02 : 05"_s});
        QCOMPARE(column(dumpsOf(records, u"Liste4"_s).value(0), 0), QStringList{u"02 : Crête"_s});
        const QJsonArray grid = dumpsOf(records, u"Grille1"_s).value(0);
        QCOMPARE(column(grid, 1, 1), (QStringList{u"Départ"_s, u"Cabane"_s, u"Lac"_s, u"Col"_s}));
        QCOMPARE(column(grid, 2, 1), (QStringList{u"1000"_s, u"1012"_s, u"1040"_s, u"2040"_s}));
        QCOMPARE(column(grid, 3, 1), decimalLegsCells(locale));
        QCOMPARE(column(dumpsOf(records, u"Liste1"_s).value(0), 0), decimalLegsItinerary(locale));
        QCOMPARE(column(dumpsOf(records, u"Liste2"_s).value(0), 0), decimalLegsSummary(locale));
    }

    void traceliaSavesGpxRoute_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("fr") << French;
        QTest::newRow("C") << Plain;
    }

    // "tracelia FICHIER.gpx", then "Enregist" and "Fichiers": the route stored
    // with its decimals and picked back from the library draws as the file did,
    // without the sample's pause, which the file's route does not inherit.
    void traceliaSavesGpxRoute()
    {
        QFETCH(QString, locale);
        QTemporaryDir home;
        const QString gpx = home.filePath(u"rando.gpx"_s);
        QVERIFY(writeFile(gpx, decimalLegsGpx()));
        Records records;
        drive(u"tracelia"_s, {gpx}, locale, home,
              {u"wait Liste2"_s, u"dump Grille1"_s, u"dump Liste1"_s, u"dump Liste2"_s, u"click Commande6"_s,
               u"input Crête d'essai"_s, u"answer Yes"_s, u"answer Ok"_s, u"click Commande5"_s,
               u"dump Liste4"_s, u"dump Grille1"_s, u"dump Liste1"_s, u"dump Liste2"_s, u"quit"_s},
              records);
        if (QTest::currentTestFailed())
            return;
        const QList<QJsonArray> grids = dumpsOf(records, u"Grille1"_s);
        const QList<QJsonArray> itineraries = dumpsOf(records, u"Liste1"_s);
        const QList<QJsonArray> summaries = dumpsOf(records, u"Liste2"_s);
        // As opened from the file...
        QCOMPARE(column(grids.value(0), 3, 1), decimalLegsCells(locale));
        QCOMPARE(column(itineraries.value(0), 0), decimalLegsItinerary(locale, Pause::None));
        QCOMPARE(column(summaries.value(0), 0), decimalLegsSummary(locale, Pause::None));
        // ...and as picked back from the library.
        QCOMPARE(column(grids.value(1), 3, 1), decimalLegsCells(locale));
        QCOMPARE(column(itineraries.value(1), 0), decimalLegsItinerary(locale, Pause::None));
        QCOMPARE(column(summaries.value(1), 0), decimalLegsSummary(locale, Pause::None));
        // The confirmation shows the legs as the user writes them.
        const QList<QJsonObject> boxes = boxesOf(records);
        QCOMPARE(boxes.size(), 3);
        QCOMPARE(boxes[0].value(u"offered").toString(), u"Crête"_s);
        QCOMPARE(boxes[1].value(u"text").toString(),
                 withSeparator({u"\nDépart / 1000 / 0\nCabane / 1012 / 0,149\nLac / 1040 / 1,5\n"
                                u"Col / 2040 / 6,5\n8,149 kms\n Dans le fichier : profil2"_s},
                               locale)
                     .first());
        // The files hold full stops whatever the session's locale.
        const QString folder = home.filePath(u"data/tracelia/tracelia/"_s);
        QCOMPARE(fileBytes(folder + u"profil2"_s), decimalLegsFile);
        QCOMPARE(fileBytes(folder + u"totprf"_s), QByteArray("2,5\r\n"));
        QVERIFY2(fileBytes(folder + u"nomprofi"_s)
                     .startsWith("2,\"Cr\xea"
                                 "te d'essai -> "),
                 fileBytes(folder + u"nomprofi"_s));
        QVERIFY(column(dumpsOf(records, u"Liste4"_s).value(0), 0)
                    .value(0)
                    .startsWith(u"02 : Crête d'essai -> "_s));
    }
};

QTEST_GUILESS_MAIN(TestPrograms)
#include "tst_programs.moc"
