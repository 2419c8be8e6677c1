// Commissions and invoices from the receivables: "&3 Contas a Receber"
// lists a sale, "Comissões" opens the link screen, which finds the sale and
// the salesperson's unlinked commission and links them; the "F" button
// prints the sale's invoice through the billing subsystem's print window.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "payables/screens/painelcomissoescpr.h"
#include "payables/screens/painelladovinculo.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tfrmvinculacomissao.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QPushButton>
#include <QTableWidget>

namespace lavrix::test {
namespace {

class CommissionLinks : public Journey {};

// Two modal screens are driven from the same receivables screen: first the commission link, then
// the invoice. Each handler is registered before the click that opens its screen.
TEST_P(CommissionLinks, TheReceivablesScreenLinksACommissionAndPrintsTheInvoice)
{
    // The client's code is the number typed into the search below. V1 is the salesperson the
    // commission is owed to.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
              "('11222333000181', 'Acme', 'Acme Comércio SA', 'Ativo', 'C'), ('V1', 'Vendedor', 'Vendedor ME', 'Ativo', 'F')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('3.01', 'Vendas', 'R'), ('2.09', 'Comissões', 'P')");
    // Makes 3.01 and 2.09 the default entry types for sales and commissions, matching the two
    // records inserted below. An UPDATE changes nothing in an empty table, so the defaults row
    // must already exist.
    db().exec("UPDATE Rirod_Default_ SET LanVenda = '3.01', LanComissao = '2.09'");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('VinculaComissaoCPR', 'V')");
    // The sale is a receivable of 250 and the commission a payable of 25. The commission has no
    // Origem_cpr yet, and its status 1 is what the tab later shows as "Aguardando Diretoria".
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Valor_Or, Valor_pg, Status, "
              "Dt_Vencim, Moeda) VALUES ('FAT', 'V-1', '11222333000181', 'R', '3.01', 250, 250, 0, 2, :d, 'R$'), "
              "('COM', 'C-1', 'V1', 'P', '2.09', 25, 25, 0, 1, :d, 'R$')",
              {{"d", QDate(2026, 5, 10).startOfDay()}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // The key is generated by the database, so it is read back here to be compared later with the
    // commission's origin.
    const int venda = db().scalar("SELECT Cpr_ident FROM Rirod_ContaPR WHERE Numdoc = 'V-1'").toInt();

    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    type(w, "Edit3", "11222333000181");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    // The commission belongs to V1 and is a payable, so the search by client leaves the sale alone
    // in the list.
    ASSERT_EQ(w->cpr().recordCount(), 1);

    modals.on(QStringLiteral("TfrmVinculaComissao"), [&](QWidget* m) {
        auto* v = qobject_cast<payables::TfrmVinculaComissao*>(m);
        ASSERT_TRUE(v);
        // Both panels have a button called btnPesquisar, so the click is aimed at the panel and
        // not at the whole screen.
        ASSERT_TRUE(click(v->pcReceber, "btnPesquisar"));
        ASSERT_TRUE(click(v->pcComissoes, "btnPesquisar"));
        ASSERT_EQ(v->pcReceber->grdContas->rowCount(), 1);
        // The sale is expected to be ticked by the search itself, while the commission has to be
        // ticked by hand before the two can be linked.
        EXPECT_EQ(v->pcReceber->marcadas(), QList<int>{0});
        ASSERT_EQ(v->pcComissoes->grdContas->rowCount(), 1);
        v->pcComissoes->grdContas->item(0, 0)->setCheckState(Qt::Checked);
        ASSERT_TRUE(click(v, "btnAdicionar"));
        EXPECT_EQ(v->grdVinculos->rowCount(), 1);
        // Leaving through reject must not undo the link: Origem_cpr is read from the database
        // after the screen has closed.
        v->reject();
    });
    ASSERT_TRUE(click(w, "btnComissoes"));
    // Also proves that the handler ran; otherwise its checks would have been skipped without a
    // failure.
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmVinculaComissao")), 1);
    EXPECT_EQ(db().scalar("SELECT Origem_cpr FROM Rirod_ContaPR WHERE Numdoc = 'C-1'").toInt(), venda);
    EXPECT_EQ(w->cpr().recordCount(), 1); // the list searched again

    // The sale's tab "Comissões" lists it as the origin and its commission.
    w->registro->setCurrentWidget(w->tsComissoes);
    ASSERT_TRUE(w->comissoesCpr->aberta());
    ASSERT_EQ(w->comissoesCpr->receber().recordCount(), 1);
    EXPECT_EQ(w->comissoesCpr->receber().value("Cpr_ident").toInt(), venda);
    ASSERT_EQ(w->comissoesCpr->comissoes().recordCount(), 1);
    EXPECT_EQ(w->comissoesCpr->comissoes().value("Numdoc").toString(), QStringLiteral("C-1"));
    EXPECT_EQ(w->comissoesCpr->comissoes().value("Status_Ext").toString(), QStringLiteral("Aguardando Diretoria"));
    w->registro->setCurrentIndex(0);

    QString impresso;
    // Takes the place of the report viewer and keeps the prepared lines as text. The function
    // holds a reference to impresso, so it must be removed before that variable goes out of scope.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines().join('\n'); });
    modals.on(QStringLiteral("TForm_FatCpr"), [&](QWidget* m) {
        ASSERT_TRUE(click(m, QStringLiteral("btnPreviewFat")));
        click(m, QStringLiteral("btnSair"));
    });
    ASSERT_TRUE(click(w, "SpeedButton4"));
    // Removed before the checks, so that a failing one cannot leave the replacement behind for
    // later tests.
    ui_common::setExibeRelatorio(nullptr);
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_FatCpr")), 1);
    EXPECT_TRUE(impresso.contains(QStringLiteral("Acme Comércio SA"))) << impresso.toStdString();
    // The amount 250 has to come out in Brazilian form, with the currency sign and a decimal
    // comma.
    EXPECT_TRUE(impresso.contains(QStringLiteral("R$ 250,00"))) << impresso.toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpFatura/CPR'").toInt(), 1);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(CommissionLinks);

} // namespace
} // namespace lavrix::test
