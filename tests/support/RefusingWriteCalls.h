// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileWriting.h"

#include <algorithm>
#include <cerrno>

namespace core {

// The system's write calls, with a folder that refuses every new file (as a
// read-only folder does, whoever runs the tests) or a disk that is full past
// a number of bytes written. The files already there stay writable in place,
// which is what an in-place fallback would use.
class RefusingWriteCalls : public WriteSystemCalls
{
public:
    int createError = 0;  // errno of every createNew(), 0: files are made
    qint64 roomLeft = -1; // bytes a write may still add, -1: no limit
    int syncError = 0;    // errno of sync(), 0: it succeeds

    int createNew(const QByteArray &path, unsigned mode) override
    {
        if (createError != 0) {
            errno = createError;
            return -1;
        }
        return WriteSystemCalls::createNew(path, mode);
    }
    qint64 write(int fd, const char *data, qint64 size) override
    {
        if (roomLeft == 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 count = roomLeft < 0 ? size : std::min(size, roomLeft);
        const qint64 done = WriteSystemCalls::write(fd, data, count);
        if (roomLeft > 0 && done > 0)
            roomLeft -= done;
        return done;
    }
    int sync(int fd) override
    {
        if (syncError != 0) {
            errno = syncError;
            return -1;
        }
        return WriteSystemCalls::sync(fd);
    }
};

} // namespace core
