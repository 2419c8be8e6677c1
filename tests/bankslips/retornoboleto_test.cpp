// A bank's return file read for an account on both engines: each record
// finds its slip by the number's text or digits (any length), the status
// rules in their order, the return log superseding earlier readings, the
// list's selection rules, and a Bradesco file written here byte by byte.
#include "bancosteste.h"
#include "retornobradescoteste.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "bankslips/data/boletodados.h"
#include "bankslips/data/retornoboletodados.h"
#include "bankslips/rules/retornoboleto.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"

#include <QTemporaryDir>

namespace lavrix::bankslips::retornoboleto_test {

using bancosteste::reais;
using bancosteste::u;

using retornoteste::cabecalhoRetornoBradesco;
using retornoteste::detalheRetornoBradesco;
using retornoteste::gravaRetornoBradesco;
using retornoteste::trailerRetornoBradesco;

// The return rules also work through process-wide state: the database handle, the session's user
// and the audit. The fixture sets these for each test and takes them down again.
class RetornoBoleto : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The base class has opened the connection by now. Database and user are in place before
        // the audit is reopened, so its entries, which several tests count, go to this test's
        // database.
        core::setDatabase(db());
        core::session().userCode = u("ANA");
        core::datamGer().reabreAuditoria();
        // BRA is the account under test and ITA holds a slip that must not be found from it. XXX
        // has a bank number without return rules, and LET one that isn't numeric.
        db().execBatch(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
            "ger_boleto) VALUES ('BRA', 'Bradesco Centro', 'R$', '237', '1234', '5', '98765', '0', 1), "
            "('ITA', 'Itaú', 'R$', '341', '4321', '0', '11111', '1', 1), "
            "('XXX', 'Sem banco', 'R$', '999', '1', '0', '2', '0', 1), "
            "('LET', 'Letras', 'R$', 'A1', '1', '0', '2', '0', 1);");
    }
    void TearDown() override
    {
        // The shared handle is emptied before the base class takes the connection down, so nothing
        // global keeps pointing at this test's database.
        core::session().clear();
        core::setDatabase(db::Database());
        DbTest::TearDown();
    }

    // A null nnDig is stored as SQL NULL, meaning a slip without the printed form of its number;
    // the look-up must cope with both.
    int boleto(const char* conta, const char* nn, const char* nnDig, QDate vencimento, const char* liquido = "100",
               int situacao = 0, const char* jurosManual = "0")
    {
        return db().scalar(u("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, nosso_numero, nosso_numero_dig, data_vencimento, "
                             "valor_liquido, juros_manual, situacao, nome_sacado, cpfcnpj_sacado) VALUES (:c, :nn, :dig, :v, "
                             ":l, :j, :s, 'Cliente Um', '12345678909') RETURNING codigo_boleto"),
                           {{u("c"), u(conta)},
                            {u("nn"), u(nn)},
                            {u("dig"), nnDig ? QVariant(u(nnDig)) : QVariant()},
                            {u("v"), vencimento.startOfDay()},
                            {u("l"), reais(liquido).toVariant()},
                            {u("j"), reais(jurosManual).toVariant()},
                            {u("s"), situacao}})
            .toInt();
    }

    // A receivable tied to the slip. The status decides whether it counts as settled: 5 does in
    // the tests below, 0 and 2 don't.
    void cpr(int boleto, const char* numdoc, int status)
    {
        db().exec(u("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Status, codigo_boleto) "
                    "VALUES (:d, 'C1', 'R', 100, :s, :b)"),
                  {{u("d"), u(numdoc)}, {u("s"), status}, {u("b"), boleto}});
    }

    // Counts the entries of one operation under 'GerBolRetorno'; the log's own writes are audited
    // under another name and need their own query.
    int auditoria(const char* operacao)
    {
        return db().scalar(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GerBolRetorno' AND Operacao = :o"),
                           {{u("o"), u(operacao)}})
            .toInt();
    }

    // An unknown code marks the test as failed and gives an empty account, so the test goes on to
    // its other checks.
    ContaBancaria conta(const char* codigo)
    {
        for (const ContaBancaria& c : LeContasGeraBoleto(db()))
            if (c.codigo == u(codigo)) return c;
        ADD_FAILURE() << codigo;
        return {};
    }

    QTemporaryDir pasta;
};

