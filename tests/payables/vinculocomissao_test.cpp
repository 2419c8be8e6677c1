// The commission links: the two searches with their filters, the status a
// linked commission takes, the history and audit rows of a link and of its
// removal, and the screen through its controls (one receivable checked at a
// time, the date check, the layout of both lists).
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/vinculoscomissao.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelladovinculo.h"
#include "payables/screens/tfrmvinculacomissao.h"
#include "platform/db/query.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

using namespace lavrix;
using payables::ContaVinculo;
using payables::FiltroVinculo;
using payables::TfrmVinculaComissao;

namespace {

// Accounts are inserted by plain SQL and then searched, linked and unlinked through the functions
// under test or the screen, while scalar() reads the rows back. That way a test can start from
// statuses and links that need no earlier save.
class VinculoComissaoTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base only leaves the base's own SetUp. Without this
        // return the lines below would go on with a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "ANA";
        // The entry types that make an account a sale or a commission. A column name cannot be
        // bound as a parameter, so it is joined to the text; the names are the literals of this
        // list.
        for (const auto& [coluna, valor] : QList<QPair<QString, QString>>{
                 {"LanVenda", "3.01"}, {"lanvendaExt", "3.09"}, {"Lan_G_Venda", "3.5"}, {"LanComissao", "2.09"}})
            db().exec("UPDATE Rirod_Default_ SET " + coluna + " = :v", {{"v", valor}});
        // Must follow the updates, so that the system settings held in memory are read again with
        // the codes just written.
        core::datamGer().RefreshSistema();
        // C_1 and CA1 differ only where the first has an underscore, which is a wildcard in LIKE.
        // A search for "C_" that does not escape it would find both.
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C_1', 'Cliente Um', 'Ativo'), "
                  "('CA1', 'Cliente A', 'Ativo'), ('V1', 'Vendedor Um', 'Ativo'), ('V2', 'Vendedor Dois', 'Ativo')");
        payables::registerPayables();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        // The screen registration and the session are global and would otherwise reach into the
        // next test.
        ui_common::unregisterScreen("TfrmVinculaComissao");
        core::session().clear();
    }
    // Inserts one account and answers its key. The one date goes into Dt_Progr, Dt_Digit and
    // Dt_baixa alike, whatever the status, and an origem of 0 is stored as NULL, meaning not
    // linked.
    int conta(const char* tipo, const char* tipodoc, const char* numdoc, const char* cliente, const char* tipolan,
              int status, const QDateTime& data = QDate(2026, 3, 10).startOfDay(), int origem = 0)
    {
        db().exec("INSERT INTO Rirod_ContaPR (Tipo, Tipodoc, Numdoc, Cliente, Tipolan, Status, Valor, Valor_pg, "
                  "Dt_Progr, Dt_Digit, Dt_baixa, Origem_cpr, Historico) VALUES (:t, :td, :n, :c, :l, :s, 150.5, 0, :d, :d, "
                  ":d, :o, 'Criada')",
                  {{"t", tipo}, {"td", tipodoc}, {"n", numdoc}, {"c", cliente}, {"l", tipolan}, {"s", status},
                   {"d", data}, {"o", origem ? QVariant(origem) : QVariant()}});
        // The newest row has the highest key. This holds because the test inserts one account at a
        // time.
        return db().scalar("SELECT MAX(Cpr_ident) FROM Rirod_ContaPR").toInt();
    }
    // Keeps the order of the list, so comparing the result also checks the order of the search.
    static QList<int> ids(const QList<ContaVinculo>& l)
    {
        QList<int> r;
        for (const ContaVinculo& c : l) r << c.id;
        return r;
    }
    // Counts the audit rows of the links for one operation, "Inserir" or "Excluir".
    int auditoria(const char* operacao)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TVinculoCOM' AND Operacao = :o",
                      {{"o", operacao}})
            .toInt();
    }
};

