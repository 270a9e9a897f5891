// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace core {

// The program's few settings, by key, each with its default.
enum class Setting
{
    ContactEmail, // shown by the help and the free-software notice; no default
    PasswordHint, // default answer of the password box; empty by default
    PasswordHash, // salted hash of the library password; empty means the default password
    GpxFolder,    // the folder of the last GPX file opened; empty by default
    ExportFolder, // the folder of the editor's last PDF, exported or printed to a file; empty by default
    // Kept between runs; empty by default, which leaves the window's written default.
    RecentFiles,    // the last GPX files and stored routes opened, one a line, newest first
    DisplayScale,   // the display size in percent: 100, 125, 150, 175 or 200
    DepartureHours, // the departure boxes' texts
    DepartureMinutes,
    GentleSpeed, // V1, V2, V3 as typed
    MediumSpeed,
    SteepSpeed,
    PausePoint, // the pause point and length as typed
    PauseMinutes,
    VerticalScaleOption, // the vertical scale option chosen
    DrawingOptions,      // the drawing check boxes ticked
    MetresUnit,          // whether legs are typed in metres ("Mètres") rather than km
    WindowGeometry,      // the main window's place and size when it is not maximised
    WalkerPace, // the walker's own pace kept from recorded walks (gpx::WalkerPace's text); empty: none
};

QString settingKey(Setting setting);
QString settingDefault(Setting setting);

class Settings
{
public:
    virtual ~Settings() = default;
    virtual QString text(Setting setting) const = 0;
    virtual void setText(Setting setting, const QString &value) = 0;
    // False when the stored settings exist but could not be read: the values
    // then are only the defaults, which must not stand in for the user's own.
    virtual bool readable() const { return true; }
};

} // namespace core
