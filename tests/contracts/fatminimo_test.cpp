// Minimum billing: the band checks and overlap as tables of cases, the
// condition values a picker returns, and a deleted rule taking its bands
// and conditions along; the contract's parties and links as one statement
// each over their unique pairs.
#include "contratosfixture.h"
#include "contracts/data/exclusaocontrato.h"
#include "contracts/data/partescontrato.h"
#include "contracts/data/ufcomarcacontrato.h"
#include "contracts/rules/fatminimo.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Checks minimum billing first on bands held in memory, then on rules stored in a database. The
// plain tests pass bands built by faixa() to the overlap and validation functions. The database
// tests save a rule, hang bands and conditions on the id it returns, and count rows after adding
// or deleting. Contract parties, links and the choice of states and cities use the same fixture
// and are checked through their own read functions.
FaixaFatMinimo faixa(int id, std::optional<int> ini, std::optional<int> fim, std::optional<Currency> valor = Currency(100))
{
    FaixaFatMinimo f;
    f.id = id;
    f.faixaIni = ini;
    f.faixaFim = fim;
    f.valor = valor;
    return f;
}

TEST(FaixaFatMinimoTest, OverlapFollowsTheSavedBandsAndLeavesTheEditedOneOut)
{
    // Bands 1 and 2 leave months 13 to 19 free between them. Band 3 runs from 40 back to 30 and so
    // covers no month at all.
    const QList<FaixaFatMinimo> salvas{faixa(1, 1, 12), faixa(2, 20, 24), faixa(3, 40, 30)};
    struct Caso {
        int ini, fim, ignorar;
        bool intercala;
    } casos[] = {
        {6, 18, 0, true},    // a new band over 1-12
        {13, 18, 0, false},  // beside 1-12
        {12, 12, 0, true},   // one month, the last of 1-12
        {19, 19, 0, false},  // one month between two bands
        {32, 35, 0, false},  // inside a band whose last month is below its first
        {10, 22, 1, true},   // band 1 edited onto band 2
        {2, 11, 1, false},   // band 1 edited inside its own months
    };
    // An ignorar of 0 matches none of the saved ids, as for a new band. With 1, band 1 is left
    // out: 10-22 then still meets band 2 in months 20 to 22, while 2-11 meets nothing.
    for (const Caso& c : casos)
        EXPECT_EQ(FaixaFaturamentoIntercalada(salvas, c.ini, c.fim, c.ignorar), c.intercala)
            << c.ini << "-" << c.fim << " ignoring " << c.ignorar;
}

TEST(FaixaFatMinimoTest, ChecksNameTheFirstMissingOrWrongValue)
{
    struct Caso {
        FaixaFatMinimo f;
        const char* erro;
    } casos[] = {
        {faixa(0, std::nullopt, 5), "Não foi informada uma faixa de meses inicial."},
        {faixa(0, 5, std::nullopt), "Não foi informada uma faixa de meses final."},
        {faixa(0, 6, 5), "A faixa de meses inicial deve ser menor que a final."},
        {faixa(0, 5, 6, std::nullopt), "Não foi informado um valor."},
        {faixa(0, 5, 5), nullptr},
    };
    // An accepted band returns no value, which is turned into an empty string to compare with the
    // null message. A band of one month, 5 to 5, is accepted.
    for (const Caso& c : casos)
        EXPECT_EQ(verificaFaixa(c.f).value_or(QString()), c.erro ? QString::fromUtf8(c.erro) : QString());
    // Three states: not set gives no text, true is accumulated and false is monthly.
    EXPECT_EQ(AcumuladoDesc(std::nullopt), "");
    EXPECT_EQ(AcumuladoDesc(true), "Acumulado");
    EXPECT_EQ(AcumuladoDesc(false), "Mensal");
}

class FatMinimoTest : public test::DbTest {
protected:
    // No id is set, so each call stores a new rule and returns its id. The contract itself need
    // not exist for the rule to be saved.
    int regra(const QString& contrato = QStringLiteral("K-1"))
    {
        RegraFatMinimo r;
        r.contrato = contrato;
        r.descricao = QStringLiteral("Mínimo");
        r.tipoMinimo = 0;
        r.valorMinimoFat = Currency(1000);
        return dados::gravaRegraFatMinimo(db(), r);
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
};

TEST_P(FatMinimoTest, ConditionValuesAreAddedOnceAndUnknownTypesSkipped)
{
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista'), ('S3', 'Tributário')");
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('T1', 'Ação')");
    const int id = regra();
    ASSERT_GT(id, 0);
    // S2 goes in first so that the next call meets a value already in use.
    ASSERT_EQ(incluiValoresCondicao(db(), CondicaoFatMinimo::Setor, id, "'S2'").incluidos, 1);

    // The picker's values come as one string of quoted codes separated by commas. Of these three,
    // S1 and S3 are added and S2 yields a warning, which leaves three stored conditions.
    const InclusaoCondicao r = incluiValoresCondicao(db(), CondicaoFatMinimo::Setor, id, "'S1','S2','S3'");
    EXPECT_EQ(r.incluidos, 2);
    EXPECT_EQ(r.avisos, QStringList{"O Setor de Custo S2, já está sendo utilizado como filtro, não será incluído novamente."});
    EXPECT_EQ(dados::itensCondicaoFatMinimo(db(), CondicaoFatMinimo::Setor, id).size(), 3);

    // A code that is not in its table is passed over without a warning, so avisos tells of
    // duplicates but not of unknown codes.
    const InclusaoCondicao t = incluiValoresCondicao(db(), CondicaoFatMinimo::TipoP, id, "'T1','NADA'");
    EXPECT_EQ(t.incluidos, 1);
    EXPECT_TRUE(t.avisos.isEmpty());
    // The condition stores the type's id and not its code, hence the join back to find 'T1'.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_TipoP F JOIN Rirod_TipoP T "
                    "ON T.Id_TipoProcesso = F.Id_TipoProcesso WHERE T.Codigo = 'T1'"),
              1);
    // The repetition lies within one list: the first SP is stored, and the second already counts
    // as in use.
    const InclusaoCondicao u = incluiValoresCondicao(db(), CondicaoFatMinimo::UF, id, "'SP','SP'");
    EXPECT_EQ(u.incluidos, 1);
    EXPECT_EQ(u.avisos, QStringList{"A UF SP, já está sendo utilizada como filtro, não será incluído novamente."});
}

