// A service-order invoice found by its number and cancelled on both
// engines: the search's stops and the lawsuit data of the order's movement,
// the cancellation with and without expenses, each refusal leaving every
// row as it was, a failure at the expenses rolled back, a long history kept
// whole and the closed month.
#include "faturaosfixture.h"

#include "expenses/rules/cancelamentofaturaos.h"

namespace lavrix::test {
namespace {

using namespace lavrix::expenses;

// Runs the cancellation of a service-order invoice against a database and compares the prompts,
// the rows and the audit trail it leaves. gera bills two orders as invoice 501, cancelamento
// builds the request with a fixed user and time, and the answers are queued in prompts before
// CancelaFaturaOS is called. estado and auditoria flatten the tables into text, so that a snapshot
// taken before the call can be compared with one taken after it. Tests that loop over cases share
// one database, so each turn empties the tables and puts the invoice counter back to 500 before it
// bills again.
class CancelamentoFaturaOSTest : public FaturaOSTest {
protected:
    // Invoice 501 over two orders of sector S1 (or of S1 and S2), with expenses when asked.
    ResultadoFaturaOS gera(bool comDebites, bool doisSetores = false)
    {
        // The values 40 and 60 add up to the 100.00 that the search test expects as the invoice
        // total.
        ordem("S1", 40);
        ordem(doisSetores ? "S2" : "S1", 60);
        PedidoFaturaOS p = pedido(false);
        // The expense type is what makes the billing create expenses, one for each of the two
        // orders; without it the state text has no D entries.
        if (comDebites) p.tipoDebite = "1.05";
        const ResultadoFaturaOS r = GeraFaturaOS(db(), p);
        // A failed billing prints the prompts, which tell why. It is an EXPECT because the ASSERT
        // macros need a function that returns void.
        EXPECT_TRUE(r.gerada) << prompts.texts().join("|").toStdString();
        // The billing's own prompts go, so that later comparisons see the cancellation's prompts
        // alone.
        prompts.clear();
        return r;
    }
    PedidoCancelamentoFaturaOS cancelamento(const QString& numero = "501")
    {
        // The user and the time reappear in the history line, "02/04/2026 09:30:00 por U1", and
        // the lawyer CORR in the Cliente column of the audit, so changing them here changes the
        // expected texts.
        PedidoCancelamentoFaturaOS p;
        p.numero = numero;
        p.advogado = "CORR";
        p.usuario = "U1";
        p.agora = QDateTime(QDate(2026, 4, 2), QTime(9, 30));
        return p;
    }
    // Every row the cancellation may touch.
    QString estado()
    {
        QStringList r;
        // The last 30 characters are enough to show whether a line was appended: after a
        // cancellation they read " em 02/04/2026 09:30:00 por U1". The ORDER BY of these queries
        // keeps two snapshots comparable.
        db::Query q = db().select("SELECT Status, Historico FROM Rirod_ContaPR ORDER BY Cpr_ident");
        while (q.next()) r << "P" + q.text("Status") + ":" + q.text("Historico").right(30);
        // A null invoice number is shown as a dash, so an order released from its invoice reads,
        // for instance, O7=-/Faturada.
        q = db().select("SELECT Ident, COALESCE(Fatura, '-') AS F, Ag_StatusExecucao FROM Rirod_Agenda_table ORDER BY Ident");
        while (q.next()) r << "O" + q.text("Ident") + "=" + q.text("F") + "/" + q.text("Ag_StatusExecucao");
        q = db().select("SELECT Num_OS, Status_Fatura, COALESCE(Usuario_Cancelamento, '-') AS U FROM Rirod_Faturamento_Assoc "
                        "ORDER BY Num_OS");
        while (q.next()) r << "L" + q.text("Num_OS") + "=" + q.text("Status_Fatura") + "/" + q.text("U");
        q = db().select("SELECT Numero, Status, DebPago, COALESCE(NumDocPag, '-') AS N FROM Rirod_Debite ORDER BY Numero");
        while (q.next()) r << "D" + q.text("Numero") + "=" + q.text("Status") + "/" + q.text("DebPago") + "/" + q.text("N");
        // Of the association rows just the count is kept: a cancellation that reaches the expenses
        // must bring it to 0.
        r << "A" + QString::number(conta("SELECT COUNT(*) FROM Rirod_Debite_Assoc"));
        return r.join(" ");
    }
    QStringList auditoria()
    {
        QStringList r;
        // Sorting by the audit id gives the order of writing, and the filter on three operations
        // keeps other audit rows of the invoice out of the comparison.
        db::Query q = db().select("SELECT Operacao, par1, par2 FROM Rirod_AUDIT WHERE Arquivo = 'FaturaOS' AND Operacao IN "
                                  "('CancelIni', 'Cancel', 'Cancela') ORDER BY id_audit");
        while (q.next()) r << q.text("Operacao") + "|" + q.text("par1") + "|" + q.text("par2");
        return r;
    }
};

TEST_P(CancelamentoFaturaOSTest, BuscaPeloNumero)
{
    // A number made of blanks counts as not informed, and the search stops with that prompt.
    EXPECT_FALSE(BuscaFaturaOS(db(), "  ").ok);
    EXPECT_EQ(prompts.texts(), QStringList{"Atenção! Você não informou o número da fatura para pesquisa. Verifique."});
    prompts.clear();
    gera(false);
    // The number 502 is well formed but was never billed, which gives a different stop from the
    // blank one.
    EXPECT_FALSE(BuscaFaturaOS(db(), "502").ok);
    EXPECT_EQ(prompts.texts(), QStringList{"Atenção! O Núm. Fatura informado não contém faturamento vínculado."});

    // The first order's movement has a lawsuit row with a number and no city.
    db().exec("UPDATE Rirod_Pastas SET NumPrc1 = 'PASTA-1', Comarca = 'Santos', UF = 'SP' WHERE Codigo_Comp = 'P1'");
    // The empty city is deliberate: it has to be filled from the folder, while the number and the
    // state given here must win over the folder's.
    const int d = db().scalar("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_NumPrc, D_Comarca, D_UF) VALUES "
                              "('P1', '0001-DIST', '', 'RJ') RETURNING D_Codigo")
                      .toInt();
    const int m = db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, M_Distribuicao) VALUES ('P1', :d) RETURNING Ident", {{"d", d}})
                      .toInt();
    // The order with the lowest id gets the movement; the other stays without one and must show
    // the folder's data.
    db().exec("UPDATE Rirod_Agenda_table SET Mov = :m WHERE Ident = (SELECT MIN(Ident) FROM Rirod_Agenda_table)", {{"m", m}});
    // The blanks around the number are dropped before the search.
    const ResultadoBuscaFaturaOS r = BuscaFaturaOS(db(), " 501 ");
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.ordens.size(), 2u);
    // The fallback works field by field: number and state come from the lawsuit row, and the empty
    // city is replaced by Santos from the folder.
    EXPECT_EQ(r.ordens[0].numProcesso + "|" + r.ordens[0].comarca + "|" + r.ordens[0].uf, "0001-DIST|Santos|RJ");
    EXPECT_EQ(r.ordens[1].numProcesso + "|" + r.ordens[1].comarca + "|" + r.ordens[1].uf, "PASTA-1|Santos|SP");
    ASSERT_EQ(r.pagaveis.size(), 1u);
    EXPECT_EQ(r.total.toString(2), "100.00");
}

