// The NFS-e provider the invoice subsystem installs at start, as the unit
// registry opened from the menu sees it: a unit in São Paulo shows the
// groups of its provider.
#include "jornada.h"

#include "registries/screens/tform_und.h"

#include <QGroupBox>

namespace lavrix::test {
namespace {

class ProvedorNFSeUnidade : public Journey {};

TEST_P(ProvedorNFSeUnidade, AUnitInSaoPauloShowsItsProvidersGroups)
{
    db().exec("INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES ('3550308', 'São Paulo', 1)");
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao, inativo) VALUES ('01', 'Matriz', 'Escritório Matriz', 0)");
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    bool visto = false;
    modals.on(QStringLiteral("TForm_Und"), [&](QWidget* w) {
        auto* t = qobject_cast<registries::TForm_Und*>(w);
        ASSERT_TRUE(t);
        ASSERT_TRUE(t->qry->locate(QStringLiteral("Codigo"), QStringLiteral("01")));
        t->qry->edit();
        t->qry->setValue(QStringLiteral("codigo_municipio"), QStringLiteral("3550308"));
        EXPECT_FALSE(find<QGroupBox>(t, "gbNaturezaSP")->isHidden());
        EXPECT_TRUE(find<QGroupBox>(t, "gbNaturezaPadrao")->isHidden());
        t->qry->cancel();
        visto = true;
        w->close();
    });
    runCommand(QStringLiteral("Unidade1"));
    EXPECT_TRUE(visto);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ProvedorNFSeUnidade);

} // namespace
} // namespace lavrix::test
