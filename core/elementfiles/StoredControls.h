#pragma once
// Which controls an element file stores, under which properties, and how
// their values are written: shared by the tab-separated and the record
// layout. Controls are known only by their type name and late-bound
// properties, so any control with a stored type name takes part.
#include <QString>
#include <QStringList>

namespace platform {
class Control;
}

namespace core {

enum class StoredKind {
    None,          // not stored (labels, frames, buttons, lists, pictures ...)
    TextBox,
    ComboBox,
    CheckBox,
    OptionButton,
    NumDiam,       // "UCNumDiam"
    NumDiamSep,    // "UCNumDiamSep"
    Zapatas,       // "UCZapatas"
    Mallazo,       // "UCMallazo"
    Perfil,        // "UCPerfil"
};

// The kind of a type name, compared exactly (case included).
StoredKind storedKind(const QString& typeName);

// A steel section of the user's own dimensions: the name is exactly "xxx"
// or "otro".
bool perfilPropio(const QString& perfil);

// Properties written in the tab layout, in order. For a section picker the
// choice depends on its current section name.
QStringList tabProperties(StoredKind kind, const QString& perfil = {});

// True when the tab reader applies `property` to a control of `typeName`
// (both exact). A section picker takes all eight of its properties.
bool tabAccepts(const QString& typeName, const QString& property);

// A control's value as the tab layout writes it: TAB, CR and LF become
// blanks; picker numbers in the plain invariant form; a section name
// without its leading blanks.
QString tabValue(const platform::Control& control, StoredKind kind, const QString& property);

// TAB, CR and LF replaced by blanks, so a value never breaks its line.
QString sinSaltos(QString value);

// A picker's text as a number in the plain invariant form ("12 " -> "12",
// "0.5" -> ".5", "15,0" -> "15").
QString numeroPicker(const QString& text);

// Concrete grade: version-3 files stored the index of a seven-entry list
// ("Idem gral.", "HA-25" ... "HA-50"); the current list has ten entries.
int cmbHormDesdeFichero(int stored);    // s > 0 -> s + 3, s < 0 -> s + 4, 0 -> 0
int cmbHormAFichero(int index);         // the inverse
// The record layout re-codes only the combo named exactly "CmbHorm" that
// holds the current ten-entry list; a seven-entry list keeps the index.
bool recodificaCmbHorm(const platform::Control& combo);

} // namespace core
