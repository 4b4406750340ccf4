#include "listings/Listado.h"

#include "core/Messages.h"
#include "core/Shell.h"
#include "core/Subrut.h"
#include "core/WorkingFolder.h"
#include "core/language/TraduceForm.h"
#include "listings/ArchivosListado.h"
#include "listings/ComposicionListado.h"
#include "listings/ListadoObra.h"
#include "listings/frmSelPrinter.h"
#include "platform/files/AtomicFile.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/forms/Responder.h"
#include "platform/forms/Twips.h"
#include "platform/printing/Printers.h"
#include "platform/rtf/RichTextEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include <optional>

namespace listings {

namespace Answer = platform::Answer;
using platform::MsgBox;
namespace MsgStyle = platform::MsgStyle;
using platform::RunError;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTitulo = QStringLiteral("Vericasta 3");

// New messages: a fragment left out of the merge, a file that could not be
// read or saved, and printing that could not be done.
constexpr int MsgFragmentoOmitido = 1987;
constexpr int MsgArchivoFallido = 1988;
constexpr int MsgSinImpresion = 1989;

// The list area's size: the crossed-out picture covers it exactly.
constexpr int kAnchoLista = 290;
constexpr int kAltoLista = 330;

QImage dibujoTachado()
{
    QImage img(kAnchoLista, kAltoLista, QImage::Format_RGB32);
    img.fill(QColor(250, 250, 250));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 0, 0), 4));
    p.drawLine(12, 12, kAnchoLista - 12, kAltoLista - 12);
    p.drawLine(kAnchoLista - 12, 12, 12, kAltoLista - 12);
    p.setPen(QPen(QColor(128, 128, 128), 1));
    p.drawRect(0, 0, kAnchoLista - 1, kAltoLista - 1);
    return img;
}

// A failure to reach a file that the user can mend (the file held by
// another program, a folder that refuses access).
bool esAcceso(const RunError& e) { return e.number == 70 || e.number == 75; }

// How a failure to reach a file is told: the message, then the file and
// what stopped it.
QString textoDeFallo(int mensaje, const RunError& error)
{
    QString texto = core::Msg(mensaje) + kCrLf + kCrLf;
    if (!error.source.isEmpty())
        texto += error.source + kCrLf;
    return texto + error.description;
}

// Whether to try a failed step again. When the file cannot be reached the
// user is asked with `mensaje` (Retry or Cancel); any other failure goes to
// the error report, whose "Retry" tries again and whose other answer ends
// the program.
bool otraVez(const QString& rutina, int mensaje, const RunError& error)
{
    if (esAcceso(error))
        return MsgBox(textoDeFallo(mensaje, error), MsgStyle::RetryCancel + MsgStyle::Exclamation, kTitulo)
               == Answer::Retry;
    if (!platform::ReportError(rutina, error))
        platform::EndProgram();
    return true;
}

// Runs one step of a trapped routine until it succeeds or the user gives
// it up (false).
bool Reintentable(const QString& rutina, int mensaje, const std::function<void()>& paso)
{
    for (;;) {
        RunError error(0);
        try {
            paso();
            return true;
        } catch (const platform::ProgramEnded&) {
            throw;
        } catch (const RunError& e) {
            error = e;
        } catch (const std::exception& e) {
            error = RunError(51, {}, QString::fromLocal8Bit(e.what()));
        }
        if (!otraVez(rutina, mensaje, error))
            return false;
    }
}

void avisaFallo(const QString& ruta, const RunError& e)
{
    MsgBox(core::Msg(MsgArchivoFallido) + kCrLf + ruta + kCrLf + e.description, MsgStyle::Exclamation);
}

} // namespace

QString Listado::disk2lista(const QString& fileName) { return listings::disk2lista(fileName); }
QString Listado::lista2disk(const QString& listText) { return listings::lista2disk(listText); }
QString Listado::lista2diskC(const QString& listText) { return listings::lista2diskC(listText); }
QString Listado::lista2diskB(const QString& listText) { return listings::lista2diskB(listText); }

// The list's own colour, also while it is disabled.
QColor Listado::fondoLista() const
{
    return Lista->listWidget()->palette().color(QPalette::Active, QPalette::Base);
}

QString Listado::enObra(const QString& fileName) const
{
    return platform::joinPath(core::Obra.RutaObra, fileName);
}

