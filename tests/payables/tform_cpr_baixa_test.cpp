// The payments of the payables/receivables screen, headless: "&Baixa"
// refusing before its dialog opens and handing the record in edit to the
// settlement dialog (a stand-in here that records through the payment
// service), the batch buttons with their audit rows, and "A&pagar Bx." over
// one record and over a selection, with its reversal, missing-record and
// reconciliation-link cases, and a payment of the grid typed into and saved
// with its checks, defaults, bearer and audit rows.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/data/geracprbaixa.h"
#include "payables/data/movimentacaocpr.h"
#include "payables/rules/estornobaixacpr.h"
#include "payables/registerpayables.h"
#include "payables/rules/baixagradecpr.h"
#include "payables/screens/painelbaixagradecpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/telaliberapg.h"
#include "payables/screens/tform_cpr.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

using namespace lavrix;
using namespace lavrix::payables;

namespace {

// The settlement dialog's stand-in: pays `valor` through the service the
// dialog uses, the kind decided (and asked) before the transaction.
struct RegistroLiberapg {
    // One entry is added each time the dialog opens, so the tests read the size as the number of
    // openings.
    QList<int> modos;
    QList<BaixaEmCursoCPR> baixas;
    // Noted while the dialog is being opened, since the screen has left edit mode again by the
    // time the click returns.
    bool emEdicao = false;
    // The test sets this before the click. It is parsed and dereferenced without a check, so it
    // has to be a valid amount.
    QString valor = "100";
};
// The screen creates the dialog through the registry and the test has no hold on that object, so
// what it saw is left in a global. SetUp empties it for each test.
RegistroLiberapg g_liberapg;

// A QDialog, so that the registry can hand it out as a widget, and a TelaLiberapg, so that the
// screen can call inicia on it. It is not run modally: the payment is recorded inside inicia and
// the outcome returned at once.
class LiberapgSubstituto : public QDialog, public TelaLiberapg {
public:
    using QDialog::QDialog;
    DesfechoBaixaCPR inicia(int modo, const BaixaEmCursoCPR& b) override
    {
        g_liberapg.modos << modo;
        g_liberapg.baixas << b;
        g_liberapg.emEdicao = TForm_cpr::aberta() && TForm_cpr::aberta()->cpr().isEditing();
        db::Database db = core::database();
        // The document number is 10 whichever record is being paid. The link is made by cprIdent,
        // so record 11 in the first test is settled correctly all the same.
        Baixa p;
        p.tipodoc = "FAT";
        p.numdoc = "10";
        p.cliente = "C1";
        p.tipo = "R";
        p.tipodocOr = "FAT";
        p.numDocOr = "10";
        p.tipolan = "HON";
        p.centro = "S1";
        p.portador = "CX";
        p.dtBaixa = QDateTime(QDate(2026, 3, 12), QTime(0, 0));
        p.valor = *Currency::parse(g_liberapg.valor);
        // The preview compares the payment with what is due, and TipoBaixaPerguntado puts a
        // question when its kind is open. Both come before RegistraBaixaCPR, so no transaction
        // waits for the user. With 60 paid of 100 the question is whether the missing 40 is a
        // discount.
        const PreviaBaixaCPR previa = PreparaBaixaCPR(db, b.cprIdent, p, {}, b.multiplasMoedas);
        PedidoBaixaCPR pedido;
        pedido.cprIdent = b.cprIdent;
        pedido.lidos = b.lidos;
        pedido.tipoBaixa = TipoBaixaPerguntado(previa, b.tipoBaixaPreset);
        pedido.usuario = core::session().userCode;
        const ResultadoBaixaCPR r = RegistraBaixaCPR(db, p, pedido);
        return {r.gravado, !r.gravado, r.bIdent};
    }
};

struct RegistroLiberapgFX {
    QList<int> modos;
    QList<QList<int>> chaves;
    // Counted while the batch dialog opens, because the count after the click could not tell
    // whether the first audit row came before or after it.
    int auditoriasAoAbrir = 0;
};
RegistroLiberapgFX g_liberapgFX;

class LiberapgFXSubstituto : public QDialog, public TelaLiberapgFX {
public:
    using QDialog::QDialog;
    void inicia(int modo, const QList<int>& chaves, bool) override
    {
        g_liberapgFX.modos << modo;
        g_liberapgFX.chaves << chaves;
        // The pattern takes in the opening and the closing rows of both batch buttons. A result of
        // 1 in the first batch therefore means that its opening row was there and its closing row
        // was not yet.
        g_liberapgFX.auditoriasAoAbrir =
            core::database().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao LIKE 'BaixaFX%'").toInt();
    }
};

// Works on one client, one sector and one kind of entry, with records and payments inserted by the
// helpers below. In these tests status 2 is a record released for payment, 3 one partly paid and 4
// one settled.
class BaixaTelaCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        // The list is read at each question, so a test can take a right away while the screen is
        // open. The lambda holds this fixture, which is why TearDown has to remove it.
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
        // This has to run before the two screens are unregistered, since it is what registers
        // them. In the other order the real modal dialogs would be back and a test would wait on
        // them.
        payables::registerPayables();
        // The real settlement dialogs are modal: these tests register stand-ins.
        ui_common::unregisterScreen("TForm_Liberapg");
        ui_common::unregisterScreen("TForm_LiberapgFX");
        g_liberapg = {};
        g_liberapgFX = {};
        // Deleted first, so that the insert cannot collide with a HON that is already in the
        // table.
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('C1', 'Cliente', 'Ativo', 'A')");
        core::datamGer().RefreshSistema();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        ui_common::setAccessCheck({});
        ui_common::unregisterScreen("TForm_Liberapg");
        ui_common::unregisterScreen("TForm_LiberapgFX");
        core::session().clear();
    }
    // Kept out of SetUp so that a test can first see what the screen does when no dialog is
    // registered.
    void registraDialogos()
    {
        ui_common::registerScreen("TForm_Liberapg", [](QWidget* pai, const ui_common::ScreenRequest&) {
            return new LiberapgSubstituto(pai);
        });
        ui_common::registerScreen("TForm_LiberapgFX", [](QWidget* pai, const ui_common::ScreenRequest&) {
            return new LiberapgFXSubstituto(pai);
        });
    }
    // Returns the key of the new record. Status and valorPg are stored as given and not worked out
    // from payment rows, so a caller that wants a consistent record passes both and adds the
    // payments with baixa().
    int cpr(const char* numero, int status, int valor = 100, const char* centro = "S1", int valorPg = 0)
    {
        return InsereCPR(db(), {{"Tipodoc", "FAT"},
                                {"Numdoc", numero},
                                {"Cliente", "C1"},
                                {"Tipo", "R"},
                                {"Tipolan", "HON"},
                                {"Centro", centro},
                                {"Valor", valor},
                                {"Valor_Or", valor},
                                {"Valor_pg", valorPg},
                                {"Moeda", "R$"},
                                {"Status", status},
                                {"Dt_Digit", QDate(2026, 3, 1).startOfDay()},
                                {"Dt_aceite", QDate(2026, 3, 10).startOfDay()},
                                {"Dt_Progr", QDate(2026, 3, 10).startOfDay()},
                                {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    // Writes the payment row alone: the record's Status and Valor_pg stay as they are. The row
    // belongs to the record through Ident_Cpr, not through its document number, which is 10 for
    // each of them.
    int baixa(int k, const char* valor, int dia, bool estorno = false)
    {
        return InsereBaixa(db(), {{"Tipodoc", "FAT"},
                                  {"Numdoc", "10"},
                                  {"Cliente", "C1"},
                                  {"Tipo", "R"},
                                  {"TipodocOr", "FAT"},
                                  {"NumDocOr", "10"},
                                  {"Tipolan", "HON"},
                                  {"Centro", "S1"},
                                  {"Portador", "CX"},
                                  {"Dt_baixa", QDate(2026, 3, dia).startOfDay()},
                                  {"Valor", Currency::parse(QString::fromLatin1(valor))->toVariant()},
                                  {"Ident_Cpr", k},
                                  {"estorno", estorno ? 1 : 0},
                                  {"moeda", "R$"}});
    }
    // Searches before locating, because a record can only be found among the listed rows. One
    // inserted after this call needs another search before it can be located.
    TForm_cpr* abre(int ident)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia("R"));
        w->pesquisa->udata->setChecked(false);
        EXPECT_TRUE(click(w->pesquisa, "procb"));
        EXPECT_TRUE(w->cpr().locate("Cpr_ident", ident));
        w->registro->setCurrentWidget(w->registro->tsBaixa);
        return w;
    }
    // Selects the listing's rows of these keys.
    static void seleciona(TForm_cpr* w, const QList<int>& chaves)
    {
        // The selection is replaced, not extended. The row number of the dataset is used as the
        // row number of the view, so this holds while the view shows the rows in dataset order. A
        // key that is not listed is passed over silently.
        QTreeView* v = w->cxGridCprDBTableView->view();
        v->clearSelection();
        for (int i = 0; i < w->cpr().recordCount(); ++i)
            if (chaves.contains(w->cpr().valueAt(i, "Cpr_ident").toInt()))
                v->selectionModel()->select(v->model()->index(i, 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    int status(int k) { return scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}).toInt(); }
    int baixas(int k) { return scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", k}}).toInt(); }
    // Counts the rows written under TCpr. Payments are audited under another Arquivo and are not
    // included here.
    int auditoria(const char* operacao)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = :o",
                      {{"o", QString::fromUtf8(operacao)}})
            .toInt();
    }

    // Taking out D4R4 stops the payment and taking out D5R5 stops the deletion of one, as the
    // tests below show.
    QStringList acessos{"D4R4", "D5R5"};
};

TEST_P(BaixaTelaCprTest, PaysTheCurrentRecordThroughTheSettlementDialog)
{
    registraDialogos();
    const int k = cpr("10", 2);
    auto* w = abre(k);
    g_liberapg.valor = "60";
    // 60 is paid on a record of 100. Accepting the missing 40 as a discount settles the record,
    // which is why status 4 is expected and not 3.
    prompts.answer(ui::Answer::Ok);  // the shortfall as a discount
    ASSERT_TRUE(click(w, "BtBaixa"));
    ASSERT_EQ(g_liberapg.modos, QList<int>{1});
    const BaixaEmCursoCPR& b = g_liberapg.baixas.first();
    EXPECT_EQ(b.cprIdent, k);
    EXPECT_FALSE(b.lidos.isEmpty());
    EXPECT_EQ(b.tipoBaixaPreset, tipobaixa::Indefinido);
    EXPECT_FALSE(b.dataBase.has_value());
    EXPECT_TRUE(g_liberapg.emEdicao);
    EXPECT_EQ(auditoria("Alterar"), 1);
    EXPECT_TRUE(prompts.texts().join("|").contains("Considerar como desconto?"));
    EXPECT_EQ(status(k), 4);
    // Back on the record, its payment listed, nothing in edit.
    EXPECT_FALSE(w->cpr().isEditing());
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), k);
    EXPECT_EQ(w->cpr().value("Status").toInt(), 4);
    EXPECT_EQ(w->baixas().recordCount(), 1);
    EXPECT_FALSE(w->lblErroStatus->isVisible());

    // The base date goes to the dialog.
    const int outro = cpr("11", 2);
    // The second record was inserted after the listing was read, so the search has to run again
    // before it can be located.
    w->procbClick();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", outro));
    w->chkDataBase->setChecked(true);
    type(w, "edtDataBase", "05/03/2026");
    // The full amount leaves no shortfall, so no answer is queued this time.
    g_liberapg.valor = "100";
    w->BtBaixaClick();
    // Asserted, not merely expected, because the next line reads the second entry of the list.
    ASSERT_EQ(g_liberapg.baixas.size(), 2);
    EXPECT_EQ(g_liberapg.baixas[1].dataBase, QDate(2026, 3, 5));
    EXPECT_EQ(status(outro), 4);
}

