// The folder workflow designer driven through its controls: the status
// record with its deadline boxes and reference movements, the scope lists,
// users and notices, the condition checklist and the sub-statuses.
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/caixaselecao.h"
#include "ui_common/grids/gridlayout.h"
#include "ui_common/listarestrita.h"
#include "ui_common/shellopen.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "workflow/screens/tfrm_cadastro_workflow_pasta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace lavrix;
using lavrix::test::OnModal;
using workflow::TFrm_Cadastro_WorkFlow_Pasta;

namespace {

// The multi-selection dialog, answering with the codes a test sets.
class MultiSelecaoFalsa : public QWidget, public ui_common::DialogoMultiSelecao {
public:
    // Static because the screen registry creates the dialog itself, so a test has no instance to
    // fill. Set it before the click that opens the dialog; the value outlives the test.
    static inline QStringList codigos;
    void configura(const QString&, const QString&, const QString&, const db::SqlCondition&) override {}
    // Replaces whatever the caller had put in the list, as if the user had confirmed exactly these
    // codes.
    void Inicia(QStringList& lista) override { lista = codigos; }
};

// Chooses an item of a combo box as a user would (by its text).
void escolhe(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    // A missing text gives -1 and fails here. The assertion leaves only this helper, so the
    // calling test goes on with the old selection.
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so handlers
    // tied to it would stay silent without this line.
    emit c->activated(i);
}

// Answers the check-list dialog: ticks the positions and confirms, or closes.
void respondeCaixa(QDialog* d, const QList<int>& marcar, bool confirma)
{
    auto* lista = d->findChild<QListWidget*>("TCheckName");
    // Every item is set, not only the wanted ones, so a tick the screen had made beforehand is
    // removed unless its position is in the list.
    for (int i = 0; i < lista->count(); ++i) lista->item(i)->setCheckState(marcar.contains(i) ? Qt::Checked : Qt::Unchecked);
    // Closing comes after the ticks are set, so a test can show that ticks in a dismissed dialog
    // are ignored.
    if (confirma) d->findChild<QPushButton*>("TButtonBaixo")->click();
    else d->reject();
}

class CadastroWorkflowPastaTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        negado.clear();
        // The check reads negado at each call, so a test can take a right away halfway through. It
        // also captures the fixture, which is why TearDown must replace it before the fixture is
        // gone.
        ui_common::setAccessCheck([this](const QString& code, bool) { return !negado.contains(code); });
        ui_common::defineSelecaoCaixaConfirmada({});
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('CIV', 'Cível'), ('TRAB', 'Trabalhista'), ('TRI', 'Tributário')");
        // Ana has an access area and Bia has none. The users test relies on this: Bia is missing
        // from the "Acesso" list but present in the "Aviso" list.
        db().exec("INSERT INTO Rirod_Sistema (Codigo, CPFCGC, Nome, Ac_area) VALUES ('ana', 'A', 'Ana', 'P8'), ('bia', 'B', 'Bia', NULL)");
        db().exec("INSERT INTO Rirod_Sec_Grupos (SecG_descricao) VALUES ('Controladoria')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('A1', 'Audiência'), ('B2', 'Sentença'), ('C3', 'Recurso')");
        // Inserted last and used by nearly every test as the record under edit; it starts with
        // only its description and kind set.
        status = linha("Em análise");
    }
    void TearDown() override
    {
        // The access check, the registered screen and the selection hook live outside the fixture,
        // so they are reset here to keep one test from affecting the next.
        ui_common::setAccessCheck({});
        ui_common::unregisterScreen("TfrmMultiSelecao");
        ui_common::defineSelecaoCaixaConfirmada({});
        ScreenTest::TearDown();
    }
    // Kind 0 makes a status and kind 1 an action that a status can offer; both live in the same
    // table.
    int linha(const QString& nome, int tipo = 0)
    {
        return db().scalar("INSERT INTO Rirod_Pastas_workflow (PW_Descricao, PW_Tipo) VALUES (:n, :t) RETURNING PW_ID",
                           {{"n", nome}, {"t", tipo}})
            .toInt();
    }
    // Each call opens a fresh screen, so a second call within a test shows what was really stored
    // and not what the first screen still holds. With 0 the screen stays on the record it opened
    // with.
    TFrm_Cadastro_WorkFlow_Pasta* tela(int posicionaEm = 0)
    {
        auto* w = show(new TFrm_Cadastro_WorkFlow_Pasta);
        if (posicionaEm) w->qryPadrao->locate("PW_ID", posicionaEm);
        return w;
    }
    void aba(TFrm_Cadastro_WorkFlow_Pasta* w, const char* nome)
    {
        auto* t = find<QTabWidget>(w, "pgcPadrao");
        t->setCurrentWidget(find<QWidget>(w, nome));
    }
    QVariant coluna(const QString& c, int id)
    {
        // A column name cannot be a bound parameter, so it is placed in the text, while the id is
        // bound. The value comes from the table and not from the dataset of the screen, so edits
        // that are not saved stay invisible here.
        return scalar(QStringLiteral("SELECT %1 FROM Rirod_Pastas_workflow WHERE PW_ID = :id").arg(c), {{"id", id}});
    }

    // Access codes refused to the user; empty means that everything is allowed.
    QStringList negado;
    int status = 0;
};

} // namespace