TEST_P(VinculoComissaoTest, TheReceivableSearchKeepsSalesAndItsFilters)
{
    const int venda = conta("R", "FAT", "100", "C_1", "3.01", 2);
    const int externa = conta("R", "FAT", "101", "C_1", "3.09", 4);
    // Type 3.51 is none of the two sale types but begins with the group 3.5, so it counts as a
    // sale. The time 23:30 is there for the case of the last day, which a limit at midnight would
    // lose.
    const int grupo = conta("R", "NF", "200", "CA1", "3.51", 3, QDateTime(QDate(2026, 3, 31), QTime(23, 30)));
    conta("R", "FAT", "102", "C_1", "1.01", 2);  // not a sale
    conta("P", "COM", "103", "V1", "3.01", 2);   // a payable
    db::Database d = db();
    // Document type and number match by their beginning: "FA" and "10" find FAT 100 and 101. The
    // list of keys may contain blanks. In the last case all three accounts have a settlement date
    // in March, but the first has status 2 and is left out.
    const struct {
        const char* caso;
        FiltroVinculo f;
        QList<int> esperado;
    } casos[] = {
        {"todos", {}, {venda, externa, grupo}},
        {"prefixo com _ literal", {.codigo = "C_"}, {venda, externa}},
        {"igual", {.codigo = "CA1", .igual = true}, {grupo}},
        {"grupo", {.grupo = {"CA1", "X"}}, {grupo}},
        {"status", {.status = {3, 4}}, {externa, grupo}},
        {"documento", {.tipoDoc = "FA", .numDoc = "10"}, {venda, externa}},
        {"três ids", {.ids = QString("%1, %2,%3").arg(venda).arg(externa).arg(grupo)}, {venda, externa, grupo}},
        {"um id", {.ids = QString::number(grupo)}, {grupo}},
        {"último dia inteiro",
         {.usarDatas = true, .data = payables::DataVinculo::Digitacao, .inicio = {2026, 3, 31}, .fim = {2026, 3, 31}},
         {grupo}},
        {"baixa só 3 e 4",
         {.usarDatas = true, .data = payables::DataVinculo::Baixa, .inicio = {2026, 3, 1}, .fim = {2026, 3, 31}},
         {externa, grupo}},
    };
    for (const auto& c : casos) EXPECT_EQ(ids(payables::PesquisaReceberVinculo(d, c.f)), c.esperado) << c.caso;
}

TEST_P(VinculoComissaoTest, LinkingSetsOriginHistoryStatusAndAudit)
{
    // A commission in status 0 or 1 goes to 2 when the receivable is in 4. One in 3 or 5 keeps its
    // status, and a receivable in 3 leaves the commission at 1.
    const struct {
        int receber, comissao, esperado;
    } casos[] = {{4, 1, 2}, {4, 0, 2}, {4, 5, 5}, {3, 1, 1}, {4, 3, 3}};
    db::Database d = db();
    // One-digit day, month, hour and minute, to show that the history line fills them with zeros.
    const QDateTime momento(QDate(2026, 4, 2), QTime(9, 5, 7));
    for (const auto& c : casos) {
        const int r = conta("R", "FAT", "1", "C_1", "3.01", c.receber);
        const int a = conta("P", "COM", "1", "V1", "2.09", c.comissao);
        const int b = conta("P", "COM", "2", "V2", "2.09", c.comissao);
        // Only key and status are filled, as these are what the link needs from the receivable
        // chosen in the list.
        const ContaVinculo listada{.id = r, .status = c.receber};
        EXPECT_EQ(payables::AdicionaVinculos(d, listada, {a, b}, "ANA", momento), 2);
        for (int id : {a, b}) {
            EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", id}}).toInt(), c.esperado)
                << c.receber << "/" << c.comissao;
            EXPECT_EQ(scalar("SELECT Origem_cpr FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", id}}).toInt(), r);
            EXPECT_EQ(scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", id}}).toString(),
                      QString::fromUtf8("Criada\r\nComissão incluída por ANA em 02/04/2026 09:05:07"));
        }
    }
    // Five cases with two commissions each.
    EXPECT_EQ(auditoria("Inserir"), 10);
    // The first audit row belongs to the first receivable and its first commission. They were
    // inserted one after the other, so their keys are the lowest one and the next.
    EXPECT_EQ(scalar("SELECT par1 || '/' || par2 FROM Rirod_AUDIT WHERE Arquivo = 'TVinculoCOM' ORDER BY id_audit")
                  .toString(),
              QString("%1/%2").arg(scalar("SELECT MIN(Cpr_ident) FROM Rirod_ContaPR").toInt())
                  .arg(scalar("SELECT MIN(Cpr_ident) + 1 FROM Rirod_ContaPR").toInt()));
}

