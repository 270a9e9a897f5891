// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/services/DialogWindow.h"

#include <QDialog>
#include <QGuiApplication>

#ifdef TRACELIA_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace gui {

namespace {

#ifdef TRACELIA_HAS_XCB
void addSkipTaskbarState(QWidget &dialog)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    auto atom = [connection](const char *name) {
        const auto cookie = xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name);
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return result;
    };
    const xcb_atom_t state = atom("_NET_WM_STATE");
    const xcb_atom_t skipTaskbar = atom("_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskbar == XCB_ATOM_NONE)
        return;
    // Qt keeps the states already on an unmapped window when it maps it.
    xcb_change_property(connection, XCB_PROP_MODE_APPEND, xcb_window_t(dialog.winId()), state, XCB_ATOM_ATOM,
                        32, 1, &skipTaskbar);
    xcb_flush(connection);
}
#endif

} // namespace

// A box is a dialog of its window: only a close button, no taskbar entry of its own.
void makeDialogOfWindow(QDialog &dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.winId();
    // Openbox offers minimise on every dialog and reads no hint against it, but it gives
    // toolbar windows a close button only; managers that do not know the type use the dialog one.
    dialog.setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
#ifdef TRACELIA_HAS_XCB
    addSkipTaskbarState(dialog);
#endif
}

} // namespace gui
