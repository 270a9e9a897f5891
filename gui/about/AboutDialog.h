// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

namespace Ui {
class frmAbout;
}

namespace gui {

// The credits, one line each.
QString aboutCredits();

// The about window: a framed credits text and "OK". It is created for each
// opening and shown modally; "OK", Enter and Escape close it.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    void setCredits(const QString &text);

    // Runs when the window is asked to close, with the unload mode of the
    // closing (0: by the window system, 1: by the program); false keeps the
    // window open. "OK", Enter and Escape do not ask: they unload the window.
    using ClosingCheck = std::function<bool(int unloadMode)>;
    void setClosingCheck(ClosingCheck check) { m_closingCheck = std::move(check); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen();

    std::unique_ptr<Ui::frmAbout> ui;
    ClosingCheck m_closingCheck;
};

} // namespace gui
