// The approval steps of the payables/receivables screen through its tab
// "Liberação" and the confirmation dialog: each step on the current
// record, the reject step asking its sub-status again, "Liberar por faixa"
// over a listing of mixed statuses for users with and without the
// directors' level, a grouped grid refused and a refused save stopping the
// range; and the dialog's own results and defaults.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/data/gravacaocpr.h"
#include "payables/registerpayables.h"
#include "platform/money/currency.h"
#include "payables/rules/liberacaocpr.h"
#include "payables/screens/painelliberacaocpr.h"
#include "payables/screens/painelpesquisacpr.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tform_libera.h"
#include "shell/onmodal.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace lavrix;
using payables::TForm_cpr;
using payables::TForm_Libera;

namespace {

// Fixture for the tab's steps. A test writes its records with cpr(), opens the screen on one of
// them with abre(), answers the dialog through an OnModal helper set up beforehand, and then reads
// the result from the table with status() and historico(). Access is granted by appending to
// acessos.
class LiberacaoTelaCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skipped or failed base set-up returns here, before the database is touched. GoogleTest
        // still calls TearDown in that case, so TearDown undoes things that may not have been set.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        // The lambda reads acessos at the moment of each check, so a code appended while a screen
        // is already open counts from then on. It ignores its second argument.
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
        payables::registerPayables();
        // The two codes are removed first so that the insert below cannot meet rows that already
        // carry them. Their Tipo matches what cpr() picks: HON for "R", DESP for "P".
        db().exec("DELETE FROM Rirod_Tipolan WHERE Codigo IN ('HON', 'DESP')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R'), "
                  "('DESP', 'Despesas', 'P')");
        db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('S1', 'Cível', 1)");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Razao, Status, TipoCF) VALUES ('11222333000181', 'Cliente', "
                  "'Ativo', 'A')");
        // The limit must be in the table before RefreshSistema reads the settings again. The
        // default value of 100 in cpr() lies below it; the 5000 used in the range test lies above.
        db().exec("UPDATE Rirod_Default_ SET ValorMax = 1000");
        core::datamGer().RefreshSistema();
    }
    void TearDown() override
    {
        ScreenTest::TearDown();
        // The check set in SetUp captures this fixture, so it has to be replaced before the
        // fixture is destroyed, or a later check would call into a dead object.
        ui_common::setAccessCheck({});
        ui_common::unregisterScreen("TForm_cpr");
        core::session().clear();
    }
    // Inserts a record directly, without the screen, so a test can start from whichever status it
    // needs, and returns the identifier that the other helpers take. An empty centro gives a
    // record whose save the screen refuses. The fixed "Inicio" lets tests tell old history from
    // the lines a step appends.
    int cpr(const char* numero, const char* tipo, int status, int valor = 100, const char* centro = "S1")
    {
        return payables::InsereCPR(db(), {{"Tipodoc", "FAT"},
                                          {"Numdoc", numero},
                                          {"Cliente", "11222333000181"},
                                          {"Tipo", tipo},
                                          {"Tipolan", QString::fromLatin1(*tipo == 'R' ? "HON" : "DESP")},
                                          {"Centro", centro},
                                          {"Valor", valor},
                                          {"Valor_Or", valor},
                                          {"Valor_pg", 0},
                                          {"Moeda", "R$"},
                                          {"Status", status},
                                          {"Historico", "Inicio"},
                                          {"Dt_Digit", QDate(2026, 3, 1).startOfDay()},
                                          {"Dt_aceite", QDate(2026, 3, 10).startOfDay()},
                                          {"Dt_Progr", QDate(2026, 3, 10).startOfDay()},
                                          {"Dt_Vencim", QDate(2026, 3, 10).startOfDay()}});
    }
    // Opens the screen in mode "R" or "P", searches with udata unchecked and moves to the given
    // record. It uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that
    // returns a value, so after a failure here the caller still goes on with the window.
    TForm_cpr* abre(const char* modo, int ident)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia(QString::fromLatin1(modo)));
        w->pesquisa->udata->setChecked(false);
        EXPECT_TRUE(click(w->pesquisa, "procb"));
        EXPECT_TRUE(w->cpr().locate("Cpr_ident", ident));
        w->registro->setCurrentWidget(w->registro->tsLiberacao);
        return w;
    }
    // Reads the table and not the screen's dataset, so values that are only pending in an edit do
    // not show. The reject test relies on this: the dataset says 6 while the table still says 0.
    int status(int ident) { return scalar("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", ident}}).toInt(); }
    QString historico(int ident)
    {
        return scalar("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", ident}}).toString();
    }

    // The starting access leaves out D7M7 (directors' step), D5M5 and D5R5 (added by the range
    // tests) and D6M6 (added for the value change). Each test gets a new fixture, so what it
    // appends does not reach the next one.
    QStringList acessos{"D4R4", "D4M4", "D3M3", "D3R3"};
};

