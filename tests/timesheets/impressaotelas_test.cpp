// The print buttons of the time-sheet screen and the review's report,
// headless on both engines: the listing's access, values question and
// footer unit, the receipt of the current entry, and the invoice model's
// choice of entries, all read through the report handed to the runner.
#include "telaficha.h"

#include "timesheets/rules/impressaofichas.h"
#include "timesheets/screens/tform_revisaft.h"

#include "core/routines/verificacoes.h"
#include "core/serviceregistry.h"
#include "ui_common/reports/relatorios.h"

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::timesheets;

namespace {

// The unit-selection window with a fixed choice.
class UnidadeFixa : public core::SelecaoUnidade {
public:
    explicit UnidadeFixa(QString u) : m_u(std::move(u)) {}
    // An empty code comes back as a null QVariant, the same as leaving the window without a
    // choice, so a test can play both outcomes with this one class.
    QVariant unidadeEscolhida() const override { return m_u.isEmpty() ? QVariant() : QVariant(m_u); }

private:
    QString m_u;
};

// Replaces the report display with a hook that counts the prints and keeps the last title and
// text. Tests click a button and then read impressos, titulo and texto, so no report window has to
// open.
class ImpressaoTelasTest : public test::TelaFicha {
protected:
    void SetUp() override
    {
        test::TelaFicha::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the fixture relies on what the base prepares.
        if (IsSkipped() || HasFatalFailure()) return;
        acessos.insert("P2D2R2");
        // The hook captures this, so it must not outlive the fixture; TearDown replaces it with an
        // empty one.
        ui_common::setExibeRelatorio([this](report::Report& r, const QString& titulo) {
            ++impressos;
            this->titulo = titulo;
            // The prepared lines are joined into one string, so assertions can search or count a
            // phrase wherever it falls in the report.
            texto = r.prepare().lines().join('\n');
        });
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        // The unit window is a process-wide service; left installed, it would answer for the tests
        // that run later.
        core::installService<core::SelecaoUnidade>(nullptr);
        test::TelaFicha::TearDown();
    }
    // Saves an entry of lawyer ANA dated today and returns its number. With tipoF 1 it becomes a
    // task with quantity 3. The unit is written straight to the row afterwards, since the update
    // needs the number that gravada returns.
    int insere(const QString& cliente, const QString& unidade = {}, int tipoF = 0)
    {
        FichaTempo f = test::fichaTeste("ANA", cliente, QDate::currentDate());
        f.tipoF = tipoF;
        if (tipoF == 1) f.quant = Currency(3);
        const int numero = gravada(f);
        db().exec("UPDATE Rirod_FichaT SET Unidade = :u WHERE Numero = :n", {{"u", unidade}, {"n", numero}});
        return numero;
    }
    // Opens the window and runs the search, so the print buttons have rows to work on. Gives null
    // when the window did not open, which callers assert first.
    TForm_ficha* listada()
    {
        TForm_ficha* w = abre(QStringLiteral("inicia(0, 0)"));
        if (w) w->Pesquisar();
        return w;
    }
    int impressos = 0;
    QString titulo;
    QString texto;
};

TEST_P(ImpressaoTelasTest, TheListingAsksForValuesOnlyOfWhoMaySeeThem)
{
    insere("C1");
    // One time entry and one task, so that both TOTAL TEMPO and TOTAL TAREFA have something to add
    // up.
    insere("C2", {}, 1);
    TForm_ficha* w = listada();
    ASSERT_TRUE(w);
    struct Caso {
        bool acesso;
        std::optional<ui::Answer> resposta;
        bool valores;
    };
    // Without P6R3D3 the question must not appear, so no answer is queued. With it, No prints the
    // same listing without values and Yes adds the value column.
    for (const Caso& c : {Caso{false, std::nullopt, false}, Caso{true, ui::Answer::No, false}, Caso{true, ui::Answer::Yes, true}}) {
        if (c.acesso) acessos.insert("P6R3D3");
        else acessos.remove("P6R3D3");
        // Clears the texts of the previous round; otherwise an earlier question would satisfy the
        // contains check below.
        prompts.clear();
        if (c.resposta) prompts.answer(*c.resposta);
        const int antes = impressos;
        ASSERT_TRUE(click(w, "btnImprimeR"));
        ASSERT_EQ(impressos, antes + 1);
        EXPECT_EQ(titulo, "RELATÓRIO DE FICHA TEMPO");
        EXPECT_EQ(prompts.texts().contains(" Deseja imprimir com valor(es)?"), c.acesso);
        EXPECT_EQ(texto.contains("Valor Hor/Unt"), c.valores) << texto.toStdString();
        EXPECT_TRUE(texto.contains("TOTAL TEMPO"));
        EXPECT_TRUE(texto.contains("TOTAL TAREFA"));
    }
    // Without the listing access nothing is printed.
    acessos.remove("P2D2R2");
    const int antes = impressos;
    // The click's own result is left unasserted; what counts is that the print counter stays put.
    click(w, "btnImprimeR");
    EXPECT_EQ(impressos, antes);
}

TEST_P(ImpressaoTelasTest, SeveralCurrenciesNeedTheCurrencyDialogBeforeAnyPrint)
{
    insere("C1");
    parametro("MultiplasMoedas");
    TForm_ficha* w = listada();
    ASSERT_TRUE(w);
    prompts.clear();
    for (const char* botao : {"btnImprimeR", "btnImprimeW"}) {
        ASSERT_TRUE(click(w, botao));
        // The test installs no currency dialog, so each button ends in the not-available message
        // instead of printing in an unconfirmed currency.
        EXPECT_EQ(prompts.lastText(), core::notAvailableMessage()) << botao;
    }
    EXPECT_EQ(impressos, 0);
}

TEST_P(ImpressaoTelasTest, TheUnitFooterIsRequiredAcrossUnitsAndTakenFromASingleOne)
{
    // The two addresses differ, so the street found in the footer tells which unit was used.
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, Endereco, Cidade) VALUES ('U1', 'Matriz', 'Rua Um', 'Recife'), "
              "('U2', 'Filial', 'Rua Dois', 'Natal')");
    parametro("UtilizaRodapeUnidade");
    insere("C1", "U1");
    const int outra = insere("C1", "U2");
    TForm_ficha* w = listada();
    ASSERT_TRUE(w);
    ASSERT_TRUE(click(w, "btnImprimeR"));
    EXPECT_EQ(impressos, 0);
    EXPECT_EQ(prompts.lastText(), MensagemUnidadeObrigatoria());
    // Both entries now share U1. The test does not search again, so the print has to notice the
    // change at the moment of the click.
    db().exec("UPDATE Rirod_FichaT SET Unidade = 'U1' WHERE Numero = :n", {{"n", outra}});
    ASSERT_TRUE(click(w, "btnImprimeR"));
    ASSERT_EQ(impressos, 1);
    EXPECT_TRUE(texto.contains("Rua Um")) << texto.toStdString();
    // Across units again, the unit chosen in the unit window signs the footer.
    db().exec("UPDATE Rirod_FichaT SET Unidade = 'U2' WHERE Numero = :n", {{"n", outra}});
    // Empties the window's footer unit, so that U2 can only come from the unit window installed
    // next and not from a value set earlier.
    w->defineUnidadeRodape({});
    core::installService<core::SelecaoUnidade>(std::make_shared<UnidadeFixa>("U2"));
    ASSERT_TRUE(click(w, "btnImprimeR"));
    ASSERT_EQ(impressos, 2);
    EXPECT_TRUE(texto.contains("Rua Dois")) << texto.toStdString();
}