TEST_P(CadastroWorkflowPastaTest, DeadlineBoxesActOnTheirFlags)
{
    auto* w = tela(status);
    ASSERT_TRUE(click(w, "btnEditar"));
    // The steps build on each other, since the flags carry over from one row to the next. Ticking
    // one box unticks the other and keeps the typed days. Only when a click leaves both boxes off,
    // as in steps four and six, are the days emptied.
    struct Passo {
        const char* caixa;
        const char* prazoAntes; // typed days before the click ("" none)
        bool util, misto;       // flags after the click
        bool prazoVazio;        // days emptied
    } passos[] = {
        {"chkPW_prazo_dia_util", "5", true, false, false},
        {"chkPW_Prazo_Dia_Misto", "5", false, true, false},
        {"chkPW_prazo_dia_util", "5", true, false, false},
        {"chkPW_prazo_dia_util", "5", false, false, true}, // unchecked with mixed off: days go
        {"chkPW_Prazo_Dia_Misto", "7", false, true, false},
        {"chkPW_Prazo_Dia_Misto", "7", false, false, true},
    };
    for (const Passo& p : passos) {
        type(w, "edtPW_Prazo", p.prazoAntes);
        ASSERT_TRUE(click(w, p.caixa));
        EXPECT_EQ(w->qryPadrao->value("PW_prazo_dia_util").toInt(), int(p.util)) << p.caixa;
        EXPECT_EQ(w->qryPadrao->value("PW_Prazo_Dia_Misto").toInt(), int(p.misto)) << p.caixa;
        EXPECT_EQ(w->qryPadrao->fieldByName("PW_Prazo").isNull(), p.prazoVazio) << p.caixa;
    }
    // Unchecking the hours empties hours and kind.
    ASSERT_TRUE(click(w, "chkPW_PRAZO_HORA_UTIL"));
    type(w, "edtPW_AvisoHorasCad", "4");
    ASSERT_TRUE(click(w, "rbHoraUteis"));
    ASSERT_TRUE(click(w, "chkPW_PRAZO_HORA_UTIL"));
    EXPECT_TRUE(w->qryPadrao->fieldByName("PW_AvisoHorasCad").isNull());
    EXPECT_TRUE(w->qryPadrao->fieldByName("PW_TipoHoraCad").isNull());
    EXPECT_EQ(w->qryPadrao->value("PW_PRAZO_HORA_UTIL").toInt(), 0);
    // The radio button must follow the emptied field; left checked, it would show a kind that the
    // record no longer has.
    EXPECT_FALSE(find<QRadioButton>(w, "rbHoraUteis")->isChecked());
}

TEST_P(CadastroWorkflowPastaTest, NineBusinessHoursAreRefusedNineClockHoursSaved)
{
    auto* w = tela(status);
    ASSERT_TRUE(click(w, "btnEditar"));
    ASSERT_TRUE(click(w, "chkPW_PRAZO_HORA_UTIL"));
    // 9 is the first value above the limit of 8, and the limit depends on the kind: the same 9 is
    // refused as business hours and accepted below as clock hours.
    type(w, "edtPW_AvisoHorasCad", "9");
    ASSERT_TRUE(click(w, "rbHoraUteis"));
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Qde. máxima de horas úteis excedida (8 horas).\r\nPara uma qtde. maior de horas, "
                                                    "utilize a configuração juntamente com o \"Prazo limite dias úteis\"."));
    // A refused save leaves the record in edit with its values, so changing the kind is enough to
    // save; btnEditar is not pressed again.
    EXPECT_TRUE(w->qryPadrao->isEditing());
    EXPECT_TRUE(coluna("PW_AvisoHorasCad", status).isNull());
    ASSERT_TRUE(click(w, "rbHoraCorridas"));
    // Cleared so that the empty prompt list below proves that the second save raised no message,
    // not even a warning.
    prompts.clear();
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(coluna("PW_AvisoHorasCad", status).toInt(), 9);
    EXPECT_EQ(coluna("PW_TipoHoraCad", status).toInt(), 0);
}

TEST_P(CadastroWorkflowPastaTest, NotApplicableProcessStatusIsStoredAsNDAndShownAgain)
{
    auto* w = tela(status);
    ASSERT_TRUE(click(w, "btnEditar"));
    aba(w, "tbsExecucoes");
    find<QTabWidget>(w, "pgcExecucoes")->setCurrentIndex(1);
    escolhe(find<QComboBox>(w, "cbxPW_Processo_Status"), QString::fromUtf8("Não aplicável"));
    ASSERT_TRUE(click(w, "btnGravar"));
    // The caption is translated to the code ND on saving.
    EXPECT_EQ(coluna("PW_Processo_Status", status).toString(), "ND");
    // A new screen has to turn ND back into the caption, which proves the translation in both
    // directions.
    auto* outra = tela(status);
    EXPECT_EQ(find<QComboBox>(outra, "cbxPW_Processo_Status")->currentText(), QString::fromUtf8("Não aplicável"));
}

TEST_P(CadastroWorkflowPastaTest, ReferenceMovementsStopAtTheFirstOneLinkedAlready)
{
    db().exec("INSERT INTO Rirod_MovPrazoRef_Assoc (codmov, id_workflow) VALUES ('C3', :s)", {{"s", status}});
    // The screen asks the registry for its multi-selection dialog by this name, so the fake takes
    // the place of the real one until TearDown removes it.
    ui_common::registerScreen("TfrmMultiSelecao", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* { return new MultiSelecaoFalsa; });
    // C3 is linked already and comes last, so A1 and B2 have been handled by the time the
    // duplicate is met.
    MultiSelecaoFalsa::codigos = {"A1", "B2", "C3"};
    auto* w = tela(status);
    ASSERT_TRUE(click(w, "btnEditar"));
    ASSERT_TRUE(click(w, "btnIncluirPrazoRef"));
    ASSERT_TRUE(click(w, "btnGravarPrazoRef"));
    EXPECT_EQ(prompts.lastText(),
              QString::fromUtf8("*** ATENÇÃO ***\r A movimentação C3 - \"Recurso\" já está vinculada com o WorkFlow %1 - \"Em análise\" ")
                  .arg(status));
    // One link was there before and two were added, which makes 3: the duplicate does not undo the
    // links written before it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_MovPrazoRef_Assoc WHERE id_workflow = :s", {{"s", status}}).toInt(), 3);
    EXPECT_EQ(w->TPrazoRef->recordCount(), 3);
    // After the message the list is no longer open for saving, so the same codes cannot be sent a
    // second time.
    EXPECT_FALSE(isEnabled(w, "btnGravarPrazoRef"));
}

