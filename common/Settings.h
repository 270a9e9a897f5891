#pragma once

#include <QString>
#include <QVariant>

#include <memory>

class QSettings;

namespace common {

// The program's few settings, by key, each with its default.
enum class Setting {
    ContactEmail, // shown by the help and the free-software notice; no default
    IndicePasse,  // default answer of the password box; empty by default
    MotDePasseHash, // salted hash of the library password; empty means the default password
};

QString settingKey(Setting setting);
QString settingDefault(Setting setting);

class Settings
{
public:
    virtual ~Settings() = default;
    virtual QString text(Setting setting) const = 0;
    virtual void setText(Setting setting, const QString &value) = 0;
};

// Settings on QSettings: the user's configuration file, or a given file (tests).
class QSettingsStore : public Settings
{
public:
    QSettingsStore();
    explicit QSettingsStore(const QString &iniFile);
    ~QSettingsStore() override;
    QString text(Setting setting) const override;
    void setText(Setting setting, const QString &value) override;

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace common
