// The payment return import driven through its controls on both engines:
// the account and its labels, "Importar Arquivo" held until an account and
// a file are chosen, the question, a PagFor return of three payables (one
// paid, one refused, one scheduled) listed with its colours, detail and
// totals, the payable opened on the payables screen, and "Nova Importação".
#include "retornopagamentoteste.h"
#include "support/screentest.h"

#include "bankslips/screens/tfrm_cnab_retorno.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/registerpayables.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace lavrix::bankslips::tfrm_cnab_retorno_test {

using namespace retornopagamentoteste;

// Runs the payment return import on a file built by the test and checks both what the screen lists
// and what the tables hold afterwards. SetUp seeds two accounts and three payables already marked
// as sent, escolhe() picks the account, and retorno() writes a file that names the payables by
// their keys. The import asks a question first, so a test queues its answer before clicking.
// Because the file is built from the stored keys, retorno() is usable once SetUp has inserted the
// payables.
class TelaRetornoPagamento : public test::ScreenTest {
protected:
    QTemporaryDir pasta;
    // Keys of D1, D2 and D3, in that order; retorno() and the database checks address the payables
    // by index.
    QList<int> chaves;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp returns from that function alone, so it
        // has to be tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = rq("ANA");
        // BRA's code 4567 and the unit's CNPJ are the same values retorno() writes into the file.
        // CEF, of bank 104, is there for the import that must do nothing.
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao) VALUES ('U1', 'Matriz', '12345678000195', "
            "'Advocacia Exemplo');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
            "b_conta_dv, ger_CNABPagFor, CodigoComunicacao) VALUES "
            "('BRA', 'Bradesco Pagamentos', 'R$', 'U1', '237', '1234', '5', '98765', '0', 1, '4567'),"
            "('CEF', 'Caixa Pagamentos', 'R$', 'U1', '104', '10', '1', '222', '3', 1, '');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('11222333000181', 'Papelaria', "
            "'Papelaria Central Ltda', 'Ativo', 'F');");
        int n = 0;
        // All three payables are stored with status 2, nothing paid and status_envio_pagfor at 1;
        // the checks after the import look for changes from these values.
        for (const char* valor : {"100", "250.50", "49.50"})
            chaves << db().scalar(rq("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                     "Valor_pg, Dt_Vencim, Status, Moeda, Historico, status_envio_pagfor) VALUES ('NF', "
                                     ":n, '11222333000181', 'P', 'DESP', 'ADM', :v, 0, :d, 2, 'R$', '', 1) "
                                     "RETURNING Cpr_ident"),
                                  {{rq("n"), rq("D%1").arg(++n)},
                                   {rq("v"), Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                   {rq("d"), QDate(2027, 4, 20).startOfDay()}})
                          .toInt();
        core::datamGer().RefreshSistema();
    }

    TFrm_CNAB_Retorno* abre() { return show(new TFrm_CNAB_Retorno); }
    QString texto(QWidget* w, const char* nome) { return find<QLabel>(w, rq(nome))->text(); }
    // Writes the return file and gives back its path. Amounts are in cents: 10000 equals the
    // 100.00 of D1, 25049 is one cent short of the 250.50 of D2, and D3 comes with 0 and the codes
    // 01 and BD. The import must therefore list one paid, one inconsistent and one scheduled
    // payable.
    QString retorno()
    {
        const auto k = [&](int i) { return QString::number(chaves[i]); };
        return GravaRetorno(pasta.filePath(rq("PG150401.RET")),
                            RetornoPagFor(rq("12345678000195"), rq("4567"),
                                          {{k(0), 10000, rq("02"), rq("")},
                                           {k(1), 25049, rq("02"), rq("")},
                                           {k(2), 0, rq("01"), rq("BD")}}));
    }
    // Looks the account up by its code in the item data; an unknown code gives index -1 and leaves
    // no account chosen.
    void escolhe(QWidget* w, const char* conta)
    {
        auto* banco = find<QComboBox>(w, rq("Cb_Banco"));
        banco->setCurrentIndex(banco->findData(rq(conta)));
    }
};