void Listado::build()
{
    create(Picture1);
    create(Label2, Picture1);
    create(Chk, Picture1);
    create(Lista, Picture1);
    create(tachado, Picture1);
    create(Listar, Picture1);
    create(CmElimina, Picture1);
    create(CmListado, Picture1);
    create(Command1, Picture1);
    create(TxListado, Picture1);
    create(Label3);
    create(Label1);
    create(Texto);
    create(Guardar);
    create(Imprimir);
    create(Picture2);
    create(CmdListado, Picture2);
    create(CmdAnexos, Picture2);
    create(Salir);

    setCaption(QStringLiteral("Listado"));
    Chk->setCaption(QStringLiteral("Quitar / Marcar todos"));
    Label2->setCaption(QStringLiteral("Seleccione los cálculos a incluir en el listado y pulsar..."));
    Listar->setCaption(QStringLiteral("Genera Listado"));
    CmElimina->setCaption(QStringLiteral("Borrar los marcados"));
    CmListado->setCaption(QStringLiteral("Ver Listado general"));
    Command1->setCaption(QStringLiteral("Significado códigos "));
    TxListado->setCaption(QStringLiteral("Listado general"));
    Guardar->setCaption(QStringLiteral("Guardar"));
    Imprimir->setCaption(QStringLiteral("Imprimir"));
    Salir->setCaption(QStringLiteral("Salir"));
    CmdListado->setCaption(QStringLiteral("Abrir el Listado General con mi Editor de Textos"));
    CmdAnexos->setCaption(QStringLiteral("Ver Anexos en Word"));
    Label3->setCaption(QStringLiteral("Obra:"));
    tachado->setPicture(dibujoTachado());
    tachado->setVisible(false);
    layOut();

    Chk->onClick([this] { Chk_Click(); });
    Lista->onClick([this] { Lista_Click(); });
    Listar->onClick([this] { Listar_Click(); });
    CmListado->onClick([this] { CmListado_Click(); });
    Guardar->onClick([this] { Guardar_Click(); });
    Imprimir->onClick([this] { Imprimir_Click(); });
    CmElimina->onClick([this] { CmElimina_Click(); });
    CmdListado->onClick([this] { AbreExterno(QStringLiteral("Listado.rtf"), 902); });
    CmdAnexos->onClick([this] { AbreExterno(QStringLiteral("Anejos.rtf"), 900); });
    Command1->onClick([this] { Command1_Click(); });
    Salir->onClick([this] { unload(); });
    Texto->onChange([this] { Guardar->setEnabled(true); });
}

void Listado::layOut()
{
    QWidget* area = client();
    const QColor panel(226, 230, 240);
    Picture1->setBackColor(platform::RGB(panel.red(), panel.green(), panel.blue()));
    Picture2->setBackColor(platform::RGB(panel.red(), panel.green(), panel.blue()));
    Picture1->setBorder(true);
    Picture2->setBorder(true);

    QFont bold = area->font();
    bold.setBold(true);
    Label2->setWordWrap(true);
    TxListado->label()->setFont(bold);
    TxListado->setForeColor(platform::RGB(0, 0, 128));
    TxListado->setAlignment(2);
    Label3->label()->setFont(bold);
    Chk->widget()->setAutoFillBackground(false);
    Lista->widget()->setFixedSize(kAnchoLista, kAltoLista);
    tachado->widget()->setFixedSize(kAnchoLista, kAltoLista);

    auto sized = [](controls::UCButton& b, int height = 30, int width = 120) {
        b.widget()->setMinimumHeight(height);
        b.widget()->setMinimumWidth(width);
        return b.widget();
    };

    // The list panel.
    auto* left = new QVBoxLayout(Picture1->clientWidget());
    left->setContentsMargins(10, 10, 10, 10);
    left->setSpacing(6);
    left->addWidget(Label2->widget());
    left->addWidget(Chk->widget());
    auto* stack = new QGridLayout;
    stack->addWidget(Lista->widget(), 0, 0);
    stack->addWidget(tachado->widget(), 0, 0);
    left->addLayout(stack);
    left->addSpacing(4);
    left->addWidget(sized(*Listar, 34));
    left->addWidget(sized(*CmElimina));
    left->addWidget(sized(*CmListado));
    left->addWidget(sized(*Command1));
    left->addStretch();
    left->addWidget(TxListado->widget());

    // The project and the preview.
    auto* right = new QVBoxLayout;
    right->setSpacing(6);
    auto* obra = new QHBoxLayout;
    obra->addWidget(Label3->widget());
    obra->addWidget(Label1->widget(), 1);
    right->addLayout(obra);
    right->addWidget(Texto->widget(), 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(Picture1->widget());
    top->addLayout(right, 1);

    // The buttons below.
    auto* open = new QHBoxLayout(Picture2->clientWidget());
    open->setContentsMargins(6, 6, 6, 6);
    open->addWidget(sized(*CmdListado, 30, 330));
    open->addWidget(sized(*CmdAnexos, 30, 160));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Picture2->widget());
    bottom->addStretch();
    for (controls::UCButton* b : {Guardar.get(), Imprimir.get(), Salir.get()})
        bottom->addWidget(sized(*b, 34));

    auto* page = new QVBoxLayout(area);
    page->setContentsMargins(10, 10, 10, 10);
    page->setSpacing(10);
    page->addLayout(top, 1);
    page->addLayout(bottom);
    resizeTwips(14400, 9900);
}

