// The financial labels' records: the clients and suppliers of the
// payables and receivables matching the filter state, each once, over a
// small ledger. Filter cases give the client sets; the contact loses its
// "<" and ">"; "Cli/For" orders by name.
#include "finance_reports/data/etiquetafinanceira.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

QDateTime diaEtq(int d) { return QDate(2026, 4, d).startOfDay(); }

// Reads the labels over six ledger records of four clients and suppliers. C9 has no record, so it
// must stay out of the results.
class EtiquetaFinanceiraTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo, Custo) VALUES ('HON.1', 'Honorários', 'R', 'F'), "
                  "('DESP', 'Despesas', 'P', 'V'), ('BLOQ', 'Bloqueado', 'P', 'V')");
        // Names run in another order than codes (C1 is Zulu, C2 is Alfa), so ordering by name can
        // be told from ordering by code. C_3 carries the LIKE wildcard for the equality cases, and
        // Ing is 1 for C2 alone.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Contato, Cidade, Ing) VALUES "
                  "('C1', 'Zulu', 'Cliente Um', 'C', 'Ana <diretora>', 'Recife', 0), "
                  "('C2', 'Alfa', 'Cliente Dois', 'C', 'Beto', 'Natal', 1), "
                  "('F1', 'Mike', 'Fornecedor Um', 'F', 'Caio', 'Olinda', 0), "
                  "('C_3', 'Bravo', 'Cliente Tres', 'C', '', 'Recife', 0), "
                  "('C9', 'Sem Lancamento', 'Nove', 'C', '', '', 0)");
        // C1: two receivables (one paid on the 10th); C2: a receivable of
        // unit U2 paid partly; F1: a payable and a blocked payable; C_3: a
        // cancelled receivable.
        reg("1", "C1", "R", "HON.1", 0, 5, {}, "U1", "B1");
        reg("2", "C1", "R", "HON.1", 4, 6, diaEtq(10), "U1", "B1");
        reg("3", "C2", "R", "HON.1", 3, 7, diaEtq(12), "U2", "B2");
        reg("4", "F1", "P", "DESP", 2, 8, {}, "U1", "B1");
        reg("5", "F1", "P", "BLOQ", 2, 9, {}, "U1", "B1");
        // Unit U10 starts with U1, so matching the unit by prefix would bring C_3 into the unit
        // case.
        reg("6", "C_3", "R", "HON.1", 5, 11, {}, "U10", "B1");
        // The launch type blocked here is DESP, for user U2. BLOQ is blocked for nobody in this
        // data, so U2 still reaches F1 through record 5.
        db().exec("INSERT INTO RIROD_BLOQUEIOTIPOLAN (USUARIO, TIPOLAN) VALUES ('U2', 'DESP')");
    }

    // One day fills the due, acceptance, scheduled and entry dates alike; only the payment date is
    // separate. When it is missing, a null typed as QDateTime is bound, which leaves Dt_baixa
    // NULL.
    void reg(const char* numdoc, const char* cliente, const char* tipo, const char* tipolan, int status, int dia,
             const QDateTime& baixa, const char* unidade, const char* portador)
    {
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Valor, Valor_Or, Valor_pg, Centro, "
                  "Moeda, Dt_Vencim, Dt_aceite, Dt_Progr, Dt_digit, Dt_baixa, Unidade, Portador) VALUES ('FAT', :n, :c, :t, :tl, :s, "
                  "100, 100, 0, 'S1', 'R$', :dv, :dv, :dv, :dv, :db, :u, :p)",
                  {{"n", numdoc}, {"c", cliente}, {"t", tipo}, {"tl", tipolan}, {"s", status}, {"dv", diaEtq(dia)},
                   {"db", baixa.isValid() ? QVariant(baixa) : QVariant(QMetaType(QMetaType::QDateTime))}, {"u", unidade},
                   {"p", portador}});
    }

    // The cases start from the whole of April and from user U1, who has no blocked launch type.
    static FiltroFinanceiro filtro()
    {
        FiltroFinanceiro f;
        f.tipoRelatorio = TipoRelatorioFin::Etiquetas;
        f.FiltroDataIni = diaEtq(1);
        f.FiltroDataFim = diaEtq(30);
        f.dataUse = 1;
        f.usuario = QStringLiteral("U1");
        return f;
    }

    // Codes are listed as they come, without removing repeats, so a client returned twice would
    // fail the comparison. An empty contas puts no limit on the accounts.
    QStringList codigos(const FiltroFinanceiro& f, const ContasPermitidas& contas = std::nullopt)
    {
        QStringList r;
        const EtiquetasFinanceiras e = LeEtiquetasFinanceiras(db(), f, contas);
        for (const QVariantList& l : e.linhas) r << l.at(0).toString().trimmed();
        return r;
    }
};

