// The bank and cash accounts through the program as apps/lavrix assembles
// it: the menu opens the registry (its item disabled while it lives), a
// group and an account are entered, the finance lists offer the account to
// the payment screens, and "OK" closes the registry.
#include "jornada.h"

#include "core/datamodule/modulofinanceiro.h"
#include "core/serviceregistry.h"
#include "payables/data/datamfin.h"
#include "payables/screens/tform_ban.h"
#include "payables/screens/tfrm_baixascc.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/shellopen.h"
#include "ui_common/telabaixascc.h"
#include "ui_common/screenregistry.h"
#include "shell/main/tmain_form.h"

#include <QAction>
#include <QFileInfo>
#include <QProcess>
#include <QTabWidget>
#include <QCoreApplication>
#include <QEvent>

namespace lavrix::test {
namespace {

// Enters accounts through the registry and then checks that other parts of the program can use
// them. The first test goes from the registry to the finance service and on to a settlement entry
// booked in the new account. The second starts from an account seeded by SQL and reads the text of
// the slip it prints. Closing a screen is followed by a flush of Qt's deferred deletions, since
// the checks after it need the window to be gone.
class BankAccounts : public Journey {};

TEST_P(BankAccounts, TheMenuOpensTheRegistryAndTheAccountReachesTheFinanceLists)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("Bancos1"));
    auto* w = screen<payables::TForm_Ban>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Bancos"));
    QAction* item = window->findChild<QAction*>(QStringLiteral("Bancos1"));
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isEnabled()) << "one registry at a time";

    // The group '1.' goes in before '1.01', the account beneath it; both pass through the same
    // insert, type and save steps.
    for (const auto& [codigo, nome] : {std::pair{"1.", "Bancos"}, std::pair{"1.01", "Banco do Brasil - conta movimento"}}) {
        ASSERT_TRUE(click(w, "btnInserir"));
        type(w, "edtCodigo", codigo);
        type(w, "edtDescricao", nome);
        ASSERT_TRUE(click(w, "btnGravar"));
    }
    expectNoMessages();
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Banco WHERE Codigo = '1.01'").toString(),
              "Banco do Brasil - conta movimento");
    EXPECT_EQ(scalar("SELECT Operacao FROM Rirod_AUDIT WHERE Arquivo = 'TBancos' AND Par1 = '1.01'").toString(), "Incluir");
    // The registry hands out the service by its core interface; the cast reaches the payables
    // class, whose Tbanco() and Inicia() are used here.
    auto* fin = dynamic_cast<payables::DatamFin*>(core::service<core::ModuloFinanceiro>());
    ASSERT_TRUE(fin);
    QStringList contas;
    for (const payables::ContaBancaria& c : fin->Tbanco()) contas << c.codigo;
    // No Inicia() is called between the save and this check, so the new account has to reach the
    // list without one.
    EXPECT_TRUE(contas.contains("1.01")) << contas.join(",").toStdString();

    ASSERT_TRUE(click(w, "btnOK"));
    // processEvents() alone does not carry out a deleteLater() posted at this loop level, so the
    // deferred deletions are sent explicitly before the window is looked for.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen<payables::TForm_Ban>(), nullptr);
    EXPECT_TRUE(item->isEnabled());

    // A time-sheet import books its debit in the new account, through the
    // entry dialog the import opens by name.
    db().execBatch(QStringLiteral("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('DESP', 'Despesas', 'P');"
                                  "INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1);"));
    // The entry type and the sector were inserted by SQL after the login, so the finance lists are
    // set up again before the dialog has to find DESP and S1.
    fin->Inicia();
    ui_common::TelaBaixasCC* entrada = nullptr;
    auto* cc = qobject_cast<payables::TFrm_baixasCC*>(ui_common::createScreenWith(QStringLiteral("TFrm_baixasCC"), window, entrada));
    ASSERT_TRUE(cc);
    // The amount is 80 whole units: fromRaw() takes the scaled integer, hence the product with
    // Currency::Scale.
    entrada->inicia(QStringLiteral("P"), QStringLiteral(" das Fichas Tempo numero(s) 3,"), QStringLiteral("C1"),
                    Currency::fromRaw(80 * Currency::Scale));
    show(cc);
    type(cc, "edtTipolan", "DESP");
    type(cc, "edtCentro", "S1");
    type(cc, "edtPortador", "1.01");
    ASSERT_TRUE(click(cc, "BtOk"));
    // The three blanks are intended: the text passed to inicia() begins with one, and the dialog's
    // own wording ends with two.
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_ContPrBx WHERE Portador = '1.01'").toString(),
              "Debito relativo a importacao   das Fichas Tempo numero(s) 3,");
    EXPECT_TRUE(ui_common::screenFactory(QStringLiteral("TForm_cheque"))) << "the settlements' cheque";
}

TEST_P(BankAccounts, TheTestPrintOfASlipAccountOpensItsSlipAsPdf)
{
    db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
              "b_carteira, b_codigocedente, b_especietitulo, ger_boleto, layoutImpressao) VALUES ('BRA', 'Bradesco Centro', "
              "'R$', '237', '1234', '5', '98765', '0', '09', '98765', 'DM - Duplicata', 1, '02 - Entrega')");
    QStringList abertos;
    // The hook collects the path in place of opening a viewer, and its true reports the file as
    // opened.
    ui_common::setAbreArquivoHook([&abertos](const QString& c) {
        abertos << c;
        return true;
    });
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    ui::setCloseDelay(0);
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);  // the wait window
    runCommand(QStringLiteral("Bancos1"));
    auto* w = screen<payables::TForm_Ban>();
    ASSERT_TRUE(w);
    // The button's tabs brought forward, as the user clicks them.
    QWidget* botao = w->findChild<QWidget*>(QStringLiteral("btnTestarBoleto"));
    ASSERT_TRUE(botao);
    // Climbs from the button to the screen. Qt keeps a tab page inside an internal stacked widget,
    // so the QTabWidget is the page's grandparent; indexOf() is not negative only for a real page.
    // Nested tabs are thus each brought forward.
    for (QWidget* p = botao; p && p != w; p = p->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(p->parentWidget() ? p->parentWidget()->parentWidget() : nullptr))
            if (abas->indexOf(p) >= 0) abas->setCurrentIndex(abas->indexOf(p));
    ASSERT_TRUE(click(w, "btnTestarBoleto"));
    // The hook refers to the local list, so it is removed once the click has returned.
    ui_common::setAbreArquivoHook(nullptr);
    expectNoMessages();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_TRUE(QFileInfo(abertos[0]).fileName().startsWith("BoletoTeste")) << abertos[0].toStdString();
    QProcess texto;
    // The final '-' makes pdftotext write to standard output, which is read only after the process
    // has ended, so the text is complete.
    texto.start("pdftotext", {abertos[0], "-"});
    ASSERT_TRUE(texto.waitForFinished(60000));
    const QString lido = QString::fromUtf8(texto.readAllStandardOutput());
    // The account's layout: the delivery receipt over the test slip.
    EXPECT_TRUE(lido.contains("Comprovante de Entrega")) << lido.toStdString();
    EXPECT_TRUE(lido.contains(QString::fromUtf8("HOMOLOGAÇÃO")));
    EXPECT_TRUE(lido.contains(QString::fromUtf8("Ficha de Compensação")));
}

LAVRIX_INSTANTIATE_DB_TEST(BankAccounts);

} // namespace
} // namespace lavrix::test
