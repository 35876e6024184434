// The statuses that the service answers a failure with.
#pragma once

namespace vellinor::httpStatus {

inline constexpr int badRequest = 400;
inline constexpr int forbidden = 403;
inline constexpr int notFound = 404;
inline constexpr int contentTooLarge = 413;
inline constexpr int serverError = 500;

} // namespace vellinor::httpStatus
