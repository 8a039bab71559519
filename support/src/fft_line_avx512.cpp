// 512-bit vector kernels: a butterfly on four elements (eight floats) at a time.
//
// b is widened to doubles; p = wr * b and q = (-wi, wi) * swapped(b) are the
// scalar butterfly's two products per part, the real lane's negated, and t = p + q
// is its difference and its sum (no fused multiply-add). x - y is x + (-y) in IEEE
// arithmetic and (-wi) * y is -(wi * y) exactly, zeros' signs included; a NaN
// result is the NaN operand itself, whose sign the negated factor does not touch,
// or the processor's one default NaN. t is rounded to float once, then a - t and
// a + t in float.
//
// A group of 2^K lines e[j + t * m], t = 0 .. 2^K - 1, runs K neighbouring stages
// (half-spans m .. 2^(K-1) m) in registers: stage s pairs t with t + 2^s, and
// the twiddle of line t at that stage is entry j + m * (t mod 2^s) of the stage's
// table, the entry the line's position gives it when the stages run one by one.
// Each butterfly sees the same inputs and twiddle as then; only the number of
// trips through memory changes.
#include "fft_kernels.h"

#include <array>
#include <cstdint>
#include <utility>

#if LUMIRA_FFT_AVX
// GCC 12's 512-bit intrinsics start from an "undefined" vector that its own
// analysis then reports as (maybe) uninitialised.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wuninitialized"
#endif
#include <immintrin.h>

#define LUMIRA_AVX512 __attribute__((target("avx512f,avx512vl,avx512dq")))

