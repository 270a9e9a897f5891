// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/FileDialogs.h"

class QWidget;

namespace gui {

// Qt's own file dialog, parented to a window.
class QtFileDialogs : public editor::FileDialogs
{
public:
    explicit QtFileDialogs(QWidget *parent = nullptr) : m_parent(parent) {}
    std::optional<QString> openFileName(const Request &request) override;
    std::optional<QString> saveFileName(const Request &request) override;

private:
    std::optional<QString> ask(const Request &request, bool save);
    QWidget *m_parent;
};

} // namespace gui