TEST_P(CadastroWorkflowPastaTest, SeveralSectorsReplaceTheSingleOneAndAreWrittenWithTheRow)
{
    db().exec("UPDATE Rirod_Pastas_workflow SET PW_Setor = 'CIV' WHERE PW_ID = :s", {{"s", status}});
    auto* w = tela(status);
    aba(w, "tbsCondicoes");
    // Positions of the sector list (by code): CIV 0, TRAB 1, TRI 2.
    QList<int> vistos;
    // The handler must exist before the click, because the click does not return until the modal
    // dialog is closed. It first notes the ticks made by the screen and then sets its own.
    OnModal<QDialog> caixa([&](QDialog* d) {
        auto* l = d->findChild<QListWidget*>("TCheckName");
        for (int i = 0; i < l->count(); ++i)
            if (l->item(i)->checkState() == Qt::Checked) vistos << i;
        respondeCaixa(d, {0, 1, 2}, true);
    });
    ASSERT_TRUE(click(w, "btnVariosSetores"));
    EXPECT_EQ(vistos, QList<int>{0}); // the single sector comes pre-checked
    // The single sector and the list exclude each other: CIV moves from the field into the list as
    // its first entry.
    EXPECT_TRUE(w->qryPadrao->fieldByName("PW_Setor").isNull());
    // At this point the list is only held by the screen. The rows are written by btnGravar
    // together with the record.
    EXPECT_EQ(w->escopoPendente(workflow::Escopo::Setores), "CIV,TRAB,TRI");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_setor WHERE PWS_PW_ID = :s", {{"s", status}}).toInt(), 3);
    EXPECT_TRUE(coluna("PW_Setor", status).isNull());

    auto* outra = tela(status);
    aba(outra, "tbsCondicoes");
    auto* painel = find<QLabel>(outra, "pnlVariosPW_Setor");
    // isVisibleTo asks whether the label would show within its screen, so the result does not
    // depend on whether the window itself is on display.
    EXPECT_TRUE(painel->isVisibleTo(outra));
    EXPECT_EQ(painel->toolTip(), QString::fromUtf8("CIV - Cível\rTRAB - Trabalhista\rTRI - Tributário"));
}

TEST_P(CadastroWorkflowPastaTest, ClosingTheChoiceWithoutConfirmingTurnsTheSingleSectorIntoAList)
{
    db().exec("UPDATE Rirod_Pastas_workflow SET PW_Setor = 'TRAB' WHERE PW_ID = :s", {{"s", status}});
    auto* w = tela(status);
    aba(w, "tbsCondicoes");
    // Position 0 (CIV) is ticked, but the dialog is dismissed, so CIV must not turn up. TRAB still
    // moves from the field to the list, because the screen makes that change whether or not the
    // choice is confirmed.
    OnModal<QDialog> caixa([](QDialog* d) { respondeCaixa(d, {0}, false); });
    ASSERT_TRUE(click(w, "btnVariosSetores"));
    EXPECT_EQ(w->escopoPendente(workflow::Escopo::Setores), "TRAB");
    EXPECT_TRUE(w->qryPadrao->fieldByName("PW_Setor").isNull());
    // Confirming nothing keeps the earlier choice; only "Limpar" removes it.
    OnModal<QDialog> vazia([](QDialog* d) { respondeCaixa(d, {}, true); });
    ASSERT_TRUE(click(w, "btnVariosSetores"));
    EXPECT_EQ(w->escopoPendente(workflow::Escopo::Setores), "TRAB");
    // This is the one step here that empties the list, so an empty confirmation cannot wipe a
    // choice by mistake.
    ASSERT_TRUE(click(w, "btnLimpaSetor"));
    EXPECT_TRUE(w->escopoPendente(workflow::Escopo::Setores).isEmpty());
}

TEST_P(CadastroWorkflowPastaTest, AFailedListRewriteKeepsTheRowAndTheOldLists)
{
    db().exec("INSERT INTO Rirod_Pastas_workflow_setor (PWS_PW_ID, PWS_Setor) VALUES (:s, 'CIV')", {{"s", status}});
    auto* w = tela(status);
    aba(w, "tbsCondicoes");
    // Positions 1 and 2 are TRAB and TRI, so the pending list shares nothing with the stored CIV
    // and any partial write would show.
    OnModal<QDialog> caixa([](QDialog* d) { respondeCaixa(d, {1, 2}, true); });
    ASSERT_TRUE(click(w, "btnVariosSetores"));
    // A changed field of the record itself is added, so the test can tell whether the record and
    // its lists go back together.
    type(w, "edtPW_Cliente_Codigo", "C9");
    // The unit list cannot be written: the whole save goes back.
    db().exec("ALTER TABLE Rirod_Pastas_workflow_unidade RENAME TO Rirod_Pastas_workflow_unidade_x");
    click(w, "btnGravar");
    // The name is restored before any check, so a failed expectation does not leave the schema
    // changed.
    db().exec("ALTER TABLE Rirod_Pastas_workflow_unidade_x RENAME TO Rirod_Pastas_workflow_unidade");
    EXPECT_TRUE(w->qryPadrao->isEditing());
    // The client was part of the same save and must be undone too. The screen stays in edit, so
    // the typed values can be saved again.
    EXPECT_TRUE(coluna("PW_Cliente_Codigo", status).isNull());
    EXPECT_EQ(scalar("SELECT PWS_Setor FROM Rirod_Pastas_workflow_setor WHERE PWS_PW_ID = :s", {{"s", status}}).toString(), "CIV");
    // Still one row, and it is CIV: the old list was not lost, and no new sector was left beside
    // it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_setor").toInt(), 1);
}

TEST_P(CadastroWorkflowPastaTest, ClearingTheClientClearsTheAccountChange)
{
    db().exec("UPDATE Rirod_Pastas_workflow SET PW_Cliente_Codigo = 'C1', PW_PrConta = 'CONTA-1' WHERE PW_ID = :s", {{"s", status}});
    auto* w = tela(status);
    aba(w, "tbsCondicoes");
    // Only the client is cleared by hand; the account must go with it and be stored empty by the
    // same save.
    ASSERT_TRUE(click(w, "btnLimpaCliente"));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(coluna("PW_Cliente_Codigo", status).isNull());
    EXPECT_TRUE(coluna("PW_PrConta", status).isNull());
}