namespace lumira::fft {
namespace {

struct twiddle4 {
    __m512d r;  // wr of four elements, each over its re and im lanes
    __m512d i;  // -wi in the re lanes, wi in the im lanes
};

// Flips the sign of the re lanes: an exact negation.
LUMIRA_AVX512 inline __m512d negate_re_lanes(__m512d v)
{
    const __m512i signs = _mm512_set_epi64(0, INT64_MIN, 0, INT64_MIN, 0, INT64_MIN, 0, INT64_MIN);
    return _mm512_castsi512_pd(_mm512_xor_si512(_mm512_castpd_si512(v), signs));
}

// The twiddles k .. k + 3 of half-span m, from the spread table.
LUMIRA_AVX512 inline twiddle4 varying4(const double* table, int m, int k)
{
    const double* r = spread_stage(table, m) + 2 * k;
    return {_mm512_loadu_pd(r), _mm512_loadu_pd(r + 2 * m)};
}

LUMIRA_AVX512 inline twiddle4 fixed4(const double* tw)
{
    return {_mm512_set1_pd(tw[0]), negate_re_lanes(_mm512_set1_pd(tw[1]))};
}

LUMIRA_AVX512 inline void bfly4(__m256& a, __m256& b, const twiddle4& w)
{
    const __m512d bd = _mm512_cvtps_pd(b);
    const __m512d swapped = _mm512_permute_pd(bd, 0x55);  // im, re of each element
    const __m512d p = _mm512_mul_pd(w.r, bd);
    const __m512d q = _mm512_mul_pd(w.i, swapped);
    const __m256 t = _mm512_cvtpd_ps(_mm512_add_pd(p, q));
    b = _mm256_sub_ps(a, t);
    a = _mm256_add_ps(a, t);
}

// The butterfly whose twiddle is the first of every stage, exactly (1, 0). Its
// product is then b itself whenever no part of b is a NaN, an infinity or -0:
// 1 * re + (-0) * im is re + (-0 or +0), which is re for any finite re but -0,
// and 1 * im + 0 * re is likewise im for any finite im but -0; the rounding to
// float keeps a float. Four such elements skip the double-precision products;
// any other four take them.
LUMIRA_AVX512 inline void bfly4_first(__m256& a, __m256& b, const twiddle4& one)
{
    constexpr int nan_infinity_or_minus_zero = 0x01 | 0x04 | 0x08 | 0x10 | 0x80;
    if (_mm256_fpclass_ps_mask(b, nan_infinity_or_minus_zero) != 0) return bfly4(a, b, one);
    const __m256 t = b;
    b = _mm256_sub_ps(a, t);
    a = _mm256_add_ps(a, t);
}

LUMIRA_AVX512 inline __m256 load4(const element* e) { return _mm256_loadu_ps(reinterpret_cast<const float*>(e)); }
LUMIRA_AVX512 inline void store4(element* e, __m256 v) { _mm256_storeu_ps(reinterpret_cast<float*>(e), v); }

// The K stages of one group on registers; w[2^s - 1 + r] is the twiddle of stage s
// for lines t with t mod 2^s = r. `First`: the group starts a line, so the twiddles
// with r = 0 are each stage's first.
template <int K, bool First = false>
LUMIRA_AVX512 inline void group_stages(__m256 (&v)[1 << K], const twiddle4 (&w)[(1 << K) - 1])
{
#pragma GCC unroll 4
    for (int s = 0; s < K; ++s) {
        const int half = 1 << s;
#pragma GCC unroll 16
        for (int t = 0; t < (1 << K); ++t)
            if ((t & half) == 0) {
                if (First && (t & (half - 1)) == 0)
                    bfly4_first(v[t], v[t + half], w[half - 1]);
                else
                    bfly4(v[t], v[t + half], w[half - 1 + (t & (half - 1))]);
            }
    }
}

// The table entry of stage s of a group at offset j, for lines t with t mod 2^s = r.
inline const double* entry(const double* table, int m, int s, int j, int r)
{
    return table + 2 * ((m << s) - 1) + 2 * (j + m * r);
}

// The position of element i of a line of n when each half is mirrored.
inline int mirrored(int i, int n) { return i < n / 2 ? n / 2 - 1 - i : n + n / 2 - 1 - i; }

// Four elements in the opposite order; with their parts exchanged too when asked.
template <halves How>
LUMIRA_AVX512 inline __m256 backwards4(__m256 v)
{
    const __m256i order = How == halves::mirrored ? _mm256_setr_epi32(6, 7, 4, 5, 2, 3, 0, 1)
                                                  : _mm256_setr_epi32(7, 6, 5, 4, 3, 2, 1, 0);
    return _mm256_permutevar8x32_ps(v, order);
}

// Elements i .. i + 3 of a line of n rearranged as `How` says.
template <halves How>
LUMIRA_AVX512 inline __m256 read4(const element* e, int i, int n)
{
    if constexpr (How == halves::as_is)
        return load4(e + i);
    else
        return backwards4<How>(load4(e + mirrored(i + 3, n)));
}

// Writes elements i .. i + 3 of a line of n rearranged as `How` says.
template <halves How>
LUMIRA_AVX512 inline void write4(element* e, int i, int n, __m256 v)
{
    if constexpr (How == halves::as_is)
        store4(e + i, v);
    else
        store4(e + mirrored(i + 3, n), backwards4<How>(v));
}

// Half-spans m .. 2^(K-1) m of a row (m at least 4), four neighbouring elements at
// a time, read from `from` and written to `to` (which may be the same line)
// rearranged as `After` says. The group's elements stay in registers and every
// twiddle is read from the spread table where the multiply uses it.
template <int K, halves After = halves::as_is>
LUMIRA_AVX512 void row_group_pass(const element* from, element* to, int n, int m, const double* table)
{
    for (int base = 0; base < n; base += m << K)
        for (int j = 0; j < m; j += 4) {
            __m256 v[1 << K];
            const int first = base + j;
#pragma GCC unroll 16
            for (int t = 0; t < (1 << K); ++t) v[t] = load4(from + first + t * m);
#pragma GCC unroll 4
            for (int s = 0; s < K; ++s) {
                const int half = 1 << s;
#pragma GCC unroll 16
                for (int t = 0; t < (1 << K); ++t)
                    if ((t & half) == 0) bfly4(v[t], v[t + half], varying4(table, m << s, j + m * (t & (half - 1))));
            }
#pragma GCC unroll 16
            for (int t = 0; t < (1 << K); ++t) write4<After>(to, first + t * m, n, v[t]);
        }
}

// Exchanges the two parts of each of four elements.
LUMIRA_AVX512 inline __m256 exchange_parts4(__m256 v) { return _mm256_permute_ps(v, 0xb1); }

// Half-spans m .. 2^(K-1) m over rows begin .. end - 1 of a strip of columns; with
// Exchange, each element's parts are exchanged as it is stored.
template <int K, bool Exchange, bool First = false>
LUMIRA_AVX512 void column_group_pass(element** rows, int x0, int columns, int begin, int end, int m,
                                     const double* table)
{
    for (int base = begin; base < end; base += m << K)
        for (int j = 0; j < m; ++j) {
            twiddle4 w[(1 << K) - 1];
            for (int s = 0; s < K; ++s)
                for (int r = 0; r < (1 << s); ++r) w[(1 << s) - 1 + r] = fixed4(entry(table, m, s, j, r));
            element* line[1 << K];
            for (int t = 0; t < (1 << K); ++t) line[t] = rows[base + j + t * m] + x0;
            int c = 0;
            for (; c + 4 <= columns; c += 4) {
                __m256 v[1 << K];
#pragma GCC unroll 16
                for (int t = 0; t < (1 << K); ++t) v[t] = load4(line[t] + c);
                group_stages<K, First>(v, w);
#pragma GCC unroll 16
                for (int t = 0; t < (1 << K); ++t) store4(line[t] + c, Exchange ? exchange_parts4(v[t]) : v[t]);
            }
            for (; c < columns; ++c) {
                for (int s = 0; s < K; ++s) {
                    const int half = 1 << s;
                    for (int t = 0; t < (1 << K); ++t)
                        if ((t & half) == 0) {
                            const double* tw = entry(table, m, s, j, t & (half - 1));
                            butterfly(line[t][c], line[t + half][c], tw[0], tw[1]);
                        }
                }
                if (Exchange)
                    for (int t = 0; t < (1 << K); ++t) std::swap(line[t][c].re, line[t][c].im);
            }
        }
}

// Runs `stages` stages from half-span m in groups of at most four; returns the
// half-span after them.
template <typename Pass>
LUMIRA_AVX512 int in_groups(int m, int stages, Pass pass)
{
    while (stages > 0) {
        // Four at a time, but never leave a single stage for last.
        const int k = stages == 5 ? 3 : (stages < 4 ? stages : 4);
        pass(k, m);
        m <<= k;
        stages -= k;
    }
    return m;
}

// Moves four of the eight elements of lo and hi (elements 0-3 and 4-7) into one
// vector: entry k of `pick` names the element for place k.
LUMIRA_AVX512 inline __m256 pick4(__m256 lo, __m256 hi, __m256i pick)
{
    return _mm256_castpd_ps(_mm256_permutex2var_pd(_mm256_castps_pd(lo), pick, _mm256_castps_pd(hi)));
}

// Half-spans 1, 2 and 4 of a row, eight neighbouring elements at a time, moved
// between the stages so that each butterfly pairs two vectors.
LUMIRA_AVX512 void row_first_three_stages(element* e, int n, const double* table)
{
    const twiddle4 w1 = fixed4(table);
    // Both twiddles of half-span 2, twice.
    const twiddle4 w2x = {_mm512_broadcast_f64x4(_mm256_loadu_pd(spread_stage(table, 2))),
                          _mm512_broadcast_f64x4(_mm256_loadu_pd(spread_stage(table, 2) + 4))};
    const twiddle4 w4 = varying4(table, 4, 0);
    const __m256i evens = _mm256_setr_epi64x(0, 2, 4, 6), odds = _mm256_setr_epi64x(1, 3, 5, 7);
    const __m256i pairs_lo = _mm256_setr_epi64x(0, 4, 2, 6), pairs_hi = _mm256_setr_epi64x(1, 5, 3, 7);
    const __m256i halves_lo = _mm256_setr_epi64x(0, 1, 4, 5), halves_hi = _mm256_setr_epi64x(2, 3, 6, 7);
    for (int base = 0; base < n; base += 8) {
        const __m256 lo = load4(e + base), hi = load4(e + base + 4);
        __m256 a = pick4(lo, hi, evens), b = pick4(lo, hi, odds);  // e0 e2 e4 e6, e1 e3 e5 e7
        bfly4(a, b, w1);
        __m256 x = pick4(a, b, pairs_lo), y = pick4(a, b, pairs_hi);  // e0 e1 e4 e5, e2 e3 e6 e7
        bfly4(x, y, w2x);
        __m256 p = pick4(x, y, halves_lo), q = pick4(x, y, halves_hi);  // e0 e1 e2 e3, e4 e5 e6 e7
        bfly4(p, q, w4);
        store4(e + base, p);
        store4(e + base + 4, q);
    }
}

// Bit reversal of the low `bits` bits of i (bits up to 16).
inline int reversed(int i, int bits)
{
    static constexpr auto bytes = [] {
        std::array<uint8_t, 256> t{};
        for (int b = 0; b < 256; ++b)
            for (int k = 0; k < 8; ++k) t[b] |= static_cast<uint8_t>(((b >> k) & 1) << (7 - k));
        return t;
    }();
    return ((bytes[i & 0xff] << 8) | bytes[(i >> 8) & 0xff]) >> (16 - bits);
}

// Transposes four vectors of four elements: result k holds element k of each.
LUMIRA_AVX512 inline void transpose4(const __m256* v, __m256* out)
{
    const __m256d v0 = _mm256_castps_pd(v[0]), v1 = _mm256_castps_pd(v[1]);
    const __m256d v2 = _mm256_castps_pd(v[2]), v3 = _mm256_castps_pd(v[3]);
    const __m256d t0 = _mm256_unpacklo_pd(v0, v1), t1 = _mm256_unpackhi_pd(v0, v1);
    const __m256d t2 = _mm256_unpacklo_pd(v2, v3), t3 = _mm256_unpackhi_pd(v2, v3);
    out[0] = _mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x20));
    out[1] = _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x20));
    out[2] = _mm256_castpd_ps(_mm256_permute2f128_pd(t0, t2, 0x31));
    out[3] = _mm256_castpd_ps(_mm256_permute2f128_pd(t1, t3, 0x31));
}

