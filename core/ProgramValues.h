#pragma once

#include <QString>

namespace core {

// The values that cross windows. The application owns one and hands it to
// every window that needs it.
struct ProgramValues
{
    const QString lineFeed = QStringLiteral("\n");
    double horizontalFactor = 0.0;
    QString verticalScaleText;
    int libraryMode = 0;
    int libraryChanged = 0;
    QString currentFile;
    QString editorFile;
};

} // namespace core