TEST_P(BaixaTelaCprTest, RefusalsBeforeTheDialogOpens)
{
    const int k = cpr("10", 2);
    const int semSetor = cpr("12", 2, 100, "");
    auto* w = abre(k);
    // No dialog is registered during the whole loop. The first four rows still get their own
    // messages, so those checks come before the dialog is looked up, and the last row, with
    // nothing wrong in the record, is the one that reaches the lookup.
    const struct {
        const char* nome;
        int registro;
        std::function<void()> prepara;
        const char* mensagem;
    } casos[] = {
        {"the record in edit", k, [&] { w->cpr().edit(); },
         "A CPR está em modo de inserção ou edição, favor salvar\\cancelar o registro antes de continuar !"},
        {"two rows selected", k, [&] { seleciona(w, {k, semSetor}); }, "Favor selecionar somente uma CPR para realizar a baixa !"},
        {"the base date empty", k, [&] { w->chkDataBase->setChecked(true); }, "Preencha uma data base de baixa válida."},
        {"no sector", semSetor, [] {}, "Dados incompletos. Verifique cliente, tipo e número de documento, tipo de "
                                        "lançamento, setor e unidade. A conta não será baixada."},
        {"no dialog yet", k, [] {}, "Esta função não está disponível nesta versão do Lavrix."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        w->cpr().locate("Cpr_ident", c.registro);
        // Selection and base date are put back before each row. The two selected rows or the
        // ticked empty date of an earlier row would otherwise cause their own refusal again.
        w->cxGridCprDBTableView->view()->clearSelection();
        w->chkDataBase->setChecked(false);
        prompts.clear();
        c.prepara();
        w->BtBaixaClick();
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem));
        // Edit mode is itself a reason for refusal, so a row that leaves the record in edit would
        // spoil the ones after it.
        if (w->cpr().isEditing()) w->cpr().cancel();
        EXPECT_EQ(status(c.registro), 2);
    }
    // Without "D4R4" nothing opens and nothing is said by the screen.
    registraDialogos();
    acessos.removeAll("D4R4");
    // The attempts above may have written audit rows of this kind, so the count is taken here and
    // compared, not expected to be zero.
    const int alteracoes = auditoria("Alterar");
    w->cpr().locate("Cpr_ident", k);
    w->BtBaixaClick();
    EXPECT_TRUE(g_liberapg.modos.isEmpty());
    EXPECT_EQ(auditoria("Alterar"), alteracoes);
}

