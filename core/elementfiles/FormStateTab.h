#pragma once
// The tab-separated layout of element data files: a tag line with the
// product and version, then one block of lines per stored control in the
// window's control order:
//
//     Vericasta 3<TAB>3.50
//     txtTitulo [TextBox]<TAB>.Text<TAB>Viga 1
//     TxtQ(2) [TextBox]<TAB>.Text<TAB>1,5
//     UCArVig [UCNumDiam]<TAB>.NumBarras<TAB>2
//     <TAB>.Diametro<TAB>12
//
// Windows-1252, CR LF line ends, nothing quoted.
#include "core/elementfiles/ElementFileState.h"

#include <QByteArray>
#include <QString>

namespace platform {
class Form;
}

namespace core {

// The file's text for the window's controls (raises RunError when a picker
// holds a number out of range).
QString TextoTab(platform::Form& form);

// Writes the window's controls to `path`, replacing the file only once it
// is complete; errors raise RunError and leave the old file as it was.
void FormGrabaFile2(platform::Form& form, const QString& path);

// Reads a file of this layout into the window. A tag other than
// "Vericasta", a version above the program's or a version that is no plain
// version number ("1e400") shows message 1355 and changes nothing; a tag
// line without a version reads as version 0; a run-time error goes to the error report
// "Subrut_FormLeeFile2". Sets VersionElem to the file's version.
LoadStatus FormLeeFile2(platform::Form& form, const QString& path);
// The same from the file's bytes; `elemento` names the element in the
// message of a list index the window no longer offers (LoadStatus::NotOffered).
// A line for a member the window lacks, of an array that follows the
// project's data, goes to a member made for it.
LoadStatus LeeTab(platform::Form& form, const QByteArray& bytes, const QString& elemento = {});
// The same from the file's text.
LoadStatus LeeTexto(platform::Form& form, const QString& text, const QString& elemento = {});

} // namespace core
