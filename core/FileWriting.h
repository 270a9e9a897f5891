#pragma once

#include <QByteArray>
#include <QString>

namespace core {

// Replaces a file's whole content, written beside it and then renamed over,
// so that a failed write leaves the old file whole. With directFallback, a
// file in a folder where nothing can be created beside it is written in place.
bool replaceFile(const QString &path, const QByteArray &bytes, bool directFallback = false);

} // namespace core
