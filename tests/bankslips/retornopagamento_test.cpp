// The payment return on both engines: the settlement checks of a payable as
// one table (settled, refused and released, left alone), the settlement
// all or nothing, and the imports of a PagFor and a CNAB 240 return with
// their lines, statuses, totals and the payables they settle, release or
// note, each file written here as the bank writes it.
#include "baixaboletofixture.h"
#include "retornopagamentoteste.h"

#include "bankslips/data/retornopagamentodados.h"
#include "bankslips/rules/arquivos/retornopagamentocnab240.h"
#include "bankslips/rules/retornopagamento.h"
#include "bankslips/rules/tbaixacpr.h"
#include "core/routines/datas.h"

#include <QTemporaryDir>
#include <vector>

namespace lavrix::bankslips::retornopagamento_test {

using namespace retornopagamentoteste;

// Each test gets a fresh fixture object, so its temporary folder and document counter start anew.
// The tests create payables, feed the settlement or a return file, then read the tables back with
// col and baixas, so what was stored is checked as well as what was returned.
class RetornoPagamentoTest : public BaixaBoletoTest {
protected:
    QTemporaryDir pasta;

    // Three paying accounts and one supplier are inserted on top of what the base fixture
    // prepares. PGF takes the PagFor return and ITA the CNAB 240 one, while CEF stands for a bank
    // whose return imports nothing.
    void SetUp() override
    {
        BaixaBoletoTest::SetUp();
        // GoogleTest's skip and fatal failure only return from the function they occur in, so
        // after the base call this one would run on and use a database that may not be ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // The unit's CNPJ is stored with its punctuation, while the return files carry bare
        // digits. PGF leaves cnpj_empresa NULL, CEF leaves it empty and ITA fills it, so the three
        // accounts differ in this as well.
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao) VALUES ('U1', 'Matriz', '12.345.678/0001-95', "
            "'Advocacia Exemplo');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
            "b_conta_dv, ger_CNABPagFor, CodigoComunicacao, PagForMultiPag, cnpj_empresa) VALUES "
            "('PGF', 'Bradesco Pagamentos', 'R$', 'U1', '237', '1234', '5', '98765', '0', 1, '4567', 0, NULL),"
            "('ITA', 'Itaú Pagamentos', 'R$', 'U1', '341', '1234', '0', '56789', '1', 1, '', 0, '12345678000195'),"
            "('CEF', 'Caixa Pagamentos', 'R$', 'U1', '104', '1234', '0', '56789', '1', 1, '', 0, '');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('F1', 'Papelaria', "
            "'Papelaria Central Ltda', 'Ativo', 'F');");
    }

