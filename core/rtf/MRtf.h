#pragma once
// The RTF vocabulary of listings and the builders of listing lines and
// tables. RtfIni fills the vocabulary once; every builder reads it.
#include <QString>

#include <array>
#include <utility>

namespace core {

struct RtfVocabulario {
    std::array<QString, 5> RtfCabecera; // 1 to 4; 0 unused
    QString RtfTit1, RtfTit2, RtfTit3, RtfTex1, RtfSimbolo, RtfNormal8, RtfNegrita8;
    QString RtfSupIni, RtfSupFin, RtfTab, RtfPar, RtfFin;
    QString RtfCentrado, RtfJustificado, RtfIzquierda, RtfDerecha;
    float RtfAnchoTabla = 0;
    QString RtfCabI, RtfColW, RtfCabF, RtfIniF, RtfFinC, RtfFinF, RtfFinT;

    QString RtfUnidCargaSup, RtfUnidCargaLin, RtfUnidFuerza, RtfUnidTension, RtfUnidMomento;
    float RtfFactCargaSup = 0, RtfFactCargaLin = 0, RtfFactFuerza = 0, RtfFactTension = 0,
          RtfFactMomento = 0;
    QString RtfUnidM2, RtfUnidM3, RtfUnidM4;

    static constexpr int NumAcentos = 9;
    std::array<std::pair<QString, QString>, NumAcentos> TablaAcentos;

    // Other listing writers name two of the unit texts this way.
    const QString& RtfUdCargaSup() const { return RtfUnidCargaSup; }
    const QString& RtfUdTension() const { return RtfUnidTension; }

    void reset() { *this = RtfVocabulario{}; }
};

inline RtfVocabulario mRtf;

// Fills mRtf; the unit texts and factors follow the unit system given
// (SistUnidades at the moment of the call): 1 technical, anything else SI.
void RtfIni(int sistUnidades);

QString LineaRtf(const QString& codigo, const QString& texto, const QString& texto2);
QString RtfAcentos(const QString& texto);
QString TablaRtf(const QString& codigo, const QString& linea2, const QString& linea3);
QString TablaRtfCaja(const QString& texto);
QString TablaRtf2Cab(short tipo, const QString& cab1, const QString& cab2);
QString TablaRtf3Cab(short tipo, const QString& cab1, const QString& cab2, const QString& cab3);
QString TablaRtf4Cab(short tipo, const QString& cab1, const QString& cab2, const QString& cab3,
                     const QString& cab4);
QString FilaRtf2(const QString& texto1, const QString& texto2);
QString FilaRtf3(const QString& texto1, const QString& texto2, const QString& texto3, short negrita);
QString FilaRtf4(const QString& texto1, const QString& texto2, const QString& texto3,
                 const QString& texto4, short negrita);

// Text typed by users goes into RTF only through this: "\", "{" and "}"
// would otherwise be read as mark-up and break the listing.
QString RtfTextoUsuario(const QString& texto);

} // namespace core