TEST_P(LiberacaoTelaCprTest, EachStepOnTheCurrentRecord)
{
    // One step: a record of the given tipo starts in status de, botao is pressed with the access
    // codes in extra added, and it must end in para. linha is the text expected right after the
    // old history, titulo the dialog's caption.
    struct Caso {
        const char* nome;
        const char* tipo;
        int de;
        const char* botao;
        QStringList extra;
        int para;
        const char* linha;
        const char* titulo;
    };
    // The department step takes a receivable from 0 straight to 2, but a payable only to 1, from
    // where the directors take it to 2. "Todas" reaches 2 from either status; the case starting at
    // 1 also gets D7M7.
    const Caso casos[] = {
        {"receivable department", "R", 0, "BtDep", {}, 2, "\r- Liberado em ", "Aprovação do Departamento"},
        {"payable department", "P", 0, "BtDep", {}, 1, "\r- Liberado em ", "Aprovação do Departamento"},
        {"directors", "P", 1, "BTDir", {"D7M7"}, 2, "\r- Liberado pela diretoria em ", "Aprovação da Diretoria"},
        {"approve all from 0", "P", 0, "BTTodos", {}, 2, "\r- Liberado direto em ", "Aprovação Total"},
        {"approve all from 1", "P", 1, "BTTodos", {"D7M7"}, 2, "\r- Liberado direto em ", "Aprovação Total"},
    };
    // Serves as document number and as expected audit count: the rows add up over the loop and
    // each case writes exactly one, so after the third case the count must be 3.
    int n = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int id = cpr(QByteArray::number(++n).constData(), c.tipo, c.de);
        // The extra codes belong to this case alone; the list is put back at the end of the loop,
        // otherwise D7M7 from the third case would also cover the fourth.
        const QStringList antes = acessos;
        acessos << c.extra;
        auto* w = abre(c.tipo, id);
        QString titulo;
        // The helper must exist before the button is pressed, because the click does not return
        // until the dialog is closed. The caption is kept and compared afterwards, so a dialog
        // that never appeared fails the test with an empty title.
        test::OnModal<TForm_Libera> sim([&](TForm_Libera* d) {
            titulo = d->windowTitle();
            EXPECT_FALSE(d->Editrestr->isVisible());
            EXPECT_FALSE(d->cbRestricoes->isVisible());
            d->BitBtn1->click();
        });
        if (c.de == 1 && QLatin1String(c.botao) == QLatin1String("BTTodos")) {
            // "&Todas" of a single record wants status 0; the step itself takes 1 too.
            EXPECT_FALSE(isEnabled(w, "BTTodos"));
            w->BTTodosClick();
        } else {
            ASSERT_TRUE(click(w, c.botao));
        }
        EXPECT_EQ(titulo, QString::fromUtf8(c.titulo));
        EXPECT_EQ(status(id), c.para) << prompts.texts().join(" / ").toStdString();
        // The old text has to stay in front, with the new line after it. The closing " por: U1"
        // comes from the user code SetUp put in the session.
        EXPECT_TRUE(historico(id).startsWith(QString::fromUtf8("Inicio") + QString::fromUtf8(c.linha)));
        EXPECT_TRUE(historico(id).endsWith(" por: U1"));
        const QString autoriz = scalar("SELECT Autoriz FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", id}}).toString();
        // Only the directors' step leaves a code in Autoriz: exactly five digits, none of them 9.
        // "40718" would match, "40719" or "4071" would not.
        if (QLatin1String(c.botao) == QLatin1String("BTDir"))
            EXPECT_TRUE(QRegularExpression("^[0-8]{5}$").match(autoriz).hasMatch()) << autoriz.toStdString();
        else
            EXPECT_TRUE(autoriz.isEmpty());
        // The edit asked its access and wrote its audit row.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Alterar'").toInt(), n);
        // The listing is read again after the save, and the cursor must come back to the same
        // record instead of going to the first row.
        EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), id);
        EXPECT_EQ(w->cpr().value("Status").toInt(), c.para); // the listing read again, buttons by the new status
        EXPECT_FALSE(isEnabled(w, "BtDep"));
        w->close();
        acessos = antes;
    }

    // Without the directors' level the directors' step is not offered, and
    // refused when asked.
    const int sem = cpr("90", "P", 1);
    auto* w = abre("P", sem);
    EXPECT_FALSE(isEnabled(w, "BTDir"));
    EXPECT_TRUE(isEnabled(w, "BtRej"));
    EXPECT_TRUE(isEnabled(w, "BtVolta"));
    // Calls the handler directly, past the disabled button, to show that the step checks the
    // access itself and does not depend on the button's state.
    w->BTDirClick();
    EXPECT_EQ(status(sem), 1);
    // A refused step shows no dialog and moves nothing; "&Não" neither.
    acessos << "D7M7";
    test::OnModal<TForm_Libera> nao([](TForm_Libera* d) { d->BitBtn2->click(); });
    // The access was granted while the screen was open. Without working out the buttons again,
    // BTDir would still be disabled and the click below would fail.
    w->libera();
    ASSERT_TRUE(click(w, "BTDir"));
    EXPECT_EQ(nao.seen(), 1);
    EXPECT_EQ(status(sem), 1);
}

