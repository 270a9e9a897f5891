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
    };

    virtual ~FileDialogs() = default;
    virtual std::optional<QString> openFileName(const Request &request) = 0;
    virtual std::optional<QString> saveFileName(const Request &request) = 0;
};

} // namespace editor
