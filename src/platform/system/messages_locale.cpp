// LC_MESSAGES taken when the system's texts may first be needed.
#include "platform/system/messages_locale.h"

#include <clocale>

void TakeMessagesLocale() {
    static bool taken = false;
    if (taken) return;
    taken = true;
    std::setlocale(LC_MESSAGES, "");
}
