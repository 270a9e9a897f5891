// SPDX-License-Identifier: GPL-3.0-or-later
// The window definitions are generated headers; this unit gives the library
// an object file of its own.
namespace windows {
int definitionsVersion()
{
    return 1;
}
} // namespace windows