TEST_P(BaixaTelaCprTest, BatchButtonsOpenTheBatchDialogBetweenTheirAuditRows)
{
    const int a = cpr("20", 2);
    const int b = cpr("21", 2);
    const int pago = cpr("22", 4, 100, "S1", 100);
    auto* w = abre(a);
    // With no dialog to open, the button stops before its first audit row, so no opening row is
    // left without a closing one.
    w->BitBtn2Click();
    EXPECT_EQ(prompts.lastText(), "Esta função não está disponível nesta versão do Lavrix.");
    EXPECT_EQ(auditoria("BaixaFX_ini"), 0);

    registraDialogos();
    seleciona(w, {a, b});
    w->BitBtn2Click();
    ASSERT_EQ(g_liberapgFX.modos, QList<int>{2});
    // The range is every listed record, whatever was selected.
    QList<int> listadas;
    for (int i = 0; i < w->cpr().recordCount(); ++i) listadas << w->cpr().valueAt(i, "Cpr_ident").toInt();
    EXPECT_EQ(g_liberapgFX.chaves[0], listadas);
    EXPECT_EQ(listadas.size(), 3);
    EXPECT_EQ(g_liberapgFX.auditoriasAoAbrir, 1);  // "BaixaFX_ini" before the dialog
    EXPECT_EQ(auditoria("BaixaFX_FIM"), 1);
    // After the batch the screen returns to the record it was on.
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), a);

    // This button works on the selection: it opens the dialog in mode 3 with one key, where the
    // range button used mode 2 and all three.
    seleciona(w, {b});
    w->BitBtn4Click();
    EXPECT_EQ(g_liberapgFX.modos, (QList<int>{2, 3}));
    EXPECT_EQ(g_liberapgFX.chaves[1], QList<int>{b});
    EXPECT_EQ(auditoria("BaixaFX_Sel_ini"), 1);
    EXPECT_EQ(auditoria("BaixaFX_Sel_FIM"), 1);

    // A record without payments outside status 2 refuses both (one with
    // payments does not count); the range looks at every listed record.
    const int parado = cpr("23", 0);
    // Brings the record with status 0 into the listing. From here on it blocks the range button
    // even when it is not selected.
    w->procbClick();
    seleciona(w, {a, pago, parado});
    prompts.clear();
    w->BitBtn2Click();
    EXPECT_EQ(prompts.lastText(), "Para fazer uma baixa por faixa, é necessário que todas as faturas selecionadas "
                                  "estejam com status \"Liberado para Baixa\" ");
    w->BitBtn4Click();
    EXPECT_EQ(prompts.lastText(), "Para fazer uma baixa por seleção, é necessário que todas as faturas selecionadas "
                                  "estejam com status \"Liberado para Baixa\" ");
    // The paid record has Valor_pg 100 but no row in the payments table, and it does not cause a
    // refusal. The range is refused because of the unselected status 0 record, so the number of
    // openings stays at 2. The selection button accepts the same two rows and brings it to 3.
    seleciona(w, {a, pago});
    w->BitBtn2Click();
    EXPECT_EQ(g_liberapgFX.modos.size(), 2);
    seleciona(w, {a, pago}); // the range selected every row
    w->BitBtn4Click();
    EXPECT_EQ(g_liberapgFX.modos.size(), 3);
}

