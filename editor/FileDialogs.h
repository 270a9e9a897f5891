// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace editor {

// The editor's open and save dialog. Empty answer: the user cancelled.
class FileDialogs
{
public:
    struct Request
    {
        QStringList filters;
        int selectedFilter = 0;
        // A save dialog opens on this file's folder with its name filled in.
        QString proposedName;
        // Without a proposed name, the folder the dialog opens on.
        QString folder;
        // Added to a typed name without one, as "pdf".
        QString defaultSuffix;
    };

    virtual ~FileDialogs() = default;
    virtual std::optional<QString> openFileName(const Request &request) = 0;
    virtual std::optional<QString> saveFileName(const Request &request) = 0;
};

} // namespace editor
