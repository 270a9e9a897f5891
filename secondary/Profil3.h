#pragma once

#include <QWidget>

#include <memory>

class PictureBox;

namespace Ui {
class Profil3;
}

namespace secondary {

// The scale view: a frameless window that is never shown, whose white picture
// Image1 receives a third copy of the profile measured in millimetres. The
// main window creates it, hidden, the first time it refers to it.
class Profil3 : public QWidget
{
    Q_OBJECT

public:
    explicit Profil3(QWidget *parent = nullptr);
    ~Profil3() override;

    // The drawing sheet (Image1).
    PictureBox &feuille() const;

private:
    std::unique_ptr<Ui::Profil3> ui;
};

} // namespace secondary
