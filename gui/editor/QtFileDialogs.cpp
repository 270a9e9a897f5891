// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/editor/QtFileDialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

namespace gui {

using namespace editor;

std::optional<QString> QtFileDialogs::openFileName(const Request &request)
{
    return ask(request, false);
}

std::optional<QString> QtFileDialogs::saveFileName(const Request &request)
{
    return ask(request, true);
}

std::optional<QString> QtFileDialogs::ask(const Request &request, bool save)
{
    QFileDialog dialog(m_parent);
    // Qt's own dialog: its captions follow the French translation, and the
    // "all files" filter below needs its file model.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The editor asks its own overwrite question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilters(request.filters);

    // "*.*" means every file where these filters come from; here it would
    // hide every name without a dot, such as the route library's files.
    auto *model = dialog.findChild<QFileSystemModel *>();
    const auto applyFilter = [&](const QString &filter) {
        if (model && filter.contains(QLatin1String("(*.*)")))
            model->setNameFilters({});
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, applyFilter);
    if (request.selectedFilter >= 0 && request.selectedFilter < request.filters.size()) {
        dialog.selectNameFilter(request.filters[request.selectedFilter]);
        applyFilter(request.filters[request.selectedFilter]);
    }

    if (!request.proposedName.isEmpty()) {
        const QFileInfo proposed(request.proposedName);
        dialog.setDirectory(proposed.absolutePath());
        dialog.selectFile(proposed.fileName());
    } else if (!request.folder.isEmpty()) {
        dialog.setDirectory(request.folder);
    }
    if (!request.defaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.defaultSuffix);

    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().first();
}

} // namespace gui
