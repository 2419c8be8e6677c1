// The query layer of the financial reports over a small ledger: each filter
// of the state and the records it lets through, literal quotes, "%" and
// "_" in codes, every status item, the blocked launch types on every source
// and the bank accounts of a restricted user.
#include "finance_reports/data/dadosfinanceiros.h"
#include "finance_reports/data/fontesrateio.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

class CondicoesFinanceirasTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, GrupoCli, Filial, Ing, codigo_grupofinanceiro, "
                  "codigo_empreendimento) VALUES ('C1', 'Um', 'C', 'G1', 0, 0, 1, 5), "
                  "('D''AVILA', 'Davila', 'F', 'G2', 1, 1, 2, 6), ('A%B', 'Pct', 'F', NULL, 0, 0, NULL, NULL), "
                  "('A_B', 'Sub', 'C', NULL, 0, 0, NULL, NULL), ('AXB', 'X', 'C', NULL, 0, 0, NULL, NULL)");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V'), ('BLOQ', 'Bloqueado', 'R', 'V')");
        db().exec("INSERT INTO rirod_banco (Codigo, Descricao, Unidade) VALUES ('B1', 'Um', 'U1'), ('B2', 'Dois', 'U1'), "
                  "('B3', 'Tres', 'U2')");
        db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', 'BLOQ')");
        registro("1", "C1", "R", "HON", "FAT", "B1", 0, "S1", "U1", "K1", "123", "pago 10%", "R$", 0);
        registro("2", "D'AVILA", "P", "DESP", "NF", "B2", 1, "S2", "U2", "", "", "a_b", "US$", 0);
        registro("3", "A%B", "P", "DESP.X", "FAT", "B1", 7, "S3", nullptr, "", "", "", "R$", 3);
        registro("4", "A_B", "R", "BLOQ", "FAT", "B3", 6, "S4", "U2", "", "", "", "R$", 3);
        registro("5", "AXB", "R", "HON", "FAT", "B2", 4, "S5", "U2", "", "", "", "R$", 0);
    }

    int registro(const char* numdoc, const char* cliente, const char* tipo, const char* tipolan, const char* tipodoc,
                 const char* portador, int status, const char* centro, const char* unidade, const char* conta,
                 const char* processo, const char* obs, const char* moeda, int subStatus)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Tipolan, Tipodoc, Portador, Status, Centro, "
                           "Unidade, PRConta, numprocesso, Obs, Moeda, id_substatus, Valor) VALUES (:n, :c, :t, :tl, :td, "
                           ":p, :s, :ce, :u, :k, :pr, :o, :m, :ss, 100) RETURNING Cpr_ident",
                           {{"n", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"td", tipodoc}, {"p", portador},
                            {"s", status}, {"ce", centro}, {"u", unidade ? QVariant(QString::fromLatin1(unidade)) : QVariant()},
                            {"k", conta}, {"pr", processo}, {"o", obs}, {"m", moeda},
                            {"ss", subStatus ? QVariant(subStatus) : QVariant()}})
            .toInt();
    }

    QStringList registros(const FiltroFinanceiro& f, const ContasPermitidas& contas = std::nullopt,
                          const QString& usuario = QStringLiteral("U9"))
    {
        const db::SqlCondition c = CondicoesFinanceiras(f, QStringLiteral("CPR"), FonteFinanceira::Registros, contas);
        const db::SqlCondition b = condicaoBloqueioTipoLan(QStringLiteral("CPR.Tipolan"), usuario);
        db::Params p = c.params(QStringLiteral("f"));
        p.insert(b.params(QStringLiteral("b")));
        db::Query q = db().select("SELECT CPR.Numdoc FROM Rirod_ContaPR CPR WHERE CPR.Tipodoc <> 'ST'" +
                                      c.andClause(QStringLiteral("f")) + b.andClause(QStringLiteral("b")) +
                                      " ORDER BY CPR.Numdoc",
                                  p);
        QStringList r;
        while (q.next()) r << q.text(QStringLiteral("Numdoc"));
        return r;
    }
};