TEST_P(ImpressaoTelasTest, TheReceiptPrintsTheCurrentEntryTwice)
{
    const int numero = insere("C1");
    TForm_ficha* w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    ASSERT_TRUE(w && w->fichaLida());
    ASSERT_TRUE(click(w, "btnImprimeF"));
    ASSERT_EQ(impressos, 1);
    // One report holds both copies: impressos is 1 while the hours line appears twice.
    EXPECT_EQ(texto.count("Numero de horas 01:30"), 2) << texto.toStdString();
    EXPECT_EQ(texto.count("Cliente Um"), 4); // the client line and the signature of each copy
}

TEST_P(ImpressaoTelasTest, TobrinSubTotalsEachClientCurrencyAndWordsTheReceipt)
{
    core::datamGer().setInstalacao(QStringLiteral("Tobrin"));
    db().exec("UPDATE Rirod_CliFor SET Moeda = 'US$' WHERE Codigo = 'C1'");
    // Two entries of 01:30 for the same client give the 03:00 expected in the US$ sub-total.
    insere("C1");
    const int numero = insere("C1");
    TForm_ficha* w = listada();
    ASSERT_TRUE(w);
    find<QCheckBox>(w, "chkSubTotalMoeda")->setChecked(true);
    for (const char* botao : {"btnImprimeR", "btnImprimeW"}) {
        const int antes = impressos;
        ASSERT_TRUE(click(w, botao));
        ASSERT_EQ(impressos, antes + 1) << botao;
        EXPECT_TRUE(texto.contains("C. Identif.")) << texto.toStdString();
        EXPECT_TRUE(texto.contains("Sub-Total Moeda: US$ 03:00")) << botao << "\n" << texto.toStdString();
    }
    // The receipt works on a single loaded entry, so the window is opened again by number and
    // fichaLida is checked before the click.
    w = abre(QStringLiteral("ProcuraNumero(%1)").arg(numero));
    ASSERT_TRUE(w && w->fichaLida());
    ASSERT_TRUE(click(w, "btnImprimeF"));
    EXPECT_EQ(texto.count("Cliente - Caso.: Cliente Um"), 2) << texto.toStdString();
}

