#pragma once

#include "fuzz/readerchecks.h"
#include "graphics/error.h"

#include <QImage>
#include <QString>

// What the fuzz checks share: reporting refusals to the observer, reading a picture that may be
// refused, and comparing pictures.
namespace fuzz {

// Hands a refusal's message to the observer, when one is set.
void reportRefusal(const QString &message);

struct Loaded {
    QImage picture;
    QString refusal; // the gfx::Error message; empty when the picture was read
};

template <class Read> Loaded loadWith(Read read)
{
    Loaded result;
    try {
        result.picture = read();
    } catch (const gfx::Error &failure) {
        result.refusal = failure.message();
        reportRefusal(result.refusal);
    }
    return result;
}

// The first pixel where two pictures of one size differ, as text; empty when none does. Both
// must be in the surface format, where every pixel is opaque.
QString firstDifference(const QImage &a, const QImage &b);

} // namespace fuzz
