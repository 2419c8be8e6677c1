// The lawsuits of the "Processo" tab through its buttons and fields: the
// current-instance rule as the user meets it, the unified number check, the
// digits-only option, the division made from type and number, the delete
// refusals and the audit rows; on both engines.
#include "pastatest.h"

#include "folders/lawsuits/abaprocesso.h"
#include "folders/lawsuits/abaprocessopasta.h"
#include "contextofalso.h"
#include "core/routines/installation.h"
#include "core/routines/processos.h"
#include "folders/rules/enderecotribunal.h"
#include "ui_common/screenregistry.h"
#include "ui_common/teladistribuicaovigilo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>
#include <QLineEdit>

using namespace lavrix;
using lavrix::test::PastaTest;
using lavrix::test::ContextoFalso;
using lavrix::ui::Answer;

namespace {

// Tests the instance rows of a lawsuit and the older process slots kept on the folder itself,
// through the widgets of the page. SetUp turns the instance rows on; two tests turn them off again
// before abre() and work the slots with AbaProcessoPasta. Elsewhere grava() is the usual path:
// insert, instance, number, optional tick, save. The tests then compare the stored rows, the copy
// of the current row on the folder, the prompts and the audit rows. The court address rules at the
// end need no database.
class AbaProcessoTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Has to come before abre(), as the setting decides whether the page shows the instance
        // rows or the older slots.
        sistema("usa_nova_distribuicao", 1);
        db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao) VALUES ('1', '1ª Instância'), ('2', '2ª Instância')");
    }
    void TearDown() override
    {
        aba.reset();
        ctx.reset();
        PastaTest::TearDown();
    }
    // A settings column, as the data module reads it.
    void sistema(const char* coluna, int valor)
    {
        ajuste(coluna, valor);
        // Writing the table is not enough: the data module has to read its settings again.
        core::datamGer().RefreshSistema();
    }
    folders::AbaProcesso& abre()
    {
        folders::Tpastas& p = existente();
        ctx = std::make_unique<ContextoFalso>(p);
        aba = std::make_unique<folders::AbaProcesso>(*ctx);
        ctx->carrega("Processo");
        return *aba;
    }
    // Inserts a row through the buttons and the number edit.
    bool grava(const QString& numero, bool atual = false, const QString& instancia = "1")
    {
        aba->BtnInserirProcessoClick();
        auto& d = aba->qryDistribuicao();
        // The insert can be refused, for instance while the folder is being edited; the row is
        // then not touched and the answer is false.
        if (!d.isEditing()) return false;
        d.setValue("D_Codigo_Inst", instancia);
        // Typed into the edit rather than set on the record, so that the handling of the edit is
        // tested too.
        type(ctx->pagina, "edtNumPrc", numero);
        // A click toggles, so this ticks the box because a new row starts unticked.
        if (atual) find<QCheckBox>(ctx->pagina, "D_Atual")->click();
        aba->btnGravaProcessoClick();
        // A save that goes through ends the editing. After a refusal the row stays open, and the
        // caller has to cancel it before the next insert.
        return !d.isEditing();
    }
    // Returns a list and not one number, so that two current rows at once would show up.
    QList<QString> atuais()
    {
        QList<QString> r;
        db::Query q = db().select("SELECT D_NumPrc FROM Rirod_Distribuicao WHERE D_Atual = 1");
        while (q.next()) r << q.text("D_NumPrc");
        return r;
    }
    QString daPasta(const char* coluna)
    {
        // A column name cannot be a bound parameter, so it goes into the text; the tests pass
        // literals. NULL comes back as an empty string.
        return scalar(QString("SELECT %1 FROM Rirod_Pastas WHERE Codigo_Comp = '00042-000001'").arg(coluna)).toString();
    }

    std::unique_ptr<ContextoFalso> ctx;
    std::unique_ptr<folders::AbaProcesso> aba;
};

