// The client contract screens headless: the instrument registry's numbering
// and code check, the status window's one check path and consultation mode,
// the contract copy window, and the control screen entering an instrument
// and finishing it through the return-means dialog.
#include "contracts/data/contratocliente.h"
#include "contracts/screens/dialogoscontratocliente.h"
#include "contracts/screens/paineldadoscontratocliente.h"
#include "contracts/screens/tfrmcadastrocontratocliente.h"
#include "contracts/screens/tfrmcadastroinstrumento.h"
#include "contracts/screens/tfrmcopiacontrato.h"
#include "contracts/screens/tformccstatus.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "shell/onmodal.h"
#include "telacontratostest.h"
#include "ui_common/regrastela.h"
#include "ui_common/seletores.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include "ui_common/grids/grid.h"

using namespace lavrix;
using namespace lavrix::contracts;

namespace {

// Drives the contract windows through their widgets, looked up by object name, and judges them by
// two traces: the prompts they raise and the rows they leave in the database. The fixture seeds
// the session user, two system users and instrument 1, and the tests add statuses through the
// status helper before opening a window. The session and the installed selectors are shared beyond
// one test, so the teardown resets both. Queries without a WHERE clause count on the test having
// written a single row.
class ContratoClienteTelaTest : public test::TelaContratosTest {
protected:
    // The base setup may skip or fail, and that only returns from the base method. The check stops
    // the inserts from running on a database that was not prepared.
    void SetUp() override
    {
        TelaContratosTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The two session codes point at the same person: "ana" is the Codigo and "A" the CPFCGC
        // of the first row inserted below. Bia's "B" is the lawyer code that the agenda check of
        // the instrument test expects.
        core::session().userCode = QStringLiteral("ana");
        core::session().lawyerCode = QStringLiteral("A");
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome, CPFCGC) VALUES ('ana', 'Ana', 'A'), ('bia', 'Bia', 'B')");
        // Code 1 and its 5 days are used as numbers later: the next free code is 2, and 5 is the
        // limit that the status terms are held to.
        db().exec("INSERT INTO rirod_contrato_instrumento (codigo, descricao, dias_previsao) VALUES (1, 'Locação', 5)");
    }
    // GoogleTest calls this even when the setup skipped or failed, so nothing here may depend on
    // the seeded rows.
    void TearDown() override
    {
        core::session().clear();
        core::installService<ui_common::Seletores>(nullptr);
        TelaContratosTest::TearDown();
    }
    // Stores a status of instrument 1 and returns its key, which the tests compare with the status
    // column and use to attach people.
    int status(const char* descricao, int finaliza, int prazo, int vaiPara = 0)
    {
        StatusContratoCliente st;
        st.descricao = QString::fromUtf8(descricao);
        st.finaliza = finaliza;
        st.prazo = prazo;
        st.vaiPara = vaiPara;
        st.instrumento = 1;
        return dados::gravaStatusContratoCliente(db(), st);
    }
};

TEST_P(ContratoClienteTelaTest, InstrumentsAreNumberedAndTheCodeSearchWantsANumber)
{
    auto* w = show(new TfrmCadastroInstrumento);
    ASSERT_TRUE(click(w, "btnInserir"));
    // Only code 1 exists, so the number offered is 2.
    ASSERT_TRUE(click(w, "btnNumerar"));
    EXPECT_EQ(find<QLineEdit>(w, "edtCodigo")->text(), QStringLiteral("2"));
    type(w, "edtDescricao", "Parecer");
    type(w, "edtDias", "3");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT dias_previsao FROM rirod_contrato_instrumento WHERE codigo = 2").toInt(), 3);

    w->pgcPadrao->setCurrentWidget(w->tbsPesquisa);
    // The code box takes free text, and the complaint comes from the search. The prompt is the
    // evidence here, not the result of the click.
    type(w, "edtPesqCodigo", "x1");
    click(w, "btnProcura");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O código deve ser numérico."));
}