// The bit reversal and half-spans 1, 2 and 4 of a line of n >= 32 elements, read
// from `from` and written to `to`. After the reversal, the eight elements of
// each group of eight positions b .. b + 7 come from from[r + k n / 8] with
// r = reversed(b); four neighbouring r make four contiguous loads per k, each lane
// its own group, all lanes with the same twiddles. A transposition then hands each
// group its eight results.
//
// `Before` rearranges the halves as they are read: the four elements at i .. i + 3
// of a mirrored half are the four at its mirror position read backwards.
template <halves Before>
LUMIRA_AVX512 void reversed_first_three_stages(const element* from, element* to, int n, const double* table)
{
    static constexpr int reversed3[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int bits = log2_of(n), stride = n / 8;
    twiddle4 w[7];
    for (int s = 0; s < 3; ++s)
        for (int r = 0; r < (1 << s); ++r) w[(1 << s) - 1 + r] = fixed4(entry(table, 1, s, 0, r));
    // r is a multiple of four: the reversal of r + lane is that of r with the
    // reversed two bits of the lane on top.
    static constexpr int reversed2[4] = {0, 2, 1, 3};
    for (int r = 0; r < stride; r += 4) {
        __m256 v[8];
#pragma GCC unroll 8
        for (int p = 0; p < 8; ++p) v[p] = read4<Before>(from, r + reversed3[p] * stride, n);
        group_stages<3, true>(v, w);
        __m256 low[4], high[4];
        transpose4(v, low);
        transpose4(v + 4, high);
        element* groups = to + reversed(r, bits);
#pragma GCC unroll 4
        for (int lane = 0; lane < 4; ++lane) {
            element* group = groups + reversed2[lane] * (n / 4);
            store4(group, low[lane]);
            store4(group + 4, high[lane]);
        }
    }
}

// Rows per block for the first stages of a strip: a block stays in the first-level cache.
constexpr int block_rows = 256;

// The stages of a row from half-span 8 on, on `line`; the last pass writes its
// results to `to` rearranged as `After` says.
template <halves After>
LUMIRA_AVX512 void later_row_stages(element* line, element* to, int n, const double* table)
{
    in_groups(8, log2_of(n) - 3, [&](int k, int m) {
        if ((m << k) == n) {
            switch (k) {
            case 1: return row_group_pass<1, After>(line, to, n, m, table);
            case 2: return row_group_pass<2, After>(line, to, n, m, table);
            case 3: return row_group_pass<3, After>(line, to, n, m, table);
            default: return row_group_pass<4, After>(line, to, n, m, table);
            }
        }
        switch (k) {
        case 1: return row_group_pass<1>(line, line, n, m, table);
        case 2: return row_group_pass<2>(line, line, n, m, table);
        case 3: return row_group_pass<3>(line, line, n, m, table);
        default: return row_group_pass<4>(line, line, n, m, table);
        }
    });
}

}  // namespace

