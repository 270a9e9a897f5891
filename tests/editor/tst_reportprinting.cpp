// SPDX-License-Identifier: GPL-3.0-or-later
// The printed report: the page, rows carried over to further pages, the
// picture drawn again at the page's resolution, and the text found again in
// the PDF.
#include "editor/DocumentText.h"
#include "editor/ReportPrinting.h"

#include "tests/support/SampleReport.h"

#include <QFontInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

using namespace editor;
using namespace Qt::StringLiterals;

namespace {

// Itinerary-like rows, numbered so that each one can be told from the others.
QStringList itineraryRows(int count)
{
    QStringList rows;
    for (int i = 1; i <= count; ++i)
        rows << u"%1 Col du Pourtalet   %2 m   %3 km   1 h 30"_s.arg(i, 3).arg(1700 + i).arg(i * 0.5);
    return rows;
}

// A 200 x 100 picture, white, with one black line across it half-way down.
core::DrawingRecord lineDrawing()
{
    core::DrawingRecord record;
    record.size = QSizeF(200, 100);
    record.background = Qt::white;
    core::DrawingRecord::Operation line;
    line.colour = Qt::black;
    line.a = QPointF(20, 50);
    line.b = QPointF(180, 50);
    record.append(std::move(line));
    return record;
}

PrintedReport report(const QString &text, double points = 12.0)
{
    PrintedReport r;
    r.title = u"Tracelia"_s;
    r.date = u"samedi 5 mai 2001"_s;
    r.drawing = lineDrawing();
    r.text = text;
    r.points = points;
    return r;
}

// A page's paint area at 100 pixels per inch (180 x 267 mm), as a printer would have it.
QImage pageImage()
{
    QImage image(709, 1051, QImage::Format_RGB32);
    image.setDotsPerMeterX(3937);
    image.setDotsPerMeterY(3937);
    image.fill(Qt::white);
    return image;
}

bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

QString sampleReportText()
{
    const std::optional<DecodedText> decoded = decodeText(fixture::sampleReportFile);
    return decoded ? decoded->text : QString();
}

// A report of a 50-point route, as the program writes it, with its summary.
QString longReportText()
{
    QStringList records{u"Le : 4 / 7 / 2026 à 7 / 5 / 9"_s, u"12 : Grande traversée"_s,
                        u"01 : Départ.... : 1000 m"_s};
    for (int i = 1; i <= 50; ++i)
        records << u"%1 : %2 m 01.0 Kms %3 Kms  05.0 %  %4 mn   %5 h %6 mn "_s.arg(i, 2, 10, QChar(u'0'))
                       .arg(1000 + 50 * (i - 1), 4, 10, QChar(u'0'))
                       .arg(QString::number(i - 1.0, 'f', 1).rightJustified(4, u'0'))
                       .arg(QString::number(15.0 * (i - 1), 'f', 1).rightJustified(5, u'0'))
                       .arg(8 + 15 * (i - 1) / 60, 2, 10, QChar(u'0'))
                       .arg(15 * (i - 1) % 60, 2, 10, QChar(u'0'));
    records << u"50 : Arrivée...   : 3450 m 49.0 Kms  "_s << u"Distance : 49.00 Kms  "_s
            << u"Marche : 735.0 mn  "_s << u"D+ 2450 m  D- 0 m"_s << u"Titre : Grande traversée"_s;
    QString text;
    for (const QString &record : records)
        text += u'"' + record + u"\"\r\n"_s;
    return text;
}

// The lines pdftotext finds in a PDF, blanks simplified; empty when it cannot run.
QStringList pdfLines(const QString &pdftotext, const QString &name)
{
    QProcess text;
    text.start(pdftotext, {u"-layout"_s, name, u"-"_s});
    if (!text.waitForFinished(30000))
        return {};
    QStringList found;
    for (const QString &line : QString::fromUtf8(text.readAllStandardOutput()).split(u'\n'))
        found << line.simplified();
    return found;
}

} // namespace