    // A payable released and sent, as a remittance leaves it.
    int pagar(const char* valor, const db::Params& extras = {})
    {
        // Status 2 with status_envio_pagfor 1 is the starting point the tests measure from: a
        // settlement moves them to 4 and 2, a release keeps Status 2 and puts the mark back to 0.
        // The counter rises before use, so the documents of a test are D1, D2 and so on.
        db::Params c{{u("Tipodoc"), u("NF")},       {u("Numdoc"), u("D%1").arg(++m_num)},
                     {u("Cliente"), u("F1")},       {u("Tipo"), u("P")},
                     {u("Tipolan"), u("DESP")},     {u("Centro"), u("ADM")},
                     {u("Valor"), reais(valor).toVariant()}, {u("Valor_pg"), 0},
                     {u("Moeda"), u("R$")},         {u("Status"), 2},
                     {u("Historico"), u("Criada")}, {u("Obs"), u("Papel A4")},
                     {u("Dt_aceite"), QDate(2027, 4, 1).startOfDay()},
                     {u("Dt_Vencim"), QDate(2027, 4, 20).startOfDay()},
                     {u("status_envio_pagfor"), 1}};
        // Inserting under a key already present replaces its value, so an extra such as Status 4
        // overrides the default above, and a new key such as Numnf is added.
        for (auto it = extras.cbegin(); it != extras.cend(); ++it) c.insert(it.key(), it.value());
        return payables::InsereCPR(db(), c);
    }
    // Adds a payment row of value 0: the payable then counts one payment while nothing has been
    // paid, which is what brings up SYS06. The invoice number matters only to the test that puts a
    // unique index on it.
    void baixaZero(int cpr, const char* numNf = "")
    {
        payables::InsereBaixa(db(), {{u("Tipodoc"), u("NF")}, {u("TipodocOr"), u("NF")}, {u("NumDocOr"), u("Z")}, {u("Numdoc"), u("Z")}, {u("Cliente"), u("F1")},
                                     {u("Tipo"), u("P")}, {u("Tipolan"), u("DESP")}, {u("Centro"), u("ADM")}, {u("Portador"), u("PGF")}, {u("Valor"), 0}, {u("Ident_Cpr"), cpr},
                                     {u("NumNf"), u(numNf)}, {u("Dt_baixa"), QDate(2027, 4, 2).startOfDay()}});
    }
    QVariant col(int cpr, const char* coluna)
    {
        // A column name cannot be a bound parameter, so it is put into the SQL text and must be a
        // literal of the test. The id is bound.
        return valor(u("SELECT %1 FROM Rirod_ContaPR WHERE Cpr_ident = :k").arg(u(coluna)), {{u("k"), cpr}});
    }
    int baixas(int cpr) { return NumeroBaixasCPR(db(), cpr); }
    ContaPagamento conta(const char* codigo)
    {
        for (const ContaPagamento& c : LeContasPagamento(db(), u("R$")))
            if (c.codigo == u(codigo)) return c;
        // A fatal assertion cannot be used in a function that returns a value. This records the
        // failure and goes on with an empty account, so the checks that follow may fail too.
        ADD_FAILURE() << codigo;
        return {};
    }
    QString arquivo(const char* nome, const QStringList& linhas) { return GravaRetorno(pasta.filePath(u(nome)), linhas); }

    int m_num = 0;
};

// One row of the settlement table: the amount the bank reports, the exact codes expected back,
// joined by commas in their order, and the state of the payable afterwards.
struct CasoBaixa {
    const char* nome;
    const char* pago;
    const char* codigos;
    bool baixa;       // settled
    int envio;        // the PagFor mark after
    // Whether the history gains the line that tells of the release. In the table it goes together
    // with a mark of 0.
    bool linhaLiberacao;
};

