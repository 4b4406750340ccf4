#include "shell/update/UpdateAddress.h"

#include "core/Subrut.h"
#include "platform/settings/Settings.h"

#include <QHostAddress>
#include <QUrl>

namespace shell {

namespace {
bool loopbackHttp = false;
}

bool isAllowedAddress(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (address.isEmpty() || !url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return loopbackHttp && url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

void allowLoopbackHttpForTests(bool on) { loopbackHttp = on; }
bool loopbackHttpAllowedForTests() { return loopbackHttp; }

QString infoverAddress()
{
    const QString server = platform::readSetting(platform::setting::ServidorActualizaciones).trimmed();
    return server.isEmpty() ? QString() : core::ConBarra(server) + QStringLiteral("Infover.txt");
}

} // namespace shell