TEST_P(ContratoClienteTelaTest, StatusChecksHoldForGravarAndOkAndConsultationChangesNothing)
{
    // This status alone uses up the limit: its term of 5 equals the 5 days of instrument 1.
    status("Aberto", PosicaoPrimeiroStatus, 5);
    auto* w = show(new TFormCCStatus);
    w->inicia(0);
    ASSERT_TRUE(click(w, "btnInserir"));
    // The second tab stays hidden while a new status is being entered.
    EXPECT_FALSE(w->pgcStatus->isTabVisible(1));
    type(w, "edtDescricao", "Revisão");
    find<QRadioButton>(w, "rbFinaliza3")->setChecked(true);
    // With the stored status the sum becomes 5 + 1 = 6, over the limit of 5, so the save must be
    // refused.
    find<QSpinBox>(w, "spnPrazo")->setValue(1);
    // The entry is found by its instrument code and not by its position, so the order of the list
    // does not matter.
    w->cbxInstrumento->setCurrentIndex(w->cbxInstrumento->findData(1));
    const QString excede = QStringLiteral("A quantidade de Horas lançadas nos status ultrapassou o limite de horas do Instrumento");
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), excede);
    // The recorded prompts are emptied so that the same text found after the next call can only
    // come from that call.
    prompts.clear();
    // "&OK" saves through the same checks and the window stays open.
    w->btnOkClick();
    EXPECT_EQ(prompts.lastText(), excede);
    EXPECT_TRUE(w->isVisible());
    // Still the one seeded row: neither refused save wrote anything.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_contrato_cliente_status").toInt(), 1);
    // A term of 0 keeps the sum at 5. Reaching the limit is allowed, only passing it is refused.
    find<QSpinBox>(w, "spnPrazo")->setValue(0);
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_contrato_cliente_status").toInt(), 2);

    auto* c = show(new TFormCCStatus);
    // The argument selects the mode: 0 opens the window for editing in the other tests, 2 for
    // consultation.
    c->inicia(2);
    // A false result from click means the button could not be pressed; the streamed name tells
    // which one broke the rule.
    for (const char* b : {"btnInserir", "btnEditar", "btnGravar", "btnApagar", "btnCancela"}) EXPECT_FALSE(click(c, b)) << b;
    // isVisibleTo asks whether the panel itself is hidden relative to the window, whatever the
    // state of the window on the desktop.
    EXPECT_FALSE(c->pnlDados->isVisibleTo(c));
}

TEST_P(ContratoClienteTelaTest, StatusWindowNavigatesAndEditsPeopleInPlace)
{
    status("Aberto", PosicaoPrimeiroStatus, 0);
    status("Análise", 3, 0);
    const int c = status("Fechado", PosicaoFinalizado, 0);
    // The leading 0 stands where the key goes and makes this a new person. The call returns the
    // key given, which is kept for Bia to find her row after the edit.
    dados::gravaPessoaStatus(db(), {0, c, QStringLiteral("ana"), PessoaAcesso, {}});
    const int bia = dados::gravaPessoaStatus(db(), {0, c, QStringLiteral("bia"), PessoaAviso, {}});
    auto* w = show(new TFormCCStatus);
    w->inicia(0);
    ASSERT_TRUE(click(w, "nbLast"));
    EXPECT_EQ(w->edtDescricao->text(), QStringLiteral("Fechado"));
    ASSERT_TRUE(click(w, "nbFirst"));
    EXPECT_EQ(w->edtDescricao->text(), QStringLiteral("Aberto"));
    ASSERT_TRUE(click(w, "nbNext"));
    EXPECT_EQ(w->edtDescricao->text(), QString::fromUtf8("Análise"));
    ASSERT_TRUE(click(w, "btnEditar"));
    // Moving to another record is blocked during an edit, which is why the edit is cancelled below
    // before the navigator is used again.
    EXPECT_FALSE(isEnabled(w, "navStatus"));
    // Enter moves on instead of closing the window.
    press(w, "edtDescricao", Qt::Key_Return);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->edtDescricao->hasFocus());
    ASSERT_TRUE(click(w, "btnCancela"));

    // The second person of the last status changes kind on her own row.
    ASSERT_TRUE(click(w, "nbLast"));
    w->pgcStatus->setCurrentWidget(w->tabPessoas);
    ASSERT_EQ(w->grdPessoas->rowCount(), 2);
    // The grid's order is not taken for granted: with two people, Bia is on row 0 or else on row
    // 1.
    int linhaBia = w->grdPessoas->item(0, 0)->text() == QStringLiteral("Bia") ? 0 : 1;
    w->grdPessoas->selectRow(linhaBia);
    ASSERT_EQ(w->cbxPessoa->currentData().toString(), QStringLiteral("bia"));
    // One key press moves the combo to the next kind, so the value stored must be PessoaAviso + 1.
    // This holds only while the combo lists the kinds in numeric order.
    press(w, "cbxTipo", Qt::Key_Down);
    // While a person is being edited the status tab is hidden, the mirror of what happens to the
    // second tab when a status is inserted.
    EXPECT_FALSE(w->pgcStatus->isTabVisible(0));
    ASSERT_TRUE(click(w, "btnPGravar"));
    EXPECT_EQ(scalar("SELECT Tipo FROM Rirod_contrato_cliente_Sta_pessoas WHERE ID_S = :i", {{"i", bia}}).toInt(),
              PessoaAviso + 1);
    // Still two people: the save updated Bia's row and did not add a third.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_contrato_cliente_Sta_pessoas").toInt(), 2);
    // Back on the same status and on the saved row.
    EXPECT_EQ(w->edtDescricao->text(), QStringLiteral("Fechado"));
    // Her row is looked up again because the changed kind may have moved it.
    linhaBia = w->grdPessoas->item(0, 0)->text() == QStringLiteral("Bia") ? 0 : 1;
    EXPECT_EQ(w->grdPessoas->currentRow(), linhaBia);

    // Deleting a person keeps the status.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnPApagar"));
    EXPECT_EQ(w->edtDescricao->text(), QStringLiteral("Fechado"));
    EXPECT_EQ(w->grdPessoas->rowCount(), 1);
}

