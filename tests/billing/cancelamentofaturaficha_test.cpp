// "&Cancelar Fatura" of an issued time-sheet invoice, on both engines: the
// linked and the plain route with what each undoes, the refusals that write
// nothing (settled, closed month, a slip declined, settled by another
// connection meanwhile, a forced failure halfway) and the bound client.
#include "faturafixture.h"

#include "billing/rules/cancelamentofaturaficha.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// Exercises the cancellation of time-sheet invoices through its rule function, with scripted
// answers in place of the user. The helpers build an invoice as a receivable plus two time sheets,
// joined by association rows for the linked route or by the number alone for the plain one. A
// request with a fixed clock then goes through the rule, and the tests compare the outcome, the
// prompts and the rows left behind. For refusals a text snapshot of the affected tables is taken
// before and after, and the two must be equal.
class CancelamentoFatura : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // These codes match the Tipolan values the tests insert, 'VEN' for the invoice and 'COMIS'
        // for its commission. The settings are changed by SQL behind the data module, so they are
        // refreshed afterwards.
        db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VEN', LanComissao = 'COMIS'");
        core::datamGer().RefreshSistema();
    }

    // An issued invoice: its time sheets (Status 1, Fatura) and one receivable
    // in the status given, linked to them when ligada.
    int fatura(const QString& numero, const QString& cliente, int status, bool ligada, QList<int>* fichas = nullptr)
    {
        const int cpr = receita(numero, cliente, status);
        for (int i = 0; i < 2; ++i) {
            const int f = ficha(cliente, {}, {}, 1, QDate(2026, 3, 10), 1);
            db().exec("UPDATE Rirod_FichaT SET Fatura = :n WHERE Numero = :f", {{"n", numero}, {"f", f}});
            // Without this link the time sheets are tied to the receivable just by the number in
            // Fatura, which is what sends the cancellation down the plain route.
            if (ligada) liga(cpr, f);
            if (fichas) *fichas << f;
        }
        return cpr;
    }
    // A boleto of 0 is stored as NULL, so a receivable without a slip is not counted by the checks
    // on codigo_boleto IS NOT NULL.
    int receita(const QString& numero, const QString& cliente, int status, int boleto = 0)
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Historico, Valor, "
                           "Dt_aceite, codigo_boleto) VALUES ('FAT', :n, :c, 'R', 'VEN', :s, 'H', 100, :a, :b) "
                           "RETURNING Cpr_ident",
                           {{"n", numero}, {"c", cliente}, {"s", status}, {"a", QDateTime(QDate(2026, 3, 15), QTime())},
                            {"b", boleto ? QVariant(boleto) : QVariant()}})
            .toInt();
    }
    // Writes both records of a link, the association and the apportionment history. A linked
    // cancellation has to mark the two of them.
    void liga(int cpr, int ficha)
    {
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura, Usuario) "
                  "VALUES (:c, :f, 'Ativo', 'ANA')",
                  {{"c", cpr}, {"f", ficha}});
        db().exec("INSERT INTO Rirod_RateioCPRFT_Hist (cpr_ident, numero_ft, usuario, cancelado) VALUES (:c, :f, 'ANA', 0)",
                  {{"c", cpr}, {"f", ficha}});
    }
    // The clock is fixed at 1 April 2026, 09:30, so the history lines can be compared to the
    // second. The client goes into the key and into clienteFicha; left empty, the request names no
    // client.
    PedidoCancelamentoFatura pedido(const QString& numero, const QList<int>& fichas, const QString& cliente = {})
    {
        PedidoCancelamentoFatura p;
        p.chave = {numero, "FAT", cliente};
        p.fichas = fichas;
        p.clienteFicha = cliente;
        p.usuario = "ANA";
        p.agora = QDateTime(QDate(2026, 4, 1), QTime(9, 30));
        return p;
    }
    // Every row the cancellation may touch, as text.
    QStringList estado()
    {
        // Rows become text joined by "|" and are read in a fixed order, so two snapshots can be
        // compared directly. The audit table is included, so a refusal that left a trace there
        // would show as well.
        QStringList l;
        const auto linhas = [&](const char* sql) {
            db::Query q = db().select(sql);
            const int n = q.columnCount();
            while (q.next()) {
                QStringList c;
                for (int i = 0; i < n; ++i) c << q.value(i).toString();
                l << c.join('|');
            }
        };
        // The column order matters: the settlement test below edits this text by searching for the
        // key, status and history in this sequence.
        linhas("SELECT Cpr_ident, Status, Historico, Tipodoc, codigo_boleto FROM Rirod_ContaPR ORDER BY Cpr_ident");
        linhas("SELECT Numero, Status, Fatura, Hist, Cpr_Ident_Fixa FROM Rirod_FichaT ORDER BY Numero");
        linhas("SELECT Id_Faturamento_Assoc, Status_Fatura, Usuario_Cancelamento FROM Rirod_Faturamento_Assoc ORDER BY 1");
        linhas("SELECT id, cancelado, usuariocancelado FROM Rirod_RateioCPRFT_Hist ORDER BY id");
        linhas("SELECT codigo_boleto, situacao FROM Rirod_Boleto ORDER BY codigo_boleto");
        linhas("SELECT Arquivo, Operacao, par1, par2, Cliente FROM Rirod_AUDIT ORDER BY 1, 2, 3");
        return l;
    }
    int conta(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p).toInt(); }
    int status(int cpr) { return conta("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", cpr}}); }
    // Makes any update of the table fail, to break a cancellation partway. The trigger is not
    // removed again, so a test that loops over cases has to use it last.
    void falhaAoAtualizar(const char* tabela)
    {
        if (engine() == db::Engine::SQLite) {
            db().exec(QString("CREATE TRIGGER TR_Falha BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'falha'); END").arg(tabela));
        } else {
            db().exec("CREATE FUNCTION fn_falha() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha'; END $$ LANGUAGE plpgsql");
            db().exec(QString("CREATE TRIGGER TR_Falha BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION fn_falha()").arg(tabela));
        }
    }
};

