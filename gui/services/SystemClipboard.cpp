// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/SystemClipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace gui {

void SystemClipboard::clear()
{
    QGuiApplication::clipboard()->clear();
}

void SystemClipboard::setImage(const QImage &image)
{
    QGuiApplication::clipboard()->setImage(image);
}

QImage SystemClipboard::image() const
{
    return QGuiApplication::clipboard()->image();
}

void SystemClipboard::setText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString SystemClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

} // namespace gui
