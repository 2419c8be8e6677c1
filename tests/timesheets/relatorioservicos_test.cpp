// The services report by lawyer: the parties' role labels, the rows read on
// both engines (the current lawsuit only, the defaults without one, the
// sector by prefix, the period), the sums of approved hours and the page model.
#include "fichafixture.h"

#include "timesheets/reports/relatorioservicos.h"
#include "timesheets/rules/relatorioservicos.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// Follows the services report from the database to the page: LeServicosAdvogado reads the rows,
// MontaRelatorioServicos groups them by client and folder and adds up the minutes, and
// RelatorioServicosAdvogado lays the groups out. The fixture gives one client two folders, P3 with
// everything filled and two lawsuits, P4 with gaps, so looked-up values and defaults are seen side
// by side. The helper monta fixes lawyer and period and leaves the sector open. The role labels
// are tested here without a database.
TEST(RelatorioServicosRegras, TheClientsRoleChoosesTheLabels)
{
    struct Caso {
        const char* demanda;
        const char* cliente;
        const char* outra;
    };
    // A known role also names the opposite side, Réu against Autor; a text such as "Não
    // informado", which is no role, falls back to the pair Cliente and Outra Parte.
    for (const Caso& c : {Caso{"Réu", "Réu:", "Autor:"}, Caso{"Autor", "Autor:", "Réu:"},
                          Caso{"Outra Parte", "Outra Parte:", "Terceiro-Interessado:"},
                          Caso{"Autoridade Coatora", "Autoridade Coatora:", "Impetrante:"},
                          Caso{"Não informado", "Cliente:", "Outra Parte:"}, Caso{"", "Cliente:", "Outra Parte:"}}) {
        const RotulosPartes r = RotulosDemanda(QString::fromUtf8(c.demanda));
        EXPECT_EQ(r.cliente, QString::fromUtf8(c.cliente)) << c.demanda;
        EXPECT_EQ(r.outraParte, QString::fromUtf8(c.outra)) << c.demanda;
    }
}

class RelatorioServicosTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        test::criaCadastrosFicha(db());
        // These lookup rows supply the descriptions the report shows for the codes stored in
        // folders and lawsuits: TRT and V1 come out as "TRT 2ª Região/1ª Vara".
        db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('TR', 'Trabalhista')");
        db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao) VALUES ('TRT', 'TRT 2ª Região')");
        db().exec("INSERT INTO rirod_varas (Codigo, Descricao) VALUES ('V1', '1ª Vara')");
        db().exec("INSERT INTO Rirod_ProjetoConta (Codigo, Cliente, Descricao) VALUES ('A1', 'C1', 'Conta Trabalhista')");
        // P3's sector 01.02 lies under 01 while P4's is 02, which is what the sector test tells
        // apart. The NULLs of P4, together with its lack of a lawsuit, bring out the defaults.
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, TipoP, PRConta, TipoDemanda, OutraParte) VALUES "
                  "('P3', 'P3', 3, 'C1', '01.02', 'TR', 'A1', 'Réu', 'Fulano de Tal'), "
                  "('P4', 'P4', 4, 'C1', '02', NULL, NULL, NULL, 'Beltrano')");
        // Both lawsuits belong to P3 and share court and division; D_Atual marks the second as
        // current, so only its number and city may appear.
        db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal, D_Vara, D_NumPrc, D_Comarca) VALUES "
                  "('P3', 0, 'TRT', 'V1', '0000001-00.2025', 'Santos'), ('P3', 1, 'TRT', 'V1', '0000002-00.2026', 'São Paulo')");
        // Times longer than a day show that sums stay in hours: 60:00 and 45:00 are 3600 + 2700 =
        // 6300 minutes, printed as 105:00.
        ficha("P3", QDate(2026, 3, 2), "60:00");
        ficha("P3", QDate(2026, 3, 3), "45:00");
        ficha("P4", QDate(2026, 3, 4), "01:15");
        ficha("P4", QDate(2026, 4, 1), "09:00"); // out of the period
    }
    // The approved time goes into tempoSimplificado, the field the report adds up; tempo keeps
    // whatever fichaTeste gave it.
    void ficha(const char* pasta, const QDate& data, const char* aprovado)
    {
        FichaTempo f = test::fichaTeste(QStringLiteral("ANA"), QStringLiteral("C1"), data);
        f.pasta = QString::fromLatin1(pasta);
        f.tempoSimplificado = QString::fromLatin1(aprovado);
        f.obs = QStringLiteral("Audiência");
        InsereFicha(db(), f);
    }
    // The period ends on 31 March, which leaves out the 09:00 of 1 April; with it the total would
    // be 115:15 instead of 106:15.
    RelatorioServicos monta(const QString& setor)
    {
        return MontaRelatorioServicos(
            LeServicosAdvogado(db(), {QStringLiteral("ANA"), QDate(2026, 3, 1), QDate(2026, 3, 31), setor}));
    }
};

