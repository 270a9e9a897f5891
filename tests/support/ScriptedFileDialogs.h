// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/FileDialogs.h"

#include <QList>
#include <optional>

namespace editor {

// Answers from a queue and remembers the requests: for tests. An unscripted dialog is cancelled.
class ScriptedFileDialogs : public FileDialogs
{
public:
    std::optional<QString> openFileName(const Request &request) override;
    std::optional<QString> saveFileName(const Request &request) override;

    void queueAnswer(std::optional<QString> fileName) { m_answers.append(std::move(fileName)); }

    struct Asked
    {
        bool save = false;
        Request request;
    };
    QList<Asked> asked;

private:
    std::optional<QString> next();
    QList<std::optional<QString>> m_answers;
};

} // namespace editor
