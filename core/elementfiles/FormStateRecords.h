#pragma once
// The record layout of version-3 element files (and of the state files
// Fabrica.dat and Anejos.~DP): one comma-separated record per stored
// control, in the window's control order, each starting with the control's
// name (an array member under the array's bare name):
//
//     "txtTitulo","Viga 1"
//     "CmbHorm",1
//     "TxtQ","1,5"
//     "OpApoyo",#TRUE#
//     "UCArVig","2","12 "
//
// The reader is the first reader of every element file: at the first
// record whose name is not the control's own it hands the file to the tab
// reader, so one call reads either layout.
#include "core/elementfiles/ElementFileState.h"

#include <QByteArray>
#include <QString>

namespace platform {
class Form;
}

namespace core {

QByteArray BytesRegistros(platform::Form& form);

// Writes the records, replacing the file only once it is complete; errors
// raise RunError and leave the old file as it was.
void FormGrabaFile(platform::Form& form, const QString& path);

// Reads a file of either layout into the window. Sets VersionElem to 3.01
// (the tab reader overwrites it). A run-time error goes to the error report
// "Subrut_FormLeeFile".
LoadStatus FormLeeFile(platform::Form& form, const QString& path);
// The same from the file's bytes; `elemento` names the element in the
// message of a list index the window no longer offers.
//
// A control array the window says follows the project's data takes all of
// the file's records of its name: records beyond the window's members go to
// members made for them, members beyond the file's records keep their values.
LoadStatus LeeRegistros(platform::Form& form, const QByteArray& bytes, const QString& elemento = {});

} // namespace core
