// The contract invoice generation on both engines: the checks, the values
// of a new or grown receivable (ceiling, discount, currencies), the links
// and guaranteed-minimum months, one transaction that leaves nothing behind
// a failure, two users billing the same movement or month, and the sector
// apportionment.
#include "faturafixture.h"

#include "billing/rules/geracaofaturacontrato.h"
#include "billing/rules/rateiosetorfatcont.h"
#include "platform/db/query.h"
#include "platform/money/exactamount.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// Dereferences the parse result unchecked, so it takes only well-formed literals with a point for
// the decimals.
Currency centavosFatCont(const char* texto) { return *Currency::parse(QString::fromLatin1(texto)); }

// IRRF 1,5 % of the amount less the discount.
core::ResultadoRetencao retencaoFatContTeste(const core::PedidoRetencao& r)
{
    core::ResultadoRetencao out;
    // For 100 with a 10% discount the base is 90, the tax 1.35 and the net 98.65. The discount
    // itself is not taken off the net here; the generation does that, which is why document 204
    // below stores 88.65.
    const Currency base = r.valor - mulDiv(r.valor, r.desconto, Currency(100)).rounded(2);
    out.impostos.irrf = mulDiv(base, centavosFatCont("1.5"), Currency(100)).rounded(2);
    out.liquido = r.valor - out.impostos.total();
    return out;
}

// Builds one selected grid line. The amount is in whole currency units, not cents, and the
// description carries the sector, so that a note built from several lines shows which ones went in
// and in what order.
LinhaPlanilha linhaFatCont(const QString& cliente, const QString& contrato, const QString& setor, int valor, int tipo = 1,
                    int tipoFat = 1)
{
    LinhaPlanilha l;
    l.cliente = cliente;
    l.contrato = contrato;
    l.setor = setor;
    l.valor = Currency(valor);
    l.tipo = tipo;
    l.tipoFat = tipoFat;
    l.descricao1 = QStringLiteral("Linha ") + setor;
    return l;
}

// Runs each test against a database prepared with contracts, an exchange rate and two folders, and
// builds requests that pass all the checks unless a test changes them.
class GeracaoFatCont : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        // Returning from the base SetUp does not stop this one, so a skip or a fatal failure there
        // has to be tested before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        // The contracts differ in what decides the amount: K1 names no currency, K2 is in reais,
        // K3 has a ceiling of 120 and K4 is in dollars.
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Moeda, valor_maximo_fat, valor_setor) VALUES "
                  "('K1', 'C1', 1, NULL, NULL, NULL), ('K2', 'C1', 1, 'R$', NULL, NULL), "
                  "('K3', 'C1', 1, 'R$', 120, 1), ('K4', 'C1', 1, 'USD', NULL, NULL)");
        // The requests ask for the rate of 1 February, while this one is dated 1 January. The
        // dollar cases come out at 5, so the rate of an earlier date has to be accepted.
        db().exec("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'USD', 5)",
                  {{"d", QDateTime(QDate(2026, 1, 1), QTime(0, 0))}});
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status) VALUES "
                  "('P1', 'P1', '1', 'C1', 'K1', 'S1', 'Ativa'), ('P2', 'P2', '2', 'C1', 'K1', 'S1', 'Ativa')");
    }

    // A request with valid dates, document and entry type. The profile is left unset, so the
    // client comes from the lines. Dates the user types are text with the day first; the filter
    // period is January 2026.
    PedidoFaturaContrato pedido(const QString& numdoc, std::vector<LinhaPlanilha> linhas)
    {
        PedidoFaturaContrato p;
        p.usuario = "ANA";
        p.agora = QDateTime(QDate(2026, 2, 2), QTime(9, 30));
        p.numdoc = numdoc;
        p.vencimento = "10/02/2026";
        p.competencia = "01/02/2026";
        p.tipolan = "VEN";
        p.dataCambio = QDate(2026, 2, 1);
        p.filtro.inicio = QDate(2026, 1, 1);
        p.filtro.fim = QDate(2026, 1, 31);
        p.selecionadas = std::move(linhas);
        // Counted from the moved-in vector: the parameter no longer holds the lines at this point.
        p.linhasPlanilha = int(p.selecionadas.size());
        // The generation gets its retention from this function, so the expected values below
        // depend only on its 1.5%.
        p.calculaRetencao = &retencaoFatContTeste;
        return p;
    }

    // The database assigns the folder ids, so tests look them up by code instead of assuming
    // numbers.
    int idPasta(const char* codigo)
    {
        return db().scalar("SELECT id_pasta FROM Rirod_Pastas WHERE Codigo_Comp = :c", {{"c", QString::fromLatin1(codigo)}})
            .toInt();
    }
    // Inserts a movement and returns its new key from the same statement. An empty invoice number
    // is stored as NULL, not as an empty string.
    int movimento(const char* pasta, int faturada = 0, const QString& fatura = {})
    {
        return db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, faturada, Fatura) VALUES (:p, :f, :n) RETURNING Ident",
                           {{"p", QString::fromLatin1(pasta)}, {"f", faturada}, {"n", fatura.isEmpty() ? QVariant() : QVariant(fatura)}})
            .toInt();
    }
    // Reads a single integer, be it a count or the value of one column such as faturada.
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
};

