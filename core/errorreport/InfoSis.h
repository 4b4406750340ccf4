#pragma once
// The summary of the computer that goes into the error report: operating
// system, processor, memory and the volume of the program folder.
//
// The facts are read from the system's own sources (os-release, the kernel
// version, /proc/meminfo, the mount table); a source that cannot be read
// leaves its values empty or zero, so nothing here ever ends the program.
// Tests install their own facts.
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

namespace core {

struct DatosSistema {
    QString Nombre;              // distribution name
    int VersionMayor = 0;        // kernel version
    int VersionMenor = 0;
    double Build = 0;            // kernel patch level
    QString CSDVersion;          // the kernel's full release text
    QString TipoCPU;             // processor architecture
    double NumCPUs = 0;
    // Bytes. "Virtual" is physical memory plus swap space.
    double MemFisicaTotal = 0;
    double MemFisicaLibre = 0;
    double MemVirtualTotal = 0;
    double MemVirtualLibre = 0;
    // The program folder's volume; empty and zero when it cannot be queried.
    QString TipoUnidad;
    std::int32_t NumeroSerie = 0;
    QString Etiqueta;
    QString SistemaArchivos;
    double Libre = 0;            // bytes
};

// The facts of this computer for a program folder.
DatosSistema LeeDatosSistema(const QString& programFolder);

// The memory lines of /proc/meminfo (values in kB) into the four memory
// figures; figures the text lacks stay zero.
void LeeMemInfo(const QByteArray& meminfo, DatosSistema& datos);

// The drive-type text for a file-system type name ("" when unknown).
QString TipoUnidadDe(const QByteArray& fileSystemType, bool valid);

// Where InfoSistema takes its facts from (tests); an empty function goes
// back to reading the system for the program folder.
using FuenteDatosSistema = std::function<DatosSistema()>;
void SetFuenteDatosSistema(FuenteDatosSistema source);

// Whole kilobytes of a byte count with the regional thousands separator and
// at least four digits ("0,000").
QString FormatoKb(double bytes);

// The summary text of the given facts, and of this computer.
QString InfoSistema(const DatosSistema& datos);
QString InfoSistema();

} // namespace core