class TestReportPrinting : public QObject
{
    Q_OBJECT
private slots:
    void pageIsA4PortraitWithMargins();
    void rowsContinueOnFurtherPages_data();
    void rowsContinueOnFurtherPages();
    void longLinesWrapAndLoseNothing();
    void textInTheEditorsSizeAndAFixedWidthFace();
    void profileIsDrawnAgainOnThePage();
    void bitmapWithoutACompleteDrawing();
    void textIsFoundAgainInThePdf();
    void reportPrintsAsAWalkSheet();
    void longSheetCarriesItsTableOver();
    void sheetProfileIsDrawn();

private:
    QTemporaryDir m_dir;
};

void TestReportPrinting::pageIsA4PortraitWithMargins()
{
    QPdfWriter writer(m_dir.filePath(u"a4.pdf"_s));
    setReportPage(writer);
    const QPageLayout page = writer.pageLayout();
    QCOMPARE(page.pageSize().id(), QPageSize::A4);
    QCOMPARE(page.orientation(), QPageLayout::Portrait);
    QCOMPARE(page.margins(QPageLayout::Millimeter), QMarginsF(15, 15, 15, 15));
    QCOMPARE(page.paintRect(QPageLayout::Millimeter), QRectF(15, 15, 180, 267));
}

void TestReportPrinting::rowsContinueOnFurtherPages_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<double>("points");
    QTest::newRow("short, 8 pt") << 5 << 8.0;
    QTest::newRow("long, 8 pt") << 160 << 8.0;
    QTest::newRow("long, 12 pt") << 160 << 12.0;
}

void TestReportPrinting::rowsContinueOnFurtherPages()
{
    QFETCH(int, rows);
    QFETCH(double, points);
    const QStringList text = itineraryRows(rows);
    const PrintedReport r = report(text.join(u'\n') + u'\n', points);
    const QString name = m_dir.filePath(u"rows.pdf"_s);
    QPdfWriter writer(name);
    setReportPage(writer);
    const ReportLayout layout = layoutReport(r, writer);

    // One printed row per line of text, the trailing line end adding none.
    QCOMPARE(layout.lines.size(), rows);
    // 160 rows of about 4.2 mm (8 pt) or 6.3 mm (12 pt) need more than one 267 mm page.
    QCOMPARE(layout.pageCount > 1, rows > 100);
    // The picture spans the text width, at the drawing's shape.
    QCOMPARE(layout.picture.width(), layout.body.width());
    QVERIFY(qAbs(layout.picture.height() - layout.body.width() / 2) < 1.0);
    QCOMPARE(layout.picture.top(), layout.body.top());

    for (int i = 0; i < layout.lines.size(); ++i) {
        const PrintedLine &line = layout.lines[i];
        QCOMPARE(line.text, text[i]);
        QVERIFY2(line.rect.bottom() <= layout.body.bottom(), qPrintable(line.text));
        if (i == 0) {
            QCOMPARE(line.page, 0);
            QVERIFY(line.rect.top() > layout.picture.bottom());
            continue;
        }
        const PrintedLine &before = layout.lines[i - 1];
        if (line.page == before.page) {
            QCOMPARE(line.rect.top(), before.rect.bottom());
        } else {
            // A new page starts at the top of the body, and only when the row did not fit.
            QCOMPARE(line.page, before.page + 1);
            QCOMPARE(line.rect.top(), layout.body.top());
            QVERIFY(before.rect.bottom() + line.rect.height() > layout.body.bottom());
        }
    }
    QCOMPARE(layout.lines.last().page, layout.pageCount - 1);

    QCOMPARE(printReport(writer, r), layout.pageCount);
}

void TestReportPrinting::longLinesWrapAndLoseNothing()
{
    const QString words = QString(u"Col du Pourtalet "_s).repeated(20).trimmed();
    const QString digits = QString(u"0123456789"_s).repeated(30);
    QPdfWriter writer(m_dir.filePath(u"wrap.pdf"_s));
    setReportPage(writer);
    const ReportLayout layout = layoutReport(report(words + u'\n' + digits, 12.0), writer);

    QString first;
    QString second;
    int firstRows = 0;
    for (const PrintedLine &line : layout.lines) {
        QVERIFY(line.rect.width() <= layout.body.width());
        if (line.text.startsWith(u"Col"_s) || line.text.startsWith(u"du"_s) ||
            line.text.startsWith(u"Pourtalet"_s)) {
            // Words are not broken: each row of the first line ends before a blank or at its end.
            QVERIFY2(words.mid(first.size() + line.text.size(), 1).isEmpty() || line.text.endsWith(u' '),
                     qPrintable(line.text));
            first += line.text;
            ++firstRows;
        } else {
            second += line.text;
        }
    }
    QVERIFY(firstRows > 1);
    QCOMPARE(first, words);
    QCOMPARE(second, digits);
    QVERIFY(layout.lines.size() > 3);
}