TEST_P(FatMinimoTest, DeletingARuleOrTheContractTakesBandsAndConditions)
{
    // This fixture has no SetUp of its own, so the participants that apagaContrato runs are
    // registered here.
    registraParticipantesBasicos();
    test::criaCadastrosContratos(db());
    test::gravaContratoDireto(db(), "K-1", "C1");
    const int a = regra(), b = regra();
    // Both rules get one band, one state and one city, so a count of 1 after deleting the first
    // shows that the second kept its rows.
    for (int id : {a, b}) {
        dados::gravaFaixaFatMinimo(db(), FaixaFatMinimo{0, id, 1, 12, Currency(10)});
        dados::insereItemCondicaoFatMinimo(db(), CondicaoFatMinimo::UF, id, "SP");
        dados::insereItemCondicaoFatMinimo(db(), CondicaoFatMinimo::Cidades, id, 7);
    }
    dados::apagaRegraFatMinimo(db(), a);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_Valores"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_UF"), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatMinimo_Capitais"), 1);

    // A party and a link are added so that deleting the contract has these rows to remove as well.
    dados::adicionaParteContrato(db(), "K-1", "C2", 1);
    dados::adicionaContratoApenso(db(), "K-1", "K-9");
    ASSERT_EQ(apagaContrato(db(), "K-1", "C1", "tester"), ResultadoExclusao::Apagado);
    for (const char* tabela : {"Rirod_FatMinimo", "Rirod_FatMinimo_Valores", "Rirod_FatMinimo_UF",
                               "Rirod_Contratos_Partes", "Rirod_ProcLink_Contrato"})
        EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM ") + tabela), 0) << tabela;
}

TEST_P(FatMinimoTest, APersonIsAPartyOnceAndALinkExistsOnce)
{
    test::criaCadastrosContratos(db());
    EXPECT_TRUE(dados::adicionaParteContrato(db(), "K-1", "C2", 1));
    // The same person as part 2 adds nothing.
    EXPECT_FALSE(dados::adicionaParteContrato(db(), "K-1", "C2", 2));
    // The refused call does not move the person either: C2 stays in part 1.
    EXPECT_TRUE(dados::partesContrato(db(), "K-1", 2).isEmpty());
    EXPECT_EQ(dados::partesContrato(db(), "K-1", 1).size(), 1);
    EXPECT_TRUE(dados::partesContrato(db(), "-1", 1).isEmpty());

    dados::adicionaContratoApenso(db(), "K-1", "K-2");
    // Adding the same link again is absorbed without an error and leaves a single row, which the
    // two functions below read from either end.
    dados::adicionaContratoApenso(db(), "K-1", "K-2");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ProcLink_Contrato"), 1);
    EXPECT_EQ(dados::contratosQueDepende(db(), "K-1"), QStringList{"K-2"});
    EXPECT_EQ(dados::contratosDependentes(db(), "K-2"), QStringList{"K-1"});
}

TEST_P(FatMinimoTest, PlacesListStatesAndCitiesByFilter)
{
    db().exec("INSERT INTO Rirod_Capitais (id, Cidade, UF) VALUES (1, 'São Paulo', 'SP'), (2, 'Campinas', 'SP'), "
              "(3, 'Rio de Janeiro', 'RJ'), (4, 'Niterói', 'RJ')");
    const auto chaves = [](const QList<LocalUfComarca>& l) {
        QStringList c;
        for (const auto& x : l) c << x.chave();
        return c;
    };
    // A key is the state and the city id, with 0 for the state itself. States and cities come in
    // alphabetical order, the state's own line first: Niterói (4) precedes Rio de Janeiro (3).
    EXPECT_EQ(chaves(dados::locaisUfComarca(db(), "", "")),
              (QStringList{"RJ;0", "RJ;4", "RJ;3", "SP;0", "SP;2", "SP;1"}));
    EXPECT_EQ(chaves(dados::locaisUfComarca(db(), "sp", "")), (QStringList{"SP;0", "SP;2", "SP;1"}));
    // With a state given, its own line stays beside the cities that match. With a city filter
    // alone, as below, only the city is listed, and "nitero" finds Niterói without the accent.
    EXPECT_EQ(chaves(dados::locaisUfComarca(db(), "SP", "camp")), (QStringList{"SP;0", "SP;2"}));
    EXPECT_EQ(chaves(dados::locaisUfComarca(db(), "", "nitero")), (QStringList{"RJ;4"}));

    dados::gravaSelecaoUfComarca(db(), 5, {"SP;0", "SP;1", "RJ;3"});
    EXPECT_EQ(dados::selecaoUfComarca(db(), 5), (QSet<QString>{"SP;0", "SP;1", "RJ;3"}));
    // The whole state, "SP;0", is stored with a NULL city and read back as 0.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Contrato_FP_UFComarca WHERE UF = 'SP' AND Id_Capitais IS NULL"), 1);
    EXPECT_EQ(dados::cidadesDaUf(db(), "RJ").size(), 2);
}

LAVRIX_INSTANTIATE_DB_TEST(FatMinimoTest);

} // namespace
