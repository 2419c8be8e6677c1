// "&Gerar CPR" of a reimbursement invoice after its checks, on both engines:
// three expenses in two sectors, one receivable per sector or one
// apportioned, the discount's percentage and history line, the number
// series, an earlier cancelled link, a failing receivable insert, a net too
// wide for the screen's field, and a second connection over the same
// expenses.
#include "expensesfixture.h"

#include "expenses/data/geracaofaturadebdados.h"
#include "expenses/rules/ajustefaturadeb.h"
#include "expenses/rules/geracaofaturadeb.h"

namespace lavrix::test {
namespace {

using namespace lavrix::expenses;

// Starts a test from three open expenses of client C1, one of 400 in sector S1 and two of 300 in
// S2, and from two number counters. The helpers build a request that matches those rows and read
// the resulting receivables back as text, so a test changes a few fields and compares whole lists.
class GeracaoFaturaDebTest : public ExpensesTest {
protected:
    void SetUp() override
    {
        // The base prepares the database first. A skip or a fatal failure in there returns just
        // from the base's own SetUp, so without the check below the inserts would still run on a
        // database that isn't ready.
        ExpensesTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Um SA'), ('C2', 'Dois', 'Dois SA')");
        // The counters hold the last number used and are set far apart, so an invoice's number
        // tells its series: 101 comes from Notaf, 8 from numfatura_deb.
        db().exec("UPDATE Rirod_Default_ SET Notaf = 100, numfatura_deb = 7");
        // The list's type is spelled out because a range-for can't deduce one from nested braces.
        for (const auto& [n, setor, valor] : std::initializer_list<std::tuple<int, const char*, int>>{
                 {1, "S1", 400}, {2, "S2", 300}, {3, "S2", 300}})
            db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, Setor, ValorT, Hist) VALUES "
                      "(:n, 'C1', 'ANA', :d, 0, :s, :v, 'h')",
                      {{"n", n}, {"d", dia(3, 10)}, {"s", QString::fromLatin1(setor)}, {"v", valor}});
    }
    // Builds the request by hand, without reading the table, so its groups must agree with the
    // rows of SetUp: expense 1 gives S1 its 400, expenses 2 and 3 give S2 300 + 300 = 600. Gross
    // and net both start at 1000, that is, without a discount.
    PedidoFaturaDeb pedido(bool comRateio)
    {
        PedidoFaturaDeb p;
        p.usuario = "ANA";
        // A fixed clock: the history lines compared in the tests carry this day as 01/04/2026.
        p.agora = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
        p.grupos = {{"C1", "S1", Currency(400), {1}}, {"C1", "S2", Currency(600), {2, 3}}};
        p.debites = {1, 2, 3};
        p.totalBruto = 1000;
        p.valorLiquido = 1000;
        p.comRateio = comRateio;
        p.centroPadrao = "CG";
        p.clienteDebite = "C1";
        p.tipolan = "REEMB";
        p.numDocOr = "K1";
        // The contract is looked up through a callback by client. Its prefix makes K-C1 in the
        // Contrato column distinct from the K1 that goes to NumDocOr.
        p.contrato = [](const QString& cliente) { return "K-" + cliente; };
        p.vencimento = p.competencia = QDate(2026, 4, 10);
        p.textoRecibo = "referente a reembolso de despesas.";
        p.textoFatura = "Fatura";
        p.moedaTextos = "R$";
        return p;
    }
    // One line per receivable, its columns joined by bars in the order of the SELECT. The discount
    // is printed with four decimals because it is a percentage, the amounts with two. Sorting by
    // Cpr_ident gives both engines the same order, which the list comparisons depend on.
    QStringList receitas()
    {
        QStringList l;
        db::Query q = db().select("SELECT Tipodoc, Numdoc, Centro, Valor, Valor_Or, Desconto, Ident_Rate, Tipo, Contrato, "
                                  "NumDocOr, Status FROM Rirod_ContaPR ORDER BY Cpr_ident");
        while (q.next())
            l << QStringList{q.text("Tipodoc"), q.text("Numdoc"), q.text("Centro"), q.money("Valor").toString(2),
                             q.money("Valor_Or").toString(2), q.money("Desconto").toString(4), q.text("Ident_Rate"),
                             q.text("Tipo"), q.text("Contrato"), q.text("NumDocOr"), q.text("Status")}
                     .join("|");
        return l;
    }
};