TEST_P(BaixaTelaCprTest, DeletesTheSelectedPaymentOfOneRecord)
{
    const struct {
        const char* nome;
        int status;
        QList<std::pair<const char*, bool>> pagamentos;  // value, reversal; the last one is deleted
        bool apagada;
        int statusDepois;
        const char* aviso;
    } casos[] = {
        {"the only payment of a paid record", 4, {{"100", false}}, true, 2, nullptr},
        {"a reversal of a settled record", 4, {{"100", false}, {"100", false}, {"100", true}}, false, 4,
         "é um estorno da CPR. Não é permitido a exclusão de estorno de CPR baixada.  "},
        {"a reversal of a partly paid record", 3, {{"50", false}, {"20", true}}, true, 3, nullptr},
    };
    int n = 0;
    // Each round has its own record and its own screen. Just the second row is refused: a reversal
    // cannot be removed once its record is settled.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The temporary QByteArray lives until the end of this full expression, so the pointer
        // passed to cpr() stays valid for the whole call.
        const int k = cpr(QByteArray::number(30 + ++n).constData(), c.status, 100, "S1", 50);
        int ultima = 0;
        int dia = 10;
        // The days go up with each payment, so the last one inserted is also the latest by date,
        // and its key is the one kept.
        for (const auto& [valor, estorno] : c.pagamentos) ultima = baixa(k, valor, dia++, estorno);
        // A reconciliation link on the payment to be deleted. It has to disappear together with
        // the payment and to survive a refusal.
        db().exec("INSERT INTO Rirod_ConciliacaoVinculo (IDContPrBx) VALUES (:b)", {{"b", ultima}});
        auto* w = abre(k);
        ASSERT_TRUE(w->baixas().locate("B_Ident", ultima));
        prompts.clear();
        if (c.apagada) prompts.answer(ui::Answer::Yes);  // "Cancelar esta baixa?"
        ASSERT_TRUE(click(w, "BtApagaBaixa"));
        EXPECT_EQ(baixas(k), int(c.pagamentos.size()) - (c.apagada ? 1 : 0));
        EXPECT_EQ(status(k), c.statusDepois);
        const int links = scalar("SELECT COUNT(*) FROM Rirod_ConciliacaoVinculo WHERE IDContPrBx = :b", {{"b", ultima}}).toInt();
        EXPECT_EQ(links, c.apagada ? 0 : 1);
        if (c.aviso) EXPECT_TRUE(prompts.lastText().endsWith(QString::fromUtf8(c.aviso))) << prompts.lastText().toStdString();
        w->close();
    }
    // Two of the three rows delete a payment, hence 2 for each kind of audit row. The refused
    // reversal leaves none, not even the opening one.
    EXPECT_EQ(auditoria("CancConciliaçao"), 2);
    EXPECT_EQ(auditoria("CancBaixa_ini"), 2);
    EXPECT_EQ(auditoria("CancBaixa_FIM"), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TBaixa' AND Operacao = 'Apagar'").toInt(), 2);
}

TEST_P(BaixaTelaCprTest, ARecordWithASlipAsksBeforeItsPaymentIsDeleted)
{
    const int k = cpr("35", 4, 100, "S1", 100);
    db().exec("UPDATE Rirod_ContaPR SET codigo_boleto = 7 WHERE Cpr_ident = :k", {{"k", k}});
    baixa(k, "100", 10);
    auto* w = abre(k);
    const QString pergunta = "Atenção, existe um boleto vínculado nesta CPR, o pagamento do boleto será cancelado "
                             "!\rDeseja continuar ?";
    // Two questions follow each other, and the one about the slip comes last. Answering No to it
    // leaves the payment in place and no opening audit row, so the deletion is logged as started
    // only after both answers.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
    w->BtApagaBaixaClick();
    EXPECT_EQ(prompts.lastText(), pergunta);
    EXPECT_EQ(baixas(k), 1);
    EXPECT_EQ(auditoria("CancBaixa_ini"), 0);
    // With both answers Yes the payment goes, the record returns to status 2, and the cancelled
    // slip gets an audit row naming its number, 7.
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    w->BtApagaBaixaClick();
    EXPECT_EQ(baixas(k), 0);
    EXPECT_EQ(status(k), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'CancQuitacaoBoleto' AND par1 = 'ID Boleto : 7'")
                  .toInt(),
              1);
}

TEST_P(BaixaTelaCprTest, DeletesTheLastPaymentOfEachSelectedRecordUntilOneIsMissing)
{
    const int a = cpr("40", 4, 100, "S1", 100);
    const int b = cpr("41", 3, 100, "S1", 50);
    const int c = cpr("42", 4, 100, "S1", 100);
    baixa(a, "60", 10);
    // The first record is paid in two parts, 60 and 40. Deleting the last one leaves 60 paid,
    // which is why status 3 is expected below and not 2.
    const int ultimaA = baixa(a, "40", 11);
    baixa(b, "50", 10);
    baixa(c, "100", 10);
    auto* w = abre(a);
    seleciona(w, {a, b, c});
    // Deleted through another connection, so the screen still lists and selects the second record.
    // The gap is noticed only when the loop reaches it, with the first record already processed
    // and the third not yet.
    db::Database outra = secondConnection();
    outra.exec("DELETE FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", b}});
    outra.exec("DELETE FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", b}});
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtApagaBaixa"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", ultimaA}}).toInt(), 0);
    EXPECT_EQ(baixas(a), 1);
    EXPECT_EQ(status(a), 3);
    EXPECT_EQ(baixas(c), 1);  // not processed after the missing one
    EXPECT_EQ(status(c), 4);
    EXPECT_TRUE(prompts.texts().contains(QString("A CPR do Ident %1 não localizada.\rEsta exclusão será ignorada").arg(b)));
    // The question about a single payment is not asked for a selection.
    EXPECT_FALSE(prompts.texts().contains("Cancelar esta baixa?"));
    // The message about the missing record is also kept in the audit, so the interrupted deletion
    // can be traced later.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'ExclusaoSelecao' AND par1 = 'MsgUsuario'").toInt(), 1);

    // A selection with a record without payment outside 3 and 4 is refused.
    const int livre = cpr("43", 2);
    // Lists the new record, which has status 2 and no payment. One such record in the selection is
    // enough to refuse the whole of it.
    w->procbClick();
    seleciona(w, {a, livre});
    prompts.clear();
    w->BtApagaBaixaClick();
    EXPECT_EQ(prompts.lastText(), "Para apagar uma baixa, é necessário que todas as faturas selecionadas estejam com "
                                  "status \"Baixado\" ou \"Baixado Parcialmente\".");
    // Without "D5R5" the payment stays.
    acessos.removeAll("D5R5");
    w->cpr().locate("Cpr_ident", c);
    w->cxGridCprDBTableView->view()->clearSelection();
    w->BtApagaBaixaClick();
    EXPECT_EQ(baixas(c), 1);
}

LAVRIX_INSTANTIATE_DB_TEST(BaixaTelaCprTest);

} // namespace