TEST_P(CancelamentoFaturaOSTest, CancelaComESemDebites)
{
    for (const bool comDebites : {true, false}) {
        SCOPED_TRACE(comDebites ? "com debites" : "sem debites");
        // Rows left by the turn with expenses would spoil the counts and the state text of the
        // turn without them.
        for (const char* t : {"Rirod_Debite_Assoc", "Rirod_Debite", "Rirod_Faturamento_Assoc", "Rirod_ContaPR",
                              "Rirod_Agenda_table", "Rirod_AUDIT"})
            db().exec(QString("DELETE FROM %1").arg(t));
        // With the counter at 500 the next invoice is 501, the number that cancelamento asks for.
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500");
        const ResultadoFaturaOS g = gera(comDebites);
        ASSERT_EQ(g.pagaveis.size(), 1u);
        const QString historico = db().scalar("SELECT Historico FROM Rirod_ContaPR").toString();
        // The second answer is for the question about the expenses, which is put only when the
        // invoice has them.
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
        EXPECT_EQ(CancelaFaturaOS(db(), cancelamento()), DesfechoCancelamentoOS::Cancelada) << prompts.texts().join("|").toStdString();
        QStringList perguntas{"Confirma Cancelamento da Fatura?"};
        if (comDebites) perguntas << "Essa fatura de OS possui debites associados. Esses debites serão CANCELADOS. Deseja prosseguir?";
        perguntas << "Fatura número 501 cancelada com sucesso.";
        EXPECT_EQ(prompts.texts(), perguntas);
        const QString linha = "Fatura Cancelada em 02/04/2026 09:30:00 por U1";
        // The line is joined to the old history with no separator and nothing of the old text is
        // lost.
        EXPECT_EQ(db().scalar("SELECT Historico FROM Rirod_ContaPR").toString(), historico + linha);
        // The ids differ from turn to turn, so the lowest is read from the table and the second
        // order is expected at the next one.
        const int o = conta("SELECT MIN(Ident) FROM Rirod_Agenda_table");
        // Each place marker is used twice, once for the order and once for its link. The orders
        // lose the invoice number but keep their execution status, while the links stay as rows
        // marked with who cancelled them.
        const QString os = QString("O%1=-/Faturada O%2=-/Faturada L%1=Cancelada/U1 L%2=Cancelada/U1").arg(o).arg(o + 1);
        // With no expenses the minimum is null and becomes 0, which is then not used.
        const int d = conta("SELECT COALESCE(MIN(Numero), 0) FROM Rirod_Debite");
        // A cancelled expense ends with status 3, not paid and without a payment document.
        const QString debites = comDebites ? QString(" D%1=3/N/- D%2=3/N/-").arg(d).arg(d + 1) : QString();
        EXPECT_EQ(estado(), "P5:" + linha.right(30) + " " + os + debites + " A0");
        if (comDebites) {
            EXPECT_TRUE(db().scalar("SELECT MIN(Hist) FROM Rirod_Debite").toString().endsWith(
                "\rDebite referente à fatura de OS 501 cancelada em 02/04/2026 09:30:00 por U1"));
            EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Debite WHERE TipoDocPag IS NULL AND NomeBanco IS NULL AND DataPag IS NULL"), 2);
        }
        // The CancelaDeb step is audited between the start and the end, and only when there were
        // expenses to cancel.
        QStringList rastro{"CancelIni|501|"};
        if (comDebites) rastro << "Cancel|501|CancelaDeb";
        rastro << "Cancel|501|Fim" << "Cancela|FAT|501";
        EXPECT_EQ(auditoria(), rastro);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Cancela' AND Cliente = 'CORR'"), 1);
        // Billable again; the billed values stay.
        EXPECT_EQ(ListaOrdensOS(db(), filtro()).size(), 2u);
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Agenda_table WHERE valor_faturado IS NOT NULL"), 2);
    }
}

