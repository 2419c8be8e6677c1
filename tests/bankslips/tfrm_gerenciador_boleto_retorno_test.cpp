// The return-file screen headless on both engines, driven through its
// controls: an account's Bradesco return file written here is read, its
// records judged, a record in error refused, the paid slip settled and the
// return-file report printed; the screen is opened by name as the slip
// manager opens it.
#include "retornobradescoteste.h"
#include "support/screentest.h"
#include "support/textopdf.h"

#include "bankslips/screens/panels/listaretornoboleto.h"
#include "bankslips/screens/telaretornoboleto.h"
#include "bankslips/screens/tfrm_gerenciador_boleto_retorno.h"
#include "bankslips/registerbankslips.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace lavrix::bankslips::telaretorno_test {

QString u(const char* t) { return QString::fromUtf8(t); }
// The text must be a valid amount, as the parsed value is dereferenced without a check. Meant for
// literals only.
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// A Bradesco record paid on 13/03/2027: the nosso número with its check
// digit, due 10/03/2027, 100,00 paid.
retornoteste::TituloRetornoBradesco pagoTelaRetorno(const char* nossoNumero)
{
    // Amounts are thirteen digits in cents, so 0000000010000 is 100,00, and dates are ddmmyy. The
    // record matches a slip made by boleto() in both value and due date.
    return {nossoNumero, "06", "100327", "0000000010000", "0000000010000", "130327", "130327", ""};
}

