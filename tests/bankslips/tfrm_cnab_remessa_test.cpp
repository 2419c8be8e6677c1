// The payment remittance wizard driven through its controls on both
// engines: the only enabled account chosen at once, "Próximo passo" held
// until the PagFor options are complete, the selection page with its
// totals, a file of three payables read back, and the warning without an
// account.
#include "bancosteste.h"
#include "support/screentest.h"

#include "bankslips/screens/tfrm_cnab_remessa.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "ui_common/seletores.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace lavrix::bankslips::tfrm_cnab_remessa_test {

using bancosteste::u;

// Drives the payment remittance wizard from outside, against a database seeded with one unit,
// three bank accounts, one supplier and three payables. SetUp writes the rows and keeps the
// payables' keys, abre() hands those keys to a new screen and shows it, and the tests then work
// through control names. Results are read from labels, from the recorded prompts, from the tables
// and from the file on disk. Tests that change the accounts do so before abre(), because the
// account list is checked as soon as the screen is up.
class TelaRemessaPagamento : public test::ScreenTest {
protected:
    // QTemporaryDir removes the folder with the fixture, so a remittance file does not outlive its
    // test.
    QTemporaryDir pasta;
    // Cpr_ident values in insertion order: index 0 is the payable of 100, index 1 that of 250.50,
    // index 2 that of 49.50.
    QList<int> chaves;

    void SetUp() override
    {
        ScreenTest::SetUp();
        // The payables' history is expected to end with this user code after sending.
        core::session().userCode = u("ANA");
        // The accounts differ in what decides whether they are offered: BRA is in R$ with
        // ger_CNABPagFor at 1, BRU has the flag but is in U$, and ITA is in R$ with the flag at 0.
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Razao) VALUES ('U1', 'Matriz', '12345678000195', "
            "'Advocacia Exemplo');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
            "b_conta_dv, ger_CNABPagFor, CodigoComunicacao) VALUES "
            "('BRA', 'Bradesco Pagamentos', 'R$', 'U1', '237', 1234, 5, '98765', 0, 1, '4567'),"
            "('BRU', 'Bradesco Dólar', 'U$', 'U1', '237', 1234, 5, '11111', 0, 1, '4567'),"
            "('ITA', 'Itaú Sem Arquivo', 'R$', 'U1', '341', 10, 0, '222', 1, 0, '');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Endereco, b_numerobanco, b_agencia, b_conta) "
            "VALUES ('11222333000181', 'Papelaria', 'Papelaria Central Ltda', 'Ativo', 'F', 'Rua A', '001', 321, '5555');");
        db().exec(u("UPDATE Rirod_Banco SET SugsPastaRemessa = :p WHERE Codigo = 'BRA'"), {{u("p"), pasta.path()}});
        // Due dates run 10, 11 and 12 April 2027, so insertion order and date order agree and list
        // row 1 is the payable of 250.50 either way.
        int dia = 10;
        for (const char* valor : {"100", "250.50", "49.50"})
            chaves << db().scalar(u("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Dt_Vencim, Dt_Progr, "
                                    "Status, Moeda, Historico, codigo_barras) VALUES ('NF', '11222333000181', 'P', :v, "
                                    ":d, :d, 2, 'R$', '', '') RETURNING Cpr_ident"),
                                  {{u("v"), bancosteste::reais(valor).toVariant()},
                                   {u("d"), QDate(2027, 4, dia++).startOfDay()}})
                          .toInt();
    }

    // The candidates go in before show(), so the screen already holds its payables when it first
    // appears.
    TFrm_CNAB_Remessa* abre()
    {
        auto* w = new TFrm_CNAB_Remessa;
        w->defineCandidatas(chaves);
        return show(w);
    }
    QString texto(QWidget* w, const char* nome) { return find<QLabel>(w, u(nome))->text(); }
};

