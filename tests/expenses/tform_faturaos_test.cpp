// The service-order billing screen through its controls: the search fills
// the grid and the count and leaves an empty due date on day 10; the preview
// remembers the selection once and totals it; a changed discount or another
// correspondent closes the totals; the second tab's actions wait for a
// successful search by number.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/screens/painelfiltrosfaturaos.h"
#include "expenses/screens/tform_faturaos.h"
#include "support/cofrepdf.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>
#include <QAbstractButton>
#include <QTabWidget>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace lavrix;

namespace {

// Billing cases run against four closed orders: CORR has 40, 60 and 100, and OUTRO has a single 5
// that a search for CORR must leave out. SetUp fills the database and the shared session, abre()
// brings the screen to a finished search for CORR in March 2026, and the tests carry on from there
// through clicks and typed text. The user's messages land in prompts, which the tests read back
// and load with answers.
class TelaFaturaOSTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so without this
        // check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        core::session().allUnits = true;
        core::datamGer().RefreshSistema();
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao, Status, Correspondente) VALUES "
                  "('CORR', 'Correspondente', 'Corr Advogados', 'Ativo', 1), ('OUTRO', 'Outro', 'Outro', 'Ativo', 1)");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Numero, Codigo, Codigo_Comp, Cliente) VALUES (1, 'P1', 'P1', 'C1')");
        // The sum 40 + 60 + 100 = 200 belongs to CORR. The values differ so that a total tells
        // which orders went into it: 140 can only be 40 + 100.
        for (const auto& [adv, setor, valor] : std::initializer_list<std::tuple<const char*, const char*, int>>{
                 {"CORR", "S1", 40}, {"CORR", "S1", 60}, {"CORR", "S2", 100}, {"OUTRO", "S1", 5}})
            db().exec("INSERT INTO Rirod_Agenda_table (Pasta, Ag_EOS, Status, Advogado, CodMov, AG_Setor, valor_agenda, "
                      "Ag_StatusExecucao, Data_Fech) VALUES ('P1', 1, 1, :a, 'AUD', :s, :v, 'Cumprida', :d)",
                      {{"a", QString::fromLatin1(adv)}, {"s", QString::fromLatin1(setor)}, {"v", valor},
                       {"d", QDateTime(QDate(2026, 3, 10), QTime(9, 0))}});
    }
    void TearDown() override
    {
        // The session is shared by the whole process, so the user set in SetUp would otherwise
        // carry over into the next test.
        core::session().clear();
        ScreenTest::TearDown();
    }
    expenses::TForm_FaturaOS* abre()
    {
        auto* w = show(new expenses::TForm_FaturaOS(nullptr));
        // Chosen by code, not by caption. findData gives -1 for an unknown code, which would leave
        // the combo with no choice at all.
        w->filtros->cbCorrespondente->setCurrentIndex(w->filtros->cbCorrespondente->findData("CORR"));
        // Dates are typed as bare digits, day first: 01032026 to 31032026 covers March, and the
        // orders were closed on the 10th.
        type(w, "edInicio", "01032026");
        type(w, "edFim", "31032026");
        // An EXPECT, because the fatal ASSERT macros do not compile in a function that returns a
        // value.
        EXPECT_TRUE(click(w, "SpeedButton3"));
        return w;
    }
};

