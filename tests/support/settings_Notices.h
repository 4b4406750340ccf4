#pragma once
// The notices the settings store gives while this lives, in order; the
// store's remembered state is forgotten before and after.
#include "platform/settings/Settings.h"

#include <vector>

namespace testsupport {

struct SettingsNotices {
    std::vector<platform::SettingsNotice> got;
    SettingsNotices()
    {
        platform::resetSettingsState();
        platform::setSettingsNoticeHandler([this](const platform::SettingsNotice& n) { got.push_back(n); });
    }
    ~SettingsNotices()
    {
        platform::setSettingsNoticeHandler({});
        platform::resetSettingsState();
    }
    SettingsNotices(const SettingsNotices&) = delete;
    SettingsNotices& operator=(const SettingsNotices&) = delete;
};

} // namespace testsupport
