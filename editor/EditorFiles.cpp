#include "editor/EditorFiles.h"

#include "core/FileWriting.h"
#include "core/MessageService.h"
#include "core/ProgramControl.h"

#include <QFile>
#include <QFileInfo>

namespace editor {

namespace {

std::optional<DecodedText> readDocument(const QString &name)
{
    // Only a regular file: a folder or a device would open and then read nothing or never end.
    const QFileInfo info(name);
    if (name.isEmpty() || !info.isFile() || info.size() > MaxDocumentBytes)
        return std::nullopt;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(MaxDocumentBytes + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > MaxDocumentBytes)
        return std::nullopt;
    return decodeText(bytes);
}

} // namespace

EditorFiles::EditorFiles(DocumentView &window, core::MessageService &messages)
    : m_window(window), m_messages(messages)
{
}

bool EditorFiles::loadDocument(const QString &name)
{
    if (m_window.caption() == CaptionPrefix + name)
        return true;
    docName = name;

    const std::optional<DecodedText> document = readDocument(name);
    if (!document) {
        m_messages.message({QStringLiteral("Erreur lors d'une tentative d'ouverture de fichier, réessayez."),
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
    m_window.setCaption(CaptionPrefix + name);
    return true;
}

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

    TextForm written = form;
    // A file in a folder where nothing can be created beside it is still written, in place.
    if (!core::replaceFile(name, encodeText(m_window.text(), written), true)) {
        m_messages.message({QStringLiteral("Erreur lors d'une tentative de fermeture de fichier, réessayez."),
                            MessageService::Buttons::Ok,
                            {},
                            MessageService::Icon::Exclamation,
                            {}});
        return SaveResult::Failed;
    }
    form = written;
    docName = QStringLiteral("Sans titre");
    return SaveResult::Written;
}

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

CloseOutcome endOnClose(int unloadMode, core::ProgramControl &program, const std::function<bool()> &mayEnd)
{
    if (unloadMode != CloseFromWindowMenu && unloadMode != CloseByTaskList)
        return CloseOutcome::WindowCloses;
    if (mayEnd && !mayEnd())
        return CloseOutcome::Kept;
    program.endProgram();
    return CloseOutcome::ProgramEnds;
}

} // namespace editor
