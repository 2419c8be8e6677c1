// The invoice register through the program as apps/lavrix assembles it: its
// menu row opens one screen, a new invoice takes the next number of the
// counter, is saved with the client's taker data and is found by the search.
#include "jornada.h"

#include "nfse_transmission/screens/tform_nfse_wizard.h"

#include <QRadioButton>

#include "core/serviceregistry.h"
#include "core/services/transmissaonfse.h"
#include "core/session.h"
#include "bankslips/screens/tfrm_gerenciador_boleto.h"
#include "invoices/screens/painelnotaf.h"
#include "invoices/screens/painelpesquisanotaf.h"
#include "invoices/screens/tform_notaf.h"
#include "platform/report/previewdialog.h"
#include "shell/onmodal.h"
#include "registries/screens/tform_cliente.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/shellopen.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// One long journey on a single open register, where later stages build on what earlier ones
// stored. Invoice 42 is created on the screen, renamed through the client registry and finally
// cancelled, while 60, 61 and 43 are inserted by SQL for the slip and NFS-e stages. A new search
// brings such rows into the register before a button acts on them. Prompt answers and modal
// handlers are set before the click that needs them, because the click does not return until the
// dialog has closed.
class InvoiceRegister : public Journey {};

TEST_P(InvoiceRegister, TheMenuOpensTheRegisterAndAnInvoiceIsSaved)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    // Nome and Razao differ on purpose of the checks below: the invoice takes "Cliente Um SA", the
    // slip "Cliente Um".
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Cidade, UF, Status, TipoCF, Short_code) "
              "VALUES ('12345678000195', 'Cliente Um', 'Cliente Um SA', 'Belo Horizonte', 'MG', 'Ativo', 'C', 'CU')");
    // The counter holds the last number used, so 41 makes the new invoice 42.
    db().exec("UPDATE Rirod_Default_ SET UltimaNotaFiscal = '41'");

    runCommand(QStringLiteral("NotasFiscais1"));
    auto* w = screen<invoices::TForm_Notaf>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Notas Fiscais"));
    // The action is kept because the end of the test checks that this same item is enabled again.
    QAction* item = program.menu->action(QStringLiteral("NotasFiscais1"));
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isEnabled());
    // Hidden tabs still count in count(), so they are filtered out before the captions are
    // compared.
    QStringList abas;
    for (int i = 0; i < w->PageControl1->count(); ++i)
        if (w->PageControl1->isTabVisible(i)) abas << w->PageControl1->tabText(i);
    EXPECT_EQ(abas, QStringList({"Pesquisa", "Nota", "Itens", "NFSe- Nota fiscal eletrônica", "XML", "Integração Notazz"}));
    expectFramesFit();

    ASSERT_TRUE(click(w, "BtInserir"));
    EXPECT_EQ(w->notas().value(QStringLiteral("Numero")).toString(), QStringLiteral("42"));
    // Saved without a client: the register's message, nothing written.
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar o cliente !"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_NotaF").toInt(), 0);
    // The refused save left the new invoice open for editing, so the missing fields are typed into
    // that same record.
    type(w, "edtClienteNota", "12345678000195");
    type(w, "edtValor", "1500");
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(scalar("SELECT Nome FROM Rirod_NotaF WHERE Numero = '42'").toString(), QStringLiteral("Cliente Um SA"));
    EXPECT_EQ(scalar("SELECT UltimaNotaFiscal FROM Rirod_Default_").toString(), QStringLiteral("42"));
    // Two save attempts but one audit row: the refused one left no trace.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TNF' AND Operacao = 'Inserir'").toInt(), 1);

    w->PageControl1->setCurrentIndex(0);
    w->pesquisa->edtProc->setText(QStringLiteral("42"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(w->lblContagem->text(), QStringLiteral("1"));
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(',').toStdString();

    // "Acessar o cadastro do cliente": the registry saves the client, hands
    // it back to the register (the taker follows) and closes.
    w->PageControl1->setCurrentWidget(w->nota);
    ASSERT_TRUE(click(w, "btnCadastroCliente"));
    auto* cadastro = screen<registries::TForm_cliente>();
    ASSERT_TRUE(cadastro);
    cadastro->PageControl1->setCurrentWidget(cadastro->tbsCliente);
    type(cadastro, "edtRazao", "Cliente Um Renomeado SA");
    ASSERT_TRUE(click(cadastro, "BtGrava"));
    // A screen released with deleteLater() lives until its DeferredDelete event is delivered,
    // which processEvents() alone may not do here. Without this the lookup below could still find
    // the registry.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<registries::TForm_cliente>(), nullptr);
    // The returned client only changes the record being edited; the table keeps the old name until
    // the save below.
    EXPECT_TRUE(w->notas().isEditing());
    EXPECT_EQ(w->notas().value(QStringLiteral("Nome")).toString(), QStringLiteral("Cliente Um Renomeado SA"));
    ASSERT_TRUE(click(w, "BtGravar"));
    EXPECT_EQ(scalar("SELECT Nome FROM Rirod_NotaF WHERE Numero = '42'").toString(),
              QStringLiteral("Cliente Um Renomeado SA"));

    // "Emitir Boleto(s)" on an invoice of a Bradesco account with managed
    // slips: the slip screen issues it into the slip manager, links it to
    // the invoice and its receivable and prints it.
    db().execBatch("INSERT INTO Rirod_Unidade (Codigo, Razao, CNPJ) VALUES ('UJ', 'Firma Jornada Advogados', '11222333000181');"
                   "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
                   "b_conta_dv, b_carteira, b_especietitulo, b_aceite, ger_boleto, layoutImpressao, NossoNumeroGer, Unidade) "
                   "VALUES ('BRJ', 'Bradesco Jornada', 'R$', '237', '1234', '5', '12345', '6', '09', 'DM', 'N', 1, "
                   "'01 - Padrão', 7, 'UJ');"
                   "UPDATE Rirod_Default_ SET Banco = 'BRJ';");
    // Written straight to the table, so the invoice counter is not involved. F60 is repeated as
    // Numdoc of the receivable below, which together with NumNf ties the two.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Status, Valor, Vencimento, Fatura) "
              "VALUES ('60', '12345678000195', 'Cliente Um SA', 1, 900, :v, 'F60')",
              {{"v", QDate::currentDate().startOfDay()}});
    // RETURNING yields the generated key, so the later check reads exactly this receivable.
    const int cpr60 = scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, NumNf, Cliente, Tipo, Valor, Status) VALUES "
                             "('FAT', 'F60', '60', '12345678000195', 'R', 900, 0) RETURNING Cpr_Ident")
                          .toInt();
    w->PageControl1->setCurrentIndex(0);
    w->pesquisa->edtProc->setText(QStringLiteral("60"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    QStringList abertos;
    // Collects the path of each file the program asks to open and reports success. It refers to a
    // local list, so it is removed right after the click.
    ui_common::setAbreArquivoHook([&abertos](const QString& f) {
        abertos << f;
        return true;
    });
    modals.on(QStringLiteral("TfrmBoletos"), [](QWidget* tela) {
        tela->findChild<QPushButton*>(QStringLiteral("bbtConfirmar"))->click();
    });
    // Clearing first limits the later search for the "not available" message to this click.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtBoletos"));
    ui_common::setAbreArquivoHook({});
    EXPECT_EQ(modals.seen(QStringLiteral("TfrmBoletos")), 1);
    EXPECT_FALSE(prompts.texts().contains(core::notAvailableMessage())) << prompts.texts().join('|').toStdString();
    const int emitido = scalar("SELECT codigo_boleto FROM Rirod_Boleto_Assoc WHERE codigo_nf = '60'").toInt();
    // Fatal because the following checks use this code to find the slip; 0 would mean that no slip
    // was linked to invoice 60.
    ASSERT_GT(emitido, 0);
    // The receivable must carry the same slip code as the link row of the invoice.
    EXPECT_EQ(scalar("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr60}}).toInt(), emitido);
    EXPECT_EQ(scalar("SELECT nome_sacado FROM Rirod_Boleto WHERE codigo_boleto = :b", {{"b", emitido}}).toString(),
              QStringLiteral("Cliente Um"));
    EXPECT_EQ(abertos.size(), 1);
    runCommand(QStringLiteral("BGerenciadordeBoleto1"));
    auto* gerenciador = screen<bankslips::TFrm_Gerenciador_Boleto>();
    ASSERT_TRUE(gerenciador);
    bool listado = false;
    // Every row is scanned, so the check does not depend on the order in which the manager lists
    // slips.
    for (int i = 0; i < gerenciador->boletos()->recordCount(); ++i)
        listado = listado || gerenciador->boletos()->valueAt(i, QStringLiteral("codigo_boleto")).toInt() == emitido;
    EXPECT_TRUE(listado);
    gerenciador->close();

    // An Itaú account without managed slips: the button hands out the
    // number, stored on the invoice's receivable, and "Gerar boleto" shows
    // the slip of the typed values in the preview, from which it is printed.
    db().execBatch("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, "
                   "b_conta_dv, b_carteira, b_especietitulo, b_aceite, ger_boleto, NossoNumeroGer) VALUES "
                   "('ITJ', 'Itaú Jornada', 'R$', '341', '4321', '1', '54321', '2', '109', 'DM', 'N', 0, 1);"
                   "UPDATE Rirod_Default_ SET Banco = 'ITJ';");
    // The default account is now ITJ, with ger_boleto 0 where BRJ had 1; that difference sends the
    // same button down the other path.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Status, Valor, Vencimento, Fatura) "
              "VALUES ('61', '12345678000195', 'Cliente Um SA', 1, 480.9, :v, 'F61')",
              {{"v", QDate::currentDate().addDays(10).startOfDay()}});
    const int cpr61 = scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, NumNf, Cliente, Tipo, Valor, Status) VALUES "
                             "('FAT', 'F61', '61', '12345678000195', 'R', 480.9, 0) RETURNING Cpr_Ident")
                          .toInt();
    w->PageControl1->setCurrentIndex(0);
    w->pesquisa->edtProc->setText(QStringLiteral("61"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    int paginas = 0;
    QString titulo;
    // The preview opens inside the slip screen's handler: answered by a
    // watch of its own.
    OnModal<report::PreviewDialog> previa([&](report::PreviewDialog* p) {
        // Title and page count are copied out while the preview is still open, then reject() lets
        // the slip screen's handler continue.
        titulo = p->windowTitle();
        paginas = int(p->document().pages.size());
        p->reject();
    });
    // Replaces the answer used for the first account. ITJ names no unit, unlike BRJ, and the
    // handler types the issuer's name itself. The number is taken before confirming, so the slip
    // is shown with it.
    modals.on(QStringLiteral("TfrmBoletos"), [](QWidget* tela) {
        tela->findChild<QLineEdit*>(QStringLiteral("edtNomeCedente"))->setText(QStringLiteral("Firma Jornada Advogados"));
        tela->findChild<QPushButton*>(QStringLiteral("btnNossoNumero"))->click();
        tela->findChild<QPushButton*>(QStringLiteral("bbtConfirmar"))->click();
        // This path leaves the slip screen open after the preview, so it is closed here; otherwise
        // the click on "BtBoletos" would not return.
        static_cast<QDialog*>(tela)->reject();
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtBoletos"));
    EXPECT_EQ(titulo, QStringLiteral("Visualização de Boleto"));
    EXPECT_EQ(paginas, 1);
    EXPECT_FALSE(prompts.texts().contains(core::notAvailableMessage())) << prompts.texts().join('|').toStdString();
    // The account was inserted with NossoNumeroGer 1, which comes out padded to eight digits.
    EXPECT_EQ(scalar("SELECT nossonumero FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", cpr61}}).toString(),
              QStringLiteral("00000001"));
    // Without managed slips, nothing may be added to the slip manager's table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Boleto WHERE codigo_conta_bancaria = 'ITJ'").toInt(), 0);

    w->PageControl1->setCurrentIndex(0);
    w->pesquisa->edtProc->setText(QStringLiteral("42"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // "Cancela&r NF" frees the invoice's receivables and its slip, and cancels it.
    const int boleto = scalar("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, nosso_numero, situacao, tipo_boleto) "
                              "VALUES ('BRA', '00000000007', 0, 1) RETURNING codigo_boleto")
                           .toInt();
    // Slip and invoice are tied in three places: this link row, the number on the invoice and the
    // slip code on the receivable. The checks after the cancellation look at each of them.
    db().exec("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, '42')", {{"b", boleto}});
    db().exec("UPDATE Rirod_NotaF SET nossonumero = '00000000007' WHERE Numero = '42'");
    db().exec("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, codigo_boleto) VALUES ('R42', '42', '12345678000195', 'R', :b)",
              {{"b", boleto}});
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancelaNF"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Cancelar esta NF?"));
    EXPECT_FALSE(prompts.texts().contains(core::notAvailableMessage()));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_NotaF WHERE Numero = '42'").toInt(), 3);
    // Together with the count by codigo_boleto below, this shows that no receivable refers to the
    // invoice or the slip any more; it does not tell deleting from unlinking.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '42'").toInt(), 0);
    // The slip itself is kept: situacao goes from 0 to 2 and the user who cancelled is recorded.
    EXPECT_EQ(scalar("SELECT situacao FROM Rirod_Boleto WHERE codigo_boleto = :b", {{"b", boleto}}).toInt(), 2);
    EXPECT_EQ(scalar("SELECT usuario_cancela FROM Rirod_Boleto WHERE codigo_boleto = :b", {{"b", boleto}}).toString(),
              core::session().userCode);
    // COALESCE lets a cleared number pass whether it is stored as NULL or as empty text.
    EXPECT_EQ(scalar("SELECT COALESCE(nossonumero, '') FROM Rirod_NotaF WHERE Numero = '42'").toString(), QString());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b", {{"b", boleto}}).toInt(), 0);
    // The link row survives the cancellation, so the slip can still be traced to its invoice.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Boleto_Assoc WHERE codigo_boleto = :b", {{"b", boleto}}).toInt(), 1);
    EXPECT_FALSE(w->BtCancelaNF->isEnabled());

    // An issued NFS-e goes to the city hall's cancellation the program installs,
    // with the reason asked; a note of no business unit has nothing to send.
    ASSERT_NE(core::service<core::TransmissaoNFSe>(), nullptr);
    // Numero_NFSE and the verification code mark this note as issued, and Unidade is left out.
    db().exec("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Status, Numero_NFSE, rps_CodVerificacao) "
              "VALUES ('43', '12345678000195', 'Cliente Um SA', 1, '900', 'abc')");
    w->PageControl1->setCurrentIndex(0);
    w->pesquisa->edtProc->setText(QStringLiteral("43"));
    ASSERT_TRUE(click(w, "SpeedButton3"));
    // Without per-unit NFS-e the city wizard opens with only its cancel offered and chosen.
    int oferecidas = -1;
    bool cancelamento = false;
    modals.on(QStringLiteral("TForm_NFSe_Wizard"), [&](QWidget* t) {
        auto* wiz = static_cast<nfse_transmission::TForm_NFSe_Wizard*>(t);
        // Called directly so that the options are in their opening state before they are counted.
        wiz->FormShow();
        // Separates a wizard that opened with nothing enabled (0) from one that never opened (-1).
        oferecidas = 0;
        for (QRadioButton* r : wiz->radios) oferecidas += r->isEnabled();
        cancelamento = wiz->operacao() == nfse_transmission::OperacaoWizardNFSe::Cancelamento;
        // Closed without going through the wizard's steps, so nothing is cancelled at the city
        // hall.
        t->close();
    });
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtCancelaNF"));
    EXPECT_EQ(oferecidas, 1);
    EXPECT_TRUE(cancelamento);
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Essa NF já foi transmitida para a prefeitura, deseja realmente cancelar?")))
        << prompts.texts().join('|').toStdString();
    // Unlike invoice 42, which went to 3, this one keeps status 1 because the wizard was left
    // unfinished.
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_NotaF WHERE Numero = '43'").toInt(), 1);

    // While browsing, OK closes the register and its menu item is enabled again.
    ASSERT_TRUE(click(w, "BtOK"));
    // The register is destroyed here, so w must not be used afterwards; the screen is looked up
    // afresh and item belongs to the menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<invoices::TForm_Notaf>(), nullptr);
    EXPECT_TRUE(item->isEnabled());
}

LAVRIX_INSTANTIATE_DB_TEST(InvoiceRegister);

} // namespace
} // namespace lavrix::test
