#pragma once
#include <QChar>
#include <QString>

namespace controls {

// The access key a caption gives ("&" before the letter, "&&" a literal
// ampersand), in lower case; a null character when there is none.
QChar accessKeyOf(const QString& caption);

} // namespace controls