TEST_P(AbaProcessoTest, TheCurrentRowAsTheUserMeetsIt)
{
    abre();
    // Asks whether the panel would show if the page did, so the page itself need not be on screen.
    ASSERT_TRUE(aba->painel()->isVisibleTo(ctx->pagina));
    EXPECT_TRUE(isEnabled(ctx->pagina, "BtnInserirProcesso"));
    EXPECT_FALSE(isEnabled(ctx->pagina, "btnGravaProcesso"));
    // The first instance is current without the tick; the folder shows it.
    ASSERT_TRUE(grava("111"));
    EXPECT_EQ(atuais(), QList<QString>{"111"});
    // The folder keeps its own copy of the current row, which has to follow each change of it.
    EXPECT_EQ(daPasta("NumPrc1"), "111");
    EXPECT_EQ(daPasta("Instancia"), "1");
    // A second one ticked becomes the only current row, listed first.
    ASSERT_TRUE(grava("222", true, "2"));
    EXPECT_EQ(atuais(), QList<QString>{"222"});
    EXPECT_EQ(daPasta("NumPrc1"), "222");
    EXPECT_EQ(aba->qryDistribuicao().valueAt(0, "D_NumPrc").toString(), "222");
    // The second save also took the mark from the first row, yet that side effect leaves no audit
    // row.
    EXPECT_EQ(auditoria("qryDistribuicao"), (QStringList{"Inserir", "Inserir"}));
    EXPECT_TRUE(prompts.records().isEmpty());

    // Unticking the only current row is refused.
    auto& d = aba->qryDistribuicao();
    ASSERT_TRUE(d.locate("D_NumPrc", "222"));
    find<QCheckBox>(ctx->pagina, "D_Atual")->click();
    // Clicking the box is enough to put the row in edit.
    ASSERT_TRUE(d.isEditing());
    aba->btnGravaProcessoClick();
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "É necessário que uma das distribuições seja marcada como \"Atual\".");
    // The refused change has not reached the table: the stored mark is still there.
    EXPECT_EQ(atuais(), QList<QString>{"222"});
    aba->btnCancelaProcessoClick();
    // mid(2) skips the two inserts. The refused save adds nothing; the edit and its cancelling do.
    EXPECT_EQ(auditoria("qryDistribuicao").mid(2), (QStringList{"Alterar", "Alt.Canc"}));

    // Deleting the current row among several is refused.
    prompts.clear();
    prompts.answer(Answer::Yes);
    ASSERT_TRUE(d.locate("D_NumPrc", "222"));
    aba->btnApagaProcessoClick();
    // First the confirmation, then the refusal: the rule is applied after the user has said yes.
    ASSERT_EQ(prompts.records().size(), 2);
    EXPECT_TRUE(prompts.records().last().text.startsWith("É necessário que uma das distribuições seja marcada"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Distribuicao"), 2);
    // The other one goes; then the last one, and the folder loses its process.
    prompts.answer(Answer::Yes);
    // "111" is not current, so it may go although another row remains.
    ASSERT_TRUE(d.locate("D_NumPrc", "111"));
    aba->btnApagaProcessoClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Distribuicao"), 1);
    prompts.answer(Answer::Yes);
    // "222" is now alone, and a current row may be deleted when no other is left to take its
    // place.
    aba->btnApagaProcessoClick();
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Distribuicao"), 0);
    // With no instance left, the folder's copy is emptied as well.
    EXPECT_EQ(daPasta("NumPrc1"), "");
    EXPECT_EQ(daPasta("Instancia"), "");
    // Four rows came before: two inserts, the edit and its cancelling. The refused delete is not
    // among them.
    EXPECT_EQ(auditoria("qryDistribuicao").mid(4), (QStringList{"Apagar", "Apagar"}));
    prompts.clear();
    aba->btnApagaProcessoClick();
    // With an empty list there is no confirmation first, just this message.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text, "Não há nenhum registro selecionado.");
}

TEST_P(AbaProcessoTest, UnifiedNumbers)
{
    parametro("ValidaNumeracaoUnica", true);
    abre();
    // The unified number without its check digits: sequence, year, segment, court and unit, 18
    // digits in a row. The two digits computed from them go in after the sequence of seven.
    const QString resto = "0012345" "2020" "8" "26" "0100";
    const QString bom = "0012345-" + core::DigitosVerificadoresCNJ(resto) + ".2020.8.26.0100";
    QString ruim = bom;
    // Changes the last digit of the unit, 0100 to 0109, and leaves the check digits alone, so that
    // they no longer fit the rest.
    ruim[ruim.size() - 1] = ruim.back() == '9' ? '8' : '9';
    // Wrong check digits: refused with its message.
    EXPECT_FALSE(grava(ruim));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text,
              "O número de processo não confere com a validação da \"Numeração Única de Processos\".");
    // The refused row is still in editing and has to be closed before grava() can insert again.
    aba->btnCancelaProcessoClick();
    // The old format ending in N: stored without the letter, no question.
    prompts.clear();
    ASSERT_TRUE(grava("583.00.1999.123456-7N"));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(scalar("SELECT D_NumPrc FROM Rirod_Distribuicao").toString(), "583.00.1999.123456-7");
    // Skipping the check by means of the N is recorded in the audit rows.
    EXPECT_TRUE(auditoria("qryDistribuicao").contains("ValidPrc"));
    // The old format otherwise: asked; No saves nothing and says nothing more.
    prompts.answer(Answer::No);
    EXPECT_FALSE(grava("583.00.1999.999999-9"));
    // The question is the only prompt: after a No there is no error message on top.
    EXPECT_EQ(prompts.records().size(), 1);
    aba->btnCancelaProcessoClick();
    // A valid one is saved without a word.
    prompts.clear();
    ASSERT_TRUE(grava(bom));
    EXPECT_TRUE(prompts.records().isEmpty());
    // The old number with N and the valid one; the two refusals left nothing behind.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Distribuicao"), 2);
}

