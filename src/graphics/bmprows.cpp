#include "graphics/bmprows.h"
#include "graphics/simd.h"

#include <QtEndian>

#include <cstring>

namespace gfx::bmp {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// Four pixels a step, with one 16-byte load or store at a time of which 12 bytes are pixels.
// Both loops stop while at least 16 bytes of the row remain at the step's start, so they never
// touch memory past the row; they return how many pixels they did and leave the rest to the
// plain loops.

// A byte shuffle spreads B G R triples to B G R 0 words, then the alpha byte is set.
__attribute__((target("ssse3"))) qsizetype bgr24ToRgb32Ssse3(const uchar *src, QRgb *dst, qsizetype count)
{
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(int(0xff000000u));
    qsizetype i = 0;
    for (; i + 6 <= count; i += 4, src += 12) {
        const __m128i bgr = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_or_si128(_mm_shuffle_epi8(bgr, spread), alpha));
    }
    return i;
}

// A byte shuffle packs B G R A words to B G R triples in the first 12 bytes; the last four
// bytes of each store are overwritten by the next one.
__attribute__((target("ssse3"))) qsizetype rgb32ToBgr24Ssse3(const QRgb *src, uchar *dst, qsizetype count)
{
    const __m128i pack = _mm_setr_epi8(0, 1, 2, 4, 5, 6, 8, 9, 10, 12, 13, 14, -1, -1, -1, -1);
    qsizetype i = 0;
    for (; i + 6 <= count; i += 4, dst += 12) {
        const __m128i bgra = _mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst), _mm_shuffle_epi8(bgra, pack));
    }
    return i;
}
#endif

} // namespace

void bgr24ToRgb32(const uchar *src, QRgb *dst, qsizetype count)
{
    qsizetype i = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (haveSsse3)
        i = bgr24ToRgb32Ssse3(src, dst, count);
#endif
    for (; i < count; ++i) {
        const uchar *p = src + 3 * i;
        dst[i] = 0xff000000u | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0];
    }
}

void bgrx32ToRgb32(const uchar *src, QRgb *dst, qsizetype count)
{
    for (qsizetype i = 0; i < count; ++i) {
        quint32 bgrx;
        std::memcpy(&bgrx, src + 4 * i, 4);
        dst[i] = qFromLittleEndian(bgrx) | 0xff000000u;
    }
}

void rgb32ToBgr24(const QRgb *src, uchar *dst, qsizetype count)
{
    qsizetype i = 0;
#if defined(__x86_64__) || defined(__i386__)
    if (haveSsse3)
        i = rgb32ToBgr24Ssse3(src, dst, count);
#endif
    for (; i < count; ++i) {
        uchar *p = dst + 3 * i;
        p[0] = uchar(qBlue(src[i]));
        p[1] = uchar(qGreen(src[i]));
        p[2] = uchar(qRed(src[i]));
    }
}

} // namespace gfx::bmp
