// The financial filter screen through its controls: the set-up of each
// kind, the payables-only user, the installations' controls, the reactions
// between check boxes, the period checks, "&Preview" with its messages and
// the state it hands to the kind's report, "Limpar filtro" and a restored
// saved filter.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "finance_reports/registerfinancereports.h"
#include "finance_reports/reports/relatoriosfinanceiros.h"
#include "finance_reports/reports/layoutsbaixas.h"
#include "finance_reports/reports/layoutslistagemcpr.h"
#include "finance_reports/rules/condicoesfinanceiras.h"
#include "finance_reports/screens/trel_cpr.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace lavrix::test {
namespace {

using namespace lavrix::finance_reports;

// Keeps the state each "&Preview" hands over.
class RelatorioEspiao : public RelatorioFinanceiro {
public:
    // The append copies the filter, so a later change on the screen cannot alter what an earlier
    // click handed over. The parent widget is ignored and no window opens.
    void preview(QWidget*, const FiltroFinanceiro& f) override { recebidos << f; }
    // One entry per click that got through, in click order. An empty list therefore proves that a
    // refusal stopped the report. The list grows until a test clears it, so tests that click more
    // than once read last().
    QList<FiltroFinanceiro> recebidos;
};

// Each test starts with user U1, no installation, one granted access code and a single receivable.
// The session, the installation, the access check and the installed report are shared by the whole
// process, which is why TearDown resets the four of them before the base class finishes.
class TelaRelCPR : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        core::session() = core::Session();
        core::session().userCode = QStringLiteral("U1");
        core::session().allUnits = true;
        core::datamGer().setInstalacao(QString());
        concedidos = {QStringLiteral("D2")};
        // The lambda reads concedidos at the moment of the check, so a test changes the user's
        // rights by assigning the list before it opens a screen. It captures the fixture itself,
        // so it must be removed before the fixture is destroyed.
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return concedidos.contains(codigo); });
        espiao = std::make_shared<RelatorioEspiao>();
        // The spy stands in for one kind of report, the one that abre(1) previews. Tests on kinds
        // 3, 5 and 6 judge the outcome by controls and messages instead.
        instalaRelatorioFinanceiro(TipoRelatorioFin::ContasPagarReceber, espiao);
        db().exec("INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Um')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Filial, Ing) VALUES ('C1', 'Um', 'C', 1, 1)");
        // The single record that registrosDoFiltro can find, so its count is 1 when a filter lets
        // this receivable through and 0 when it does not.
        db().exec("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Tipolan, Status) VALUES ('1', 'C1', 'R', 'HON', 3)");
    }
    void TearDown() override
    {
        // Installing a null report takes the spy out of the registry, so no later test can hand
        // its filter to this fixture's spy.
        instalaRelatorioFinanceiro(TipoRelatorioFin::ContasPagarReceber, nullptr);
        ui_common::setAccessCheck({});
        core::datamGer().setInstalacao(QString());
        core::session() = core::Session();
        ScreenTest::TearDown();
    }
    // Call this before abre. The row alone is not enough: the parameter cache is replaced by an
    // empty one, since values read earlier would otherwise hide the new row.
    void parametro(const char* nome)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:n, 'V')", {{"n", QString::fromLatin1(nome)}});
        core::datamGer().parametros() = core::ParameterCache();
    }
    // The kind is set before the window is shown, so the visibility checks see the screen as
    // inicia left it.
    TRel_CPR* abre(int tipo)
    {
        auto* t = new TRel_CPR;
        t->inicia(tipo);
        return show(t);
    }
    QComboBox* combo(QWidget* t, const char* n) { return find<QComboBox>(t, QString::fromLatin1(n)); }
    QCheckBox* check(QWidget* t, const char* n) { return find<QCheckBox>(t, QString::fromLatin1(n)); }
    // Qt reports a widget as visible only when its ancestors are shown too, so a control inside a
    // hidden panel counts as invisible here. The answer means something only after show, which
    // abre takes care of.
    bool visivel(QWidget* t, const char* n) { return find<QWidget>(t, QString::fromLatin1(n))->isVisible(); }
    // Runs the filter's own conditions against the table and counts what remains, so a test checks
    // the effect of a filter and not its fields. The constant WHERE 1 = 1 gives the appended
    // clause something to follow even when the filter adds nothing.
    int registrosDoFiltro(const FiltroFinanceiro& f)
    {
        const db::SqlCondition c = CondicoesFinanceiras(f, QStringLiteral("CPR"), FonteFinanceira::Registros, std::nullopt);
        return scalar("SELECT COUNT(*) FROM Rirod_ContaPR CPR WHERE 1 = 1" + c.andClause(), c.params()).toInt();
    }

    // The access codes the current user holds; a code missing from the list is refused.
    QStringList concedidos;
    std::shared_ptr<RelatorioEspiao> espiao;
};