TEST_P(AbaProcessoTest, DigitsOnlyAndADuplicateAnsweredNo)
{
    parametro("RetiraCaracteresProcesso", true);
    // A second folder that already holds "9.876-5", with the digits-only form in a column of its
    // own.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, NumPrc1, NumPrc1_Sonumeros) "
              "VALUES ('00042-000009', '00042', '000009', '9.876-5', '98765')");
    abre();
    ASSERT_TRUE(grava("12.345-6"));
    // The option strips "12.345-6" before storing, so the punctuation is lost in the row itself.
    EXPECT_EQ(scalar("SELECT D_NumPrc FROM Rirod_Distribuicao").toString(), "123456");
    // Another folder's number, not confirmed: nothing saved, one question only.
    prompts.clear();
    prompts.answer(Answer::No);
    EXPECT_FALSE(grava("9.876-5"));
    EXPECT_EQ(prompts.records().size(), 1);
    // Still just the "123456" saved above.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Distribuicao"), 1);
}

TEST_P(AbaProcessoTest, TypeAndNumberMakeTheDivision)
{
    sistema("vara_separada", 1);
    db().exec("INSERT INTO rirod_tipovara (Codigo, Descricao) VALUES ('CI', 'Cível')");
    abre();
    // The steps are written out because grava() would type a process number, and this row has
    // none.
    aba->BtnInserirProcessoClick();
    auto& d = aba->qryDistribuicao();
    d.setValue("D_Codigo_Inst", "1");
    d.setValue("cod_vara", "CI");
    type(ctx->pagina, "dbeNumVaraDist", "3");
    aba->btnGravaProcessoClick();
    ASSERT_FALSE(d.isEditing());
    const QString vara = scalar("SELECT D_Vara FROM Rirod_Distribuicao").toString();
    // The type code followed by the number padded to three digits: "CI" and 3 give "CI003".
    EXPECT_EQ(vara, "CI003");
    // The table had no such division before; saving the row created it.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_varas WHERE Codigo = :v AND Tipo = 'CI' AND Vara = 3", {{"v", vara}}), 1);
    // The first row is current without being ticked, so its division is copied to the folder.
    EXPECT_EQ(daPasta("Varas"), "CI003");
}

