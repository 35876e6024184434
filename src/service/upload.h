// Taking a file from an upload request, or refusing it.
#pragma once

#include <httplib.h>

namespace vellinor {

inline constexpr size_t largestUploadedFile = size_t{8} << 20;

// Up to here a refused body is still read to its end: a client that is cut off never sees the reply.
inline constexpr size_t largestRequestBody = 2 * largestUploadedFile;

inline constexpr auto fileNamePattern = R"([A-Za-z0-9_-]{1,200}\.json)";

struct Upload {
    std::string name;
    std::string content;
    int refusal = 0; // the status to answer with; 0 when the file is to be stored
};

Upload receiveUpload(const httplib::Request& request, const httplib::ContentReader& readBody,
                     const std::string& customerHeader);

} // namespace vellinor