TEST_P(RetornoBoleto, FindsTheSlipByTextThenByDigitsOnTheDueDateWithinTheAccount)
{
    const QDate dia(2027, 3, 10);
    const int a = boleto("BRA", "12345", nullptr, dia);
    const int b = boleto("BRA", "55555", "09/00000055555-7", dia);
    const int bradesco = boleto("BRA", "00000000777", "09/00000000777-P", dia.addDays(1));
    const int bb = boleto("BRA", "12345670000000042", nullptr, dia.addDays(2));
    boleto("BRA", "XYZ", nullptr, dia);                 // no digits: never found by digits
    boleto("ITA", "99999", nullptr, dia);               // another account's
    // esperado holds the key the database gave the slip, which is why the table is filled after
    // the inserts.
    struct Caso {
        const char* nossoNumero;
        const char* vencimento;
        int esperado;  // 0: not found
        const char* vencimentoSaida;
    };
    // For 00012345 no slip has that text, so its digits 12345 are tried on the due date. For
    // 123456 the last digit is taken as a check digit, and 12345 is found again. A match by text
    // needs no date, whereas a match by digits does. The date 30/12/1899 is day zero of the OLE
    // calendar and is treated as no date.
    const Caso casos[] = {
        {"12345", "10/03/2027", a, "10/03/2027"},
        {"00012345", "10/03/2027", a, "10/03/2027"},     // digits, leading zeros aside
        {"00012345", "11/03/2027", 0, ""},               // digits on another day
        {"123456", "10/03/2027", a, "10/03/2027"},       // the file's check digit
        {"09/00000055555-7", "01/01/2030", b, "01/01/2030"}, // the printed form, any day
        {"12345", "30/12/1899", a, "10/03/2027"},        // no due date: the slip's own
        {"012345", "30/12/1899", 0, ""},                 // no due date: no digit look-up
        {"777", "11/03/2027", bradesco, "11/03/2027"},
        {"12345670000000042", "12/03/2027", bb, "12/03/2027"},  // beyond 32 bits
        {"123456700000000428", "12/03/2027", bb, "12/03/2027"},
        {"99999", "10/03/2027", 0, ""},
        {"ABC", "10/03/2027", 0, ""},
        {"0000", "10/03/2027", 0, ""},
    };
    for (const Caso& c : casos) {
        // The same number occurs with several dates, so both are traced to tell which row failed.
        SCOPED_TRACE(c.nossoNumero);
        SCOPED_TRACE(c.vencimento);
        LocalizacaoRetorno l;
        LocalizaBoletoRetorno(db(), u("BRA"), u(c.nossoNumero), u(c.vencimento), l);
        EXPECT_EQ(l.idBoleto, c.esperado ? QString::number(c.esperado) : QString());
        // When nothing is found the due date comes back empty, although one was passed in.
        EXPECT_EQ(l.vencimento, u(c.vencimentoSaida));
        // The blank after the closing bracket belongs to the text.
        EXPECT_EQ(l.sacado, c.esperado ? u("Cliente Um (12345678909) ") : u("NÃO IDENTIFICADO"));
    }
}

TEST_P(RetornoBoleto, ANumberChangedLaterIsFoundByItsNewDigits)
{
    const int a = boleto("BRA", "1", nullptr, QDate(2027, 3, 10));
    // The update goes straight to the table, past any rule code, so the digits used by the look-up
    // must follow the column itself.
    db().exec(u("UPDATE Rirod_Boleto SET nosso_numero = '000000000000000000042' WHERE codigo_boleto = :b"), {{u("b"), a}});
    LocalizacaoRetorno l;
    LocalizaBoletoRetorno(db(), u("BRA"), u("42"), u("10/03/2027"), l);
    EXPECT_EQ(l.idBoleto, QString::number(a));
    LocalizacaoRetorno antigo;
    // Asked as 01 because no slip ever had that text: a hit could come only from digits left over
    // from the old number 1.
    LocalizaBoletoRetorno(db(), u("BRA"), u("01"), u("10/03/2027"), antigo);
    EXPECT_TRUE(antigo.idBoleto.isEmpty());
}

