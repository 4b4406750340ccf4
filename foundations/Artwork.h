#pragma once
// The fixed drawings of the foundation and wall windows: simple line
// drawings made once, in pixels of the picture's twips size (15 twips to a
// pixel). Each window hands them to its pictures with PonDibujo().
#include <QImage>

namespace foundations {

enum class Pieza {
    SeccionZapata,        // centred footing under its column, in section
    SeccionExcentrica,    // edge footing, centring beam, interior footing
    SeccionViga,          // a beam cross-section with its bars
    CorridaHormigon,      // strip footing under a concrete wall
    CorridaFabrica,       // strip footing under a masonry wall
    Combinada,            // combined footing with two columns
    MuroPlanta,           // a basement storey's wall
    MuroPlantaPie,        // the deepest storey's wall with its foot
    Forjado,              // the slab at the top of a storey
    ZapataDosVuelos,      // wall footing with both toes
    ZapataUnVuelo,        // wall footing without the backfill-side toe
    Anclaje,              // an inclined ground anchor
    FlechaAxil,           // a downward arrow
    MomentoMas,           // a curved arrow, clockwise
    MomentoMenos,         // a curved arrow, anticlockwise
    MuroMensula,          // cantilever stem
    ZapataMensula,        // cantilever wall footing
    RellenoInclinado,     // sloping backfill surface
    RellenoHorizontal,    // level backfill surface
    TaconSi,              // key under the footing
    TaconNo,              // footing without a key
    VueloSi,              // a footing projection
    VueloNo,              // no projection
    MuroFabrica,          // gravity wall of masonry
    EmpujesInfo,          // the explanatory pressure diagrams
    EsquemaMuro,          // the anchored wall scheme
};

QImage Dibujo(Pieza pieza, double widthTw, double heightTw);

} // namespace foundations