TEST_P(CancelamentoFatura, LinkedRouteUndoesWhatTheGenerationWrote)
{
    QList<int> fichas;
    const int cpr = fatura("123", "C1", 2, true, &fichas);
    // A commission of the receivable, and two time sheets counted against it
    // as fixed fee: one also in another invoice's active link.
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Status, Origem_cpr) "
              "VALUES ('COM', '123', 'ADV', 'P', 'COMIS', 2, :c)",
              {{"c", cpr}});
    const int outraCpr = receita("200", "C1", 2);
    const int fixaOutra = ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 1);
    const int fixaSo = ficha("C1", {}, {}, 1, QDate(2026, 3, 10), 1);
    // This is what separates the two fixed-fee sheets: fixaOutra is also held by the active link
    // of invoice 200, fixaSo by nothing else.
    liga(outraCpr, fixaOutra);
    db().exec("UPDATE Rirod_FichaT SET Cpr_Ident_Fixa = :c WHERE Numero IN (:a, :b)", {{"c", cpr}, {"a", fixaOutra}, {"b", fixaSo}});
    db().exec("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo, Faturado, NumDoc) VALUES (:d, 'K1', 'C1', 'T', 1, '123')",
              {{"d", QDateTime(QDate(2026, 3, 31), QTime())}});

    PedidoCancelamentoFatura p = pedido("123", fichas, "C1");
    // Needed for the Rirod_CentralFat row above to go back to Faturado = 0.
    p.modoCentral = true;
    prompts.answer(ui::Answer::Yes);
    const ResultadoCancelamentoFatura r = CancelaFaturaFicha(db(), p);
    EXPECT_EQ(r.desfecho, DesfechoCancelamento::Cancelada);
    EXPECT_TRUE(r.rotaAssociada);
    EXPECT_EQ(prompts.lastText(), "Fatura cancelada com sucesso !");
    EXPECT_EQ(status(cpr), 5);
    // The note is appended to the existing text after a carriage return, so "H" stays in front.
    // The time sheets had no history and theirs therefore begins with the return itself.
    EXPECT_EQ(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", cpr}}).toString(),
              "H\rFatura Cancelada em 01/04/2026 09:30:00 por ANA");
    for (int f : fichas) {
        db::Query q = db().select("SELECT Status, Fatura, Hist FROM Rirod_FichaT WHERE Numero = :f", {{"f", f}});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.toInt("Status"), 0);
        EXPECT_TRUE(q.value("Fatura").isNull());
        EXPECT_EQ(q.text("Hist"), "\rFatura 123 Cancelada em 01/04/2026 09:30:00 por ANA");
    }
    // Packs status, whether Cpr_Ident_Fixa is null, and history into one string: "0|1|..." means
    // status 0 with the fixed-fee reference cleared.
    const auto fixa = [&](int f) {
        db::Query q = db().select("SELECT Status, Cpr_Ident_Fixa, Hist FROM Rirod_FichaT WHERE Numero = :f", {{"f", f}});
        q.next();
        return QString("%1|%2|%3").arg(q.toInt("Status")).arg(int(q.value("Cpr_Ident_Fixa").isNull())).arg(q.text("Hist"));
    };
    const QString linha = "\rFicha tempo desvinculada da CPR 123 em 01/04/2026 09:30:00 por ANA";
    // Both sheets lose the reference and get the note, but fixaOutra stays in status 1 because
    // invoice 200 still bills it, while fixaSo is free again with status 0.
    EXPECT_EQ(fixa(fixaOutra), "1|1|" + linha);
    EXPECT_EQ(fixa(fixaSo), "0|1|" + linha);
    // Three associations exist, two of invoice 123 and one of 200. A count of 2 without a filter
    // on the receivable proves that the third was left alone; the history table is checked in the
    // same way.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Faturamento_Assoc WHERE Status_Fatura = 'Cancelada' AND "
                    "Usuario_Cancelamento = 'ANA' AND Data_Cancelamento IS NOT NULL"),
              2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_RateioCPRFT_Hist WHERE cancelado = 1 AND datacancelado IS NOT NULL"), 2);
    EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR WHERE Tipodoc = 'COM'"), 5);
    EXPECT_EQ(conta("SELECT Faturado FROM Rirod_CentralFat"), 0);
    EXPECT_EQ(status(outraCpr), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Faturar' AND Operacao = 'Cancela' AND par1 = 'FAT' "
                    "AND par2 = '123' AND Cliente = 'C1'"),
              1);
    // A second cancellation finds nothing active any more.
    EXPECT_FALSE(ExisteAssociacaoAtivaFatura(db(), {"123", "FAT", "C1"}, {}));
}

