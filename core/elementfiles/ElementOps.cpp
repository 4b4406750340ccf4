#include "core/elementfiles/ElementOps.h"

#include "core/ElementTable.h"
#include "core/Messages.h"
#include "core/Shell.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementMessages.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/elementfiles/StoredControls.h"
#include "platform/RunError.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Form.h"
#include "platform/forms/ListControls.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"
#include "platform/text/Cp1252.h"

namespace core {

namespace {

CaptureHook& captureHook()
{
    static CaptureHook hook;
    return hook;
}

QString ruta(platform::Form& form, const QString& title, const QString& prefix)
{
    const QString code = CodigoForm(form);
    if (code.isEmpty())
        return {};
    return ConBarra(Obra.RutaObra) + title + prefix + code;
}

platform::ListBox& lista(platform::Form& form, const QString& name)
{
    auto* list = dynamic_cast<platform::ListBox*>(&form.control(name));
    if (!list)
        throw platform::RunError(13, {}, name);
    return *list;
}

} // namespace

CaptureHook SetCaptureHook(CaptureHook hook)
{
    CaptureHook previous = std::move(captureHook());
    captureHook() = std::move(hook);
    return previous;
}

bool TituloValido(const QString& title)
{
    const QString trimmed = title.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String(".") || trimmed == QLatin1String(".."))
        return false;
    for (const QChar c : title) {
        if (c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("\\/:*?\"<>|").contains(c))
            return false;
    }
    return true;
}

bool TituloGrabable(const QString& title)
{
    return TituloValido(title) && platform::cp1252CanStore(title)
        && platform::nameFits(title + QStringLiteral(".~CC.bmp"));
}

QString CaracteresNoGrabables(platform::Form& form)
{
    QString texts;
    for (platform::Control* c : form.controls())
        if (storedKind(c->typeName()) == StoredKind::TextBox
            && c->name().compare(QLatin1String("txtTitulo"), Qt::CaseInsensitive) != 0)
            texts += c->get(QStringLiteral("Text"));
    return platform::cp1252Unstorable(texts);
}

QString AvisoCaracteres(const QString& caracteres)
{
    QStringList each;
    for (char32_t c : caracteres.toUcs4())
        each << QString::fromUcs4(&c, 1);
    return Msg(MsgCaracteresNoGrabables) + QStringLiteral("\r\n") + each.join(QStringLiteral("  "));
}

bool TextoGrabable(const QString& text)
{
    const QString malos = platform::cp1252Unstorable(text);
    if (malos.isEmpty())
        return true;
    platform::MsgBox(AvisoCaracteres(malos), platform::MsgStyle::Exclamation);
    return false;
}

bool TextosGrabables(platform::Form& form)
{
    const QString malos = CaracteresNoGrabables(form);
    if (malos.isEmpty())
        return true;
    platform::MsgBox(AvisoCaracteres(malos), platform::MsgStyle::Exclamation);
    return false;
}

std::optional<Grabacion> TituloRechazado(const QString& title)
{
    if (TituloGrabable(title))
        return std::nullopt;
    return Grabacion{false, title, Msg(MsgTituloNoValido), true};
}

QString RutaDatos(platform::Form& form, const QString& title) { return ruta(form, title, QStringLiteral(".~")); }
QString RutaListado(platform::Form& form, const QString& title) { return ruta(form, title, QStringLiteral(".l")); }

bool DatosReemplazables(const QString& path) { return platform::mayReplace(platform::resolvePath(path)); }

Grabacion GuardaElemento(platform::Form& form)
{
    const QString title = form.control(QStringLiteral("txtTitulo")).get(QStringLiteral("Text"));
    if (std::optional<Grabacion> rechazo = TituloRechazado(title))
        return *rechazo;
    if (const QString malos = CaracteresNoGrabables(form); !malos.isEmpty())
        return {false, title, AvisoCaracteres(malos), false, true};
    const QString path = RutaDatos(form, title);
    if (path.isEmpty())
        return {};
    try {
        FormGrabaFile2(form, path);
    } catch (const platform::RunError& e) {
        return {false, e.source.isEmpty() ? path : e.source, e.description};
    }
    platform::DoEvents();
    if (platform::readSetting(platform::setting::CapturaPantallas) == QLatin1String("Si") && captureHook())
        captureHook()(path, form);
    return {true, path, {}};
}

namespace {
bool calladas = false;
}

EscriturasCalladas::EscriturasCalladas() : previas_(calladas) { calladas = true; }
EscriturasCalladas::~EscriturasCalladas() { calladas = previas_; }
bool EscriturasCalladas::activas() { return calladas; }

