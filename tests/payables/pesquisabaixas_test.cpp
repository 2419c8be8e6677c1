// The payments screen's search and totals over a small ledger: one table of
// filters and the payments each lists, the totals always over the list's
// own conditions, the cleaned document number and the printed header lines.
#include "payables/data/baixas.h"
#include "payables/rules/pesquisabaixas.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <functional>

namespace lavrix::test {
namespace {

using namespace lavrix::payables;

class PesquisaBaixasTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, GrupoCli, TipoCF) VALUES "
                  "('C1', 'Um', 'Cliente Um SA', 'G1', 'C'), ('C2', 'Dois', 'Cliente Dois SA', 'G2', 'C'), "
                  "('F1', 'Forn', 'Fornecedor Um SA', NULL, 'F')");
        db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U1', 'BLOQ')");
        baixa("FAT", "1001", "C1", "R", "HON", "100", "taxa 10% paga", "2026-03-10", nullptr, "U1", 0);
        baixa("FAT", "1002", "C2", "P", "DESP", "0", "a_b", "2026-03-20", "2026-03-21", nullptr, 0);
        baixa("NF", "3001", "C1", "R", "BLOQ", "50", "outra", "2026-03-12", nullptr, "U2", 0);
        const int ged = baixa("FAT", "2001", "F1", "P", "HON", "200", "taxa 10 paga", nullptr, nullptr, "", 1);
        db().exec("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or) VALUES (1, 'Baixa', :k)",
                  {{"k", QString::number(ged)}});
    }

    int baixa(const char* tipodoc, const char* numdoc, const char* cliente, const char* tipo, const char* tipolan,
              const char* valor, const char* obs, const char* compet, const char* concil, const char* unidade, int rateada)
    {
        const auto dia = [](const char* d) { return d ? QVariant(QDate::fromString(QString::fromLatin1(d), Qt::ISODate).startOfDay()) : QVariant(); };
        return db().scalar("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Cliente, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, "
                           "Centro, Dt_baixa, Portador, Obs, Dt_Compet, DT_Concil, Unidade, Ident_Rate) VALUES (:td, :nd, "
                           ":c, :t, :td, :nd, :tl, :v, 'S1', :db, 'CX', :o, :dc, :dz, :u, :r) RETURNING B_Ident",
                           {{"td", tipodoc}, {"nd", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan},
                            {"v", Currency::parse(QString::fromLatin1(valor))->toVariant()}, {"db", dia("2026-03-10")},
                            {"o", obs}, {"dc", dia(compet)}, {"dz", dia(concil)},
                            {"u", unidade ? QVariant(QString::fromLatin1(unidade)) : QVariant()}, {"r", rateada}})
            .toInt();
    }

    QStringList lista(const FiltroBaixas& f, const QString& usuario = QStringLiteral("U1"))
    {
        const ConsultaBaixas c = MontaPesquisaBaixas(f, {usuario, false, db().engine()});
        db::Query q = db().select(c.sql, c.params);
        QStringList r;
        while (q.next()) r << q.text(QStringLiteral("Numdoc"));
        return r;
    }
};