// Each refusal writes nothing but its audit row.
TEST_P(CancelamentoFaturaOSTest, RecusasNaoAlteramNada)
{
    struct Caso {
        const char* nome;
        bool comDebites, doisSetores;
        const char* numero;
        std::vector<ui::Answer> respostas;
        const char* mensagem; // the last prompt
        // Second parameter of the Cancel audit row. Null means that no audit row is expected at
        // all, since a No to the first question stops before CancelIni is written.
        const char* auditoria;
    };
    // The queued answers show how far each case gets: a single Yes passes the confirmation and the
    // rule itself refuses, while Yes and No reach the question about the expenses. Orders in two
    // sectors make number 501 ambiguous.
    const Caso casos[] = {
        {"não confirmada", false, false, "501", {ui::Answer::No}, "Confirma Cancelamento da Fatura?", nullptr},
        {"por setor em dois setores", false, true, "501", {ui::Answer::Yes},
         "Foi encontrada mais de uma fatura de OS com essa mesma numeração. \rO sistema não conseguiu identificar qual delas deve "
         "ser cancelada. \rFavor ajustar os números dessas faturas para que sejam únicos.",
         "Duplicada"},
        {"número sem fatura", false, false, "777", {ui::Answer::Yes}, "Não foi encontrada uma Fatura de OS com essa numeração. ",
         "NaoExiste"},
        {"debite em cobrança", true, false, "501", {ui::Answer::Yes},
         "Essa fatura de OS possui debites associados que já foram faturados. \rEssa fatura não poderá ser cancelada, a não ser "
         "que o faturamento de seus debites também seja cancelado. ",
         "DebFaturado"},
        {"debites mantidos", true, false, "501", {ui::Answer::Yes, ui::Answer::No},
         "Essa fatura de OS possui debites associados. Esses debites serão CANCELADOS. Deseja prosseguir?", "NaoCancelaDeb"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        for (const char* t : {"Rirod_Debite_Assoc", "Rirod_Debite", "Rirod_Faturamento_Assoc", "Rirod_ContaPR",
                              "Rirod_Agenda_table", "Rirod_AUDIT"})
            db().exec(QString("DELETE FROM %1").arg(t));
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500");
        gera(c.comDebites, c.doisSetores);
        // The case is picked by its name, so the two texts must change together. One billed
        // expense out of two is enough to block the whole cancellation.
        if (QString(c.nome) == "debite em cobrança") db().exec("UPDATE Rirod_Debite SET Status = 1 WHERE Numero = (SELECT MAX(Numero) FROM Rirod_Debite)");
        // Taken after the case is prepared, so that the changed expense status belongs to the
        // state that must be kept.
        const QString antes = estado();
        for (ui::Answer a : c.respostas) prompts.answer(a);
        EXPECT_EQ(CancelaFaturaOS(db(), cancelamento(c.numero)), DesfechoCancelamentoOS::Recusada);
        EXPECT_EQ(estado(), antes);
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem));
        QStringList rastro;
        // A refusal after the confirmation leaves two rows, the start and the reason, such as
        // CancelIni|777| and Cancel|777|NaoExiste.
        if (c.auditoria) rastro << QString("CancelIni|%1|").arg(c.numero) << QString("Cancel|%1|%2").arg(c.numero, c.auditoria);
        EXPECT_EQ(auditoria(), rastro);
    }
}