TEST_P(CadastroWorkflowPastaTest, ClearingALawyerOptionStoresMinusOne)
{
    db().exec("UPDATE Rirod_Pastas_workflow SET PW_Alterar_AdvogadoSocio_Para = 1 WHERE PW_ID = :s", {{"s", status}});
    auto* w = tela(status);
    ASSERT_TRUE(click(w, "btnEditar"));
    aba(w, "tbsExecucoes");
    find<QTabWidget>(w, "pgcAdvogados")->setCurrentIndex(1);
    ASSERT_TRUE(click(w, "btnLimpaOpcaoPW_Advogado_Socio"));
    ASSERT_TRUE(click(w, "btnGravar"));
    // The cleared option is kept as -1 and not as NULL, so code that reads this column must expect
    // both a negative number and an empty value.
    EXPECT_EQ(coluna("PW_Alterar_AdvogadoSocio_Para", status).toInt(), -1);
}

TEST_P(CadastroWorkflowPastaTest, TabsOfTheRowsDetailsHideWhileTheRecordIsEdited)
{
    auto* w = tela(status);
    auto* t = find<QTabWidget>(w, "pgcPadrao");
    // Reads the tabs again at each call, in tab order, so the same helper serves before, during
    // and after the edit.
    const auto visiveis = [&] {
        QStringList r;
        for (int i = 0; i < t->count(); ++i)
            if (t->isTabVisible(i)) r << t->tabText(i);
        return r;
    };
    const QStringList todas{"Pesquisa", "Cadastro", QString::fromUtf8("Usuários e Avisos"), QString::fromUtf8("Ações"), "Checagens",
                            QString::fromUtf8("Condições"), QString::fromUtf8("Execuções"), "Lista de Sub Status"};
    EXPECT_EQ(visiveis(), todas);
    ASSERT_TRUE(click(w, "btnEditar"));
    // Three of the eight tabs disappear: users and notices, actions, and checks, whose rows are
    // saved through buttons of their own. The sub-status list stays, as it does not belong to the
    // record being edited.
    EXPECT_EQ(visiveis(), QStringList({"Pesquisa", "Cadastro", QString::fromUtf8("Condições"), QString::fromUtf8("Execuções"),
                                       "Lista de Sub Status"}));
    // Cancelling has to bring the tabs back just as saving would, otherwise the details could not
    // be reached until the screen is reopened.
    ASSERT_TRUE(click(w, "btnCancelar"));
    EXPECT_EQ(visiveis(), todas);
}

TEST_P(CadastroWorkflowPastaTest, SearchFiltersAreCombined)
{
    const int acao = linha("Arquivar", 1);
    const int outra = linha("Arquivar definitivamente", 1);
    // Only the first of the two actions is offered by the status, so the second filter has
    // something to remove.
    db().exec("INSERT INTO Rirod_pastas_workflow_Mostrar (PWM_PW_ID, PWM_PW_ID_mostra) VALUES (:s, :a)", {{"s", status}, {"a", acao}});
    auto* w = tela();
    const auto achados = [&] {
        QList<int> r;
        for (int i = 0; i < w->qryPadrao->recordCount(); ++i) r << w->qryPadrao->valueAt(i, "PW_ID").toInt();
        // Sorted because the order of the search result is not what is being tested.
        std::sort(r.begin(), r.end());
        return r;
    };
    // Lower case on purpose: the search ignores case and finds the text within longer
    // descriptions, so both actions match.
    type(w, "edtPesqDescricao", "arquivar");
    ASSERT_TRUE(click(w, "btnProcura"));
    EXPECT_EQ(achados(), QList<int>({acao, outra}));
    auto* exibido = find<QComboBox>(w, "cbxExibidoStatus");
    // The items carry the PW_ID as data, so the choice does not depend on the caption.
    exibido->setCurrentIndex(exibido->findData(status));
    ASSERT_TRUE(click(w, "btnProcura"));
    // The description matches two records and the offering status one of them. Joined by AND this
    // leaves one; by OR it would still be two.
    EXPECT_EQ(achados(), QList<int>({acao}));
    // Both earlier filters have to be emptied first, or the search by kind would be combined with
    // them and find nothing.
    ASSERT_TRUE(click(w, "btnLimpaExibidoStatus"));
    ASSERT_TRUE(click(w, "btnLimpaPesqDescricao"));
    ASSERT_TRUE(click(w, "rbPesqStatus"));
    ASSERT_TRUE(click(w, "btnProcura"));
    EXPECT_EQ(achados(), QList<int>({status}));
}

// ---------------------------------------------------------------- users and notices

