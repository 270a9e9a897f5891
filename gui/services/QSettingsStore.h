#pragma once

#include "core/Settings.h"

#include <memory>

class QSettings;

namespace gui {

// Settings on QSettings: the user's configuration file, or a given file (tests).
class QSettingsStore : public core::Settings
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

} // namespace gui
