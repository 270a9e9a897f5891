// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MessageService.h"
#include "core/ProgramControl.h"
#include "editor/EditorFiles.h"

#include "tests/support/EditorTestFiles.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/RecordingProgramControl.h"
#include "tests/support/RefusingWriteCalls.h"
#include "tests/support/ScriptedMessageService.h"

#include <QtTest>

#include <sys/stat.h>

using namespace core;

using namespace editor;
using namespace Qt::StringLiterals;
using core::MessageService;

namespace {

// The editor window as the file operations see it.
class FakeWindow : public DocumentView
{
public:
    QString caption() const override { return m_caption; }
    void setCaption(const QString &caption) override { m_caption = caption; }
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }
    void setCloseEnabled(bool enabled) override { closeEnabled = enabled; }
    void showRecentSeparator() override { separatorShown = true; }
    QString recentCaption(int index) const override { return recent.value(index); }
    // Items must arrive in order and without gaps: the first file has index 1, right after the
    // separator at 0. On a mismatch QCOMPARE records the failure and returns before anything is
    // appended.
    void addRecentItem(int index, const QString &caption) override
    {
        QCOMPARE(index, recent.size());
        recent.append(caption);
    }

    // Starts as the caption of an untitled document, so that a failed load can be checked to have
    // left it alone.
    QString m_caption = UntitledCaption;
    QString m_text;
    bool closeEnabled = false;
    bool separatorShown = false;
    QStringList recent{QString()}; // element 0, the separator
};

// The ending shared by the error messages of saves that fail while an older file of that name
// exists.
const QString notesUnchanged = u"le fichier reste tel qu'il était."_s;

} // namespace