TEST_P(AbaProcessoTest, TheFolderBeingEditedBlocksTheRows)
{
    abre();
    // The folder and its rows must not be edited at the same time; here the folder gets there
    // first.
    pastas->edit();
    click(ctx->pagina, "BtnInserirProcesso");
    EXPECT_FALSE(aba->qryDistribuicao().isEditing());
    // The button does answer the click, with a message and without opening a row.
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_TRUE(prompts.records().first().text.startsWith("O módulo de pasta está em modo de edição/inclusão"));
}

TEST_P(AbaProcessoTest, ProcessStatusAndLegacySlots)
{
    sistema("usa_nova_distribuicao", 0);
    abre();
    // There is a single folder in the table, so no WHERE is needed. Slot 3 is filled beside slot 4
    // to show later that clearing one spares the other.
    db().exec("UPDATE Rirod_Pastas SET Tribunal = 'TJ', Varas = 'V1', NumPrc3 = '333', NumPrc4 = '444', "
              "Tribunal_4 = 'T4', Varas_4 = 'V4', Dt_Distr_4 = :d, Tribunal_3 = 'T3'",
              {{"d", QDateTime(QDate(2020, 1, 2), QTime())}});
    // The folder was read before the update above, which went past it, so it has to be read again.
    pastas->refresh();
    // Local to the test, so it is gone before TearDown drops the context it was built on.
    folders::AbaProcessoPasta campos(*ctx);
    QWidget* pagina = ctx->pagina;
    EXPECT_FALSE(aba->painel()->isVisibleTo(pagina)) << "no instance rows in this installation";
    EXPECT_TRUE(find(pagina, "Pprocesso")->isVisibleTo(pagina));
    EXPECT_TRUE(find(pagina, "PanelPP")->isVisibleTo(pagina));
    EXPECT_TRUE(find(pagina, "pnlUFComarca")->isEnabled());

    // "Não aplicável" hides the header and the slots and locks the district.
    find<QRadioButton>(pagina, "rbStatusPrcND")->click();
    EXPECT_EQ(pastas->value("StatusPrc").toString(), "ND");
    EXPECT_FALSE(find(pagina, "PanelPP")->isVisibleTo(pagina));
    EXPECT_FALSE(find(pagina, "Pprocesso")->isVisibleTo(pagina));
    EXPECT_FALSE(find(pagina, "pnlUFComarca")->isEnabled());
    find<QRadioButton>(pagina, "rbStatusPrcEncerrado")->click();
    // Closing the process also sets a flag in the folder's state, apart from the field.
    EXPECT_TRUE(pastas->estado.processoEncerrado);

    // "Zerar Dados" of the fourth slot leaves the others.
    ASSERT_EQ(pastas->value("NumPrc4").toString(), "444");
    // The list counts from 0: index 3 is slot 4, and index 1 further down is slot 2.
    find<QComboBox>(pagina, "cbxInstancias")->setCurrentIndex(3);
    campos.Button12Click();
    // The four fields of the slot are cleared to NULL, not to empty texts.
    for (const char* c : {"Tribunal_4", "Varas_4", "Dt_Distr_4", "NumPrc4"}) EXPECT_TRUE(pastas->value(c).isNull()) << c;
    EXPECT_EQ(pastas->value("NumPrc3").toString(), "333");
    EXPECT_EQ(pastas->value("Tribunal_3").toString(), "T3");
    // "Copiar dados Atuais" into slot 2.
    find<QComboBox>(pagina, "cbxInstancias")->setCurrentIndex(1);
    campos.Button11Click();
    // The fields without a suffix hold the current data, so Tribunal goes to Tribunal_2 and Varas
    // to Varas_2.
    EXPECT_EQ(pastas->value("Tribunal_2").toString(), "TJ");
    EXPECT_EQ(pastas->value("Varas_2").toString(), "V1");
}

