// SPDX-License-Identifier: GPL-3.0-or-later
// The walk-time sheet of a 50-point report exported to PDF, against a bare
// QPdfWriter page given the same lines of text in the same two faces, each
// timed in the same iteration: the ratio is the sheet's cost over the bare
// page's, which should stay within 1.2.
#include "Main.h"
#include "OnScreen.h"

#include "editor/ReportPrinting.h"

#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace {

// A report as "Enregistrer texte" writes it for a 50-point route, with a pause.
QString reportText()
{
    QStringList records{QStringLiteral("Le : 4 / 7 / 2026 à 7 / 5 / 9"),
                        QStringLiteral("12 : Grande traversée"), QStringLiteral("01 : Départ.... : 1000 m")};
    for (int i = 1; i <= 50; ++i) {
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // At point 25 the height is int(1200 + 800 * sin(25 / 6)) = 516, padded to 0516, then come
        // 28,8 Kms (24 legs of 1.2), 432,0 mn (24 times 18) and the time 8 + 432 / 60 = 15 h, 432
        // % 60 = 12 mn. The integer division drops the minutes that the last field carries.
        const QString rest =
            QStringLiteral(" %1 m 01,2 Kms %2 Kms  %3 %  %4 mn   %5 h %6 mn ")
                .arg(int(1200 + 800 * std::sin(i / 6.0)), 4, 10, QLatin1Char('0'))
                .arg(QString::number(1.2 * (i - 1), 'f', 1).replace('.', ',').rightJustified(4, '0'))
                .arg(QStringLiteral("-07,5"))
                .arg(QString::number(18.0 * (i - 1), 'f', 1).replace('.', ',').rightJustified(5, '0'))
                .arg(8 + 18 * (i - 1) / 60, 2, 10, QLatin1Char('0'))
                .arg(18 * (i - 1) % 60, 2, 10, QLatin1Char('0'));
        // Point 25 has two records, the one marked *: and then the plain one, both with the same
        // figures.
        if (i == 25)
            records << number + QStringLiteral(" *:") + rest;
        records << number + QStringLiteral(" :") + rest;
    }
    // The totals follow from the rows: 49 legs of 1.2 make 58,8 Kms and 49 times 18 make 882 mn,
    // or 14 h 42 mn. The last row reads 22 h 42 mn, and the 60 mn of pause bring the arrival to 23
    // h 42 mn.
    records << QStringLiteral("50 : Arrivée...   : 1797 m 58,8 Kms  ")
            << QStringLiteral("Distance : 58,80 Kms  ") << QStringLiteral("Marche : 882,0 mn  ")
            << QStringLiteral("Marche : 14 h 42 mn ") << QStringLiteral("Arriv à : 23 h 42 mn ")
            << QStringLiteral("Vit.moy. : 4,00 km/h") << QStringLiteral("P % + moy. +6,12 %")
            << QStringLiteral("P % - moy. -7,50 %") << QStringLiteral("D+ 3010 m  D- 2413 m")
            << QStringLiteral("Titre : Grande traversée") << QStringLiteral("Départ : 08 h 00")
            << QStringLiteral("Vitesses : V1 4,8 km/h, V2 3,6 km/h, V3 2,4 km/h")
            << QStringLiteral("Pause : 60 mn au point 25");
    QString text;
    for (const QString &record : records)
        text += QLatin1Char('"') + record + QStringLiteral("\"\n");
    return text;
}

// A profile as the draw command records it on the 622 x 200 picture: the
// graduations, the frame, the profile with its circles, names and numbers.
core::DrawingRecord profile()
{
    using Op = core::DrawingRecord::Operation;
    core::DrawingRecord record;
    record.size = QSizeF(622, 200);
    // The kind is not set here, so these operations keep the default one, whereas labels and
    // circles name theirs.
    auto line = [&](QPointF a, QPointF b) {
        Op op;
        op.colour = Qt::black;
        op.a = a;
        op.b = b;
        record.append(std::move(op));
    };
    auto label = [&](QPointF at, const QString &text) {
        Op op;
        op.kind = Op::Kind::Text;
        op.colour = Qt::black;
        op.a = at;
        op.text = text;
        op.font = QFont(QStringLiteral("MS Sans Serif"), 8);
        record.append(std::move(op));
    };
    // Ticks 10 apart from x = 20 to 620, rising from y = 186: every fifth is 6 high, the others 3.
    for (int x = 0; x <= 60; ++x)
        line(QPointF(20 + 10 * x, 186), QPointF(20 + 10 * x, x % 5 ? 183 : 180));
    for (int y = 0; y <= 16; ++y)
        line(QPointF(20, 186 - 10 * y), QPointF(600, 186 - 10 * y));
    QPointF previous(20, 100);
    // The 50 steps of 11.6 end at x = 600, where the horizontal lines end too, and the sine keeps
    // y between 40 and 160. Each point adds a segment, a circle and two labels, so the bare page
    // gets 100 more texts to draw.
    for (int i = 1; i <= 50; ++i) {
        const QPointF at(20 + 11.6 * i, 100 - 60 * std::sin(i / 6.0));
        line(previous, at);
        Op circle;
        circle.kind = Op::Kind::Circle;
        circle.colour = Qt::black;
        circle.a = at;
        circle.radius = 2;
        record.append(std::move(circle));
        label(at + QPointF(2, -14), QStringLiteral("%1").arg(i));
        label(at + QPointF(2, 4), QStringLiteral("Point n%1").arg(i));
        previous = at;
    }
    return record;
}