namespace {

// The reversal's decisions: the status and paid amount after one payment.
TEST(EstornoBaixaRegra, StatusAfterOnePaymentIsReversed)
{
    // The reversed amount is taken from the paid amount. 200 less 100 leaves 100 and status 3.
    // 100.005 less 100 leaves 0.005, which is under a cent, so the record counts as unpaid with
    // status 2, yet the 0.005 is kept in valorPg. 50 less 100 stops at 0.
    const struct {
        const char *pago, *valor;
        int status;
        const char* restante;
        bool zera;
    } casos[] = {
        {"100", "100", 2, "0", true},        // the only payment
        {"200", "100", 3, "100", false},     // one of two
        {"100.005", "100", 2, "0.005", true}, // less than a cent remains
        {"50", "100", 2, "0", true},         // never below 0
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pago);
        const StatusAposEstorno r =
            DecideStatusAposEstorno(*Currency::parse(QString::fromLatin1(c.pago)), *Currency::parse(QString::fromLatin1(c.valor)));
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.valorPg, *Currency::parse(QString::fromLatin1(c.restante)));
        EXPECT_EQ(r.zeraEnvioEBaixado, c.zera);
    }
}

TEST(EstornoBaixaRegra, SharesRescaledInKeyOrderWithTheRemainderOnTheLast)
{
    const auto c = [](const char* t) { return *Currency::parse(QString::fromLatin1(t)); };
    const QList<Currency> partes{c("33.33"), c("33.33"), c("33.34")};
    // Each share is scaled by new total over old and rounded to cents, and the last takes what is
    // missing. For 200 the first two become 66.66 and the last 200 less 133.32, or 66.68. For
    // 100.01 the first two stay at 33.33 and the last becomes 33.35.
    EXPECT_EQ(ReescalaRateio(partes, c("200")), (QList<Currency>{c("66.66"), c("66.66"), c("66.68")}));
    EXPECT_EQ(ReescalaRateio(partes, c("100.01")), (QList<Currency>{c("33.33"), c("33.33"), c("33.35")}));
    // Shares that add up to zero give no proportion to scale by, so there is no result. An empty
    // list is not an error and comes back empty.
    EXPECT_EQ(ReescalaRateio({c("0"), c("0")}, c("10")), std::nullopt);
    EXPECT_EQ(ReescalaRateio({}, c("10")), QList<Currency>{});
}

TEST(EstornoBaixaRegra, ValueInReaisOnlyWithTheConvertedValuesShown)
{
    const Currency cem = *Currency::parse(QStringLiteral("100"));
    // The converter also checks how it is called: it fails the test if it is asked for a currency
    // other than US$. The last case therefore shows that an amount in reais is returned as it is,
    // without rate or date.
    const auto conversor = [](const QString& moeda, Currency v, const QDate&, Currency cambio) {
        EXPECT_EQ(moeda, "US$");
        return v * cambio;
    };
    const Currency cambio = *Currency::parse(QStringLiteral("5.25"));
    EXPECT_EQ(ValorRealBaixa(true, false, "US$", cem, QDate(2026, 3, 1), cambio, conversor),
              *Currency::parse(QStringLiteral("525")));
    // With the first flag off the result is zero, not the unconverted 100, so a foreign amount
    // cannot be taken for one in reais.
    EXPECT_EQ(ValorRealBaixa(false, false, "US$", cem, QDate(2026, 3, 1), cambio, conversor), Currency{});
    EXPECT_EQ(ValorRealBaixa(true, false, "R$", cem, QDate(), Currency{}, conversor), cem);
}

} // namespace