TEST_P(TelaRelCPR, EachKindSetsItselfUp)
{
    // statusLivre covers both StatusBox and excludoc, which are locked together. Kind 3, for
    // instance, expects 3 date choices, 12 orders, Checkirrf ticked, the status locked, a print
    // button, and neither the filter panel nor localgroup.
    const struct {
        int tipo;
        const char* titulo;
        int itensData, itensOrdem;
        bool irrf, statusLivre, imprime, filtros, locais;
    } casos[] = {
        {1, "Relatório de Contas a Pagar e Receber", 6, 11, false, true, true, false, true},
        {3, "Relatório de Baixas", 3, 12, true, false, true, false, false},
        {5, "Etiqueta Financeira", 5, 9, false, true, true, true, true},
        {6, "Gerador de Relatórios Financeiros", 6, 9, false, true, false, true, true},
    };
    for (const auto& c : casos) {
        TRel_CPR* t = abre(c.tipo);
        SCOPED_TRACE(c.tipo);
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(combo(t, "dataUse")->count(), c.itensData);
        EXPECT_EQ(combo(t, "dataUse")->currentIndex(), 1);
        EXPECT_EQ(combo(t, "OrdemBox")->count(), c.itensOrdem);
        EXPECT_EQ(combo(t, "StatusBox")->count(), 16);
        // The text is numbered from 1 and the index from 0, so "13 - Todas" is index 12, the value
        // the later tests compare with. Kind 3 keeps this full list and default although its box
        // is disabled.
        EXPECT_EQ(combo(t, "StatusBox")->currentText(), QStringLiteral("13 - Todas"));
        EXPECT_EQ(check(t, "Checkirrf")->isChecked(), c.irrf);
        EXPECT_EQ(isEnabled(t, "StatusBox"), c.statusLivre);
        EXPECT_EQ(isEnabled(t, "excludoc"), c.statusLivre);
        EXPECT_EQ(visivel(t, "BitBtn1"), c.imprime);
        EXPECT_EQ(visivel(t, "pnlFiltro"), c.filtros);
        EXPECT_EQ(visivel(t, "localgroup"), c.locais);
        // Read in kind 3 as well, where the box is hidden: a hidden combo keeps its value, so the
        // default must be right even when the user cannot see it.
        EXPECT_EQ(combo(t, "localgroup")->currentText(), QStringLiteral("Todos"));
        EXPECT_EQ(visivel(t, "rgTipoCotacao"), c.tipo == 6) << "the generator only";
        EXPECT_TRUE(find<QRadioButton>(t, "rdbPaisagem")->isChecked());
        EXPECT_EQ(visivel(t, "chbValores"), c.tipo != 3);
        // Holds while MultiplasMoedas is not set. PreviewMessages sets it and finds the reverse
        // for kind 1: this panel shown and chbValores hidden.
        EXPECT_FALSE(visivel(t, "p_conversao_moeda"));
    }
}

TEST_P(TelaRelCPR, APayablesOnlyUserIsLockedInTheListingAndTheGenerator)
{
    // M2 without R2 forces index 1 of tipobox and disables the box in kinds 1 and 6. Kinds 3 and 5
    // open at index 0 and stay free under the same rights.
    concedidos = {QStringLiteral("M2")};
    for (int tipo : {1, 3, 5, 6}) {
        TRel_CPR* t = abre(tipo);
        const bool travado = tipo == 1 || tipo == 6;
        EXPECT_EQ(combo(t, "tipobox")->currentIndex(), travado ? 1 : 0) << tipo;
        EXPECT_EQ(isEnabled(t, "tipobox"), !travado) << tipo;
    }
    concedidos = {QStringLiteral("M2"), QStringLiteral("R2")};
    EXPECT_TRUE(isEnabled(abre(1), "tipobox")) << "both accesses";
}

