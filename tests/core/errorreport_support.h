/*
 * Gives the error report tests constant inputs and the summary text they must produce. The fixture
 * switches the default locale to Spanish and hands core a clock and a source of system facts as
 * callbacks, so report code called without arguments picks up the fixed values. fixedSummary() is
 * written out by hand and not computed from fixedFacts(), so a change to one needs the matching
 * change in the other.
 */
#pragma once
// Fixed facts, clock and locale for the error report's tests.
#include "core/errorreport/DetallesError.h"
#include "core/errorreport/ErrorFrm.h"
#include "core/errorreport/InfoSis.h"
#include "platform/numbers/NumberText.h"

#include <QDateTime>
#include <QLocale>
#include <gtest/gtest.h>

namespace errorreport_test {

inline core::DatosSistema fixedFacts()
{
    core::DatosSistema d;
    d.Nombre = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    d.VersionMayor = 6;
    d.VersionMenor = 1;
    d.Build = 76;
    d.CSDVersion = QStringLiteral("6.1.76-1-amd64");
    d.TipoCPU = QStringLiteral("x86_64");
    d.NumCPUs = 8;
    // Memory and free space are held in bytes and shown in kilobytes, hence the factor 1024 on
    // each figure.
    d.MemFisicaTotal = 16384000.0 * 1024;   // 16.384.000 Kb
    d.MemFisicaLibre = 512.0 * 1024;        // 0.512 Kb
    d.MemVirtualTotal = 1234567.0 * 1024;
    d.MemVirtualLibre = 0;
    d.TipoUnidad = QStringLiteral("Disco duro");
    d.NumeroSerie = 0;
    d.Etiqueta = QStringLiteral("datos");
    d.SistemaArchivos = QStringLiteral("ext4");
    d.Libre = 98765432.0 * 1024;
    return d;
}

inline QDateTime fixedTime()
{
    return QDateTime(QDate(2025, 12, 17), QTime(10, 15, 2));
}

// Spanish regional settings, the fixed clock and facts; everything put back
// afterwards.
class SpanishReport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A default-constructed QLocale takes the current default, so it has to be read before
        // setDefault() replaces it.
        previous_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Spain));
        platform::setDecimalSeparator(QString());
        core::SetRelojError([] { return fixedTime(); });
        core::SetFuenteDatosSistema([] { return fixedFacts(); });
    }
    void TearDown() override
    {
        core::SetRelojError({});
        core::SetFuenteDatosSistema({});
        // SetUp() here installs no screen capturer; derived fixtures do, and clearing it here
        // keeps theirs from reaching the next test.
        core::SetCapturadorPantalla({});
        QLocale::setDefault(previous_);
    }

private:
    QLocale previous_;
};

// The summary that fixedFacts() gives under Spanish settings.
inline QString fixedSummary()
{
    // Starts with a line break and ends without one: it is appended straight after the routine
    // name, and whoever writes it to a file adds the final break.
    return QStringLiteral(
        "\r\n------------\r\n"
        "Debian GNU/Linux 12 (bookworm)  v6.1\r\n"
        "Build:  76\r\n"
        "CSDver: 6.1.76-1-amd64\r\n"
        "------------\r\n"
        "Tipo CPU: x86_64\r\n"
        "Nº de CPUs:  8\r\n"
        "------------\r\n"
        "Mem.Física Total : 16.384.000 Kb\r\n"
        "Mem.Física Libre : 0.512 Kb\r\n"
        "Mem.Virtual Total: 1.234.567 Kb\r\n"
        "Mem.Virtual Libre: 0.000 Kb\r\n"
        "------------\r\n"
        "Tipo: Disco duro\r\n"
        "Numero serie: 0\r\n"
        "Etiqueta: datos\r\n"
        "Tipo: ext4\r\n"
        "Libre: 98.765.432 Kb");
}

} // namespace errorreport_test
