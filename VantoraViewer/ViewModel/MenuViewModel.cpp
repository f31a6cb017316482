/*
 * Holds a login status and signals each time it is set, even to the same value.
 */
#include "MenuViewModel.h"

MenuViewModel::MenuViewModel(QObject* parent) : QObject(parent) {}

MenuViewModel::~MenuViewModel() = default;

void MenuViewModel::setLoginStatus(bool status) {
    m_loginStatus = status;
    emit LoginStatusChangedEvent(status);
}