void TestReportPrinting::textInTheEditorsSizeAndAFixedWidthFace()
{
    QPdfWriter writer(m_dir.filePath(u"face.pdf"_s));
    setReportPage(writer);
    const ReportLayout layout = layoutReport(report(u"iiiii\nWWWWW\n"_s, 8.0), writer);
    QVERIFY(QFontInfo(layout.textFont).fixedPitch());
    QCOMPARE(layout.textFont.pointSizeF(), 8.0);
    QCOMPARE(layout.lines.size(), 2);
    // Columns line up: narrow and wide letters take the same room.
    QVERIFY(qAbs(layout.lines[0].rect.width() - layout.lines[1].rect.width()) <=
            0.01 * layout.lines[0].rect.width());
}

void TestReportPrinting::profileIsDrawnAgainOnThePage()
{
    QImage page = pageImage();
    const PrintedReport r = report(u"ligne"_s);
    const ReportLayout layout = layoutReport(r, page);
    // 180 mm at 100 pixels per inch, and half of it for the 2:1 picture.
    QCOMPARE(layout.picture.width(), 709.0);
    QCOMPARE(layout.picture.height(), 354.5);
    {
        QPainter painter(&page);
        paintReportPage(painter, layout, r, 0);
    }
    // The line at half height, 3.5 page pixels for one picture pixel: drawn,
    // not a scaled bitmap's blurred stair.
    const int middle = int(layout.picture.top() + 177.25);
    QVERIFY(dark(page, 354, middle));
    QVERIFY(!dark(page, 354, middle - 4));
    QVERIFY(!dark(page, 354, middle + 4));
    // It stops 20 picture pixels (71 page pixels) short of either side.
    QVERIFY(dark(page, 80, middle));
    QVERIFY(!dark(page, 60, middle));
    QVERIFY(!dark(page, 649, middle));
}

void TestReportPrinting::bitmapWithoutACompleteDrawing()
{
    PrintedReport r = report(QString());
    QImage picture(100, 25, QImage::Format_RGB32);
    picture.fill(Qt::black);
    r.picture = picture;
    r.drawing.reset();
    QImage page = pageImage();
    const ReportLayout layout = layoutReport(r, page);
    QCOMPARE(layout.picture.height(), 709.0 / 4);
    {
        QPainter painter(&page);
        paintReportPage(painter, layout, r, 0);
    }
    QVERIFY(dark(page, 354, int(layout.picture.center().y())));

    // A drawing that gave up recording is no drawing.
    core::DrawingRecord overflowed = lineDrawing();
    for (int i = 0; i <= core::DrawingRecord::maxOperations; ++i)
        overflowed.append({});
    QVERIFY(!overflowed.isComplete());
    r.drawing = overflowed;
    QCOMPARE(layoutReport(r, page).picture.height(), 709.0 / 4);
}

void TestReportPrinting::textIsFoundAgainInThePdf()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString pdfimages = QStandardPaths::findExecutable(u"pdfimages"_s);
    if (pdftotext.isEmpty() || pdfimages.isEmpty())
        QSKIP("poppler-utils (pdftotext, pdfimages) is not installed");

    const QStringList rows = itineraryRows(160);
    PrintedReport r = report(rows.join(u'\n'));
    core::DrawingRecord::Operation label;
    label.kind = core::DrawingRecord::Operation::Kind::Text;
    label.colour = Qt::black;
    label.a = QPointF(30, 20);
    label.text = u"Altitude 2295"_s;
    label.font.setPointSizeF(8);
    r.drawing->append(std::move(label));

    const QString name = m_dir.filePath(u"report.pdf"_s);
    int pages = 0;
    {
        QPdfWriter writer(name);
        setReportPage(writer);
        pages = printReport(writer, r);
    }
    // 12 pt DejaVu Sans Mono rows are 4.93 mm: 31 rows under the 90 mm picture,
    // 50 on each further page, so 160 rows fill four pages.
    QCOMPARE(pages, 4);

    QProcess text;
    text.start(pdftotext, {u"-layout"_s, name, u"-"_s});
    QVERIFY(text.waitForFinished(30000));
    const QString extracted = QString::fromUtf8(text.readAllStandardOutput());
    // pdftotext ends each page with a form feed.
    QCOMPARE(extracted.count(u'\f'), 4);
    // pdftotext guesses the width of runs of blanks: rows are compared word by word.
    QStringList found;
    for (const QString &line : extracted.split(u'\n'))
        found << line.simplified();
    for (const QString &row : rows)
        QVERIFY2(found.contains(row.simplified()), qPrintable(row));
    for (const QString &head :
         {u"Tracelia"_s, u"samedi 5 mai 2001"_s, u"Altitude 2295"_s, u"Page 1 / 4"_s, u"Page 4 / 4"_s})
        QVERIFY2(extracted.contains(head), qPrintable(head));

    // The picture is drawn, not pasted: the file holds no image.
    QProcess images;
    images.start(pdfimages, {u"-list"_s, name});
    QVERIFY(images.waitForFinished(30000));
    const QStringList listed =
        QString::fromUtf8(images.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(listed.size(), 2); // the two heading lines of the list
}