TEST_P(RetornoPagamentoTest, TheChecksOfASettlementAsOneTable)
{
    // One object settles every row in turn, so the table also shows that no result carries over
    // from the payable before.
    TBaixaCPR baixa(db());
    const int exato = pagar("1500");
    const int menor = pagar("1500");
    const int comBaixa = pagar("1500");
    baixaZero(comBaixa);
    // Marked as settled with the full amount paid, yet without a payment row. It therefore gets
    // SYS05 and SYS07 but not SYS06, and keeps its mark at 1: there is nothing left to release.
    const int baixada = pagar("1500", {{u("Status"), 4}, {u("Valor_pg"), reais("1500").toVariant()}});
    const int receber = pagar("1500", {{u("Tipo"), u("R")}});
    const int dolar = pagar("1500", {{u("Moeda"), u("U$")}});
    // The ids exist only once the payables are inserted, so they are paired with the expectations
    // here.
    struct Linha {
        int cpr;
        CasoBaixa caso;
    };
    // Codes and outcome are separate things. SYS06 comes back with a settlement that went through,
    // while 1499.99 against 1500 gives SYS08 and a release: one cent is enough to refuse. The
    // unknown id has no row to read, so its mark of -1 is never compared.
    const std::vector<Linha> casos = {
        {exato, {"paid exactly", "1500", "", true, 2, false}},
        {menor, {"paid a cent less", "1499.99", "SYS08", false, 0, true}},
        {comBaixa, {"an earlier zero payment", "1500", "SYS06", true, 2, false}},
        {baixada, {"already settled", "1500", "SYS05,SYS07", false, 1, false}},
        {receber, {"a receivable", "1500", "SYS03", false, 0, true}},
        {dolar, {"another currency", "1500", "SYS16", false, 0, true}},
        {999999, {"an unknown id", "10", "SYS05,SYS08,SYS16", false, -1, false}},
    };
    // Taken from the database server's clock, and a day back, so that the settlement date and the
    // reconciliation date checked below cannot be equal by chance.
    const QDate ontem = core::DataServidor(db()).date().addDays(-1);
    for (const Linha& l : casos) {
        SCOPED_TRACE(l.caso.nome);
        const int antes = l.cpr == 999999 ? 0 : baixas(l.cpr);
        // Starts with rubbish to show that the call replaces the list instead of appending to it:
        // a clean settlement must hand back an empty string.
        QString codigos = u("lixo");
        EXPECT_EQ(baixa.BaixarCPR(l.cpr, u("PGF"), codigos, ontem, reais(l.caso.pago)), l.caso.baixa);
        EXPECT_EQ(codigos, u(l.caso.codigos));
        if (l.cpr == 999999) continue;
        EXPECT_EQ(col(l.cpr, "status_envio_pagfor").toInt(), l.caso.envio);
        EXPECT_EQ(col(l.cpr, "Historico").toString().contains(u("- Liberado por inconsistência bancária Pagamento "
                                                                  "Fornecedor em ")),
                  l.caso.linhaLiberacao);
        // Compared with the count before the call because the payable with the zero payment goes
        // from 1 to 2, while the one paid exactly goes from 0 to 1.
        EXPECT_EQ(baixas(l.cpr), antes + (l.caso.baixa ? 1 : 0));
        if (!l.caso.baixa) continue;
        EXPECT_EQ(col(l.cpr, "Status").toInt(), 4);
        EXPECT_EQ(Currency::fromVariant(col(l.cpr, "Valor_pg")), reais("1500"));
        EXPECT_TRUE(col(l.cpr, "Historico").toString().contains(u("\r\nBaixa Integração PagFor - ")));
        // The value filter skips the earlier zero payment, so the row read is the one this
        // settlement wrote.
        db::Query q = db().select(u("SELECT * FROM Rirod_ContPrBx WHERE Ident_Cpr = :k AND Valor > 0"), {{u("k"), l.cpr}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.money(u("Valor")), reais("1500"));
        EXPECT_EQ(q.money(u("Juros")), Currency());
        EXPECT_EQ(q.money(u("Desconto")), Currency());
        EXPECT_EQ(q.text(u("Portador")), u("PGF"));
        EXPECT_EQ(q.text(u("hist_usuario")), u("U1"));
        EXPECT_EQ(q.text(u("Obs")), u("Papel A4\r\n\r\nIntegração PagFor\r\nUsuário: U1"));
        // The parameter off: settled today, reconciled on the payment's date.
        EXPECT_EQ(q.date(u("Dt_baixa")), ontem.addDays(1));
        EXPECT_EQ(q.date(u("Dt_concil")), ontem);
        EXPECT_EQ(q.text(u("NumDocOr")), col(l.cpr, "Numdoc").toString());
        // The counter stands at 100 before a settlement, as the failure test below shows, so the
        // first number drawn is above it. Text that is no number would convert to 0 and fail here.
        EXPECT_EQ(q.text(u("Numdoc")).toInt() > 100, true);  // the next "CPR" number
    }
    // Two rows of the table settle, the exact payment and the one with the earlier zero payment.
    // Each leaves one opening and one closing audit record, and the refused ones leave none.
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Baixa_FIM'")), 2);
    EXPECT_EQ(contagem(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Baixa_ini'")), 2);
}

// Makes the database refuse the payment row in the middle of a settlement, then checks that every
// other write of that settlement is gone as well.
TEST_P(RetornoPagamentoTest, AFailedPaymentRowLeavesThePayableUnsettled)
{
    const int outro = pagar("10");
    // This row takes NF9 first. With the unique index in place, the payment row of the second
    // payable, which carries the same invoice number, collides with it.
    baixaZero(outro, "NF9");
    db().exec(u("CREATE UNIQUE INDEX IX_Teste_RetornoNf ON Rirod_ContPrBx (NumNf)"));
    const int cpr = pagar("1500", {{u("Numnf"), u("NF9")}});
    TBaixaCPR baixa(db());
    QString codigos;
    // The amount matches the payable, so the checks pass and the error comes from the database. It
    // must reach the caller as an exception, not as a code in the list.
    EXPECT_THROW(baixa.BaixarCPR(cpr, u("PGF"), codigos, QDate(2027, 4, 15), reais("1500")), db::DbError);
    EXPECT_EQ(col(cpr, "Status").toInt(), 2);
    EXPECT_EQ(Currency::fromVariant(col(cpr, "Valor_pg")), Currency());
    EXPECT_EQ(col(cpr, "status_envio_pagfor").toInt(), 1);
    EXPECT_EQ(col(cpr, "Historico").toString(), u("Criada"));
    EXPECT_EQ(baixas(cpr), 0);
    // The document number counter is part of the same unit of work: a failed settlement must not
    // use up a number.
    EXPECT_EQ(contagem(u("SELECT Numcpr FROM Rirod_Default_")), 100);
}

TEST_P(RetornoPagamentoTest, APagForReturnSettlesReleasesAndNotes)
{
    // The seven amounts are all different, so a payment matched to the wrong payable would show in
    // the amounts or in the totals.
    const int pago = pagar("100");
    const int comBaixa = pagar("200");
    baixaZero(comBaixa);
    const int menor = pagar("300");
    const int cheque = pagar("400");
    const int estornado = pagar("500");
    const int agendado = pagar("600");
    const int recusado = pagar("700");
    const auto n = [](int k) { return QString::number(k); };
    // Each payment gives the payable's id, the amount in cents, the bank's situation and its
    // occurrence codes. 29999 is 299.99 against a payable of 300, the same one cent gap as in the
    // table test.
    const QString caminho = arquivo("PG1504.RET", RetornoPagFor(u("12345678000195"), u("4567"),
                                                                {{n(pago), 10000, u("02"), u("")},
                                                                 {n(comBaixa), 20000, u("02"), u("")},
                                                                 {n(menor), 29999, u("02"), u("")},
                                                                 {n(cheque), 40000, u("22"), u("")},
                                                                 {n(estornado), 50000, u("11"), u("")},
                                                                 {n(agendado), 0, u("01"), u("BD")},
                                                                 {n(recusado), 0, u("01"), u("AB")}}));
    ImportacaoRetornoPagamento importacao(db());
    const QList<OcorrenciaPagFor> entradas = LeOcorrenciasRetorno(db(), u("237"));
    // The file carries the digits of the unit's CNPJ, while the last argument is a different
    // number. The import must still accept the file.
    const ImportacaoRetorno r = importacao.Importar(conta("PGF"), caminho, entradas, u("99.999.999/0001-99"));
    ASSERT_TRUE(r.importou) << qPrintable(r.aviso);
    // Fatal, because the loop and the memo checks below index these lines directly.
    ASSERT_EQ(r.linhas.size(), 7);
    struct Esperado {
        int cpr;
        const char* status;
        const char* situacao;
        const char* ocorrencias;
        int estado;  // Status after
        int envio;
    };
    // The situation is the one worked out, not the one in the file: 22 becomes 02, 11 becomes 99,
    // and 01 stays 01 with BD but turns into 99 with AB. A 02 whose settlement was refused with
    // SYS08 also ends as 99, and its payable is released.
    const std::vector<Esperado> esperados = {
        {pago, StatusPagoBaixado, "02", "", 4, 2},
        {comBaixa, StatusPagoBaixado, "02", "SYS06", 4, 2},
        {menor, StatusInconsistente, "99", "SYS08", 2, 0},
        {cheque, StatusPagoBaixado, "02", "", 4, 2},
        {estornado, StatusInconsistente, "99", "", 2, 0},
        {agendado, StatusAgendado, "01", "BD", 2, 1},
        {recusado, StatusInconsistente, "99", "AB", 2, 0},
    };
    for (int i = 0; i < 7; ++i) {
        const Esperado& e = esperados[i];
        const LinhaRetornoPagamento& l = r.linhas[i];
        SCOPED_TRACE(i);
        // The header is record 1, so the first payment is record 2.
        EXPECT_EQ(l.registro, i + 2);
        EXPECT_EQ(l.status, u(e.status));
        EXPECT_EQ(l.situacao, u(e.situacao));
        EXPECT_EQ(l.ocorrencias.join(u(",")), u(e.ocorrencias));
        EXPECT_EQ(l.codigoFornecedor, u("F1"));
        EXPECT_EQ(l.fornecedor, u("Papelaria Central Ltda"));
        EXPECT_EQ(l.numDoc, col(e.cpr, "Numdoc").toString());
        EXPECT_EQ(col(e.cpr, "Status").toInt(), e.estado);
        EXPECT_EQ(col(e.cpr, "status_envio_pagfor").toInt(), e.envio);
    }
    EXPECT_TRUE(col(agendado, "Historico")
                    .toString()
                    .contains(u("\r\n- Agendamento confirmado em arquivo de retorno bancário Pagamento Fornecedor em ")));
    // The note goes at the end of the history and names the user, so the earlier text stays in
    // front of it.
    EXPECT_TRUE(col(agendado, "Historico").toString().endsWith(u(", baixado por: U1")));
    const TotaisRetorno t = CalcularTotais(r.linhas);
    // The totals add the payables' own amounts, not the file's. The scheduled payment has 0 in the
    // file and counts 600; paid is 100 + 200 + 400 = 700; inconsistent is 300 + 500 + 700 = 1500,
    // where the file's 299.99 would have given 1499.99.
    EXPECT_EQ(t.agendado, reais("600"));
    EXPECT_EQ(t.pago, reais("700"));
    EXPECT_EQ(t.inconsistente, reais("1500"));
    // The memo of Bradesco: the heading, then each described code after an empty line.
    EXPECT_EQ(DetalheOcorrencias(u("237"), r.linhas[2], entradas),
              u("Inconsistências:\n\n0) Valor pago por banco difere de Valor de CPR. "));
    // The heading follows the line's status: a scheduled payment gets messages where an
    // inconsistent one gets inconsistencies. Numbering starts at 0 in both.
    EXPECT_EQ(DetalheOcorrencias(u("237"), r.linhas[5], entradas),
              u("Mensagens:\n\n0) Pagamento agendado (Registro TRANSAÇÃO, posições: ---/---). "));
}

TEST_P(RetornoPagamentoTest, APagForReturnOfAnotherPayerImportsNothing)
{
    const int cpr = pagar("100");
    // The agreement code and the payment itself are right, so the payer's CNPJ alone causes the
    // refusal, and the payable would have been settled had the file been read on.
    const QString caminho = arquivo("OUTRO.RET", RetornoPagFor(u("11111111000191"), u("4567"),
                                                               {{QString::number(cpr), 10000, u("02"), u("")}}));
    ImportacaoRetornoPagamento importacao(db());
    const ImportacaoRetorno r = importacao.Importar(conta("PGF"), caminho, {}, u(""));
    EXPECT_FALSE(r.importou);
    EXPECT_EQ(r.aviso, u("Arquivo inválido: CNPJ de Pagador diferente."));
    EXPECT_EQ(col(cpr, "Status").toInt(), 2);
}

TEST_P(RetornoPagamentoTest, ACnab240ReturnSettlesOnlyThePaymentsMade)
{
    const int feito = pagar("100");
    const int recusado = pagar("200");
    const int comBaixa = pagar("300");
    baixaZero(comBaixa);
    const int semCodigo = pagar("400");
    const auto n = [](int k) { return QString::number(k); };
    // The J comes after the A of its batch whatever the file's order.
    const QString caminho = arquivo("CB150401.RET",
                                    RetornoCnab240({}, {{QLatin1Char('J'), n(comBaixa), 30000, u("00")},
                                                        {QLatin1Char('A'), n(feito), 10000, u("00BD")},
                                                        {QLatin1Char('A'), n(recusado), 20000, u("BD")},
                                                        {QLatin1Char('A'), n(semCodigo), 40000, u("")},
                                                        {QLatin1Char('A'), u("ABC"), 5000, u("00")}}));
    ImportacaoRetornoPagamento importacao(db());
    const ImportacaoRetorno r = importacao.Importar(conta("ITA"), caminho, LeOcorrenciasRetorno(db(), u("341")), {});
    ASSERT_TRUE(r.importou) << qPrintable(r.aviso);
    ASSERT_EQ(r.linhas.size(), 5);
    EXPECT_EQ(r.linhas[0].cprId, n(feito));
    EXPECT_EQ(r.linhas[0].status, u(StatusPagoBaixado));
    // The codes sit side by side in the file and are cut every two characters: 00BD gives 00 and
    // BD.
    EXPECT_EQ(r.linhas[0].ocorrencias, QStringList({u("00"), u("BD")}));
    // BD without 00 does not report a payment made, so the line is inconsistent and no settlement
    // is tried.
    EXPECT_EQ(r.linhas[1].status, u(StatusInconsistente));
    // With no code at all the line has no status, and its amount and date stay empty although the
    // file gives 400.00.
    EXPECT_EQ(r.linhas[2].status, u(""));
    EXPECT_EQ(r.linhas[2].valorPago, Currency());
    EXPECT_FALSE(r.linhas[2].dataPagamento.isValid());
    EXPECT_EQ(r.linhas[3].cprId, u("0"));  // a key that is no number matches nothing
    EXPECT_EQ(r.linhas[3].numDoc, QString());
    // The 00 still sends the line to the settlement, which finds no payable. Its codes are added
    // after the bank's own.
    EXPECT_EQ(r.linhas[3].ocorrencias.join(u(",")), u("00,SYS05,SYS08,SYS16"));
    EXPECT_EQ(r.linhas[4].cprId, n(comBaixa));
    EXPECT_EQ(r.linhas[4].registro, 5);
    EXPECT_EQ(r.linhas[4].status, u(StatusInconsistente));  // "SYS06" alone, settled all the same
    EXPECT_EQ(r.linhas[4].ocorrencias.join(u(",")), u("00,SYS06"));
    EXPECT_EQ(col(feito, "Status").toInt(), 4);
    EXPECT_EQ(col(comBaixa, "Status").toInt(), 4);
    // Neither released nor settled: the CNAB 240 import touches only the payments made.
    EXPECT_EQ(col(recusado, "Status").toInt(), 2);
    EXPECT_EQ(col(recusado, "status_envio_pagfor").toInt(), 1);
    EXPECT_EQ(col(semCodigo, "status_envio_pagfor").toInt(), 1);
    // For this bank the memo has no heading and counts from 1, and the settlement's codes are
    // described next to the bank's.
    EXPECT_EQ(DetalheOcorrencias(u("341"), r.linhas[4], LeOcorrenciasRetorno(db(), u("341"))),
              u("1) Crédito ou Débito Efetivado. \n2) CPR já possui baixas. "));
    EXPECT_EQ(DetalheOcorrencias(u("341"), r.linhas[1], LeOcorrenciasRetorno(db(), u("341"))),
              u("1) Inclusão Efetuada com Sucesso. "));
}

TEST_P(RetornoPagamentoTest, ACnab240FileOfAnotherAccountIsRefused)
{
    const int cpr = pagar("100");
    // A payment that would settle the payable if its file were accepted, so the unchanged Status
    // after the loop shows that nothing was imported in any case.
    const PagamentoCnab p{QLatin1Char('A'), QString::number(cpr), 10000, u("00")};
    struct Caso {
        const char* nome;
        ContaCnab conta;
    };
    // Each row changes one field of the account ITA expects and leaves the other three right, so
    // each comparison is tested by itself. The account case differs in the last digit only, 56780
    // against 56789.
    const std::vector<Caso> casos = {
        {"account", {u("341"), u("12345678000195"), u("1234"), u("56780")}},
        {"bank", {u("033"), u("12345678000195"), u("1234"), u("56789")}},
        {"agency", {u("341"), u("12345678000195"), u("4321"), u("56789")}},
        {"company", {u("341"), u("99999999000191"), u("1234"), u("56789")}},
    };
    ImportacaoRetornoPagamento importacao(db());
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const ImportacaoRetorno r =
            importacao.Importar(conta("ITA"), arquivo("OUTRA.RET", RetornoCnab240(c.conta, {p})), {}, {});
        EXPECT_FALSE(r.importou);
        EXPECT_EQ(r.aviso, u("Este arquivo não pertence a conta bancária selecionada !"));
    }
    EXPECT_EQ(col(cpr, "Status").toInt(), 2);
    // Not a CNAB 240 file; and no account of bank 104 imports anything.
    EXPECT_EQ(importacao.Importar(conta("ITA"), arquivo("X.RET", {u("0123")}), {}, {}).aviso,
              u("Não foi encontrado um arquivo do tipo retorno !"));
    const ImportacaoRetorno caixa = importacao.Importar(
        conta("CEF"), arquivo("C.RET", RetornoCnab240({u("104"), u(""), u("1234"), u("56789")}, {p})), {}, {});
    // This refusal comes with no message, so an empty aviso does not mean success: a caller has to
    // look at importou.
    EXPECT_FALSE(caixa.importou);
    EXPECT_TRUE(caixa.aviso.isEmpty());
    EXPECT_EQ(col(cpr, "Status").toInt(), 2);
}

// Parameterized tests run only through an instantiation; this one supplies the database engines.
LAVRIX_INSTANTIATE_DB_TEST(RetornoPagamentoTest);

// The rules alone, without a database: the occurrence table is built by hand, so these tests need
// no fixture.
TEST(RetornoPagamentoRegras, SituationOfAPagForPayment)
{
    const QList<OcorrenciaPagFor> entradas = {{1, rq("BD"), rq("agendado"), 3, rq("3")},
                                              {2, rq("AB"), rq(""), 2, rq("2")},
                                              {3, rq("SYS06"), rq("já possui"), 9, rq("S2")},
                                              {4, rq("SYS08"), rq("valor"), 8, rq("S1")}};
    struct Caso {
        const char* situacao;
        QStringList codigos;
        const char* esperado;
    };
    // The codes can overrule the bank's situation. A 02 stays 02 with SYS06 but becomes 99 with
    // SYS08, and a code absent from the table, such as ZZ, changes nothing.
    const std::vector<Caso> casos = {{"02", {}, "02"},          {"22", {}, "02"},
                                     {"11", {}, "99"},          {"01", {rq("BD")}, "01"},
                                     {"01", {rq("AB")}, "99"},  {"02", {rq("SYS06")}, "02"},
                                     {"02", {rq("SYS08")}, "99"}, {"02", {rq("ZZ")}, "02"}};
    for (const Caso& c : casos)
        EXPECT_EQ(CodigoSituacaoTransacao(rq(c.situacao), c.codigos, entradas), rq(c.esperado))
            << c.situacao << " " << qPrintable(c.codigos.join(rq(",")));
    // Blanks between codes are dropped, and so is a single character left over at the end. A field
    // of blanks gives an empty list, not a list of blank codes.
    EXPECT_EQ(SepararOcorrencias(rq("00 BD A")), QStringList({rq("00"), rq("BD")}));
    EXPECT_EQ(SepararOcorrencias(rq("          ")), QStringList());
}

} // namespace lavrix::bankslips::retornopagamento_test
