#pragma once

class QAbstractScrollArea;

namespace ui {

// Gives the scroll bars of `area` thumbs that stand out from their grooves. The toolkit's own
// look draws a near-white thumb in a grey groove, so the groove's grey part reads as the thumb
// and the bars seem to point the wrong way.
void showScrollThumbs(QAbstractScrollArea *area);

} // namespace ui
