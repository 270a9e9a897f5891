// SPDX-License-Identifier: GPL-3.0-or-later
// The tree that "cmake --install" lays out, checked as a packager and a desktop
// see it: icons at every size, desktop entries, AppStream metadata, manual pages
// and the package's documents. The checking tools are skipped when absent.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Installs the build tree once into a temporary folder, then examines the installed files, partly
// by reading them directly and partly with external tools. initTestCase does the installation and
// sets the prefix that installed() puts before each relative path, so the other tests depend on
// it. Every tool runs through runTool, which reports in this structure; the status stays -1 and
// both outputs stay empty when the tool could not start, crashed or ran out of time. gzip is
// required, while the validators and page formatters are optional and skip the rest of their test
// when absent.
struct Outcome
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

// Runs a tool to its end, feeding it the input on its standard input. The outcome is filled in
// only after a normal exit, so a caller that expects status 0 also catches a tool that never ran.
Outcome runTool(const QString &tool, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(tool, arguments);
    Outcome outcome;
    if (!process.waitForStarted())
        return outcome;
    process.write(input);
    // Closing the channel gives the tool its end of input; groff, which reads the page from there,
    // would otherwise wait until the time limit.
    process.closeWriteChannel();
    // The limit is in milliseconds, so two minutes. The exit code has a meaning only after a
    // normal exit, hence the second condition.
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return outcome;
    outcome.status = process.exitCode();
    outcome.out = process.readAllStandardOutput();
    outcome.err = process.readAllStandardError();
    return outcome;
}

// Gives an empty string when the tool is not on the search path; the callers test for that before
// running it.
QString findTool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

// gzip keeps the file's time in bytes 4 to 7 unless told not to; a package must not.
bool hasTimeStamp(const QByteArray &gzipped)
{
    // Data too short to hold the field counts as stamped, so a missing file, which readAll returns
    // as empty, fails the check instead of passing it.
    return gzipped.size() < 8 || gzipped.mid(4, 4) != QByteArray(4, '\0');
}

// A file that cannot be opened reads as empty, so its absence shows up in the callers' content
// checks.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Only the decompressed text is returned, not the status; callers notice a failure because the
// text they look for is not there.
QByteArray gunzip(const QString &path)
{
    return runTool(findTool(u"gzip"_s), {u"-dc"_s, path}).out;
}

// The colour tests accept a range of shades. Here (100, 160, 220) passes, while white fails
// because its blue does not exceed its red by more than 50.
bool isSkyBlue(QRgb c)
{
    return qBlue(c) > 150 && qBlue(c) > qRed(c) + 50 && qBlue(c) > qGreen(c);
}
// Green must lead both other channels by more than 40: (80, 150, 60) passes, a grey never does.
bool isGrassGreen(QRgb c)
{
    return qGreen(c) > qRed(c) + 40 && qGreen(c) > qBlue(c) + 40;
}
// The upper limit on blue is what keeps white and pale sky out.
bool isSunYellow(QRgb c)
{
    return qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 140;
}

} // namespace

class TestInstalledTree : public QObject
{
    Q_OBJECT

private:
    // Deleted together with the test object, so the installed tree lasts through all tests. It is
    // the root of the tree, one level above the prefix.
    QTemporaryDir m_root;
    QString m_prefix;

