/*
 * Keeps settings as text in an INI file through QSettings. Reading and writing both go through
 * settingKey(), so changing a key there leaves values already stored under the old one unread.
 */
#include "Settings.h"

#include <QSettings>

namespace common {

QString settingKey(Setting setting)
{
    switch (setting) {
    case Setting::ContactEmail:
        return QStringLiteral("contact/email");
    case Setting::IndicePasse:
        return QStringLiteral("bibliotheque/IndicePasse");
    case Setting::MotDePasseHash:
        return QStringLiteral("bibliotheque/MotDePasse");
    }
    // Reached only by a value outside the enumeration.
    return QString();
}

QString settingDefault(Setting)
{
    return QString();
}

QSettingsStore::QSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QStringLiteral("tracelia"), QStringLiteral("tracelia")))
{
}

QSettingsStore::QSettingsStore(const QString &iniFile)
    : m_settings(std::make_unique<QSettings>(iniFile, QSettings::IniFormat))
{
}

// Defined here because unique_ptr needs the complete QSettings type to delete it, and the header
// only declares that class.
QSettingsStore::~QSettingsStore() = default;

QString QSettingsStore::text(Setting setting) const
{
    return m_settings->value(settingKey(setting), settingDefault(setting)).toString();
}

void QSettingsStore::setText(Setting setting, const QString &value)
{
    m_settings->setValue(settingKey(setting), value);
    // Writes the change out now instead of waiting for QSettings to do it later.
    m_settings->sync();
}

} // namespace common