TEST_P(CondicoesFinanceirasTest, EachFilterListsItsRecords)
{
    const struct {
        const char* caso;
        std::function<void(FiltroFinanceiro&)> filtro;
        QStringList esperado;
    } casos[] = {
        {"nothing chosen", [](FiltroFinanceiro&) {}, {"1", "2", "3", "4", "5"}},
        {"client D'AVILA, equal", [](FiltroFinanceiro& f) { f.Editcli = "D'AVILA"; f.Cb_Filtro_Cliente = 1; }, {"2"}},
        {"client begins with D'", [](FiltroFinanceiro& f) { f.Editcli = "D'"; }, {"2"}},
        {"client begins with A% (literal)", [](FiltroFinanceiro& f) { f.Editcli = "A%"; }, {"3"}},
        {"client begins with A_ (literal)", [](FiltroFinanceiro& f) { f.Editcli = "A_"; }, {"4"}},
        {"client equal A_B is no pattern", [](FiltroFinanceiro& f) { f.Editcli = "A_B"; f.Cb_Filtro_Cliente = 1; }, {"4"}},
        {"client equal A% matches nothing", [](FiltroFinanceiro& f) { f.Editcli = "A%"; f.Cb_Filtro_Cliente = 1; }, {}},
        {"supplier left out", [](FiltroFinanceiro& f) { f.Edit3 = "C1"; }, {"2", "3", "4", "5"}},
        {"client account", [](FiltroFinanceiro& f) { f.Edit11 = "K1"; }, {"1"}},
        {"launch type prefix", [](FiltroFinanceiro& f) { f.EditLan = "DESP"; }, {"2", "3"}},
        {"launch type prefix left out", [](FiltroFinanceiro& f) { f.Edit2 = "DESP"; }, {"1", "4", "5"}},
        {"cost sector", [](FiltroFinanceiro& f) { f.EditCusto = "S1"; }, {"1"}},
        {"bank", [](FiltroFinanceiro& f) { f.EditBan = "B1"; }, {"1", "3"}},
        {"bank and bank 2", [](FiltroFinanceiro& f) { f.EditBan = "B1"; f.Edit1 = "B3"; }, {"1", "3", "4"}},
        {"bank 2 alone counts for nothing", [](FiltroFinanceiro& f) { f.Edit1 = "B3"; }, {"1", "2", "3", "4", "5"}},
        {"payables", [](FiltroFinanceiro& f) { f.tipobox = 1; }, {"2", "3"}},
        {"receivables", [](FiltroFinanceiro& f) { f.tipobox = 2; }, {"1", "4", "5"}},
        {"fixed cost", [](FiltroFinanceiro& f) { f.Custobox = 1; }, {"1", "5"}},
        {"variable cost", [](FiltroFinanceiro& f) { f.Custobox = 2; }, {"2", "4"}},
        {"document type", [](FiltroFinanceiro& f) { f.FiltroTipoDoc = "NF"; }, {"2"}},
        {"document type left out", [](FiltroFinanceiro& f) { f.FiltroExcluiDoc = "NF"; }, {"1", "3", "4", "5"}},
        {"client group", [](FiltroFinanceiro& f) { f.FiltroGrupoCli = "G1"; }, {"1"}},
        {"client group with a quote", [](FiltroFinanceiro& f) { f.FiltroGrupoCli = "G1' OR '1'='1"; }, {}},
        {"financial group", [](FiltroFinanceiro& f) { f.FiltroGrupoFin = 2; }, {"2"}},
        {"development", [](FiltroFinanceiro& f) { f.FiltroEmpreendimento = 5; }, {"1"}},
        {"branch clients", [](FiltroFinanceiro& f) { f.localgroup = 1; }, {"2"}},
        {"head-office clients", [](FiltroFinanceiro& f) { f.localgroup = 0; }, {"1", "3", "4", "5"}},
        {"international clients", [](FiltroFinanceiro& f) { f.nacionalgroup = 1; }, {"2"}},
        {"unit (and records without one)", [](FiltroFinanceiro& f) { f.DblUnidade = "U1"; }, {"1", "3"}},
        {"lawsuit number", [](FiltroFinanceiro& f) { f.Edit4 = "12"; }, {"1"}},
        {"observation with a literal %", [](FiltroFinanceiro& f) { f.edtObs = "10%"; }, {"1"}},
        {"observation with a literal _", [](FiltroFinanceiro& f) { f.edtObs = "_"; }, {"2"}},
        {"filter currency", [](FiltroFinanceiro& f) { f.DBLookMoedaFiltro = "US$"; }, {"2"}},
        {"clients chosen (a quote, an empty entry)", [](FiltroFinanceiro& f) { f.ListaClientes = {"C1", "", "D'AVILA"}; }, {"1", "2"}},
        {"launch types chosen", [](FiltroFinanceiro& f) { f.ListaTipoLan = {"HON"}; }, {"1", "5"}},
        {"sub-status", [](FiltroFinanceiro& f) { f.DBLookupSubStatus = 3; }, {"3", "4"}},
    };
    for (const auto& c : casos) {
        FiltroFinanceiro f;
        c.filtro(f);
        EXPECT_EQ(registros(f), c.esperado) << c.caso;
    }
}

