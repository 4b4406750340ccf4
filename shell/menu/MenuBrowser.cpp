// The main window's project browser: loading, the drive, folder and project
// lists, the project's contents, version and description, and saving the
// working folder.
#include "shell/menu/Menu.h"

#include "core/MainWindowState.h"
#include "core/Messages.h"
#include "core/Shell.h"
#include "core/Subrut.h"
#include "core/WindowHelpers.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/ElementOps.h"
#include "core/language/TraduceForm.h"
#include "core/projectfiles/ProjectFiles.h"
#include "platform/forms/DoEvents.h"
#include "platform/forms/Forms.h"
#include "platform/files/FileNames.h"
#include "platform/files/ReadFile.h"
#include "platform/files/WriteLeftovers.h"
#include "platform/forms/KeyCodes.h"
#include "platform/forms/Responder.h"
#include "platform/settings/Settings.h"
#include "shell/DescripcionRtf.h"
#include "shell/Escritorio.h"
#include "shell/converter/Converter.h"
#include "shell/frmIdioma.h"

#include <QDir>
#include <QGuiApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStyle>
#include <QStorageInfo>

#include <algorithm>

namespace shell {

using namespace platform;

namespace {

QStringList sortedNoCase(QStringList names)
{
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

Menu::ScreenSize& screenSize()
{
    static Menu::ScreenSize size;
    return size;
}

Menu::Volumes& volumes()
{
    static Menu::Volumes v;
    return v;
}

QSize machineScreen()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(0, 0);
}

// The mounted volumes that can be read, by their mount points.
QStringList machineVolumes()
{
    QStringList roots;
    for (const QStorageInfo& v : QStorageInfo::mountedVolumes())
        if (v.isValid() && v.isReady() && !roots.contains(v.rootPath()))
            roots << v.rootPath();
    return sortedNoCase(roots);
}

bool esErrorDeUnidad(int number) { return number == 52 || number == 68 || number == 76; }

} // namespace

Menu::ScreenSize Menu::SetScreenSize(ScreenSize size)
{
    ScreenSize previous = std::move(screenSize());
    screenSize() = std::move(size);
    return previous;
}

Menu::Volumes Menu::SetVolumes(Volumes v)
{
    Volumes previous = std::move(volumes());
    volumes() = std::move(v);
    return previous;
}

void Menu::Form_Load()
{
    Trap(QStringLiteral("Menu_Load"), [this] {
        DoEvents();
        core::TraduceForm(*this);
        Cargando = true;
        DescrCambiada = 0;
        compruebaPantalla();
        LeePreferencias();
        Lbtitulo->setCaption(QStringLiteral("Vericasta 3"));
        Drive1->setDrives(volumes() ? volumes()() : machineVolumes());
        reabreCarpeta();
        DoEvents();
        show();
        core::MarcaEnLista(*List1, core::Obra.NombreObra);
        DoEvents();
        // The concrete-beam window is loaded and unloaded once; its
        // unloading shows this window, which is already loaded.
        if (Form* beam = Forms::instance(QStringLiteral("frmVigHorm"))) {
            beam->load();
            beam->unload();
        }
        Form* splash = Forms::instance(QStringLiteral("Splash"));
        Form* update = Forms::instance(QStringLiteral("frmActualizaViaWeb"));
        if (splash && splash->isLoaded() && readSetting(setting::Aviso) == u"Si" && !(update && update->isLoaded()))
            core::Principal.TemaInstrucc = QStringLiteral("prog");
    });
    // Also after a report answered "Retry": the preference items must work.
    Cargando = false;
}

void Menu::compruebaPantalla()
{
    const QSize s = screenSize() ? screenSize()() : machineScreen();
    if (s.width() < 800 || s.height() < 600)
        MsgBox(core::Msg(137) + QString::number(s.width()) + u'x' + QString::number(s.height()) + core::Msg(138),
               MsgStyle::Critical, core::Msg(139));
}

// The drive and folder from the shared values, and the folder's projects.
void Menu::reabreCarpeta()
{
    Lbtitulo->setCaption(QStringLiteral("Vericasta 3"));
    const QString unidad = core::Obra.UnidadTrabajo;
    for (int i = 0; i < Drive1->listCount(); ++i)
        if (Drive1->list(i).compare(unidad, Qt::CaseInsensitive) == 0)
            Drive1->setDrive(unidad);
    // A working folder removed meanwhile lists nothing rather than stopping
    // the load (the window would stay hidden).
    if (folderExists(core::Obra.CarpetaTrabajo))
        Dire->setPath(core::Obra.CarpetaTrabajo);
    Dire->refresh();
    Dire_Change();
}

void Menu::Dire_Change()
{
    Trap(QStringLiteral("Menu_Dire_Change"), [this] {
        List1->clear();
        List3->clear();
        Lbvers->setCaption(QString());
        UCBconvertir->setEnabled(false);
        const QString base = core::ConBarra(Dire->path());
        if (!Dire->path().isEmpty()) {
            const QStringList folders = QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
            for (const QString& name : sortedNoCase(folders))
                List3->addItem(name);
        }
        for (int i = 0; i < List3->listCount(); ++i)
            // A folder, FIFO or device in its place still marks a project:
            // picking it says what is wrong.
            if (platform::pathExists(base + List3->list(i) + QStringLiteral("/descr.~ce")))
                List1->addItem(List3->list(i));
        setCaption(core::Msg(136));
        tachado->setVisible(false);
        descr->setText(QString());
        descr->setEnabled(false);
        DescrCambiada = 0;
        Outlin->clear();
        Lbtitulo->setCaption(QStringLiteral("Vericasta 3"));
        Seleccion(false);
        VerMenus(false);
        for (Item* m : {&Hormigon, &Acero, &Madera, &Fabrica, &Cimentacion})
            (*m)->setVisible(true);
    });
}

void Menu::Drive1_Change()
{
    const QString unidad = Drive1->drive();
    if (unidad.compare(core::Obra.UnidadTrabajo, Qt::CaseSensitive) == 0)
        return;
    bool vuelve = false;
    const bool done = Trap(QStringLiteral("Menu_Drive1_Change"), [&] {
        try {
            if (!QDir(unidad).isReadable())
                Raise(68, unidad);
            Dire->setPath(unidad);
            core::Obra.UnidadTrabajo = unidad;
        } catch (const RunError& e) {
            if (!esErrorDeUnidad(e.number))
                throw;
            vuelve = true;
        }
    });
    if (vuelve || !done) {
        for (int i = 0; i < Drive1->listCount(); ++i)
            if (Drive1->list(i).compare(core::Obra.UnidadTrabajo, Qt::CaseInsensitive) == 0)
                Drive1->setDrive(core::Obra.UnidadTrabajo);
    }
}

void Menu::List1_Click()
{
    Trap(QStringLiteral("Menu_List1_Click"), [this] {
        // What was typed in the description belongs to the project shown
        // until now, however the other one was picked.
        GuardaDescr();
        if (List1->listIndex() < 0) {
            descr->setEnabled(false);
            descr->setText(QString());
            return;
        }
        Seleccion(true);
        Outlin->clear();
        core::Obra.RutaObra = core::ConBarra(Dire->path()) + List1->text();
        platform::removeWriteLeftovers(core::Obra.RutaObra);
        if (!QDir(core::Obra.RutaObra).entryList({QStringLiteral("*.~*")}, QDir::Files | QDir::Hidden).isEmpty())
            core::LlenaContenido(core::Obra.RutaObra, *Outlin);
        tachado->setVisible(Outlin->listCount() == 0);

        QString fichero = QStringLiteral("datos.~ce");
        QString modo = QStringLiteral("I");
        QString texto;
        core::LeeGrabaObra(fichero, modo, texto);
        if (texto != u"No") {
            modo = QStringLiteral("L");
            core::LeeGrabaObra(fichero, modo, texto);
            if (core::LeeGrabaObraFallo()) {   // reported: the project cannot be selected
                anulaSeleccion();
                return;
            }
            const float version = core::Datos.VersionDatos;
            Lbvers->setCaption(core::FormatoPunto2(version));
            // Also offered again while a run that did not finish left elements.
            UCBconvertir->setEnabled(version != 0.0f
                                     && (version <= 3.01f || QuedaPorConvertir(core::Obra.RutaObra)));
        } else {
            UCBconvertir->setEnabled(false);
        }
        setCaption(core::AbreviaRuta(core::Obra.RutaObra, 70) + QStringLiteral("   "));
        MuestraDescr();
    });
}

// The window as after listing the folder: no project, nothing to convert,
// the commands that need a project disabled (building data that cannot be
// read).
void Menu::anulaSeleccion()
{
    List1->setListIndex(-1);   // its click empties and disables the description
    core::Obra.RutaObra = core::ConBarra(Dire->path());
    Lbvers->setCaption(QString());
    UCBconvertir->setEnabled(false);
    setCaption(core::Msg(136));
    tachado->setVisible(false);
    Outlin->clear();
    Seleccion(false);
    DescrCambiada = 0;
}

void Menu::List1_KeyDown(int& keyCode, int)
{
    if (keyCode == Key::Delete && List1->listIndex() >= 0)
        abreModal(QStringLiteral("BorraEst"));
}

// The hint is shown in a pale colour; typed text in the window's.
void Menu::ponPista(bool on)
{
    pista_ = on;
    if (QPlainTextEdit* edit = descr->textEdit()) {
        QPalette p = edit->palette();
        p.setColor(QPalette::Text, on ? QColor(150, 150, 150) : edit->style()->standardPalette().color(QPalette::Text));
        edit->setPalette(p);
    }
}

void Menu::MuestraDescr()
{
    descr->setEnabled(true);
    QString fichero = QStringLiteral("descr.~ce");
    QString modo = QStringLiteral("L");
    QString texto;
    core::LeeGrabaObra(fichero, modo, texto);
    if (core::LeeGrabaObraFallo()) {
        // Reported with its reason. The project stays selected, but a box
        // that does not show the file never writes over it.
        ponPista(false);
        descr->setText(QString());
        descr->setEnabled(false);
        DescrCambiada = 0;
        return;
    }
    if (texto != u"No" && !texto.isEmpty()) {
        ponPista(false);
        descr->setText(texto);
    } else {
        ponPista(true);
        descr->setText(core::Msg(140));
    }
    DescrCambiada = 0;
}

void Menu::descr_KeyDown()
{
    if (!pista_)
        return;
    ponPista(false);
    descr->setText(QString());
}

void Menu::GuardaDescr()
{
    if (DescrCambiada != 1)
        return;
    // Marked saved before the write: the message of a failed write takes
    // the focus from the box, whose lost focus would save and tell it again.
    DescrCambiada = 0;
    QString fichero = QStringLiteral("descr.~ce");
    QString modo = QStringLiteral("G");
    const QString escrito = descr->text();
    QString texto = escrito;
    core::LeeGrabaObra(fichero, modo, texto);
    // A description that could not be saved has been reported once; its
    // listing would only fail again in the same folder.
    if (texto == u"No" && escrito != u"No")
        return;
    DoEvents();
    DescripcionRtf();
}

void Menu::DescripcionRtf() { shell::DescripcionRtf(); }

void Menu::GuardaDat()
{
    Trap(QStringLiteral("Menu_GuardaDat"), [this] {
        core::WorkingFolder& o = core::Obra;
        o.UnidadTrabajo = Drive1->drive();
        o.CarpetaTrabajo = Dire->path();
        o.NombreObra = List1->listIndex() >= 0 ? List1->text() : QString();
        o.RutaObra = core::ConBarra(o.CarpetaTrabajo) + o.NombreObra;
        core::LeeGrabaNombre(QStringLiteral("NOMBRE.DAT"), QStringLiteral("G"));
    });
}

void Menu::Seleccion(bool enabled)
{
    static const char* const kItems[] = {
        "Eliminar", "Copi", "UCBexplorer", "Sistema_Unidades", "DatGen", "mnuDatosProy", "mnuAcciones", "VigasH",
        "VigasHR", "PilaresH", "Forjado_Unidireccional", "Forjado_Reticular", "Abacos", "Mensula", "Vigapared",
        "VigasA", "PilaresA", "ForMet", "VigMad", "PilMad", "ForMad", "Muros_fabrica", "Zapatas_corridas",
        "Zapatas_aisladas", "Zapatas_combinadas", "Pilotes", "MuroSotano", "MuroConten", "Listad",
    };
    for (const char* name : kItems)
        control(QString::fromLatin1(name)).setEnabled(enabled);
}

void Menu::VerMenus(bool visible)
{
    for (Item* m : {&Dat, &Hormigon, &Acero, &Madera, &Fabrica, &Cimentacion})
        (*m)->setVisible(visible);
}

void Menu::UCBconvertir_Click() { ConvierteObra(*this); }

void Menu::UCBexplorer_Click() { AbreCarpeta(core::Obra.RutaObra); }

void Menu::Idioma_Click()
{
    ElegirIdioma();
    List1_Click();
    core::TraduceForm(*this);
}

} // namespace shell
