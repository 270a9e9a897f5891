#pragma once

#include "core/FileStore.h"
#include "core/Services.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class Prf6;
}

class QListWidget;

namespace gui {

// What the library window asks of the main window.
struct MainWindowLink
{
    // Blank the file name above the grid and empty the two library lists.
    std::function<void()> clearLibraryView;
    // Show the main window and make it the active window.
    std::function<void()> bringToFront;
};

// The library window: asks the password each time it becomes the active
// window, lists the stored profiles (with backups of the list files), deletes
// a profile or gives one a new name. Loaded once, then shown or hidden.
class LibraryWindow : public QWidget
{
    Q_OBJECT

public:
    // files: where the library lives; the current directory when not given.
    LibraryWindow(const core::Services &services, MainWindowLink link, core::FileStore *files = nullptr,
         QWidget *parent = nullptr);
    ~LibraryWindow() override;

    // Opened by the main window's "Supprimer" and "Renommer".
    void openForDeletion();
    void openForRenaming();

    void askPassword();
    void listProfiles();
    void deleteChosen(int position);
    void renameChosen(int position);
    void closeCommand();

    int deletedPosition = 0;

protected:
    bool event(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void bringUp();
    void clearLists();
    void changeFinished();
    // Runs the modal boxes of an operation; the activations they cause are not
    // the user coming back to the window.
    template <typename Operation> auto withOwnBoxes(Operation operation);

    core::Services m_services;
    MainWindowLink m_link;
    std::unique_ptr<core::FileStore> m_ownFiles;
    core::FileStore *m_files;
    std::unique_ptr<Ui::Prf6> ui;
    int m_boxesOpen = 0;
    bool m_skipActivation = false;
};

} // namespace gui