// Fixture with an account, two slips and a return file of three records, each meant for a
// different verdict: one that can be settled, one whose receivable is not open, and one whose
// number belongs to no slip.
class TelaRetornoBoletoTeste : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp ends only that function, so it must be
        // tested here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().clear();
        core::session().userCode = u("U1");
        fechaModulo();
        db().execBatch(
            "UPDATE Rirod_Default_ SET LanJuros = 'JUR', Numcpr = 100, LanVenda = 'HON', LanComissao = 'COMIS';"
            "INSERT INTO Rirod_Tipodoc (Codigo, Descricao) VALUES ('BOL', 'Boleto');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', "
            "'Ativo', 'C');");
        db().exec(u("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, b_conta_dv, "
                    "b_carteira, ger_boleto, dir_retorno) VALUES ('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', "
                    "'0', '09', 1, :d)"),
                  {{u("d"), pasta.path()}});
        // The defaults and the account were written straight to the tables, so the data module is
        // refreshed after them, not before.
        core::datamGer().RefreshSistema();
        core::datamGer().reabreAuditoria();
        // Stands in for opening a file on the desktop: it keeps the path and reports success. The
        // lambda captures this fixture, so TearDown must remove it before the object goes away.
        ui_common::setAbreArquivoHook([this](const QString& p) {
            abertos << p;
            return true;
        });

        // The slips store the nosso número without its check digit: 00000000042 here is
        // 000000000429 in the file. The two receivables, 60 and 40, add up to the slip's 100.
        pago = boleto("00000000042");
        receber(pago, "P1", "60");
        receber(pago, "P2", "40");
        comCancelada = boleto("00000000043");
        // Status 5 in place of the default 2 is what makes this slip's record an error when the
        // file is judged.
        receber(comCancelada, "Q1", "100", 5);
        // The order of the records is the order of the rows, and the tests count on it: row 0 is
        // payable, row 1 in error, row 2 (number 99) unknown.
        retornoteste::gravaTitulosRetornoBradesco(
            pasta.filePath(u("CB130301.RET")),
            {pagoTelaRetorno("000000000429"), pagoTelaRetorno("000000000437"), pagoTelaRetorno("000000000992")}, "130327");
    }
    void TearDown() override
    {
        ui_common::setAbreArquivoHook(nullptr);
        fechaModulo();
        core::session().clear();
        ScreenTest::TearDown();
    }
    // Brings the global data module back to an unopened state, with no cached parameters or
    // installation. It runs at both ends of a test, so neither a previous test nor the next one
    // shares data with this one.
    static void fechaModulo()
    {
        core::TDatam_Ger& dm = core::datamGer();
        dm.Fecha();
        dm.parametros() = core::ParameterCache();
        dm.setInstalacao({});
    }

    // Inserts an open slip of 100,00 for client C1 and gets its generated code in the same
    // statement through RETURNING.
    int boleto(const char* nn)
    {
        return db().scalar(u("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nosso_numero, valor_boleto, "
                             "juros_manual, valor_liquido, nome_sacado, cpfcnpj_sacado, data_vencimento, codigo_cliente) "
                             "VALUES ('BRA', 0, :n, 100, 0, 100, 'Cliente Um SA', '12345678000195', :d, 'C1') "
                             "RETURNING codigo_boleto"),
                           {{u("n"), u(nn)}, {u("d"), QDate(2027, 3, 10).startOfDay()}})
            .toInt();
    }
    // Creates a receivable with nothing paid yet, tied to the slip by codigo_boleto. That link is
    // how the screen finds which receivables a paid slip settles.
    void receber(int b, const char* numdoc, const char* valor, int status = 2)
    {
        payables::InsereCPR(db(), {{u("Tipodoc"), u("FAT")},          {u("Numdoc"), u(numdoc)},
                                   {u("Cliente"), u("C1")},           {u("Tipo"), u("R")},
                                   {u("Tipolan"), u("HON")},          {u("Centro"), u("ADM")},
                                   {u("Valor"), reais(valor).toVariant()}, {u("Valor_pg"), 0},
                                   {u("Valor_Or"), reais(valor).toVariant()}, {u("Moeda"), u("R$")},
                                   {u("Status"), status},             {u("Historico"), u("Criada")},
                                   {u("Dt_aceite"), QDate(2027, 2, 1).startOfDay()},
                                   {u("Dt_Vencim"), QDate(2027, 3, 10).startOfDay()},
                                   {u("codigo_boleto"), b}});
    }

    // Opens the screen and reads the file for the account.
    TFrm_Gerenciador_Boleto_Retorno* abreComArquivo()
    {
        auto* w = show(new TFrm_Gerenciador_Boleto_Retorno);
        find<QComboBox>(w, u("Cb_Conta"))->setCurrentIndex(0);
        // The file name is queued before the click, since the picker opens and is answered inside
        // it. The account is chosen first, as the screen refuses to read without one.
        prompts.answerFile(pasta.filePath(u("CB130301.RET")));
        click(w, u("SpeedButton1"));
        return w;
    }
    // Tab visibility is asked by position, so the page is found by its object name and turned into
    // an index first.
    bool abaVisivel(QWidget* w, const char* nome)
    {
        auto* abas = find<QTabWidget>(w, u("PageControl1"));
        return abas->isTabVisible(abas->indexOf(find(w, u(nome))));
    }
    QString rotulo(QWidget* w, const char* nome) { return find<QLabel>(w, u(nome))->text(); }

    QTemporaryDir pasta;
    // Paths the screen asked to open, collected by the hook set in SetUp.
    QStringList abertos;
    int pago = 0;
    int comCancelada = 0;
};

