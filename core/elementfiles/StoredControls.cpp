/*
 * Holds the rules the two file layouts share: which control types are stored, which properties
 * each has and how their values are written. Readers and writers ask storedKind first and pass
 * over whatever gives None. The tab layout is built on tabProperties, tabAccepts and tabValue,
 * while the CmbHorm conversions serve the record layout alone. A new stored type needs a row in
 * the storedKind table, a case in tabProperties and matching cases in the record reader and
 * writer.
 */
#include "core/elementfiles/StoredControls.h"

#include "core/Subrut.h"
#include "platform/forms/Control.h"
#include "platform/numbers/NumberText.h"

namespace core {

StoredKind storedKind(const QString& typeName)
{
    static const struct {
        const char* name;
        StoredKind kind;
    } kinds[] = {
        {"TextBox", StoredKind::TextBox},       {"ComboBox", StoredKind::ComboBox},
        {"CheckBox", StoredKind::CheckBox},     {"OptionButton", StoredKind::OptionButton},
        {"UCNumDiam", StoredKind::NumDiam},     {"UCNumDiamSep", StoredKind::NumDiamSep},
        {"UCZapatas", StoredKind::Zapatas},     {"UCMallazo", StoredKind::Mallazo},
        {"UCPerfil", StoredKind::Perfil},
    };
    for (const auto& k : kinds)
        if (typeName == QLatin1String(k.name))
            return k.kind;
    return StoredKind::None;
}

bool perfilPropio(const QString& perfil)
{
    // The comparison is exact, so "XXX" or "Otro" does not count as an own section.
    return perfil == QLatin1String("xxx") || perfil == QLatin1String("otro");
}

QStringList tabProperties(StoredKind kind, const QString& perfil)
{
    switch (kind) {
    case StoredKind::TextBox:
        return {QStringLiteral(".Text")};
    case StoredKind::ComboBox:
        return {QStringLiteral(".ListIndex")};
    case StoredKind::CheckBox:
    case StoredKind::OptionButton:
        return {QStringLiteral(".Value")};
    case StoredKind::NumDiam:
        return {QStringLiteral(".NumBarras"), QStringLiteral(".Diametro")};
    case StoredKind::NumDiamSep:
    case StoredKind::Zapatas:
        return {QStringLiteral(".NumBarras"), QStringLiteral(".Diametro"), QStringLiteral(".Separacion")};
    case StoredKind::Mallazo:
        return {QStringLiteral(".Diametro"), QStringLiteral(".Separacion")};
    case StoredKind::Perfil:
        // This order is the order in the file. Since .Ancho precedes .Tamano, LeeTexto has to hold
        // the width back.
        if (perfilPropio(perfil))
            return {QStringLiteral(".Num"),  QStringLiteral(".Perfil"), QStringLiteral(".Ancho"),
                    QStringLiteral(".Canto"), QStringLiteral(".Area"),  QStringLiteral(".Ix"),
                    QStringLiteral(".Iy")};
        return {QStringLiteral(".Num"), QStringLiteral(".Perfil"), QStringLiteral(".Ancho"),
                QStringLiteral(".Tamano")};
    case StoredKind::None:
        break;
    }
    return {};
}

bool tabAccepts(const QString& typeName, const QString& property)
{
    const StoredKind kind = storedKind(typeName);
    if (kind == StoredKind::Perfil) {
        // The union of both forms, because a single line does not tell which section its block
        // has.
        static const QStringList all{QStringLiteral(".Num"),  QStringLiteral(".Perfil"),
                                     QStringLiteral(".Ancho"), QStringLiteral(".Canto"),
                                     QStringLiteral(".Area"), QStringLiteral(".Ix"),
                                     QStringLiteral(".Iy"),   QStringLiteral(".Tamano")};
        return all.contains(property);
    }
    return kind != StoredKind::None && tabProperties(kind).contains(property);
}

QString sinSaltos(QString value)
{
    // A tab would split the value into two fields and a line break would start a new line for the
    // reader. Each becomes one space, so CR LF turns into two.
    for (QChar& c : value)
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    return value;
}

QString numeroPicker(const QString& text)
{
    QString t = text;
    // The text is turned into a number and written anew, so the file holds the value and not the
    // spelling typed.
    return platform::invariantNumber(ValPunto(t));
}

QString tabValue(const platform::Control& control, StoredKind kind, const QString& property)
{
    const QString raw = control.get(property);
    switch (kind) {
    case StoredKind::TextBox:
        return sinSaltos(raw);
    case StoredKind::ComboBox:
    case StoredKind::CheckBox:
        return QString::number(platform::textToInteger16(raw));
    case StoredKind::OptionButton:
        return platform::textToBool(raw) ? QStringLiteral("True") : QStringLiteral("False");
    case StoredKind::Perfil:
        if (property == QLatin1String(".Perfil")) {
            QString name = sinSaltos(raw);
            qsizetype lead = 0;
            while (lead < name.size() && name.at(lead) == u' ')
                ++lead;
            // Only leading spaces go: "  ab " is stored as "ab ".
            return name.mid(lead);
        }
        return numeroPicker(raw);
    default:
        return numeroPicker(raw);
    }
}

int cmbHormDesdeFichero(int stored)
{
    // Codes 1 to 6 give positions 4 to 9, and -3 to -1 give positions 1 to 3.
    if (stored > 0)
        return stored + 3;
    if (stored < 0)
        return stored + 4;
    return 0;
}

int cmbHormAFichero(int index)
{
    if (index == 0)
        return 0;
    // Positions 4 to 9 give 1 to 6, and 1 to 3 give -3 to -1. No choice survives the round trip
    // too: -1 is written as -5 and read back as -1.
    return index >= 4 ? index - 3 : index - 4;
}

bool recodificaCmbHorm(const platform::Control& combo)
{
    // The recoding fits only the list of ten entries; with another length the plain position is
    // stored. Reader and writer both test the list as it stands, so it must be filled before
    // either runs.
    return combo.name() == QLatin1String("CmbHorm")
        && platform::textToInteger16(combo.get(QStringLiteral("ListCount"))) == 10;
}

} // namespace core