void Listado::Form_Load()
{
    const QString rutina = QStringLiteral("Listado_Form_Load");
    platform::Trap(rutina, [&] {
        core::TraduceForm(*this);
        ArchivoListado = ArchivoListadoNombre;
        // An older listing in plain text becomes the listing when there is none.
        if (!platform::fileExists(enObra(ArchivoListado)) && platform::fileExists(enObra(ArchivoListadoTexto)))
            Reintentable(rutina, 1296, [&] {
                platform::writeFileAtomically(enObra(ArchivoListado), platform::readFileBytes(enObra(ArchivoListadoTexto)));
            });
        Salir->setEnabled(false);
        Label1->setCaption(core::AbreviaRuta(core::Obra.RutaObra, 55));
        LlenaListado();
        platform::DoEvents();
        Texto->setBackColor(fondoLista());
        if (!platform::fileExists(enObra(ArchivoListado)))
            SinListado();
        else
            MuestraListado(rutina);
        Salir->setEnabled(true);
    });
}

void Listado::Form_QueryUnload(int& cancel, int)
{
    // The merge runs with events flowing: the window stays until it is done.
    if (componiendo_)
        cancel = 1;
}

void Listado::Form_Unload(int&)
{
    if (platform::Form* menu = platform::Forms::instance(QStringLiteral("Menu")))
        menu->show();
}

void Listado::LlenaListado()
{
    Lista->clear();
    const QStringList fragmentos = FragmentosDeCarpeta(core::Obra.RutaObra);
    const bool hay = !fragmentos.isEmpty();
    tachado->setVisible(!hay);
    Listar->setEnabled(hay);
    Lista->setEnabled(hay);
    CmElimina->setEnabled(hay);
    if (!hay)
        return;
    for (const QString& nombre : fragmentos)
        Lista->addItem(disk2lista(nombre));
    Chk->setValue(1);
    Lista->setListIndex(0);
}

void Listado::Chk_Click()
{
    const bool marcar = Chk->value() == 1;
    Lista->setEnabled(false);
    for (int i = 0; i < Lista->listCount(); ++i)
        Lista->setSelected(i, marcar);
    Lista->setEnabled(true);
}

void Listado::Lista_Click()
{
    if (Lista->listIndex() < 0 || !Lista->enabled())
        return;
    CmListado->setVisible(true);
    TxListado->setVisible(false);
    Texto->setBackColor(client()->palette().color(QPalette::Active, QPalette::Window));
    const QString ruta = enObra(lista2disk(Lista->text()));
    ArchivoVisto = ruta;
    try {
        Texto->loadFile(ruta);
    } catch (const RunError& e) {
        Texto->setText(QString());
        avisaFallo(ruta, e);
    }
    Texto->setLocked(true);
    Guardar->setEnabled(false);
    Guardar->setVisible(false);
}

void Listado::SinListado()
{
    Texto->setText(core::Msg(237));
    Texto->setLocked(true);
    CmListado->setEnabled(false);
    CmListado->setVisible(true);
    Guardar->setEnabled(false);
    Guardar->setVisible(false);
    TxListado->setVisible(false);
}