TEST_P(TelaRetornoBoletoTeste, ReadsTheFileRefusesARecordInErrorAndSettlesThePaidSlip)
{
    auto* w = show(new TFrm_Gerenciador_Boleto_Retorno);
    EXPECT_EQ(w->windowTitle(), u("Arquivo Retorno "));
    EXPECT_FALSE(abaVisivel(w, "TabBoletos"));
    EXPECT_FALSE(abaVisivel(w, "TabDetalhe"));
    // No account is preselected, which is why the first click ends in the request to choose one
    // and opens no picker.
    EXPECT_EQ(find<QComboBox>(w, u("Cb_Conta"))->currentIndex(), -1);
    click(w, u("SpeedButton1"));
    EXPECT_EQ(prompts.lastText(), u("Favor selecionar a conta bancária !"));

    find<QComboBox>(w, u("Cb_Conta"))->setCurrentIndex(0);
    prompts.answerFile(pasta.filePath(u("CB130301.RET")));
    click(w, u("SpeedButton1"));
    ASSERT_TRUE(abaVisivel(w, "TabBoletos"));
    EXPECT_EQ(find<QTabWidget>(w, u("PageControl1"))->currentWidget()->objectName(), u("TabBoletos"));
    EXPECT_EQ(rotulo(w, "Lbl_Cedente"), u("ADVOCACIA EXEMPLO LTDA"));
    EXPECT_EQ(rotulo(w, "Lbl_Agencia"), u("05555"));
    EXPECT_EQ(rotulo(w, "Lbl_QtdRegistros"), u("3"));
    // Three records of 100,00 each; the total counts the file's records, including those that
    // cannot be settled.
    EXPECT_EQ(rotulo(w, "Lbl_ValorTotal"), u("300,00"));
    auto* lista = find<ListaRetornoBoleto>(w, u("Lst_Boletos"));
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    // The verdicts are 0 for a slip that can be settled, 3 for one with a receivable that is not
    // open, and 1 for a number no slip has.
    EXPECT_EQ(lista->texto(0, ListaRetornoBoleto::ColStatus), u("0"));
    EXPECT_EQ(lista->texto(1, ListaRetornoBoleto::ColStatus), u("3"));
    EXPECT_EQ(lista->texto(2, ListaRetornoBoleto::ColStatus), u("1"));
    EXPECT_EQ(lista->texto(2, ListaRetornoBoleto::ColCliente), u("NÃO IDENTIFICADO"));
    EXPECT_EQ(lista->texto(0, ListaRetornoBoleto::ColCPR), u("P1,P2"));
    EXPECT_EQ(lista->texto(0, ListaRetornoBoleto::ColValorPago), u("100,00"));
    EXPECT_EQ(lista->topLevelItem(0)->data(0, ListaRetornoBoleto::PapelImagem).toInt(), 0);
    EXPECT_EQ(lista->topLevelItem(1)->data(0, ListaRetornoBoleto::PapelImagem).toInt(), 1);
    EXPECT_TRUE(lista->isColumnHidden(ListaRetornoBoleto::ColIdBoleto));

    // A record in error cannot be checked.
    prompts.clear();
    // Setting the check state raises the item change the screen listens to; it warns and puts the
    // box back to unchecked. The message shows the number as 43, without zeros or check digit.
    lista->topLevelItem(1)->setCheckState(0, Qt::Checked);
    EXPECT_EQ(prompts.lastText(), u("O boleto do nosso número( 43 ) contém erro !\rNão é permitido realizar a baixa automática !"));
    EXPECT_EQ(lista->topLevelItem(1)->checkState(0), Qt::Unchecked);
    // Marking all skips the rows in error, so one row of three is selected, worth 100,00.
    click(w, u("Sb_MarcaTodos"));
    EXPECT_EQ(lista->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(rotulo(w, "Lbl_QtdSel"), u("1"));
    EXPECT_EQ(rotulo(w, "Lbl_ValorSel"), u("100,00"));

    click(w, u("Btn_Baixa"));
    EXPECT_EQ(prompts.lastText(), u("Favor selecionar o tipo de documento !"));
    find<QComboBox>(w, u("Cb_TipoDoc"))->setCurrentIndex(0);
    // The date typed is two days after the payment date in the file, 13/03, so finding 15/03 in
    // the database later proves the typed one is used.
    type(w, u("Edt_DataBaixa"), u("15032027"));
    prompts.answer(ui::Answer::No);
    click(w, u("Btn_Baixa"));
    EXPECT_EQ(prompts.lastText(), u("Atenção, deseja realmente baixar as CPRs com a data de baixa 15/03/2027 ? "));
    // Declining must leave no trace, not even a log row; the same click is then repeated with Yes.
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_Boleto_Retorno")).toInt(), 0);
    prompts.answer(ui::Answer::Yes);
    click(w, u("Btn_Baixa"));
    EXPECT_EQ(prompts.lastText(), u("Baixa realizada com sucesso !"));
    // After a settlement the button goes off, so the same file cannot be settled twice, and
    // printing becomes possible.
    EXPECT_FALSE(isEnabled(w, u("Btn_Baixa")));
    EXPECT_TRUE(isEnabled(w, u("Btn_Imprimir")));
    EXPECT_TRUE(w->baixaRealizada());
    EXPECT_EQ(scalar(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), pago}}).toInt(), 3);
    // One settlement row for each receivable of the slip, P1 and P2, both on the typed date.
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Dt_baixa = :d"), {{u("d"), QDate(2027, 3, 15).startOfDay()}})
                  .toInt(),
              2);
    // The refused record is logged as well, with its reason, although its row was never checked.
    EXPECT_EQ(scalar(u("SELECT msg_erro FROM Rirod_Boleto_Retorno WHERE codigo_boleto = :b"), {{u("b"), comCancelada}})
                  .toString(),
              u("Existe alguma CPR vínculada a este boleto que já foi quitada, quitada parcialmente ou cancelada"));

    click(w, u("Btn_Imprimir"));
    ASSERT_EQ(abertos.size(), 1);
    // The report reaches the hook as a PDF path, and its text is read back from that file.
    const QString texto = test::TextoPdf(abertos[0]);
    EXPECT_TRUE(texto.contains(u("Relatório de Arquivo Retorno"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("Cliente Um SA")));
}

