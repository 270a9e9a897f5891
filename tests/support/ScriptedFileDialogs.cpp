// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ScriptedFileDialogs.h"

namespace editor {

std::optional<QString> ScriptedFileDialogs::openFileName(const Request &request)
{
    asked.append({false, request});
    return next();
}

std::optional<QString> ScriptedFileDialogs::saveFileName(const Request &request)
{
    asked.append({true, request});
    return next();
}

std::optional<QString> ScriptedFileDialogs::next()
{
    if (m_answers.isEmpty())
        return std::nullopt;
    return m_answers.takeFirst();
}

} // namespace editor
