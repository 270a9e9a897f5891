// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scalesheet/ScaleSheet.h"

#include "gui/widgets/PictureBox.h"

#include "gui/ui/ui_profil3.h"

namespace gui {

ScaleSheet::ScaleSheet(QWidget *parent) : QWidget(parent), ui(std::make_unique<Ui::Profil3>())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // The sheet is measured in millimetres until "New" gives it the profile's scale.
    ui->Image1->setMillimetreScale();
}

ScaleSheet::~ScaleSheet() = default;

PictureBox &ScaleSheet::sheet() const
{
    return *ui->Image1;
}

} // namespace gui