TEST_P(LiberacaoTelaCprTest, RejectAsksTheSubStatusAgainKeepingTheReason)
{
    // The sub-status is asked only with this parameter on, and AtualizarParametros must follow the
    // insert for the data module to take it up.
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('SubStatusCPR', 'V')");
    core::datamGer().AtualizarParametros();
    db().exec("INSERT INTO Rirod_CPR_SubStatus (descricao) VALUES ('Pendente')");
    const int sub = scalar("SELECT id FROM Rirod_CPR_SubStatus WHERE descricao = 'Pendente'").toInt();
    const int id = cpr("1", "R", 0);
    auto* w = abre("R", id);
    // Counts the dialogs of a single click. The first one is confirmed with a reason but no
    // sub-status, which brings the warning and a second dialog; there the reason must still be
    // present, and only then is "Pendente" chosen.
    int vez = 0;
    QString mantido;
    // The true passed as last argument keeps the helper answering after the first dialog; this
    // test needs two answers.
    test::OnModal<TForm_Libera> dialogo(
        [&](TForm_Libera* d) {
            ++vez;
            EXPECT_TRUE(d->DBLook_SubStatus->isVisible());
            EXPECT_EQ(d->Editrestr->height(), 51);
            EXPECT_EQ(d->Label2->text(), "Motivo");
            if (vez == 1) {
                d->Editrestr->setPlainText("sem nota");
            } else {
                mantido = d->Editrestr->toPlainText();
                d->DBLook_SubStatus->setCurrentIndex(d->DBLook_SubStatus->findText("Pendente"));
            }
            d->BitBtn1->click();
        },
        true);
    ASSERT_TRUE(click(w, "BtRej"));
    EXPECT_EQ(vez, 2);
    EXPECT_EQ(mantido, "sem nota");
    EXPECT_TRUE(prompts.texts().contains("Favor selecionar o substatus !"));
    EXPECT_EQ(status(id), 6);
    EXPECT_EQ(scalar("SELECT id_substatus FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", id}}).toInt(), sub);
    EXPECT_TRUE(historico(id).contains(QString::fromUtf8("\r- Conta Não Aprovado em ")));
    // The save adds its own line for the sub-status changed.
    EXPECT_TRUE(historico(id).contains(" por: U1\r Motivo: sem nota Substatus : Pendente\r- Alterado o sub status"))
        << historico(id).toStdString();
    // The screen uses one shared dialog, so whatever the reject step changed must be put back for
    // the next caller: list hidden, reason box from 51 to 80 high. isVisibleTo is used because
    // isVisible is false for every child of a closed window.
    TForm_Libera* d = TForm_Libera::instancia();
    EXPECT_FALSE(d->DBLook_SubStatus->isVisibleTo(d));
    EXPECT_EQ(d->Editrestr->height(), 80);
    // The row is removed and the parameters are read again, so that the data module does not carry
    // the sub-status rule into later tests.
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'SubStatusCPR'");
    core::datamGer().AtualizarParametros();
}

