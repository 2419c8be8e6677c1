// The apportionment by value through the program as apps/lavrix assembles
// it: with the multiple apportionment off, the payables screen's "Rateio
// por Setor" splits a record by a formula, "Rateio Geral" applies another
// to two selected records and their payments, and "Rateio por Contratos"
// shares a record's value between two contracts of its client.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/rateioscusteio.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tfrmrateiocontrato.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace lavrix::test {
namespace {

class ValueApportionment : public Journey {
protected:
    int registro(const char* numdoc, int valor)
    {
        return payables::InsereCPR(db(), {{"Tipodoc", "FAT"},
                                          {"Numdoc", numdoc},
                                          {"Cliente", "C1"},
                                          {"Tipo", "P"},
                                          {"Tipolan", "HON"},
                                          {"Centro", "S1"},
                                          {"Valor", valor},
                                          {"Valor_Or", valor},
                                          {"Valor_pg", 0},
                                          {"Moeda", "R$"},
                                          {"Status", 2},
                                          {"Ident_Rate", 0},
                                          {"Dt_Digit", QDate(2026, 3, 2).startOfDay()}});
    }
    QString linhas(int modo, int origem)
    {
        QStringList l;
        for (const auto& x : payables::LinhasRateio(db(), modo, origem)) l << x.setor + ' ' + x.valor.toString(2);
        return l.join(" | ");
    }
    void escolhe(QComboBox* c, const QString& texto)
    {
        const int i = c->findText(texto);
        ASSERT_GE(i, 0) << texto.toStdString();
        c->setCurrentIndex(i);
    }
};

TEST_P(ValueApportionment, AFormulaARecordListAndContractShares)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', "
              "'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'P')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1), ('S2', 'Trabalhista', 1)");
    db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Descricao, Status) VALUES ('K-1', 'C1', 'Um', 1), "
              "('K-2', 'C1', 'Dois', 1)");
    const int metade = db().scalar("INSERT INTO Rirod_Rateio (Descricao, Status_Rate, Tipo_Rate) VALUES "
                                   "('Metade', '1', 'Ambos') RETURNING Ident_Rate")
                           .toInt();
    db().exec("INSERT INTO Rirod_Rateio_Det (Ident_Rate, Setor, Percentual) VALUES (:f, 'S1', 50), (:f, 'S2', 50)",
              {{"f", metade}});
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UsaCustoReceita', 'V')");
    core::datamGer().AtualizarParametros();
    const int a = registro("801", 300);
    const int b = registro("802", 101);
    const int baixaB = payables::InsereBaixa(db(), {{"Tipodoc", "FAT"},  {"Numdoc", "802"},    {"Cliente", "C1"},
                                                    {"Tipo", "P"},       {"TipodocOr", "FAT"}, {"NumDocOr", "802"},
                                                    {"Tipolan", "HON"},  {"Centro", "S1"},     {"Portador", "CX"},
                                                    {"Dt_baixa", QDate(2026, 3, 10).startOfDay()},
                                                    {"Valor", 50},       {"Ident_Cpr", b},     {"Ident_Rate", 0},
                                                    {"moeda", "R$"}});

    runCommand(QStringLiteral("ContasaPagarRebecer1"));
    auto* contas = screen<payables::TForm_cpr>();
    ASSERT_TRUE(contas);
    contas->pesquisa->udata->setChecked(false);
    type(contas, "Le_Id_CPR", QString::number(a));
    ASSERT_TRUE(click(contas->pesquisa, "procb"));
    ASSERT_EQ(contas->cpr().recordCount(), 1) << prompts.texts().join('|').toStdString();

    // "Rateio por Setor": the formula splits the record in halves.
    modals.on(QStringLiteral("TFormRateio_Valor"), [&](QWidget* w) {
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Rateio para a Conta FAT-801"));
        escolhe(find<QComboBox>(w, "cmbFormula"), QStringLiteral("Metade"));
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "btnInserirFormula"));
        EXPECT_EQ(find<QLabel>(w, "lblDiferenca")->text(), QStringLiteral("0,00"));
        ASSERT_TRUE(click(w, "btnOK"));
    });
    ASSERT_TRUE(click(contas, "btnRateioSetor"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFormRateio_Valor")), 1);
    EXPECT_EQ(linhas(0, a), QStringLiteral("S1 150.00 | S2 150.00"));
    EXPECT_EQ(scalar("SELECT Ident_Rate FROM Rirod_ContaPR WHERE Cpr_ident = :c", {{"c", a}}).toInt(), 1);

    // "Rateio Geral" over both records selected: each and its payments.
    contas->pesquisa->Le_Id_CPR->clear();
    type(contas, "Le_Id_CPR", QStringLiteral("%1,%2").arg(a).arg(b));
    ASSERT_TRUE(click(contas->pesquisa, "procb"));
    ASSERT_EQ(contas->cpr().recordCount(), 2);
    contas->cxGridCprDBTableView->view()->selectAll();
    modals.on(QStringLiteral("TFormRateio_Valor"), [&](QWidget* w) {
        EXPECT_FALSE(find<QPushButton>(w, "btnInserir")->isVisible());
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "btnApagarTodas"));
        escolhe(find<QComboBox>(w, "cmbFormula"), QStringLiteral("Metade"));
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "btnInserirFormula"));
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado!"));
        // The record owning the list, when it is the one with a payment,
        // offers to rebuild the payment's lines on closing.
        if (w->windowTitle().endsWith(QStringLiteral("802"))) prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "btnOK"));
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(contas, "btnRateioGeral"));
    EXPECT_EQ(modals.seen(QStringLiteral("TFormRateio_Valor")), 2);
    EXPECT_EQ(linhas(0, b), QStringLiteral("S1 50.50 | S2 50.50"));
    EXPECT_EQ(linhas(1, baixaB), QStringLiteral("S1 25.00 | S2 25.00"));

    // "Rateio por Contratos": a modeless window over the current record.
    ASSERT_TRUE(contas->cpr().locate(QStringLiteral("Cpr_ident"), a));
    ASSERT_TRUE(click(contas, "btnRateioContrato"));
    auto* cotas = contas->findChild<payables::TfrmRateioContrato*>();
    ASSERT_TRUE(cotas);
    EXPECT_TRUE(cotas->isVisible());
    ASSERT_TRUE(click(cotas, "btnInserir"));
    type(cotas, "edtContrato", "K-1");
    type(cotas, "edtValor", "300");
    ASSERT_TRUE(click(cotas, "btnGravar"));
    cotas->close();
    EXPECT_EQ(scalar("SELECT CodContrato FROM Rirod_RateioCPRContrato WHERE CPRIdent = :c", {{"c", a}}).toString(),
              QStringLiteral("K-1"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(ValueApportionment);

} // namespace
} // namespace lavrix::test
