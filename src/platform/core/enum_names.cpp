/*
 * Cuts a member's name out of a compiler signature: "Ease::Linear]" gives "Linear", while
 * "(Ease)99]" has its last ")" after any colon and gives an empty name.
 */
#include "platform/core/enum_names.h"

namespace Marbeck::Platform {

std::string_view Detail::MemberNameIn(std::string_view signature) {
  signature.remove_suffix(1);
  const std::size_t separator = signature.find_last_of(":)");
  return signature[separator] == ':' ? signature.substr(separator + 1) : std::string_view{};
}

}  // namespace Marbeck::Platform