bool Listado::MuestraListado(const QString& rutina)
{
    const QString ruta = enObra(ArchivoListado);
    Texto->setLocked(false);
    // The listing the window composes may be longer than any outside file
    // the program reads: beyond that it is shown cut, never refused.
    if (!Reintentable(rutina, 1296, [&] { Texto->edit()->loadFileStart(ruta); })) {
        // Nothing shown: "Guardar" must not write an empty box over it.
        ArchivoVisto.clear();
        Texto->setText(QString());
        Texto->setLocked(true);
        CmListado->setEnabled(true);
        CmListado->setVisible(true);
        Guardar->setEnabled(false);
        Guardar->setVisible(false);
        TxListado->setVisible(false);
        return false;
    }
    ArchivoVisto = ruta;
    Lista->setListIndex(-1);
    CmListado->setEnabled(true);
    CmListado->setVisible(false);
    Guardar->setEnabled(false);
    Guardar->setVisible(true);
    TxListado->setVisible(true);
    return true;
}

void Listado::CmListado_Click()
{
    const QString rutina = QStringLiteral("Listado_CmListado_Click");
    platform::Trap(rutina, [&] {
        Texto->setBackColor(fondoLista());
        MuestraListado(rutina);
    });
}

void Listado::Listar_Click()
{
    const QString rutina = QStringLiteral("Listado_Listar_Click");
    platform::Trap(rutina, [&] {
        if (Lista->listCount() == 0) {
            MsgBox(core::Msg(248), MsgStyle::Exclamation, core::Msg(165));
            return;
        }
        struct Componiendo {
            bool& flag;
            explicit Componiendo(bool& f) : flag(f) { flag = true; }
            ~Componiendo() { flag = false; }
        } componiendo(componiendo_);
        platform::DoEvents();
        Listar->setEnabled(false);
        Salir->setEnabled(false);
        Texto->setBackColor(fondoLista());
        Texto->setText(core::Msg(238));
        Guardar->setEnabled(false);
        CmListado->setEnabled(false);

        if (!ComponeListado(rutina)) {
            RestauraListado();
            return;
        }

        const bool visto = MuestraListado(rutina);
        Listar->setEnabled(true);
        if (visto) {
            Guardar->setVisible(true);
            platform::DoEvents();
            Guardar->setEnabled(false);
            CmListado->setEnabled(true);
            CmListado->setVisible(false);
            TxListado->setVisible(true);
        }
        Salir->setEnabled(true);
        MsgBox(core::Msg(246) + kCrLf + core::Msg(247) + ArchivoListado + u'\'', MsgStyle::Information, QString());
    });
    // Whatever stopped the merge, the window can be used and closed again.
    Listar->setEnabled(Lista->listCount() > 0);
    Salir->setEnabled(true);
}

bool Listado::ComponeListado(const QString& rutina)
{
    const QString fecha = FechaListado();
    // A listing that could not be finished is started again from the top
    // (the old one is still in place). What was left out is named once and
    // stays out of this merge, so each new start leaves out one more
    // fragment at least: the starts come to an end.
    QStringList fuera;
    for (;;) {
        Composicion hecho = Composicion::Abandonada;
        std::optional<RunError> sinSitio;
        const bool seguir = Reintentable(rutina, 1297, [&] {
            try {
                hecho = ComponeEnArchivo(rutina, fecha, fuera);
            } catch (const RunError& e) {
                // A full disk is told as any other save that fails; the old
                // listing is still there.
                if (e.number != 61)
                    throw;
                sinSitio = e;
            }
        });
        if (!seguir)
            return false;
        if (sinSitio) {
            avisaFallo(sinSitio->source.isEmpty() ? enObra(ArchivoListado) : sinSitio->source, *sinSitio);
            return false;
        }
        if (hecho != Composicion::OtraVez)
            return hecho == Composicion::Hecha;
    }
}

