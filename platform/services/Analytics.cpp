/*
 * Writes an event as a single line to the debug log.
 */
#include "platform/services/Analytics.h"

#include "platform/engine/Log.h"

void Analytics::LogEvent(const std::string& name) { Debug::Log("[analytics] event " + name); }