TEST_P(ContratoClienteTelaTest, TheCopyWindowTellsEachOutcomeAndStaysOpen)
{
    auto* w = show(new TfrmCopiaContrato);
    // All fields are still empty, and the missing original contract is what gets reported.
    click(w, "btnCopiar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Por favor, informe o contrato original."));
    type(w, "edtContratoOriginal", "K-1");
    type(w, "edtNumero", "K-9");
    type(w, "edtCliente", "C2");
    click(w, "btnCopiar");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Contrato copiado com sucesso."));
    // The copy is stored under the number and the client typed in the window.
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Contratos WHERE Numero = 'K-9'").toString(), QStringLiteral("C2"));
    EXPECT_TRUE(w->isVisible());
}

TEST_P(ContratoClienteTelaTest, AnInstrumentIsEnteredAndFinishedThroughTheReturnMeans)
{
    const int aberto = status("Aberto", PosicaoPrimeiroStatus, 0);
    const int envia = status("Enviar", PosicaoFinalizado, 0);
    // There is no WHERE, so both statuses change. Each shows "Enviar" as its action and leads to
    // itself, so running "Enviar" from "Aberto" ends in "Enviar".
    db().exec("UPDATE Rirod_contrato_cliente_status SET Mostra = :m, VaiPara = ID_F", {{"m", QString::number(envia)}});
    // Bia is to be notified at the opening status, so the first save has to write an agenda row
    // for her lawyer code "B".
    dados::gravaPessoaStatus(db(), {0, aberto, QStringLiteral("bia"), PessoaAviso, {}});

    auto* w = show(new TfrmCadastroContratoCliente);
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtCliente", "C1");
    w->pnlDados->cbxResponsavel->setCurrentIndex(w->pnlDados->cbxResponsavel->findData(QStringLiteral("A")));
    ASSERT_TRUE(click(w, "btnGravar"));
    const int ident = scalar("SELECT MAX(ident) FROM Rirod_Contrato_Cliente").toInt();
    ASSERT_GT(ident, 0);
    // A new instrument starts in the status marked PosicaoPrimeiroStatus.
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Contrato_Cliente").toInt(), aberto);
    // The agenda row is tied to the instrument by a text key, "CONT:" followed by its ident.
    EXPECT_EQ(scalar("SELECT Advogado FROM Rirod_Agenda_table WHERE Pasta = :p", {{"p", QStringLiteral("CONT:%1").arg(ident)}})
                  .toString(),
              QStringLiteral("B"));

    // The agenda's owner key finds it again.
    w->ProcuraInstrumento(QString::number(ident));
    ASSERT_EQ(w->dbgPadraoCx->gridModel()->rowCount(), 1);
    // The instrument is found but no action is picked yet, so this click may only complain.
    click(w, "btnExecutarAcao");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A ação deve ser selecionada."));
    w->cbxAcao->setCurrentIndex(0);
    prompts.answer(ui::Answer::Yes);
    // The first time no means is chosen: the dialog comes back.
    int vezes = 0;
    // The handler has to be in place before the click, because the dialog runs inside it. It
    // presses OK empty-handed on the first opening and marks rbVisado on the second.
    test::OnModal<TfrmMeioDevolucao> meio(
        [&vezes](TfrmMeioDevolucao* d) {
            if (++vezes == 2) d->rbVisado->setChecked(true);
            d->btnOk->click();
        },
        true);
    ASSERT_TRUE(click(w, "btnExecutarAcao"));
    EXPECT_EQ(vezes, 2);
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("Não foi selecionado um meio de devolução. Favor selecionar.")));
    // The choice of rbVisado is stored as 1.
    EXPECT_EQ(scalar("SELECT meio_devolucao FROM Rirod_Contrato_Cliente").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Posic_atual FROM Rirod_Contrato_Cliente").toInt(), PosicaoFinalizado);
    // The instrument followed the action from "Aberto" to "Enviar", and its position was taken
    // from that final status.
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Contrato_Cliente").toInt(), envia);
}

