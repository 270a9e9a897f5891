#pragma once

#include "core/FileStore.h"
#include "core/Services.h"

#include <memory>

namespace gui {

class EditorWindow;
class MainWindowControls;

// "Enregistrer texte": the text report of the route on screen, added to a
// report file, and the editor opened on it under the route's picture.
class ReportWriting
{
public:
    ReportWriting(MainWindowControls &controls, const core::Services &services, core::FileStore &files);
    ~ReportWriting();

    void writeReport();
    // Before the program ends: a text typed in the editor is offered for saving.
    // False keeps the program.
    bool editorMayEnd();

private:
    MainWindowControls &m_controls;
    core::Services m_services;
    core::FileStore &m_files;
    // Loaded by the first report and kept until the program ends.
    std::unique_ptr<EditorWindow> m_editor;
};

} // namespace gui
