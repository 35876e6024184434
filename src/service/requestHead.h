// What the head of a request says: its headers, as the server library has parsed them.
#pragma once

#include <microhttpd.h>
#include <string_view>

namespace vellinor {

// The value of the header, or "" when it is missing.
std::string_view header(MHD_Connection* connection, const char* name);

// Over 16 KiB of headers, or over 100 of them.
bool hasTooManyHeaders(MHD_Connection* connection);

// The Content-Length, 0 when there is none.
size_t declaredSizeOf(MHD_Connection* connection);

// How often the header is given.
int countOf(MHD_Connection* connection, const char* name);

// The status that refuses how the body is framed, or 0 when the framing is sound.
int framingFaultOf(MHD_Connection* connection);

} // namespace vellinor