TEST_P(ContratoClienteTelaTest, KindsAndAdjustmentAreChosenFromTheirRegistries)
{
    status("Aberto", PosicaoPrimeiroStatus, 0);
    // The registry rows and the parameter are written before the window is created, so its lists
    // can offer them.
    db().exec("INSERT INTO Rirod_contrato_cliente_recisao (Codigo, Descricao) VALUES ('R1', 'Multa rescisória')");
    db().exec("INSERT INTO Rirod_contrato_cliente_garantia (Codigo, Descricao) VALUES ('G1', 'Fiança')");
    db().exec("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo) VALUES (901, 'Índice Próprio', 'IPX')");
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status) VALUES ('F1', 'Papelaria Sul', 'Papelaria Sul SA', 'Ativo')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('ControleContratoNovosCampos', 'V')");
    auto seletores = std::make_shared<test::SeletoresRespondidos>();
    // Each selector is answered by name with a fixed code, and its requests are recorded for the
    // check on the account picker.
    seletores->respostas = {{QStringLiteral("Iniciafor"), QStringLiteral("F1")}, {QStringLiteral("IniciaCon"), QStringLiteral("CT1")}};
    core::installService<ui_common::Seletores>(seletores);

    auto* w = show(new TfrmCadastroContratoCliente);
    PainelDadosContratoCliente* p = w->pnlDados;
    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtCliente", "C1");
    p->cbxResponsavel->setCurrentIndex(p->cbxResponsavel->findData(QStringLiteral("A")));
    ASSERT_TRUE(click(w, "btnFornecedor"));
    // The label shows the supplier's Razao, "Papelaria Sul SA", and not the shorter Nome.
    EXPECT_EQ(find<QLabel>(w, "lblNomeFornecedor")->text(), QStringLiteral("Papelaria Sul SA"));
    // The account picker lists the accounts of the record's client.
    ASSERT_TRUE(click(w, "btnConta"));
    EXPECT_EQ(seletores->pedidos.last().argumento, QStringLiteral("C1"));
    EXPECT_EQ(p->edtConta->text(), QStringLiteral("CT1"));
    // The adjustment is identified by the currency's symbol "IPX" and not by its code 901.
    for (auto [combo, codigo] : {std::pair{p->cbxTipoRecisao, "R1"}, {p->cbxTipoGarantia, "G1"}, {p->cbxReajuste, "IPX"}}) {
        const int i = combo->findData(QString::fromUtf8(codigo));
        // findData gives -1 for an absent code; 0 is refused as well, so the choice must lie
        // beyond the first entry.
        ASSERT_GT(i, 0) << codigo;
        combo->setCurrentIndex(i);
    }
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT TipoRecisao FROM Rirod_Contrato_Cliente").toString(), QStringLiteral("R1"));
    EXPECT_EQ(scalar("SELECT TipoGarantia FROM Rirod_Contrato_Cliente").toString(), QStringLiteral("G1"));
    EXPECT_EQ(scalar("SELECT MoedaReajuste FROM Rirod_Contrato_Cliente").toString(), QStringLiteral("IPX"));
    EXPECT_EQ(scalar("SELECT Fornecedor FROM Rirod_Contrato_Cliente").toString(), QStringLiteral("F1"));
    EXPECT_EQ(scalar("SELECT Conta FROM Rirod_Contrato_Cliente").toString(), QStringLiteral("CT1"));

    // A kind since removed from its registry is still shown and kept by a save.
    db().exec("UPDATE Rirod_Contrato_Cliente SET TipoGarantia = 'G9'");
    const int ident = scalar("SELECT MAX(ident) FROM Rirod_Contrato_Cliente").toInt();
    // The search loads the record again; until then the panel holds the values from before the
    // update.
    w->ProcuraInstrumento(QString::number(ident));
    EXPECT_EQ(p->cbxTipoRecisao->currentText(), QStringLiteral("Multa rescisória"));
    EXPECT_EQ(p->cbxTipoGarantia->currentData().toString(), QStringLiteral("G9"));
    ASSERT_TRUE(click(w, "btnEditar"));
    ASSERT_TRUE(click(w, "btnGravar"));
    // The save rewrote the record without touching the combo, so the unknown code must come
    // through unchanged and not be blanked.
    EXPECT_EQ(scalar("SELECT TipoGarantia FROM Rirod_Contrato_Cliente").toString(), QStringLiteral("G9"));
}

