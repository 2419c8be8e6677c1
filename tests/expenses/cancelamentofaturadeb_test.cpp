// An issued reimbursement invoice cancelled and billable expenses exported,
// on both engines: the questions before one transaction, the paid refusal,
// the reopened receivable answered No, the slip detached, a number of two
// clients, the client compared for equality; the transfer records read back
// by an independent reader and the marks refused when another user invoiced
// an expense meanwhile.
#include "billing/rules/exportacaofichas.h"
#include "expenses/rules/cancelamentofaturadeb.h"
#include "expenses/data/faturadebites.h"
#include "expenses/rules/exportacaodebites.h"
#include "expensesfixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

// An invoice is spread over a receivable, its expenses and the link rows between them, and
// fatura() builds all three. Tests compare the whole picture through estado(), so a row changed by
// mistake shows up as readily as one left unchanged. Answers to the questions are queued in
// prompts before the call that asks them.
class CancelamentoFaturaDebTest : public test::ExpensesTest {
protected:
    // Invoice 57 of a client: its receivable (status given), its invoiced expense and the link.
    int fatura(const QString& cliente, int numero, int status = 2, int boleto = 0)
    {
        // A boleto of 0 is stored as NULL, meaning that the receivable has no slip. The returned
        // key is needed for the link row below.
        const int cpr = db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Status, "
                                    "Dt_aceite, codigo_boleto) VALUES ('FAT', '57', :c, 'R', 'REEMB', 'S1', 12, :st, :d, :b) "
                                    "RETURNING Cpr_Ident",
                                    {{"c", cliente}, {"st", status}, {"d", dia(3, 1)}, {"b", boleto ? QVariant(boleto) : QVariant()}})
                            .toInt();
        // Status 1 marks the expense as invoiced, and the invoice number is filled in by the
        // update that follows.
        debite({.numero = numero, .status = 1, .cliente = cliente});
        db().exec("UPDATE Rirod_Debite SET Fatura = '57' WHERE Numero = :n", {{"n", numero}});
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Status_Fatura) VALUES (:c, :n, 'Ativo')",
                  {{"c", cpr}, {"n", numero}});
        return cpr;
    }
    PedidoCancelamentoFaturaDeb pedido(const QString& cliente = {})
    {
        PedidoCancelamentoFaturaDeb p;
        // Number, document type and entry type must match what fatura() inserts. An empty client
        // asks for the number whoever it belongs to.
        p.chave = {"57", "FAT", "REEMB", cliente};
        p.listaAberta = true;
        p.usuario = "U1";
        // A fixed clock lets the history text be compared to the second: 02/04/2026 09:30:00.
        p.agora = QDateTime(QDate(2026, 4, 2), QTime(9, 30));
        return p;
    }
    // Packs the three tables into one line, R for receivables, D for expenses and L for links. A
    // fresh invoice of C10 with expense 1 reads RC10=2 D1=1/57 L1=Ativo, and an expense without
    // invoice shows a dash. Receivables come in the order of their keys, the rest by expense
    // number.
    QString estado()
    {
        QStringList r;
        db::Query q = db().select("SELECT Cliente, Status FROM Rirod_ContaPR ORDER BY Cpr_ident");
        while (q.next()) r << "R" + q.text("Cliente") + "=" + q.text("Status");
        q = db().select("SELECT Numero, Status, COALESCE(Fatura, '-') AS F FROM Rirod_Debite ORDER BY Numero");
        while (q.next()) r << "D" + q.text("Numero") + "=" + q.text("Status") + "/" + q.text("F");
        q = db().select("SELECT Num_Debite, Status_Fatura FROM Rirod_Faturamento_Assoc ORDER BY Num_Debite");
        while (q.next()) r << "L" + q.text("Num_Debite") + "=" + q.text("Status_Fatura");
        return r.join(" ");
    }
    // Counts over the whole audit table, so tests that repeat an operation must compare with an
    // earlier count.
    int auditoria(const char* operacao)
    {
        return db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = :o", {{"o", QString::fromLatin1(operacao)}}).toInt();
    }
};