void TestReportPrinting::reportPrintsAsAWalkSheet()
{
    const QString pdftotext = QStandardPaths::findExecutable(u"pdftotext"_s);
    const QString pdffonts = QStandardPaths::findExecutable(u"pdffonts"_s);
    if (pdftotext.isEmpty() || pdffonts.isEmpty())
        QSKIP("poppler-utils (pdftotext, pdffonts) is not installed");

    PrintedReport r = report(sampleReportText());
    // A label in a face of its own, bold: printed in the sheet's face all the same.
    core::DrawingRecord::Operation label;
    label.kind = core::DrawingRecord::Operation::Kind::Text;
    label.colour = Qt::black;
    label.a = QPointF(30, 20);
    label.text = u"Peyre 2295"_s;
    label.font = QFont(u"DejaVu Serif"_s, 8, QFont::Bold);
    r.drawing->append(std::move(label));

    const QString name = m_dir.filePath(u"sheet.pdf"_s);
    {
        QPdfWriter writer(name);
        setReportPage(writer);
        QCOMPARE(printReport(writer, r), 1);
    }

    const QStringList found = pdfLines(pdftotext, name);
    const QString all = found.join(u'\n');
    for (const QString &line :
         {u"Tour du Pic"_s, u"Le 25/12/2026 à 00 h 43"_s, u"Départ : 09 h 00"_s,
          u"Vitesses : V1 5 km/h (moins de 4 %), V2 4 km/h (de 4 à 10 %), V3 3 km/h (10 % et plus)"_s,
          u"Pause : 120 mn au point 4"_s, u"N° Étape Altitude Tronçon Cumul Pente Marche Heure"_s,
          u"01 Départ 1470 m 00,0 km 00,0 km 00,0 % 000,0 mn 09 h 00"_s,
          u"04 Pause 2140 m 01,0 km 09,0 km -15,5 % 172,5 mn 11 h 52"_s,
          u"04 2140 m 01,0 km 09,0 km -15,5 % 172,5 mn 13 h 52"_s,
          u"06 Arrivée 1305 m 06,0 km 20,0 km -11,6 % 352,5 mn 16 h 52"_s, u"Distance : 20,00 Kms"_s,
          u"Arriv à : 16 h 52 mn"_s, u"P % - moy. -9,96 %"_s, u"D+ 825 m D- 990 m"_s, u"Page 1 / 1"_s})
        QVERIFY2(found.contains(line), qPrintable(line + u"\n---\n"_s + all));
    QVERIFY2(all.contains(u"Peyre 2295"_s), qPrintable(all));
    // No record quotes, no date in the file's form, no head of the plain printout.
    QVERIFY(!all.contains(u'"'));
    QVERIFY(!all.contains(u"Le : 25 / 12"_s));
    QVERIFY(!all.contains(u"Tracelia"_s));
    QVERIFY(!all.contains(u"Titre :"_s));

    QProcess fonts;
    fonts.start(pdffonts, {name});
    QVERIFY(fonts.waitForFinished(30000));
    const QStringList listed =
        QString::fromUtf8(fonts.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // Two heading lines, then one line a font.
    QVERIFY2(listed.size() >= 3 && listed.size() <= 4, qPrintable(listed.join(u'\n')));
}

void TestReportPrinting::longSheetCarriesItsTableOver()
{
    using Role = SheetLayout::Role;
    const QString text = longReportText();
    const std::optional<WalkSheet> sheet = parseReport(text);
    QVERIFY(sheet);
    QCOMPARE(sheet->itinerary.size(), 52);
    QPdfWriter writer(m_dir.filePath(u"long.pdf"_s));
    setReportPage(writer);
    const SheetLayout layout = layoutSheet(*sheet, report(text), writer);
    // 50 rows of 9 pt do not fit under the head and a 90 mm profile.
    QCOMPARE(layout.pageCount, 2);
    QVERIFY(QFontInfo(layout.tableFont).fixedPitch());
    QVERIFY(!QFontInfo(layout.textFont).fixedPitch());
    QCOMPARE(QFontInfo(layout.titleFont).family(), QFontInfo(layout.textFont).family());

    QStringList rows;
    QList<int> headPages;
    int lastRowPage = -1;
    double lastBottom = 0;
    int summaryPage = -1;
    for (const SheetLayout::Text &t : layout.texts) {
        if (t.role == Role::Foot) {
            QCOMPARE(t.text, u"Page %1 / 2"_s.arg(t.page + 1));
            continue;
        }
        QVERIFY2(t.rect.bottom() <= layout.body.bottom() + 0.01, qPrintable(t.text));
        QVERIFY2(t.rect.right() <= layout.area.right() + 0.01, qPrintable(t.text));
        if (t.page == 0 && t.role != Role::Title && t.role != Role::Date && t.role != Role::Setting)
            QVERIFY2(t.rect.top() >= layout.picture.bottom(), qPrintable(t.text));
        switch (t.role) {
        case Role::TableHead:
            headPages << t.page;
            break;
        case Role::TableRow:
            // Each page's rows under that page's heads, going down.
            QVERIFY(!headPages.isEmpty() && headPages.last() == t.page);
            if (t.page == lastRowPage)
                QVERIFY(t.rect.top() >= lastBottom);
            lastRowPage = t.page;
            lastBottom = t.rect.bottom();
            rows << t.text.section(u' ', 0, 0);
            break;
        case Role::Summary:
            QVERIFY(t.page > lastRowPage || t.rect.top() > lastBottom);
            summaryPage = t.page;
            break;
        case Role::Continued:
            QCOMPARE(t.text, u"Grande traversée (suite)"_s);
            QCOMPARE(t.page, 1);
            break;
        default:
            break;
        }
    }
    QCOMPARE(headPages, (QList<int>{0, 1}));
    QStringList numbers;
    for (int i = 1; i <= 50; ++i)
        numbers << u"%1"_s.arg(i, 2, 10, QChar(u'0'));
    QCOMPARE(rows, numbers);
    QCOMPARE(summaryPage, 1);
    QCOMPARE(printReport(writer, report(text)), 2);
}

void TestReportPrinting::sheetProfileIsDrawn()
{
    QImage page = pageImage();
    const PrintedReport r = report(sampleReportText());
    const std::optional<WalkSheet> sheet = parseReport(r.text);
    QVERIFY(sheet);
    const SheetLayout layout = layoutSheet(*sheet, r, page);
    // The full width at the drawing's 2:1 shape, under the head.
    QCOMPARE(layout.picture.width(), 709.0);
    QCOMPARE(layout.picture.height(), 354.5);
    QVERIFY(layout.picture.top() > 0);
    {
        QPainter painter(&page);
        paintSheetPage(painter, layout, r, 0);
    }
    const int middle = int(layout.picture.top() + 177.25);
    QVERIFY(dark(page, 354, middle));
    QVERIFY(!dark(page, 354, middle - 4));
    QVERIFY(!dark(page, 60, middle));
    // Text above the picture and below it, none in its blank parts.
    bool inkAbove = false;
    bool inkBelow = false;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); x += 2) {
            if (!dark(page, x, y))
                continue;
            inkAbove = inkAbove || y < layout.picture.top();
            inkBelow = inkBelow || y > layout.picture.bottom();
        }
    }
    QVERIFY(inkAbove);
    QVERIFY(inkBelow);
}

QTEST_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
