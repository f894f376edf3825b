#pragma once
// The clear-sky layer drawn: every cell of the colour map as a filled ring
// sector of the sky picture, in the projection of the sky view it lies under.

#include "skyviews/SkyLayer.h"

#include <QImage>

namespace kvl {

// The 640 x 640 picture, transparent beyond the horizon. A failure part-way
// is reported to the log and the picture holds what was drawn until then.
QImage MakeSkyLayerPicture(const SkyLayerColormap& colours);

} // namespace kvl