TEST_P(TelaRelCPR, InstallationsShowTheirControls)
{
    // status is an index into StatusBox, so 12 is the usual "13 - Todas", and UlmoBH alone starts
    // elsewhere, at 14. processo stands for Edit4 together with its label Label20. The row with an
    // empty profile is the baseline that the others differ from.
    const struct {
        const char* perfil;
        int status;
        bool processo, obs, titulo, retrato;
        const char* empreendimento;
    } casos[] = {
        {"", 12, false, false, false, false, "Empreendimento"},
        {"UlmoBH", 14, true, false, false, false, "Empreendimento"},
        {"Velden", 12, false, true, false, false, "Empreendimento"},
        {"Yelvar", 12, false, false, true, false, "Empreendimento"},
        {"IskandSP", 12, false, false, false, true, "Empreendimento"},
        {"QuillonBH", 12, false, false, false, false, "Classificação"},
    };
    for (const auto& c : casos) {
        // The installation is set before the screen is built, and each row opens its own screen,
        // so one profile's controls cannot carry over into the next.
        core::datamGer().setInstalacao(QString::fromLatin1(c.perfil));
        TRel_CPR* t = abre(1);
        SCOPED_TRACE(c.perfil);
        EXPECT_EQ(combo(t, "StatusBox")->currentIndex(), c.status);
        EXPECT_EQ(visivel(t, "Edit4"), c.processo);
        EXPECT_EQ(visivel(t, "Label20"), c.processo);
        EXPECT_EQ(visivel(t, "edtObs"), c.obs);
        EXPECT_EQ(visivel(t, "edtTitulo"), c.titulo);
        EXPECT_EQ(find<QRadioButton>(t, "rdbRetrato")->isChecked(), c.retrato);
        EXPECT_EQ(find<QLabel>(t, "Label77")->text(), QString::fromUtf8(c.empreendimento));
    }
}

TEST_P(TelaRelCPR, CheckBoxesReactToEachOther)
{
    parametro("MostraDesconto");
    TRel_CPR* t = abre(1);
    ASSERT_TRUE(visivel(t, "cbMostraDesconto"));
    // Ticked first on purpose: the check after cbConsolidado then proves that the box was cleared,
    // not merely that it had never been set.
    ASSERT_TRUE(click(t, "cbDescricaoSetor"));
    ASSERT_TRUE(click(t, "cbConsolidado"));
    EXPECT_FALSE(check(t, "cbDescricaoSetor")->isChecked());
    EXPECT_FALSE(isEnabled(t, "cbDescricaoSetor"));
    EXPECT_FALSE(isEnabled(t, "cbBaixaParcial"));
    ASSERT_TRUE(click(t, "cbConsolidado"));
    EXPECT_TRUE(isEnabled(t, "cbDescricaoSetor"));
    // cbRateio and portrait are set so that cbMostraDesconto has something to undo. The other
    // boxes in the list below are already unticked by now, so for them the telling half is that
    // they become disabled.
    ASSERT_TRUE(click(t, "cbRateio"));
    ASSERT_TRUE(click(t, "rdbRetrato"));
    ASSERT_TRUE(click(t, "cbMostraDesconto"));
    for (const char* n : {"Checkirrf", "cbRateio", "cbConsolidado", "cbDescricaoSetor", "cbBaixaParcial", "cbNaoMostraDesconto", "cbExcel"}) {
        EXPECT_FALSE(check(t, n)->isChecked()) << n;
        EXPECT_FALSE(isEnabled(t, n)) << n;
    }
    EXPECT_TRUE(find<QRadioButton>(t, "rdbPaisagem")->isChecked());
    ASSERT_TRUE(click(t, "cbMostraDesconto"));
    EXPECT_TRUE(isEnabled(t, "cbRateio"));
    // Releasing cbMostraDesconto enables the boxes again but does not bring back their ticks:
    // cbRateio was ticked before and stays empty.
    EXPECT_FALSE(check(t, "cbRateio")->isChecked());
    ASSERT_TRUE(click(t, "chbValores"));
    EXPECT_TRUE(isEnabled(t, "edtDataCotacao"));
    EXPECT_EQ(find<QLineEdit>(t, "edtDataCotacao")->text(), QDate::currentDate().toString("dd/MM/yyyy"));
    ASSERT_TRUE(click(t, "chbValores"));
    EXPECT_FALSE(isEnabled(t, "edtDataCotacao"));
    // An emptied date field still shows its separators, so once the blanks are removed "//" is
    // what an empty date looks like.
    EXPECT_EQ(find<QLineEdit>(t, "edtDataCotacao")->text().remove(QLatin1Char(' ')), QStringLiteral("//"));
}

