// Keeps the peer connections of this test program on loopback. The shared library gathers
// its ICE host candidates on every interface that is up and not loopback; this program
// answers the interface query with loopback alone, shown as an ordinary interface, so that
// the candidates and every check between them are 127.0.0.1 (and ::1).

#include <dlfcn.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <cstring>

extern "C" int getifaddrs(struct ifaddrs** list) {
    using Real = int (*)(struct ifaddrs**);
    static const Real real = reinterpret_cast<Real>(::dlsym(RTLD_NEXT, "getifaddrs"));
    if (!real) {
        return -1;
    }
    const int ret = real(list);
    if (ret != 0) {
        return ret;
    }
    for (struct ifaddrs* entry = *list; entry; entry = entry->ifa_next) {
        if (entry->ifa_flags & IFF_LOOPBACK) {
            entry->ifa_flags &= ~static_cast<unsigned>(IFF_LOOPBACK);
        } else {
            // Entries stay in the list (it is freed as one block); down, they are passed over.
            entry->ifa_flags &= ~static_cast<unsigned>(IFF_UP | IFF_RUNNING);
        }
    }
    return 0;
}