TEST_P(CancelamentoFaturaOSTest, FalhaNosDebitesVoltaTudo)
{
    gera(true);
    const QString antes = estado();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    PedidoCancelamentoFaturaOS p = cancelamento();
    // The hook throws when the cancellation reaches the expenses, after both questions were
    // answered with Yes.
    p.antesDebites = [] { throw std::runtime_error("falha forçada"); };
    EXPECT_EQ(CancelaFaturaOS(db(), p), DesfechoCancelamentoOS::Falhou);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(prompts.lastText(), "Falha no cancelamento da Fatura. Erro: falha forçada");
    // The audit rows outlive the rollback that restores the state, so the failed attempt can still
    // be traced.
    EXPECT_EQ(auditoria(), (QStringList{"CancelIni|501|", "Cancel|501|Erro"}));
}

TEST_P(CancelamentoFaturaOSTest, HistoricoLongoFicaInteiro)
{
    gera(false);
    const QString longo = QString(9000, QChar('h'));
    db().exec("UPDATE Rirod_ContaPR SET Historico = :h", {{"h", longo}});
    prompts.answer(ui::Answer::Yes);
    ASSERT_EQ(CancelaFaturaOS(db(), cancelamento()), DesfechoCancelamentoOS::Cancelada);
    // The whole text is compared because estado shows just its last 30 characters and would miss a
    // cut in the middle.
    EXPECT_EQ(db().scalar("SELECT Historico FROM Rirod_ContaPR").toString(), longo + "Fatura Cancelada em 02/04/2026 09:30:00 por U1");
}

TEST_P(CancelamentoFaturaOSTest, MesFechadoRecusaSalvoPeloParametro)
{
    for (const bool semVerificar : {false, true}) {
        SCOPED_TRACE(semVerificar ? "sem verificar" : "verificando");
        // The parameters are emptied too, so that the first turn runs without the exemption.
        for (const char* t : {"Rirod_Faturamento_Assoc", "Rirod_ContaPR", "Rirod_Agenda_table", "Rirod_Parametros"})
            db().exec(QString("DELETE FROM %1").arg(t));
        db().exec("UPDATE Rirod_Default_ SET Numcpr = 500, DT_FECHA_FIN = :d", {{"d", dia(4, 1)}});
        if (semVerificar)
            db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('CancFaturaSemVerificarBloqueio', 'V')");
        // The order matters: the closing date and the parameter are written by direct SQL first,
        // then the data manager is closed, and then the rules run.
        core::datamGer().Fecha();
        gera(false);
        // An acceptance on 20 March lies before the closing date of 1 April, and there is no
        // settlement date. The request itself is dated 2 April, so it is the payable that falls in
        // the closed period.
        db().exec("UPDATE Rirod_ContaPR SET Dt_aceite = :d, Dt_baixa = NULL", {{"d", dia(3, 20)}});
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
        EXPECT_EQ(CancelaFaturaOS(db(), cancelamento()),
                  semVerificar ? DesfechoCancelamentoOS::Cancelada : DesfechoCancelamentoOS::Recusada);
        // Status 5 is the cancelled payable; a refused one keeps the 2 it had.
        EXPECT_EQ(conta("SELECT Status FROM Rirod_ContaPR"), semVerificar ? 5 : 2);
    }
}

} // namespace

// The TEST_P bodies run only through this instantiation, once for each database parameter.
LAVRIX_INSTANTIATE_DB_TEST(CancelamentoFaturaOSTest);

} // namespace lavrix::test