TEST_P(LiberacaoTelaCprTest, RejectCancelsTheCommissionsOnlyWithItsSave)
{
    // Names the entry type of a sale and that of its commission. The records below use both, so
    // rejecting a HON receivable also reaches the COMI payables that point to it.
    db().exec("UPDATE Rirod_Default_ SET LanVenda = 'HON', LanComissao = 'COMI'");
    core::datamGer().RefreshSistema();
    const int bom = cpr("1", "R", 0);
    const int semSetor = cpr("2", "R", 0, 100, "");
    // Builds an open commission payable tied to its sale through Origem_cpr, the link the reject
    // step follows.
    const auto comissao = [this](int origem) {
        return payables::InsereCPR(db(), {{"Tipodoc", "COM"}, {"Numdoc", QString::number(origem)}, {"Tipo", "P"},
                                          {"Tipolan", "COMI"}, {"Cliente", "11222333000181"}, {"Centro", "S1"},
                                          {"Valor", 10}, {"Valor_Or", 10}, {"Valor_pg", 0}, {"Status", 0},
                                          {"Origem_cpr", origem}});
    };
    const int c1 = comissao(bom);
    const int c2 = comissao(semSetor);
    test::OnModal<TForm_Libera> sim(
        [](TForm_Libera* d) {
            d->Editrestr->setPlainText("duplicada");
            d->BitBtn1->click();
        },
        true);
    auto* w = abre("R", semSetor);
    // The failing record goes first. Its empty sector stops the save after the commission was
    // already changed, so status 0 on c2 shows that both changes share one transaction.
    ASSERT_TRUE(click(w, "BtRej"));
    EXPECT_TRUE(prompts.texts().contains("Favor selecionar o centro de custo !"));
    EXPECT_EQ(status(semSetor), 0);
    EXPECT_EQ(status(c2), 0); // the refused save took the commission's change back
    // The record stays in edit with the step's values for the user to mend or cancel.
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Edit);
    EXPECT_EQ(w->cpr().value("Status").toInt(), 6);
    // Cancelling an edit asks for confirmation, so the answer is queued first. The edit must be
    // left before the cursor can move to the other record.
    prompts.answer(ui::Answer::Yes);
    w->BtCancelaClick();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", bom));
    w->registro->setCurrentWidget(w->registro->tsLiberacao);
    ASSERT_TRUE(click(w, "BtRej"));
    EXPECT_EQ(status(bom), 6);
    // The commission ends as cancelled (5), while the receivable it came from ends as rejected
    // (6).
    EXPECT_EQ(status(c1), 5);
    EXPECT_TRUE(historico(bom).endsWith(" por: U1\r Motivo: duplicada"));
}

TEST_P(LiberacaoTelaCprTest, ApproveAllByRangeMovesOnlyWhatTheUserMay)
{
    // One record for each outcome: 0 moves, 1 needs the directors' level, 2 is already released, 4
    // is not a status this step takes, and the last is in 0 but its 5000 is above the limit of
    // 1000.
    const int zero = cpr("1", "P", 0);
    const int um = cpr("2", "P", 1);
    const int dois = cpr("3", "P", 2);
    const int quatro = cpr("4", "P", 4);
    const int alto = cpr("5", "P", 0, 5000);
    acessos << "D5M5";
    {
        auto* w = abre("P", zero);
        ASSERT_TRUE(isEnabled(w, "chkFaixa"));
        w->liberacao->chkFaixa->setChecked(true);
        // One answer is enough for the whole range: the dialog is shown once and not for each
        // record.
        test::OnModal<TForm_Libera> sim([](TForm_Libera* d) { d->BitBtn1->click(); });
        prompts.answer(ui::Answer::Yes);
        ASSERT_TRUE(click(w, "BTTodos"));
        EXPECT_EQ(prompts.records().front().text,
                  "ATENCAO, Voce optou por liberar TODAS as contas na tela. Confirma esta liberacao?");
        // The range walks through the listing, then returns to the record that was current before
        // it.
        EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), zero);
        w->close();
    }
    EXPECT_EQ(status(zero), 2);
    EXPECT_EQ(historico(zero).count("- Liberado por faixa direto em "), 1);
    for (auto [id, de] : {std::pair{um, 1}, {dois, 2}, {quatro, 4}, {alto, 0}}) {
        EXPECT_EQ(status(id), de) << id;
        EXPECT_EQ(historico(id), "Inicio");
    }

    // With the directors' level the record in status 1 and the one above the limit move too.
    acessos << "D7M7";
    auto* w = abre("P", alto);
    w->liberacao->chkFaixa->setChecked(true);
    test::OnModal<TForm_Libera> sim([](TForm_Libera* d) { d->BitBtn1->click(); });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BTTodos"));
    // The record released in the first run is in the list again. Its history must still hold the
    // line only once, so a second run skips what is already in status 2.
    for (int id : {zero, um, alto}) {
        EXPECT_EQ(status(id), 2);
        EXPECT_EQ(historico(id).count("- Liberado por faixa direto em "), 1) << id;
    }
    EXPECT_EQ(status(dois), 2);
    EXPECT_EQ(historico(dois), "Inicio");
    EXPECT_EQ(status(quatro), 4);
}