TEST_P(RetornoBoleto, TheFoundSlipGivesItsValuesAndItsReceivables)
{
    const int b = boleto("BRA", "321", nullptr, QDate(2027, 3, 10), "110", 0, "10.004");
    cpr(b, "D1", 0);
    // One settled receivable is enough to flag the slip, even though the other is open.
    cpr(b, "D2", 5);
    cpr(b, "D1", 0);  // the same pair once
    LocalizacaoRetorno l;
    LocalizaBoletoRetorno(db(), u("BRA"), u("321"), u("10/03/2027"), l);
    EXPECT_EQ(l.situacao, u("0"));
    // 110 - 10.004 = 99.996, which becomes 100.00.
    EXPECT_EQ(l.valorLiquido, reais("100.00"));  // 110 - 10,004 to the cent
    EXPECT_EQ(l.jurosManual, reais("10.00"));
    EXPECT_TRUE(l.cprQuitada);
    EXPECT_EQ(l.numerosDoc, u("D1,D2"));

    const int aberto = boleto("BRA", "322", nullptr, QDate(2027, 3, 10));
    cpr(aberto, "E1", 2);
    LocalizacaoRetorno o;
    LocalizaBoletoRetorno(db(), u("BRA"), u("322"), u("10/03/2027"), o);
    EXPECT_FALSE(o.cprQuitada);
    EXPECT_EQ(o.numerosDoc, u("E1"));
}

TEST_P(RetornoBoleto, ASecondReadingSupersedesTheFirstInTheLog)
{
    const int b = boleto("BRA", "10", nullptr, QDate(2027, 3, 10));
    // The amounts arrive as text with a decimal comma: 1234,56 is stored as 1234.56, and text that
    // is no number, such as abc, as zero.
    PedidoRetornoBoleto p;
    p.numeroArquivo = u("321");
    p.lote = u("0");
    p.idBoleto = QString::number(b);
    p.valorOriginal = u("1234,56");
    p.recebido = u("1236,00");
    p.jurosMulta = u("1,44");
    p.desconto = u("abc");
    p.tarifa = u("2,50");
    p.nomeArquivo = u("CB120301.RET");
    p.pasta = u("/retornos");
    p.dataCredito = QDate(2027, 3, 13);
    p.conciliado = true;
    GravaBoletoRetorno(db(), p, u("ANA"));
    // The same request goes in again with just these fields and the user changed, so slip, amounts
    // and file name are equal in both rows.
    p.numeroArquivo = u("322");
    p.msgErro = u("Boleto não encontrado.");
    p.conciliado = false;
    GravaBoletoRetorno(db(), p, u("BEA"));

    // Ordered by key, so the first row is the earlier reading.
    auto q = db().select(u("SELECT seq_registro, usuario, conciliado, cancelado, erro, msg_erro, valor_original, valor_desconto, "
                           "valor_tarifa, data_credito, data FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b ORDER BY codigo"),
                         {{u("b"), b}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(u("seq_registro")), u("321"));
    // The superseded row takes the name of the user who made the later reading and loses its
    // reconciled mark, while its own sequence number and amounts stay.
    EXPECT_EQ(q.text(u("usuario")), u("BEA"));
    EXPECT_EQ(q.toInt(u("conciliado")), 0);
    EXPECT_EQ(q.toInt(u("cancelado")), 1);
    EXPECT_EQ(q.toInt(u("erro")), 0);
    EXPECT_EQ(q.money(u("valor_original")), reais("1234.56"));
    EXPECT_EQ(q.money(u("valor_desconto")), Currency());
    EXPECT_EQ(q.money(u("valor_tarifa")), reais("2.50"));
    EXPECT_EQ(q.date(u("data_credito")), QDate(2027, 3, 13));
    EXPECT_TRUE(q.dateTime(u("data")).isValid());
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(u("seq_registro")), u("322"));
    EXPECT_EQ(q.toInt(u("cancelado")), 0);
    // The error mark follows from the message: the first request had none and got 0.
    EXPECT_EQ(q.toInt(u("erro")), 1);
    EXPECT_EQ(q.text(u("msg_erro")), u("Boleto não encontrado."));
    EXPECT_FALSE(q.next());
    // Two rows in the table, but the history gives one entry.
    EXPECT_EQ(LeHistoricoRetornoBoleto(db(), b).size(), 1);
    // One audit entry for each reading, the superseded one included.
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GerBolRegras' AND Operacao = 'InsBoletoRetorno' "
                            "AND par1 = :b"),
                          {{u("b"), QString::number(b)}})
                  .toInt(),
              2);
}