void sheetPdf(benchmark::State &state)
{
    editor::PrintedReport report;
    report.text = reportText();
    report.drawing = profile();
    const std::optional<editor::WalkSheet> sheet = editor::parseReport(report.text);
    if (!sheet) {
        state.SkipWithError("the report is not read as a sheet");
        return;
    }

    // The bare page's lines: those the sheet shows, in its two faces.
    QByteArray probe;
    // The layout is measured on a writer set up as the timed ones are, so that its page count can
    // be checked against the printed one.
    QBuffer probeBuffer(&probe);
    probeBuffer.open(QIODevice::WriteOnly);
    QPdfWriter probeWriter(&probeBuffer);
    editor::setReportPage(probeWriter);
    const editor::SheetLayout layout = editor::layoutSheet(*sheet, report, probeWriter);
    struct Line
    {
        QString text;
        bool fixed;
        int page;
    };
    QList<Line> lines;
    for (const editor::SheetLayout::Text &t : layout.texts) {
        const bool fixed =
            t.role == editor::SheetLayout::Role::TableHead || t.role == editor::SheetLayout::Role::TableRow;
        lines.append({t.text, fixed, t.page});
    }
    // The profile's labels are text of the page too.
    for (const core::DrawingRecord::Operation &op : report.drawing->operations()) {
        if (op.kind == core::DrawingRecord::Operation::Kind::Text)
            lines.append({op.text, false, 0});
    }
    // The labels were appended after the last page's texts yet belong to page 0, so pages such as
    // 0, 1, 0 become 0, 0, 1. The drawing loop starts a page at each change of number, so unsorted
    // lines could add pages; the stable sort keeps the order within a page.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Line &a, const Line &b) { return a.page < b.page; });
    // Plain fonts of the same two families, as a bare page would have them.
    const QFont textFont(QFontInfo(layout.textFont).family(), 10);
    const QFont tableFont(QFontInfo(layout.tableFont).family(), 9);

    qint64 sheetBytes = 0;
    qint64 bareBytes = 0;
    bench::Pair pair(state);
    for (auto _ : state) {
        pair.iteration(
            [&] {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                {
                    QPdfWriter writer(&buffer);
                    editor::setReportPage(writer);
                    // A wrong count marks the run as failed but does not leave the lambda, so the
                    // size is still taken.
                    if (editor::printReport(writer, report) != layout.pageCount)
                        state.SkipWithError("the sheet was not printed");
                }
                sheetBytes = bytes.size();
            },
            [&] {
                QByteArray bytes;
                QBuffer buffer(&bytes);
                buffer.open(QIODevice::WriteOnly);
                QPdfWriter writer(&buffer);
                editor::setReportPage(writer);
                QPainter painter(&writer);
                // The height is measured on the writer, in its units, and is the step for both
                // faces. drawText takes the baseline, so y starts one step down; at 0 the first
                // line would stand above the page.
                const double step = QFontMetricsF(textFont, &writer).height();
                int page = 0;
                double y = step;
                // -1 matches neither 0 nor 1, so the first line sets its font; after that the font
                // changes only when the face does.
                int face = -1;
                for (const Line &line : std::as_const(lines)) {
                    if (line.page != page) {
                        writer.newPage();
                        page = line.page;
                        y = step;
                    }
                    if (int(line.fixed) != face) {
                        face = int(line.fixed);
                        painter.setFont(line.fixed ? tableFont : textFont);
                    }
                    painter.drawText(QPointF(0, y), line.text);
                    y += step;
                }
                // Ending the painter completes the PDF, so the size read next counts the whole
                // document.
                painter.end();
                bareBytes = bytes.size();
            });
    }
    state.counters["pdf_bytes"] = double(sheetBytes);
    state.counters["bare_bytes"] = double(bareBytes);
}
BENCHMARK(sheetPdf)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

TRACELIA_BENCH_MAIN