// Placed after the instantiation of its fixture, and still run: googletest instantiates the tests
// of a suite whether they are defined before or after that line.
TEST_P(BaixaTelaCprTest, ReversesTheSelectedPayment)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('EST', 'RCB')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('EST', 'Estorno', 'P')");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('RCB', 'Recebimento', 'R')");
    // 300 due and 200 paid, in two payments of 100, so that the first reversal leaves the record
    // partly paid and the second leaves nothing paid.
    const int k = cpr("10", 3, 300, "S1", 200);
    const int primeira = baixa(k, "100", 5);
    const int segunda = baixa(k, "100", 6);
    db().exec("UPDATE Rirod_ContPrBx SET Obs = 'parcela' WHERE B_Ident = :b", {{"b", segunda}});
    auto* w = abre(k);
    ASSERT_TRUE(w->Panelbaixa->isVisibleTo(w));
    // No settlement date: the empty, disabled placeholder in its place.
    auto* semData = w->findChild<QLineEdit*>("EdtbaixaRunTime");
    ASSERT_TRUE(semData);
    EXPECT_TRUE(semData->isVisibleTo(w));
    EXPECT_FALSE(semData->isEnabled());
    EXPECT_FALSE(w->findChild<QLineEdit*>("DBEditDtBaixa")->isVisibleTo(w));
    ASSERT_TRUE(w->baixas().locate("B_Ident", segunda));
    // The record is of type R, so its reversal needs an entry type of the other kind, P. RCB
    // exists but is of type R and is refused, XXX does not exist, and the last row has a valid
    // type but no date.
    const struct {
        const char *tipolan, *data;
        const char* mensagem;
    } recusas[] = {
        {"", "10/03/2026", "Favor selecionar um tipo de lançamento."},
        {"RCB", "10/03/2026", "Tipo de lançamento do estorno incoerente com o tipo de lançamento da CPR."},
        {"XXX", "10/03/2026", "Tipo de lançamento inexistente."},
        {"EST", "", "Favor selecionar uma data."},
    };
    for (const auto& c : recusas) {
        SCOPED_TRACE(c.mensagem);
        prompts.clear();
        w->edtTipolan->setText(c.tipolan);
        w->edtData->setText(c.data);
        ASSERT_TRUE(click(w, "BitBtn3"));
        // The joined text must equal the one message, which also proves that the confirmation
        // question was not reached.
        EXPECT_EQ(prompts.texts().join("|"), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(baixas(k), 2);
    }
    // Answered No: nothing.
    w->edtTipolan->setText("EST");
    w->edtData->setText("10/03/2026");
    prompts.clear();
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn3"));
    EXPECT_EQ(baixas(k), 2);
    // Yes: the copy with estorno 1 naming the payment, status 3, 100 left.
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn3"));
    EXPECT_TRUE(prompts.texts().join("|").contains("Confirma o estorno desta baixa?"));
    EXPECT_EQ(baixas(k), 3);
    EXPECT_EQ(status(k), 3);
    EXPECT_EQ(Currency::fromVariant(scalar("SELECT Valor_pg FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}})),
              *Currency::parse(QStringLiteral("100")));
    db::Query q = db().select("SELECT * FROM Rirod_ContPrBx WHERE estorno_de = :b", {{"b", segunda}});
    ASSERT_TRUE(q.next());
    // The reversal is a new payment row pointing to the old one, with the type turned from R to P
    // and the amount still positive at 100. It carries the date typed in, 10 March, not the 6
    // March of the payment, and starts without a reconciliation date.
    EXPECT_EQ(q.toInt("estorno"), 1);
    EXPECT_EQ(q.text("Tipolan"), "EST");
    EXPECT_EQ(q.text("Tipo"), "P");
    EXPECT_EQ(q.text("Obs"), "Estorno de baixa parcela");
    EXPECT_EQ(q.date("Dt_baixa"), QDate(2026, 3, 10));
    EXPECT_TRUE(q.isNull("DT_Concil"));
    EXPECT_EQ(q.money("Valor"), *Currency::parse(QStringLiteral("100")));
    EXPECT_TRUE(scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}})
                    .toString()
                    .contains("- Baixa estornada em "));
    EXPECT_EQ(auditoria("Estorno_ini"), 1);
    EXPECT_EQ(auditoria("Estorno_FIM"), 1);
    // The entry type is cleared after a reversal, so it has to be typed again for the next one.
    EXPECT_TRUE(w->edtTipolan->text().isEmpty());
    // The reversed payment and the reversal row are refused again.
    const int estornoRow = scalar("SELECT B_Ident FROM Rirod_ContPrBx WHERE estorno_de = :b", {{"b", segunda}}).toInt();
    for (const auto& [linha, mensagem] : {std::pair{segunda, "Esta baixa já foi estornada."},
                                          std::pair{estornoRow, "Não é possível estornar um estorno."}}) {
        SCOPED_TRACE(mensagem);
        // The record and then the payment are located again, since the payments listed are those
        // of the current record.
        ASSERT_TRUE(w->cpr().locate("Cpr_ident", k));
        ASSERT_TRUE(w->baixas().locate("B_Ident", linha));
        w->edtTipolan->setText("EST");
        w->edtData->setText("10/03/2026");
        prompts.clear();
        ASSERT_TRUE(click(w, "BitBtn3"));
        EXPECT_EQ(prompts.texts().join("|"), QString::fromUtf8(mensagem));
    }
    EXPECT_EQ(baixas(k), 3);
    // The other payment: nothing is paid any more, the record is released.
    ASSERT_TRUE(w->baixas().locate("B_Ident", primeira));
    w->edtTipolan->setText("EST");
    w->edtData->setText("11/03/2026");
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn3"));
    EXPECT_EQ(status(k), 2);
    EXPECT_EQ(scalar("SELECT Baixado FROM Rirod_ContaPR WHERE Cpr_ident = :k", {{"k", k}}).toInt(), 0);
}

TEST_P(BaixaTelaCprTest, AReversalWhoseRecordChangedMeanwhileWritesNothing)
{
    db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo = 'EST'");
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('EST', 'Estorno', 'P')");
    const int k = cpr("10", 4, 100, "S1", 100);
    const int b = baixa(k, "100", 5);
    PedidoEstornoBaixa p;
    p.cprIdent = k;
    // The record as it was before the change below. The service compares this copy with the stored
    // row, so it has to be read before the value goes to 90.
    p.lidos = LeCPR(db(), k);
    p.bIdent = b;
    p.tipolan = "EST";
    p.tipoLancamento = "P";
    p.data = QDate(2026, 3, 10);
    p.usuario = "U1";
    p.agora = QDateTime(QDate(2026, 3, 10), QTime(9, 0));
    db().exec("UPDATE Rirod_ContaPR SET Valor = 90 WHERE Cpr_ident = :k", {{"k", k}});
    // The difference in Valor is enough to stop the reversal: no reversal row is added, and the
    // record keeps status 4.
    EXPECT_EQ(EstornaBaixaCPR(db(), p), ResultadoEstorno::AlteradoPorOutro);
    EXPECT_EQ(baixas(k), 1);
    EXPECT_EQ(status(k), 4);
}

TEST_P(BaixaTelaCprTest, ASettlementDateUpTo1950ShowsAnEmptyDisabledDate)
{
    // The last day of 1950 still counts as no date, so the limit is included. The row of 2026
    // stands between the two others to show that the real field comes back and disappears again.
    const struct {
        QDate data;
        bool vazia;
    } casos[] = {{QDate(1900, 1, 1), true}, {QDate(2026, 3, 12), false}, {QDate(1950, 12, 31), true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.data.toString().toStdString());
        const int k = cpr("10", 4);
        // Written before the screen opens, because the choice between the two fields is made from
        // the record as it is read.
        db().exec("UPDATE Rirod_ContaPR SET Dt_baixa = :d WHERE Cpr_ident = :k", {{"d", c.data.startOfDay()}, {"k", k}});
        auto* w = abre(k);
        auto* semData = w->findChild<QLineEdit*>("EdtbaixaRunTime");
        EXPECT_EQ(semData && semData->isVisibleTo(w), c.vazia);
        EXPECT_EQ(w->findChild<QLineEdit*>("DBEditDtBaixa")->isVisibleTo(w), !c.vazia);
        if (semData) EXPECT_FALSE(semData->isEnabled());
        w->close();
        // Deleted at once, so the next round does not run beside the screen of this one.
        delete w;
    }
}

