// The registries' lookups, registered with the data module as at the
// program's start and read by its opening on both engines.
#include "core/coretest.h"
#include "registries/data/registrieslookups.h"
#include "registries/registerregistries.h"

#include <gtest/gtest.h>

using namespace lavrix;

namespace {

class RegistriesLookupsTest : public test::CoreDbTest {
protected:
    // Adds a theme and, if a parent is given, the row that links the two. Without a parent no link
    // row is written, and the parent itself must be inserted first because its id is needed.
    void tema(const char* nome, int tipo, const QVariant& pai = {})
    {
        const int id = db().scalar("INSERT INTO Rirod_ParecerTemas (Nome, TipoAssunto) VALUES (:n, :t) RETURNING PT_Id",
                                   {{"n", nome}, {"t", tipo}})
                           .toInt();
        if (!pai.isNull())
            db().exec("INSERT INTO Rirod_ParecerTemasAssoc (PTA_IdPai, PTA_IdFilho) VALUES (:p, :f)",
                      {{"p", pai}, {"f", id}});
    }
    int id(const char* nome)
    {
        return db().scalar("SELECT PT_Id FROM Rirod_ParecerTemas WHERE Nome = :n", {{"n", nome}}).toInt();
    }
};

TEST_P(RegistriesLookupsTest, OpenedByTheModuleOnceRegistered)
{
    db().exec("INSERT INTO Rirod_Legislacao (Descricao) VALUES ('Código Civil')");
    db().exec("INSERT INTO Rirod_TipoDema (Codigo, Descricao) VALUES ('D1', 'Cível')");
    tema("Tributário", 1);
    tema("Impostos", 2);
    // ICMS is inserted before Crédito on purpose for the check: the lookup must return them by
    // name, not in the order of insertion.
    tema("ICMS", 4, id("Impostos"));
    tema("Crédito", 4);

    // A module of the test's own, apart from the shared one. Registration comes before Abre, which
    // opens the lookups known to it by then.
    core::TDatam_Ger module;
    registries::registerRegistriesLookups(module);
    module.Abre();
    for (const char* n : {"qryLegislacao", "qryPalavrasChaves", "qryParecerRamo", "qryParecerGrupo", "qryParecerObjeto",
                          "qryParecerTema", "qryTeseEspecifica", "QryTipoDema"}) {
        db::RecordSet* l = module.lookup(n);
        // Fatal, because the lines below use the pointer.
        ASSERT_NE(l, nullptr) << n;
        EXPECT_TRUE(l->isActive()) << n;
        EXPECT_EQ(module.lookupOwner(n), "registries") << n;
    }
    EXPECT_EQ(module.lookup("qryLegislacao")->valueAt(0, "Descricao").toString(), "Código Civil");
    EXPECT_EQ(module.lookup("QryTipoDema")->recordCount(), 1);
    db::RecordSet* ramos = module.lookup("qryParecerRamo");
    // Four themes exist, but only the one of kind 1 belongs in this lookup.
    ASSERT_EQ(ramos->recordCount(), 1);
    EXPECT_EQ(ramos->valueAt(0, "Nome").toString(), "Tributário");
    // Themes of their own kind, by name, with their parent in the tree.
    db::RecordSet* temas = module.lookup("qryParecerTema");
    ASSERT_EQ(temas->recordCount(), 2);
    EXPECT_EQ(temas->valueAt(0, "Nome").toString(), "Crédito");
    // Crédito has no link row and must still be listed, with an empty parent; ICMS carries the id
    // of Impostos.
    EXPECT_TRUE(temas->valueAt(0, "PTA_IdPai").isNull());
    EXPECT_EQ(temas->valueAt(1, "PTA_IdPai").toInt(), id("Impostos"));
    module.Fecha();
    // Closing makes the record set inactive but does not destroy it, so the pointer taken earlier
    // can still be asked.
    EXPECT_FALSE(temas->isActive());
}

TEST_P(RegistriesLookupsTest, TheStartRegistrationMayRunAgain)
{
    // Other fixtures register in SetUp, before each of their tests, so a repeated call in the same
    // process has to be harmless and leave the owner as it was.
    registries::registerRegistries();
    EXPECT_NO_THROW(registries::registerRegistries());
    EXPECT_EQ(core::datamGer().lookupOwner("qryLegislacao"), "registries");
}

LAVRIX_INSTANTIATE_DB_TEST(RegistriesLookupsTest);

} // namespace