TEST_P(CadastroWorkflowPastaTest, UsersAndNoticesEdgeCases)
{
    auto* w = tela(status);
    aba(w, "tbsUsuarios");
    auto* usuario = find<ui_common::ListaRestrita>(w, "cbxPWP_Usuarios");
    // What the list offers while dropped down; closed, it keeps every user
    // so a stored value keeps its caption.
    const auto oferecidos = [&] { return usuario->textosOferecidos(); };
    // "Acesso" for every user.
    ASSERT_TRUE(click(w, "btnInserirUsuario"));
    ASSERT_TRUE(click(w, "rbAcesso"));
    EXPECT_EQ(oferecidos().value(0), QString::fromUtf8("Todos os usuários"));
    EXPECT_FALSE(oferecidos().contains("Bia")); // no access area
    escolhe(usuario, QString::fromUtf8("Todos os usuários"));
    ASSERT_TRUE(click(w, "btnGravarUsuario"));
    // "Every user" is stored as an empty user column together with the access type 99, and the
    // grid then shows a caption of its own, worded a little differently from the list entry.
    EXPECT_TRUE(scalar("SELECT PWP_Usuarios FROM Rirod_Pastas_workflow_Perm WHERE PWP_Tipo = 0").isNull());
    EXPECT_EQ(scalar("SELECT TipoAcesso FROM Rirod_Pastas_workflow_Perm WHERE PWP_Tipo = 0").toInt(), 99);
    EXPECT_EQ(w->qryListarUsuarios->value("NomeUsuario").toString(), QString::fromUtf8("Todos Usuários"));

    // "Aviso" offers every user but "Todos"; days then a kind of hours keeps the hours.
    ASSERT_TRUE(click(w, "btnInserirUsuario"));
    ASSERT_TRUE(click(w, "rbAviso"));
    EXPECT_FALSE(oferecidos().contains(QString::fromUtf8("Todos os usuários")));
    EXPECT_TRUE(oferecidos().contains("Bia"));
    escolhe(usuario, "Bia");
    // Days and hours exclude each other. 3 days are typed first, then 5 hours and a kind of hours,
    // so the later entry wins and the days are dropped.
    type(w, "edtPWP_AvisoDias", "3");
    type(w, "edtPWP_AvisoHoras", "5");
    ASSERT_TRUE(click(w, "rbAvisoUteis"));
    ASSERT_TRUE(click(w, "btnGravarUsuario"));
    // COALESCE accepts both an empty value and zero, since either means that no days are set.
    EXPECT_EQ(scalar("SELECT COALESCE(PWP_AvisoDias, 0) FROM Rirod_Pastas_workflow_Perm WHERE PWP_Tipo = 1").toInt(), 0);
    EXPECT_EQ(scalar("SELECT PWP_AvisoHoras FROM Rirod_Pastas_workflow_Perm WHERE PWP_Tipo = 1").toInt(), 5);

    // Both a user and a security group: refused; the group alone: saved.
    ASSERT_TRUE(click(w, "btnInserirUsuario"));
    ASSERT_TRUE(click(w, "rbAcesso"));
    // Filling both is possible on screen and is checked only when saving. The record stays in
    // edit, so removing the user is enough to save the group.
    escolhe(usuario, "Ana");
    auto* grupo = find<QComboBox>(w, "cbxPWP_Grupo");
    escolhe(grupo, "Controladoria");
    prompts.clear();
    click(w, "btnGravarUsuario");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor selecionar o usuário ou o grupo de usuário !"));
    EXPECT_TRUE(w->qryListarUsuarios->isEditing());
    ASSERT_TRUE(click(w, "btnLimpaUsuario"));
    ASSERT_TRUE(click(w, "btnGravarUsuario"));
    // The row for every user also has kind 0 but holds no group, so the count of 1 covers only the
    // row just saved.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Perm WHERE PWP_Tipo = 0 AND PWP_Grupo IS NOT NULL").toInt(), 1);

    // "Envio Email": addresses and the responsible flag, no user or group.
    ASSERT_TRUE(click(w, "btnInserirUsuario"));
    ASSERT_TRUE(click(w, "rbEnvioEmail"));
    // The panels follow the chosen kind: the address fields replace the notice fields.
    EXPECT_TRUE(find<QWidget>(w, "pnlEmail")->isVisibleTo(w));
    EXPECT_FALSE(find<QWidget>(w, "pnlAviso")->isVisibleTo(w));
    type(w, "edtEmails", "a@x.com.br;b@x.com.br");
    ASSERT_TRUE(click(w, "chkEmail_Responsavel"));
    ASSERT_TRUE(click(w, "btnGravarUsuario"));
    // One query tests all columns of the same row, so values spread over different rows could not
    // pass.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Pastas_workflow_Perm WHERE PWP_Tipo = 3 AND PWP_Usuarios IS NULL AND PWP_Grupo IS NULL "
                     "AND emails = 'a@x.com.br;b@x.com.br' AND email_responsavel = 1")
                  .toInt(),
              1);
}

// ---------------------------------------------------------------- checklist

TEST_P(CadastroWorkflowPastaTest, GroupsAndItemsOfTheChecklist)
{
    for (int g : {1, 2, 3})
        db().exec("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao, Wc_grupo, Wc_eou, WC_tipo_grupo) "
                  "VALUES (:s, :d, :g, 1, :t)",
                  {{"s", status}, {"d", QStringLiteral("Grupo %1").arg(g)}, {"g", g}, {"t", g == 3 ? 1 : 0}});
    // Leaves groups 1 and 3, with a gap at 2.
    db().exec("DELETE FROM Rirod_pastas_workflow_Checklist WHERE Wc_grupo = 2");
    auto* w = tela(status);
    aba(w, "tbsChecagens");
    ASSERT_TRUE(click(w, "btnInserirGrupo"));
    EXPECT_TRUE(find<QWidget>(w, "pnlGrupo")->isEnabled());
    type(w, "edtWC_Descricao", "Documentos");
    ASSERT_TRUE(click(w, "btnGravarChecagem"));
    // The new group takes 4, the highest number plus one. Taking 2 again could tie it to rows that
    // once belonged to the deleted group.
    EXPECT_EQ(scalar("SELECT Wc_grupo FROM Rirod_pastas_workflow_Checklist WHERE WC_Descricao = 'Documentos'").toInt(), 4);

    // An item copies its group's number, description and kind.
    ASSERT_TRUE(w->qryChecklist->locate("WC_Descricao", "Grupo 3"));
    ASSERT_TRUE(click(w, "btnInserirItem"));
    // The group fields are locked for an item because they come from its group; changing them here
    // would set the item apart from the others.
    EXPECT_FALSE(find<QWidget>(w, "pnlGrupo")->isEnabled());
    ASSERT_TRUE(click(w, "btnGravarChecagem"));
    // The group row was stored with Wc_eou 1 and the item gets 0, so this condition counts the
    // item and leaves out the group itself.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_pastas_workflow_Checklist WHERE Wc_grupo = 3 AND WC_Descricao = 'Grupo 3' "
                     "AND WC_tipo_grupo = 1 AND Wc_eou = 0")
                  .toInt(),
              1);
    // The tree shows the item under its group.
    auto* arvore = find<QTreeWidget>(w, "tlChecagens");
    // Groups 1, 3 and 4 stand at the top. The item adds no fourth entry but hangs under its group,
    // which the sum of children confirms.
    EXPECT_EQ(arvore->topLevelItemCount(), 3);
    int filhos = 0;
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) filhos += arvore->topLevelItem(i)->childCount();
    EXPECT_EQ(filhos, 1);
}

