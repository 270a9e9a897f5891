/*
 * Gives the frame a one-pixel box outline and a self-filled background.
 */
#include "PictureBox.h"

PictureBox::PictureBox(QWidget *parent) : QFrame(parent)
{
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAutoFillBackground(true);
}