TEST_P(LiberacaoTelaCprTest, GroupedGridIsRefusedAndARefusedSaveStopsTheRange)
{
    const int a = cpr("1", "R", 0);
    const int b = cpr("2", "R", 0, 100, "");
    const int c = cpr("3", "R", 0);
    acessos << "D5R5";
    auto* w = abre("R", a);
    w->liberacao->chkFaixa->setChecked(true);
    auto* grade = w->cxGridCprDBTableView;
    // With any column grouped the range is refused before the confirmation: the message is the
    // only prompt, and no status changes.
    grade->setGrouping({grade->columnByField("Tipodoc")});
    ASSERT_TRUE(click(w, "BtDep"));
    EXPECT_EQ(prompts.texts(), QStringList{QString::fromUtf8(payables::MensagemGradeAgrupada)});
    for (int id : {a, b, c}) EXPECT_EQ(status(id), 0);
    grade->setGrouping({});
    // Clears the refusal, so that front() below is the confirmation of the second attempt.
    prompts.clear();

    // In grid order: the record without a sector refuses its save; the ones
    // before it stay saved, the ones after it untouched.
    QList<int> ordem;
    // Takes the order from the grid, since that decides which records are saved before the failing
    // one. If it is a, b, c, posicao is 1: a must reach 2, while b and c stay at 0.
    for (const QModelIndex& i : grade->gridModel()->recordIndexes()) ordem << w->cpr().valueAt(i.row(), "Cpr_ident").toInt();
    ASSERT_EQ(ordem.size(), 3);
    const int posicao = int(ordem.indexOf(b));
    test::OnModal<TForm_Libera> sim([](TForm_Libera* d) { d->BitBtn1->click(); });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BtDep"));
    EXPECT_EQ(prompts.records().front().text,
              QString::fromUtf8("ATENÇÃO, você optou por liberar TODAS as contas na tela. Confirma esta liberação?"));
    EXPECT_TRUE(prompts.texts().contains("Favor selecionar o centro de custo !"));
    for (int i = 0; i < ordem.size(); ++i) {
        EXPECT_EQ(status(ordem[i]), i < posicao ? 2 : 0) << i;
        if (i < posicao) EXPECT_EQ(historico(ordem[i]).count("- Liberado por faixa em "), 1);
    }
    // Unlike a refused save of a single record, which stays in edit, a stopped range cancels the
    // edit. The grid must also be repainting again, although the loop ended early.
    EXPECT_EQ(w->cpr().state(), db::DataSetState::Browse);
    EXPECT_TRUE(grade->updatesEnabled());
}

