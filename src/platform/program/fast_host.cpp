// FastHost: the virtual clock starts at the real time.
#include "platform/program/fast_host.h"

#include <cstdlib>

FastHost::FastHost(Host& innerHost) : inner(innerHost), now(innerHost.Now()) {}

void FastHost::Halt(int code) {
    inner.Halt(code);
    std::exit(code);  // every host's Halt ends the program; this only tells the compiler
}