// Without apportionment the two sector groups become two receivables that share one invoice
// number, and the expenses are linked to the receivable of their own sector.
TEST_P(GeracaoFaturaDebTest, UmaReceitaPorSetorVinculadaAosSeusDebites)
{
    const ResultadoFaturaDeb r = GeraFaturaDeb(db(), pedido(false));
    ASSERT_TRUE(r.gerada) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(r.numero, "101");
    EXPECT_EQ(r.totalLiquido, Currency(1000));
    EXPECT_EQ(receitas(), (QStringList{"FAT|101|S1|400.00|400.00|0.0000|0|R|K-C1|K1|2",
                                       "FAT|101|S2|600.00|600.00|0.0000|0|R|K-C1|K1|2"}));
    // An entry reads as expense number, then the centre of the receivable it is linked to. Here 2
    // and 3 follow S2; in the apportioned test below they show S1, the centre of the single
    // receivable.
    EXPECT_EQ(VinculosAtivosDeb(db()), (QStringList{"1=S1", "2=S2", "3=S2"}));
    // Both text rows carry the net of the whole invoice, 1000, and not the 400 or 600 of their
    // sector.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Textos_Fatura WHERE Valor_Liquido = 1000"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE Status = 1 AND Fatura = '101'"), 3);
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 101);
    EXPECT_TRUE(db().scalar("SELECT Hist FROM Rirod_Debite WHERE Numero = 1").toString().startsWith("h\rDebite Faturado em 01/04/2026"));
    EXPECT_TRUE(prompts.texts().contains("Fatura Numero 101 gerada com sucesso"));
    // Counts the opening and the success entry together, both filed under the number 101. The next
    // count expects one insert entry per receivable.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao IN ('inicio', 'Sucesso') AND Par1 = '101'"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Inserir'"), 2);
}

// A discount of 100 on 1000 is 10 %. The one receivable takes the first group's centre S1, keeps
// 1000 as its original value and is worth 900; the sectors survive only as apportionment rows.
TEST_P(GeracaoFaturaDebTest, UmaReceitaRateadaComDescontoDeDezPorCento)
{
    PedidoFaturaDeb p = pedido(true);
    // Discount and net are set together, as the request carries both: 1000 - 100 = 900.
    p.valorDesconto = 100;
    p.valorLiquido = 900;
    const ResultadoFaturaDeb r = GeraFaturaDeb(db(), p);
    ASSERT_TRUE(r.gerada) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(receitas(), (QStringList{"FAT|101|S1|900.00|1000.00|10.0000|1|R|K-C1|K1|2"}));
    db::Query q = db().select("SELECT Setor, Valor_R FROM Rirod_Rateio_CPR_Setor ORDER BY Setor");
    QStringList linhas;
    while (q.next()) linhas << q.text("Setor") + "=" + q.money("Valor_R").toString(2);
    // The discount is spread in proportion: 400 less 10 % is 360, 600 less 10 % is 540, and the
    // two shares add up to the net of 900.
    EXPECT_EQ(linhas, (QStringList{"S1=360.00", "S2=540.00"}));
    EXPECT_EQ(VinculosAtivosDeb(db()), (QStringList{"1=S1", "2=S1", "3=S1"}));
    const QString historico = db().scalar("SELECT Historico FROM Rirod_ContaPR").toString();
    // The history writes the percentage with a decimal comma and four places, unlike the text of
    // the amounts read by receitas().
    EXPECT_TRUE(historico.contains("Desconto concedido de 10,0000 %")) << historico.toStdString();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Textos_Fatura WHERE Valor_Desconto = 100 AND Valor_Liquido = 900"), 1);
}

