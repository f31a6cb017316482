#pragma once

#include <QString>

#include <string>

// The names the logs and the event search give event types. A type's name is its English
// wording looked up as a source text of its own, the way the event panel names it (its
// "Motion detection", not the bare key "MotionDetection"): every language shows the
// translation it gives that wording, and a language without one shows the English wording.
namespace EventTypeNames {

// The English name of an event type ("Motion detection" for "MotionDetection"), or nullptr
// for a type without one (device-specific events, rule names).
const char* englishName(const std::string& type);

// The event type's name in the installed language; a type without an English name is looked
// up by its key, and shows as the key itself when nothing translates it.
QString displayName(const std::string& type);

} // namespace EventTypeNames
