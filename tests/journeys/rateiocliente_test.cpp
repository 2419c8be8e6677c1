// The apportionment among clients through the program as apps/lavrix
// assembles it: a group's fee receivable, split 50/50 by the formula kept on
// the client registry, becomes one receivable for each client of the group
// and the source stays "Não Aprovado".
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "payables/data/gravacaocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace lavrix::test {
namespace {

class ClientApportionment : public Journey {};

TEST_P(ClientApportionment, AGroupReceivableSplitsBetweenItsClients)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('G1', 'Grupo', 'Grupo SA', 'Ativo', "
              "'C'), ('D1', 'Filial Um', 'Filial Um SA', 'Ativo', 'C'), ('D2', 'Filial Dois', 'Filial Dois SA', 'Ativo', 'C')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
    db().exec("INSERT INTO Rirod_Rateio_Cliente (cliente, rateio, percentual) VALUES ('G1', 'D1', 50), ('G1', 'D2', 50)");
    const int origem = payables::InsereCPR(db(), {{"Tipodoc", "FAT"},
                                                  {"Numdoc", "900"},
                                                  {"Cliente", "G1"},
                                                  {"Tipo", "R"},
                                                  {"Tipolan", "HON"},
                                                  {"Centro", "S1"},
                                                  {"Valor", 1000},
                                                  {"Valor_Or", 1000},
                                                  {"Valor_pg", 0},
                                                  {"Moeda", "R$"},
                                                  {"Status", 2},
                                                  {"Dt_Vencim", QDate(2026, 5, 10).startOfDay()}});

    runCommand(QStringLiteral("ContasaReceber1"));
    auto* w = screen<payables::TForm_cpr>();
    ASSERT_TRUE(w);
    w->pesquisa->udata->setChecked(false);
    type(w, "Edit3", "G1");
    ASSERT_TRUE(click(w->pesquisa, "procb"));
    ASSERT_EQ(w->cpr().recordCount(), 1) << prompts.texts().join('|').toStdString();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnRateio"));
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("Operação concluída."))) << prompts.lastText().toStdString();

    db::Query q = db().select("SELECT Cliente, Valor, Status, Origem_cpr FROM Rirod_ContaPR WHERE Cpr_ident <> :o "
                              "ORDER BY Cliente",
                              {{"o", origem}});
    QStringList copias;
    while (q.next())
        copias << q.text("Cliente") + ' ' + q.money("Valor").toString(2) + ' ' + QString::number(q.toInt("Status")) + ' ' +
                      QString::number(q.toInt("Origem_cpr") == origem);
    EXPECT_EQ(copias, QStringList({"D1 500.00 2 1", "D2 500.00 2 1"}));
    // The source stays listed, "Não Aprovado".
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), origem);
    EXPECT_EQ(w->cpr().value("StatusNome").toString(), QString::fromUtf8("Não Aprovado"));
    EXPECT_TRUE(db().scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :o", {{"o", origem}})
                    .toString()
                    .contains(QStringLiteral("*** Documento rateado entre Clientes")));
}

LAVRIX_INSTANTIATE_DB_TEST(ClientApportionment);

} // namespace
} // namespace lavrix::test
