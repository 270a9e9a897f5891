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

// Qt's own file dialog, parented to a window.
class QtFileDialogs : public FileDialogs
{
public:
    explicit QtFileDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    std::optional<QString> openFileName(const Request &request) override;
    std::optional<QString> saveFileName(const Request &request) override;

private:
    std::optional<QString> ask(const Request &request, bool save);
    QWidget *m_parent;
};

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
