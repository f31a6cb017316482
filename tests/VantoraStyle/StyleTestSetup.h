#pragma once

class QQmlEngine;

namespace Vantora::Test {

// Registers the resources of "VantoraStyle" and "VantoraLanguage" and lets an engine
// import them from "qrc:/".
void initStyleResources();
void addStyleImportPath(QQmlEngine& engine);

} // namespace Vantora::Test
