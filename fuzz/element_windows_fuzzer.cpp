// libFuzzer target for the element windows: any bytes are loaded as an
// element's data file through a real window, picked from its list of saved
// elements as the converter picks it, so every handler the window runs while
// loading runs too; a complete load is saved, and loading what was saved
// saves the same bytes again (a load never changes a stored value).
//
// The windows are found at start: every code of the converter's table whose
// window is registered and built on the element frame takes part, so windows
// join as they are added. An input is two letters, the element code of its
// window, then the file, in either layout; an input whose code names no such
// window goes to one chosen by its first two bytes.
//
// At start every window must convert its own freshly loaded element in both
// layouts; with FUZZ_SEED_DIR set, those files are written there as seeds.
#include "controls/elementframe/ElementForm.h"
#include "core/ElementTable.h"
#include "core/WorkingFolder.h"
#include "core/elementfiles/FormStateRecords.h"
#include "core/elementfiles/FormStateTab.h"
#include "core/units/Storeys.h"
#include "core/units/Units.h"
#include "fuzz/fuzz_Support.h"
#include "platform/files/AtomicFile.h"
#include "platform/forms/Forms.h"
#include "platform/text/Cp1252.h"
#include "shell/RegisterWindows.h"
#include "shell/converter/ConversionTable.h"

#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

const QString kTitulo = QStringLiteral("F");

struct Ventana {
    QString codigo;
    QString nombre;
    controls::ElementForm* form = nullptr;
};

QString carpetaObra() { return fuzz_support::homeFolder() + QStringLiteral("/obra"); }
QString datos(const Ventana& v) { return carpetaObra() + u'/' + kTitulo + QStringLiteral(".~") + v.codigo; }

void escribe(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

QByteArray lee(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window loaded afresh, its list holding the one title.
bool abre(Ventana& v)
{
    v.form = nullptr;
    try {
        auto* form = dynamic_cast<controls::ElementForm*>(platform::Forms::instance(v.nombre));
        if (!form)
            return false;
        form->ensureLoaded();
        if (form->List1->listCount() != 1)
            return false;
        v.form = form;
        return true;
    } catch (const platform::ProgramEnded&) {
        return false;
    }
}

// The converter's step; true when the element was saved.
bool convierte(Ventana& v)
{
    try {
        return v.form->ConvertElement(0);
    } catch (const platform::ProgramEnded&) {
        // An error report answered "Ok" ends the program: the window starts
        // again from nothing.
        platform::Forms::release(v.nombre);
        if (!abre(v)) {
            std::fprintf(stderr, "%s does not load again\n", qPrintable(v.nombre));
            std::abort();
        }
        return false;
    }
}

// Loads `file` through the window; when it is saved, loading what was saved
// must save the same bytes again. False when the file was not saved.
bool comprueba(Ventana& v, const QByteArray& file)
{
    escribe(datos(v), file);
    if (!convierte(v))
        return false;
    const QByteArray saved = lee(datos(v));
    fuzz_support::beginInput();
    if (!convierte(v) || lee(datos(v)) != saved) {
        std::fprintf(stderr, "%s: loading what it saved does not save the same again\n", qPrintable(v.nombre));
        std::abort();
    }
    return true;
}

// The file of the window's freshly loaded element, titled F, in both layouts.
std::pair<QByteArray, QByteArray> propios(Ventana& v)
{
    v.form->txtTitulo->setText(kTitulo);
    return {core::BytesRegistros(*v.form), platform::encodeCp1252(core::TextoTab(*v.form))};
}

std::vector<Ventana>& ventanas()
{
    static std::vector<Ventana>* all = [] {
        fuzz_support::application();
        shell::RegistraVentanas();
        // The windows go before the window layer's registry at exit, while
        // the application still stands.
        std::atexit([] { platform::Forms::reset(); });
        core::TablaElementos();
        QDir().mkpath(carpetaObra());
        core::Obra.RutaObra = carpetaObra();
        core::Units.SistUnidades = 1;
        core::Storeys.NumPlantas = 3;
        core::Storeys.NumSotanos = 1;
        auto* list = new std::vector<Ventana>;
        for (const QString& codigo : core::Tabla.TablaCodigo) {
            const shell::FilaConversion* fila = shell::FilaDeCodigo(codigo);
            if (!fila || !platform::Forms::isRegistered(QString::fromLatin1(fila->ventana)))
                continue;
            escribe(carpetaObra() + u'/' + kTitulo + QStringLiteral(".l") + codigo, "{\\rtf1 F\\par}");
            Ventana v{codigo, QString::fromLatin1(fila->ventana)};
            if (abre(v))
                list->push_back(v);
        }
        if (list->empty()) {
            std::fprintf(stderr, "no element window is registered\n");
            std::abort();
        }
        // Every window converts its own element in either layout; the files
        // are the seeds.
        const QString folder = qEnvironmentVariable("FUZZ_SEED_DIR");
        std::fprintf(stderr, "element windows:");
        for (Ventana& v : *list) {
            std::fprintf(stderr, " %s", qPrintable(v.nombre));
            const auto [records, tab] = propios(v);
            if (!comprueba(v, records) || !comprueba(v, tab)) {
                std::fprintf(stderr, "\n%s does not convert its own element\n", qPrintable(v.nombre));
                std::abort();
            }
            if (!folder.isEmpty()) {
                escribe(folder + QStringLiteral("/window-%1-records").arg(v.codigo), v.codigo.toLatin1() + records);
                escribe(folder + QStringLiteral("/window-%1-tab").arg(v.codigo), v.codigo.toLatin1() + tab);
            }
        }
        std::fprintf(stderr, "\n");
        return list;
    }();
    return *all;
}

Ventana& elige(const std::uint8_t* data, std::size_t size)
{
    auto& all = ventanas();
    if (size >= 2) {
        const QString codigo = QString::fromLatin1(reinterpret_cast<const char*>(data), 2);
        for (Ventana& v : all)
            if (v.codigo == codigo)
                return v;
        return all[(data[0] + data[1]) % all.size()];
    }
    return all.front();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    ventanas();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Ventana& v = elige(data, size);
    fuzz_support::beginInput();
    comprueba(v, size >= 2 ? QByteArray(reinterpret_cast<const char*>(data) + 2, qsizetype(size - 2)) : QByteArray());
    return 0;
}