TEST_P(CadastroWorkflowPastaTest, EditorsFollowTheFieldKind)
{
    db().exec("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao, Wc_grupo, Wc_eou, Wc_table, WC_campo, WC_oper_campo) "
              "VALUES (:s, 'Prazo', 1, 1, 'Prazos', 'Status', :o)",
              {{"s", status}, {"o", QString::fromUtf8("é igual a")}});
    auto* w = tela(status);
    aba(w, "tbsChecagens");
    // The stored table and field decide the editors as soon as the row is shown, before any edit
    // begins.
    EXPECT_TRUE(find<QWidget>(w, "btnVariosCampo")->isVisibleTo(w));
    EXPECT_TRUE(find<QWidget>(w, "rbExisteAtivo")->isVisibleTo(w));
    OnModal<QDialog> caixa([](QDialog* d) {
        auto* l = d->findChild<QListWidget*>("TCheckName");
        // Text and position are checked together, so the result "0,2" can be traced to the items
        // ticked at positions 0 and 2.
        EXPECT_EQ(l->item(2)->text(), "2 - A Confirmar");
        respondeCaixa(d, {0, 2}, true);
    });
    ASSERT_TRUE(click(w, "btnVariosCampo"));
    // Saving works without btnEditarGrupo, so confirming the choice has to put the row in edit.
    ASSERT_TRUE(click(w, "btnGravarChecagem"));
    EXPECT_EQ(scalar("SELECT Wc_Textoprocura FROM Rirod_pastas_workflow_Checklist").toString(), "0,2");

    // A movement code: "está entre" offers the multiple choice, "é igual a" only the picker.
    struct Caso {
        const char* operador;
        bool varios;
    } casos[] = {{"está entre", true}, {"é igual a", false}};
    ASSERT_TRUE(click(w, "btnEditarGrupo"));
    // The table comes first, because the fields offered next depend on it; choosing the field must
    // then hide the option that only suited the earlier table.
    escolhe(find<QComboBox>(w, "cbxWc_table"), "Movimentacao");
    escolhe(find<QComboBox>(w, "cbxWC_campo"), QString::fromUtf8("Movimentação"));
    EXPECT_FALSE(find<QWidget>(w, "rbExisteAtivo")->isVisibleTo(w));
    // The operator alone decides about the multiple choice, and the row order shows that the
    // button goes away again once a single value is asked for.
    for (const Caso& c : casos) {
        escolhe(find<QComboBox>(w, "cbxWC_oper_campo"), QString::fromUtf8(c.operador));
        EXPECT_EQ(find<QWidget>(w, "btnVariosCampo")->isVisibleTo(w), c.varios) << c.operador;
        EXPECT_TRUE(find<QWidget>(w, "btnConsultaCampo")->isVisibleTo(w)) << c.operador;
    }
}

TEST_P(CadastroWorkflowPastaTest, AdvancedFiltersAreForLevelEightAndMustFollowTheGrammar)
{
    // The doubled quotes are SQL escapes; the stored filter reads AND Descricao = 'x'.
    db().exec("INSERT INTO Rirod_pastas_workflow_Checklist (WC_PW_ID, WC_Descricao, Wc_grupo, Wc_eou, Wc_table, WC_filtros_plus) "
              "VALUES (:s, 'Petição', 1, 1, 'GED', 'AND Descricao = ''x''')",
              {{"s", status}});
    auto* w = tela(status);
    aba(w, "tbsChecagens");
    EXPECT_TRUE(find<QWidget>(w, "btnFiltrosAvancados")->isVisibleTo(w));
    ASSERT_TRUE(click(w, "btnEditarGrupo"));
    // Written straight into the dataset, past the editing dialog, to show that the check is made
    // on saving and not only where the filter is typed.
    w->qryChecklist->setValue("WC_filtros_plus", "AND Descricao = 'x'; DELETE FROM Rirod_Pastas");
    click(w, "btnGravarChecagem");
    EXPECT_TRUE(w->qryChecklist->isEditing());
    EXPECT_EQ(scalar("SELECT WC_filtros_plus FROM Rirod_pastas_workflow_Checklist").toString(), "AND Descricao = 'x'");
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("O filtro avançado não é válido")));
    ASSERT_TRUE(click(w, "btnCancelarChecagem"));

    // Without level 8: no button; other fields may change, the stored filter stays, a new one is refused.
    negado = {QString::fromLatin1(core::access::Nivel8)};
    auto* outra = tela(status);
    aba(outra, "tbsChecagens");
    EXPECT_FALSE(find<QWidget>(outra, "btnFiltrosAvancados")->isVisibleTo(outra));
    ASSERT_TRUE(click(outra, "btnEditarGrupo"));
    // Only the description changes. The stored filter is saved again as it was, so a user without
    // the level can still maintain the rest of the row.
    type(outra, "edtWC_Descricao", "Petição inicial");
    ASSERT_TRUE(click(outra, "btnGravarChecagem"));
    EXPECT_EQ(scalar("SELECT WC_filtros_plus FROM Rirod_pastas_workflow_Checklist").toString(), "AND Descricao = 'x'");
    ASSERT_TRUE(click(outra, "btnEditarGrupo"));
    // This filter has the same form as the stored one and would pass the grammar check, so only
    // the missing level can be the reason for the refusal.
    outra->qryChecklist->setValue("WC_filtros_plus", "AND Descricao = 'y'");
    click(outra, "btnGravarChecagem");
    EXPECT_EQ(scalar("SELECT WC_filtros_plus FROM Rirod_pastas_workflow_Checklist").toString(), "AND Descricao = 'x'");
}

// ---------------------------------------------------------------- sub-statuses

