// The printed report: the page, rows carried over to further pages, the
// picture drawn again at the page's resolution, and the text found again in
// the PDF.
#include "editor/ReportPrinting.h"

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

QTEST_MAIN(TestReportPrinting)
#include "tst_reportprinting.moc"