TEST_P(CancelamentoFatura, PlainRouteAsksWhenTheReceivableIsNotReleased)
{
    struct Caso {
        const char* nome;
        int status;          // of the receivable; -1: none
        QList<ui::Answer> respostas;
        DesfechoCancelamento desfecho;
        bool perguntaNaoRecomendado;
    };
    const QString naoRecomendado = "Não foi encontrada fatura com este numero no CPR, a mesma foi alterada ou reaberta "
                                   "manualmente. Deseja cancelar as fichas mesmo assim? (NÃO RECOMENDADO)";
    // The first answer confirms the cancellation and the second replies to the warning, which
    // comes up when the receivable is missing or in status 0 or 1. In status 2 one answer is
    // enough.
    const std::vector<Caso> casos = {
        {"liberada", 2, {ui::Answer::Yes}, DesfechoCancelamento::Cancelada, false},
        {"aberta, sim", 0, {ui::Answer::Yes, ui::Answer::Yes}, DesfechoCancelamento::Cancelada, true},
        {"aprovada, nao", 1, {ui::Answer::Yes, ui::Answer::No}, DesfechoCancelamento::Interrompida, true},
        {"sem receita, sim", -1, {ui::Answer::Yes, ui::Answer::Yes}, DesfechoCancelamento::Cancelada, true},
    };
    int n = 500;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The rows of earlier passes stay in the tables, so each pass takes a new number, 501 to
        // 504, and its counts do not mix with the others.
        const QString numero = QString::number(++n);
        QList<int> fichas;
        // For -1 the receivable is first created with status 0, as max(-1, 0) gives, and then
        // deleted, which leaves the time sheets with a number that no receivable has.
        const int cpr = fatura(numero, "C1", std::max(c.status, 0), false, &fichas);
        if (c.status < 0) db().exec("DELETE FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", cpr}});
        prompts.clear();
        for (ui::Answer a : c.respostas) prompts.answer(a);
        const ResultadoCancelamentoFatura r = CancelaFaturaFicha(db(), pedido(numero, fichas));
        EXPECT_EQ(r.desfecho, c.desfecho);
        EXPECT_FALSE(r.rotaAssociada);
        EXPECT_EQ(prompts.texts().contains(naoRecomendado), c.perguntaNaoRecomendado);
        const bool cancelada = c.desfecho == DesfechoCancelamento::Cancelada;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 0 AND Fatura IS NULL AND Hist LIKE :h",
                        {{"h", "\rFatura " + numero + " Cancelada em 01/04/2026 09:30:00 por ANA"}}),
                  cancelada ? 2 : 0);
        // Saying yes to the warning cancels an open receivable too, from 0 to 5. Saying no leaves
        // status 1 and, by the counts around this line, writes neither history nor audit.
        if (c.status >= 0) EXPECT_EQ(status(cpr), cancelada ? 5 : c.status);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Cancela' AND par2 = :n", {{"n", numero}}),
                  cancelada ? 1 : 0);
    }
}