TEST_P(CondicoesFinanceirasTest, EveryStatusItemAdmitsItsStatuses)
{
    for (int s = 0; s <= 7; ++s)
        db().exec("INSERT INTO Rirod_ContaPR (Numdoc, Tipodoc, Cliente, Tipo, Tipolan, Status) VALUES (:n, 'ST', 'C1', 'R', 'HON', :s)",
                  {{"n", QString::number(s)}, {"s", s}});
    const QList<QList<int>> esperado = {{0}, {1}, {2}, {3}, {4}, {5}, {6}, {0, 1}, {2, 3}, {3, 4}, {0, 1, 2, 3},
                                        {0, 1, 2, 3, 4, 7}, {0, 1, 2, 3, 4, 5, 6, 7}, {2, 3, 4}, {0, 1, 2, 3, 4, 5, 6}, {7}};
    ASSERT_EQ(itensStatusBox().size(), 16);
    EXPECT_EQ(itensStatusBox().at(7), QStringLiteral("8 - Pendentes de Lib (1 e 2)"));
    EXPECT_EQ(itensStatusBox().at(14), QStringLiteral("15 - Todas, exceto Aguardando Câmbio"));
    for (int item = -1; item < 16; ++item) {
        FiltroFinanceiro f;
        f.StatusBox = item;
        f.FiltroTipoDoc = "ST";
        const db::SqlCondition c = CondicoesFinanceiras(f, QStringLiteral("CPR"), FonteFinanceira::Registros, std::nullopt);
        db::Query q = db().select("SELECT CPR.Status FROM Rirod_ContaPR CPR WHERE 1 = 1" + c.andClause() + " ORDER BY CPR.Status",
                                  c.params());
        QList<int> vistos;
        while (q.next()) vistos << q.toInt(QStringLiteral("Status"));
        EXPECT_EQ(vistos, item < 0 ? QList<int>{} : esperado.at(item)) << "item " << item;
    }
}

TEST_P(CondicoesFinanceirasTest, BlockedLaunchTypesLeaveEverySourceForThatUserOnly)
{
    const int cpr4 = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = '4'").toInt();
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
              "Dt_baixa, Portador, Ident_Cpr) VALUES ('FAT', '4', 'A_B', 'R', 'FAT', '4', 'BLOQ', 100, 'S4', :d, 'B3', :c), "
              "('FAT', '5', 'AXB', 'R', 'FAT', '5', 'HON', 50, 'S5', :d, 'B2', 0)",
              {{"d", QDateTime(QDate(2026, 3, 1), QTime())}, {"c", cpr4}});
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S9', 100, :c)", {{"c", cpr4}});
    FiltroFinanceiro f;
    EXPECT_EQ(registros(f, std::nullopt, QStringLiteral("U1")), (QStringList{"1", "2", "3", "5"}));
    EXPECT_EQ(registros(f, std::nullopt, QStringLiteral("U2")), (QStringList{"1", "2", "3", "4", "5"}));
    for (const QString usuario : {QStringLiteral("U1"), QStringLiteral("U2")}) {
        const bool ve = usuario == QLatin1String("U2");
        const db::SqlCondition b = condicaoBloqueioTipoLan(QStringLiteral("Bx.Tipolan"), usuario);
        const db::SqlCondition c = CondicoesFinanceiras(f, QStringLiteral("Bx"), FonteFinanceira::Baixas, std::nullopt);
        db::Params p = b.params();
        p.insert(c.params(QStringLiteral("f")));
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx Bx WHERE 1 = 1" + b.andClause() + c.andClause(QStringLiteral("f")), p)
                      .toInt(),
                  ve ? 2 : 1)
            << usuario.toStdString();
        // The shares of a blocked record are left out with it.
        const db::SqlCondition fonte = fonteRateio(OrigemRateioFin::Registros, false);
        const db::SqlCondition bc = condicaoBloqueioTipoLan(QStringLiteral("CPR.Tipolan"), usuario);
        db::Params pr = fonte.params(QStringLiteral("r"));
        pr.insert(bc.params(QStringLiteral("b")));
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR CPR JOIN (" + fonte.text(QStringLiteral("r")) +
                                  ") RT ON RT.Cpr_ident = CPR.Cpr_ident WHERE RT.Centro = 'S9'" + bc.andClause(QStringLiteral("b")),
                              pr)
                      .toInt(),
                  ve ? 1 : 0);
    }
}

