// Settling a month's payables at once through the program as apps/lavrix
// assembles it: the payables screen the menu opens lists two released
// records, both selected, "Baixa por &Seleção" opens "Baixa de Conta(s)"
// by name, "&Sim" with the mode's question settles each for its balance,
// and the screen lists them settled between the batch's audit rows.
#include "jornada.h"

#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "ui_common/grids/grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTreeView>

namespace lavrix::test {
namespace {

class BatchSettlementJourney : public Journey {};

TEST_P(BatchSettlementJourney, TwoSelectedPayablesAreSettledAtOnce)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'ALUG'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('ALUG', 'Aluguel', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('ADM', 'Administrativo', 1)");
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('BB', 'Banco', 'R$')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) "
              "VALUES ('11222333000181', 'Imobiliária', 'Imobiliária Ltda', 'Ativo', 'F')");
    for (const char* numero : {"8001", "8002"})
        db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, Valor_Or, Valor_pg, "
                  "Moeda, Status, Dt_Digit, Dt_aceite, Dt_Progr, Dt_Vencim) VALUES ('REC', :n, '11222333000181', 'P', "
                  "'ALUG', 'ADM', 300, 300, 0, 'R$', 2, :d, :d, :d, :d)",
                  {{"n", numero}, {"d", QDate(2026, 3, 10).startOfDay()}});
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));

    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    w->pesquisa->proc->setText(QStringLiteral("800"));
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 2);
    w->registro->setCurrentWidget(w->registro->tsBaixa);
    QTreeView* v = w->cxGridCprDBTableView->view();
    for (int i = 0; i < 2; ++i)
        v->selectionModel()->select(v->model()->index(i, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    bool viu = false;
    modals.on(QStringLiteral("TForm_LiberapgFX"), [this, &viu](QWidget* m) {
        viu = true;
        QApplication::setActiveWindow(m);
        EXPECT_EQ(m->windowTitle(), QStringLiteral("Baixa de Conta por Seleção"));
        type(m, "DbEdit1", "DEP");
        type(m, "Edit2", "77");
        type(m, "MaskEdit1", "16/03/2026");
        type(m, "Edit1", "BB");
        prompts.answer(ui::Answer::Yes);
        EXPECT_TRUE(click(m, "BitBtn1"));
        if (m->isVisible()) static_cast<QDialog*>(m)->reject(); // a refusal keeps it open
    });
    ASSERT_TRUE(click(w, "BitBtn4"));
    EXPECT_TRUE(viu);
    EXPECT_TRUE(prompts.texts().filter(QStringLiteral("SELECIONADAS")).size() == 1) << prompts.texts().join(" / ").toStdString();
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE NumDocOr IN ('8001', '8002') AND Valor = 300 "
                          "AND Portador = 'BB'")
                  .toInt(),
              2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc IN ('8001', '8002') AND Status = 4").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'BaixaFX_Sel_FIM'").toInt(), 1);
    for (int i = 0; i < w->cpr().recordCount(); ++i) EXPECT_EQ(w->cpr().valueAt(i, "Status").toInt(), 4);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(BatchSettlementJourney);

} // namespace
} // namespace lavrix::test
