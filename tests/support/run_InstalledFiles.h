#pragma once
// Fails the test that writes, replaces or removes one of the installed files
// the build lays out beside the test programs (share/vericasta): every test
// program reads them, and a test writes only in its own scratch folder.
// Told by each file's identity (inode, size, times), so it costs a few
// microseconds a test.
#include "platform/files/FileIdentity.h"

#include <QString>
#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace testsupport {

class InstalledFilesCheck : public ::testing::EmptyTestEventListener {
public:
    InstalledFilesCheck();
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    using Seen = std::vector<std::pair<QString, std::optional<platform::FileIdentity>>>;
    static Seen look();
    Seen seen_;
};

} // namespace testsupport