TEST_P(TelaFaturaOSTest, PesquisaPreviaEDescontoQueFechaOsTotais)
{
    auto* w = abre();
    EXPECT_EQ(w->ordens().size(), 3u);
    EXPECT_EQ(w->StatusBar1Panel1->text(), "Quantidade de OS: 3");
    EXPECT_TRUE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    const QDate hoje = QDate::currentDate();
    // Day 10 of the current month is expected even if it has already passed: on the 25th the field
    // still shows the 10th of that same month.
    EXPECT_EQ(w->filtros->edVencimento->text(), QDate(hoje.year(), hoje.month(), 10).toString("dd/MM/yyyy"));

    // Two rows selected: the preview keeps them, and keeps them again after
    // the selection changes.
    QItemSelectionModel* sel = w->DBGrid1->view()->selectionModel();
    const QAbstractItemModel* m = w->DBGrid1->view()->model();
    sel->select(m->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    // Select without Clear adds to the selection, so row 0 (40) stays selected next to row 2
    // (100), which makes the 140,00 below.
    sel->select(m->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(w->ordens().size(), 2u);
    EXPECT_EQ(w->filtros->edTotalBruto->text(), "140,00");
    EXPECT_TRUE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->SpeedButton6->isEnabled());
    sel->clearSelection();
    EXPECT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(w->ordens().size(), 2u);

    type(w, "edDesconto", "14");
    // The new discount makes the totals out of date: both follow-up buttons go off and the gross
    // total drops to 0,00 until the next preview.
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_FALSE(w->SpeedButton6->isEnabled());
    EXPECT_EQ(w->filtros->edTotalBruto->text(), "0,00");
    EXPECT_TRUE(click(w, "BitBtn1"));
    // The same two orders give 140,00, and 140 - 14 = 126. The discount is therefore an amount; as
    // a percentage it would leave 120,40.
    EXPECT_EQ(w->filtros->edValorLiquido->text(), "126,00");

    w->filtros->cbCorrespondente->setCurrentIndex(w->filtros->cbCorrespondente->findData("OUTRO"));
    // Stricter than the discount change: the preview button goes off too, since the orders on
    // screen belong to the previous correspondent.
    EXPECT_FALSE(w->BitBtn1->isEnabled());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_P(TelaFaturaOSTest, SemCorrespondenteAPesquisaPede)
{
    auto* w = show(new expenses::TForm_FaturaOS(nullptr));
    w->filtros->cbCorrespondente->setCurrentIndex(0);
    type(w, "edInicio", "01032026");
    type(w, "edFim", "31032026");
    // click reports that the button could be pressed, not that the search went through. With both
    // dates filled in, the correspondent is the only thing to complain about.
    EXPECT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(prompts.texts(), QStringList{"Favor preencher o Correspondente/Advogado."});
    EXPECT_FALSE(w->BitBtn1->isEnabled());
}

TEST_P(TelaFaturaOSTest, AsOpcoesDoDebiteFicamComOUsuario)
{
    auto* w = show(new expenses::TForm_FaturaOS(nullptr));
    w->filtros->ckTipoOSNaDescricao->setChecked(false);
    w->filtros->ckDescricaoInicial->setChecked(true);
    w->filtros->ckRetencao->setChecked(true); // not one of the kept options
    w->reject();
    // A second instance, built after the first was dismissed, has to pick up the two options from
    // what was kept, not from the first one's controls.
    auto* outra = show(new expenses::TForm_FaturaOS(nullptr));
    EXPECT_FALSE(outra->filtros->ckTipoOSNaDescricao->isChecked());
    EXPECT_TRUE(outra->filtros->ckDescricaoInicial->isChecked());
    EXPECT_FALSE(outra->filtros->ckRetencao->isChecked());
}

} // namespace

TEST_P(TelaFaturaOSTest, ASegundaAbaSoAgeDepoisDeAcharAFatura)
{
    // Bills just the S2 order (100) as invoice 77, so a search for 77 finds one order and 78 finds
    // none.
    db().exec("UPDATE Rirod_Agenda_table SET Fatura = '77', Ag_StatusExecucao = 'Faturada' WHERE AG_Setor = 'S2'");
    auto* w = show(new expenses::TForm_FaturaOS(nullptr));
    EXPECT_EQ(w->PageControl1->tabText(1), "Cancela/Reimprime Fatura");
    w->PageControl1->setCurrentIndex(1);
    EXPECT_EQ(w->findChild<QLabel*>("Label14")->text(),
              "Atenção - Para a reimpressão da fatura  nas mesmas condições que foi gerada, é necessário que os campos da aba "
              "FATURA estejam preenchidos da mesma forma da geração.");
    // Joins the names of the enabled buttons, so one comparison covers all three; an empty string
    // means all are off. The lookup uses QAbstractButton, the common base of push and tool
    // buttons.
    const auto acoes = [w] {
        QStringList r;
        for (const char* n : {"SpeedButton12", "SpeedButton13", "BitBtn3"})
            if (w->findChild<QAbstractButton*>(n)->isEnabled()) r << n;
        return r.join(',');
    };
    struct Caso {
        const char* numero;
        const char* mensagem; // nullptr: found
    };
    // The order matters: 78 comes again after 77 to prove that a failed search switches the
    // actions off again, not merely that they start off.
    const Caso casos[] = {
        {"", "Atenção! Você não informou o número da fatura para pesquisa. Verifique."},
        {"78", "Atenção! O Núm. Fatura informado não contém faturamento vínculado."},
        {"77", nullptr},
        {"78", "Atenção! O Núm. Fatura informado não contém faturamento vínculado."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        prompts.clear();
        type(w, "Edit2", c.numero);
        EXPECT_TRUE(click(w, "SpeedButton2"));
        EXPECT_EQ(prompts.texts(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
        EXPECT_EQ(acoes(), c.mensagem ? "" : "SpeedButton12,SpeedButton13,BitBtn3");
    }
    // The last search, for 78, failed, so this 1 is still the count from 77: a failed search
    // disables the actions but leaves the count alone.
    EXPECT_EQ(w->StatusBar1Panel1->text(), "Quantidade de OS: 1");
}

// The generated invoice stored with GravarFaturaNoGed: a store that fails
// leaves no "SalvaGED" row; one that keeps the PDF gets one.
TEST_P(TelaFaturaOSTest, TheSalvaGEDRowFollowsOnlyAStoredInvoice)
{
    // The audit record set of the data module on this test's database.
    core::datamGer().reabreAuditoria();
    // Invoice numbers continue from 900, so the two runs below produce 901 and 902.
    db().exec("UPDATE Rirod_Default_ SET Numcpr = 900, LanDiligencia = 'DIL', Centro = 'CG', obriga_unidade = 0, "
              "Gerar_Fat_Com_Rateio = 0");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('GravarFaturaNoGed', 'V')");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('TipoDebiteFaturamentoOS', '1.05')");
    // Loaded again because SetUp had called RefreshSistema before these settings were written.
    core::datamGer().AtualizarParametros();
    core::datamGer().RefreshSistema();
    // Replaces the report display with a function that does nothing, so no report window opens in
    // the test. The setting is global, hence the reset at the end.
    ui_common::setExibeRelatorio([](report::Report&, const QString&) {});
    for (const bool falha : {true, false}) {
        SCOPED_TRACE(falha ? "store fails" : "store keeps");
        test::CofrePdf loja;
        loja.falha = falha;
        ui_common::setDocumentStore(&loja);
        auto* w = abre();
        type(w, "edCompetencia", "31032026");
        type(w, "edVencimento", "10042026");
        ASSERT_TRUE(click(w, "BitBtn1"));
        prompts.clear();
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No);
        ASSERT_TRUE(click(w, "BitBtn2"));
        // The store is held by pointer and loja dies with this pass of the loop, so it has to be
        // detached before then.
        ui_common::setDocumentStore(nullptr);
        // The failing run still uses up 901: the invoice is generated even though its PDF is not
        // stored.
        const QString numero = falha ? "901" : "902";
        ASSERT_TRUE(prompts.texts().contains("Fatura Numero " + numero + " gerada com sucesso"))
            << prompts.texts().join('|').toStdString();
        // One stored invoice per payable of the run.
        const int pagaveis = db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR WHERE Numdoc = :n", {{"n", numero}}).toInt();
        // Keeps the comparisons below meaningful: with no payables, the successful run would pass
        // on 0 = 0.
        EXPECT_GT(pagaveis, 0);
        EXPECT_EQ(loja.guardados.size(), falha ? 0 : pagaveis);
        // Compared with falha, so the message must appear in the first run and must be absent from
        // the second.
        EXPECT_EQ(prompts.texts().contains("Erro ao exportar para PDF e gravar no GED.\ndisco cheio"), falha)
            << prompts.texts().join('|').toStdString();
        // Filtered by invoice number, so the rows of one run cannot be counted in the other.
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'SalvaGED/FatOS' AND par1 = :n", {{"n", numero}})
                      .toInt(),
                  falha ? 0 : pagaveis);
        w->close();
        // The next run bills the orders left.
        db().exec("UPDATE Rirod_Agenda_table SET Ag_StatusExecucao = 'Cumprida', Fatura = NULL");
    }
    ui_common::setExibeRelatorio({});
}

// A TEST_P is only a pattern; this instantiation supplies the parameters that make the tests above
// run.
LAVRIX_INSTANTIATE_DB_TEST(TelaFaturaOSTest);