LUMIRA_AVX512 void row_stages_avx512(element* e, int n, const double* table)
{
    if (n < 8) return row_stages_avx(e, n, table);
    row_first_three_stages(e, n, table);
    later_row_stages<halves::as_is>(e, e, n, table);
}

LUMIRA_AVX512 void line_transform_avx512(element* e, int n, const double* table)
{
    if (n < 32) {
        bit_reverse(e, n);
        return row_stages_avx512(e, n, table);
    }
    line_transform_avx512(e, n, table, halves::as_is, halves::as_is);
}

LUMIRA_AVX512 void line_transform_avx512(element* e, int n, const double* table, halves before, halves after)
{
    alignas(64) element line[max_line];
    switch (before) {
    case halves::as_is: reversed_first_three_stages<halves::as_is>(e, line, n, table); break;
    case halves::mirrored: reversed_first_three_stages<halves::mirrored>(e, line, n, table); break;
    default: reversed_first_three_stages<halves::mirrored_parts_exchanged>(e, line, n, table); break;
    }
    // The last pass writes back into the row, rearranged on the way.
    switch (after) {
    case halves::as_is: return later_row_stages<halves::as_is>(line, e, n, table);
    case halves::mirrored: return later_row_stages<halves::mirrored>(line, e, n, table);
    default: return later_row_stages<halves::mirrored_parts_exchanged>(line, e, n, table);
    }
}

