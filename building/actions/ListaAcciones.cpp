// The actions listing <title>.lCK: the project's storey counts and, for each
// action switched on, its inputs, its results and its table.
#include "building/actions/frmAccio.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementFiles.h"
#include "core/rtf/MRtf.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "core/warnings/Warnings.h"
#include "platform/files/FileNames.h"
#include "platform/text/TextFile.h"

namespace building {

namespace {

using core::Msg;

QString linea(const char* codigo, const QString& texto, const QString& texto2 = QString())
{
    return core::LineaRtf(QString::fromLatin1(codigo), texto, texto2);
}

// "0.00" of the box's value; an empty box (no result) lists empty.
QString F2(const platform::TextBox& box)
{
    QString text = box.text();
    if (text.trimmed().isEmpty())
        return {};
    return core::Formato2(core::ValPunto(text));
}

QString F0(const platform::TextBox& box)
{
    QString text = box.text();
    return core::Formato0(core::ValPunto(text));
}

// A result table keeps its lines and columns in the listing.
QString tablaRtf(const QString& table)
{
    QString out = core::RtfTextoUsuario(table);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\\par "));
    out.replace(QLatin1Char('\t'), QStringLiteral("\\tab "));
    return out;
}

} // namespace

void frmAccio::ListaAcciones()
{
    core::RtfIni(core::normalisedSystem(core::Units.SistUnidades));
    const QString title = txtTitulo->text();
    const QString m = Msg(57);

    QStringList l;
    l << linea("Cabe", {});
    l << linea("Tit2", Msg(48) + QStringLiteral(": ") + core::RtfTextoUsuario(title));
    l << linea("Tit3", Msg(48));
    l << linea("Tex1", Msg(256), core::Formato0(core::Storeys.NumPlantas));
    l << linea("Tex1", Msg(257), core::Formato0(core::Storeys.NumSotanos));
    if (ChNieve->value() == 1) {
        l << linea("Tit3", Msg(1046));
        l << linea("Tex1", Msg(1047), cmbNieve->text());
        l << linea("Tex1", Msg(1048), F0(*txtNieve) + m);
        // A load the table does not give lists as the box shows it, without a unit.
        QString load = txtSobrNieve->text();
        const bool number = !load.trimmed().isEmpty() && load != Msg(1303);
        l << linea("Tex1", Msg(1049), number ? F2(*txtSobrNieve) + QStringLiteral(" kN/m2") : load);
    }
    if (ChViento->value() == 1) {
        l << linea("Tit3", Msg(1050));
        l << linea("Tex1", Msg(1051), cmbZonEol->text());
        l << linea("Tex1", Msg(1052), cmbEntorno->text());
        l << linea("Tex1", Msg(1053), F2(*txtAlt) + m);
        l << linea("Tex1", Msg(1054), F2(*txtAnch) + m);
        l << linea("Tex1", QStringLiteral("X-X:"), QStringLiteral(" "));
        l << linea("Tex1", Msg(1055), F2(*txtEsb));
        l << linea("Tex1", Msg(1056), F2(*txtPres));
        l << linea("Tex1", Msg(1057), F2(*txtSuc));
        l << linea("Tex1", QStringLiteral("Y-Y:"), QStringLiteral(" "));
        l << linea("Tex1", Msg(1055), F2(*txtEsby));
        l << linea("Tex1", Msg(1056), F2(*txtPresy));
        l << linea("Tex1", Msg(1057), F2(*txtSucy));
        l << linea("Tit3", Msg(1058));
        l << linea("Tex1", tablaRtf(RichTextBox2->text()), QString());
    }
    if (ChSismo->value() == 1) {
        l << linea("Tit3", Msg(1115));
        l << linea("Tex1", Msg(1116), F2(*TextAb));
        l << linea("Tex1", Msg(1117), F2(*txtSismoK));
        l << linea("Tex1", Msg(1118), cmbImportSismo->text());
        l << linea("Tex1", Msg(1119), cmbEstruct->text());
        l << linea("Tex1", Msg(1120), cmbSueloSismo->text() + QStringLiteral("             C= ") + F2(*txtSismoC));
        l << linea("Tex1", Msg(1121), cmbCompart->text());
        l << linea("Tex1", Msg(1122), cmbDuct->text() + QStringLiteral("        Beta= ") + F2(*txtBeta));
        l << linea("Tex1", Msg(1123), F2(*txtRo));
        l << linea("Tex1", Msg(1124), F2(*txtS));
        l << linea("Tex1", Msg(1125), F2(*txtTf));
        l << linea("Tex1", Msg(1126), txtModo->text());
        l << linea("Tex1", Msg(1127), F2(*TextAc));
        l << linea("Tit3", Msg(1128));
        l << linea("Tex1", tablaRtf(RichTextBox3->text()), QString());
    }
    l << linea("Tit3", Msg(29));
    core::WarningsList& w = core::Warnings;
    if (w.IndAviso > 1) {
        const int total = w.close();
        for (int k = 1; k <= total && k <= core::WarningsList::kLast; ++k)
            l << linea("Tex1", w.Avisos[size_t(k)], QString());
    } else {
        l << linea("Tex1", Msg(84), QString());
    }
    l << linea("FinD", {});

    const QString path = core::RutaListado(*this, title);
    if (!path.isEmpty())
        platform::writeTextLines(platform::resolvePath(path), l);
}

} // namespace building