TEST_P(CancelamentoFatura, RefusalsWriteNothing)
{
    struct Caso {
        const char* nome;
        bool ligada;
        std::function<void(int cpr)> prepara;
        QList<ui::Answer> respostas;
        QString mensagem; // told before "Fatura não cancelada !"
    };
    const QString baixadas = "Uma ou mais faturas já estão baixadas ou canceladas. Operação abortada.";
    // Closes the books up to 1 April 2026, the day of the request and later than the receivable's
    // date of 15 March.
    const auto fechaMes = [&](int) {
        db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d", {{"d", QDateTime(QDate(2026, 4, 1), QTime())}});
        core::datamGer().RefreshSistema();
    };
    // Attaches a slip to the receivable, which makes the cancellation ask a second question before
    // it goes on.
    const auto boleto = [&](int cpr) {
        const int b = db().scalar("INSERT INTO Rirod_Boleto (situacao) VALUES (0) RETURNING codigo_boleto").toInt();
        db().exec("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Cpr_ident = :c", {{"b", b}, {"c", cpr}});
    };
    const auto pagaDepois = [&](int cpr) {
        db().exec("UPDATE Rirod_ContaPR SET Status = 4 WHERE Cpr_ident = :c", {{"c", cpr}});
    };
    // Statuses 3 and 4 must bring the same refusal. In the slip case the expected text is the
    // question itself, answered with no. An empty text marks the forced failure, whose wording is
    // checked separately; it stands last because its trigger stays in the database.
    const std::vector<Caso> casos = {
        {"ligada, baixada", true, pagaDepois, {ui::Answer::Yes}, baixadas},
        {"simples, parcial", false, [&](int c) { db().exec("UPDATE Rirod_ContaPR SET Status = 3 WHERE Cpr_ident = :c", {{"c", c}}); },
         {ui::Answer::Yes, ui::Answer::Yes}, baixadas},
        {"ligada, mes fechado", true, fechaMes, {ui::Answer::Yes},
         "O mês referência que você está realizando esta operação já foi fechado. Impossível continuar. \nProcure o "
         "Administrador para reabrir o mês para realizar esta operação."},
        {"simples, mes fechado", false, fechaMes, {ui::Answer::Yes},
         "O mês referência que você está realizando esta operação já foi fechado. Impossível continuar. \nProcure o "
         "Administrador para reabrir o mês para realizar esta operação."},
        {"ligada, boleto recusado", true, boleto, {ui::Answer::Yes, ui::Answer::No},
         "Atenção, existe um boleto associado a esta CPR. \rO boleto será cancelado automaticamente, deseja continuar ?"},
        {"falha forcada", true, [&](int) { falhaAoAtualizar("Rirod_Faturamento_Assoc"); }, {ui::Answer::Yes}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QList<int> fichas;
        const int cpr = fatura("77", "C1", 2, c.ligada, &fichas);
        c.prepara(cpr);
        // Taken after prepara, so the changes that set up the case are not mistaken for writes of
        // the cancellation.
        const QStringList antes = estado();
        prompts.clear();
        for (ui::Answer a : c.respostas) prompts.answer(a);
        // The refusals may end in different outcomes, so the check just rules out a cancellation.
        EXPECT_NE(CancelaFaturaFicha(db(), pedido("77", fichas)).desfecho, DesfechoCancelamento::Cancelada);
        EXPECT_EQ(estado(), antes);
        const QStringList textos = prompts.texts();
        // The database's own error text differs by engine, so just the fixed opening is compared,
        // in the prompt before the last. The size is tested first, which keeps the index from
        // going below zero.
        if (c.mensagem.isEmpty())
            EXPECT_TRUE(textos.size() >= 2 && textos[textos.size() - 2].startsWith("Ocorreu um erro no cancelamento da fatura : "))
                << textos.join(" / ").toStdString();
        else
            EXPECT_TRUE(textos.contains(c.mensagem)) << textos.join(" / ").toStdString();
        EXPECT_EQ(prompts.lastText(), "Fatura não cancelada !");
        // The next case starts afresh.
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("DELETE FROM Rirod_RateioCPRFT_Hist");
        db().exec("DELETE FROM Rirod_FichaT");
        db().exec("DELETE FROM Rirod_ContaPR");
        // The closed month has to be undone and the settings read again, or it would also stop the
        // cases that follow.
        db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = NULL");
        core::datamGer().RefreshSistema();
    }
}

TEST_P(CancelamentoFatura, ClosedMonthIsSkippedByItsParameter)
{
    QList<int> fichas;
    const int cpr = fatura("77", "C1", 2, true, &fichas);
    db().exec("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d", {{"d", QDateTime(QDate(2026, 4, 1), QTime())}});
    // The closing date is the one fechaMes sets, which refuses a linked invoice like this. With
    // the parameter on, the same request must go through.
    parametro("CancFaturaSemVerificarBloqueio");
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(CancelaFaturaFicha(db(), pedido("77", fichas)).desfecho, DesfechoCancelamento::Cancelada);
    EXPECT_EQ(status(cpr), 5);
}

TEST_P(CancelamentoFatura, AnAcceptedSlipIsCancelledAndDetachedFromEveryReceivable)
{
    QList<int> fichas;
    const int cpr = fatura("77", "C1", 2, true, &fichas);
    const int b = db().scalar("INSERT INTO Rirod_Boleto (situacao) VALUES (0) RETURNING codigo_boleto").toInt();
    // A second receivable on the same slip. Cancelling the slip for invoice 77 has to clear the
    // reference here too, or this row would keep pointing to a cancelled slip.
    const int outra = receita("78", "C1", 2, b);
    db().exec("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Cpr_ident = :c", {{"b", b}, {"c", cpr}});
    // The first yes confirms the cancellation, the second accepts that the slip is cancelled with
    // it.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    EXPECT_EQ(CancelaFaturaFicha(db(), pedido("77", fichas)).desfecho, DesfechoCancelamento::Cancelada);
    EXPECT_EQ(conta("SELECT situacao FROM Rirod_Boleto"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto IS NOT NULL"), 0);
    // The other receivable loses its slip but not its own standing: it stays in status 2.
    EXPECT_EQ(status(outra), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'BoletoFaturamento' AND par1 = :b",
                    {{"b", QString::number(b)}}),
              1);
}

TEST_P(CancelamentoFatura, ASettlementByAnotherConnectionAfterTheReadChangesNothing)
{
    for (bool ligada : {true, false}) {
        SCOPED_TRACE(ligada);
        QList<int> fichas;
        const QString numero = ligada ? "81" : "82";
        const int cpr = fatura(numero, "C1", 2, ligada, &fichas);
        PedidoCancelamentoFatura p = pedido(numero, fichas);
        db::Database outra = secondConnection();
        // Called between the reading of the invoice and the writing. The rule has seen status 2 by
        // then, so it must find the new status 4 when it writes and give up, not overwrite the
        // settlement.
        p.aposLeitura = [&] { outra.exec("UPDATE Rirod_ContaPR SET Status = 4 WHERE Cpr_ident = :c", {{"c", cpr}}); };
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        const QStringList antes = estado();
        EXPECT_EQ(CancelaFaturaFicha(db(), p).desfecho, DesfechoCancelamento::NaoCancelada);
        QStringList esperado = antes;
        // The expected state is the earlier one with a single change, the status set by the other
        // connection: for key 7, "7|2|H|" becomes "7|4|H|". Anything else the cancellation wrote
        // would make the lists differ.
        esperado.replaceInStrings(QString("%1|2|H|").arg(cpr), QString("%1|4|H|").arg(cpr));
        EXPECT_EQ(estado(), esperado);
        EXPECT_TRUE(prompts.texts().contains("Uma ou mais faturas já estão baixadas ou canceladas. Operação abortada."));
    }
}

TEST_P(CancelamentoFatura, ABoundUserCancelsOnlyTheirClientsInvoice)
{
    QList<int> deC1, deC2;
    // Two clients hold an invoice with the same number and type, so the number alone does not
    // identify one.
    const int c1 = fatura("90", "C1", 2, true, &deC1);
    const int c2 = fatura("90", "C2", 2, true, &deC2);
    EXPECT_EQ(QtdClientesFatura(db(), "90", {}), 2);
    // Without a client the number of two clients stops the cancellation.
    prompts.clear();
    EXPECT_EQ(CancelaFaturaFicha(db(), pedido("90", deC1)).desfecho, DesfechoCancelamento::InformeCliente);
    // The bound client wins over the one typed.
    PedidoCancelamentoFatura p = pedido("90", deC1, "C1");
    // The request names C1 and even carries C1's time sheets, yet the bound client C2 decides:
    // C2's receivable is cancelled, and C1 keeps its receivable in status 2 and both sheets in
    // status 1.
    p.clienteVinculado = "C2";
    prompts.answer(ui::Answer::Yes);
    EXPECT_EQ(CancelaFaturaFicha(db(), p).desfecho, DesfechoCancelamento::Cancelada);
    EXPECT_EQ(status(c1), 2);
    EXPECT_EQ(status(c2), 5);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_FichaT WHERE Status = 1 AND Cliente = 'C1'"), 2);
}

TEST_P(CancelamentoFatura, TheNumberIsComparedForEquality)
{
    fatura("123", "C1", 2, true);
    // As LIKE patterns "1_3" and "12%" would both match 123, and "12" is its beginning. None of
    // them may find the invoice.
    for (const char* numero : {"1_3", "12%", "12"}) {
        SCOPED_TRACE(numero);
        EXPECT_EQ(QtdClientesFatura(db(), numero, {}), 0);
        EXPECT_FALSE(ExisteAssociacaoAtivaFatura(db(), {numero, "FAT", {}}, {}));
        EXPECT_EQ(ContaReceitasFatura(db(), {numero, "FAT", {}}), 0);
    }
    // Confirms that the invoice is there to be found, so the zeros above come from the comparison
    // and not from missing data.
    EXPECT_EQ(QtdClientesFatura(db(), "123", {}), 1);
}

// The tests above are parameterised, so their bodies run just through this instantiation of the
// suite.
LAVRIX_INSTANTIATE_DB_TEST(CancelamentoFatura);

} // namespace
} // namespace lavrix::test
