/*
 * Runs a reader's body and turns what it throws into a result. CompruebaIndice throws
 * FueraDeLista, which is no std::exception and would pass straight through TrapLector;
 * TrapLectorElemento therefore catches it inside the body it hands over. A reader that checks list
 * indexes has to run under TrapLectorElemento.
 */
#include "core/elementfiles/ReaderTrap.h"

#include "core/Messages.h"
#include "core/RunState.h"
#include "core/elementfiles/ElementMessages.h"
#include "core/units/LoadBoxes.h"
#include "platform/forms/Control.h"
#include "platform/forms/ErrorTrap.h"
#include "platform/forms/Responder.h"
#include "platform/numbers/NumberText.h"

#include <QFileInfo>

namespace core {

bool TrapLector(const QString& routine, const std::function<void()>& body)
{
    platform::RunError error(0);
    try {
        body();
        return true;
    } catch (const platform::RunError& e) {
        error = e;
    } catch (const std::exception& e) {
        error = platform::RunError(51, {}, QString::fromLocal8Bit(e.what()));
    }
    Run.RutinaError = routine;
    if (platform::ReportError(routine, error)) {
        Run.RutinaError = QStringLiteral("Retry");
        return false;
    }
    Run.RutinaError = QStringLiteral("Ok");
    // No value is returned on this path, so it relies on EndProgram not coming back.
    platform::EndProgram();
}

void CompruebaIndice(const platform::Control& combo, int index)
{
    // A combo with 5 entries accepts -1 to 4, an empty one only -1.
    const int count = platform::textToInteger16(combo.get(QStringLiteral("ListCount")));
    if (index < -1 || index >= count)
        throw FueraDeLista{combo.index() < 0 ? combo.name() : combo.name() + QStringLiteral("(%1)").arg(combo.index())};
}

LoadStatus TrapLectorElemento(const QString& routine, const QString& elemento, const std::function<void()>& body)
{
    bool fueraDeLista = false;
    QString lista;
    const bool finished = TrapLector(routine, [&] {
        try {
            body();
        } catch (const FueraDeLista& e) {
            fueraDeLista = true;
            lista = e.control;
        }
    });
    // Tested before finished, which is true here because the exception was caught inside the
    // trapped body.
    if (fueraDeLista) {
        // Only the storey list comes from the building data: for any other
        // list the message names it and does not send the user there.
        QString text = lista.compare(QLatin1String(ListaPlantas), Qt::CaseInsensitive) == 0
            ? Msg(MsgFueraDeLista)
            : Msg(MsgFueraDeOtraLista) + u' ' + lista;
        if (!elemento.isEmpty())
            text += QStringLiteral("\r\n") + elemento;
        platform::MsgBox(text, platform::MsgStyle::Exclamation);
        return LoadStatus::NotOffered;
    }
    return finished ? LoadStatus::Loaded : LoadStatus::Failed;
}

QString NombreElemento(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // Cuts at the last point, so "a.b.~XX" gives "a.b"; a name whose only point comes first is
    // kept whole.
    return dot > 0 ? name.left(dot) : name;
}

} // namespace core
