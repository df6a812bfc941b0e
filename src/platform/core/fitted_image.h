#pragma once

#include "platform/core/image_picker.h"

namespace pos {

// The picked file as the request asks for it: the file itself when it fits within the largest
// size, otherwise a scaled copy encoded at the request's quality in the temporary folder. A file
// that is not an image is returned as it is, for its reader to refuse.
QString fittedImageFile(const QString& path, const ImageRequest& request);

} // namespace pos