// Each case spoils one thing in a valid request and expects the exact message and the control to
// focus. The control name is empty when the refusal concerns the selection as a whole.
TEST_P(GeracaoFatCont, ChecksRefuseInOrderBeforeAnythingIsWritten)
{
    struct Caso {
        std::function<void(PedidoFaturaContrato&)> muda;
        const char* mensagem;
        const char* campo;
    };
    const Caso casos[] = {
        {[](PedidoFaturaContrato& p) { p.utilizaRodapeUnidade = true; },
         "O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado.\r"
         "Nesse caso, é obrigatória a seleção de uma unidade para prosseguir.",
         "dblUnidadeAFaturar"},
        {[](PedidoFaturaContrato& p) { p.vencimento = "31/02/2026"; }, "Data de Vencimento Incorreta.", "MaskEdit3"},
        {[](PedidoFaturaContrato& p) { p.competencia = "//"; }, "Data de Competência Incorreta.", "MaskEdit4"},
        {[](PedidoFaturaContrato& p) { p.perfil = "Orvane"; }, "Cliente precisa ser preenchido.", "Edit5"},
        {[](PedidoFaturaContrato& p) { p.numdoc = " "; }, "Documento precisa ser Preenchido.", "Edit26"},
        {[](PedidoFaturaContrato& p) { p.tipolan.clear(); }, "Tipo de lançamento precisa ser Preenchido.", "Edit30"},
        {[](PedidoFaturaContrato& p) { p.selecionadas.back().setor.clear(); }, "Será necessário informar um setor de custo.",
         "edtSetor"},
        {[](PedidoFaturaContrato& p) { p.desconto = "100,01"; }, "Desconto inválido.", "edtDesconto"},
        {[](PedidoFaturaContrato& p) { p.desconto = "abc"; }, "Desconto inválido.", "edtDesconto"},
        {[](PedidoFaturaContrato& p) { p.selecionadas.clear(); },
         "Necessário marcar pelo menos um lançamento para gerar o Contas a receber", ""},
        {[](PedidoFaturaContrato& p) { p.selecionadas.push_back(linhaFatCont("C2", "K1", "S1", 10)); },
         "As linhas selecionadas são de clientes diferentes. Selecione as linhas de um só cliente para gerar a conta.", ""},
        {[](PedidoFaturaContrato& p) {
             // Both lines get the same folder and the same rule, which would bill that folder
             // twice for 01/2026.
             p.fatMinimo = true;
             p.mesAno = "01/2026";
             for (LinhaPlanilha& l : p.selecionadas) {
                 l.idPasta = 7;
                 l.codigoPasta = "P7";
                 l.idFatMinimo = 3;
             }
         },
         "A pasta P7 aparece em mais de uma linha selecionada do faturamento mínimo de 01/2026. Selecione uma só linha "
         "por pasta.",
         ""},
    };
    for (const Caso& c : casos) {
        // Built anew for each case, since the case alters it. Two lines are needed: the sector
        // case clears only the last one, which shows that a single line without a sector is enough
        // for a refusal.
        PedidoFaturaContrato p = pedido("100", {linhaFatCont("C1", "K1", "S1", 100), linhaFatCont("C1", "K1", "S1", 50)});
        c.muda(p);
        const ResultadoFaturaContrato r = GeraFaturaContrato(db(), p);
        // Fatal, because the next checks dereference the refusal.
        ASSERT_TRUE(r.recusa) << c.mensagem;
        EXPECT_EQ(r.recusa->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(r.recusa->campo, QString::fromLatin1(c.campo));
    }
    // Orvane names the client on the panel and may mix clients.
    PedidoFaturaContrato orvane = pedido("101", {linhaFatCont("C1", "K1", "S1", 100), linhaFatCont("C2", "K1", "S1", 10)});
    orvane.perfil = "Orvane";
    orvane.clientePainel = "C1";
    EXPECT_FALSE(ChecaSelecaoFaturaContrato(orvane));
    // The count comes after all the refused requests, so it covers every one of them. The call
    // just above only checks the selection.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 0);
}

TEST_P(GeracaoFatCont, NewReceivableValues)
{
    struct Caso {
        const char* numdoc;
        std::vector<LinhaPlanilha> linhas;
        const char* desconto;
        const char* moedaFaturar; // empty: one currency
        const char* valor;
        const char* valorOr;
        const char* irrf;
        const char* moeda;
        const char* contrato;
        const char* centro;
    };
    // Document 201: 150 less 1.5% (2.25) is 147.75. Document 202: 200 is capped at 120, and 120
    // less 1.80 is 118.20. Document 204: the tax on 90 is 1.35, and 100 - 1.35 - 10 is 88.65.
    // Document 205: 100 reais at 5 are 20 dollars. Document 206: 10 dollars are 50 reais, less
    // 0.75.
    const Caso casos[] = {
        // Lines of one client under two contracts: the last line's contract and sector.
        {"201", {linhaFatCont("C1", "K1", "S1", 100), linhaFatCont("C1", "K2", "S2", 50)}, "0,00", "", "147.75", "150", "2.25", "R$", "K2", "S2"},
        // The ceiling: the net comes from the capped amount, Valor_Or keeps the amount before the cap.
        {"202", {linhaFatCont("C1", "K3", "S1", 100), linhaFatCont("C1", "K3", "S1", 100)}, "0,00", "", "118.20", "200", "1.80", "R$", "K3", "S1"},
        {"203", {linhaFatCont("C1", "K1", "S1", 100)}, "100,00", "", "0", "100", "0", "R$", "K1", "S1"},
        {"204", {linhaFatCont("C1", "K1", "S1", 100)}, "10,00", "", "88.65", "100", "1.35", "R$", "K1", "S1"},
        // Another currency to bill: converted, nothing retained.
        {"205", {linhaFatCont("C1", "K1", "S1", 100)}, "0,00", "USD", "20", "20", "0", "USD", "K1", "S1"},
        // A contract in dollars billed in reais: retained on the converted amount.
        {"206", {linhaFatCont("C1", "K4", "S1", 10)}, "0,00", "R$", "49.25", "50", "0.75", "R$", "K4", "S1"},
    };
    for (const Caso& c : casos) {
        // Every case has its own document number. A repeated one could find the receivable of an
        // earlier case and add to it.
        PedidoFaturaContrato p = pedido(QString::fromLatin1(c.numdoc), c.linhas);
        p.desconto = QString::fromUtf8(c.desconto);
        // Billing in several currencies is switched on only for the cases that name a currency;
        // the test looks at the first character of the literal.
        p.multiplasMoedas = *c.moedaFaturar != 0;
        p.moedaFaturar = QString::fromLatin1(c.moedaFaturar);
        const ResultadoFaturaContrato r = GeraFaturaContrato(db(), p);
        // Fatal, because the query below needs the key of the new receivable.
        ASSERT_TRUE(r.gerada) << c.numdoc << " " << r.erro.toStdString();
        // The wording follows the number of selected lines, although a single receivable is
        // created either way.
        EXPECT_EQ(r.mensagem, c.linhas.size() == 1 ? "Conta criada com sucesso." : "Contas criadas com sucesso.");
        db::Query q = db().select("SELECT Valor, Valor_Or, Irrf, Moeda, Contrato, NumDocOr, Centro, Status, Tipodoc, "
                                  "Dt_Progr FROM Rirod_ContaPR WHERE Cpr_ident = :id",
                                  {{"id", r.cprIdent}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.money("Valor"), centavosFatCont(c.valor)) << c.numdoc;
        EXPECT_EQ(q.money("Valor_Or"), centavosFatCont(c.valorOr)) << c.numdoc;
        EXPECT_EQ(q.money("Irrf"), centavosFatCont(c.irrf)) << c.numdoc;
        EXPECT_EQ(q.text("Moeda"), QString::fromLatin1(c.moeda)) << c.numdoc;
        EXPECT_EQ(q.text("Contrato"), QString::fromLatin1(c.contrato));
        EXPECT_EQ(q.text("NumDocOr"), QString::fromLatin1(c.contrato));
        EXPECT_EQ(q.text("Centro"), QString::fromLatin1(c.centro));
        EXPECT_EQ(q.toInt("Status"), 2);
        EXPECT_EQ(q.text("Tipodoc"), "FAT");
        // The typed 10/02/2026 is 10 February, day first, and the scheduled date starts out equal
        // to the due date.
        EXPECT_EQ(q.date("Dt_Progr"), QDate(2026, 2, 10));
    }
    // The receivables of the loop are not deleted, so one audit row for each of the six cases must
    // be there.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCPR' AND Operacao = 'Inserir' AND Par1 = 'PREV'"), 6);
}

// With the panel naming the client, the sector of the receivable is the history sector and not
// that of the last line: S6 must not appear in either case.
TEST_P(GeracaoFatCont, PanelClientInstallationTakesTheNotesSector)
{
    struct Caso {
        const char* numdoc;
        int tipoPrimeira;
        const char* centro;
    };
    // A line of kind 1 writes notes and leaves its sector; other kinds keep the earlier run's.
    const Caso casos[] = {{"501", 1, "S5"}, {"502", 5, "S0"}};
    for (const Caso& c : casos) {
        // The first line belongs to C2 and decides the sector through its kind. The second belongs
        // to the panel's client and has kind 5, so it leaves the sector alone.
        PedidoFaturaContrato p = pedido(QString::fromLatin1(c.numdoc),
                                        {linhaFatCont("C2", "K1", "S5", 10, c.tipoPrimeira), linhaFatCont("C1", "K1", "S6", 20, 5)});
        p.perfil = "Orvane";
        p.clientePainel = "C1";
        p.setorHistorico = "S0";
        const ResultadoFaturaContrato r = GeraFaturaContrato(db(), p);
        ASSERT_TRUE(r.gerada) << r.erro.toStdString();
        // The sector is also handed back in the result, equal to the one stored in the receivable.
        EXPECT_EQ(r.setorHistorico, QString::fromLatin1(c.centro));
        db::Query q = db().select("SELECT Cliente, Centro, Valor_Or, Moeda FROM Rirod_ContaPR WHERE Cpr_ident = :id",
                                  {{"id", r.cprIdent}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text("Cliente"), "C1");
        EXPECT_EQ(q.text("Centro"), QString::fromLatin1(c.centro));
        // The 10 of the first line is left out: the amount is 20, not 30.
        EXPECT_EQ(q.money("Valor_Or"), Currency(20));
        EXPECT_EQ(q.text("Moeda"), "R$");
    }
}

TEST_P(GeracaoFatCont, OpenReceivableGrowsByTheSelectionAndItsGrowthIsApportioned)
{
    struct Caso {
        const char* contrato;
        const char* valorOr;
        const char* valor;
    };
    // K1: 100 already there plus 60 and 40 make 200, less 3 of tax is 197. K3: the same 200 is
    // capped at 120, less 1.80 is 118.20, so the ceiling applies to the grown total and not to the
    // addition alone.
    const Caso casos[] = {{"K1", "200", "197"}, {"K3", "120", "118.20"}};
    for (const Caso& c : casos) {
        // Both cases use document 300, so the rows of the previous case must go first. The
        // apportionment rows are deleted before the receivables they point to.
        db().exec("DELETE FROM Rirod_Rateio_CPR_Setor");
        db().exec("DELETE FROM Rirod_ContaPR");
        // An open receivable that agrees with the request in document, client, entry type and due
        // date. Its net of 98.5 is 100 less 1.5%, the state an earlier generation would have left.
        const int aberta = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, Tipolan, Dt_Vencim, "
                                       "Status, Valor, Valor_Or, Obs, Unidade) VALUES ('FAT', '300', 'C1', 'R', 'S1', 'VEN', "
                                       ":vencim, 0, 98.5, 100, 'antes', 'U1') RETURNING Cpr_ident",
                                       {{"vencim", QDateTime(QDate(2026, 2, 10), QTime(0, 0))}})
                                 .toInt();
        // S9 is a sector that no selected line uses, so this earlier row can be told apart from
        // the new ones.
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S9', 98.5, :id)", {{"id", aberta}});
        PedidoFaturaContrato p =
            pedido("300", {linhaFatCont("C1", QString::fromLatin1(c.contrato), "S2", 60), linhaFatCont("C1", QString::fromLatin1(c.contrato), "S1", 40)});
        p.rateioSetor = true;
        // Linking is switched on and the first line names a folder, so the absence of links
        // checked at the end comes from the receivable having existed before.
        p.vinculaPastas = true;
        p.umPorProcesso = true;
        p.selecionadas.front().codigoPasta = "P1";
        const ResultadoFaturaContrato r = GeraFaturaContrato(db(), p);
        ASSERT_TRUE(r.gerada) << r.erro.toStdString();
        EXPECT_TRUE(r.existente);
        EXPECT_EQ(r.cprIdent, aberta);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), 1);
        db::Query q = db().select("SELECT Valor, Valor_Or, Obs FROM Rirod_ContaPR");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.money("Valor_Or"), centavosFatCont(c.valorOr)) << c.contrato;
        EXPECT_EQ(q.money("Valor"), centavosFatCont(c.valor)) << c.contrato;
        // The old note is kept, and the descriptions follow it in the order of the lines, not of
        // the sectors.
        EXPECT_EQ(q.text("Obs"), "antes\r / Linha S2 / Linha S1");
        // The earlier row stays; this selection's sectors share the growth.
        const Currency crescimento = centavosFatCont(c.valor) - centavosFatCont("98.5");
        // The new rows share only the growth: 197 - 98.50 = 98.50 for K1 and 118.20 - 98.50 =
        // 19.70 for K3. Apportioning the whole new net would count the earlier 98.50 twice.
        EXPECT_EQ(Currency::fromVariant(db().scalar("SELECT SUM(Valor_R) FROM Rirod_Rateio_CPR_Setor WHERE Setor <> 'S9'")),
                  crescimento);
        // The row of S9 plus one each for S2 and S1.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Rateio_CPR_Setor"), 3);
        // A grown receivable gets no folder links.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FatProc_Assoc"), 0);
    }
}