// The status rules in their order, the missing credit overriding them all.
TEST(StatusRetorno, TheFirstRuleThatHoldsAndNoCreditOverridesIt)
{
    // The pair that passes every rule: 90.00 net plus 10.00 manual interest equals the document
    // value once that is rounded to the cent. Each case below breaks it in one or two places.
    LocalizacaoRetorno ok;
    ok.idBoleto = u("7");
    ok.situacao = u("0");
    ok.valorLiquido = reais("90.00");
    ok.jurosManual = reais("10.00");
    TituloRetorno pago;
    pago.dataCredito = QDate(2027, 3, 13);
    pago.valorPago = reais("100.00");
    pago.valorDocumento = reais("100.004");
    pago.classe = ClasseOcorrencia::Pago;

    struct Caso {
        const char* nome;
        // Changes the slip's side, the file's side or both, on copies, so a case can't spoil the
        // ones after it.
        std::function<void(LocalizacaoRetorno&, TituloRetorno&)> muda;
        int status;
    };
    // No credit means a missing date or a zero payment, and it wins over write-off, unknown and
    // cancelled alike. The 30/12/1899 case matters because QDate accepts that date as valid, so
    // testing isValid alone would let it through as a credit. The value rule reacts to one cent:
    // 100.01 against 90.00 + 10.00.
    const Caso casos[] = {
        {"ok at the cent", [](auto&, auto&) {}, RetornoOk},
        {"unknown", [](auto& b, auto&) { b = LocalizacaoRetorno(); }, RetornoNaoEncontrado},
        {"cancelled", [](auto& b, auto&) { b.situacao = u("2"); }, RetornoCancelado},
        {"cancelled by the bank", [](auto& b, auto&) { b.situacao = u("4"); }, RetornoCancelado},
        {"paid", [](auto& b, auto&) { b.situacao = u("3"); }, RetornoQuitado},
        {"settled receivable", [](auto& b, auto&) { b.cprQuitada = true; }, RetornoCPRQuitada},
        {"value differs", [](auto&, auto& t) { t.valorDocumento = reais("100.01"); }, RetornoValorDiverge},
        {"write-off", [](auto&, auto& t) { t.classe = ClasseOcorrencia::Baixa; }, RetornoBaixadoBanco},
        {"another bank's write-off", [](auto&, auto& t) { t.classe = ClasseOcorrencia::Outra; }, RetornoOk},
        {"write-off without credit", [](auto&, auto& t) { t.classe = ClasseOcorrencia::Baixa; t.dataCredito = QDate(); },
         RetornoPagamentoNaoIdentificado},
        {"unknown without credit", [](auto& b, auto& t) { b = LocalizacaoRetorno(); t.dataCredito = QDate(1899, 12, 30); },
         RetornoPagamentoNaoIdentificado},
        {"cancelled without payment", [](auto& b, auto& t) { b.situacao = u("2"); t.valorPago = Currency(); },
         RetornoPagamentoNaoIdentificado},
    };
    for (const Caso& c : casos) {
        LocalizacaoRetorno b = ok;
        TituloRetorno t = pago;
        c.muda(b, t);
        EXPECT_EQ(StatusRegistroRetorno(b, t), c.status) << c.nome;
    }
    EXPECT_EQ(TextosStatusRetorno().value(RetornoOk), u("Boleto Ok."));
    EXPECT_EQ(TextosStatusRetorno().value(RetornoBaixadoBanco), u("Boleto baixado pelo banco ( cancelado )"));
    EXPECT_EQ(TextosStatusRetorno().value(RetornoCancelado), u("Boleto cancelado"));
}

