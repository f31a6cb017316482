#pragma once

// Registers, once per process and in the fixed order of the program's vocabulary, the QML
// types, enumeration holders and meta types that the views import. Runs before the GUI
// application exists.
void registerQmlTypes();