TEST_P(RelatorioServicosTest, TheCurrentLawsuitTheDefaultsAndTheSums)
{
    const RelatorioServicos r = monta({});
    // ASSERT rather than EXPECT, since the indexing that follows would run past the end of an
    // empty list.
    ASSERT_EQ(r.clientes.size(), 1u);
    const ClienteServicos& c = r.clientes[0];
    ASSERT_EQ(c.pastas.size(), 2u);
    const PastaServicos& p3 = c.pastas[1]; // by other party: Beltrano, then Fulano
    EXPECT_EQ(p3.codigo, "P3");
    EXPECT_EQ(p3.processo, "0000002-00.2026");
    EXPECT_EQ(p3.localizacao, "TRT 2ª Região/1ª Vara - São Paulo");
    // The folder is identified by its account's description; P4, which has no account, shows the
    // client's name instead.
    EXPECT_EQ(p3.ident, "Conta Trabalhista");
    EXPECT_EQ(p3.rotulos.cliente, "Réu:");
    EXPECT_EQ(p3.entradas.size(), 2u);
    EXPECT_EQ(TextoHoras(p3.minutos), "105:00");
    const PastaServicos& p4 = c.pastas[0];
    EXPECT_EQ(p4.processo, "Não informado");
    EXPECT_EQ(p4.tipoAcao, "Não informado");
    // The location's defaults are spelled with a capital I, unlike those of lawsuit and action
    // type, and the comparison is exact.
    EXPECT_EQ(p4.localizacao, "Não Informado/Não Informada - Não Informada");
    EXPECT_EQ(p4.ident, "Cliente Um");
    EXPECT_EQ(TextoHoras(p4.minutos), "01:15");
    // 6300 minutes of P3 and 75 of P4 make 6375, which is 106:15.
    EXPECT_EQ(TextoHoras(r.minutos), "106:15");
}

TEST_P(RelatorioServicosTest, TheSectorTakesItsSubSectors)
{
    // 01 takes 01.02 by its prefix and leaves out 02. A sector without entries gives a report with
    // no clients, not an error.
    const RelatorioServicos r = monta(QStringLiteral("01"));
    ASSERT_EQ(r.clientes.size(), 1u);
    ASSERT_EQ(r.clientes[0].pastas.size(), 1u);
    EXPECT_EQ(r.clientes[0].pastas[0].codigo, "P3");
    EXPECT_TRUE(monta(QStringLiteral("03")).clientes.empty());
}

TEST_P(RelatorioServicosTest, TheReportPrintsTheFoldersAndTotals)
{
    OpcoesServicos o{QStringLiteral("Ana Souza"), QDate(2026, 3, 1), QDate(2026, 3, 31), false};
    CabecalhoImpressao c;
    c.empresa = QStringLiteral("Escritório Modelo");
    const report::Document doc = RelatorioServicosAdvogado(monta({}), o, c)->prepare();
    EXPECT_EQ(doc.pageSize.id(), QPageSize::A4);
    // The page's lines are joined into one text, so an expected string may stand anywhere but must
    // lie on a single line, with its columns separated by one space.
    const QString texto = doc.lines().join(QLatin1Char('\n'));
    for (const char* esperado :
         {"Escritório Modelo", "Relatório de Serviços", "Ana Souza", "Período: 01/03/2026 a 31/03/2026", "Cliente: Cliente Um",
          "Réu: Conta Trabalhista", "Autor: Fulano de Tal", "Processo nº: 0000002-00.2026", "Tipo de Ação: Trabalhista",
          "Localização: Não Informado/Não Informada - Não Informada", "Data Horas Tipo de Serviço Observação",
          "02/03/2026 60:00 Consulta Audiência", "Total de Horas: 105:00", "TOTAL HORAS CLIENTE: 106:15",
          "TOTAL HORAS ADVOGADO: 106:15"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("0000001-00.2025")));
    // A lawyer without entries: no client, the total empty.
    const QString vazio = RelatorioServicosAdvogado({}, o, c)->prepare().lines().join(QLatin1Char('\n'));
    // The comparison is case-sensitive, so the heading "Cliente:" is not confused with totals
    // written in capitals.
    EXPECT_FALSE(vazio.contains(QStringLiteral("Cliente:")));
    EXPECT_TRUE(vazio.contains(QStringLiteral("TOTAL HORAS ADVOGADO:")));
}

} // namespace

// Names of an unnamed namespace stay visible in the rest of the file, so the suite is still found
// here outside it.
LAVRIX_INSTANTIATE_DB_TEST(RelatorioServicosTest);