TEST_P(TelaRetornoBoletoTeste, TheSecondReadingListsThePaidSlipAsPaid)
{
    // The slip is marked as paid before the file is read, because the verdict is made during the
    // reading. Row 0 then gets 4 where it would get 0.
    db().exec(u("UPDATE Rirod_Boleto SET situacao = 3 WHERE codigo_boleto = :b"), {{u("b"), pago}});
    auto* w = abreComArquivo();
    auto* lista = find<ListaRetornoBoleto>(w, u("Lst_Boletos"));
    ASSERT_EQ(lista->topLevelItemCount(), 3);
    EXPECT_EQ(lista->texto(0, ListaRetornoBoleto::ColStatus), u("4"));
}

TEST_P(TelaRetornoBoletoTeste, TheDetailTabWalksTheRowsAndVoltarStartsAgain)
{
    auto* w = abreComArquivo();
    auto* lista = find<ListaRetornoBoleto>(w, u("Lst_Boletos"));
    lista->setCurrentItem(lista->topLevelItem(1));
    // Emitted by hand after making the row current, which is the state a real double click leaves.
    // While the detail is shown the file tab is hidden.
    emit lista->itemDoubleClicked(lista->topLevelItem(1), 0);
    EXPECT_TRUE(abaVisivel(w, "TabDetalhe"));
    EXPECT_FALSE(abaVisivel(w, "TabArquivo"));
    EXPECT_EQ(rotulo(w, "Lbl_DetNossoNumero"), u("43"));
    EXPECT_EQ(rotulo(w, "Lbl_DetStatus"), u("Existe alguma CPR vínculada a este boleto que já foi quitada, quitada parcialmente "
                                            "ou cancelada"));
    click(w, u("Btn_Proximo"));
    EXPECT_EQ(rotulo(w, "Lbl_DetNossoNumero"), u("99"));
    click(w, u("Btn_Proximo"));  // the end: nothing
    EXPECT_EQ(rotulo(w, "Lbl_DetNossoNumero"), u("99"));
    // From row 2 the first two clicks go to rows 1 and 0; the third finds no earlier row and
    // stays, so the number is still 42.
    click(w, u("Btn_Anterior"));
    click(w, u("Btn_Anterior"));
    click(w, u("Btn_Anterior"));
    EXPECT_EQ(rotulo(w, "Lbl_DetNossoNumero"), u("42"));
    click(w, u("Btn_Sair"));
    EXPECT_FALSE(abaVisivel(w, "TabDetalhe"));
    EXPECT_TRUE(abaVisivel(w, "TabBoletos"));

    // Going back discards the reading and asks first. After Yes the screen is as new: no account,
    // no file, a zero total and no settlement allowed.
    prompts.answer(ui::Answer::Yes);
    click(w, u("Btn_Voltar"));
    EXPECT_EQ(prompts.lastText(), u("Deseja realmente voltar ?"));
    EXPECT_FALSE(abaVisivel(w, "TabBoletos"));
    EXPECT_EQ(find<QComboBox>(w, u("Cb_Conta"))->currentIndex(), -1);
    EXPECT_TRUE(find<QLineEdit>(w, u("Edt_Arquivo"))->text().isEmpty());
    EXPECT_FALSE(isEnabled(w, u("Btn_Baixa")));
    EXPECT_EQ(rotulo(w, "Lbl_ValorTotal"), u("0,00"));
    // Going back is also written to the audit table, exactly once.
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GerBolRetorno' AND Operacao = 'Voltar'")).toInt(), 1);
}

