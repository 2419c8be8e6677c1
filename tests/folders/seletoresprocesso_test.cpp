// What the lawsuit panel's choosers offer: courts by district (name or id),
// state, instance and sector, with and without the court link tables and
// under a court rule; divisions within a court's limits; districts of a
// state; on both engines.
#include "core/serviceregistry.h"
#include "core/services/regrasperfil.h"
#include "folders/lawsuits/seletoresprocesso.h"
#include "support/dbtest.h"

using namespace lavrix;
using folders::LocalTribunal;

namespace {

struct RegraTribunais : core::RegrasPerfil {
    QStringList tribunais;
    bool PermitePerfilRegra(const QString& chave, const QString& valor) override
    {
        return chave != "tribunal" || tribunais.contains(valor);
    }
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        if (chave == "tribunal") return tribunais;
        return std::nullopt;
    }
};

class SeletoresProcesso : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Capitais (Cidade, UF, id) VALUES ('São Paulo', 'SP', 7), ('Campinas', 'SP', 8), "
                  "('Rio de Janeiro', 'RJ', 9), ('Qualquer', NULL, 10)");
        // Courts: by name, by the capital's id, without a district, of
        // another district, a group code, of a sector and of another state.
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao, Comarca, UF, Instancia, T_Setor) VALUES "
                  "('NOME', 'A por nome', 'São Paulo', 'SP', '1', NULL), "
                  "('ID', 'B pelo id', '7', 'SP', NULL, ''), "
                  "('LIVRE', 'C sem comarca', NULL, NULL, NULL, NULL), "
                  "('CAMP', 'D Campinas', 'Campinas', 'SP', NULL, NULL), "
                  "('GRUPO.', 'E grupo', NULL, NULL, NULL, NULL), "
                  "('SETOR', 'F do setor 01.02', NULL, NULL, NULL, '01.'), "
                  "('OUTRO', 'G outro setor', NULL, NULL, NULL, '02'), "
                  "('RJ', 'H do Rio', NULL, 'RJ', NULL, NULL), "
                  "('INST2', 'I segunda', NULL, NULL, '2', NULL)");
    }
    void TearDown() override
    {
        core::installService<core::RegrasPerfil>(nullptr);
        DbTest::TearDown();
    }
};

TEST_P(SeletoresProcesso, CourtsOffered)
{
    const struct {
        const char* caso;
        LocalTribunal local;
        bool vinculo;
        QStringList esperados;
    } casos[] = {
        {"district by name or id", {"", "São Paulo", "", ""}, false, {"NOME", "ID", "LIVRE", "RJ", "INST2"}},
        {"state and instance", {"SP", "", "1", ""}, false, {"NOME", "ID", "LIVRE", "CAMP"}},
        {"sector and its group levels", {"", "", "", "01.02"}, false,
         {"NOME", "ID", "LIVRE", "CAMP", "SETOR", "RJ", "INST2"}},
        // Links on but no sector: narrowed locally as with the parameter off.
        {"links without a sector", {"RJ", "", "", ""}, true, {"LIVRE", "RJ", "INST2"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(folders::TribunaisOferecidos(db(), c.local, c.vinculo), c.esperados) << c.caso;
}

TEST_P(SeletoresProcesso, CourtsThroughTheLinkTablesAndTheRule)
{
    db().exec("INSERT INTO Rirod_Tribunais_Setor (Cod_Tribunal, Cod_Setor) VALUES ('NOME', '01'), ('OUTRO', '02')");
    db().exec("INSERT INTO Rirod_Tribunais_UF (Cod_Tribunal, UF) VALUES ('NOME', 'SP'), ('RJ', 'RJ')");
    EXPECT_EQ(folders::TribunaisOferecidos(db(), {"SP", "", "", "01"}, true),
              (QStringList{"NOME", "ID", "LIVRE", "CAMP", "SETOR", "INST2"}));
    // A user whose rule lists two courts never sees the others.
    auto regra = std::make_shared<RegraTribunais>();
    regra->tribunais = {"NOME", "RJ"};
    core::installService<core::RegrasPerfil>(regra);
    EXPECT_EQ(folders::TribunaisOferecidos(db(), {"SP", "", "", "01"}, true), QStringList{"NOME"});
    EXPECT_EQ(folders::TribunaisOferecidos(db(), {}, false), (QStringList{"NOME", "RJ"}));
}

TEST_P(SeletoresProcesso, DivisionsWithinTheLimitsAndDistrictsOfAState)
{
    db().exec("INSERT INTO rirod_varas (Codigo, Descricao, Tipo, Vara, Inativo) VALUES "
              "('CI001', 'a', 'CI', 1, 0), ('CI004', 'b', 'CI', 4, 0), ('FA002', 'c', 'FA', 2, 0), "
              "('FA009', 'd', 'FA', 9, 0), ('CI002', 'e', 'CI', 2, 1)");
    // Civil divisions up to 3, and any division up to 2.
    db().exec("UPDATE Rirod_Tribunais SET Limite = ';CI003;  002' WHERE Codigo = 'NOME'");
    EXPECT_EQ(folders::VarasOferecidas(db(), "NOME", false), (QStringList{"CI001", "FA002"}));
    EXPECT_EQ(folders::VarasOferecidas(db(), "LIVRE", false), (QStringList{"CI001", "CI004", "FA002", "FA009"}));
    // Linked division types: the civil ones only.
    db().exec("INSERT INTO rirod_tipovara (Codigo, Descricao) VALUES ('CI', 'Cível'), ('FA', 'Família')");
    db().exec("INSERT INTO Rirod_Tribunais_TipoVara (Cod_Tribunal, Cod_TipoVara) VALUES ('NOME', 'CI'), ('RJ', 'FA')");
    EXPECT_EQ(folders::VarasOferecidas(db(), "NOME", true), (QStringList{"CI001", "CI004"}));
    EXPECT_EQ(folders::TiposVaraOferecidos(db(), "NOME", true), QStringList{"CI"});

    EXPECT_FALSE(folders::ComarcasOferecidas(db(), "").has_value());
    EXPECT_EQ(folders::ComarcasOferecidas(db(), "SP"), (QStringList{"Campinas", "Qualquer", "São Paulo"}));
}

LAVRIX_INSTANTIATE_DB_TEST(SeletoresProcesso);

TEST(NiveisSetor, GroupLevels)
{
    EXPECT_EQ(folders::NiveisSetor("01.02.03"), (QStringList{"01.02.", "01."}));
    EXPECT_EQ(folders::NiveisSetor("01.02."), QStringList{"01."});
    EXPECT_TRUE(folders::NiveisSetor("07").isEmpty());
}

} // namespace