TEST_P(PesquisaBaixasTest, EachFilterListsAndTotalsItsPayments)
{
    const struct {
        const char* caso;
        std::function<void(FiltroBaixas&)> filtro;
        QStringList esperado; // in the order of the document number
        const char* total;
    } casos[] = {
        {"every filter empty, dates off (the blocked entry type left out)", [](FiltroBaixas&) {},
         {"1001", "1002", "2001"}, "300"},
        {"value not a number", [](FiltroBaixas& f) { f.valor = "abc"; }, {"1001", "1002", "2001"}, "300"},
        {"value -1", [](FiltroBaixas& f) { f.valor = "-1"; }, {"1001", "1002", "2001"}, "300"},
        {"value 0", [](FiltroBaixas& f) { f.valor = "0"; }, {"1002"}, "0"},
        {"value 100,00", [](FiltroBaixas& f) { f.valor = "100,00"; }, {"1001"}, "100"},
        {"observation with a literal %", [](FiltroBaixas& f) { f.observacao = "10%"; }, {"1001"}, "100"},
        {"observation with a literal _", [](FiltroBaixas& f) { f.observacao = "_"; }, {"1002"}, "0"},
        {"unit", [](FiltroBaixas& f) { f.unidade = "U1"; }, {"1001"}, "100"},
        {"unit with the payments without one",
         [](FiltroBaixas& f) {
             f.unidade = "U1";
             f.semUnidade = true;
         },
         {"1001", "1002", "2001"}, "300"},
        {"economic group", [](FiltroBaixas& f) { f.grupoEconomico = "G1"; }, {"1001"}, "100"},
        {"payable", [](FiltroBaixas& f) { f.tipo = TipoPesquisaBaixa::Pagar; }, {"1002", "2001"}, "200"},
        {"competence period",
         [](FiltroBaixas& f) {
             f.usarDatas = true;
             f.inicio = QDate(2026, 3, 1);
             f.fim = QDate(2026, 3, 15);
         },
         {"1001"}, "100"},
        {"client with a period",
         [](FiltroBaixas& f) {
             f.cliente = "C";
             f.usarDatas = true;
             f.inicio = QDate(2026, 3, 1);
             f.fim = QDate(2026, 3, 15);
         },
         {"1001"}, "100"},
        {"cleared", [](FiltroBaixas& f) { f.conciliacao = ConciliacaoBaixa::Conciliadas; }, {"1002"}, "0"},
        {"not cleared", [](FiltroBaixas& f) { f.conciliacao = ConciliacaoBaixa::NaoConciliadas; }, {"1001", "2001"}, "300"},
        {"apportioned", [](FiltroBaixas& f) { f.rateadas = TriploBaixa::Sim; }, {"2001"}, "200"},
        {"with documents", [](FiltroBaixas& f) { f.comGed = TriploBaixa::Sim; }, {"2001"}, "200"},
        {"without documents", [](FiltroBaixas& f) { f.comGed = TriploBaixa::Nao; }, {"1001", "1002"}, "100"},
        {"supplier excluded", [](FiltroBaixas& f) { f.excluiFornecedor = "C2"; }, {"1001", "2001"}, "300"},
        {"document number prefix", [](FiltroBaixas& f) { f.numDoc = "100"; }, {"1001", "1002"}, "100"},
        {"a % in a prefix is a letter", [](FiltroBaixas& f) { f.numDoc = "1%"; }, {}, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        FiltroBaixas f;
        c.filtro(f);
        EXPECT_EQ(lista(f), c.esperado);
        const TotaisBaixas t = LeTotaisBaixas(db(), MontaTotaisBaixas(f, {QStringLiteral("U1"), false, db().engine()}));
        EXPECT_EQ(t.contas, c.esperado.size());
        EXPECT_EQ(t.recebido + t.pago, *Currency::parse(QString::fromLatin1(c.total)));
    }
}

TEST_P(PesquisaBaixasTest, AUserWithoutBlockedTypesSeesAndTotalsEveryPayment)
{
    EXPECT_EQ(lista({}, QStringLiteral("U9")), (QStringList{"1001", "1002", "2001", "3001"}));
    const TotaisBaixas t = LeTotaisBaixas(db(), MontaTotaisBaixas({}, {QStringLiteral("U9"), false, db().engine()}));
    EXPECT_EQ(t.contas, 4);
    // Received (100 + 50) and paid (0 + 200) apart, never added into one figure.
    EXPECT_EQ(t.recebido, *Currency::parse(u"150"));
    EXPECT_EQ(t.pago, *Currency::parse(u"200"));
}

TEST_P(PesquisaBaixasTest, TheOrdersOfListarPor)
{
    FiltroBaixas f;
    f.ordem = OrdemBaixa::Valor;
    EXPECT_EQ(lista(f), (QStringList{"1002", "1001", "2001"}));
    f.ordem = OrdemBaixa::Cliente;
    EXPECT_EQ(lista(f), (QStringList{"1002", "1001", "2001"}));
}

TEST(PesquisaBaixas, QuotesLeaveTheDocumentNumber)
{
    EXPECT_EQ(LimpaAspas(QStringLiteral("\"10'01")), QStringLiteral("1001"));
    EXPECT_EQ(LimpaAspas(QStringLiteral("1001")), QStringLiteral("1001"));
}

TEST(PesquisaBaixas, ThePrintedHeaderNamesEachFilterOnce)
{
    FiltroBaixas f;
    f.usarDatas = true;
    f.dataUsada = DataPesquisaBaixa::Pagamento;
    f.inicio = QDate(2026, 3, 1);
    f.fim = QDate(2026, 3, 31);
    f.tipo = TipoPesquisaBaixa::Receber;
    f.cliente = QStringLiteral("C1");
    f.valor = QStringLiteral("150");
    f.banco = QStringLiteral("CX");
    const QStringList l = CabecalhoListagemBaixas(f, QStringLiteral("Cliente Um SA"));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0], QStringLiteral("Data de Pagamento Inicio : 01/03/2026 Fim : 31/03/2026 Tipo: Receber Cliente: C1 - "
                                   "Cliente Um SA"));
    EXPECT_EQ(l[1], QStringLiteral(" Banco: CX Valor: 150"));
    EXPECT_EQ(l.join(' ').count(QStringLiteral(" Valor: ")), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaBaixasTest);

} // namespace
} // namespace lavrix::test