TEST_P(CadastroWorkflowPastaTest, SubStatusRenameAndDelete)
{
    // One sub-status is used by an offered action, one by a folder and one by nothing; renaming
    // treats the first and the last alike.
    db().exec("INSERT INTO Rirod_pastas_Workflow_subStatus (WSub_descricao) VALUES ('Aguardando'), ('Na pasta'), ('Livre')");
    db().exec("INSERT INTO Rirod_pastas_workflow_Mostrar (PWM_PW_ID, PWM_PW_ID_mostra, Pwm_WSub) VALUES (:s, :s, 'Aguardando')",
              {{"s", status}});
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, PA_WSub_Descricao) VALUES ('C1-1', 'C1', '1', 'C1', 'Na pasta')");
    auto* w = tela(status);
    aba(w, "tbsSubStatus");
    // The order matters: the first row creates "Em espera", and the third then fails because that
    // name is taken.
    struct Caso {
        const char* antigo;
        const char* novo;
        const char* aviso; // "" saved
    } casos[] = {
        {"Aguardando", "Em espera", ""},
        {"Na pasta", "Outro nome", "Esta descrição já está associada a um workflow de pastas ou em alguma configuração do workflow !\r"
                                   "Não é possível realizar esta alteração !"},
        {"Livre", "Em espera", "Já existe um substatus com esta descrição !"},
        {"Livre", "", "Favor preencher a Descrição."},
    };
    for (const Caso& c : casos) {
        prompts.clear();
        ASSERT_TRUE(w->qrySubStatus->locate("WSub_descricao", QString::fromUtf8(c.antigo))) << c.antigo;
        w->qrySubStatus->edit();
        w->qrySubStatus->setValue("WSub_descricao", QString::fromUtf8(c.novo));
        click(w, "btnGravarSubStatus");
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.aviso)) << c.novo;
        // A refused save leaves the row in edit, so it is cancelled before the next case moves to
        // another row.
        if (*c.aviso) ASSERT_TRUE(click(w, "btnCancelarSubStatus"));
    }
    // The action refers to the sub-status by its text and not by an id, so the rename has to
    // rewrite it there as well or the link would break.
    EXPECT_EQ(scalar("SELECT Pwm_WSub FROM Rirod_pastas_workflow_Mostrar").toString(), "Em espera");
    // Both refused names are still there, so neither attempt changed the table.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_pastas_Workflow_subStatus WHERE WSub_descricao IN ('Na pasta', 'Livre')").toInt(), 2);

    // Delete: refused while used, asked otherwise.
    ASSERT_TRUE(w->qrySubStatus->locate("WSub_descricao", "Na pasta"));
    prompts.clear();
    ASSERT_TRUE(click(w, "btnApagarSubStatus"));
    // Only the paragraph about folders appears, since no action uses this sub-status; a count of
    // zero is left out of the text.
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Existem 1 Pasta(s) vinculadas com o SubStatus selecionado.\r\r"
                                                    "Não será possível realizar a exclusão do registro."));
    ASSERT_TRUE(w->qrySubStatus->locate("WSub_descricao", "Livre"));
    // The answer is prepared before the click, because the question is asked while the click is
    // being handled.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnApagarSubStatus"));
    EXPECT_EQ(prompts.lastText(), "Deseja realmente excluir o Sub_status ?");
    // Three were inserted and one deletion was allowed. "Em espera" and "Na pasta" remain.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_pastas_Workflow_subStatus").toInt(), 2);
}

TEST_P(CadastroWorkflowPastaTest, AFailedRenameLeavesBothTablesAsTheyWere)
{
    db().exec("INSERT INTO Rirod_pastas_Workflow_subStatus (WSub_descricao) VALUES ('Aguardando')");
    db().exec("INSERT INTO Rirod_pastas_workflow_Mostrar (PWM_PW_ID, PWM_PW_ID_mostra, Pwm_WSub) VALUES (:s, :s, 'Aguardando')",
              {{"s", status}});
    auto* w = tela(status);
    aba(w, "tbsSubStatus");
    ASSERT_TRUE(w->qrySubStatus->locate("WSub_descricao", "Aguardando"));
    w->qrySubStatus->edit();
    w->qrySubStatus->setValue("WSub_descricao", "Em espera");
    // Done after the edit is prepared, so loading the screen still works. The sub-status could be
    // updated on its own, but the actions that use its text cannot, and the rename must then leave
    // both untouched.
    db().exec("ALTER TABLE Rirod_pastas_workflow_Mostrar RENAME TO Rirod_pastas_workflow_Mostrar_x");
    click(w, "btnGravarSubStatus");
    db().exec("ALTER TABLE Rirod_pastas_workflow_Mostrar_x RENAME TO Rirod_pastas_workflow_Mostrar");
    EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8("Erro ao alterar o substatus !\r")));
    // The typed name is not lost: the row stays open for another attempt or for cancelling.
    EXPECT_TRUE(w->qrySubStatus->isEditing());
    EXPECT_EQ(scalar("SELECT WSub_descricao FROM Rirod_pastas_Workflow_subStatus").toString(), "Aguardando");
    EXPECT_EQ(scalar("SELECT Pwm_WSub FROM Rirod_pastas_workflow_Mostrar").toString(), "Aguardando");
}

TEST_P(CadastroWorkflowPastaTest, OfferedActionNeedsAnAction)
{
    const int acao = linha("Arquivar", 1);
    auto* w = tela(status);
    aba(w, "tbsAcoes");
    ASSERT_TRUE(click(w, "btnInserirAcao"));
    // Nothing is chosen yet, so the save is refused. The new row stays open, and choosing an
    // action is enough to save it without inserting again.
    click(w, "btnGravarAcao");
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Favor selecionar o tipo de acão !"));
    auto* c = find<QComboBox>(w, "cbxPWM_PW_ID_mostra");
    escolhe(c, "Arquivar");
    ASSERT_TRUE(click(w, "btnGravarAcao"));
    // The id of the action is stored, not its caption.
    EXPECT_EQ(scalar("SELECT PWM_PW_ID_mostra FROM Rirod_pastas_workflow_Mostrar WHERE PWM_PW_ID = :s", {{"s", status}}).toInt(), acao);
}

// The tests below are covered too: they register themselves at program start, and the framework
// pairs them with this line only when it is initialised.
LAVRIX_INSTANTIATE_DB_TEST(CadastroWorkflowPastaTest);

