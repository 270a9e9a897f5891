#pragma once

#include <QFrame>

// A picture box of the windows' design. The drawing surface comes later.
class PictureBox : public QFrame
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
};