TEST_P(TelaRelCPR, SubStatusFollowsTheNotApprovedItem)
{
    parametro("SubStatusCPR");
    db().exec("INSERT INTO Rirod_CPR_SubStatus (descricao) VALUES ('Aguardando nota')");
    TRel_CPR* t = abre(1);
    ASSERT_TRUE(visivel(t, "DBLookupSubStatus"));
    EXPECT_FALSE(isEnabled(t, "DBLookupSubStatus"));
    combo(t, "StatusBox")->setCurrentIndex(6);
    EXPECT_TRUE(isEnabled(t, "DBLookupSubStatus"));
    // An entry other than the first has to be chosen here, or the return to index 0 after leaving
    // item 6 would prove nothing.
    combo(t, "DBLookupSubStatus")->setCurrentIndex(1);
    combo(t, "StatusBox")->setCurrentIndex(5);
    EXPECT_EQ(combo(t, "DBLookupSubStatus")->currentIndex(), 0);
}

TEST_P(TelaRelCPR, PreviewHandsTheValidatedPeriodToTheKindsReport)
{
    // Dates are typed as day, month and year digits. A valid end date runs to 23:59:59 so that its
    // whole day counts. A missing end becomes 31/12/2300, and the impossible 31/02 becomes
    // 01/01/1900, except under Merrow, which refuses bad dates with a message. The refused rows
    // leave de and ate unset because they are never compared.
    const struct {
        const char* perfil;
        const char* inicio;
        const char* fim;
        const char* aviso; // empty: the report runs
        QDateTime de, ate;
    } casos[] = {
        {"", "01032026", "31032026", "", QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59))},
        {"", "01032026", "", "", QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2300, 12, 31), QTime(0, 0))},
        {"", "31022026", "", "", QDateTime(QDate(1900, 1, 1), QTime(0, 0)), QDateTime(QDate(2300, 12, 31), QTime(0, 0))},
        {"Merrow", "31022026", "", "Data inicial inválida.", {}, {}},
        {"Merrow", "01032026", "32032026", "Data final inválida.", {}, {}},
        {"Merrow", "01032026", "31032026", "", QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59))},
    };
    for (const auto& c : casos) {
        core::datamGer().setInstalacao(QString::fromLatin1(c.perfil));
        // Both recorders are emptied for each row: the check for exactly one received filter would
        // otherwise count the rows before it.
        espiao->recebidos.clear();
        prompts.clear();
        TRel_CPR* t = abre(1);
        type(t, "DataI", QString::fromLatin1(c.inicio));
        type(t, "DataF", QString::fromLatin1(c.fim));
        ASSERT_TRUE(click(t, "BitBtn4"));
        SCOPED_TRACE(std::string(c.perfil) + " " + c.inicio + " " + c.fim);
        // Tests the first character, so an empty text means that no message is expected and the
        // report must run.
        if (*c.aviso) {
            EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.aviso));
            EXPECT_TRUE(espiao->recebidos.isEmpty());
            continue;
        }
        ASSERT_EQ(espiao->recebidos.size(), 1);
        EXPECT_EQ(espiao->recebidos.first().FiltroDataIni, c.de);
        EXPECT_EQ(espiao->recebidos.first().FiltroDataFim, c.ate);
        EXPECT_EQ(espiao->recebidos.first().usuario, QStringLiteral("U1"));
    }
}

