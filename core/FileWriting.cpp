#include "core/FileWriting.h"

#include <QFileInfo>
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
    // commit() flushes its buffer itself but may not notice that this last
    // write failed (a full disk), and would put a short file in place of the
    // old one: flush first, and look at the error on every step.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit() || file.error() != QFileDevice::NoError)
        return false;
    // What is now on disk under that name is the whole content.
    return QFileInfo(path).size() == bytes.size();
}

} // namespace core