TEST_P(RetornoBoleto, ReadsABradescoFileAndJudgesEveryRecord)
{
    const QDate dia(2027, 3, 10);
    const int ok = boleto("BRA", "00000000042", nullptr, dia, "100");
    cpr(ok, "R1", 0);
    const int quitada = boleto("BRA", "00000000043", nullptr, dia, "100");
    cpr(quitada, "R2", 5);
    const int pago = boleto("BRA", "00000000044", nullptr, dia, "100", 3);
    const int cancelado = boleto("BRA", "00000000045", nullptr, dia, "100", 2);
    const int diverge = boleto("BRA", "00000000046", nullptr, dia, "90");
    const QString caminho = pasta.filePath(u("CB120301.RET"));
    // Each detail gives the number with its check digit, the occurrence, the due date, the
    // document value, the paid value and the credit date, amounts in cents: 0000000010000 is
    // 100.00. The header is record 1, so the details run from 2 to 8 and the trailer is 9. The
    // last detail repeats the first slip with no payment and no credit date.
    gravaRetornoBradesco(caminho, {
        cabecalhoRetornoBradesco(),
        detalheRetornoBradesco({"000000000429", "06", "100327", "0000000010000", "0000000010000", "130327"}, 2),
        detalheRetornoBradesco({"000000000437", "06", "100327", "0000000010000", "0000000010000", "130327"}, 3),
        detalheRetornoBradesco({"000000000445", "06", "100327", "0000000010000", "0000000010000", "130327"}, 4),
        detalheRetornoBradesco({"000000000453", "06", "100327", "0000000010000", "0000000010000", "130327"}, 5),
        detalheRetornoBradesco({"000000000461", "06", "100327", "0000000010000", "0000000010000", "130327"}, 6),
        detalheRetornoBradesco({"000000000917", "06", "100327", "0000000010000", "0000000010000", "130327"}, 7),
        detalheRetornoBradesco({"000000000429", "02", "100327", "0000000010000", "0000000000000", "000000"}, 8),
        trailerRetornoBradesco(9),
    });
    const Resultado<LeituraRetorno> r = LeArquivoRetorno(db(), conta("BRA"), caminho);
    // Stops the test here, because everything below reads through the result.
    ASSERT_TRUE(r) << r.erro().toStdString();
    // The assignor as the file states it, not as the account has it.
    EXPECT_EQ(r->arquivo.nomeCedente, u("ADVOCACIA EXEMPLO LTDA"));
    EXPECT_EQ(r->arquivo.agencia, u("05555"));
    EXPECT_EQ(r->nomeArquivo, u("CB120301.RET"));
    // Header and trailer are not listed. The size is asserted because the checks below index the
    // list.
    ASSERT_EQ(r->registros.size(), 7);
    // In the order of the file: the last entry is the slip of the first one, found again but
    // judged by its missing credit.
    const int esperados[] = {RetornoOk, RetornoCPRQuitada, RetornoQuitado, RetornoCancelado, RetornoValorDiverge,
                             RetornoNaoEncontrado, RetornoPagamentoNaoIdentificado};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r->registros[i].status, esperados[i]) << i;
    const RegistroRetorno& l = r->registros[0];
    EXPECT_EQ(l.idBoleto, QString::number(ok));
    // 000000000429 without its check digit 9 and its leading zeros.
    EXPECT_EQ(l.nossoNumero, u("42"));
    EXPECT_EQ(l.vencimento, u("10/03/2027"));
    EXPECT_EQ(l.numerosDoc, u("R1"));
    EXPECT_EQ(l.valorOriginal, reais("100"));
    EXPECT_EQ(l.tarifa, reais("2.50"));
    EXPECT_EQ(l.numeroArquivo, u("321"));
    EXPECT_EQ(l.dataCredito, QDate(2027, 3, 13));
    EXPECT_EQ(l.valorBoletoSistema, reais("100"));
    EXPECT_EQ(r->registros[5].cliente, u("NÃO IDENTIFICADO"));
    EXPECT_EQ(r->registros[1].idBoleto, QString::number(quitada));
    EXPECT_EQ(r->registros[2].idBoleto, QString::number(pago));
    EXPECT_EQ(r->registros[3].idBoleto, QString::number(cancelado));
    EXPECT_EQ(r->registros[4].idBoleto, QString::number(diverge));
    // Six payments of 100; the total covers every record read, also the ones that can't be
    // settled, and the seventh adds zero.
    EXPECT_EQ(r->total, reais("600"));
    // Loading a slip is audited once per record, the other steps once per file.
    EXPECT_EQ(auditoria("CarregaBol"), 7);
    EXPECT_EQ(auditoria("SelecaoArq"), 1);
    EXPECT_EQ(auditoria("AbreArq"), 1);
    EXPECT_EQ(auditoria("ListaCheia"), 1);
}