TEST_P(GeracaoFatCont, MinimumLinesLinkFoldersAndRecordTheirMonths)
{
    // Both lines fall under the same rule and month. They are accepted because each one gets a
    // different folder in the loop below.
    PedidoFaturaContrato p = pedido("400", {linhaFatCont("C1", "K1", "S1", 100, 0, 13), linhaFatCont("C1", "K1", "S1", 80, 0, 13)});
    p.fatMinimo = true;
    p.mesAno = "02/2026";
    p.vinculaPastas = true;
    const char* pastas[] = {"P1", "P2"};
    for (int i = 0; i < 2; ++i) {
        p.selecionadas[size_t(i)].idPasta = idPasta(pastas[i]);
        p.selecionadas[size_t(i)].idFatMinimo = 5;
        // Differs from the line amounts of 100 and 80, so the two amount columns cannot be
        // confused.
        p.selecionadas[size_t(i)].valorOr = Currency(120);
    }
    p.selecionadas[1].fatSaldo = true;
    const ResultadoFaturaContrato r = GeraFaturaContrato(db(), p);
    ASSERT_TRUE(r.gerada) << r.erro.toStdString();
    db::Query m = db().select("SELECT Cpr_Ident, MesAnoFat, Cancelada, FatSaldo, Valor, ValorOr FROM Rirod_FatMinimo_CPR "
                              "ORDER BY Id_Pasta");
    int n = 0;
    while (m.next()) {
        EXPECT_EQ(m.toInt("Cpr_Ident"), r.cprIdent);
        EXPECT_EQ(m.text("MesAnoFat"), "02/2026");
        EXPECT_EQ(m.toInt("Cancelada"), 0);
        // Rows come ordered by folder id, and P1 was inserted before P2, so the second row is the
        // line marked as a balance.
        EXPECT_EQ(m.toInt("FatSaldo"), n == 1 ? 1 : 0);
        EXPECT_EQ(m.money("ValorOr"), Currency(120));
        ++n;
    }
    EXPECT_EQ(n, 2);
    db::Query v = db().select("SELECT Codigo_Comp, TipoFat, IdentProcMov, DataIniFat, DataFimFat, StatusFatura, Usuario "
                              "FROM Rirod_FatProc_Assoc ORDER BY Codigo_Comp");
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.text("Codigo_Comp"), "P1");
    EXPECT_EQ(v.text("TipoFat"), "Faturamento mínimo garantido");
    // These lines come from a folder and a month, not from a movement, so the link has none to
    // name.
    EXPECT_TRUE(v.isNull("IdentProcMov"));
    // The period of the link is the whole billed month, 02/2026, and not the January period of the
    // request's filter.
    EXPECT_EQ(v.date("DataIniFat"), QDate(2026, 2, 1));
    EXPECT_EQ(v.date("DataFimFat"), QDate(2026, 2, 28));
    EXPECT_EQ(v.text("StatusFatura"), "Ativa");
    EXPECT_EQ(v.text("Usuario"), "ANA");
    // One link for each folder: a second row is there and a third is not.
    ASSERT_TRUE(v.next());
    EXPECT_FALSE(v.next());
    // The same folder, rule and month cannot be billed again while not cancelled.
    EXPECT_THROW(db().exec("INSERT INTO Rirod_FatMinimo_CPR (Cpr_Ident, Id_Pasta, MesAnoFat, Cancelada, FatSaldo, "
                           "Id_FatMinimo, Valor, ValorOr) VALUES (1, :p, '02/2026', 0, 0, 5, 1, 1)",
                           {{"p", idPasta("P1")}}),
                 std::exception);
}

