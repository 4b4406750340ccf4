/*
 * Opens the path, making missing folders, and closes it again at once.
 */
#include "platform/files/MakeFolders.h"

#include "platform/files/OpenFolder.h"

namespace platform {

bool makeFolders(const QString& path) { return openFolderOnTheWay(path, MissingFolders::Made).folder.has_value(); }

} // namespace platform