namespace {

TEST(BaixaGradeRegra, ANewPaymentsDefaultsAndTheSaveChecks)
{
    const CprDaBaixaGrade receber{7, "R", "obs", QDateTime(QDate(2026, 3, 10), QTime())};
    const NovaBaixaGrade n = NovaBaixaGradeCPR(receber, "");
    EXPECT_EQ(n.identCpr, 7);
    EXPECT_EQ(n.obs, "obs");
    // The reconciliation date is taken from the record here. The two lines after the next one
    // differ from this case in one thing each, the installation and the type P, and either is
    // enough to leave the date unset.
    EXPECT_EQ(n.dtConcil.date(), QDate(2026, 3, 10));
    EXPECT_FALSE(NovaBaixaGradeCPR(receber, "Dravik").dtConcil.isValid());
    EXPECT_FALSE(NovaBaixaGradeCPR({7, "P", "", QDateTime(QDate(2026, 3, 10), QTime())}, "").dtConcil.isValid());

    // The question appears when the amount is above the 500 due, there is no interest and both
    // currencies agree. 600 in US$ against a record in R$ is not compared, and exactly 500 passes.
    // A payment without a currency takes R$ or, with several currencies in use, that of the
    // record.
    const struct {
        int identBaixa;
        bool multiplas;
        const char *moedaBaixa, *moedaCpr, *valor, *juros;
        const char *recusa, *moeda;
        bool pergunta;
    } casos[] = {
        {7, false, "", "R$", "600", "0", "", "R$", true},         // above the 500.00 due, no interest
        {7, false, "R$", "R$", "600", "1", "", "R$", false},      // interest explains it
        {7, false, "R$", "R$", "500", "0", "", "R$", false},      // exactly what is due
        {7, true, "", "US$", "600", "0", "", "US$", true},        // the record's currency
        {7, false, "US$", "R$", "600", "0", "", "US$", false},    // another currency: not compared
        {8, false, "R$", "R$", "100", "0", "Esta baixa não pertence à CPR selecionada!", "", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.moedaBaixa) + "/" + c.moedaCpr + "/" + c.valor);
        EntradaBaixaGrade e;
        e.identCprBaixa = c.identBaixa;
        e.identCprAtual = 7;
        e.multiplasMoedas = c.multiplas;
        e.moedaBaixa = c.moedaBaixa;
        e.moedaCpr = c.moedaCpr;
        e.valor = *Currency::parse(QString::fromLatin1(c.valor));
        e.juros = *Currency::parse(QString::fromLatin1(c.juros));
        e.valoratu = Currency(500);
        const VerificacaoBaixaGrade v = VerificaBaixaGradeCPR(e);
        EXPECT_EQ(v.recusa, QString::fromUtf8(c.recusa));
        // The currency is checked only for accepted rows, since a refused payment is not going to
        // be saved.
        if (v.recusa.isEmpty()) EXPECT_EQ(v.moeda, c.moeda);
        EXPECT_EQ(v.pergunta.has_value(), c.pergunta);
    }
    EntradaBaixaGrade e;
    e.identCprBaixa = e.identCprAtual = 1;
    // A large amount, to fix the number format of the question: dots between the thousands and a
    // comma before the cents, as in 1.234.567,00.
    e.valor = Currency(1234567);
    e.valoratu = Currency(500);
    EXPECT_EQ(VerificaBaixaGradeCPR(e).pergunta.value_or(QString()),
              QString::fromUtf8("O valor da CPR 500,00 não confere com a baixa 1.234.567,00! \r\nDeseja realmente continuar?"));
}