TEST_P(TelaRemessaPagamento, OneAccountChosenAtOnceAndNextStepHeldUntilTheOptions)
{
    auto* w = abre();
    auto* banco = find<QComboBox>(w, u("Cb_Banco"));
    ASSERT_EQ(banco->count(), 1);  // the dollar account and the one without files are not offered
    EXPECT_EQ(banco->currentIndex(), 0);
    EXPECT_EQ(texto(w, "lblDescricao"), u("Bradesco Pagamentos"));
    // Branch 1234 and its check digit 5 are separate columns that the label joins with a hyphen.
    EXPECT_EQ(texto(w, "lblAgencia"), u("1234-5"));
    EXPECT_EQ(find<QComboBox>(w, u("Cb_ModalidadePag"))->count(), 6);
    EXPECT_EQ(find<QLineEdit>(w, u("Edt_PastaPagFor"))->text(), pasta.path());
    EXPECT_TRUE(find<QWidget>(w, u("grpPagFor"))->isVisible());
    // The account and the folder are already filled in here, so it is the two empty combos that
    // hold the button.
    EXPECT_FALSE(isEnabled(w, u("Btn_Proximo")));
    find<QComboBox>(w, u("Cb_ModalidadePag"))->setCurrentIndex(0);
    EXPECT_FALSE(isEnabled(w, u("Btn_Proximo")));  // no document type yet
    find<QComboBox>(w, u("Cb_TipoDoc"))->setCurrentIndex(0);
    EXPECT_TRUE(isEnabled(w, u("Btn_Proximo")));
    // Both combos stay chosen, so the empty folder alone must disable the button again. This shows
    // that the condition is evaluated on later edits too.
    type(w, u("Edt_PastaPagFor"), QString());
    EXPECT_FALSE(isEnabled(w, u("Btn_Proximo")));
}

TEST_P(TelaRemessaPagamento, ThreePayablesSentFromTheSelectionPage)
{
    auto* w = abre();
    auto* modalidade = find<QComboBox>(w, u("Cb_ModalidadePag"));
    // findText gives -1 for a text that is not in the list, and setCurrentIndex(-1) would leave
    // the combo without a choice.
    modalidade->setCurrentIndex(modalidade->findText(u("CRÉDITO EM CONTA-CORRENTE OU POUPANÇA")));
    auto* tipoDoc = find<QComboBox>(w, u("Cb_TipoDoc"));
    tipoDoc->setCurrentIndex(tipoDoc->findData(u("05")));
    ASSERT_TRUE(click(w, u("Btn_Proximo")));
    auto* lista = find<QTreeWidget>(w, u("Lst_SelContas"));
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    EXPECT_EQ(lista->topLevelItem(1)->text(4), u("250,50"));
    // All three payables start selected: 100 + 250.50 + 49.50 = 400.00.
    EXPECT_EQ(texto(w, "lblValorSelecionado"), u("Valor Selecionado: 400,00"));
    // Clearing and then inverting takes the count from 3 to 0 and back to 3, and with nothing
    // selected no file can be generated.
    ASSERT_TRUE(click(w, u("Sb_DesmarcaTodos")));
    EXPECT_EQ(texto(w, "lblQuantidadeSelecionado"), u("Quantidade Selecionado: 0"));
    EXPECT_FALSE(isEnabled(w, u("Btn_GerarArquivo")));
    ASSERT_TRUE(click(w, u("SB_Inverter_Selecao")));
    EXPECT_EQ(texto(w, "lblQuantidade"), u("Quantidade CPR's: 3"));
    EXPECT_EQ(texto(w, "lblQuantidadeSelecionado"), u("Quantidade Selecionado: 3"));
    ASSERT_TRUE(click(w, u("Btn_GerarArquivo")));
    // The name carries day and month followed by 01: on 15 April it would be PG150401.REM.
    const QString nome = QDir(pasta.path()).filePath(QStringLiteral("PG") + QDate::currentDate().toString(u("ddMM")) +
                                                     u("01.REM"));
    ASSERT_EQ(prompts.lastText(), u("Arquivo de Remessa gerado com sucesso em ") + QDir::toNativeSeparators(nome) + u("."));
    QFile f(nome);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Splitting text that ends in a line break leaves an empty last element, so five lines give a
    // size of 6 and index 4 is the last real line.
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 6);  // five lines and the empty end
    // The closing digits 40000 match the selected total of 400.00 in cents, and the 5 before the
    // zeros matches the number of lines.
    EXPECT_EQ(linhas[4].mid(0, 24), QByteArray("900000500000000000040000"));
    // mid() counts from zero, so this reads the 250th and 251st characters, where the document
    // type chosen above must appear.
    EXPECT_EQ(linhas[1].mid(249, 2), QByteArray("05"));
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_ContaPR WHERE status_envio_pagfor = 1")).toInt(), 3);
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_PagFor_Remessa_ContaPr")).toInt(), 3);
    EXPECT_TRUE(scalar(u("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k"), {{u("k"), chaves[0]}})
                    .toString()
                    .endsWith(u(" por: ANA")));
}