// The groups are billed to C2 while the expenses still belong to C1. The history line naming the
// original client has one space after "Debites" when apportioned and two when billed per sector;
// the test pins both, so neither may be evened out.
TEST_P(GeracaoFaturaDebTest, OutroClienteEscreveAsDuasGrafias)
{
    for (bool comRateio : {true, false}) {
        // Dropping the links and reopening the expenses lets the second pass bill the same three.
        // The first pass's receivable stays, which is why the history is read in descending
        // Cpr_ident order.
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("UPDATE Rirod_Debite SET Status = 0");
        PedidoFaturaDeb p = pedido(comRateio);
        for (auto& g : p.grupos) g.cliente = "C2";
        p.outroCliente = true;
        p.nomeClienteDebite = "Um";
        ASSERT_TRUE(GeraFaturaDeb(db(), p).gerada);
        const QString h = db().scalar("SELECT Historico FROM Rirod_ContaPR ORDER BY Cpr_ident DESC").toString();
        EXPECT_TRUE(h.contains(comRateio ? "\r\nDebites originais pertencem ao cliente C1 - Um"
                                         : "\r\nDebites  originais pertencem ao cliente C1 - Um"))
            << h.toStdString();
        EXPECT_TRUE(db().scalar("SELECT Hist FROM Rirod_Debite WHERE Numero = 2").toString().endsWith("\rFaturado para o cliente: C2 - Dois"));
    }
    // Two entries for two invoices, although the invoices make three receivables between them: one
    // apportioned and two per sector.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'FAtpara' AND Cliente = 'C2'"), 2);
}

// The profile's settings and the ultimaFatDeb flag together choose the counter and the document
// type. For "Ulmo-SP" the flag alone moves the invoice from 101 with FAT to 8 with FATDEB.
TEST_P(GeracaoFaturaDebTest, SeriesDeNumeracao)
{
    struct Caso {
        const char* perfil;
        bool ultimaFatDeb;
        const char* numero;
        const char* tipoDoc;
    };
    const Caso casos[] = {{"Padrao", false, "101", "FAT"}, {"Ulmo-SP", false, "101", "FAT"}, {"Ulmo-SP", true, "8", "FATDEB"},
                          {"Orvane", false, "8", "SRD"},   {"Galvor", false, "8", "SRD"}};
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("UPDATE Rirod_Debite SET Status = 0");
        // Both counters go back before each case, since the expected numbers and the sum checked
        // below assume 100 and 7.
        db().exec("UPDATE Rirod_Default_ SET Notaf = 100, numfatura_deb = 7");
        const NumeracaoFaturaDeb n = NumeracaoDaFaturaDeb(ajusteFaturaDeb(c.perfil), c.ultimaFatDeb);
        PedidoFaturaDeb p = pedido(true);
        p.contador = n.contador;
        p.tipoDoc = n.tipoDoc;
        const ResultadoFaturaDeb r = GeraFaturaDeb(db(), p);
        ASSERT_TRUE(r.gerada) << c.perfil;
        EXPECT_EQ(r.numero, c.numero) << c.perfil;
        EXPECT_EQ(db().scalar("SELECT Tipodoc FROM Rirod_ContaPR").toString(), c.tipoDoc) << c.perfil;
        // The counters start at 100 + 7 = 107, so 108 means that they advanced by one in total.
        // Which one moved is already told by the number checked above.
        EXPECT_EQ(conta("SELECT Notaf + numfatura_deb FROM Rirod_Default_"), 108) << c.perfil;
    }
    // The central's reserved number leaves both counters alone.
    db().exec("UPDATE Rirod_Debite SET Status = 0");
    PedidoFaturaDeb p = pedido(true);
    p.numeroReservado = 555;
    EXPECT_EQ(GeraFaturaDeb(db(), p).numero, "555");
    // The last case, "Galvor", drew from numfatura_deb, so Notaf still stood at its reset value of
    // 100 before the reserved number was used.
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 100);
}