// Adds the two accounts that the bearer list offers. CX is the one the inserted payments name, and
// BB is the one to change to.
class BaixaGradeTelaCprTest : public BaixaTelaCprTest {
protected:
    void SetUp() override
    {
        BaixaTelaCprTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda) VALUES ('CX', 'Caixa', 'R$'), ('BB', 'Banco', 'R$')");
        // The cached accounts are read again, on this test's database, when the screen shows.
        core::datamGer().lookup("qryBanco")->close();
    }
    void TearDown() override
    {
        BaixaTelaCprTest::TearDown();
        core::datamGer().setInstalacao(QString());
    }
    // Tbaixa is the spelling used by the saves of the grid, while the deletion test looks for
    // TBaixa. Where the database compares case, one does not find the rows of the other.
    int auditoriaBaixa(const char* operacao)
    {
        return scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Tbaixa' AND Operacao = :o",
                      {{"o", QString::fromUtf8(operacao)}})
            .toInt();
    }
    Currency valorBaixa(int b)
    {
        return Currency::fromVariant(scalar("SELECT Valor FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}));
    }
};

TEST_P(BaixaGradeTelaCprTest, AnEditedPaymentIsSavedAfterItsChecks)
{
    const int k = cpr("10", 3, 500);
    const int b = baixa(k, "100", 5);
    auto* w = abre(k);
    ASSERT_TRUE(w->baixas().locate("B_Ident", b));
    // With LAVRIX_FOTO_CPR set (a folder), the tab as a picture.
    if (const QString pasta = qEnvironmentVariable("LAVRIX_FOTO_CPR"); !pasta.isEmpty())
        w->grab().save(pasta + QStringLiteral("/baixa.png"));
    // 600.00 against 500.00 due and no interest: asked; No saves nothing.
    type(w->edicaoBaixa, "edtBxValor", "600,00");
    // Typing alone puts the payment in edit, with no button pressed. Grid and listing are then
    // locked, so the typed values cannot end up on another payment or record.
    ASSERT_TRUE(w->baixas().isEditing());
    EXPECT_FALSE(w->registro->cxGridBaixaCPR->isEnabled()) << "the grid stays on the payment typed into";
    EXPECT_FALSE(w->cxGridCprDBTableView->isEnabled()) << "and the listing on its record";
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w->edicaoBaixa, "btnGravaBaixa"));
    EXPECT_EQ(prompts.lastText(),
              QString::fromUtf8("O valor da CPR 500,00 não confere com a baixa 600,00! \r\nDeseja realmente continuar?"));
    EXPECT_EQ(valorBaixa(b), Currency(100));
    // The row about the differing amount is written only when the user goes on, so refusing the
    // question leaves no trace.
    EXPECT_EQ(auditoriaBaixa("InconsValor"), 0);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w->edicaoBaixa, "btnGravaBaixa"));
    EXPECT_EQ(valorBaixa(b), Currency(600));
    EXPECT_EQ(auditoriaBaixa("InconsValor"), 1);
    EXPECT_EQ(auditoriaBaixa("Gravar"), 1);
    EXPECT_FALSE(w->baixas().isEditing());
    // The payments are still on the same row after the save, so the edits that follow apply to it.
    EXPECT_EQ(w->baixas().value("B_Ident").toInt(), b);

    // With interest no question; an empty currency is saved as reais.
    prompts.clear();
    // The amount is still 600 against 500, but any interest accounts for the excess, so the save
    // has to pass without a question.
    type(w->edicaoBaixa, "edtBxJuros", "5,00");
    type(w->edicaoBaixa, "edtBxMoeda", "");
    ASSERT_TRUE(click(w->edicaoBaixa, "btnGravaBaixa"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT moeda FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}).toString(), "R$");

    // A payment that is not the record's is refused.
    type(w->edicaoBaixa, "edtBxValor", "50,00");
    // The owner is changed directly in the dataset, as no field of the panel does it. k + 1000 is
    // simply a key other than the current record's, and the stored amount has to stay at 600.
    w->baixas().setValue("Ident_Cpr", k + 1000);
    ASSERT_TRUE(click(w->edicaoBaixa, "btnGravaBaixa"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Esta baixa não pertence à CPR selecionada!"));
    EXPECT_EQ(valorBaixa(b), Currency(600));
    // The refused payment is still in edit, so cancelling drops the typed values and unlocks the
    // listing.
    ASSERT_TRUE(click(w->edicaoBaixa, "btnCancelaBaixa"));
    EXPECT_FALSE(w->baixas().isEditing());
    EXPECT_TRUE(w->cxGridCprDBTableView->isEnabled());
}

TEST_P(BaixaGradeTelaCprTest, ANewPaymentTakesTheRecordsDefaults)
{
    const int k = cpr("10", 3, 500);
    db().exec("UPDATE Rirod_ContaPR SET Obs = 'parcela' WHERE Cpr_ident = :k", {{"k", k}});
    auto* w = abre(k);
    ASSERT_TRUE(click(w->edicaoBaixa, "btnInsereBaixa"));
    ASSERT_EQ(w->baixas().state(), db::DataSetState::Insert);
    EXPECT_EQ(w->baixas().value("Obs").toString(), "parcela");
    EXPECT_EQ(w->baixas().value("Ident_Cpr").toInt(), k);
    // The date comes from the record, where acceptance, schedule and due date are all 10 March. It
    // is not the payment date, which is typed further down as the 12th.
    EXPECT_EQ(w->baixas().value("DT_Concil").toDate(), QDate(2026, 3, 10));
    EXPECT_TRUE(find<QComboBox>(w->edicaoBaixa, "cbBxPortador")->isEnabled()) << "a new payment's bearer is chosen";
    type(w->edicaoBaixa, "edtBxTipodoc", "FAT");
    type(w->edicaoBaixa, "edtBxNumdoc", "10");
    type(w->edicaoBaixa, "edtBxDtBaixa", "12/03/2026");
    type(w->edicaoBaixa, "edtBxValor", "200,00");
    // The record has no bearer: the refused row leaves no audit row behind.
    ASSERT_TRUE(click(w->edicaoBaixa, "btnGravaBaixa"));
    EXPECT_FALSE(prompts.texts().isEmpty());
    EXPECT_EQ(baixas(k), 0);
    // The payment and its audit row succeed or fail together: had the audit been saved on its own,
    // a row would remain here for a payment that does not exist.
    EXPECT_EQ(auditoriaBaixa("Inserir"), 0);
    ASSERT_TRUE(w->baixas().isEditing()) << "the typing stays";
    prompts.clear();
    auto* portador = find<QComboBox>(w->edicaoBaixa, "cbBxPortador");
    portador->setCurrentIndex(portador->findData("BB"));
    // QComboBox sends activated when a user picks an item, not when the index is set in code. It
    // is emitted here so that the screen takes over the new bearer.
    emit portador->activated(portador->currentIndex());
    ASSERT_TRUE(click(w->edicaoBaixa, "btnGravaBaixa"));
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(baixas(k), 1);
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", k}}).toString(), "parcela");
    EXPECT_EQ(scalar("SELECT Dt_baixa FROM Rirod_ContPrBx WHERE Ident_Cpr = :k", {{"k", k}}).toDate(), QDate(2026, 3, 12));
    EXPECT_EQ(auditoriaBaixa("Inserir"), 1);
    // Type and entry type were not typed in: they were filled in from the record. The bearer is
    // the one chosen in the list.
    EXPECT_EQ(scalar("SELECT Tipo || '/' || Tipolan || '/' || Portador FROM Rirod_ContPrBx WHERE Ident_Cpr = :k",
                     {{"k", k}})
                  .toString(),
              "R/HON/BB");
}

TEST_P(BaixaGradeTelaCprTest, OnlyPirkChangesTheBearerOfAStoredPayment)
{
    const int k = cpr("10", 3, 500);
    const int b = baixa(k, "100", 5);
    for (const char* perfil : {"", "Pirk"}) {
        SCOPED_TRACE(perfil);
        const bool pirk = *perfil != 0;
        // Set before the screen opens. The first round sees the bearer shown but locked, and the
        // second may change it.
        core::datamGer().setInstalacao(perfil);
        auto* w = abre(k);
        ASSERT_TRUE(w->baixas().locate("B_Ident", b));
        auto* portador = find<QComboBox>(w->edicaoBaixa, "cbBxPortador");
        EXPECT_EQ(portador->currentText(), "Caixa");
        EXPECT_EQ(portador->isEnabled(), pirk);
        if (!pirk) continue;
        // Another field is typed into first, which puts the stored payment in edit before the
        // bearer is changed.
        type(w->edicaoBaixa, "edtBxNumdoc", "11");
        const int i = portador->findData("BB");
        portador->setCurrentIndex(i);
        emit portador->activated(i);
        ASSERT_TRUE(click(w->edicaoBaixa, "btnGravaBaixa"));
        EXPECT_EQ(scalar("SELECT Portador FROM Rirod_ContPrBx WHERE B_Ident = :b", {{"b", b}}).toString(), "BB");
    }
}

// The derived fixture is a suite of its own, and the instantiation of its base does not cover it.
// Without this line the three grid tests would not run.
LAVRIX_INSTANTIATE_DB_TEST(BaixaGradeTelaCprTest);

} // namespace
