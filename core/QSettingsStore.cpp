// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/QSettingsStore.h"

#include <QSettings>

namespace core {

// Keeps the settings in an INI file through one owned QSettings, finding each value by the key and
// default that settingKey and settingDefault give for it.
QSettingsStore::QSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("tracelia"), QStringLiteral("tracelia")))
{
}

QSettingsStore::QSettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::text(core::Setting setting) const
{
    return m_settings->value(core::settingKey(setting), core::settingDefault(setting)).toString();
}

void QSettingsStore::setText(core::Setting setting, const QString &value)
{
    m_settings->setValue(core::settingKey(setting), value);
    // Writes the change out at once instead of waiting for the event loop or the destructor, and
    // brings the status that readable() checks up to date.
    m_settings->sync();
}

bool QSettingsStore::readable() const
{
    return m_settings->status() != QSettings::AccessError && m_settings->status() != QSettings::FormatError;
}

} // namespace core