TEST_P(TelaRelCPR, PreviewMessages)
{
    parametro("MultiplasMoedas");
    TRel_CPR* t = abre(1);
    EXPECT_TRUE(visivel(t, "p_conversao_moeda"));
    EXPECT_FALSE(visivel(t, "chbValores"));
    ASSERT_TRUE(click(t, "BitBtn4"));
    // value(0) gives an empty string when no message appeared, so a missing warning fails as a
    // plain mismatch instead of an index out of range.
    EXPECT_EQ(prompts.texts().value(0),
              QString::fromUtf8("Atenção, você não selecionou nenhuma moeda de conversão, o relatório vai ser emitido com todas as "
                                "moedas.\rO totalizador do relatório não será gerado correto."));
    EXPECT_EQ(espiao->recebidos.size(), 1) << "the report still runs";
    prompts.clear();
    TRel_CPR* g = abre(6);
    type(g, "DataI", "01032026");
    // With the start date alone the generator refuses, whereas the listing accepts an open end and
    // fills it in, as the period table shows.
    ASSERT_TRUE(click(g, "BitBtn4"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor informar o intervalo de datas."));
    type(g, "DataF", "31032026");
    ASSERT_TRUE(click(g, "BitBtn4"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Esta função não está disponível nesta versão do Lavrix."));
    // Kind 3 is expected to show the same text, so the earlier message is dropped first and the
    // next one can come only from the new click.
    prompts.clear();
    ASSERT_TRUE(click(abre(3), "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Esta função não está disponível nesta versão do Lavrix."));
}

TEST_P(TelaRelCPR, ClearingTheFilterStillFindsTheRecords)
{
    TRel_CPR* t = abre(1);
    combo(t, "StatusBox")->setCurrentIndex(0);
    combo(t, "localgroup")->setCurrentIndex(0);
    combo(t, "nacionalgroup")->setCurrentIndex(0);
    // The stored client is C1, so ZZ cannot match it. The count of 0 below shows that the filter
    // really excludes the record, which makes the later count of 1 the result of clearing.
    type(t, "Editcli", "ZZ");
    ASSERT_TRUE(click(t, "BitBtn4"));
    ASSERT_EQ(espiao->recebidos.size(), 1);
    EXPECT_EQ(registrosDoFiltro(espiao->recebidos.last()), 0);
    // Hidden for kind 1, so through the screen's own operation.
    t->btnLimpaFiltroClick();
    EXPECT_EQ(combo(t, "StatusBox")->currentIndex(), 12);
    EXPECT_EQ(combo(t, "localgroup")->currentText(), QStringLiteral("Todos"));
    EXPECT_EQ(combo(t, "nacionalgroup")->currentText(), QStringLiteral("Todos"));
    ASSERT_TRUE(click(t, "BitBtn4"));
    EXPECT_EQ(registrosDoFiltro(espiao->recebidos.last()), 1);
}

TEST_P(TelaRelCPR, ARestoredFilterUsesOnlyKeysItsListHolds)
{
    TRel_CPR* t = abre(6);
    // Lookups and edits are restored from the text, while check boxes, radio groups and combos use
    // the number. Three entries cannot be applied: ZZ is no group key, 99 lies beyond the 16
    // statuses and NaoExiste names no control. Each is passed over without stopping the rest, and
    // the status stays at 12.
    t->restauraFiltro(QStringLiteral("Mensal"), {{"TDBLookupComboBox", "DBLookupComboBox1", "ZZ", 0},
                                                 {"TEdit", "EditLan", "HON", 0},
                                                 {"TCheckBox", "cbConsolidado", "", 1},
                                                 {"TRadioGroup", "rgTipoCotacao", "", 1},
                                                 {"TComboBox", "StatusBox", "", 99},
                                                 {"TEdit", "NaoExiste", "x", 0}});
    EXPECT_EQ(find<QLabel>(t, "lblPesquisa")->text(), QStringLiteral("Filtro utilizado: Mensal"));
    EXPECT_EQ(combo(t, "DBLookupComboBox1")->currentIndex(), 0) << "a key absent from its list";
    EXPECT_EQ(find<QLineEdit>(t, "EditLan")->text(), QStringLiteral("HON"));
    EXPECT_TRUE(check(t, "cbConsolidado")->isChecked());
    // Restoring the tick on cbConsolidado also triggers its reaction, just as a click does.
    EXPECT_FALSE(isEnabled(t, "cbDescricaoSetor"));
    EXPECT_EQ(combo(t, "rgTipoCotacao")->currentIndex(), 1);
    EXPECT_EQ(combo(t, "StatusBox")->currentIndex(), 12);
    t->restauraFiltro(QStringLiteral("Grupo"), {{"TDBLookupComboBox", "DBLookupComboBox1", "G1", 0}});
    EXPECT_EQ(combo(t, "DBLookupComboBox1")->currentData().toString(), QStringLiteral("G1"));
    EXPECT_EQ(find<QLineEdit>(t, "EditLan")->text(), QString()) << "restoring clears first";
    const QList<ControleFiltroSalvo> salvos = t->controlesSalvaveis();
    const bool temIrrf = std::any_of(salvos.begin(), salvos.end(), [](const ControleFiltroSalvo& c) { return c.nome == "Checkirrf"; });
    // Checkirrf is left out of the controls offered for saving, so a saved filter cannot carry it.
    EXPECT_FALSE(temIrrf);
}

TEST_P(TelaRelCPR, TheHeadingsNameTheChosenGroupAndUnit)
{
    // The unit must exist before the screen opens, because a key that its list does not hold is
    // not restored.
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U7', 'Filial Campinas')");
    TRel_CPR* t = abre(3);
    t->restauraFiltro(QStringLiteral("Grupo"), {{"TDBLookupComboBox", "DBLookupComboBox1", "G1", 0},
                                                {"TDBLookupComboBox", "DblUnidade", "U7", 0}});
    const FiltroFinanceiro f = t->filtroAtual();
    EXPECT_EQ(f.FiltroGrupoCli, QStringLiteral("G1")) << "the conditions keep the key";
    EXPECT_EQ(f.DblUnidade, QStringLiteral("U7"));
    ImpressaoListagemBaixas baixas;
    baixas.contexto.filtro = f;
    ContextoListagemCpr cpr;
    cpr.filtro = f;
    // The same filter goes through two layouts of the settlement heading and the summary of the
    // listing. The filter carries the keys G1 and U7, yet each text must show the descriptions.
    // value(1) gives an empty string when a heading has no second line, which then fails the
    // checks below.
    for (const QString& linha : {cabecalhoBaixas(baixas, LayoutListagemBaixas::relatoC).value(1),
                                 cabecalhoBaixas(baixas, LayoutListagemBaixas::RelHarbelt).value(1),
                                 resumoFiltroCpr(cpr).join(QLatin1Char('\n'))}) {
        EXPECT_TRUE(linha.contains(QStringLiteral("Grupo Economico : Grupo Um"))) << linha.toStdString();
        EXPECT_TRUE(linha.contains(QStringLiteral(" Unidade: Filial Campinas"))) << linha.toStdString();
    }
}

TEST_P(TelaRelCPR, TheMenuOpensItByName)
{
    registerFinanceReports();
    // The entry text "inicia(3)" is what selects the kind. The window title checked below proves
    // that the call was carried out, since the screen is held here as a plain QWidget.
    QWidget* w = ui_common::createScreen(QStringLiteral("TRel_CPR"), nullptr, QStringLiteral("inicia(3)"));
    ASSERT_NE(w, nullptr);
    show(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Relatório de Baixas"));
    ASSERT_TRUE(click(w, "BitBtn2"));
    EXPECT_FALSE(w->isVisible());
}

// The TEST_P bodies above run only for the parameters that an instantiation supplies.
LAVRIX_INSTANTIATE_DB_TEST(TelaRelCPR);

} // namespace
} // namespace lavrix::test
