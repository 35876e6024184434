// The statuses that the service answers a failure with.
#pragma once

namespace vellinor::httpStatus {

inline constexpr int ok = 200;
inline constexpr int badRequest = 400;
inline constexpr int forbidden = 403;
inline constexpr int notFound = 404;
inline constexpr int contentTooLarge = 413;
inline constexpr int headersTooLarge = 431;
inline constexpr int serverError = 500;
inline constexpr int notImplemented = 501;
inline constexpr int unavailable = 503;

} // namespace vellinor::httpStatus