TEST_P(LiberacaoTelaCprTest, DialogResultsAndDefaults)
{
    // The same dialog object is used in all the blocks, because the point is what one call leaves
    // behind for the next. TextoLiberacao and MantemTexto are static and so shared by every
    // instance.
    TForm_Libera d;
    {
        test::OnModal<TForm_Libera> sim([](TForm_Libera* x) {
            x->Editrestr->setPlainText("motivo");
            x->BitBtn1->click();
        });
        EXPECT_TRUE(d.inicia());
    }
    EXPECT_EQ(d.AcaoPrazo, 0);
    EXPECT_EQ(d.Restricao, "motivo");
    EXPECT_EQ(TForm_Libera::TextoLiberacao, "motivo");
    EXPECT_FALSE(TForm_Libera::MantemTexto);
    {
        // The next call starts empty; "&Não" keeps what was confirmed last.
        QString visto = "x";
        test::OnModal<TForm_Libera> nao([&](TForm_Libera* x) {
            visto = x->Editrestr->toPlainText();
            x->Editrestr->setPlainText("outro");
            x->BitBtn2->click();
        });
        EXPECT_FALSE(d.inicia());
        EXPECT_EQ(visto, "");
    }
    // Refusing gives -1, against 0 for a plain confirmation. "outro" was typed but not confirmed,
    // so it must not replace "motivo".
    EXPECT_EQ(d.AcaoPrazo, -1);
    EXPECT_EQ(d.Restricao, "motivo");
    EXPECT_EQ(TForm_Libera::TextoLiberacao, "motivo");
    {
        // The sub-status list shown and none chosen: the text survives to the next call.
        d.DBLook_SubStatus->setVisible(true);
        test::OnModal<TForm_Libera> sim([](TForm_Libera* x) {
            x->Editrestr->setPlainText("guardado");
            x->BitBtn1->click();
        });
        EXPECT_TRUE(d.inicia());
        EXPECT_TRUE(TForm_Libera::MantemTexto);
        // The list is hidden again by hand; the text still comes back because the previous call
        // left MantemTexto set.
        d.DBLook_SubStatus->setVisible(false);
        QString visto;
        test::OnModal<TForm_Libera> fecha([&](TForm_Libera* x) {
            visto = x->Editrestr->toPlainText();
            x->close(); // the window's close button
        });
        EXPECT_FALSE(d.inicia());
        EXPECT_EQ(visto, "guardado");
        EXPECT_EQ(d.AcaoPrazo, -1);
    }
    {
        // The action panel: the button pressed gives the action code; the
        // next caller finds the confirmation panel at the default size.
        d.p_principal->setVisible(false);
        d.p_acao_prazo->setVisible(true);
        d.resize(592, 160);
        d.Btn_EnviarRevisao->setEnabled(false);
        // Dismissing gives 1 and sending for revision gives 2. The call also has to undo the
        // hidden panel, the size of 592 by 160 and the disabled button, all set above. isHidden is
        // used because the dialog is closed by now.
        test::OnModal<TForm_Libera> dispensa([](TForm_Libera* x) { x->Btn_Dispensar_Acao_Agenda->click(); });
        EXPECT_TRUE(d.inicia());
        EXPECT_EQ(d.AcaoPrazo, 1);
        EXPECT_FALSE(d.p_principal->isHidden());
        EXPECT_TRUE(d.p_acao_prazo->isHidden());
        EXPECT_EQ(d.size(), QSize(518, 245));
        EXPECT_TRUE(d.Btn_EnviarRevisao->isEnabled());
        // The previous call restored the default panels, so they have to be switched again before
        // the second action button can be pressed.
        d.p_principal->setVisible(false);
        d.p_acao_prazo->setVisible(true);
        test::OnModal<TForm_Libera> revisao([](TForm_Libera* x) { x->Btn_EnviarRevisao->click(); });
        EXPECT_TRUE(d.inicia());
        EXPECT_EQ(d.AcaoPrazo, 2);
    }
}


TEST_P(LiberacaoTelaCprTest, BackToTheDepartmentOnlyFromApprovalOrRelease)
{
    const struct {
        int de, para;
    } casos[] = {{1, 0}, {2, 0}, {3, 3}, {0, 0}};
    int n = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.de);
        const int id = cpr(QByteArray::number(++n).constData(), "P", c.de);
        auto* w = abre("P", id);
        test::OnModal<TForm_Libera> sim([](TForm_Libera* d) {
            EXPECT_EQ(d->windowTitle(), QString::fromUtf8("Volta ao  Departamento"));
            EXPECT_EQ(d->Label1->text(), QString::fromUtf8("Confirma a volta do Pagamento/Recebimento?"));
            d->BitBtn1->click();
        });
        w->BtVoltaClick();
        EXPECT_EQ(sim.seen(), 1);
        EXPECT_EQ(status(id), c.para);
        // The history line is expected only when the status really changes: yes for 1 to 0, no for
        // 3 to 3.
        EXPECT_EQ(historico(id).contains("- Reaberto para o Departamento em  "), c.de != c.para);
        w->close();
        delete w;
    }
}

