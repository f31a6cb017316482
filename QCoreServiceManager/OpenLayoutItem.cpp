/*
 * Registers OpenLayoutItem and lists of it with Qt's meta-type system.
 */
#include "OpenLayoutItem.h"

void OpenLayoutItem::Register() {
    qRegisterMetaType<OpenLayoutItem>("OpenLayoutItem");
    qRegisterMetaType<QList<OpenLayoutItem>>("QList<OpenLayoutItem>");
}
