/*
 * Has libuuid generate an identifier and writes it in lower case.
 */
#include "platform/engine/Guid.h"

#include <uuid/uuid.h>

namespace Guid {
std::string NewGuid() {
  uuid_t id;
  uuid_generate(id);
  // 36 characters and the closing null.
  char text[37];
  uuid_unparse_lower(id, text);
  return text;
}
}  // namespace Guid
