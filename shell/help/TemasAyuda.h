#pragma once
// The topics of the help texts: seven groups, one rich-text file per group
// and language (lng/<language>/<stem>.rtf), each topic a character position
// in its group's file. The positions fit the help files of each language's
// pack; the general topic of every group starts at 1.
#include <QString>
#include <QStringList>

#include <optional>

namespace shell {

struct TemaAyuda {
    QString raiz;     // file stem: "Gral", "Acci", "Horm", "Acer", "Made", "Fabr", "Cime"
    QString titulo;   // the group's title in the language
    int inicio = 1;   // the topic's start position
    int fin = 1;      // the group's end position
};

// The languages whose help files the table describes.
QStringList IdiomasAyuda();
// Every topic code of the table, group by group.
QStringList CodigosAyuda();
// The topic for a code and a language (both compared exactly); nothing for
// a language or code outside the table.
std::optional<TemaAyuda> BuscaTemaAyuda(const QString& codigo, const QString& idioma);

} // namespace shell