TEST_P(AbaProcessoTest, TheMonitoringStatusLineFollowsTheFocusedRow)
{
    // The monitoring step answers by row: the line takes its text and colours.
    folders::ganchosPasta().StatusVigilo = [](db::Database&, qlonglong d, const QString& sufixo) {
        // Odd keys report a problem and even ones are monitored; the suffix with the last query
        // appears in the second case alone. The loop below works the parity out again instead of
        // assuming which row got which key.
        return d % 2 ? folders::LinhaStatusVigilo{"Sem monitoramento. Msg: UF inválida", folders::CorStatusVigilo::Problema}
                     : folders::LinhaStatusVigilo{"Vigilo Monitorando." + sufixo, folders::CorStatusVigilo::Painel};
    };
    // Supplies the moment of the last query, which the line shows with the day first.
    db().exec("INSERT INTO Rirod_PluvoConfig (DataUltConsulta) VALUES ('2026-03-04 05:06:07')");
    auto& a = abre();
    ASSERT_TRUE(grava("1234", true));
    ASSERT_TRUE(grava("5678"));
    auto* linha = qobject_cast<QLabel*>(find(ctx->pagina, "lblStatusVigilo"));
    ASSERT_TRUE(linha);
    auto& d = a.qryDistribuicao();
    ASSERT_EQ(d.recordCount(), 2);
    // Moving through the record set is all that happens here: the line has to follow the focused
    // row without a click.
    for (d.first(); !d.eof(); d.next()) {
        const bool impar = d.value("D_Codigo").toLongLong() % 2;
        EXPECT_EQ(linha->text(), impar ? QString("Sem monitoramento. Msg: UF inválida")
                                       : QString("Vigilo Monitorando.\nÚltima consulta em: 04/03/2026 05:06:07"));
        // The text is white for a problem and black otherwise.
        EXPECT_EQ(linha->palette().color(QPalette::WindowText), impar ? QColor(Qt::white) : QColor(Qt::black));
    }
}

// The monitoring dialog as the monitoring subsystem offers it: notes the
// instance row it was given.
class InfoVigiloAnotada : public QDialog, public ui_common::TelaDistribuicaoVigilo {
public:
    InfoVigiloAnotada(QWidget* pai, QList<qlonglong>& linhas) : QDialog(pai), m_linhas(linhas)
    {
        // Closes the dialog as soon as its event loop runs, so the click that opened it can
        // return.
        QTimer::singleShot(0, this, &QDialog::reject);
    }
    void abreDistribuicao(qlonglong dCodigo) override { m_linhas << dCodigo; }

private:
    // A reference to the test's list: the dialog is gone when the test looks, and the list has to
    // outlive it.
    QList<qlonglong>& m_linhas;
};

TEST_P(AbaProcessoTest, TheRobotsInformationOpensOnTheCurrentInstance)
{
    auto& a = abre();
    ASSERT_TRUE(grava("0001234-13.2020.8.26.0100", true));
    auto& d = a.qryDistribuicao();
    const qlonglong linha = d.value("D_Codigo").toLongLong();
    // Written past the tab, so the record set is refreshed before the button is used.
    db().exec("UPDATE Rirod_Distribuicao SET ChavePluvoRobot = 'K1'");
    d.refresh();
    QList<qlonglong> abertas;
    ui_common::registerScreen("TFrm_Info_Processo", [&abertas](QWidget* pai, const ui_common::ScreenRequest& r) -> QWidget* {
        // Nothing is passed in the request itself; the row arrives through abreDistribuicao().
        EXPECT_TRUE(r.entry.isEmpty());
        return new InfoVigiloAnotada(pai, abertas);
    });
    find<QToolButton>(ctx->pagina, "SB_Info_Vigilo")->click();
    // The factory refers to the local list, and TearDown of this fixture does not remove it.
    ui_common::unregisterScreen("TFrm_Info_Processo");
    // Comparing whole lists also shows that the dialog was opened once.
    EXPECT_EQ(abertas, QList<qlonglong>{linha});
}