void InformaGrabacion(const Grabacion& fallo)
{
    if (!fallo.fallida() || calladas)
        return;
    // The title rule's message says it all; a write error names the file.
    platform::MsgBox(fallo.porTitulo || fallo.porTexto ? fallo.motivo
                                     : Msg(MsgNoEscrito) + u' ' + fallo.fichero + QStringLiteral("\r\n") + fallo.motivo,
                     platform::MsgStyle::Exclamation, Msg(34));
}

void EscribeAnotando(Grabacion& fallo, const std::function<void()>& paso)
{
    if (fallo.fallida())
        return;
    platform::WriteFailures writes;
    try {
        paso();
    } catch (const platform::RunError& e) {
        for (const platform::WriteFailures::Failure& f : writes.failures())
            if (f.path == e.source) {
                fallo = {false, f.path, f.reason};
                return;
            }
        throw;
    }
}

bool GrabaElemento(platform::Form& form)
{
    const Grabacion hecha = GuardaElemento(form);
    InformaGrabacion(hecha);
    return hecha.hecha;
}

bool ElementoConvertido(const QString& path)
{
    QByteArray head;
    try {
        head = platform::readFileStart(path, 256);
    } catch (const platform::RunError&) {
        return false;
    }
    if (head.startsWith("\xEF\xBB\xBF"))
        head.remove(0, 3);
    const qsizetype end = head.indexOf('\n');
    const QByteArray tag = end < 0 ? head : head.left(end);
    return tag.startsWith("Vericasta") && tag.contains('\t');
}

LoadStatus LeeElemento(platform::Form& form, QString& title)
{
    const QString path = TituloValido(title) ? RutaDatos(form, title) : QString();
    // A FIFO, socket or device of that name is read too: the reader refuses
    // it and says why.
    if (path.isEmpty() || !platform::entryExists(path)) {
        title.clear();
        return LoadStatus::Missing;
    }
    const LoadStatus status = FormLeeFile(form, platform::resolvePath(path));
    LeeListado(form, title);
    return status;
}

void LeeListado(platform::Form& form, const QString& title)
{
    if (!TituloValido(title))
        return;
    const QString path = RutaListado(form, title);
    if (path.isEmpty())
        return;
    form.control(QStringLiteral("RichTextBox1")).set(QStringLiteral("FileName"), platform::resolvePath(path));
}

bool BorraElemento(platform::Form& form, const QString& title)
{
    if (title.isEmpty())
        return false;
    if (!TituloValido(title)) {
        platform::MsgBox(Msg(MsgTituloNoValido), platform::MsgStyle::Exclamation, Msg(34));
        return false;
    }
    const QString listing = RutaListado(form, title);
    const QString data = RutaDatos(form, title);
    if (listing.isEmpty())
        return false;
    if (!platform::fileExists(listing)) {
        platform::MsgBox(Msg(172), platform::MsgStyle::Critical, Msg(165));
        return false;
    }
    const int answer = platform::MsgBox(Msg(173) + title + u'?',
                                        platform::MsgStyle::YesNo | platform::MsgStyle::Question, Msg(174));
    if (answer != platform::Answer::Yes)
        return false;
    // The data file goes only after its listing did, so a failure never
    // leaves a listed element without its data.
    const bool moved = EnviaPapelera(listing);
    if (moved && platform::fileExists(data))
        EnviaPapelera(data);
    LlenaLista(Obra.RutaObra, QStringLiteral("l") + CodigoForm(form), lista(form, QStringLiteral("List1")), {});
    return moved;
}

void LlenaLista(const QString& folder, const QString& extension, platform::ListBox& list, QString title)
{
    list.clear();
    const QString suffix = u'.' + extension;
    for (const QString& name : platform::listFolder(folder, QDir::Files | QDir::Hidden, suffix))
        list.addItem(name.left(name.size() - suffix.size()));
    for (int i = 0; i < list.listCount(); ++i) {
        if (list.list(i) == title) {
            list.setListIndex(i);
            break;
        }
    }
}

void LlenaContenido(const QString& folder, platform::ListBox& list)
{
    list.clear();
    for (int row = 1; row < ElementTableState::Rows; ++row) {
        const QString suffix = QStringLiteral(".~") + Tabla.TablaCodigo[row];
        const QStringList files = platform::listFolder(folder, QDir::Files | QDir::Hidden, suffix);
        if (files.isEmpty())
            continue;
        list.addItem(Tabla.TablaNombre[row]);
        for (const QString& file : files) {
            QString name = file.left(file.size() - suffix.size());
            if (row == 1 && name.compare(QLatin1String("DESCR"), Qt::CaseInsensitive) == 0)
                name = Msg(178);
            else if (row == 1 && name.compare(QLatin1String("DATOS"), Qt::CaseInsensitive) == 0)
                name = Msg(179);
            list.addItem(QStringLiteral(" \u00B7 ") + name);
        }
    }
}

} // namespace core