template <bool Exchange, bool First>
LUMIRA_AVX512 void column_group_pass_of(int k, element** rows, int x0, int columns, int begin, int end, int m,
                                        const double* table)
{
    switch (k) {
    case 1: return column_group_pass<1, Exchange, First>(rows, x0, columns, begin, end, m, table);
    case 2: return column_group_pass<2, Exchange, First>(rows, x0, columns, begin, end, m, table);
    case 3: return column_group_pass<3, Exchange, First>(rows, x0, columns, begin, end, m, table);
    default: return column_group_pass<4, Exchange, First>(rows, x0, columns, begin, end, m, table);
    }
}

template <bool Exchange>
LUMIRA_AVX512 void column_group_pass_of(int k, element** rows, int x0, int columns, int begin, int end, int m,
                                        const double* table)
{
    // The pass from half-span 1 holds the first butterflies of every stage it makes.
    if (m == 1) return column_group_pass_of<Exchange, true>(k, rows, x0, columns, begin, end, m, table);
    column_group_pass_of<Exchange, false>(k, rows, x0, columns, begin, end, m, table);
}

LUMIRA_AVX512 void column_stages_avx512(element** rows, int x0, int columns, int n, const double* table,
                                        bool exchange_parts)
{
    auto pass = [&](int begin, int end) {
        return [&, begin, end](int k, int m) {
            // The pass that ends with the last stage is the last to touch its elements.
            if (exchange_parts && (m << k) == n)
                column_group_pass_of<true>(k, rows, x0, columns, begin, end, m, table);
            else
                column_group_pass_of<false>(k, rows, x0, columns, begin, end, m, table);
        };
    };
    // The first stages pair rows within small blocks: finish them block by block
    // before the later stages sweep the whole strip.
    // Blocks large enough that at most four stages (one sweep) remain after them.
    const int block = n < block_rows ? n : (n / 16 > block_rows ? n / 16 : block_rows);
    const int block_stages = log2_of(block);
    for (int begin = 0; begin < n; begin += block) in_groups(1, block_stages, pass(begin, begin + block));
    in_groups(block, log2_of(n) - block_stages, pass(0, n));
}

}  // namespace lumira::fft
#endif
