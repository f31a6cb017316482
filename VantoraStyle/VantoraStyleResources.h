#pragma once

// Registers the module's resources. A static library's resources are dropped by the
// linker unless something refers to them, so every program and test that imports
// "VantoraStyle" calls this once before loading QML.
void initVantoraStyleResources();
