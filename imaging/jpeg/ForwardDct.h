#pragma once
// Unnormalised floating-point AAN forward DCT of one 8x8 block.

namespace imaging::jpeg {

// block[y * 8 + x] holds samples on entry and W(u, v) at [v * 8 + u] on exit,
// which is 8 c(u) c(v) times the orthonormal DCT; the quantisation factors
// remove that scale. Columns are transformed first, then rows; every
// intermediate is rounded to float, so the result does not depend on the
// build as long as contraction into fused multiply-adds stays off.
void ForwardDct(float* block);

} // namespace imaging::jpeg