// A failure in the slip's log row undoes its settlement too; the error is
// shown, no success, and the file cannot be settled again in this opening.
TEST_P(TelaRetornoBoletoTeste, AFailedSettlementShowsItsErrorAndSettlesNothingTwice)
{
    // The trigger makes the insert of the log row fail. SQLite can raise the error inside the
    // trigger body, while PostgreSQL needs a separate function for the trigger to call.
    if (engine() == db::Engine::SQLite)
        db().execBatch("CREATE TRIGGER TR_Teste_Falha BEFORE INSERT ON Rirod_Boleto_Retorno BEGIN "
                       "SELECT RAISE(ABORT, 'falha do teste'); END;");
    else
        db().execBatch("CREATE FUNCTION teste_falha() RETURNS TRIGGER LANGUAGE plpgsql AS $$ BEGIN "
                       "RAISE EXCEPTION 'falha do teste'; END $$; CREATE TRIGGER TR_Teste_Falha BEFORE INSERT ON "
                       "Rirod_Boleto_Retorno FOR EACH ROW EXECUTE FUNCTION teste_falha();");
    auto* w = abreComArquivo();
    click(w, u("Sb_MarcaTodos"));
    find<QComboBox>(w, u("Cb_TipoDoc"))->setCurrentIndex(0);
    prompts.clear();
    click(w, u("Btn_Baixa"));
    // Only part of the message is compared, as each engine may put its own words around the raised
    // text.
    EXPECT_TRUE(prompts.lastText().contains(u("falha do teste"))) << prompts.lastText().toStdString();
    EXPECT_FALSE(prompts.texts().contains(u("Baixa realizada com sucesso !")));
    EXPECT_FALSE(isEnabled(w, u("Btn_Baixa")));
    // Slip and receivables are both as before: the settlement and its log row share one fate, and
    // a failure in the last undoes the first.
    EXPECT_EQ(scalar(u("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), pago}}).toInt(), 0);
    EXPECT_EQ(scalar(u("SELECT COUNT(*) FROM Rirod_ContPrBx")).toInt(), 0);
}

TEST_P(TelaRetornoBoletoTeste, TheManagerOpensItByName)
{
    // Registration has to come before the creation by name, which finds only screens already
    // registered.
    registerBankslips();
    // The caller holds the screen only through this interface, which is how the manager can ask
    // whether anything was settled without knowing the concrete class.
    bankslips::TelaRetornoBoleto* tela = nullptr;
    QWidget* w = ui_common::createScreenWith<bankslips::TelaRetornoBoleto>(u("TFrm_Gerenciador_Boleto_Retorno"), nullptr, tela);
    ASSERT_TRUE(w);
    ASSERT_TRUE(tela);
    EXPECT_FALSE(tela->baixaRealizada());
    // The screen was created without a parent and never handed to show(), so the test owns it and
    // deletes it. From here tela must not be used either.
    delete w;
}

// Runs the cases above on the database engines; a TEST_P without an instantiation executes
// nothing.
LAVRIX_INSTANTIATE_DB_TEST(TelaRetornoBoletoTeste);

} // namespace lavrix::bankslips::telaretorno_test
