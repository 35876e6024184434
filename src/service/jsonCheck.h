// Telling JSON from anything else without building it, so that an upload is checked where it lies.
#pragma once

#include <string_view>

namespace vellinor {

// Whether the bytes are one JSON object or array in UTF-8, nested at most 1024 deep.
bool isJsonContainer(std::string_view bytes);

} // namespace vellinor
