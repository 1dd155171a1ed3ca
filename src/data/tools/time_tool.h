/*
 * Wraps DateTime's conversion to Unix seconds and the way back from seconds held as text.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "data/namespaces.h"
#include "platform/text/date_time.h"
#include "platform/text/numbers.h"

/// Converts between local time and Unix seconds.
namespace Marbeck::ScriptsData::TimeTool {

inline std::int64_t DateTimeToTimestamp(DateTime time) {
  return time.ToUnixSeconds();
}

inline std::optional<DateTime> TimestampToDateTime(std::string_view timestamp) {
  const auto seconds = ParseInt64(timestamp);
  // Text that ParseInt64 rejects gives nullopt and not the epoch, so it can't be mistaken for a
  // timestamp of 0.
  if (!seconds) return std::nullopt;
  return DateTime::FromUnixSeconds(*seconds);
}

}  // namespace Marbeck::ScriptsData::TimeTool
