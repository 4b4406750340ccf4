/*
 * Records the identity of the shipped files when the listener is built, looks again as a test
 * ends, and fails that test with one message naming the files that differ. The later look then
 * becomes the base for the next test.
 */
#include "support/run_InstalledFiles.h"

#include "platform/files/FileNames.h"
#include "platform/files/InstalledFolders.h"
#include "platform/files/ShippedFiles.h"

#include <QStringList>

namespace testsupport {

InstalledFilesCheck::InstalledFilesCheck() : seen_(look()) {}

InstalledFilesCheck::Seen InstalledFilesCheck::look()
{
    Seen seen;
    const QString folder = platform::installedFilesFolder();
    for (const platform::ShippedFileInfo& f : platform::shippedFiles()) {
        const QString path = platform::joinPath(folder, f.installedPath());
        seen.emplace_back(path, platform::regularFileIdentity(path));
    }
    return seen;
}

void InstalledFilesCheck::OnTestEnd(const ::testing::TestInfo&)
{
    const Seen now = look();
    QStringList changed;
    // The two looks are compared by index, so shippedFiles() must keep its order. A file that
    // appeared or vanished differs in has_value(); one missing both times counts as unchanged.
    for (size_t i = 0; i < now.size(); ++i)
        if (now[i].second.has_value() != seen_[i].second.has_value()
            || (now[i].second && !(*now[i].second == *seen_[i].second)))
            changed << now[i].first;
    if (!changed.isEmpty())
        ADD_FAILURE() << "the test changed installed files (build again to restore them):\n  "
                      << changed.join(QStringLiteral("\n  ")).toStdString();
    seen_ = now;   // told once
}

} // namespace testsupport
