#include "imaging/jpeg/ForwardDct.h"

namespace imaging::jpeg {

namespace {

// Products with the rotation constants are taken in double and rounded back to
// float where they are stored, as the constants are given to double precision.
inline void transform8(float* p, int stride)
{
    const float d0 = p[0], d1 = p[stride], d2 = p[2 * stride], d3 = p[3 * stride];
    const float d4 = p[4 * stride], d5 = p[5 * stride], d6 = p[6 * stride], d7 = p[7 * stride];

    const float t0 = d0 + d7, t7 = d0 - d7;
    const float t1 = d1 + d6, t6 = d1 - d6;
    const float t2 = d2 + d5, t5 = d2 - d5;
    const float t3 = d3 + d4, t4 = d3 - d4;

    // Even part.
    const float t10 = t0 + t3, t13 = t0 - t3;
    const float t11 = t1 + t2, t12 = t1 - t2;
    p[0] = t10 + t11;
    p[4 * stride] = t10 - t11;
    const float z1 = float(double(t12 + t13) * 0.707106781186548);
    p[2 * stride] = t13 + z1;
    p[6 * stride] = t13 - z1;

    // Odd part.
    const float a = t4 + t5, b = t5 + t6, c = t6 + t7;
    const float z5 = float(double(a - c) * 0.382683432365091);
    const float z2 = float(0.541196100146196 * double(a) + double(z5));
    const float z4 = float(1.30656296487638 * double(c) + double(z5));
    const float z3 = float(double(b) * 0.707106781186548);
    const float z11 = t7 + z3, z13 = t7 - z3;
    p[5 * stride] = z13 + z2;
    p[3 * stride] = z13 - z2;
    p[stride] = z11 + z4;
    p[7 * stride] = z11 - z4;
}

} // namespace

void ForwardDct(float* block)
{
    for (int x = 0; x < 8; ++x) transform8(block + x, 8);
    for (int y = 0; y < 8; ++y) transform8(block + y * 8, 1);
}

} // namespace imaging::jpeg
