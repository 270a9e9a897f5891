#include "Profil3.h"

#include "PictureBox.h"

#include "ui_profil3.h"

namespace secondary {

Profil3::Profil3(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Profil3>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The sheet is measured in millimetres until "New" gives it the profile's scale.
    ui->Image1->setMillimetreScale();
}

Profil3::~Profil3() = default;

PictureBox &Profil3::feuille() const
{
    return *ui->Image1;
}

} // namespace secondary