TEST_P(EtiquetaFinanceiraTest, FilterCasesGiveEachClientOnce)
{
    struct Caso {
        const char* nome;
        std::function<void(FiltroFinanceiro&)> ajusta;
        QStringList esperados;
    };
    // Expected lists follow the code order. The end dates fall between records: ending on the 6th
    // keeps C1, due on the 5th and 6th, and drops C2, due on the 7th; ending on the 11th drops the
    // partial payment of the 12th. The text with the quote equals no code, so that list is empty.
    const QList<Caso> casos = {
        {"everything", [](FiltroFinanceiro&) {}, {"C1", "C2", "C_3", "F1"}},
        {"payables only", [](FiltroFinanceiro& f) { f.tipobox = 1; }, {"F1"}},
        {"receivables only", [](FiltroFinanceiro& f) { f.tipobox = 2; }, {"C1", "C2", "C_3"}},
        {"period by due date", [](FiltroFinanceiro& f) { f.FiltroDataFim = diaEtq(6); }, {"C1"}},
        // By payment date only paid and partly paid records count.
        {"period by payment date", [](FiltroFinanceiro& f) { f.dataUse = 3; }, {"C1", "C2"}},
        {"payment date before the partial payment", [](FiltroFinanceiro& f) { f.dataUse = 3; f.FiltroDataFim = diaEtq(11); }, {"C1"}},
        {"status cancelled", [](FiltroFinanceiro& f) { f.StatusBox = 5; }, {"C_3"}},
        {"client starting with", [](FiltroFinanceiro& f) { f.Editcli = "C"; }, {"C1", "C2", "C_3"}},
        // "Igual" is equality: "_" is no wildcard.
        {"client equal", [](FiltroFinanceiro& f) { f.Editcli = "C_3"; f.Cb_Filtro_Cliente = 1; }, {"C_3"}},
        {"client equal, underscore literal", [](FiltroFinanceiro& f) { f.Editcli = "C_"; f.Cb_Filtro_Cliente = 1; }, {}},
        // The unit compares for equality: U1 is not U10.
        {"unit", [](FiltroFinanceiro& f) { f.DblUnidade = "U1"; }, {"C1", "F1"}},
        {"launch type", [](FiltroFinanceiro& f) { f.EditLan = "HON"; }, {"C1", "C2", "C_3"}},
        {"bank", [](FiltroFinanceiro& f) { f.EditBan = "B2"; }, {"C2"}},
        {"national group", [](FiltroFinanceiro& f) { f.nacionalgroup = 1; }, {"C2"}},
        {"fixed cost", [](FiltroFinanceiro& f) { f.Custobox = 1; }, {"C1", "C2", "C_3"}},
        // Filters the labels leave out.
        {"excluded supplier ignored", [](FiltroFinanceiro& f) { f.Edit3 = "F1"; }, {"C1", "C2", "C_3", "F1"}},
        {"excluded launch type ignored", [](FiltroFinanceiro& f) { f.Edit2 = "DESP"; }, {"C1", "C2", "C_3", "F1"}},
        {"observation ignored", [](FiltroFinanceiro& f) { f.edtObs = "nada"; }, {"C1", "C2", "C_3", "F1"}},
        {"blocked launch types", [](FiltroFinanceiro& f) { f.usuario = "U2"; }, {"C1", "C2", "C_3", "F1"}},
        {"a typed quote stays a value", [](FiltroFinanceiro& f) { f.Editcli = "C1' OR '1'='1"; }, {}},
    };
    for (const Caso& c : casos) {
        // A fresh filter for each case keeps one adjustment from leaking into the next.
        FiltroFinanceiro f = filtro();
        c.ajusta(f);
        EXPECT_EQ(codigos(f), c.esperados) << c.nome;
    }
    // The allowed accounts: only B2's records.
    EXPECT_EQ(codigos(filtro(), QStringList{"B2"}), QStringList{"C2"});
}

TEST_P(EtiquetaFinanceiraTest, BlockedLaunchTypeLeavesTheSupplierOut)
{
    // Without record 5, F1 is left with the DESP payable alone, which is blocked for U2, so the
    // supplier itself drops out.
    db().exec("DELETE FROM Rirod_ContaPR WHERE Tipolan = 'BLOQ'");
    FiltroFinanceiro f = filtro();
    f.usuario = QStringLiteral("U2");
    EXPECT_EQ(codigos(f), (QStringList{"C1", "C2", "C_3"}));
}

TEST_P(EtiquetaFinanceiraTest, TheColumnsTheContactWithoutBracketsAndTheOrder)
{
    FiltroFinanceiro f = filtro();
    const EtiquetasFinanceiras e = LeEtiquetasFinanceiras(db(), f, std::nullopt);
    // This has to stop the test on failure, because first() and last() below need a list that is
    // not empty.
    ASSERT_EQ(e.colunas.size(), 30);
    EXPECT_EQ(e.colunas.first(), "Codigo");
    EXPECT_EQ(e.colunas.last(), "Dt_cad");
    const int contato = int(e.colunas.indexOf("Contato"));
    ASSERT_FALSE(e.linhas.isEmpty());
    // C1 comes first in the default order, so its contact is the one checked: only the brackets
    // go, and the text between them stays.
    EXPECT_EQ(e.linhas.first().at(contato).toString(), "Ana diretora");
    // "Cli/For" orders by name.
    f.OrdemBox = 4;
    // By name the order is Alfa, Bravo, Mike, Zulu, the reverse of C1's place in the code order.
    EXPECT_EQ(codigos(f), (QStringList{"C2", "C_3", "F1", "C1"}));
}

LAVRIX_INSTANTIATE_DB_TEST(EtiquetaFinanceiraTest);

} // namespace
} // namespace lavrix::test
