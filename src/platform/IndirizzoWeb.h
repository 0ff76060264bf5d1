#pragma once

#include <QString>

namespace platform {

// True when the text is an http or https address with a host name: the only kind of address the program
// hands to the browser.
bool IndirizzoWeb(const QString& testo);

// Opens an http or https address in the user's browser. False, without opening anything, for any other
// kind of address, and when no browser accepted it.
bool ApriIndirizzoWeb(const QString& testo);

} // namespace platform