TEST_P(LiberacaoTelaCprTest, RangeBackStepAndTheStatusButtons)
{
    QList<int> ids;
    for (int st : {0, 1, 2, 3}) ids << cpr(QByteArray::number(200 + st).constData(), "P", st);
    auto* w = abre("P", ids[1]);
    // The box is enabled by hand, as this test does not add D5M5 the way the range test does.
    w->liberacao->chkFaixa->setEnabled(true);
    w->liberacao->chkFaixa->setChecked(true);
    prompts.answer(ui::Answer::Yes);
    test::OnModal<TForm_Libera> sim([](TForm_Libera* d) { d->BitBtn1->click(); });
    w->BtVoltaClick();
    EXPECT_TRUE(prompts.texts().join("|").contains("voltar TODAS as contas"));
    // Only 1 and 2 move. The record already in 0 also reads 0 afterwards, so its history is
    // checked below to show that it was skipped and not reopened.
    EXPECT_EQ((QList<int>{status(ids[0]), status(ids[1]), status(ids[2]), status(ids[3])}), (QList<int>{0, 0, 0, 3}));
    EXPECT_TRUE(historico(ids[2]).contains("- Reaberto para o Departamento por faixa em "));
    EXPECT_FALSE(historico(ids[0]).contains("Reaberto"));
    // "Aguard. câmbio" and "&Voltar a Lib." move the status alone.
    w->liberacao->chkFaixa->setChecked(false);
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", ids[3]));
    // Takes the record from 3 to 7, and the next step from 7 to 2. Neither writes a history line,
    // so the text must still be just "Inicio".
    w->btCambioClick();
    EXPECT_EQ(status(ids[3]), 7);
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", ids[3]));
    w->btVoltaLibClick();
    EXPECT_EQ(status(ids[3]), 2);
    EXPECT_EQ(historico(ids[3]), "Inicio");
}

TEST_P(LiberacaoTelaCprTest, ReleaseAfterRemittanceOnlyWhenFrozen)
{
    acessos << "D5M5";
    // The release clears the mark only when it is 1 and the status is 2 or 7. A mark of 2 stays,
    // and so does a mark of 1 on a record in status 0.
    const struct {
        int status, envio, depois;
    } casos[] = {{2, 1, 0}, {7, 1, 0}, {2, 2, 2}, {0, 1, 1}};
    int n = 300;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.envio);
        const int id = cpr(QByteArray::number(++n).constData(), "P", c.status);
        // cpr() does not set this mark, so it is written here, before abre() reads the listing.
        db().exec("UPDATE Rirod_ContaPR SET status_envio_pagfor = :e WHERE Cpr_ident = :i", {{"e", c.envio}, {"i", id}});
        auto* w = abre("P", id);
        w->btnDesbloqueiaRemessaClick();
        EXPECT_EQ(scalar("SELECT status_envio_pagfor FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", id}}).toInt(),
                  c.depois);
        EXPECT_EQ(historico(id).contains("- Conta Desbloqueada de envio de remessa em "), c.depois != c.envio);
        w->close();
        delete w;
    }
}