Listado::Composicion Listado::ComponeEnArchivo(const QString& rutina, const QString& fecha, QStringList& fuera)
{
    platform::AtomicWriter salida(enObra(ArchivoListado));
    ComposicionListado listado(fecha, [&](QByteArrayView bytes) { salida.write(bytes); });
    const auto dejaFuera = [&](const QString& nombre) {
        fuera << nombre;
        MsgBox(core::Msg(MsgFragmentoOmitido) + kCrLf + nombre, MsgStyle::Exclamation);
    };
    const int cuantos = Lista->listCount();
    for (int i = 0; i < cuantos; ++i) {
        if (!Lista->selected(i))
            continue;
        const QString nombre = lista2disk(Lista->list(i));
        if (fuera.contains(nombre))
            continue;
        std::optional<FragmentoAbierto> fragmento;
        const bool seguir = Reintentable(rutina, 1297, [&] {
            try {
                fragmento.emplace(enObra(nombre));
            } catch (const RunError& e) {
                if (e.number != 53)
                    throw;
            }
        });
        if (!seguir)
            return Composicion::Abandonada;
        if (!fragmento || fragmento->excede()) {
            dejaFuera(nombre);
            continue;
        }
        const bool anadido = listado.anade(CodigoFragmento(nombre), [&](char* into, qsizetype max) {
            return fragmento->lee(into, max);
        });
        if (fragmento->excede()) {
            // It grew past the limit while it was read: part of it is in
            // the listing already, which is given up and started again.
            dejaFuera(nombre);
            return Composicion::OtraVez;
        }
        if (!anadido)
            dejaFuera(nombre);
    }
    Lista->setListIndex(-1);
    listado.termina();
    salida.commit();
    return Composicion::Hecha;
}

void Listado::RestauraListado()
{
    Listar->setEnabled(true);
    Salir->setEnabled(true);
    if (platform::fileExists(enObra(ArchivoListado)))
        MuestraListado(QStringLiteral("Listado_Listar_Click"));
    else
        SinListado();
}

void Listado::Guardar_Click()
{
    if (ArchivoVisto.isEmpty())
        return;
    try {
        Texto->saveFile(ArchivoVisto);
        Guardar->setEnabled(false);
    } catch (const RunError& e) {
        avisaFallo(ArchivoVisto, e);
    }
}

void Listado::Imprimir_Click()
{
    Impresion.ImpresionAceptada = false;
    platform::Forms::instance<frmSelPrinter>().show(Form::Modal);
    if (!Impresion.ImpresionAceptada)
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!platform::prepareCurrentPrinter(printer) || !printer.isValid()) {
        MsgBox(core::Msg(MsgSinImpresion), MsgStyle::Exclamation);
        return;
    }
    Texto->selPrint(printer);
    if (printer.printerState() == QPrinter::Error)
        MsgBox(core::Msg(MsgSinImpresion), MsgStyle::Exclamation);
}

void Listado::CmElimina_Click()
{
    int marcados = 0;
    for (int i = 0; i < Lista->listCount(); ++i)
        if (Lista->selected(i))
            ++marcados;
    if (marcados == 0)
        return;
    const QString pregunta = core::Msg(212) + u' ' + QString::number(marcados) + core::Msg(213) + QStringLiteral(".\r")
                             + core::Msg(214) + u'?';
    if (MsgBox(pregunta, MsgStyle::YesNo + MsgStyle::Exclamation, core::Msg(215)) != Answer::Yes)
        return;
    for (int i = 0; i < Lista->listCount(); ++i) {
        if (!Lista->selected(i))
            continue;
        const QString texto = Lista->list(i);
        core::EnviaPapelera(enObra(lista2disk(texto)));
        // The project's own data files are never an element's.
        const QString datos = lista2diskC(texto);
        if (!EsArchivoDeObra(datos))
            core::EnviaPapelera(enObra(datos));
        const QString dibujo = enObra(lista2diskB(texto));
        if (platform::fileExists(dibujo))
            core::EnviaPapelera(dibujo);
    }
    LlenaListado();
}

void Listado::AbreExterno(const QString& fileName, int missingMessage)
{
    QString ruta = core::ConBarra(core::Obra.RutaObra) + fileName;
    if (platform::fileExists(ruta))
        core::AbreDocumento(ruta);
    else
        MsgBox(core::Msg(missingMessage), MsgStyle::Exclamation, core::Msg(901));
}

void Listado::Command1_Click()
{
    static const int kCodigos[] = {216, 217, 218, 219, 220, 965, 221, 966, 974, 222, 223, 967, 224, 225, 975, 968,
                                   969, 226, 227, 976, 970, 228, 971, 229, 230, 231, 232, 233, 234, 972, 973};
    QString texto = core::Msg(235) + u'\r';
    for (int n : kCodigos)
        texto += core::Msg(n) + u'\r';
    MsgBox(texto, MsgStyle::Question, core::Msg(236));
}

} // namespace listings
