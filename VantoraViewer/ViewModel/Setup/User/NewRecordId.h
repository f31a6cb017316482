#pragma once

#include <QString>

// A fresh random (version 4) id for a new user or user group: 36 lower-case hexadecimal
// characters with hyphens.
QString NewRecordId();
