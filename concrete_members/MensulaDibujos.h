#pragma once
// The twelve pictures of the short-corbel window: for each typology k, its
// plan (3k), its elevation with a sloping soffit (3k + 1) and with a
// straight one (3k + 2). The dimension lines of the pictures lie where the
// window puts its dimension boxes (positions in pixels of the pictures).
#include <QImage>
#include <QPoint>

namespace concrete_members::dibujo_mensula {

constexpr int Ancho = 380;           // every picture
constexpr int AltoAlzado = 210;
constexpr int AltoPlanta = 165;

// Centres of the dimension boxes TxCota(0..6): x, y and which picture
// (false the elevation, true the plan).
struct Caja {
    int x, y;
    bool planta;
};
constexpr Caja Cajas[7] = {
    {350, 115, false},   // TxCota(0): depth at the support
    {295, 97, false},    // TxCota(1): outer depth
    {165, 185, false},   // TxCota(2): from the support to the bearing
    {266, 185, false},   // TxCota(3): bearing length
    {295, 75, true},     // TxCota(4): corbel width
    {35, 75, true},      // TxCota(5): support width
    {250, 143, true},    // TxCota(6): span of the beam
};

QImage Dibujo(int index);   // 0 .. 11; an empty image for any other

} // namespace concrete_members::dibujo_mensula
