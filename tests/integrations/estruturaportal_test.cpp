// The portal users of an older database brought up to date: the users that
// predate the status are active, the group code takes fifty characters and
// a login is unique from then on.
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class PortalUpgradeTest : public test::DbTest {
protected:
    QString structureBelow() const override { return QStringLiteral("4.80.D001"); }
};

TEST_P(PortalUpgradeTest, OlderUsersBecomeActiveAndLoginsUnique)
{
    db().exec("INSERT INTO Lavweb_usuario (usuarioLogin, usuarioNome, codigo_ge) VALUES ('web', 'Portal', 'G1')");
    for (const db::ScriptSection& s : test::sectionsFrom(structureBelow())) db::schema::applySection(db(), s);
    EXPECT_EQ(db().scalar("SELECT status FROM Lavweb_usuario WHERE usuarioLogin = 'web'").toString(), "A");
    const QString longo(50, QLatin1Char('g'));
    db().exec("UPDATE Lavweb_usuario SET codigo_ge = :g", {{"g", longo}});
    EXPECT_EQ(db().scalar("SELECT codigo_ge FROM Lavweb_usuario").toString(), longo);
    EXPECT_ANY_THROW(db().exec("INSERT INTO Lavweb_usuario (usuarioLogin) VALUES ('web')"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_LinksRel WHERE (TabelaFilha = 'Lavweb_usuario' AND CampoFilho IN "
                          "('codigo_adv', 'codigo_setor_adv', 'codigo_pc', 'Codigo_Cli')) OR "
                          "(TabelaFilha = 'Lavweb_usuario_setor' AND CampoFilho = 'codigo_setor')")
                  .toInt(),
              5);
}

LAVRIX_INSTANTIATE_DB_TEST(PortalUpgradeTest);

} // namespace