TEST_P(VinculoComissaoTest, AnotherUsersLinkHidesTheCommissionAndIsKept)
{
    const int r1 = conta("R", "FAT", "1", "C_1", "3.01", 2);
    const int r2 = conta("R", "FAT", "2", "C_1", "3.01", 2);
    const int com = conta("P", "COM", "9", "V1", "2.09", 1);
    conta("P", "COM", "8", "V1", "1.01", 1); // not of the commission entry type
    db::Database d = db();
    // Taken before the link is made and used again after it, like a list that stays open on
    // another user's screen.
    const QList<ContaVinculo> listaDoOutro = payables::PesquisaComissoesVinculo(d, {});
    EXPECT_EQ(ids(listaDoOutro), QList<int>{com});
    EXPECT_EQ(payables::AdicionaVinculos(d, {.id = r1}, {com}, "ANA", QDateTime::currentDateTime()), 1);
    EXPECT_TRUE(payables::PesquisaComissoesVinculo(d, {}).isEmpty());
    // The other user's stale list links nothing over it.
    EXPECT_EQ(payables::AdicionaVinculos(d, {.id = r2}, ids(listaDoOutro), "BIA", QDateTime::currentDateTime()), 0);
    EXPECT_EQ(scalar("SELECT Origem_cpr FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", com}}).toInt(), r1);
    // Still one row: a link that was not made leaves no trace in the audit.
    EXPECT_EQ(auditoria("Inserir"), 1);
}

TEST_P(VinculoComissaoTest, RemovingKeepsTheStatusAndAppendsTheLine)
{
    const int r = conta("R", "FAT", "7", "C_1", "3.01", 4);
    // Inserted already linked and in status 2, the status a link can give. The removal must not
    // turn it back, as the earlier status is not known from the row.
    const int com = conta("P", "COM", "9", "V1", "2.09", 2, QDate(2026, 3, 10).startOfDay(), r);
    db::Database d = db();
    const QList<payables::LinhaVinculo> links = payables::VinculosDaReceber(d, r);
    // Fatal, because the lines below read the first element.
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links[0].numDocReceber, "7");
    EXPECT_EQ(links[0].clienteReceber, "Cliente Um");
    EXPECT_EQ(links[0].fornecedor, "Vendedor Um");
    payables::RemoveVinculos(d, links, "ANA", QDateTime(QDate(2026, 4, 2), QTime(10, 0)));
    EXPECT_TRUE(scalar("SELECT Origem_cpr FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", com}}).isNull());
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", com}}).toInt(), 2);
    EXPECT_TRUE(scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", com}})
                    .toString()
                    .endsWith(QString::fromUtf8("\r\nComissão removida por ANA em 02/04/2026 10:00:00")));
    EXPECT_EQ(scalar("SELECT par1 FROM Rirod_AUDIT WHERE Operacao = 'Excluir'").toString(), QString::number(r));
}