TEST_P(CancelamentoFaturaDebTest, CancelaEmUmaTransacaoComOBoleto)
{
    db().exec("INSERT INTO Rirod_Boleto (codigo_boleto, situacao) VALUES (7, 1)");
    db().exec("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (7, 'N1')");
    // N2 is not associated with slip 7, so it shows that clearing the slip number stays within the
    // slip's own notes.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Status, nossonumero) VALUES ('N1', 'C10', 0, '999'), ('N2', 'C10', 0, '888')");
    fatura("C10", 1, 2, 7);
    // Two answers are queued here, where a slip is involved; the cancellations without a slip
    // below get by with one Yes.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    const ResultadoCancelamentoDeb r = CancelaFaturaDeb(db(), pedido());
    EXPECT_EQ(r.desfecho, DesfechoCancelamentoDeb::Cancelada) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(estado(), "RC10=5 D1=0/- L1=Cancelada");
    EXPECT_EQ(db().scalar("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = 7").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT usuario_cancela FROM Rirod_Boleto WHERE codigo_boleto = 7").toString(), "U1");
    // The receivable must let go of the slip as well, besides the slip itself being marked as
    // cancelled.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto IS NOT NULL").toInt(), 0);
    EXPECT_TRUE(db().scalar("SELECT nossonumero FROM Rirod_NotaF WHERE Numero = 'N1'").isNull());
    EXPECT_EQ(db().scalar("SELECT nossonumero FROM Rirod_NotaF WHERE Numero = 'N2'").toString(), "888");
    EXPECT_TRUE(db().scalar("SELECT Hist FROM Rirod_Debite WHERE Numero = 1").toString().contains("Fatura Cancelada em 02/04/2026 09:30:00 por U1"));
    EXPECT_EQ(auditoria("Cancela"), 2); // the receivable's and the slip's
}

// Each refusal or failure leaves every row as it was and ends with the final message.
TEST_P(CancelamentoFaturaDebTest, RecusasNaoAlteramNada)
{
    // Each case gives the receivable's starting status, the answers queued and the message
    // expected along the way; a null message means that just the final one is checked.
    struct Caso {
        const char* nome;
        int status;
        std::vector<ui::Answer> respostas;
        bool falhaAoAbrir;
        const char* mensagem;
    };
    // Status 4 is refused as paid. Status 0 is not taken for an issued invoice, so a second
    // question follows and No ends it. The last case starts from a valid invoice and breaks off
    // halfway.
    const Caso casos[] = {
        {"paga", 4, {ui::Answer::Yes}, false, "Uma ou mais faturas já estão baixadas ou canceladas. Operação Abortada."},
        {"reaberta, Não", 0, {ui::Answer::Yes, ui::Answer::No}, false,
         "Não foi encontrada Fatura com este numero no CPR ou a mesma foi alterada ou reaberta manualmente. Deseja cancelar os "
         "debites mesmo assim? (NÃO RECOMENDADO)"},
        {"falha no meio", 2, {ui::Answer::Yes}, true, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the invoice rows are rebuilt for each. The audit rows
        // stay, which is why the rollback count is taken afresh before the call.
        db().exec("DELETE FROM Rirod_ContaPR");
        db().exec("DELETE FROM Rirod_Debite");
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        fatura("C10", 1, c.status);
        const QString antes = estado();
        const int rollbacks = auditoria("Rollback");
        prompts.clear();
        for (ui::Answer a : c.respostas) prompts.answer(a);
        PedidoCancelamentoFaturaDeb p = pedido();
        if (c.falhaAoAbrir)
            p.aposAbrir = [this] {
                // Writes first and throws afterwards, so that there is something to undo: without
                // a rollback the x would remain in Obs.
                db().exec("UPDATE Rirod_Debite SET Obs = 'x'");
                throw std::runtime_error("falha forçada");
            };
        EXPECT_EQ(CancelaFaturaDeb(db(), p).desfecho, DesfechoCancelamentoDeb::NaoCancelada);
        EXPECT_EQ(estado(), antes);
        // Obs is not part of estado(), so the write made by the forced failure has to be looked
        // for separately.
        EXPECT_TRUE(db().scalar("SELECT Obs FROM Rirod_Debite").isNull());
        if (c.mensagem) EXPECT_TRUE(prompts.texts().contains(QString::fromUtf8(c.mensagem))) << prompts.texts().join("|").toStdString();
        EXPECT_EQ(prompts.lastText(), "Erro no cancelamento de fatura. Fatura não foi cancelada!");
        // One rollback entry per case, and it has to persist although the cancellation's own
        // changes are undone.
        EXPECT_EQ(auditoria("Rollback"), rollbacks + 1);
    }
}

TEST_P(CancelamentoFaturaDebTest, UmNumeroDeDoisClientes)
{
    fatura("C10", 1);
    fatura("C20", 2);
    // No answer is queued, since the command has to stop at the ambiguous number before asking for
    // confirmation.
    EXPECT_EQ(CancelaFaturaDeb(db(), pedido()).desfecho, DesfechoCancelamentoDeb::InformeCliente);
    EXPECT_EQ(prompts.lastText(),
              "Foi encontrada mais de uma Fatura com o mesmo número para clientes diferentes. Favor informar o cliente.");
    // One client named: only its receivable and expenses.
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(CancelaFaturaDeb(db(), pedido("C20")).desfecho, DesfechoCancelamentoDeb::Cancelada);
    // Expense 1 and its link keep invoice 57 although the number is the same, because the link and
    // receivable belong to the other client.
    EXPECT_EQ(estado(), "RC10=2 RC20=5 D1=1/57 D2=0/- L1=Ativo L2=Cancelada");
    // "Ignorar clientes ": every receivable of the number.
    db().exec("UPDATE Rirod_ContaPR SET Status = 2");
    // Receivables and expenses are put back as issued but the links are not: L2 is still Cancelada
    // from the round above. Expense 2 must be reopened all the same.
    db().exec("UPDATE Rirod_Debite SET Status = 1, Fatura = '57'");
    PedidoCancelamentoFaturaDeb todos = pedido();
    todos.ignorarClientes = true;
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(CancelaFaturaDeb(db(), todos).desfecho, DesfechoCancelamentoDeb::Cancelada);
    EXPECT_EQ(estado(), "RC10=5 RC20=5 D1=0/- D2=0/- L1=Cancelada L2=Cancelada");
}

TEST_P(CancelamentoFaturaDebTest, OClienteEComparadoPorIgualdade)
{
    // The underscore matches any single character in a LIKE pattern, so A_1 used as a pattern
    // would also take in AB1 and cancel both invoices. The expected state has AB1 untouched.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('AB1', 'AB', 'AB', 'Ativo'), ('A_1', 'A', 'A', 'Ativo')");
    fatura("AB1", 1);
    fatura("A_1", 2);
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(CancelaFaturaDeb(db(), pedido("A_1")).desfecho, DesfechoCancelamentoDeb::Cancelada);
    EXPECT_EQ(estado(), "RAB1=2 RA_1=5 D1=1/57 D2=0/- L1=Ativo L2=Cancelada");
}

TEST_P(CancelamentoFaturaDebTest, NadaListadoNadaCancela)
{
    fatura("C10", 1);
    PedidoCancelamentoFaturaDeb p = pedido();
    // With no open list the command ends before any confirmation, so no answer is queued.
    p.listaAberta = false;
    EXPECT_EQ(CancelaFaturaDeb(db(), p).desfecho, DesfechoCancelamentoDeb::Interrompida);
    EXPECT_EQ(prompts.lastText(), "Nenhuma fatura para cancelar !");
    EXPECT_EQ(estado(), "RC10=2 D1=1/57 L1=Ativo");
}

TEST_P(CancelamentoFaturaDebTest, RegistrosDaExportacaoLidosPorOutroLeitor)
{
    debite({.numero = 5});
    // Created and requested as 5 then 3, and expected in that order in the file, which shows that
    // the records are not sorted by number.
    debite({.numero = 3});
    // Obs is 603 characters long, too much for one text field of the record. The closing fim
    // proves that the tail is not lost when the text is split.
    db().exec("UPDATE Rirod_Debite SET ValorFaturar = 15.5, Quantidade = 2, ValorUnitarioCliente = 7.75, "
              "ValorUnitario_Adv = 5, Obs = :obs, Pasta = 'P1', PRConta = 'K1' WHERE Numero = 5",
              {{"obs", QString(600, QLatin1Char('o')) + "fim"}});
    QTemporaryDir dir;
    const QString caminho = dir.filePath("debites.txt");
    {
        QFile velho(caminho);
        ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
        // These bytes read back as one old record, which makes three with the two appended by the
        // export.
        velho.write(QByteArray(2328, '\0'));
    }
    billing::ArquivoTransferenciaFichas arquivo({"O arquivo ja existe e contem dados, deseja apagar os  dados?", " nao pode ser aberta"});
    prompts.answer(ui::Answer::No); // keep the old record: the export appends
    ASSERT_TRUE(arquivo.abre(caminho));
    EXPECT_EQ(prompts.lastText(), "O arquivo ja existe e contem dados, deseja apagar os  dados?");
    std::vector<core::RegistroTransferencia> registros;
    for (const DebiteExportado& d : LeDebitesExportacao(db(), {5, 3}))
        registros.push_back(RegistroExportacaoDebite(d, "U1", "EXP020426093000", true));
    // The file object is still alive when the reader starts, so the records have to be on disk by
    // the time this call returns.
    arquivo.gravaRegistros(registros);

    QProcess p;
    p.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/registro_transferencia.py", caminho});
    // Also false when the interpreter cannot be started, so the test fails here rather than on an
    // empty result.
    ASSERT_TRUE(p.waitForFinished(60000));
    const QJsonArray r = QJsonDocument::fromJson(p.readAllStandardOutput()).array();
    // Output that is not a JSON array would parse to an empty one, and this stops the test before
    // the indexing below.
    ASSERT_EQ(r.size(), 3);
    // Index 0 is the old record kept by answering No; the exported ones start at 1.
    const QJsonObject a = r[1].toObject();
    EXPECT_EQ(a["numero"].toString(), "5");
    EXPECT_EQ(a["cliente"].toString(), "C10");
    EXPECT_EQ(a["tipo"].toString(), "1.01");
    EXPECT_EQ(a["usuario"].toString(), "U1");
    EXPECT_EQ(a["lote"].toString(), "EXP020426093000");
    EXPECT_EQ(a["pasta"].toString(), "P1");
    EXPECT_EQ(a["conta"].toString(), "K1");
    EXPECT_EQ(a["tempo"].toString(), "");
    EXPECT_EQ(a["livre"].toString(), "");
    EXPECT_EQ(a["simplificado"].toString(), "");
    // The three parts are joined again, so the check does not depend on where the text is split.
    EXPECT_EQ(a["obs1"].toString() + a["obs2"].toString() + a["obs3"].toString(), QString(600, QLatin1Char('o')) + "fim");
    EXPECT_DOUBLE_EQ(a["valor"].toDouble(), 10);
    EXPECT_DOUBLE_EQ(a["valort"].toDouble(), 15.5); // ValorFaturar under TransConta
    EXPECT_DOUBLE_EQ(a["quant"].toDouble(), 2);
    EXPECT_DOUBLE_EQ(a["real5"].toDouble(), 7.75);
    EXPECT_DOUBLE_EQ(a["real6"].toDouble(), 5);
    EXPECT_EQ(a["status"].toInt(), 0);
    EXPECT_EQ(a["mov"].toInt(), 0);
    EXPECT_EQ(a["tipof"].toInt(), 0);
    EXPECT_TRUE(a["zeros"].toBool());
    EXPECT_EQ(r[2].toObject()["numero"].toString(), "3");
    EXPECT_DOUBLE_EQ(r[2].toObject()["valort"].toDouble(), 0); // no ValorFaturar
}

TEST_P(CancelamentoFaturaDebTest, MarcasOuExclusaoSoComTodosAbertos)
{
    debite({.numero = 1});
    debite({.numero = 2});
    const QDateTime agora(QDate(2026, 4, 2), QTime(9, 30));
    // Another user invoiced expense 2 after the file was written.
    db().exec("UPDATE Rirod_Debite SET Status = 1, Fatura = '88' WHERE Numero = 2");
    // Both ways of finishing are tried on the same rows, which works because a refusal changes
    // nothing. Expense 1 is open and could be handled, yet it must stay as it was when expense 2
    // is not open.
    for (DestinoExportacaoDeb destino : {DestinoExportacaoDeb::Marcar, DestinoExportacaoDeb::Apagar}) {
        const ResultadoExportacaoDeb r = ConcluiExportacaoDebites(db(), {1, 2}, destino, "EXP1", agora, "U1");
        EXPECT_FALSE(r.feito);
        // The message names just the expense that stands in the way, not the whole list.
        EXPECT_TRUE(r.mensagem.contains("Os debites 2 foram faturados")) << r.mensagem.toStdString();
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Numero = 1 AND Status = 0 AND Fatura IS NULL").toInt(), 1);
        EXPECT_EQ(db().scalar("SELECT Fatura FROM Rirod_Debite WHERE Numero = 2").toString(), "88");
    }
    db().exec("UPDATE Rirod_Debite SET Status = 0, Fatura = NULL");
    EXPECT_TRUE(ConcluiExportacaoDebites(db(), {1, 2}, DestinoExportacaoDeb::Marcar, "EXP1", agora, "U1").feito);
    // Marking an expense gives it status 1 and the batch name in place of an invoice number.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite WHERE Status = 1 AND Fatura = 'EXP1'").toInt(), 2);
    EXPECT_TRUE(db().scalar("SELECT Hist FROM Rirod_Debite WHERE Numero = 1").toString().contains("Debite exportado em 02/04/2026 09:30:00 por U1"));
    // The marks have just closed both expenses, so they are reopened; otherwise deleting would be
    // refused like the attempts above.
    db().exec("UPDATE Rirod_Debite SET Status = 0, Fatura = NULL");
    EXPECT_TRUE(ConcluiExportacaoDebites(db(), {1, 2}, DestinoExportacaoDeb::Apagar, "EXP1", agora, "U1").feito);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Debite").toInt(), 0);
}

// The "Despesa" query of "F": the billable expenses with the invoice's own,
// each with its folder's lawsuit numbers; a reprint reads the issued ones.
TEST_P(CancelamentoFaturaDebTest, ConsultaDespesaDaFaturaImpressa)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('C10', 'Dez', 'Dez SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente, NumPrc1, NumPrc2, NumPrc3, NumPrc4) VALUES "
              "(1, 'P1', 'P1', 'C10', '111', '222', '333', '444')");
    // Expense 1 is open, 2 belongs to invoice 57 and 3 to invoice 58, all for the same client.
    debite({.numero = 1});
    fatura("C10", 2);
    debite({.numero = 3, .status = 1});
    db().exec("UPDATE Rirod_Debite SET Fatura = '58' WHERE Numero = 3");
    db().exec("UPDATE Rirod_Debite SET Pasta = 'P1' WHERE Numero = 2");
    CriteriosFaturaDeb c;
    c.cliente = "C10";
    c.usarDatas = false;
    // Adds the expenses of invoice 57 to the open ones, giving 1 and 2; expense 3 stays out
    // because its invoice was not named.
    c.incluiFatura = "57";
    std::vector<DebiteFatura> r = LeDebitesFatura(db(), c, {}, {}, [](const QString&, const QString&) { return QString(); });
    QStringList numeros;
    for (const DebiteFatura& d : r) numeros << QString::number(d.numero);
    EXPECT_EQ(numeros, (QStringList{"1", "2"}));
    ASSERT_EQ(r.size(), 2u);
    // The lawsuit numbers come out as first, third, second, fourth, not in the order of the
    // columns.
    EXPECT_EQ(r[1].processos, (QStringList{"111", "333", "222", "444"}));
    CriteriosFaturaDeb emitida;
    // For an issued invoice the number alone selects: no client is given, and the open expense 1
    // is no longer included.
    emitida.faturaEmitida = "57";
    emitida.usarDatas = false;
    emitida.casamento = CasamentoClienteDeb::Igual;
    r = LeDebitesFatura(db(), emitida, {}, {}, [](const QString&, const QString&) { return QString(); });
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].numero, 2);
}

LAVRIX_INSTANTIATE_DB_TEST(CancelamentoFaturaDebTest);

} // namespace