TEST_P(ContratoClienteTelaTest, RequiredFieldsAreMarkedAndAnEmptyOneTakesTheFocus)
{
    status("Aberto", PosicaoPrimeiroStatus, 0);
    auto* w = show(new TfrmCadastroContratoCliente);
    // The colour is checked before any insertion starts: the marking belongs to the opened window,
    // not to the edit.
    for (const char* nome : {"edtCliente", "dtpEntrada", "cbxResponsavel"})
        EXPECT_EQ(ui_common::corControle(find(w, QString::fromLatin1(nome))), ui_common::corObrigatoria()) << nome;
    ASSERT_TRUE(click(w, "btnInserir"));
    // Only the client is typed, so the responsible is the field the save has to stop at.
    type(w, "edtCliente", "C1");
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("O campo Responsável é obrigatório. Favor verificar."));
    EXPECT_TRUE(w->pnlDados->cbxResponsavel->hasFocus());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Contrato_Cliente").toInt(), 0);
}

// The search grid keeps the user's layout: an untouched screen writes
// nothing; a wider column and a moved one come back when it is opened again.
TEST_P(ContratoClienteTelaTest, TheSearchGridKeepsTheUsersLayout)
{
    show(new TfrmCadastroContratoCliente)->close();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_GridPersonalizado").toInt(), 0);

    auto* w = show(new TfrmCadastroContratoCliente);
    ui_common::Grid* g = w->dbgPadraoCx;
    QHeaderView* h = g->view()->header();
    // columnByField gives a logical index, which resizeSection takes as it is. moveSection works
    // on visual positions, hence the conversion on the next line.
    h->resizeSection(g->columnByField(QStringLiteral("Cliente")), 321);
    h->moveSection(h->visualIndex(g->columnByField(QStringLiteral("Situacao"))), 0);
    // The layout has to be stored by the time the window is closed, since the next one is opened
    // straight after.
    w->close();

    w = show(new TfrmCadastroContratoCliente);
    // The new window has its own grid, so the pointer is fetched again.
    g = w->dbgPadraoCx;
    EXPECT_EQ(g->column(g->columnByField(QStringLiteral("Cliente"))).width, 321);
    EXPECT_EQ(g->position(g->columnByField(QStringLiteral("Situacao"))), 0);
    // Moving Situacao to the front pushed Ident from position 0 to 1.
    EXPECT_EQ(g->position(g->columnByField(QStringLiteral("Ident"))), 1);
}

// Supplies the database parameter; without it the TEST_P bodies above would have nothing to run
// with.
LAVRIX_INSTANTIATE_DB_TEST(ContratoClienteTelaTest);

} // namespace
