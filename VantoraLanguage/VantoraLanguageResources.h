#pragma once

// Registers the module's compiled-in resources (qmldir, VantoraLinguist.qml, the .qm files).
// A static library's resources are dropped by the linker unless something refers to them, so
// the program and every test that loads them calls this once before using ":/VantoraLanguage/".
void initVantoraLanguageResources();
