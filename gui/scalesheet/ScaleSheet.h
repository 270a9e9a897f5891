// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <memory>

class PictureBox;

namespace Ui {
class Profil3;
}

namespace gui {

// The scale view: a frameless window that is never shown, whose white picture
// Image1 receives a third copy of the profile measured in millimetres. The
// main window creates it, hidden, the first time it refers to it.
class ScaleSheet : public QWidget
{
    Q_OBJECT

public:
    explicit ScaleSheet(QWidget *parent = nullptr);
    ~ScaleSheet() override;

    // The drawing sheet (Image1).
    PictureBox &sheet() const;

private:
    std::unique_ptr<Ui::Profil3> ui;
};

} // namespace gui