// The request repeats the contract, client, account and date of the central's row inserted here.
// Two sector receivables are made, yet there is a single central row, which must end as billed
// with the invoice's number in NumDoc.
TEST_P(GeracaoFaturaDebTest, ModoCentralMarcaALinhaDaCentralPorReceita)
{
    db().exec("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, Conta) VALUES "
              "(:d, 'K1', 'C1', 'D', 0, 'CX1')",
              {{"d", QDateTime(QDate(2026, 3, 31), QTime(0, 0))}});
    PedidoFaturaDeb p = pedido(false);
    p.modoCentral = true;
    p.contratoCentral = "K1";
    p.clienteCentral = "C1";
    p.contaSaldo = "CX1";
    p.portador = "CX1";
    p.dataCentral = QDateTime(QDate(2026, 3, 31), QTime(0, 0));
    ASSERT_TRUE(GeraFaturaDeb(db(), p).gerada);
    EXPECT_EQ(db().scalar("SELECT NumDoc FROM Rirod_CentralFat WHERE Faturado = 1").toString(), "101");
    // The bearer account reaches both sector receivables.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Portador = 'CX1'"), 2);
}

// Expense 1 is open, with status 0, but has an active link to receivable 999, which doesn't exist.
// Such a leftover must not block the billing: it is kept and marked Cancelada, and the new link
// takes its place among the active ones.
TEST_P(GeracaoFaturaDebTest, VinculoDeFaturaCanceladaDaLugarAoNovo)
{
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Status_Fatura) VALUES (999, 1, 'Ativo')");
    ASSERT_TRUE(GeraFaturaDeb(db(), pedido(false)).gerada);
    EXPECT_EQ(db().scalar("SELECT Status_Fatura FROM Rirod_Faturamento_Assoc WHERE Cpr_Ident = 999").toString(), "Cancelada");
    EXPECT_EQ(VinculosAtivosDeb(db()), (QStringList{"1=S1", "2=S2", "3=S2"}));
}

// A statement of the generation that fails: a trigger on the table and event.
void falhaNaTabelaDeb(db::Database& db, db::Engine engine, const QString& tabela, const QString& evento)
{
    // SQLite holds the failing statement in the trigger's own body, while the other engine needs a
    // function created first, hence a batch of two statements. The names are fixed, so a caller
    // must drop the trigger before asking for the next one.
    if (engine == db::Engine::SQLite)
        db.exec(QString("CREATE TRIGGER TR_Falha_Deb BEFORE %1 ON %2 BEGIN SELECT RAISE(ABORT, 'falha'); END").arg(evento, tabela));
    else
        db.execBatch(QString("CREATE FUNCTION fn_falha_deb() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ "
                             "LANGUAGE plpgsql; CREATE TRIGGER tr_falha_deb BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION "
                             "fn_falha_deb();")
                         .arg(evento, tabela));
}