TEST_P(LiberacaoTelaCprTest, ChangesTheValueOfTheRecurringOpenPayables)
{
    acessos << "D6M6";
    // The current record supplies the new value, 200. Each of the others differs in one respect:
    // irma falls due on the same day of another month and must follow, while outroDia (the 11th),
    // receber (a receivable) and liberada (status 2) must keep 100.
    const int atual = cpr("400", "P", 0, 200);
    const int irma = cpr("401", "P", 0, 100);
    const int outroDia = cpr("402", "P", 0, 100);
    const int receber = cpr("403", "R", 0, 100);
    const int liberada = cpr("404", "P", 2, 100);
    db().exec("UPDATE Rirod_ContaPR SET Dt_Vencim = :d WHERE Cpr_ident = :i",
              {{"d", QDate(2026, 5, 10).startOfDay()}, {"i", irma}});
    db().exec("UPDATE Rirod_ContaPR SET Dt_Vencim = :d WHERE Cpr_ident = :i",
              {{"d", QDate(2026, 5, 11).startOfDay()}, {"i", outroDia}});
    db().exec("DELETE FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :i", {{"i", irma}});
    // Three shares that add up to exactly 100.00, parsed as currency so that no binary rounding
    // gets in.
    for (const char* v : {"33.33", "33.33", "33.34"})
        db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', :v, :i)",
                  {{"v", Currency::parse(QString::fromLatin1(v))->toVariant()}, {"i", irma}});
    db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :i", {{"i", irma}});
    auto* w = abre("P", atual);
    // A payable whose shares add up to 0 refuses the whole change.
    const int zero = cpr("405", "P", 0, 100);
    db().exec("INSERT INTO Rirod_Rateio_CPR_Setor (Setor, Valor_R, Rateio_Or) VALUES ('S1', 0, :i)", {{"i", zero}});
    db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 1 WHERE Cpr_ident = :i", {{"i", zero}});
    prompts.answer(ui::Answer::Yes);
    w->btnAlterarValorClick();
    EXPECT_TRUE(prompts.texts().join("|").contains("A CPR 405 possui rateio com soma zero. Nenhum valor foi alterado."));
    const auto valor = [&](int i) {
        return Currency::fromVariant(scalar("SELECT Valor FROM Rirod_ContaPR WHERE Cpr_ident = :i", {{"i", i}}));
    };
    // irma could have been changed, but it still holds 100: one refused payable stops the change
    // for all of them.
    EXPECT_EQ(valor(irma), *Currency::parse(QStringLiteral("100")));
    // With the mark cleared the zero share no longer counts, even though its row is still there,
    // and the second attempt goes through for this record too.
    db().exec("UPDATE Rirod_ContaPR SET Ident_Rate = 0 WHERE Cpr_ident = :i", {{"i", zero}});
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", atual));
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    w->btnAlterarValorClick();
    const Currency duzentos = *Currency::parse(QStringLiteral("200"));
    EXPECT_EQ(valor(irma), duzentos);
    EXPECT_EQ(valor(zero), duzentos);
    EXPECT_EQ(valor(outroDia), *Currency::parse(QStringLiteral("100")));
    EXPECT_EQ(valor(receber), *Currency::parse(QStringLiteral("100")));
    EXPECT_EQ(valor(liberada), *Currency::parse(QStringLiteral("100")));
    QList<Currency> partes;
    db::Query q = db().select("SELECT Valor_R FROM Rirod_Rateio_CPR_Setor WHERE Rateio_Or = :i ORDER BY Ident_Rat",
                              {{"i", irma}});
    while (q.next()) partes << q.money("Valor_R");
    // Each share grows by the same factor as the value, 200 / 100 = 2: 33.33 becomes 66.66 and
    // 33.34 becomes 66.68, which together make 200.00.
    EXPECT_EQ(partes, (QList<Currency>{*Currency::parse(QStringLiteral("66.66")), *Currency::parse(QStringLiteral("66.66")),
                                       *Currency::parse(QStringLiteral("66.68"))}));
}

TEST_P(LiberacaoTelaCprTest, CancelsARecordUnlessItsInvoicingMust)
{
    const int id = cpr("500", "R", 2);
    const int faturada = cpr("501", "R", 2);
    const int cancelada = cpr("502", "R", 5);
    // An active invoice row tied to the record is what blocks its cancelling.
    db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Status_Fatura, Num_Debite) VALUES (:i, 'Ativo', '7')",
              {{"i", faturada}});
    auto* w = abre("R", faturada);
    w->btnCancelarCPRClick();
    EXPECT_TRUE(prompts.texts().join("|").contains("Essa é uma fatura de debites."));
    EXPECT_EQ(status(faturada), 2);
    prompts.clear();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", cancelada));
    w->btnCancelarCPRClick();
    // The whole prompt text is compared, so an already cancelled record gets this message and no
    // question.
    EXPECT_EQ(prompts.texts().join("|"), QString::fromUtf8("Esta CPR já está cancelada."));
    prompts.clear();
    ASSERT_TRUE(w->cpr().locate("Cpr_ident", id));
    prompts.answer(ui::Answer::Yes);
    w->btnCancelarCPRClick();
    EXPECT_EQ(status(id), 5);
    EXPECT_TRUE(historico(id).contains("- CPR cancelada em: "));
    // The two refused attempts must leave no audit row, so the count is 1 after three calls.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Cancela CPR'").toInt(), 1);
}

} // namespace

// TEST_P bodies run only through an instantiation; this line supplies the parameter values for the
// whole suite.
LAVRIX_INSTANTIATE_DB_TEST(LiberacaoTelaCprTest);
