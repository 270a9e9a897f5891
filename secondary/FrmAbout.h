#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class frmAbout;
}

namespace secondary {

// The credits, one line each, joined by the program's line feed.
QString aboutCredits(const QString &sautLigne);

// The about window: a framed credits text and "OK". It is created for each
// opening and shown modally; "OK", Enter and Escape close it.
class FrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAbout(QWidget *parent = nullptr);
    ~FrmAbout() override;

    void setCredits(const QString &text);

signals:
    // The window is asked to close, with the unload mode of the closing.
    // "OK", Enter and Escape do not ask: they unload the window.
    void closeRequested(int unloadMode);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void centreOnScreen();

    std::unique_ptr<Ui::frmAbout> ui;
};

} // namespace secondary
