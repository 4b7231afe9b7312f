#pragma once

#include <tavernwick/platform/Exception.h>
#include <tavernwick/platform/graphics/Bitmap.h>

class QProgressBar;

namespace tavernwick {

/// A routine was called with arguments that it rules out.
class EAssertionFailed : public Exception
{
public:
    EAssertionFailed() : Exception(QStringLiteral("アサートの失敗")) {}
};

/// The bitmap at a new size. Each new pixel is the mean of the bilinear surface through the source's pixels
/// over the area that it covers, so edges soften even at the same size. Its channels are that mean rounded,
/// in whole-number arithmetic: each within 0.7 of it, and a plain area keeps its colour. The bar counts the
/// rows and ends at 0. Large bitmaps are shared out among threads of the library's own, never those of Qt's
/// global pool, and the calling thread does whatever no thread is free for. A thread that has helped waits a
/// tenth of a millisecond for the next bitmap before it sleeps. Throws EAssertionFailed for an empty source or
/// a new side below 1.
TBitmap ResampleBitmap(const TBitmap& source, int newWidth, int newHeight, QProgressBar* progress = nullptr);

} // namespace tavernwick