// Stands in for the picker dialog: it keeps the request for the test to inspect and answers with
// account BRB.
class SeletorBancoRemessa : public ui_common::Seletores {
public:
    ui_common::PedidoSeletor pedido;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedido = p;
        return u("BRB");
    }
};

TEST_P(TelaRemessaPagamento, PickerAndFolderChooseTheAccountAndTheFolder)
{
    // Inserted before the screen opens, so that two accounts qualify and the automatic choice of a
    // single one does not apply.
    db().exec(u("INSERT INTO Rirod_Banco (Codigo, Descricao, Moeda, Unidade, b_numerobanco, b_agencia, ger_CNABPagFor, "
                "PagForMultiPag) VALUES ('BRB', 'Bradesco MultiPag', 'R$', 'U1', '237', 99, 1, 1)"));
    // The test keeps its own shared pointer so that it can read the recorded request after the
    // click.
    auto seletor = std::make_shared<SeletorBancoRemessa>();
    core::installService<ui_common::Seletores>(seletor);
    auto* w = abre();
    auto* banco = find<QComboBox>(w, u("Cb_Banco"));
    ASSERT_EQ(banco->count(), 2);
    EXPECT_EQ(banco->currentIndex(), -1);  // two accounts: none chosen
    ASSERT_TRUE(click(w, u("Sb_SelBanco")));
    EXPECT_EQ(seletor->pedido.operacao, u("IniciaBanPagFor"));
    EXPECT_EQ(seletor->pedido.argumento, u("R$"));
    EXPECT_EQ(banco->currentData().toString(), u("BRB"));
    // The multi-payment account writes CNAB 240: its group shows and the next step is open.
    EXPECT_FALSE(find<QWidget>(w, u("grpPagFor"))->isVisible());
    EXPECT_TRUE(find<QWidget>(w, u("grpCnab"))->isVisible());
    EXPECT_TRUE(isEnabled(w, u("Btn_Proximo")));
    // Going back to BRA must bring its group back, so visibility follows the current account and
    // not just the first choice.
    banco->setCurrentIndex(banco->findData(u("BRA")));
    EXPECT_TRUE(find<QWidget>(w, u("grpPagFor"))->isVisible());
    // The answer is queued before the click, since the folder question is asked while the click
    // runs.
    prompts.answerFile(u("/srv/remessas"));
    ASSERT_TRUE(click(w, u("btnArquivo")));
    EXPECT_EQ(find<QLineEdit>(w, u("Edt_PastaPagFor"))->text(), QDir::toNativeSeparators(u("/srv/remessas")));
    // Takes the fake out of the service registry, so that later tests do not get BRB from it.
    core::installService<ui_common::Seletores>(nullptr);
}

TEST_P(TelaRemessaPagamento, NoAccountOfTheCurrency)
{
    // Without a WHERE clause this switches the flag off for all accounts, which leaves the combo
    // empty.
    db().exec(u("UPDATE Rirod_Banco SET ger_CNABPagFor = 0"));
    auto* w = abre();
    EXPECT_EQ(find<QComboBox>(w, u("Cb_Banco"))->count(), 0);
    EXPECT_EQ(texto(w, "lblDescricao"), u("Selecione o Banco..."));
    // Unlike with an account whose options are incomplete, the button can be clicked here and
    // answers with the warning.
    ASSERT_TRUE(click(w, u("Btn_Proximo")));
    EXPECT_EQ(prompts.lastText(), u("Favor selecionar o banco !"));
}

TEST_P(TelaRemessaPagamento, RegisteredByName)
{
    registraTelaRemessaPagamento();
    // Starts as null so that the check below proves createScreenWith filled in the interface
    // pointer.
    ui_common::TelaRemessaPagamento* tela = nullptr;
    QWidget* w = ui_common::createScreenWith(u("TFrm_CNAB_Remessa"), nullptr, tela);
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(w->windowTitle(), u("Geração de Arquivo CNAB - Remessa"));
    // The screen was created without a parent, so the test has to delete it, and it then removes
    // the name from the registry.
    delete w;
    ui_common::unregisterScreen(u("TFrm_CNAB_Remessa"));
}

LAVRIX_INSTANTIATE_DB_TEST(TelaRemessaPagamento);

} // namespace lavrix::bankslips::tfrm_cnab_remessa_test