TEST_P(VinculoComissaoTest, TheScreenLinksAndUnlinks)
{
    const int r1 = conta("R", "FAT", "1", "C_1", "3.01", 4);
    const int r2 = conta("R", "FAT", "2", "C_1", "3.01", 2);
    const int a = conta("P", "COM", "10", "V1", "2.09", 1);
    const int b = conta("P", "COM", "11", "V2", "2.09", 0);
    // Created by its registered name, which also tests the registration made in SetUp.
    auto* w = qobject_cast<TfrmVinculaComissao*>(ui_common::createScreen("TfrmVinculaComissao", nullptr));
    ASSERT_TRUE(w);
    show(w);
    EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Vínculo de contas a receber com comissões"));
    EXPECT_FALSE(w->pcReceber->edtInicio->isEnabled());
    EXPECT_FALSE(w->pnlVinculos->isVisible());
    // The height without the panel of the links. It grows to 557 when the panel appears and must
    // come back to 388 when it is hidden.
    EXPECT_EQ(w->height(), 388) << w->minimumSizeHint().height();
    EXPECT_TRUE(w->pcComissoes->edtTipoDoc->isReadOnly());
    EXPECT_EQ(w->pcComissoes->edtTipoDoc->text(), "COM");

    // "Usar Datas" with "Fim" empty is refused.
    w->pcReceber->chkUsarDatas->setChecked(true);
    EXPECT_TRUE(w->pcReceber->edtInicio->isEnabled());
    // Only the start is typed, so the interval stays open and the search must not leave the filter
    // tab.
    type(w->pcReceber, "edtInicio", "01/03/2026");
    ASSERT_TRUE(click(w->pcReceber, "btnPesquisar"));
    EXPECT_EQ(prompts.lastText(), "Preencha o intervalo de datas.");
    EXPECT_EQ(w->pcReceber->currentWidget(), w->pcReceber->tsFiltro);
    w->pcReceber->chkUsarDatas->setChecked(false);

    // Two receivables: none checked; checking one unchecks the other.
    ASSERT_TRUE(click(w->pcReceber, "btnPesquisar"));
    EXPECT_EQ(w->pcReceber->grdContas->rowCount(), 2);
    EXPECT_TRUE(w->pcReceber->marcadas().isEmpty());
    EXPECT_EQ(w->pcReceber->grdContas->item(0, 4)->text(), "150,50");
    EXPECT_FALSE(w->pnlVinculos->isVisible()); // the commissions still show their filter
    // The panel needs both sides to show their results; the search for receivables alone did not
    // open it.
    ASSERT_TRUE(click(w->pcComissoes, "btnPesquisar"));
    EXPECT_TRUE(w->pnlVinculos->isVisible());
    EXPECT_EQ(w->height(), 557);

    prompts.clear();
    ASSERT_TRUE(click(w, "btnAdicionar"));
    EXPECT_EQ(prompts.lastText(), "Selecione UMA conta a receber para realizar o vínculo com as comissões.");
    // Row 1 is checked first and row 0 after it, so the only mark left must be that of the later
    // click.
    w->pcReceber->grdContas->item(1, 0)->setCheckState(Qt::Checked);
    w->pcReceber->grdContas->item(0, 0)->setCheckState(Qt::Checked);
    EXPECT_EQ(w->pcReceber->marcadas(), QList<int>{0});
    ASSERT_TRUE(w->receberEscolhida());
    EXPECT_EQ(w->receberEscolhida()->id, r1);
    // A receivable is chosen now, so the refusal moves on to the missing commissions.
    ASSERT_TRUE(click(w, "btnAdicionar"));
    EXPECT_EQ(prompts.lastText(), "Selecione uma ou mais comissões para vincular com a conta a receber.");

    for (int i = 0; i < 2; ++i) w->pcComissoes->grdContas->item(i, 0)->setCheckState(Qt::Checked);
    ASSERT_TRUE(click(w, "btnAdicionar"));
    EXPECT_EQ(w->pcComissoes->grdContas->rowCount(), 0); // the linked ones are no longer offered
    EXPECT_EQ(w->pcReceber->marcadas(), QList<int>{0});  // the receivable stays checked
    ASSERT_EQ(w->grdVinculos->rowCount(), 2);
    EXPECT_EQ(w->grdVinculos->item(0, 4)->text(), "10");
    EXPECT_EQ(w->grdVinculos->item(1, 5)->text(), "Vendedor Dois");
    // The receivable has status 4 and the commissions had 1 and 0, so both are expected in 2.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Status = 2 AND Origem_cpr = :r", {{"r", r1}}).toInt(), 2);

    prompts.clear();
    ASSERT_TRUE(click(w, "btnRemover"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Selecione um ou mais vínculos a serem excluídos."));
    // Row 1 is the commission of the second seller, b. Removing it must leave a linked to r1.
    w->grdVinculos->selectRow(1);
    ASSERT_TRUE(click(w, "btnRemover"));
    ASSERT_EQ(w->grdVinculos->rowCount(), 1);
    EXPECT_TRUE(scalar("SELECT Origem_cpr FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", b}}).isNull());
    EXPECT_EQ(scalar("SELECT Origem_cpr FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", a}}).toInt(), r1);

    // Unchecking empties the links; a tab back to the filter hides them.
    w->pcReceber->grdContas->item(0, 0)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(w->grdVinculos->rowCount(), 0);
    w->pcReceber->setCurrentWidget(w->pcReceber->tsFiltro);
    EXPECT_FALSE(w->pnlVinculos->isVisible());
    EXPECT_EQ(w->height(), 388);
    (void)r2;
}

TEST_P(VinculoComissaoTest, IniciaSearchesTheIdsGiven)
{
    const int r1 = conta("R", "FAT", "1", "C_1", "3.01", 2);
    const int r2 = conta("R", "FAT", "2", "C_1", "3.01", 2);
    const int com = conta("P", "COM", "9", "V1", "2.09", 1);
    // Already linked to r2, so it belongs in the list of links and not among the commissions on
    // offer.
    conta("P", "COM", "8", "V1", "2.09", 1, QDate(2026, 3, 10).startOfDay(), r2);
    auto* w = show(new TfrmVinculaComissao);
    // The search is narrowed to the keys given; r1 is there only to be left out. A single
    // receivable found is checked by itself, whereas two found leave the choice to the user.
    w->Inicia({r2}, {com});
    EXPECT_EQ(w->pcReceber->edtIdCpr->text(), QString::number(r2));
    EXPECT_EQ(w->pcReceber->marcadas(), QList<int>{0}); // the one found is checked
    EXPECT_EQ(w->grdVinculos->rowCount(), 1);            // and its links shown
    EXPECT_EQ(w->pcComissoes->grdContas->rowCount(), 1);
    EXPECT_TRUE(w->pnlVinculos->isVisible());
    // Without keys there is nothing to search for, and the screen goes back to its filter.
    w->Inicia({}, {});
    EXPECT_EQ(w->pcReceber->currentWidget(), w->pcReceber->tsFiltro);
    (void)r1;
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(VinculoComissaoTest);