// Makes three different writes of the generation fail in turn: the receivable, the link and the
// expense's status. Whatever was written before the failing step must be gone afterwards,
// including the advance of the counter.
TEST_P(GeracaoFaturaDebTest, CadaFalhaNaoDeixaNadaEscrito)
{
    struct Caso {
        const char* tabela;
        const char* evento;
        const char* mensagem;
        const char* auditoria;
        const char* clienteAuditoria;
        const char* par2;
    };
    const Caso casos[] = {
        {"Rirod_ContaPR", "INSERT", "Houve um erro ao gerar Contas a Receber. Operação cancelada.", "ERRGravaCPR", "C1", "101"},
        {"Rirod_Faturamento_Assoc", "INSERT", "Erro ao vincular Debite com a Fatura gerada.", "ERRAssoc", "C1", "101"},
        {"Rirod_Debite", "UPDATE", "Impossivel atualizar status dos Debites. Processo cancelado.", "ERRGravaDEB", "C1", ""},
    };
    for (const Caso& c : casos) {
        falhaNaTabelaDeb(db(), engine(), c.tabela, c.evento);
        // The messages are compared below as an exact list, so those of the previous case have to
        // go first.
        prompts.clear();
        const ResultadoFaturaDeb r = GeraFaturaDeb(db(), pedido(false));
        EXPECT_FALSE(r.gerada) << c.tabela;
        // The order counts: the message of the step that failed, then the general one that no
        // invoice was made.
        EXPECT_EQ(prompts.texts(), (QStringList{QString::fromUtf8(c.mensagem), "Erro no faturamento. Fatura não foi gerada!"}))
            << c.tabela;
        for (const char* tabela : {"Rirod_ContaPR", "Rirod_Faturamento_Assoc", "Rirod_Textos_Fatura", "Rirod_Rateio_CPR_Setor"})
            EXPECT_EQ(conta(QString("SELECT COUNT(*) FROM %1").arg(tabela)), 0) << c.tabela << " " << tabela;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE Status <> 0"), 0) << c.tabela;
        // The first two cases got as far as number 101, as their audit entries show, yet the
        // counter is back at 100 and the number can be used again.
        EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 100) << c.tabela;
        // The error entry must outlive the rollback that empties the other tables. COALESCE lets a
        // NULL Par2 match the empty text expected for the failing status update.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = :o AND Cliente = :c AND COALESCE(Par2, '') = :p",
                        {{"o", QString::fromLatin1(c.auditoria)}, {"c", QString::fromLatin1(c.clienteAuditoria)},
                         {"p", QString::fromLatin1(c.par2)}}),
                  1)
            << c.tabela;
        // Without the drop the next case couldn't create its trigger under the same name, and this
        // one would go on failing. On the second engine the trigger goes before the function,
        // because it depends on it.
        if (engine() == db::Engine::SQLite)
            db().exec("DROP TRIGGER TR_Falha_Deb");
        else
            db().execBatch("DROP TRIGGER tr_falha_deb ON " + QString::fromLatin1(c.tabela) + "; DROP FUNCTION fn_falha_deb();");
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Rollback'"), 3);
    // Entries of work that was undone must not remain, so after three failed runs there is neither
    // an opening nor an insert entry.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao IN ('inicio', 'Inserir')"), 0);
}

// Amounts are given in the base currency and stored after the conversion, here a division by 4:
// 400 and 600 become originals of 100 and 150, and less 10 % they are worth 90 and 135.
TEST_P(GeracaoFaturaDebTest, ValoresConvertidosParaAMoedaDaReceita)
{
    PedidoFaturaDeb p = pedido(false);
    p.moeda = p.moedaTextos = "US$";
    p.valorDesconto = 100;
    p.valorLiquido = 900;
    p.converte = [](const Currency& v) { return v / Currency(4); };
    ASSERT_TRUE(GeraFaturaDeb(db(), p).gerada);
    QStringList l;
    db::Query q = db().select("SELECT Moeda, Valor, Valor_Or FROM Rirod_ContaPR ORDER BY Cpr_ident");
    while (q.next()) l << q.text("Moeda") + " " + q.money("Valor").toString(2) + " " + q.money("Valor_Or").toString(2);
    EXPECT_EQ(l, (QStringList{"US$ 90.00 100.00", "US$ 135.00 150.00"}));
    // The first receivable's texts hold figures of the whole invoice, converted too: the discount
    // is 100 / 4 = 25 and the net 900 / 4 = 225, which equals 90 + 135.
    const TextosFaturaDeb t = LeTextosFaturaDeb(db(), db().scalar("SELECT MIN(Cpr_ident) FROM Rirod_ContaPR").toInt());
    EXPECT_EQ(t.valorDesconto, Currency(25));
    EXPECT_EQ(t.valorLiquido, Currency::parse(u"225").value());
    EXPECT_EQ(t.moeda, "US$");
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR").toString().startsWith("Faturado usando US$ em 01/04/2026"));
}

