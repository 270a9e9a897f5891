// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileWriting.h"
#include "editor/DocumentText.h"

#include <QString>

#include <functional>

namespace core {
class MessageService;
class ProgramControl;
} // namespace core

namespace editor {

// The largest file the text box is given; a larger one is refused, with the
// limit in the message, instead of a window frozen while it lays out the text.
constexpr qint64 MaxDocumentBytes = 4 * 1024 * 1024;

inline const QString CaptionPrefix = QStringLiteral("Editeur de texte: ");
inline const QString UntitledCaption = QStringLiteral("Editeur de texte : Sans titre");

// Why a window is closing, as its closing check receives it.
enum UnloadMode
{
    CloseFromWindowMenu = 0, // its own window menu or title-bar close button
    CloseByProgram = 1,
    CloseBySystemShutdown = 2,
    CloseByTaskList = 3,
};

// What the file operations read and change on the editor window.
class DocumentView
{
public:
    virtual ~DocumentView() = default;
    virtual QString caption() const = 0;
    virtual void setCaption(const QString &caption) = 0;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
    // The menu item "&Fermer", mnuFileItem(3).
    virtual void setCloseEnabled(bool enabled) = 0;
    // The recent-files part of the File menu, mnuFileArray: element 0 is the separator.
    virtual void showRecentSeparator() = 0;
    virtual QString recentCaption(int index) const = 0;
    virtual void addRecentItem(int index, const QString &caption) = 0;
};

// The editor's file work: loading into the text box, writing it out, the
// recent-files entries.
class EditorFiles
{
public:
    enum class SaveResult
    {
        Written,
        Declined,
        Failed
    };

    EditorFiles(DocumentView &window, core::MessageService &messages,
                core::WriteSystemCalls &writeCalls = core::systemWriteCalls());

    // False when the file could not be read; the text box then keeps its text
    // and a message says why.
    bool loadDocument(const QString &name);
    // Failed leaves the file as it was; the message gives the cause where it is known.
    SaveResult saveDocument(const QString &name);
    // The overwrite question, asked when the file exists; true when it may be written.
    bool mayOverwrite(const QString &name);
    void addRecentEntry();

    QString docName;
    int recentCount = 0;
    // How the text in the box was read; a new text takes the default form.
    TextForm form;

private:
    DocumentView &m_window;
    core::MessageService &m_messages;
    core::WriteSystemCalls &m_writeCalls;
};

enum class CloseOutcome
{
    WindowCloses, // a close by the program: only this window goes
    ProgramEnds,
    Kept, // the user chose to keep the program: the close is refused
};

// The closing check of the editor and about windows: a close by the user or
// the task list ends the whole program once mayEnd agrees (no mayEnd: at once).
CloseOutcome endOnClose(int unloadMode, core::ProgramControl &program,
                        const std::function<bool()> &mayEnd = {});

} // namespace editor