TEST_P(AbaProcessoTest, TheCourtSiteSearchRefusesWhatItCannotOpen)
{
    // One court without an address and one whose address is not a web address; the cases below add
    // the row without a court.
    db().exec("INSERT INTO Rirod_Tribunais (Codigo, Descricao, endereco_internet) VALUES "
              "('TJ.SP', 'TJSP', NULL), ('TJ.RJ', 'TJRJ', 'file:///etc/passwd?<processo>')");
    auto& a = abre();
    ASSERT_TRUE(grava("0001234-13.2020.8.26.0100", true));
    auto& d = a.qryDistribuicao();
    // The checks come one after another: a court on the row, an address for that court, an address
    // that starts as http. The messages are compared by their beginning, as they go on with more
    // text.
    const struct {
        const char* tribunal;
        const char* titulo;
        const char* inicio;
    } casos[] = {
        {nullptr, "Pesquisa de processo...", "O campo \"Tribunal/Local\" está em branco."},
        {"TJ.SP", "Endereço HTML em branco...", "O campo contendo o \"Endereço HTML\" não está parametrizado"},
        {"TJ.RJ", "Pesquisa de processo...", "O \"Endereço HTML\" do tribunal não é um endereço http"},
    };
    for (const auto& c : casos) {
        // Changes the only row directly, so the refresh after it is needed before the button sees
        // the court.
        db().exec("UPDATE Rirod_Distribuicao SET D_Tribunal = :t", {{"t", c.tribunal ? QVariant(QString(c.tribunal)) : QVariant()}});
        d.refresh();
        prompts.clear();
        find<QToolButton>(ctx->pagina, "btn_PesquisaProcessoSite")->click();
        // last() on an empty list is not allowed, so the test stops here if nothing was said.
        ASSERT_FALSE(prompts.records().isEmpty()) << c.titulo;
        EXPECT_EQ(prompts.records().last().caption, QString::fromUtf8(c.titulo));
        EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8(c.inicio))) << prompts.lastText().toStdString();
    }
}

