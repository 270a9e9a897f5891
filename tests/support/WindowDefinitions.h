// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gui/ui/ui_feuille1.h"
#include "gui/ui/ui_frmabout.h"
#include "gui/ui/ui_frmeditor.h"
#include "gui/ui/ui_prf6.h"
#include "gui/ui/ui_profil2.h"
#include "gui/ui/ui_profil3.h"

#include <QDialog>
#include <QMainWindow>
#include <QString>
#include <QWidget>

#include <memory>

// The window definitions of both programs, each set up on a bare window of its
// kind, for the tests that look at every window the same way.
namespace fixture {

template <typename Ui, typename Window> std::unique_ptr<QWidget> buildWindow()
{
    auto window = std::make_unique<Window>();
    Ui ui;
    ui.setupUi(window.get());
    return window;
}

// By the definition's object name: "Profil2", "Prf6", "profil3", "frmAbout",
// "frmEditor"; any other name gives "Feuille1".
inline std::unique_ptr<QWidget> definedWindow(const QString &name)
{
    if (name == u"Profil2")
        return buildWindow<Ui::Profil2, QWidget>();
    if (name == u"Prf6")
        return buildWindow<Ui::Prf6, QWidget>();
    if (name == u"profil3")
        return buildWindow<Ui::Profil3, QWidget>();
    if (name == u"frmAbout")
        return buildWindow<Ui::frmAbout, QDialog>();
    if (name == u"frmEditor")
        return buildWindow<Ui::frmEditor, QMainWindow>();
    return buildWindow<Ui::Feuille1, QWidget>();
}

} // namespace fixture
