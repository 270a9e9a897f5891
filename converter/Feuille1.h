#pragma once

#include "ProgramControl.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class Feuille1;
}

namespace converter {

// The converter's only window: two amount boxes, each with its result label,
// the emblem that shows the organisation's name, and "Fin".
class Feuille1 : public QWidget
{
    Q_OBJECT

public:
    explicit Feuille1(common::ProgramControl &program, QWidget *parent = nullptr);
    ~Feuille1() override;

    // Window load: at its place, shown, the francs box with the focus.
    void charger();

    // The organisation's name over four indented lines, an empty line above and below.
    static QString legendeEmbleme();

protected:
    // Only moves over the bare background reach here: the controls keep theirs.
    void mouseMoveEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void convertirEuros();
    void convertirFrancs();
    void afficherNom();
    void masquerNom();
    void quitter();

    std::unique_ptr<Ui::Feuille1> ui;
    common::ProgramControl &m_program;
};

} // namespace converter