TEST_P(RetornoBoleto, RefusesAnotherBanksFileAndABankWithoutReturnRules)
{
    const QString caminho = pasta.filePath(u("outro.ret"));
    gravaRetornoBradesco(caminho, {cabecalhoRetornoBradesco("120327", "341BANCO ITAU SA"),
                                       detalheRetornoBradesco({"000000000429", "06", "100327", "0000000010000",
                                                             "0000000010000", "130327"}, 2),
                                       trailerRetornoBradesco(3)});
    // The file's header names bank 341 while the account belongs to 237.
    EXPECT_FALSE(LeArquivoRetorno(db(), conta("BRA"), caminho));
    const auto semRegras = LeArquivoRetorno(db(), conta("XXX"), caminho);
    ASSERT_FALSE(semRegras);
    EXPECT_EQ(semRegras.erro(), u("O banco deste conta selecionada não tem implementação de arquivo de retorno !"));
    EXPECT_FALSE(LeArquivoRetorno(db(), conta("LET"), caminho));
    // A path that doesn't exist comes back as an error result, in the same way as a refused file.
    EXPECT_FALSE(LeArquivoRetorno(db(), conta("BRA"), pasta.filePath(u("nenhum.ret"))));
}

TEST_P(RetornoBoleto, TheSelectionRulesKeepOnlyWhatMayBeSettled)
{
    // Builds list rows from pairs of status and mark; the remaining fields are the same except for
    // the number.
    auto lista = [](std::initializer_list<std::pair<int, bool>> linhas) {
        QList<RegistroRetorno> r;
        for (const auto& [status, marcado] : linhas) {
            RegistroRetorno l;
            l.status = status;
            l.marcado = marcado;
            // The size is read before the row is added, so the rows are numbered 100, 101, 102 and
            // so on.
            l.nossoNumero = QString::number(100 + r.size());
            l.valorPago = reais("10.005");
            r.append(l);
        }
        return r;
    };
    auto marcados = [](const QList<RegistroRetorno>& r) {
        QList<bool> m;
        for (const auto& l : r) m.append(l.marcado);
        return m;
    };
    QList<RegistroRetorno> todos = lista({{0, true}, {6, true}, {2, true}});
    InverteSelecaoRetorno(todos);
    EXPECT_EQ(marcados(todos), (QList<bool>{false, false, false}));
    // Inverting back does not restore the first state: status 0 is marked again, 6 and 2 stay
    // unmarked.
    InverteSelecaoRetorno(todos);
    EXPECT_EQ(marcados(todos), (QList<bool>{true, false, false}));
    // Marking all reaches status 6 too, which inverting left out; status 2 can't be marked either
    // way.
    MarcaTodosRetorno(todos);
    EXPECT_EQ(marcados(todos), (QList<bool>{true, true, false}));
    DesmarcaTodosRetorno(todos);
    EXPECT_EQ(marcados(todos), (QList<bool>{false, false, false}));

    QList<RegistroRetorno> r = lista({{0, true}, {3, true}, {6, true}, {0, false}});
    // Changes the list as it counts: a marked row that may not be settled, here the one with
    // status 3, is unmarked, reported in avisos and audited. Status 6 stays in and the unmarked
    // row is ignored, which leaves two.
    const SelecaoRetorno s = CalculaSelecionado(r);
    EXPECT_EQ(s.quantidade, 2);
    // 10.005 is shown as 10.01, and twice that is 20.02; adding the raw values would give 20.01.
    EXPECT_EQ(s.total, reais("20.02"));  // each paid value as the list shows it
    ASSERT_EQ(s.avisos.size(), 1);
    EXPECT_EQ(s.avisos[0], u("O boleto do nosso número( 101 ) contém erro !\rNão é permitido realizar a baixa automática !"));
    EXPECT_FALSE(r[1].marcado);
    EXPECT_EQ(auditoria("ErroDesmarcou"), 1);
    // Halves go up here, as 1234,57 shows, unlike the even cent of the payment file. A single
    // value has no thousands separator; the total has one.
    EXPECT_EQ(TextoValorRetorno(reais("1234.565")), u("1234,57"));
    EXPECT_EQ(TextoTotalRetorno(reais("1234.5")), u("1.234,50"));
}

// Gives the TEST_P cases their database engines. StatusRetorno is a plain TEST without a database
// and runs once, whatever is instantiated here.
LAVRIX_INSTANTIATE_DB_TEST(RetornoBoleto);

} // namespace lavrix::bankslips::retornoboleto_test
