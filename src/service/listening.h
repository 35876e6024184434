// The socket that the service listens on, and the descriptors that its connections need.
#pragma once

#include <string>
#include <sys/resource.h>

namespace vellinor {

// A socket bound to the host and port (0 for any free one) and listening; -1 when that cannot be.
int listenOn(const std::string& host, int port);

int portOf(int socket);

// Raises the limit of open files to so many where the hard limit allows it: every connection takes two,
// and the default limit is often lower than that. Gives the limit in effect.
rlim_t allowEnoughFiles(rlim_t descriptors);

} // namespace vellinor