TEST_P(AbaProcessoTest, PushVigiloWithTheProgressServiceOnlyTellsTheEnrolment)
{
    // The installation's settings of this test: a program that is not there.
    QTemporaryDir instalacao;
    // Redirects the settings to a temporary folder, so the test neither reads nor changes those of
    // the station.
    core::InstallationSettings::setFileName(instalacao.filePath("lavrix.ini"));
    // This file is never created, so the search for the program fails on whatever machine the test
    // runs.
    core::InstallationSettings::setValue("Vigilo/Programa", instalacao.filePath("Vigilo.exe"));
    auto& a = abre();
    ASSERT_TRUE(grava("0001234-13.2020.8.26.0100", true));
    (void)a;
    // With the two kurier fields filled in, the button just tells whether the number is enrolled,
    // and the program is not looked for. The last case has a directory instead and gets as far as
    // looking for the program.
    const struct {
        const char* config;   // the robot's settings row
        bool membro;          // the number is enrolled
        const char* mensagem; // empty: nothing said
    } casos[] = {
        {"INSERT INTO Rirod_PluvoConfig (usu_kurier_andamento, sen_kurier_andamento) VALUES ('k', 's')", false,
         "Este processo não está associado nas consultadas do Vigilo."},
        {"INSERT INTO Rirod_PluvoConfig (usu_kurier_andamento, sen_kurier_andamento) VALUES ('k', 's')", true,
         "Este processo já está adicionado no Vigilo."},
        {"INSERT INTO Rirod_PluvoConfig (diretorio_Pluvo) VALUES ('')", false, ""},
        {"INSERT INTO Rirod_PluvoConfig (diretorio_Pluvo) VALUES ('/opt/vigilo')", false,
         "Não foi encontrado o Vigilo nesta estação !"},
    };
    for (const auto& c : casos) {
        // Each case brings its own settings row, so the one before has to go, and so does its
        // enrolment.
        db().exec("DELETE FROM Rirod_PluvoConfig");
        db().exec("DELETE FROM Rirod_PluvoConfigRegraProcessos");
        db().exec(c.config);
        // Enrolled numbers are stored as digits alone: 0001234-13.2020.8.26.0100 becomes
        // 00012341320208260100, and the button has to find it by that form.
        if (c.membro) db().exec("INSERT INTO Rirod_PluvoConfigRegraProcessos (nr_processo) VALUES ('00012341320208260100')");
        prompts.clear();
        find<QPushButton>(ctx->pagina, "btnPluvoRobot")->click();
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem)) << c.config;
    }
    // Ends the redirection while the temporary folder still exists.
    core::InstallationSettings::setFileName({});
}

TEST_P(AbaProcessoTest, TheLegacySlotsOpenTheCourtsConsultation)
{
    sistema("usa_nova_distribuicao", 0);
    abre();
    // The state is one the consultation does not cover, and the second number is NULL so that its
    // button has nothing to look up.
    db().exec("UPDATE Rirod_Pastas SET UF = 'AM', NumPrc1 = '0001234-13.2020.8.04.0001', NumPrc2 = NULL");
    pastas->refresh();
    folders::AbaProcessoPasta campos(*ctx);
    prompts.clear();
    find<QToolButton>(ctx->pagina, "SpeedButton80")->click(); // no second number: nothing
    EXPECT_TRUE(prompts.records().isEmpty());
    // The first slot has a number, so this button goes on to the check of the state and is refused
    // there.
    find<QToolButton>(ctx->pagina, "SpeedButton79")->click();
    EXPECT_EQ(prompts.lastText(), "Somente os tribunais de MG, SP e RJ estão disponíveis.");
}

// A plain TEST without the fixture: both functions work on strings alone.
TEST(EnderecoTribunal, TheMarkerIsFilledTwiceAndOnlyWebAddressesOpen)
{
    // The second case shows both limits of the filling: upper and lower case are treated alike,
    // and the third marker stays as it is. The last shows that an address without http or https is
    // refused, even if it looks like a web address.
    const struct {
        const char* modelo;
        const char* endereco;
        bool abre;
    } casos[] = {
        {"https://esaj.tj.br/cpopg?n=<PROCESSO>", "https://esaj.tj.br/cpopg?n=123", true},
        {"http://t.br/<processo>/<Processo>/<processo>", "http://t.br/123/123/<processo>", true},
        {"file:///etc/<processo>", "file:///etc/123", false},
        {"javascript:alert(<processo>)", "javascript:alert(123)", false},
        {"www.tj.br/<processo>", "www.tj.br/123", false},
    };
    for (const auto& c : casos) {
        // The filling does not judge the address: the file and javascript ones are filled too, so
        // callers have to ask EnderecoWebPermitido() before opening the result.
        const QString e = folders::PreencheEnderecoProcesso(QString::fromUtf8(c.modelo), "123");
        EXPECT_EQ(e, QString::fromUtf8(c.endereco));
        EXPECT_EQ(folders::EnderecoWebPermitido(e), c.abre) << c.modelo;
    }
}

LAVRIX_INSTANTIATE_DB_TEST(AbaProcessoTest);

} // namespace
