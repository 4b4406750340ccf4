#pragma once
// What the start-up window prepares for the run, as steps that can be
// replaced one by one (tests watch their order), the values only the
// start-up sets, the run-time file check and the project named on the
// command line.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace platform {
class Form;
}

namespace shell {

struct StartupState {
    // The command line as given (the arguments joined by blanks).
    QString LineaComandos;
    // True once the update window has started a downloaded installer.
    bool InstalandoVersion = false;
    // The warning the run-time file check composed ("" when nothing is missing).
    QString AvisoFicheros;
    // The notice of a chosen language whose pack lacks a file, said once the
    // main window is up ("" when the chosen language is the one in use).
    QString AvisoIdioma;
    // The notice of a per-user program folder this user may not read, or
    // reached through a link the start did not follow, said with the one
    // above ("" when there is nothing to say of it).
    QString AvisoCarpetaPrograma;
    // Called when the start-up window closes and no main window comes up.
    std::function<void()> SinVentanaPrincipal;

    void reset() { *this = StartupState{}; }
};

inline StartupState Inicio;

// The loading steps, in the order the start-up runs them. Each defaults to
// the program's own routine.
struct PasosArranque {
    std::function<void(platform::Form&)> TraduceForm;
    std::function<void()> CargaMensajes;
    std::function<void()> TablaElementos;
    std::function<void(int sistUnidades)> RtfIni;
    std::function<void()> CarpetaPersonal;   // MisDocumentos from the "Personal" folder
    std::function<void()> LeeNombre;         // working folder, project and units from the settings
    std::function<void()> CompruebaFicheros; // composes Inicio.AvisoFicheros, AvisoIdioma and AvisoCarpetaPrograma
    std::function<void(const QString&)> LineaComandos;
};

PasosArranque& Pasos();
void RestablecePasos();

// The project named by the path of a file inside its folder: the folder
// becomes the open project and its parent the working folder; a path that
// cannot be used leaves the program folder as working folder and no project.
// Never fails.
void AbreObraDeLineaComandos(const QString& linea);

// A folder and the files missing from it.
struct FicherosFaltan {
    QString carpeta;
    QStringList ficheros;
};

// What is missing: the current language pack's two files and a font that
// can stand for Arial among the given font families.
std::vector<FicherosFaltan> BuscaFicherosFaltan(const QStringList& familias);
// The warning text for the missing files ("" when nothing is missing).
QString ComponeAvisoFicheros(const std::vector<FicherosFaltan>& faltan);

// The notice, in Spanish whatever the packs hold, that the chosen language's
// pack lacks a file and the run shows Spanish texts; "" when it lacks none.
QString ComponeAvisoIdioma();

// The notice naming the per-user program folder when this user may not
// read it, or the link on the way to it the start did not follow (its files
// are then read from the installed ones); "" when neither.
QString ComponeAvisoCarpetaPrograma();
inline constexpr int MsgCarpetaProgramaIlegible = 1923;
// Or, when the start did not follow a link on the way to it, naming the link.
inline constexpr int MsgEnlaceCarpetaPrograma = 1924;

// What the start has to tell once the main window has the project: the
// notice of a missing language, that of a program folder that cannot be
// read, then the settings store's notices, those held since the start and
// every later one (AvisosConfiguracion.h). Each is told once.
void DiAvisosDelArranque();

// Addresses of the start-up window's buttons and its contact line.
inline const QString DireccionCorreo = QStringLiteral("soporte@vericasta.example");
inline const QString LineaContacto = QStringLiteral("Soporte técnico: soporte@vericasta.example");
// UCButWeb(0) the product's page; (1) the publisher's name, no address; (2)-(4) related sites.
inline const QString DireccionesWeb[5] = {
    QStringLiteral("https://vericasta.example/"),
    QString(),
    QStringLiteral("https://www.codigotecnico.org/"),
    QStringLiteral("https://www.boe.es/"),
    QStringLiteral("https://www.ign.es/"),
};

} // namespace shell
