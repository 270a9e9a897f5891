#include "core/FileWriting.h"

#include <QSaveFile>

namespace core {

bool replaceFile(const QString &path, const QByteArray &bytes, bool directFallback)
{
    if (path.isEmpty())
        return false;
    QSaveFile file(path);
    file.setDirectWriteFallback(directFallback);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace core