TEST_P(TelaRetornoPagamento, AReturnOfThreePaymentsListedWithItsColoursAndTotals)
{
    auto* w = abre();
    EXPECT_EQ(w->windowTitle(), rq("Importação de Arquivo CNAB - Retorno"));
    EXPECT_EQ(texto(w, "lblDescricao"), rq("Selecione o Banco..."));
    EXPECT_FALSE(isEnabled(w, rq("Btn_Importar_Arquivo")));
    escolhe(w, "BRA");
    EXPECT_EQ(texto(w, "lblDescricao"), rq("Bradesco Pagamentos"));
    EXPECT_EQ(texto(w, "lblAgencia"), rq("1234"));
    EXPECT_EQ(texto(w, "lblAgenciaDv"), rq("5"));
    EXPECT_EQ(texto(w, "lblConta"), rq("98765"));
    // An account without a file is not enough to enable the import.
    EXPECT_FALSE(isEnabled(w, rq("Btn_Importar_Arquivo")));
    // retorno() writes the file at this point, and its path becomes the queued answer to the file
    // dialog opened by the next click.
    prompts.answerFile(retorno());
    ASSERT_TRUE(click(w, rq("btnArquivo")));
    EXPECT_TRUE(isEnabled(w, rq("Btn_Importar_Arquivo")));

    // Answering No must leave the payment table empty, and the button must remain usable for the
    // second attempt below.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, rq("Btn_Importar_Arquivo")));
    EXPECT_TRUE(prompts.lastText().endsWith(rq("Deseja realmente importar o Arquivo de Retorno ?")));
    EXPECT_EQ(scalar(rq("SELECT COUNT(*) FROM Rirod_ContPrBx")).toInt(), 0);

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, rq("Btn_Importar_Arquivo")));
    EXPECT_EQ(prompts.lastText(), rq("Importação finalizada com sucesso!\n\nVerifique os retornos do arquivo."));
    auto* paginas = find<QTabWidget>(w, rq("pgcPaginas"));
    // The results replace the selection page: tab 0 is hidden and tab 1 shown, until Btn_Voltar
    // swaps them back.
    EXPECT_FALSE(paginas->isTabVisible(0));
    EXPECT_TRUE(paginas->isTabVisible(1));
    auto* lista = find<QTreeWidget>(w, rq("Lst_Registros"));
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    const QTreeWidgetItem* pago = lista->topLevelItem(0);
    EXPECT_EQ(pago->text(0), rq("2"));
    EXPECT_EQ(pago->text(1), rq("NF"));
    EXPECT_EQ(pago->text(2), rq("D1"));
    // The first date is the due date from SetUp; the second is none that SetUp stores.
    EXPECT_EQ(pago->text(3), rq("20/04/2027"));
    EXPECT_EQ(pago->text(4), rq("15/04/2027"));
    EXPECT_EQ(pago->text(5), rq("Papelaria Central Ltda"));
    // Colour marks the outcome: blue for paid, purple for inconsistent and black for scheduled.
    EXPECT_EQ(pago->foreground(2).color(), QColor(Qt::blue));
    const QTreeWidgetItem* recusado = lista->topLevelItem(1);
    // The payable's own value stands beside the amount from the file, and a difference of one cent
    // is enough to refuse the payment.
    EXPECT_EQ(recusado->text(6), rq("250,50"));
    EXPECT_EQ(recusado->text(7), rq("250,49"));
    EXPECT_EQ(recusado->foreground(0).color(), QColor(128, 0, 128));
    EXPECT_EQ(lista->topLevelItem(2)->foreground(0).color(), QColor(Qt::black));
    // The totals add up the payables' values and not the amounts in the file: D3 counts with 49,50
    // although its line carries 0, and D2 with 250,50 instead of 250,49.
    EXPECT_EQ(texto(w, "lblTotalAgendado"), rq("49,50"));
    EXPECT_EQ(texto(w, "lblTotalPago"), rq("100,00"));
    EXPECT_EQ(texto(w, "lblTotalInconsistente"), rq("250,50"));
    // The paid payable moves from status 2 to 4, while the refused one loses its sent mark, from 1
    // to 0.
    EXPECT_EQ(scalar(rq("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{rq("k"), chaves[0]}}).toInt(), 4);
    EXPECT_EQ(scalar(rq("SELECT status_envio_pagfor FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{rq("k"), chaves[1]}})
                  .toInt(),
              0);

    // The detail labels and the notes follow the current row, so the row has to be set before they
    // are read.
    lista->setCurrentItem(lista->topLevelItem(1));
    EXPECT_EQ(texto(w, "lblSituacao"), rq("Inconsistente"));
    EXPECT_EQ(texto(w, "lblValorAtual"), rq("250,50"));
    // The comparison is exact: the inconsistencies are numbered from 0 and the text ends with a
    // space.
    EXPECT_EQ(find<QPlainTextEdit>(w, rq("Mmo_Ocorrencias"))->toPlainText(),
              rq("Inconsistências:\n\n0) Valor pago por banco difere de Valor de CPR. "));

    ASSERT_TRUE(click(w, rq("Btn_Voltar")));
    EXPECT_TRUE(paginas->isTabVisible(0));
    EXPECT_FALSE(paginas->isTabVisible(1));
}

TEST_P(TelaRetornoPagamento, ThePayableOpensOnThePayablesScreen)
{
    // The payables screen has to be registered before the edit button can open it; its name is
    // taken out again at the end.
    payables::registerPayables();
    auto* w = abre();
    escolhe(w, "BRA");
    // The path is typed this time, which must serve as well as choosing it through the file
    // dialog.
    type(w, rq("Edt_Arquivo"), retorno());
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, rq("Btn_Importar_Arquivo")));
    auto* lista = find<QTreeWidget>(w, rq("Lst_Registros"));
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    // Drops any current row, to reach the case in which there is no payable to open.
    lista->setCurrentItem(nullptr);
    // Empties the record of the import's messages, so that the text read next can come from this
    // click alone.
    prompts.clear();
    ASSERT_TRUE(click(w, rq("Sb_EditarCPR")));  // nothing selected
    EXPECT_EQ(prompts.lastText(), rq("CPR não encontrada para linha de registro de Arquivo de retorno ."));
    lista->setCurrentItem(lista->topLevelItem(2));
    prompts.clear();
    ASSERT_TRUE(click(w, rq("Sb_EditarCPR")));
    payables::TForm_cpr* cprs = payables::TForm_cpr::aberta();
    ASSERT_TRUE(cprs);
    // The search fields arrive filled with the supplier, number, document type and direction of
    // D3, with the date filter off. Since D3 is a unique number, one record remains.
    EXPECT_EQ(cprs->pesquisa->Edit3->text(), rq("11222333000181"));
    EXPECT_EQ(cprs->pesquisa->proc->text(), rq("D3"));
    EXPECT_EQ(cprs->pesquisa->ProcDoc->text(), rq("NF"));
    EXPECT_EQ(cprs->pesquisa->CrBox->currentText(), rq("Pagar"));
    EXPECT_FALSE(cprs->pesquisa->udata->isChecked());
    ASSERT_EQ(cprs->cpr().recordCount(), 1);
    EXPECT_EQ(cprs->cpr().value(rq("Cpr_ident")).toInt(), chaves[2]);
    // This screen was opened by the button and not through the fixture's show(), so the test hides
    // and deletes it itself.
    cprs->hide();
    delete cprs;
    ui_common::unregisterScreen(rq("TForm_cpr"));
}

TEST_P(TelaRetornoPagamento, AnAccountOfBank104ImportsNothing)
{
    auto* w = abre();
    escolhe(w, "CEF");
    type(w, rq("Edt_Arquivo"), retorno());
    // Even with Yes nothing may follow: no further message, no change of page and no payment row.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, rq("Btn_Importar_Arquivo")));
    EXPECT_EQ(prompts.records().size(), 1);  // the question only
    EXPECT_TRUE(find<QTabWidget>(w, rq("pgcPaginas"))->isTabVisible(0));
    EXPECT_EQ(scalar(rq("SELECT COUNT(*) FROM Rirod_ContPrBx")).toInt(), 0);
}

TEST_P(TelaRetornoPagamento, RegisteredByName)
{
    registraTelaRetornoPagamento();
    // Created by name without a parent, so the test owns the widget and deletes it.
    QWidget* w = ui_common::createScreen(rq("TFrm_CNAB_Retorno"), nullptr);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), rq("Importação de Arquivo CNAB - Retorno"));
    delete w;
    ui_common::unregisterScreen(rq("TFrm_CNAB_Retorno"));
}

LAVRIX_INSTANTIATE_DB_TEST(TelaRetornoPagamento);

} // namespace lavrix::bankslips::tfrm_cnab_retorno_test
