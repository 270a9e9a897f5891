#pragma once

#include <QString>

namespace core {

// The values that cross windows. The application owns one and hands it to
// every window that needs it.
struct ProgramValues
{
    const QString lineFeed = QStringLiteral("\n");
    int libraryMode = 0;
    int libraryChanged = 0;
    QString currentFile;
    QString editorFile;
};

} // namespace core
