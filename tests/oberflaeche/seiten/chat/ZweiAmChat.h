#pragma once

#include "../../SeitenUmgebung.h"
#include "oberflaeche/seiten/chat/ChatSeite.h"
#include "plattform/TestUhr.h"
#include "plattform/cloud/CloudWarten.h"
#include "provider/AppKontext.h"
#include "provider/NeuesKonto.h"
#include "provider/chat/KontaktDienst.h"
#include "provider/chat/UngeleseneNachrichten.h"

#include <QString>
#include <QWidget>

#include <gtest/gtest.h>
#include <memory>

namespace kontaktechatseitetest {

using namespace Qt::StringLiterals;

// Anna on the page, Bernd on a device of his own on the same cloud.
struct ZweiAmChat
{
    SeitenUmgebung u;
    std::unique_ptr<AppKontext> b;
    std::unique_ptr<KontaktDienst> bernd;
    QString annaUid;
    QString berndUid;
    UngeleseneNachrichten *ungelesen = nullptr;

    ZweiAmChat()
    {
        b = std::make_unique<AppKontext>(AppKontextOptionen::unter(
            u.tmp.filePath(u"b"_s), std::make_unique<TestUhr>(), u.tmp.filePath(u"heim"_s)));
        bool bereit = false;
        b->starteCloud([&] { bereit = true; });
        cloudtest::warteBis([&] { return bereit; });
        berndUid = cloudtest::registriereMitRechten(*b, u"bernd@licht.de"_s, u"geheim123"_s).uid;
        bernd = std::make_unique<KontaktDienst>(
            KontaktDienst::Dienste {b->dokumente(), b->anmeldung(), b->uhr(), [] {
                                        return KontaktPerson {{}, {}, u"Licht GmbH"_s, u"Bernd"_s};
                                    }});
        cloudtest::warte(bernd->verzeichnisEintragen());
        annaUid =
            cloudtest::registriereMitRechten(*u.kontext, u"anna@licht.de"_s, u"geheim123"_s).uid;
        ungelesen = chatseiten::registriereSeiten(*u.router, *u.kontext);
    }
    QWidget *oeffne(const QString &ort) { return u.oeffne(ort, 1280, 900); }
};

template <typename T> T *teil(QWidget *seite, const QString &name)
{
    T *t = nullptr;
    (void)cloudtest::warteBisHoechstens(
        [&] { return (t = seite->findChild<T *>(name)) != nullptr; });
    EXPECT_TRUE(t) << name.toStdString();
    return t;
}

} // namespace kontaktechatseitetest
