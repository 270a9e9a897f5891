// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Settings.h"

#include <memory>

class QSettings;

namespace core {

// Settings on QSettings: the user's configuration file, or a given file (tests).
class QSettingsStore : public Settings
{
public:
    QSettingsStore();
    explicit QSettingsStore(const QString &iniFile);
    ~QSettingsStore() override;
    QString text(core::Setting setting) const override;
    void setText(core::Setting setting, const QString &value) override;
    bool readable() const override;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace core