TEST_P(CondicoesFinanceirasTest, ARestrictedUserWorksWithTheUnitsAccountsOnly)
{
    const ContasPermitidas u1 = LeContasPermitidas(db(), true, QStringLiteral("U1"), false);
    ASSERT_TRUE(u1.has_value());
    EXPECT_EQ(*u1, (QStringList{"B1", "B2"}));
    EXPECT_FALSE(LeContasPermitidas(db(), true, QStringLiteral("U1"), true).has_value()) << "all units";
    EXPECT_FALSE(LeContasPermitidas(db(), false, QStringLiteral("U1"), false).has_value()) << "parameter off";
    EXPECT_FALSE(LeContasPermitidas(db(), true, QString(), false).has_value()) << "no unit";
    FiltroFinanceiro f;
    EXPECT_EQ(registros(f, u1), (QStringList{"1", "2", "3", "5"}));
    f.EditBan = "B3";
    EXPECT_EQ(registros(f, u1), QStringList{}) << "a typed account of another unit";
    EXPECT_EQ(recusaConta(QStringLiteral("B3"), u1), QStringLiteral("Banco não Cadastrado."));
    EXPECT_EQ(recusaConta(QStringLiteral("B1"), u1), QString());
    EXPECT_EQ(recusaConta(QStringLiteral("B3"), std::nullopt), QString());
    const ContasPermitidas semContas = LeContasPermitidas(db(), true, QStringLiteral("U3"), false);
    ASSERT_TRUE(semContas.has_value());
    EXPECT_EQ(registros(FiltroFinanceiro{}, semContas), QStringList{}) << "a unit without accounts";
}

TEST_P(CondicoesFinanceirasTest, TransfersAndTheLaunchTypeRollUp)
{
    db().exec("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, "
              "Dt_baixa, Portador) VALUES ('TR', '1', 'B2', 'P', 'TR', '1', 'Transf', 10, 'S', :d, 'B1'), "
              "('TR', '2', 'C1', 'R', 'TR', '2', 'HON', 10, 'S', :d, 'B1')",
              {{"d", QDateTime(QDate(2026, 3, 1), QTime())}});
    const db::SqlCondition t = condicaoTransferencia(QStringLiteral("Bx.Tipolan"));
    EXPECT_EQ(db().scalar("SELECT MIN(Numdoc) FROM Rirod_ContPrBx Bx WHERE 1 = 1" + t.andClause(), t.params()).toString(), "1");
    EXPECT_EQ(db().scalar("SELECT MIN(Numdoc) FROM Rirod_ContPrBx Bx WHERE 1 = 1" + t.negated().andClause(), t.params()).toString(),
              "2");
    EXPECT_TRUE(somaNoGrupo(QStringLiteral("1."), QStringLiteral("1.01")));
    EXPECT_FALSE(somaNoGrupo(QStringLiteral("1."), QStringLiteral("11.01")));
    EXPECT_TRUE(ehGrupoTipoLan(QStringLiteral("1.")));
    EXPECT_FALSE(ehGrupoTipoLan(QStringLiteral("1.01")));
    db().exec("UPDATE rirod_banco SET DataSdAnt = :d, ValorSdAnt = 1234.5678 WHERE Codigo = 'B1'",
              {{"d", QDateTime(QDate(2026, 1, 31), QTime())}});
    const SaldoAnteriorConta s = LeSaldoAnteriorConta(db(), QStringLiteral("B1"));
    EXPECT_EQ(s.data.date(), QDate(2026, 1, 31));
    EXPECT_EQ(s.valor, *Currency::parse(u"1234.5678"));
}

LAVRIX_INSTANTIATE_DB_TEST(CondicoesFinanceirasTest);

} // namespace
} // namespace lavrix::test
