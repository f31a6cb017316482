#pragma once

// A login-state request one window sends to all windows through the window manager.
#include <QMetaType>
#include <QSharedPointer>

namespace VantoraViewerDefine {

struct ViewerRequest {
    enum Type : unsigned {
        ShowPasswordChange = 0,
        LoggedOut = 1,
        LoggedIn = 2,
        Logout = 3,
    };
    unsigned type = LoggedOut;
};

using ViewerRequestSharedPtr = QSharedPointer<ViewerRequest>;

inline ViewerRequestSharedPtr makeViewerRequest(unsigned type) {
    auto request = ViewerRequestSharedPtr::create();
    request->type = type;
    return request;
}

} // namespace VantoraViewerDefine

Q_DECLARE_METATYPE(VantoraViewerDefine::ViewerRequestSharedPtr)
