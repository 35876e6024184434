#include "service/requestHead.h"

#include "service/httpStatus.h"

#include <cstdlib>
#include <strings.h>
#include <utility>

namespace vellinor {

std::string_view header(MHD_Connection* connection, const char* name)
{
    const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
    return value ? value : "";
}

bool hasTooManyHeaders(MHD_Connection* connection)
{
    constexpr size_t largestHeaders = 16 * 1024;
    constexpr int mostHeaderLines = 100;
    const size_t size =
        MHD_get_connection_info(connection, MHD_CONNECTION_INFO_REQUEST_HEADER_SIZE)->header_size;
    return size > largestHeaders ||
           MHD_get_connection_values(connection, MHD_HEADER_KIND, nullptr, nullptr) > mostHeaderLines;
}

size_t declaredSizeOf(MHD_Connection* connection)
{
    return std::strtoull(header(connection, MHD_HTTP_HEADER_CONTENT_LENGTH).data(), nullptr, 10);
}

int countOf(MHD_Connection* connection, const char* name)
{
    std::pair<const char*, int> sought{name, 0};
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* sought, MHD_ValueKind, const char* key, const char*) {
            auto& [name, count] = *static_cast<std::pair<const char*, int>*>(sought);
            count += strcasecmp(key, name) == 0 ? 1 : 0;
            return MHD_YES;
        },
        &sought);
    return sought.second;
}

// A body is framed by one length or by chunks, never by both: a proxy in front could take the other and
// read a second request in the body. The library reads no other coding.
int framingFaultOf(MHD_Connection* connection)
{
    const int lengths = countOf(connection, MHD_HTTP_HEADER_CONTENT_LENGTH);
    const int codings = countOf(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING);
    if (lengths > 1 || codings > 1 || (lengths == 1 && codings == 1))
        return httpStatus::badRequest;
    if (codings == 1 &&
        strcasecmp(header(connection, MHD_HTTP_HEADER_TRANSFER_ENCODING).data(), "chunked") != 0)
        return httpStatus::notImplemented;
    return 0;
}

} // namespace vellinor