// Truncating 300 000,005 - 100 = 299 900,005 gives 299 900,00. The shares are about 99 966,6717
// and 199 933,3333, cut to 99 966,67 and 199 933,33, which add up to that net without a cent left
// over.
TEST_P(GeracaoFaturaDebTest, DescontoEmCentavosComTruncamentoSomaOLiquido)
{
    // 100 000,005 and 200 000,00 with a discount of 100,00 under truncation:
    // the net is 299 900,00 in both modes, and the parts add up to it.
    const auto valor = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    for (bool comRateio : {true, false}) {
        // The receivables and shares are compared as whole tables, so the rows of the first pass
        // would spoil the second.
        db().exec("DELETE FROM Rirod_Rateio_CPR_Setor");
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_Textos_Fatura");
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("UPDATE Rirod_Debite SET Status = 0");
        PedidoFaturaDeb p = pedido(comRateio);
        p.grupos = {{"C1", "S1", valor("100000.005"), {1}}, {"C1", "S2", Currency(200000), {2, 3}}};
        p.totalBruto = valor("300000.005");
        // valorLiquido keeps the 1000 of pedido(), so the expected net of 299 900 rests on the
        // gross and this discount.
        p.valorDesconto = 100;
        p.arredondamento = 2;
        const ResultadoFaturaDeb r = GeraFaturaDeb(db(), p);
        ASSERT_TRUE(r.gerada) << comRateio;
        EXPECT_EQ(r.totalLiquido, valor("299900")) << comRateio;
        QList<Currency> receitas, rateio;
        db::Query q = db().select("SELECT Valor FROM Rirod_ContaPR ORDER BY Cpr_ident");
        while (q.next()) receitas << q.money("Valor");
        db::Query qr = db().select("SELECT Valor_R FROM Rirod_Rateio_CPR_Setor ORDER BY Setor");
        while (qr.next()) rateio << qr.money("Valor_R");
        const QList<Currency> partes{valor("99966.67"), valor("199933.33")};
        // The same two parts appear in different places: as apportionment rows under one
        // receivable of the full net, or as the values of the two receivables themselves.
        if (comRateio) {
            EXPECT_EQ(receitas, (QList<Currency>{valor("299900")}));
            EXPECT_EQ(rateio, partes);
        } else {
            EXPECT_EQ(receitas, partes);
        }
    }
}

// Just the totals are widened, the groups keep their 400 and 600. What matters is that the net
// read back from the invoice's texts equals the one given, to the cent.
TEST_P(GeracaoFaturaDebTest, LiquidoLargoGuardadoExato)
{
    PedidoFaturaDeb p = pedido(true);
    p.totalBruto = Currency::parse(u"123456789.12").value();
    p.valorLiquido = Currency::parse(u"123456789.12").value();
    ASSERT_TRUE(GeraFaturaDeb(db(), p).gerada);
    EXPECT_EQ(LeTextosFaturaDeb(db(), db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR").toInt()).valorLiquido,
              Currency::parse(u"123456789.12").value());
}

// The calls run one after the other: the first invoice is finished before the second connection
// sends the same request, whose expense list is by then out of date. The refusal must come from
// the state of the database, as the request itself looks valid.
TEST_P(GeracaoFaturaDebTest, DuasConexoesSobreOsMesmosDebitesFazemUmaFatura)
{
    ASSERT_TRUE(GeraFaturaDeb(db(), pedido(false)).gerada);
    prompts.clear();
    db::Database outra = secondConnection();
    EXPECT_FALSE(GeraFaturaDeb(outra, pedido(false)).gerada);
    EXPECT_TRUE(prompts.texts().contains("Outro usuário faturou debites desta lista enquanto a fatura era gerada. "
                                         "Refaça a pesquisa e gere a fatura novamente."));
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT Numdoc) FROM Rirod_ContaPR"), 1);
    EXPECT_EQ(VinculosAtivosDeb(db()), (QStringList{"1=S1", "2=S2", "3=S2"}));
    // The refused attempt used up no number.
    EXPECT_EQ(conta("SELECT Notaf FROM Rirod_Default_"), 101);
}