// The database is made to refuse the link of P2. By then other writes of the same generation have
// been made, and all of them must be undone together.
TEST_P(GeracaoFatCont, FailureAtTheSecondLinkLeavesNothing)
{
    // Only P2 is refused, so the link of P1 goes through first. SQLite can raise the error inside
    // the trigger, while PostgreSQL needs a trigger function for it.
    if (engine() == Engine::SQLite)
        db().execBatch("CREATE TRIGGER falha_vinculo BEFORE INSERT ON Rirod_FatProc_Assoc WHEN NEW.Codigo_Comp = 'P2' "
                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END");
    else
        db().execBatch("CREATE FUNCTION falha_vinculo() RETURNS trigger AS $$ BEGIN IF NEW.Codigo_Comp = 'P2' THEN "
                       "RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
                       "CREATE TRIGGER falha_vinculo BEFORE INSERT ON Rirod_FatProc_Assoc FOR EACH ROW EXECUTE FUNCTION "
                       "falha_vinculo()");
    // A movement already marked as billed on document 700, the number this request uses. The
    // failed run must leave that mark in place.
    const int anterior = movimento("P1", 1, "700");
    const int novo = movimento("P2");
    // The three lines take different routes: a line of kind 1, which writes notes on its folder;
    // one tied to a movement, whose link fails; and one for a guaranteed minimum.
    LinhaPlanilha l1 = linhaFatCont("C1", "K1", "S1", 100, 1, 1);
    l1.codigoPasta = "P1";
    LinhaPlanilha l2 = linhaFatCont("C1", "K1", "S1", 50, 6, 9);
    l2.codigoPasta = "P2";
    l2.identProcMov = novo;
    LinhaPlanilha l3 = linhaFatCont("C1", "K1", "S1", 30, 0, 13);
    l3.idPasta = idPasta("P1");
    l3.idFatMinimo = 5;
    PedidoFaturaContrato p = pedido("700", {l1, l2, l3});
    p.perfil = "Orvane";
    p.clientePainel = "C1";
    // Every optional step is switched on, so that the rollback has links, marks and apportionment
    // to cover.
    p.vinculaPastas = true;
    p.umPorProcesso = true;
    p.marcaMovimentos = true;
    p.rateioSetor = true;
    const ResultadoFaturaContrato r = GeraFaturaContrato(db(), p);
    EXPECT_FALSE(r.gerada);
    // The user gets the general message; the text raised by the trigger does not appear in it.
    EXPECT_EQ(r.erro, "Houve um erro ao inserir a conta. Verifique se existe uma conta com mesmo numero de documento.");
    // The audit table is included: an entry about a receivable that does not exist must not
    // survive the failure.
    for (const char* tabela : {"Rirod_ContaPR", "Rirod_FatProc_Assoc", "Rirod_Rateio_CPR_Setor", "Rirod_AUDIT"})
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QString::fromLatin1(tabela))), 0) << tabela;
    // Notes are written on existing folder rows, so counting the rows would not reveal a leftover;
    // the column has to be empty.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE Anotacao_relatorio IS NOT NULL"), 0);
    // The marks are as before the call: the earlier movement still billed, the new one still free.
    EXPECT_EQ(conta(QStringLiteral("SELECT faturada FROM Rirod_ProcMov WHERE Ident = %1").arg(anterior)), 1);
    EXPECT_EQ(conta(QStringLiteral("SELECT faturada FROM Rirod_ProcMov WHERE Ident = %1").arg(novo)), 0);
}

