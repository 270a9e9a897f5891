// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Windows1252.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

// The record lines of the library files: comma-separated fields, texts between
// double quotes, numbers in plain decimal with a full stop, Windows-1252 bytes,
// each line ended by CR LF.
namespace library {

struct Field
{
    QString text;
    bool quoted = false; // written between double quotes (a text field)

    static Field textField(QString text);
    static Field numberField(double value);

    // The numeric value of the text: a quoted "07" or " 12" counts as that number.
    double number() const;

    friend bool operator==(const Field &, const Field &) = default;
};

using Record = QList<Field>;

// The files' character set, both ways (a character the set does not hold becomes "?").
using core::fromWindows1252;
using core::toWindows1252;

// Plain decimal with a full stop and no blanks: 7, 1600, 1.5, 0.25. A value that
// has no such form (infinite, not a number) is written 0.
QString plainNumber(double value);

// One line, CR LF included. A double quote inside a text becomes the typographic
// closing quotation mark, a line break a blank, so that the line reads back as
// written. An unquoted field whose text would break the line is quoted.
QByteArray encodeRecord(const Record &record);
QByteArray encodeRecords(const QList<Record> &records);

// Fields of one line (without its line end). Blanks before a field and around
// an unquoted value are skipped; a quoted field ends at the next double quote
// (or at the end of the line when none follows) and anything after it up to the
// next comma is dropped; an unquoted field ends at the next comma.
Record parseRecord(QByteArrayView line);

// Records of a whole file's bytes. Lines end at CR LF, LF or CR; a line of
// blanks only is no record. At most maxRecords records when it is not negative.
QList<Record> parseRecords(QByteArrayView bytes, qsizetype maxRecords = -1);

// What goes between a file's last bytes and records added after them: CR LF
// when its last line was left without a line end, so that two records never
// merge on one line; nothing otherwise (and for an empty file).
QByteArray lineEndBefore(QByteArrayView fileBytes);

} // namespace library