// Day 0 keeps the typed date. Day 31 is cut to April's 30th; when today is already the 30th the
// due date moves on to 30/05, not to May's 31st. Day 5 gives 05/04, earlier than the date typed.
TEST_P(GeracaoFaturaDebTest, DiaDeFaturamentoDoCliente)
{
    struct Caso {
        const char* diaFat;
        QDate hoje;
        QDate vencimento;
    };
    // Typed 10/04/2026; April has 30 days.
    const Caso casos[] = {{"0", QDate(2026, 4, 1), QDate(2026, 4, 10)},
                          {"31", QDate(2026, 4, 1), QDate(2026, 4, 30)},
                          {"31", QDate(2026, 4, 30), QDate(2026, 5, 30)},
                          {"5", QDate(2026, 4, 1), QDate(2026, 4, 5)}};
    for (const Caso& c : casos) {
        db().exec("UPDATE Rirod_Debite SET Status = 0");
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_ContaPR");
        PedidoFaturaDeb p = pedido(true);
        p.diaFaturamento = c.diaFat;
        p.agora = c.hoje.startOfDay();
        const ResultadoFaturaDeb r = GeraFaturaDeb(db(), p);
        ASSERT_TRUE(r.gerada) << c.diaFat;
        EXPECT_EQ(r.vencimento, c.vencimento) << c.diaFat << " " << c.hoje.toString().toStdString();
        // The stored due date has to be the adjusted one as well, not merely the one returned.
        EXPECT_EQ(db().scalar("SELECT Dt_Vencim FROM Rirod_ContaPR").toDateTime().date(), c.vencimento) << c.diaFat;
    }
}

// Without the weekday rule a due date on a weekend moves to Monday. With it, the expected dates
// are one business day further on: Friday 10 gives Monday 13, Saturday 11 passes Monday to Tuesday
// 14, and Tuesday 14 skips the holiday on the 15th to reach Thursday 16.
TEST_P(GeracaoFaturaDebTest, ProgramadaPeloDiaDaSemanaEDiaUtil)
{
    db().exec("INSERT INTO Rirod_Feriados (Dia, Mes) VALUES (15, 4)");
    struct Caso {
        QDate vencimento;
        bool porDiaSemana;
        QDate programada;
    };
    // 2026-04-10 is a Friday, 04-11 a Saturday, 04-12 a Sunday, 04-14 a Tuesday; 04-15 a holiday.
    const Caso casos[] = {{QDate(2026, 4, 10), false, QDate(2026, 4, 10)}, {QDate(2026, 4, 11), false, QDate(2026, 4, 13)},
                          {QDate(2026, 4, 10), true, QDate(2026, 4, 13)},  {QDate(2026, 4, 11), true, QDate(2026, 4, 14)},
                          {QDate(2026, 4, 12), true, QDate(2026, 4, 14)},  {QDate(2026, 4, 14), true, QDate(2026, 4, 16)}};
    for (const Caso& c : casos)
        EXPECT_EQ(ProgramadaFaturaDeb(c.vencimento, c.porDiaSemana), c.programada) << c.vencimento.toString().toStdString();
}

// The TEST_P bodies above have no parameter of their own; this supplies the engines they run on.
LAVRIX_INSTANTIATE_DB_TEST(GeracaoFaturaDebTest);

// Pure arithmetic, so a plain TEST without a database. The ratio is rounded at six decimals before
// it is multiplied by 100: 2 / 3 becomes 0.666667 and then 66.6667. A gross of zero yields zero
// instead of a division by it.
TEST(PercentualDescontoDeb, AoMilionesimoVezesCem)
{
    EXPECT_EQ(PercentualDescontoDeb(100, 1000), Currency(10));
    EXPECT_EQ(PercentualDescontoDeb(1, 3), Currency::parse(u"33.3333").value());
    EXPECT_EQ(PercentualDescontoDeb(2, 3), Currency::parse(u"66.6667").value());
    EXPECT_EQ(PercentualDescontoDeb(100, 0), Currency());
}

} // namespace
} // namespace lavrix::test
