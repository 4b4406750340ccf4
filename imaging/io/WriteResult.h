#pragma once
// Outcome of writing an image file.
#include <string>

namespace imaging {

enum class WriteStatus {
    Written,       // the file is in place
    EmptyPicture,  // a picture without pixels: nothing written
    CannotDelete,  // an older file of that name could not be removed: nothing written
    CannotHandle,  // no file could be created in the folder, or something other than
                   // a regular file (a link, a folder, a FIFO) has the name: nothing written
    WriteFailed,   // writing or putting the file in place failed: any older file is untouched
};

struct WriteResult {
    WriteStatus status = WriteStatus::Written;
    // The writer's own text for the user, where it has one; else empty.
    std::string message;
    // What failed, in plain words, for a report or a log.
    std::string detail;

    bool ok() const { return status == WriteStatus::Written; }
};

} // namespace imaging
