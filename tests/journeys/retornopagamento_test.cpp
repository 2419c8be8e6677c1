// The bank's answer to a payment remittance through the program as
// apps/lavrix assembles it: "Financeiro" › "C Retorno de Pagamento
// Fornecedor" opens the import; three released payables leave in a PagFor
// remittance through the wizard (opened by name, as the payables screen
// opens it); the bank's return, written here, pays one, refuses one and
// schedules one; the import settles, releases and notes them, lists them
// with their colours and totals, and opens the paid one on the payables
// screen.
#include "jornada.h"

#include "bankslips/retornopagamentoteste.h"
#include "bankslips/screens/tfrm_cnab_retorno.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/tform_cpr.h"
#include "ui_common/remessapagamento.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

using bankslips::retornopagamentoteste::GravaRetorno;
using bankslips::retornopagamentoteste::RetornoPagFor;

// Follows three payables out to the bank and back, with their keys in chaves as the thread: they
// are the wizard's candidates, they are written into the return's entries, and they read the
// statuses back afterwards. The import screen is opened first and stays open while the wizard
// writes the remittance. The return is then built from the same keys, company number and agreement
// code as the seeds, and imported on that waiting screen. The seeds must come first and the
// remittance before the return, because the import is checked against the statuses the remittance
// left.
QString jr(const char* t) { return QString::fromUtf8(t); }

class PaymentReturn : public Journey {
protected:
    QTemporaryDir pasta;
    // In order of insertion: index 0 is D1 of 100.00, index 1 is D2 of 250.50 and index 2 is D3 of
    // 49.50. The return and all later checks rely on this order.
    QList<int> chaves;

    // The rows refer to each other by code: the bank to unit U1, the payables to the supplier by
    // its number. Each payable starts with Status 2, nothing paid and the same due and scheduled
    // date, and its key is appended to chaves.
    void preparaPagamentos()
    {
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao) VALUES ('U1', 'Matriz', '12345678000195', "
            "'Advocacia Exemplo');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
            "b_conta_dv, ger_CNABPagFor, CodigoComunicacao) VALUES "
            "('BRA', 'Bradesco Pagamentos', 'R$', 'U1', '237', '1234', '5', '98765', '0', 1, '4567');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Endereco, b_numerobanco, b_agencia, b_conta) "
            "VALUES ('11222333000181', 'Papelaria', 'Papelaria Central Ltda', 'Ativo', 'F', 'Rua A', '237', '321', "
            "'5555');");
        int n = 0;
        // The amounts are kept as text and parsed into Currency, so they do not pass through a
        // floating-point literal on the way to the database.
        for (const char* valor : {"100", "250.50", "49.50"})
            chaves << scalar(jr("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Centro, Valor, "
                                "Valor_pg, Dt_Vencim, Dt_Progr, Status, Moeda, Historico, codigo_barras) VALUES ('NF', :n, "
                                "'11222333000181', 'P', 'DESP', 'ADM', :v, 0, :d, :d, 2, 'R$', '', '') RETURNING Cpr_ident"),
                             {{jr("n"), jr("D%1").arg(++n)},
                              {jr("v"), Currency::parse(QString::fromLatin1(valor))->toVariant()},
                              {jr("d"), QDate(2027, 4, 20).startOfDay()}})
                          .toInt();
    }
    // The column name is pasted into the statement, because a bound parameter cannot stand for a
    // column; pass only fixed names. A null reads as 0, so an expected 0 does not tell the two
    // apart.
    int coluna(int cpr, const char* nome)
    {
        return scalar(jr("SELECT %1 FROM Rirod_ContaPR WHERE Cpr_ident = :k").arg(jr(nome)), {{jr("k"), cpr}}).toInt();
    }
};

