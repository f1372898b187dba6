#include "oberflaeche/DesktopUrlOeffner.h"

#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace urloeffnertest {

QStringList meldungen;

void fange(QtMsgType, const QMessageLogContext &, const QString &text)
{
    meldungen << text;
}

} // namespace urloeffnertest

// The test platform opens nothing and says so naming the address; a punch-out address carries
// the password in its query, which never reaches the log.
TEST(DesktopUrlOeffner, NenntKeinPasswortImLog)
{
    urloeffnertest::meldungen.clear();
    const QtMessageHandler vorher = qInstallMessageHandler(urloeffnertest::fange);
    DesktopUrlOeffner oeffner;
    const bool ok =
        oeffner.oeffne(QUrl(u"https://shop.nord.de/oci?Username=einkauf&Password=Geheim%219"_s));
    qInstallMessageHandler(vorher);
    EXPECT_FALSE(ok);
    ASSERT_FALSE(urloeffnertest::meldungen.isEmpty());
    for (const QString &m : std::as_const(urloeffnertest::meldungen)) {
        EXPECT_FALSE(m.contains(u"Geheim"_s)) << m.toStdString();
        EXPECT_TRUE(m.contains(u"https://shop.nord.de/oci?…"_s)) << m.toStdString();
    }
}
