// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/EditorFiles.h"

#include "core/BoundedRead.h"
#include "core/FileWriting.h"
#include "core/MessageService.h"
#include "core/ProgramControl.h"

#include <QFileInfo>

namespace editor {

namespace {

// The document's text, or the French sentence saying why there is none.
struct ReadDocument
{
    std::optional<DecodedText> document;
    QString refusal;
};

ReadDocument readDocument(const QString &name)
{
    const core::FileRead read = core::readRegularFile(name, MaxDocumentBytes);
    if (!read.ok())
        return {std::nullopt, core::readProblemText(name, read, MaxDocumentBytes)};
    // A zero byte anywhere in the file makes decodeText return nothing, which leads to the refusal
    // below.
    std::optional<DecodedText> document = decodeText(read.bytes);
    if (!document)
        return {std::nullopt,
                QStringLiteral("Le fichier %1 n'est pas un fichier texte : il n'est pas ouvert.")
                    .arg(core::shownFileName(name))};
    return {std::move(document), QString()};
}

} // namespace

EditorFiles::EditorFiles(DocumentView &window, core::MessageService &messages,
                         core::WriteSystemCalls &writeCalls)
    : m_window(window), m_messages(messages), m_writeCalls(writeCalls)
{
}

// Reads and decodes the whole file before touching the window, so a refused file leaves the shown
// text, the caption and form as they were.
bool EditorFiles::loadDocument(const QString &name)
{
    // The caption doubles as the record of what is loaded: a name already shown there is not read
    // again, and the text in the box stays.
    if (m_window.caption() == CaptionPrefix + name)
        return true;
    docName = name;

    const ReadDocument read = readDocument(name);
    const std::optional<DecodedText> &document = read.document;
    if (!document) {
        m_messages.message({read.refusal,
                            core::MessageService::Buttons::Ok,
                            QStringLiteral("Editeur de texte"),
                            core::MessageService::Icon::Exclamation,
                            {}});
        return false;
    }
    m_window.setText(document->text);
    form = document->form;
    m_window.setCloseEnabled(true);
    addRecentEntry();
    // Set once text and form are in place, because the check at the top takes this caption to mean
    // that the document is loaded.
    m_window.setCaption(CaptionPrefix + name);
    return true;
}

// An empty name or a file that does not exist passes without a question; otherwise only an
// explicit Yes allows the write.
bool EditorFiles::mayOverwrite(const QString &name)
{
    using core::MessageService;
    if (name.isEmpty() || !QFileInfo::exists(name))
        return true;
    const MessageService::Answer answer = m_messages.message({QStringLiteral("Ecraser le fichier existant ?"),
                                                              MessageService::Buttons::YesNo,
                                                              {},
                                                              MessageService::Icon::None,
                                                              MessageService::Answer::No});
    return answer == MessageService::Answer::Yes;
}

EditorFiles::SaveResult EditorFiles::saveDocument(const QString &name)
{
    using core::MessageService;
    if (!mayOverwrite(name))
        return SaveResult::Declined;

    // encodeText may switch a Windows-1252 form to UTF-8, for instance when the text now holds
    // U+0142. Working on a copy keeps form unchanged if the write fails.
    TextForm written = form;
    const core::WriteProblem problem =
        core::writeWholeFile(name, encodeText(m_window.text(), written), m_writeCalls);
    if (problem != core::WriteProblem::None) {
        m_messages.message({core::writeProblemText(name, problem),
                            MessageService::Buttons::Ok,
                            {},
                            MessageService::Icon::Exclamation,
                            {}});
        return SaveResult::Failed;
    }
    // Adopted only after a successful write, so the next save starts from the encoding now on
    // disk.
    form = written;
    docName = QStringLiteral("Sans titre");
    return SaveResult::Written;
}

// Raises the count first, then looks for docName in the slots below it; a duplicate takes the
// count back. With recentCount at 2, it becomes 3, slots 0 to 2 are compared, and a new name goes
// in at 3.
void EditorFiles::addRecentEntry()
{
    m_window.showRecentSeparator();
    ++recentCount;
    for (int i = 0; i < recentCount; ++i) {
        if (m_window.recentCaption(i) == docName) {
            --recentCount;
            return;
        }
    }
    m_window.addRecentItem(recentCount, docName);
}

// Two unload modes end the whole program; any other closes just the window. An empty mayEnd counts
// as consent.
CloseOutcome endOnClose(int unloadMode, core::ProgramControl &program, const std::function<bool()> &mayEnd)
{
    if (unloadMode != CloseFromWindowMenu && unloadMode != CloseByTaskList)
        return CloseOutcome::WindowCloses;
    if (mayEnd && !mayEnd())
        return CloseOutcome::Kept;
    // Ending asks nothing and saves nothing, so mayEnd has to have its say before this call.
    program.endProgram();
    return CloseOutcome::ProgramEnds;
}

} // namespace editor
