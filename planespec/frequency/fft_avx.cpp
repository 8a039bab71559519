// Vector butterflies. Two elements (four floats) at a time: b widened to doubles,
// t = wr * b (+/-) wi * swapped(b) with the real lane subtracting and the imaginary
// lane adding, exactly the scalar butterfly's two products and one sum per part,
// rounded to float once; then a - t and a + t in float. No fused multiply-add.
#include "butterfly.h"

#if LUMIRA_FREQUENCY_AVX
#include <immintrin.h>

namespace frequency {
namespace {

__attribute__((target("avx"))) inline void pair(float* a, float* b, __m256d wr, __m256d wi)
{
    const __m128 av = _mm_loadu_ps(a);
    const __m256d bd = _mm256_cvtps_pd(_mm_loadu_ps(b));
    const __m256d swapped = _mm256_permute_pd(bd, 0x5);  // im, re of each element
    const __m256d t = _mm256_addsub_pd(_mm256_mul_pd(wr, bd), _mm256_mul_pd(wi, swapped));
    const __m128 tf = _mm256_cvtpd_ps(t);
    _mm_storeu_ps(b, _mm_sub_ps(av, tf));
    _mm_storeu_ps(a, _mm_add_ps(av, tf));
}

}  // namespace

__attribute__((target("avx"))) void butterflies_avx(fftelement* a, fftelement* b, int count,
                                                    const double* tw)
{
    auto* af = reinterpret_cast<float*>(a);
    auto* bf = reinterpret_cast<float*>(b);
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        const __m256d w = _mm256_loadu_pd(tw + 2 * i);  // wr0 wi0 wr1 wi1
        pair(af + 2 * i, bf + 2 * i, _mm256_unpacklo_pd(w, w), _mm256_unpackhi_pd(w, w));
    }
    for (; i < count; ++i) butterfly(a[i], b[i], tw[2 * i], tw[2 * i + 1]);
}

__attribute__((target("avx"))) void butterflies_avx(fftelement* a, fftelement* b, int count,
                                                    double wr, double wi)
{
    auto* af = reinterpret_cast<float*>(a);
    auto* bf = reinterpret_cast<float*>(b);
    const __m256d vr = _mm256_set1_pd(wr);
    const __m256d vi = _mm256_set1_pd(wi);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        pair(af + 2 * i, bf + 2 * i, vr, vi);
        pair(af + 2 * i + 4, bf + 2 * i + 4, vr, vi);
    }
    for (; i + 2 <= count; i += 2) pair(af + 2 * i, bf + 2 * i, vr, vi);
    for (; i < count; ++i) butterfly(a[i], b[i], wr, wi);
}

}  // namespace frequency
#endif