// The first generation finishes before the second starts on the other connection. The second must
// notice the committed invoice and refuse, once through the movement and once through the folder
// and month.
TEST_P(GeracaoFatCont, TwoConnectionsBillingTheSameMovementOrMonthMakeOneInvoice)
{
    const int mov = movimento("P1");
    LinhaPlanilha porMovimento = linhaFatCont("C1", "K1", "S1", 50, 6, 9);
    porMovimento.identProcMov = mov;
    LinhaPlanilha porMes = linhaFatCont("C1", "K1", "S1", 50, 0, 13);
    porMes.idPasta = idPasta("P1");
    porMes.idFatMinimo = 5;
    struct Caso {
        LinhaPlanilha linha;
        bool minimo;
        const char* erro;
    };
    // The %1 is filled in at the comparison: the movement's key in the first message, the folder's
    // id in the second.
    const Caso casos[] = {
        {porMovimento, false, "A movimentação %1 já foi faturada por outro usuário."},
        {porMes, true, "O mês 03/2026 da pasta %1 já foi faturado por outro usuário."},
    };
    db::Database outra = secondConnection();
    int n = 0;
    for (const Caso& c : casos) {
        // The first user gets documents 800 and 801, the second 900 and 901. With equal numbers
        // the second request could be taken as an addition to the first receivable instead of a
        // conflict.
        PedidoFaturaContrato p = pedido(QString::number(800 + n), {c.linha});
        p.marcaMovimentos = true;
        p.fatMinimo = c.minimo;
        p.mesAno = "03/2026";
        ASSERT_TRUE(GeraFaturaContrato(db(), p).gerada);
        p.numdoc = QString::number(900 + n);
        const ResultadoFaturaContrato r = GeraFaturaContrato(outra, p);
        EXPECT_FALSE(r.gerada);
        // Only the beginning is compared, so the message may go on after this sentence.
        EXPECT_TRUE(r.erro.startsWith(QString::fromUtf8(c.erro).arg(c.minimo ? QString::number(idPasta("P1"))
                                                                              : QString::number(mov))))
            << r.erro.toStdString();
        ++n;
        // The counter has just been raised, so one receivable is expected after the first case and
        // two after the second: each pair of attempts adds exactly one.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR"), n);
    }
    // The movement keeps the number of the invoice that succeeded; the refused 900 did not
    // overwrite it.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Fatura FROM Rirod_ProcMov WHERE Ident = %1").arg(mov)).toString(), "800");
}