TEST_P(ImpressaoTelasTest, TheReviewsInvoiceModelPrintsTheSelectionOfOneClient)
{
    const int a = insere("C1");
    const int b = insere("C1");
    insere("C2");
    TForm_ficha* host = abre(QStringLiteral("inicia(0, 0);revisao"));
    ASSERT_TRUE(host && host->revisaFT());
    host->Pesquisar();
    TForm_revisaFT* w = host->revisaFT();
    find<QComboBox>(w, "cmbModelo")->setCurrentText("Modelo de Fatura");
    // With an empty selection the model takes the whole list, which mixes C1 and C2, and is
    // refused for having distinct clients.
    w->seleciona({});
    ASSERT_TRUE(click(w, "btnRelatorio"));
    EXPECT_EQ(impressos, 0);
    EXPECT_EQ(prompts.lastText(), MensagemClientesDistintos());
    w->seleciona({a, b});
    ASSERT_TRUE(click(w, "btnRelatorio"));
    ASSERT_EQ(impressos, 1);
    EXPECT_TRUE(texto.contains("Fatura de Honorários Advocatícios")) << texto.toStdString();
    // Entries a and b are 01:30 each, three hours together, so 450,00 works out to 150,00 an hour.
    EXPECT_TRUE(texto.contains("Sub Total R$ 450,00")) << texto.toStdString();
    // The standard model lists every row.
    find<QComboBox>(w, "cmbModelo")->setCurrentText("Modelo Padrão");
    ASSERT_TRUE(click(w, "btnRelatorio"));
    ASSERT_EQ(impressos, 2);
    // Cliente Dois is outside the selection {a, b}, which is still set, so its presence shows that
    // this model ignores the selection.
    EXPECT_TRUE(texto.contains("Cliente Dois"));
    EXPECT_TRUE(texto.contains("Listagem de Fichas Tempo/Tarefas"));
}

// TEST_P bodies run only through an instantiation, which supplies their parameter.
LAVRIX_INSTANTIATE_DB_TEST(ImpressaoTelasTest);

} // namespace
