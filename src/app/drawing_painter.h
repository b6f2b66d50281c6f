#pragma once

#include "base/drawing.h"

class QWidget;

namespace pelorix {

// Paints a drawing of the core onto the widget: the drawing's extent fills the widget, y growing
// upward; captions keep the widget's font and sit right of their point, moved left where they
// would run past the edge.
void paintDrawing(QWidget& widget, const Drawing& drawing);

} // namespace pelorix