// Supplies the engines for the parameterised tests above, which would not run without it. The
// tests below use no database and are plain ones.
LAVRIX_INSTANTIATE_DB_TEST(GeracaoFatCont);

TEST(RateioSetorFatCont, SharesAddUpToTheReceivablesValue)
{
    // Builds sector totals from pairs of sector and whole amount, leaving the middle field at its
    // default.
    auto setores = [](std::initializer_list<std::pair<const char*, int>> l) {
        SetoresCPR out;
        for (auto [setor, valor] : l) out.push_back({QString::fromLatin1(setor), {}, Currency(valor)});
        return out;
    };
    struct Caso {
        SetoresCPR entrada;
        const char* valor;
        std::vector<std::pair<const char*, const char*>> esperado;
    };
    // Three equal sectors sharing 100 get 33.33 each, and the last one takes the remaining cent.
    // For 90 over 50, 30 and 20, S1 gets 45 and the blank sector's 27 joins the 18 of S2. When all
    // the weights are zero the value is split evenly, and a value of zero or less yields no rows.
    const Caso casos[] = {
        {setores({{"S1", 80}}), "98.50", {{"S1", "98.50"}}},
        {setores({{"S1", 10}, {"S2", 10}, {"S3", 10}}), "100", {{"S1", "33.33"}, {"S2", "33.33"}, {"S3", "33.34"}}},
        // A blank sector's share goes to the receivable's sector (S2).
        {setores({{"S1", 50}, {"", 30}, {"S2", 20}}), "90", {{"S1", "45"}, {"S2", "45"}}},
        {setores({{"", 30}}), "10", {{"S2", "10"}}},
        {setores({{"S1", 0}, {"S3", 0}}), "10", {{"S1", "5"}, {"S3", "5"}}},
        {setores({{"S1", 80}}), "0", {}},
        {setores({{"S1", 80}}), "-5", {}},
    };
    for (const Caso& c : casos) {
        // S2 is passed as the receivable's own sector, which receives the blank shares even when
        // no line names it, as in the case with a single blank entry.
        const SetoresCPR r = CalculaVlLiquidoSetor(c.entrada, centavosFatCont(c.valor), QStringLiteral("S2"));
        // Fatal, because the loop uses the same index for the expected list.
        ASSERT_EQ(r.size(), c.esperado.size()) << c.valor;
        for (std::size_t i = 0; i < r.size(); ++i) {
            EXPECT_EQ(r[i].setor, QString::fromLatin1(c.esperado[i].first));
            EXPECT_EQ(r[i].valor, centavosFatCont(c.esperado[i].second)) << c.valor << " " << i;
        }
    }
}

TEST(RateioSetorFatCont, TotalsKeepTheOrderOfFirstAppearance)
{
    // S2 appears twice with another sector in between: its second amount joins the first entry, 10
    // + 7 = 17. Sorting by name would put S1 first. The order matters to the apportionment, where
    // the last sector takes the rounding difference.
    const SetoresCPR r = TotalizaSetorCPR({linhaFatCont("C1", "K1", "S2", 10), linhaFatCont("C1", "K1", "S1", 5), linhaFatCont("C1", "K1", "S2", 7)});
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].setor, "S2");
    EXPECT_EQ(r[0].valor, Currency(17));
    EXPECT_EQ(r[1].valor, Currency(5));
}

} // namespace
} // namespace lavrix::test
