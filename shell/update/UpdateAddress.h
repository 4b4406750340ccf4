#pragma once
// Which addresses the update check may read. Both the information file and
// the installer come only over https, from a well-formed address with a
// host. Tests serve files over plain http from 127.0.0.1; they switch that
// on explicitly, and it never covers any other host.
#include <QString>

namespace shell {

bool isAllowedAddress(const QString& address);

// Tests only: plain http to a loopback address (127.0.0.1, ::1) is allowed
// while this is on.
void allowLoopbackHttpForTests(bool on);
bool loopbackHttpAllowedForTests();

// The address of "Infover.txt": the setting "Preferencias"/
// "ServidorActualizaciones" (the folder on the publisher's server) followed
// by the file name; empty when the setting is empty.
QString infoverAddress();

} // namespace shell