// Runs EditorFiles against a window and a message service that only record, on real files in a
// temporary folder. A test puts files and window text in place, queues the answer to a question it
// expects, calls the load or save, then checks the boxes shown, the window, docName and the bytes
// on disk.
class TestEditorFiles : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Replacing the object deletes the previous test's folder with its files, so no test sees
        // what another one wrote.
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
        // The tests use bare names such as "a.txt", which resolve against the current folder.
        // Without this step they would land wherever the program was started.
        QVERIFY(QDir::setCurrent(m_dir->path()));
        // Both members are shared by all the tests, so captions, recent items and recorded boxes
        // are put back to their initial state here.
        m_window = FakeWindow();
        m_messages = core::ScriptedMessageService();
    }

    void loadShowsTheFile()
    {
        write(u"it305.txt"_s, "\"Le : 5 / 3 / 2001 \xE0 14 / 30 / 5\"\r\n\"\"\r\n");
        EditorFiles files(m_window, m_messages);
        QVERIFY(files.loadDocument(u"it305.txt"_s));
        QCOMPARE(m_window.m_text, u"\"Le : 5 / 3 / 2001 à 14 / 30 / 5\"\n\"\"\n"_s);
        QCOMPARE(m_window.m_caption, u"Editeur de texte: it305.txt"_s);
        QCOMPARE(files.docName, u"it305.txt"_s);
        QVERIFY(m_window.closeEnabled);
        QVERIFY(m_window.separatorShown);
        // The empty string is the separator at index 0; the file loaded follows at 1.
        QCOMPARE(m_window.recent, QStringList({QString(), u"it305.txt"_s}));
        QVERIFY(m_messages.boxes.isEmpty());
    }

    void loadingTheShownFileAgainDoesNothing()
    {
        write(u"a.txt"_s, "first");
        EditorFiles files(m_window, m_messages);
        QVERIFY(files.loadDocument(u"a.txt"_s));
        // The file on disk, the window text and docName are all changed after the first load. A
        // second load that read or set anything would undo one of these changes, yet it must still
        // return true.
        write(u"a.txt"_s, "changed on disk");
        m_window.m_text = u"edited"_s;
        files.docName = u"Sans titre"_s;
        QVERIFY(files.loadDocument(u"a.txt"_s));
        QCOMPARE(m_window.m_text, u"edited"_s);
        QCOMPARE(files.docName, u"Sans titre"_s);
        // The name is not entered a second time in the recent list.
        QCOMPARE(files.recentCount, 1);
    }

    // Unreadable names: the message says why, the box and the caption stay as
    // they were, docName is already the new name. A pipe or a device is refused
    // at once: the test would hang or run out of memory otherwise.
    void loadErrorKeepsText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        const QString notRegular =
            u" n'est pas un fichier ordinaire (c'est un dossier, un périphérique ou un "
            "tube) : il n'est pas lu."_s;
        QTest::newRow("missing") << u"absent.txt"_s << u"Le fichier absent.txt est introuvable."_s;
        QTest::newRow("empty name") << QString() << u"Aucun nom de fichier n'a été donné."_s;
        QTest::newRow("folder") << u"folder"_s << u"folder"_s + notRegular;
        QTest::newRow("named pipe") << u"pipe.txt"_s << u"pipe.txt"_s + notRegular;
        QTest::newRow("link to /dev/zero") << u"zero.txt"_s << u"zero.txt"_s + notRegular;
        QTest::newRow("binary")
            << u"program.exe"_s
            << u"Le fichier program.exe n'est pas un fichier texte : il n'est pas ouvert."_s;
        QTest::newRow("too large")
            << u"huge.txt"_s << u"Le fichier huge.txt est trop gros (plus de 4 Mo) : il n'est pas lu."_s;
    }
    void loadErrorKeepsText()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        // Every row gets the whole set of unsuitable files, and its name picks one of them;
        // "absent.txt" is the one never made.
        QDir().mkdir(u"folder"_s);
        // Owner may read and write, so the pipe is refused for what it is and not for its
        // permissions.
        QCOMPARE(::mkfifo("pipe.txt", 0600), 0);
        QVERIFY(QFile::link(u"/dev/zero"_s, u"zero.txt"_s));
        // Zero bytes in the data need the explicit length of 10, otherwise only "MZ" and 0x90
        // would be written.
        write(u"program.exe"_s, QByteArray("MZ\x90\0\x03\0\0\0\x04\0", 10));
        {
            QFile huge(u"huge.txt"_s);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // One byte over the limit, the smallest size that must be refused. resize() sets the
            // length without writing the content, and the block closes the file before it is
            // loaded.
            QVERIFY(huge.resize(MaxDocumentBytes + 1));
        }
        m_window.m_text = u"previous text"_s;
        EditorFiles files(m_window, m_messages);
        QVERIFY(!files.loadDocument(name));
        QCOMPARE(m_window.m_text, u"previous text"_s);
        QCOMPARE(m_window.m_caption, UntitledCaption);
        QCOMPARE(files.docName, name);
        QCOMPARE(files.recentCount, 0);
        QVERIFY(!m_window.closeEnabled);
        // The count comes first: it proves that a single box was shown and that first() has
        // something to return.
        QCOMPARE(m_messages.boxes.size(), 1);
        const MessageService::Box &box = m_messages.boxes.first();
        QCOMPARE(box.text, text);
        QCOMPARE(box.title, u"Editeur de texte"_s);
        QCOMPARE(box.icon, MessageService::Icon::Exclamation);
        QCOMPARE(box.buttons, MessageService::Buttons::Ok);
    }

    void unreadableFile()
    {
        write(u"secret.txt"_s, "x");
        QFile::setPermissions(u"secret.txt"_s, QFileDevice::WriteOwner);
        QFile probe(u"secret.txt"_s);
        // A user such as root reads the file whatever its permissions say. The error cannot be
        // provoked then, so the test is skipped rather than failed.
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission");
        EditorFiles files(m_window, m_messages);
        QVERIFY(!files.loadDocument(u"secret.txt"_s));
        QCOMPARE(m_messages.boxes.size(), 1);
        QCOMPARE(m_messages.boxes.first().text,
                 u"Le fichier secret.txt n'a pas pu être lu (accès refusé)."_s);
    }

    void nameWithBlanksAndAccents()
    {
        const QString name = u"relevé du départ été.txt"_s;
        write(name, "ligne\r\n");
        EditorFiles files(m_window, m_messages);
        QVERIFY(files.loadDocument(name));
        QCOMPARE(m_window.m_caption, u"Editeur de texte: "_s + name);
        m_window.m_text = u"autre"_s;
        // The file exists, so saving asks before it overwrites; the answer has to be queued before
        // the call.
        m_messages.queueAnswer(MessageService::Answer::Yes);
        QCOMPARE(files.saveDocument(name), EditorFiles::SaveResult::Written);
        // The window text has no line end of its own: the CR LF is the one added by the save, in
        // the form the file was read with.
        QCOMPARE(contents(name), QByteArray("autre\r\n"));
    }

    void overwriteQuestion_data()
    {
        QTest::addColumn<MessageService::Answer>("answer");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("docName");
        // After Yes the text is on disk with CR LF between the lines and at the end, and docName
        // goes back to "Sans titre". After No the old bytes and docName both stay.
        QTest::newRow("Yes") << MessageService::Answer::Yes << QByteArray("une\r\ndeux\r\n")
                             << u"Sans titre"_s;
        QTest::newRow("No") << MessageService::Answer::No << QByteArray("old") << u"keep.txt"_s;
    }
    void overwriteQuestion()
    {
        QFETCH(MessageService::Answer, answer);
        QFETCH(QByteArray, written);
        QFETCH(QString, docName);
        write(u"keep.txt"_s, "old");
        m_window.m_text = u"une\ndeux"_s;
        m_window.m_caption = u"Editeur de texte: keep.txt"_s;
        EditorFiles files(m_window, m_messages);
        // Set by hand since nothing is loaded here. Starting from the file's name lets the test
        // tell a docName that was reset from one left alone.
        files.docName = u"keep.txt"_s;
        m_messages.queueAnswer(answer);
        files.saveDocument(u"keep.txt"_s);
        QCOMPARE(m_messages.boxes.size(), 1);
        const MessageService::Box &box = m_messages.boxes.first();
        QCOMPARE(box.text, u"Ecraser le fichier existant ?"_s);
        QCOMPARE(box.buttons, MessageService::Buttons::YesNo);
        // No is the default button, so confirming the box without choosing does not destroy the
        // file.
        QCOMPARE(box.defaultButton, std::optional(MessageService::Answer::No));
        QCOMPARE(box.icon, MessageService::Icon::None);
        QCOMPARE(contents(u"keep.txt"_s), written);
        QCOMPARE(files.docName, docName);
        // The caption keeps the file's name after either answer, although docName is reset by Yes.
        QCOMPARE(m_window.m_caption, u"Editeur de texte: keep.txt"_s);
    }

    void saveOntoNewNameDoesNotAsk()
    {
        m_window.m_text = u"Départ"_s;
        EditorFiles files(m_window, m_messages);
        // No answer is queued, as a name that does not exist yet must raise no question.
        QCOMPARE(files.saveDocument(u"new.txt"_s), EditorFiles::SaveResult::Written);
        QVERIFY(m_messages.boxes.isEmpty());
        // Nothing was loaded, so the form of a new text applies: Windows-1252, where é is the
        // single byte E9, and CR LF.
        QCOMPARE(contents(u"new.txt"_s), QByteArray("D\xE9part\r\n"));
        QCOMPARE(files.docName, u"Sans titre"_s);
    }

    void saveWritesBackTheFormRead()
    {
        // UTF-8 with LF, which differs from the form of a new text in both encoding and line end.
        // A save that forgot what was read would show in the bytes.
        write(u"notes.txt"_s, "caf\xC3\xA9\nthé\n");
        EditorFiles files(m_window, m_messages);
        QVERIFY(files.loadDocument(u"notes.txt"_s));
        m_messages.queueAnswer(MessageService::Answer::Yes);
        QCOMPARE(files.saveDocument(u"notes.txt"_s), EditorFiles::SaveResult::Written);
        // Two line ends close the file: the text read already ended with one, and the save adds
        // its own after it.
        QCOMPARE(contents(u"notes.txt"_s), QByteArray("caf\xC3\xA9\nth\xC3\xA9\n\n"));
    }

    void saveErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("no such folder")
            << u"nowhere/report.txt"_s
            << u"Le dossier de report.txt n'existe pas : le fichier n'est pas enregistré."_s;
        QTest::newRow("empty name") << QString()
                                    << u"Aucun nom de fichier n'a été donné : rien n'est enregistré."_s;
        QTest::newRow("a folder") << u"folder"_s
                                  << u"folder est un dossier, pas un fichier : rien n'est enregistré."_s;
        QTest::newRow("a path ending in /")
            << u"nowhere/"_s << u"nowhere/ ne nomme pas de fichier : rien n'est enregistré."_s;
    }
    void saveErrors()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QDir().mkdir(u"folder"_s);
        m_window.m_text = u"text"_s;
        EditorFiles files(m_window, m_messages);
        files.docName = u"before.txt"_s;
        // Queued for every row, whether or not the save gets as far as asking. The error is then
        // looked up with last(), since a question may have been shown before it.
        m_messages.queueAnswer(MessageService::Answer::Yes);
        QCOMPARE(files.saveDocument(name), EditorFiles::SaveResult::Failed);
        const MessageService::Box &box = m_messages.boxes.last();
        QCOMPARE(box.text, text);
        // Save errors carry no title of their own, unlike load errors, which are titled "Editeur
        // de texte".
        QCOMPARE(box.title, QString());
        QCOMPARE(box.icon, MessageService::Icon::Exclamation);
        // Only a successful save resets docName; after an error it still holds the earlier name.
        QCOMPARE(files.docName, u"before.txt"_s);
        QCOMPARE(m_window.m_text, u"text"_s);
    }

    void readOnlyFileIsNotReplaced()
    {
        write(u"locked.txt"_s, "locked");
        QFile::setPermissions(u"locked.txt"_s, QFileDevice::ReadOwner);
        // The permission does not stop a user such as root, for whom the save would succeed, so
        // there is nothing to check.
        if (QFileInfo(u"locked.txt"_s).isWritable())
            QSKIP("this user writes read-only files");
        m_window.m_text = u"new"_s;
        EditorFiles files(m_window, m_messages);
        // The user agrees to overwrite, and the save must still refuse: the answer does not
        // override the file's read-only state.
        m_messages.queueAnswer(MessageService::Answer::Yes);
        QCOMPARE(files.saveDocument(u"locked.txt"_s), EditorFiles::SaveResult::Failed);
        QCOMPARE(m_messages.boxes.last().text,
                 u"Le fichier locked.txt est en lecture seule : il n'est pas remplacé."_s);
        QCOMPARE(contents(u"locked.txt"_s), QByteArray("locked"));
    }

    // A disk that fills up during the save: the error is shown, the old file
    // and the text on screen stay.
    void fullDiskKeepsTheOldFile()
    {
        write(u"notes.txt"_s, "old notes");
        // 3000 characters need at least 3000 bytes, three times the limit set below, so the save
        // has to fail part of the way.
        m_window.m_text = QString(3000, u'x');
        EditorFiles files(m_window, m_messages);
        m_messages.queueAnswer(MessageService::Answer::Yes);
        {
            const fixture::FileSizeLimit limit(1000);
            // Checked first, because without a limit in force the save would succeed and the next
            // line would fail for a misleading reason.
            QVERIFY(limit.isSet());
            QCOMPARE(files.saveDocument(u"notes.txt"_s), EditorFiles::SaveResult::Failed);
        }
        QCOMPARE(m_messages.boxes.last().text,
                 u"Le disque est plein : notes.txt n'a pas pu être enregistré, "_s + notesUnchanged);
        QCOMPARE(contents(u"notes.txt"_s), QByteArray("old notes"));
        QCOMPARE(m_window.m_text, QString(3000, u'x'));
    }

    // A folder that takes no new file, holding a writable report, on a disk
    // with 4096 bytes left: the save is refused and says why, where writing in
    // place would have cut the old report down to the first 4096 bytes of the
    // new text.
    void readOnlyFolderKeepsTheOldFile()
    {
        write(u"notes.txt"_s, "old notes");
        m_window.m_text = QString(10000, u'x');
        // The failures come from the calls handed to EditorFiles, not from the folder's real
        // permissions. The test therefore also works for a user whom permissions do not hold back.
        core::RefusingWriteCalls calls;
        calls.createError = EACCES;
        // Less than the 10000 characters to be written. If the save fell back to writing in place,
        // it would run out of room and spoil the old file, which the check of its contents would
        // reveal.
        calls.roomLeft = 4096;
        EditorFiles files(m_window, m_messages, calls);
        files.docName = u"notes.txt"_s;
        m_messages.queueAnswer(MessageService::Answer::Yes);
        QCOMPARE(files.saveDocument(u"notes.txt"_s), EditorFiles::SaveResult::Failed);
        const MessageService::Box &box = m_messages.boxes.last();
        QCOMPARE(box.text,
                 u"Le dossier de notes.txt n'accepte pas de nouveau fichier (il est peut-être en lecture "
                 "seule) : rien n'est enregistré, "_s +
                     notesUnchanged);
        QCOMPARE(box.icon, MessageService::Icon::Exclamation);
        QCOMPARE(contents(u"notes.txt"_s), QByteArray("old notes"));
        // Hidden files are listed too, so that a temporary file left behind by the refused save
        // would be noticed.
        QCOMPARE(QDir().entryList(QDir::Files | QDir::Hidden), QStringList{u"notes.txt"_s});
        QCOMPARE(files.docName, u"notes.txt"_s);
        QCOMPARE(m_window.m_text, QString(10000, u'x'));
    }

    void endOnClose_data()
    {
        // The modes and outcomes travel as int, which needs no metatype declaration and lets -1
        // stand for "no confirmation" in mayEnd.
        QTest::addColumn<int>("unloadMode");
        QTest::addColumn<int>("mayEnd"); // -1: no confirmation, 0: the user keeps the program, 1: agrees
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("ends");
        const int closes = int(CloseOutcome::WindowCloses), ends = int(CloseOutcome::ProgramEnds),
                  kept = int(CloseOutcome::Kept);
        // Without a confirmation the mode alone decides: the window menu and the task list end the
        // program, while a close by the program or at system shutdown only closes the window.
        QTest::newRow("window menu") << int(CloseFromWindowMenu) << -1 << 0 << ends << 1;
        QTest::newRow("by the program") << int(CloseByProgram) << -1 << 0 << closes << 0;
        QTest::newRow("system shutdown") << int(CloseBySystemShutdown) << -1 << 0 << closes << 0;
        QTest::newRow("task list") << int(CloseByTaskList) << -1 << 0 << ends << 1;
        QTest::newRow("window menu, agreed") << int(CloseFromWindowMenu) << 1 << 1 << ends << 1;
        // A refusal keeps everything: the outcome is Kept and the program is not told to end.
        QTest::newRow("window menu, kept") << int(CloseFromWindowMenu) << 0 << 1 << kept << 0;
        QTest::newRow("task list, kept") << int(CloseByTaskList) << 0 << 1 << kept << 0;
        // A close by the program is no end of it: nothing to ask.
        QTest::newRow("by the program, not asked") << int(CloseByProgram) << 0 << 0 << closes << 0;
    }
    void endOnClose()
    {
        QFETCH(int, unloadMode);
        QFETCH(int, mayEnd);
        QFETCH(int, asked);
        QFETCH(int, outcome);
        QFETCH(int, ends);
        core::RecordingProgramControl program;
        int questions = 0;
        // Left empty when mayEnd is -1, which is how endOnClose is told that there is nobody to
        // ask.
        std::function<bool()> confirm;
        // The comma operator counts the call first, then gives the answer, so the test knows how
        // often the user was asked as well as what followed.
        if (mayEnd >= 0)
            confirm = [&] { return ++questions, mayEnd == 1; };
        // The namespace is needed: inside the class the plain name would find this test method,
        // which hides the function under test.
        QCOMPARE(int(editor::endOnClose(unloadMode, program, confirm)), outcome);
        QCOMPARE(questions, asked);
        QCOMPARE(program.endCount, ends);
    }

private:
    // Held by pointer so that init() can put a new folder in place of the old one for each test.
    std::unique_ptr<QTemporaryDir> m_dir;
    FakeWindow m_window;
    core::ScriptedMessageService m_messages;
};

// Only a QCoreApplication is created. The window is a fake, so the tests run without a display.
QTEST_GUILESS_MAIN(TestEditorFiles)
#include "tst_editorfiles.moc"