    QString installed(const QString &relative) const { return m_prefix + u'/' + relative; }

private slots:
    // Qt Test calls this before the other tests and runs none of them if it fails.
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        m_prefix = m_root.filePath(u"usr"_s);
        const Outcome install =
            runTool(QStringLiteral(CMAKE_PROGRAM),
                    {u"--install"_s, QStringLiteral(BUILD_TREE), u"--prefix"_s, m_prefix});
        QVERIFY2(install.status == 0, install.err.constData());
        // Required rather than skipped, because the manual page and changelog tests both
        // decompress files.
        QVERIFY(!findTool(u"gzip"_s).isEmpty());
    }

    void icons_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<int>("size");
        // Two programs in seven sizes give 14 rows, each named after its program and size.
        for (const char *program : {"tracelia", "changor"})
            for (int size : {16, 24, 32, 48, 64, 128, 256})
                QTest::addRow("%s %d", program, size) << QString::fromLatin1(program) << size;
    }

    // Each size is drawn for itself, and is still the program's picture: the
    // tricolour flag for tracelia, the mountain under a sunny sky for changor.
    void icons()
    {
        QFETCH(QString, program);
        QFETCH(int, size);
        const QImage icon(installed(u"share/icons/hicolor/%1x%1/apps/%2.png"_s.arg(size).arg(program)));
        // A missing or unreadable file loads as a null image of size 0 x 0 and stops the test
        // here, before any pixel is read.
        QCOMPARE(icon.size(), QSize(size, size));
        // For size 16 these are 15 and 8: the last valid index and a pixel in the central band.
        const int last = size - 1, middle = size / 2;
        if (program == u"tracelia") {
            QCOMPARE(QColor(icon.pixel(0, middle)), QColor(0, 0, 255));
            QCOMPARE(QColor(icon.pixel(middle, middle)), QColor(255, 255, 255));
            QCOMPARE(QColor(icon.pixel(last, middle)), QColor(255, 0, 0));
            // Bands end on whole pixels: no blurred column between two colours.
            for (int x = 0; x < size; ++x) {
                const QColor c(icon.pixel(x, 0));
                QVERIFY2(c == QColor(0, 0, 255) || c == QColor(255, 255, 255) || c == QColor(255, 0, 0),
                         qPrintable(u"column %1: %2"_s.arg(x).arg(c.name())));
            }
        } else {
            QVERIFY(isSkyBlue(icon.pixel(0, 0)));
            QVERIFY(isGrassGreen(icon.pixel(0, last)));
            // The sun's place is given for the 256 pixel icon and scaled down: size 16 reads pixel
            // (12, 3). Multiplying before dividing matters, since 200 / 256 alone would be 0 in
            // integers.
            QVERIFY(isSunYellow(icon.pixel(size * 200 / 256, size * 50 / 256)));
        }
    }

    void scalableIcons_data()
    {
        QTest::addColumn<QString>("program");
        QTest::newRow("tracelia") << u"tracelia"_s;
        QTest::newRow("changor") << u"changor"_s;
    }

    // Looks only at the text of the file and does not render it: the SVG root element and a
    // viewBox, which lets the picture scale, must be present.
    void scalableIcons()
    {
        QFETCH(QString, program);
        const QByteArray svg = readAll(installed(u"share/icons/hicolor/scalable/apps/%1.svg"_s.arg(program)));
        QVERIFY(svg.contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
        QVERIFY(svg.contains("viewBox="));
    }

    // GPX files keep the system's type and its descriptions: nothing redefines it.
    void noGpxTypeOfItsOwn()
    {
        // Shows first that the programs were installed, since the folder below would also be
        // absent from an empty tree.
        QVERIFY(QFile::exists(installed(u"bin/tracelia"_s)));
        QVERIFY(!QFileInfo::exists(installed(u"share/mime"_s)));
    }

    void desktopEntries_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("exec");
        QTest::addColumn<QString>("mimeType");
        QTest::newRow("tracelia") << u"tracelia"_s << u"tracelia %f"_s << u"application/gpx+xml;"_s;
        // No %f and no MIME type: this entry starts its program without a file.
        QTest::newRow("changor") << u"changor"_s << u"changor"_s << QString();
    }

    void desktopEntries()
    {
        QFETCH(QString, program);
        const QString entry = installed(u"share/applications/%1.desktop"_s.arg(program));
        const QStringList lines = QString::fromUtf8(readAll(entry)).split(u'\n');
        // Returns what follows the first "key=", or an empty string if no line has it. The equals
        // sign is part of the match, so a longer key with the same beginning is not taken by
        // mistake.
        const auto value = [&lines](const QString &key) {
            for (const QString &line : lines)
                if (line.startsWith(key + u'='))
                    return line.mid(key.size() + 1);
            return QString();
        };
        QTEST(value(u"Exec"_s), "exec");
        QTEST(value(u"MimeType"_s), "mimeType");
        // What the entry starts and shows is installed beside it.
        QVERIFY(QFile::exists(installed(u"bin/"_s + program)));
        QCOMPARE(value(u"Icon"_s), program);

        const QString validator = findTool(u"desktop-file-validate"_s);
        // A skip ends the function at once, so the checks that need no tool stand before it and
        // have already counted.
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (Debian package desktop-file-utils)");
        const Outcome checked = runTool(validator, {entry});
        QCOMPARE(checked.status, 0);
        // Hints too (such as two main categories) count: it must print nothing.
        QCOMPARE(QString::fromUtf8(checked.out + checked.err), QString());
    }

    void metainfo_data()
    {
        QTest::addColumn<QString>("component");
        QTest::newRow("tracelia") << u"fr.tracelia.tracelia"_s;
        QTest::newRow("changor") << u"fr.tracelia.changor"_s;
    }

    void metainfo()
    {
        QFETCH(QString, component);
        const QString file = installed(u"share/metainfo/%1.metainfo.xml"_s.arg(component));
        const QByteArray text = readAll(file);
        QVERIFY(text.contains("<project_license>GPL-3.0-or-later</project_license>"));
        // The metadata must list the version being built, so a new version needs a release entry
        // here too.
        QVERIFY(text.contains(QStringLiteral("<release version=\"%1\"")
                                  .arg(QStringLiteral(TRACELIA_EXPECTED_VERSION))
                                  .toUtf8()));

        const QString appstream = findTool(u"appstreamcli"_s);
        if (appstream.isEmpty())
            QSKIP("appstreamcli is not installed (Debian package appstream)");
        // Without the network the result depends only on the file.
        const Outcome alone = runTool(appstream, {u"validate"_s, u"--no-net"_s, file});
        QVERIFY2(alone.status == 0, alone.out.constData());
        // With the tree: the launchable desktop entry and the icons are found.
        const Outcome tree = runTool(appstream, {u"validate-tree"_s, u"--no-net"_s, m_root.path()});
        QVERIFY2(tree.status == 0, tree.out.constData());
    }

    void manualPages_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("whatis");
        // The expected text is the page's name and description joined by " - ", exactly as lexgrog
        // must extract it.
        QTest::newRow("tracelia")
            << u"tracelia"_s << u"tracelia - profil en altitude et horaires d'un itinéraire de randonnée"_s;
        QTest::newRow("changor") << u"changor"_s << u"changor - convertisseur entre euros et francs"_s;
        QTest::newRow("tracelia-motdepasse")
            << u"tracelia-motdepasse"_s
            << u"tracelia-motdepasse - change le mot de passe de la bibliothèque de tracelia"_s;
    }

    void manualPages()
    {
        QFETCH(QString, program);
        QFETCH(QString, whatis);
        const QString page = installed(u"share/man/man1/%1.1.gz"_s.arg(program));
        QVERIFY(QFile::exists(page));
        QVERIFY(!hasTimeStamp(readAll(page)));
        const QByteArray source = gunzip(page);
        QVERIFY(source.contains(".SH CODE DE RETOUR"));

        const QString groff = findTool(u"groff"_s);
        if (groff.isEmpty())
            QSKIP("groff is not installed (Debian package groff-base)");
        // All warnings are switched on and arrive on the error stream, which must therefore stay
        // empty. The options passed to the output driver turn off overstriking and underlining, so
        // the heading appears as an unbroken run of characters that contains() can find.
        const Outcome shown =
            runTool(groff, {u"-ww"_s, u"-k"_s, u"-man"_s, u"-Tutf8"_s, u"-P-cbou"_s}, source);
        QCOMPARE(shown.status, 0);
        QCOMPARE(QString::fromUtf8(shown.err), QString());
        QVERIFY(shown.out.contains("CODE DE RETOUR"));

        // The one line that whatis and apropos show.
        const QString lexgrog = findTool(u"lexgrog"_s);
        // Reached only when groff is present, as its absence has already ended the test.
        if (lexgrog.isEmpty())
            QSKIP("lexgrog is not installed (Debian package man-db)");
        const Outcome name = runTool(lexgrog, {page});
        // Both values are passed in one arg call, so a percent sign in the path could not be taken
        // for a marker. lexgrog prints the path, a colon and the quoted line.
        QCOMPARE(QString::fromUtf8(name.out).trimmed(), u"%1: \"%2\""_s.arg(page, whatis));
    }

    void packageDocuments()
    {
        const QString folder = installed(u"share/doc/tracelia/"_s);
        const QByteArray copyright = readAll(folder + u"copyright"_s);
        QVERIFY(copyright.startsWith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"));
        QVERIFY(copyright.contains("\nLicense: GPL-3+\n"));
        QVERIFY(copyright.contains("/usr/share/common-licenses/GPL-3"));

        const QString changelog = folder + u"changelog.gz"_s;
        // Also fails when the changelog is missing, since empty data counts as stamped.
        QVERIFY(!hasTimeStamp(readAll(changelog)));
        // Its latest entry is the release being installed.
        QVERIFY(gunzip(changelog).startsWith(
            QStringLiteral("tracelia (%1) ").arg(QStringLiteral(TRACELIA_EXPECTED_VERSION)).toUtf8()));
    }
};

// Creates a core application without a GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(TestInstalledTree)
#include "tst_installedtree.moc"