TEST_P(PaymentReturn, TheClerkImportsTheBanksAnswerToARemittance)
{
    preparaPagamentos();
    ASSERT_TRUE(logIn(jr("norvik"), jr("63571")));
    runCommand(jr("CRetornodePagamentoFornecedor1"));
    auto* retorno = screen<bankslips::TFrm_CNAB_Retorno>();
    ASSERT_NE(retorno, nullptr) << prompts.texts().join(jr(" | ")).toStdString();

    // The remittance: the wizard opened by name with the released payables.
    ui_common::TelaRemessaPagamento* tela = nullptr;
    // Returns the window and fills tela with the interface through which the payables are handed
    // over, here before the window is shown.
    QWidget* wizard = ui_common::createScreenWith(jr("TFrm_CNAB_Remessa"), nullptr, tela);
    ASSERT_NE(tela, nullptr);
    tela->defineCandidatas(chaves);
    show(wizard);
    auto* modalidade = find<QComboBox>(wizard, jr("Cb_ModalidadePag"));
    // Found by its visible text, so a change of the label gives -1 and no selection; the document
    // type below is found by its item data instead.
    modalidade->setCurrentIndex(modalidade->findText(jr("CRÉDITO EM CONTA-CORRENTE OU POUPANÇA")));
    auto* tipoDoc = find<QComboBox>(wizard, jr("Cb_TipoDoc"));
    tipoDoc->setCurrentIndex(tipoDoc->findData(jr("05")));
    type(wizard, jr("Edt_PastaPagFor"), pasta.path());
    ASSERT_TRUE(click(wizard, jr("Btn_Proximo")));
    prompts.clear();
    ASSERT_TRUE(click(wizard, jr("Btn_GerarArquivo")));
    ASSERT_TRUE(prompts.lastText().startsWith(jr("Arquivo de Remessa gerado com sucesso em "))) << prompts.lastText().toStdString();
    // The starting point for the import: from 1, the paid one goes to 2, the refused one to 0 and
    // the scheduled one stays.
    for (int k : chaves) EXPECT_EQ(coluna(k, "status_envio_pagfor"), 1);

    // The bank's answer: the first paid, the second paid a cent short, the third scheduled.
    const auto k = [&](int i) { return QString::number(chaves[i]); };
    // Each entry carries the payable's key, an amount in cents and two codes. 10000 equals D1's
    // 100.00, while 25049 is 250.49 against D2's 250.50, and that one cent makes it inconsistent.
    // D3 comes back with no amount.
    const QString arquivo = GravaRetorno(QDir(pasta.path()).filePath(jr("PG150401.RET")),
                                         RetornoPagFor(jr("12345678000195"), jr("4567"),
                                                       {{k(0), 10000, jr("02"), jr("")},
                                                        {k(1), 25049, jr("02"), jr("")},
                                                        {k(2), 0, jr("01"), jr("BD")}}));
    auto* banco = find<QComboBox>(retorno, jr("Cb_Banco"));
    banco->setCurrentIndex(banco->findData(jr("BRA")));
    type(retorno, jr("Edt_Arquivo"), arquivo);
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(retorno, jr("Btn_Importar_Arquivo")));
    EXPECT_EQ(prompts.lastText(), jr("Importação finalizada com sucesso!\n\nVerifique os retornos do arquivo."));
    auto* lista = find<QTreeWidget>(retorno, jr("Lst_Registros"));
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    // The list keeps the order of the return's entries: blue for the paid one, purple for the
    // inconsistent one, black for the scheduled one.
    EXPECT_EQ(lista->topLevelItem(0)->foreground(0).color(), QColor(Qt::blue));
    EXPECT_EQ(lista->topLevelItem(1)->foreground(0).color(), QColor(128, 0, 128));
    EXPECT_EQ(lista->topLevelItem(2)->foreground(0).color(), QColor(Qt::black));
    // The totals for the last two use the payables' own values, not the bank's: 250,50 although
    // the return says 250,49, and 49,50 although it says 0.
    EXPECT_EQ(find<QLabel>(retorno, jr("lblTotalPago"))->text(), jr("100,00"));
    EXPECT_EQ(find<QLabel>(retorno, jr("lblTotalInconsistente"))->text(), jr("250,50"));
    EXPECT_EQ(find<QLabel>(retorno, jr("lblTotalAgendado"))->text(), jr("49,50"));
    // D1 is settled, from Status 2 to 4. D2 keeps Status 2 and loses its sent mark, while D3 keeps
    // its mark and gains a note in its history.
    EXPECT_EQ(coluna(chaves[0], "Status"), 4);
    EXPECT_EQ(coluna(chaves[0], "status_envio_pagfor"), 2);
    EXPECT_EQ(coluna(chaves[1], "Status"), 2);
    EXPECT_EQ(coluna(chaves[1], "status_envio_pagfor"), 0);
    EXPECT_EQ(coluna(chaves[2], "status_envio_pagfor"), 1);
    EXPECT_TRUE(scalar(jr("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{jr("k"), chaves[2]}})
                    .toString()
                    .contains(jr("- Agendamento confirmado em arquivo de retorno bancário Pagamento Fornecedor em ")));

    // The paid payable on the payables screen.
    lista->setCurrentItem(lista->topLevelItem(0));
    // The button works from the current line, so the paid one is selected first. The payables
    // screen must arrive with its search already filled in with supplier, number and document
    // type, and with that one record found.
    ASSERT_TRUE(click(retorno, jr("Sb_EditarCPR")));
    payables::TForm_cpr* cprs = screen<payables::TForm_cpr>();
    ASSERT_NE(cprs, nullptr) << prompts.texts().join(jr(" | ")).toStdString();
    EXPECT_EQ(cprs->pesquisa->Edit3->text(), jr("11222333000181"));
    EXPECT_EQ(cprs->pesquisa->proc->text(), jr("D1"));
    EXPECT_EQ(cprs->pesquisa->ProcDoc->text(), jr("NF"));
    ASSERT_EQ(cprs->cpr().recordCount(), 1);
    EXPECT_EQ(cprs->cpr().value(jr("Cpr_ident")).toInt(), chaves[0]);
    closeScreens();
}

LAVRIX_INSTANTIATE_DB_TEST(PaymentReturn);

} // namespace
} // namespace lavrix::test