TEST_P(CadastroWorkflowPastaTest, ListsNarrowOnlyWhileDroppedDown)
{
    // E1 and E2 are active and so are offered; E3 is not, although it is a correspondent. The
    // correspondent flag plays no part until the setting at the end of the test is switched on.
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, Correspondente) VALUES "
              "('E1', 'Escritório Um', 'Ativo', 1), ('E2', 'Escritório Dois', 'Ativo', 0), ('E3', 'Escritório Três', 'Inativo', 1)");
    // Two separate reasons for leaving a movement out: D4 is inactive, and E5 is active but
    // reserved for folders.
    db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, SomentePastas) VALUES "
              "('D4', 'Baixa antiga', 'Inativo', 0), ('E5', 'Só de pasta', 'Ativo', 1)");
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0), ('U2', 'Filial fechada', 1)");
    auto* w = tela(status);
    struct Caso {
        const char* lista;
        QStringList oferecidos, fechados; // offered while open; held but not offered
    } casos[] = {
        {"cbxPW_Escritorio_Responsavel", {"Escritório Um", "Escritório Dois"}, {"Escritório Três"}},
        {"cbxPWP_TipoMov", {"Audiência", "Sentença"}, {"Baixa antiga", "Só de pasta"}},
        {"cbxPW_Unidade_Cond", {"Matriz"}, {"Filial fechada"}},
    };
    for (const Caso& c : casos) {
        auto* lista = find<ui_common::ListaRestrita>(w, c.lista);
        QStringList todos;
        // Collects what the closed list holds, which has to include the entries that are left out
        // when it drops down.
        for (int i = 0; i < lista->count(); ++i) todos << lista->itemText(i);
        const QStringList abertos = lista->textosOferecidos();
        for (const QString& t : c.oferecidos) EXPECT_TRUE(abertos.contains(t)) << c.lista << " " << t.toStdString();
        for (const QString& t : c.fechados) {
            EXPECT_FALSE(abertos.contains(t)) << c.lista << " " << t.toStdString();
            EXPECT_TRUE(todos.contains(t)) << c.lista << " " << t.toStdString(); // a stored value keeps its caption
        }
    }
    // Correspondents only, when the settings row asks.
    db().exec("UPDATE Rirod_Default_ SET filtra_correspondente = 1");
    EXPECT_EQ(find<ui_common::ListaRestrita>(w, "cbxPW_Escritorio_Responsavel")->textosOferecidos(),
              QStringList{QString::fromUtf8("Escritório Um")});
}

TEST_P(CadastroWorkflowPastaTest, TypedSectorIsCheckedWhenLeft)
{
    auto* w = tela(status);
    ASSERT_TRUE(click(w, "btnEditar"));
    auto* setor = find<QLineEdit>(w, "edtPW_Setor_Exec");
    struct Caso {
        const char* digitado;
        QString mensagem; // empty: accepted silently
    } casos[] = {{"XYZ", QString::fromUtf8("Setor não Cadastrado.")}, {"CIV", {}}, {"", {}}};
    for (const Caso& c : casos) {
        prompts.clear();
        setor->setText(QString::fromUtf8(c.digitado));
        // setText does not send editingFinished, which Qt ties to the Enter key or the loss of
        // focus, so leaving the field is imitated here.
        emit setor->editingFinished();
        // An empty expectation means that no message came. An empty sector is accepted, since the
        // field may be left blank.
        EXPECT_EQ(prompts.lastText(), c.mensagem) << c.digitado;
    }
}

TEST_P(CadastroWorkflowPastaTest, StatusListExportsWhatItShows)
{
    linha("Aguardando documentos");
    QTemporaryDir dir;
    QStringList abertos;
    // Stands in for opening the file with the system's program and only notes the path. It refers
    // to a local list, so it is removed right after the click, before that list goes out of scope.
    ui_common::setAbreArquivoHook([&](const QString& p) {
        abertos << p;
        return true;
    });
    auto* w = tela(status);
    // The file name is queued beforehand because the export asks for it during the click.
    prompts.answerFile(dir.filePath("status.txt"));
    ASSERT_TRUE(click(w, "btnExportarExcel"));
    ui_common::setAbreArquivoHook({});
    QFile f(dir.filePath("status.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.startsWith(QString::fromUtf8("ID;Descrição;Tipo"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Em análise")));
    EXPECT_TRUE(texto.contains(QString::fromUtf8("Aguardando documentos")));
    // The exported file is opened exactly once, under the path the user chose.
    EXPECT_EQ(abertos, QStringList{dir.filePath("status.txt")});
}

TEST_P(CadastroWorkflowPastaTest, StatusListReturnsToTheUsersLayout)
{
    core::session().userCode = QStringLiteral("ana");
    // Clears the user however the test ends, including a failed ASSERT, which returns early;
    // otherwise later tests would run as ana.
    const auto semUsuario = qScopeGuard([] { core::session().userCode.clear(); });
    {
        auto* w = tela(status);
        ui_common::Grid* g = w->cxGridStatus;
        // Hides one column and saves the layout. The inner block keeps this screen apart from the
        // one opened afterwards, which can know about the change only from the stored layout.
        g->setColumnVisible(g->columnByField("CliFor_Ext"), false);
        ASSERT_TRUE(ui_common::GravaLayoutGrid(w, g));
        w->close();
    }
    auto* w = tela(status);
    ui_common::Grid* g = w->cxGridStatus;
    EXPECT_FALSE(g->column(g->columnByField("CliFor_Ext")).visible);
    EXPECT_TRUE(g->column(g->columnByField("PW_Descricao")).visible);
    // The grid and the record move together.
    const int outro = linha("Outro status");
    // The row was inserted behind the dataset's back, so locate can find it only after a refresh.
    w->qryPadrao->refresh();
    ASSERT_TRUE(w->qryPadrao->locate("PW_ID", outro));
    // The row in the grid can differ from the row in the dataset, for instance when sorted, so the
    // grid index is mapped back before the two are compared.
    EXPECT_EQ(g->gridModel()->sourceIndex(g->currentIndex()).row(), w->qryPadrao->row());
}

TEST_P(CadastroWorkflowPastaTest, RenameClosesTheWaitWindow)
{
    db().exec("INSERT INTO Rirod_pastas_Workflow_subStatus (WSub_descricao) VALUES ('Aguardando')");
    auto* w = tela(status);
    aba(w, "tbsSubStatus");
    ASSERT_TRUE(w->qrySubStatus->locate("WSub_descricao", "Aguardando"));
    w->qrySubStatus->edit();
    w->qrySubStatus->setValue("WSub_descricao", "Em espera");
    ASSERT_TRUE(click(w, "btnGravarSubStatus"));
    // The wait window must be gone once the save returns, or it would stay on top of the screen.
    EXPECT_EQ(ui::janelaMensagem(), nullptr);
    EXPECT_EQ(scalar("SELECT WSub_descricao FROM Rirod_pastas_Workflow_subStatus").toString(), "Em espera");
}
