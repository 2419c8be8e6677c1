// The city NFS-e wizard driven through its controls on both engines, the
// city objects replaced by recording doubles and the invoice register by a
// record set of its own: the offers by city and mode, the grid sharing the
// register's rows, current row and selection, the step-2 refusal, step 3's
// fields and default names, the cancel refused in "Oficial", the print boxes
// and the print from the register's order and city, the progress maxima,
// and a Belo Horizonte send of 12 invoices to the end of processing.
#include "core/datamodule/tdatam_ger.h"
#include "nfse_transmission/data/notaswizardnfse.h"
#include "nfse_transmission/rules/processamentowizardnfse.h"
#include "nfse_transmission/screens/tform_nfse_wizard.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/grids/bindgrid.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace lavrix::test {
namespace {

// The progress bar as each consult or batch found it: "maximum/value".
class SessaoBHTela : public SessaoNFSeBH {
public:
    // Keeps references to the caller's lists, so the calls of several sessions gather in the same
    // place, and the lists must outlive each session.
    SessaoBHTela(QStringList& c, QStringList& progressos, QProgressBar* barra) : m_c(c), m_p(progressos), m_barra(barra) {}
    // Stands for pressing a button of the city screen: it notes the data the processing had set by
    // then, talks to no service and leaves a fixed answer.
    bool pressiona(BotaoNFSeBH b) override
    {
        if (b == BotaoNFSeBH::XMLRecepcionarLote) m_c << QStringLiteral("lote ") + notas.join(QLatin1Char(';'));
        if (b == BotaoNFSeBH::RecepcionarLoteRps) m_c << QStringLiteral("envia %1 %2").arg(homologacao).arg(url);
        if (b == BotaoNFSeBH::DadosConsultarSituacaoLote) m_c << QStringLiteral("protocolo ") + protocolo;
        if (b == BotaoNFSeBH::DadosConsultarNFSeRPS) m_c << QStringLiteral("rps ") + numRps;
        // The bar is noted for building a batch and for the two consultations but not for the
        // sending, so one batch adds two calls and a single progress entry.
        if (b == BotaoNFSeBH::XMLRecepcionarLote || b == BotaoNFSeBH::DadosConsultarSituacaoLote ||
            b == BotaoNFSeBH::DadosConsultarNFSeRPS)
            m_p << QStringLiteral("%1/%2").arg(m_barra->maximum()).arg(m_barra->value());
        // Set at every press, whichever button it was, so the answer box can be compared with a
        // known line per batch.
        respostaFormatada = {QStringLiteral("Lote recebido")};
        // Reports success each time; these tests therefore follow the path on which every step
        // goes through.
        return true;
    }

private:
    QStringList& m_c;
    QStringList& m_p;
    // Read at the moment of each press, which is how the test sees values that the bar has already
    // left when processing ends.
    QProgressBar* m_barra;
};

// The invoice register as the wizard sees it: its record set over
// Rirod_NotaF, a selection, an order box and the narrowing to a city.
class RegistroTeste : public ui_common::RegistroNotasNFSe {
public:
    // Opens the full list at once, so the rows have to be in the table before the object is made.
    explicit RegistroTeste(db::Database db) { rs.setDatabase(db); abre(); }
    // Without a city the list is complete, with one it is narrowed. Sorting by id_nf keeps the
    // order of insertion, so in the full list row 0 is invoice 1 and row 11 is invoice 12; the
    // tests count on this offset of one.
    void abre(std::optional<int> cidade = {})
    {
        // The set is closed before its statement is exchanged; it is still active when a test
        // reopens it or narrows it to a city.
        if (rs.isActive()) rs.close();
        rs.setSql(cidade ? QStringLiteral("SELECT * FROM Rirod_NotaF WHERE Cidade_NFSe = :c ORDER BY id_nf")
                         : QStringLiteral("SELECT * FROM Rirod_NotaF ORDER BY id_nf"));
        // Removes the city parameter of an earlier narrowed opening, which the complete statement
        // does not have.
        rs.clearParams();
        if (cidade) rs.setParam(QStringLiteral("c"), *cidade);
        rs.open();
    }
    // Returns the set itself and not a copy, so the wizard's grid and the register move the same
    // current row.
    db::RecordSet& notas() override { return rs; }
    QList<int> selecionadas() const override { return sel; }
    void seleciona(const QList<int>& linhas) override { sel = linhas; }
    int ordemImpressao() const override { return ordem; }
    // Notes the request before narrowing, so a test can tell that it was made at all and with
    // which city.
    void filtraCidade(int cidade) override
    {
        filtros << cidade;
        abre(cidade);
    }
    // Just counts the calls; the rows are not read again.
    void atualiza() override { ++atualizacoes; }

    db::RecordSet rs;
    // Row positions from 0, not invoice numbers.
    QList<int> sel;
    int ordem = 0;
    QList<int> filtros;
    int atualizacoes = 0;
};

// Gives each test twelve invoices, a register over them and a wizard whose outward effects (city
// session, saved answers, printing) are replaced by recorders or by nothing.
class TelaWizardNFSe : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // Invoice 3 issued in production, 4 in homologation, 12 of Nova Lima.
        QStringList valores;
        // Arg(i) fills both places of %1, the number and the name. Invoice 3 has the NFS-e number
        // 500 and no homologation mark, invoice 4 has the mark, and invoice 12 is the one of city
        // 2, so a full list has 12 rows and the list of city 1 has 11.
        for (int i = 1; i <= 12; ++i)
            valores << QStringLiteral("('%1', 'C1', 'Cliente %1', 10, 0, %2, %3, %4)")
                           .arg(i)
                           .arg(i == 3 ? QStringLiteral("'500'") : QStringLiteral("NULL"))
                           .arg(i == 4 ? QStringLiteral("1") : QStringLiteral("NULL"))
                           .arg(i == 12 ? 2 : 1);
        db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Numero_NFSe, rps_Homologacao, "
                                 "Cidade_NFSe) VALUES ") +
                  valores.join(QLatin1Char(',')));
        // Made after the insert because its constructor opens the query.
        registro = std::make_unique<RegistroTeste>(db());
    }
    void TearDown() override
    {
        // The installation profile lives in the shared data module, so a test that sets it would
        // otherwise pass it on to the next one.
        core::datamGer().setInstalacao({});
        ScreenTest::TearDown();
    }

    // Opens a wizard on the fixture's register. The replacements are put in place before it is
    // shown, so nothing done on screen can reach the real session or print.
    TForm_NFSe_Wizard* abre(const QString& cidade, const QString& modo = {})
    {
        auto* w = new TForm_NFSe_Wizard;
        w->defineRegistro(registro.get());
        w->inicia(cidade, modo);
        // A factory and not a ready session, since processing creates its own. The bar is looked
        // up when the factory runs.
        w->processamento.criaBH = [this, w] { return std::make_unique<SessaoBHTela>(chamadas, progressos, w->progresso); };
        // Does nothing, so the answers received leave no file behind.
        w->processamento.gravaRetorno = [](const QString&, const QString&) {};
        w->imprimeNotas = [this](const ImpressaoWizardNFSe& i) { impressoes << i; };
        // Counts the integrity analysis as done, so it does not mix into the other tests. The one
        // about the analysis sets this back to false.
        w->IntegridadeVerificada = true;
        return show(w);
    }

    // To step 2 with the operation chosen.
    void passo2(TForm_NFSe_Wizard* w, OperacaoWizardNFSe op)
    {
        // An ASSERT in here leaves this helper and not the calling test, which would then go on
        // and fail at its next check.
        w->radios.value(op)->setChecked(true);
        ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso1")));
        ASSERT_EQ(w->paginas->currentWidget(), w->tabPasso2);
    }

    // Takes row positions from 0: in the full list, {1, 3} marks invoices 2 and 4.
    static void seleciona(TForm_NFSe_Wizard* w, const QList<int>& linhas) { ui_common::selecionaLinhas(w->gridNotas, linhas); }
    static int linhasGrade(TForm_NFSe_Wizard* w) { return w->gridNotas->gridModel()->recordCount(); }

    // The wizard gets a plain pointer to it; ownership stays with the fixture, which lets a test
    // look at the register after using the screen.
    std::unique_ptr<RegistroTeste> registro;
    QStringList chamadas, progressos;
    QList<ImpressaoWizardNFSe> impressoes;
};

// Without a mode the city decides how many operations are offered and none is chosen. With a mode
// the one operation is offered and already chosen, so the next step is open at once.
TEST_P(TelaWizardNFSe, OffersFollowCityAndMode)
{
    struct Caso {
        QString cidade, modo;
        // Counted over the radio buttons: 7 for city 1, 5 for city 2, 0 for city 3 and 1 whenever
        // a mode is given.
        int habilitadas;
        OperacaoWizardNFSe escolhida;
    };
    for (const Caso& c : QList<Caso>{{"1", "", 7, OperacaoWizardNFSe::Nenhuma},
                                     {"2", "", 5, OperacaoWizardNFSe::Nenhuma},
                                     {"3", "", 0, OperacaoWizardNFSe::Nenhuma},
                                     {"1", "cancelar", 1, OperacaoWizardNFSe::Cancelamento},
                                     {"2", "imprimir", 1, OperacaoWizardNFSe::Impressao}}) {
        TForm_NFSe_Wizard* w = abre(c.cidade, c.modo);
        int habilitadas = 0;
        for (QRadioButton* r : w->radios) habilitadas += r->isEnabled();
        EXPECT_EQ(habilitadas, c.habilitadas) << c.cidade.toStdString() << c.modo.toStdString();
        EXPECT_EQ(w->operacao(), c.escolhida);
        // The mode is used up by the opening and must not remain to affect a later return to step
        // 1.
        EXPECT_TRUE(w->ModoAbertura.isEmpty());
        EXPECT_EQ(isEnabled(w, QStringLiteral("btnProximoPasso1")), c.escolhida != OperacaoWizardNFSe::Nenhuma);
        // Greyed operations come with their reason.
        auto* motivo = w->findChild<QLabel*>(QStringLiteral("lblMotivoOperacoes"));
        ASSERT_NE(motivo, nullptr);
        // Asks for the label's own hidden flag, which does not depend on whether its parents are
        // on screen.
        EXPECT_EQ(!motivo->isHidden(), c.habilitadas < 7) << c.cidade.toStdString() << c.modo.toStdString();
        // The text about the option per unit belongs to the city that offers nothing; the other
        // restricted cases must show a different reason.
        EXPECT_EQ(motivo->text().contains(QStringLiteral("\"Utiliza NFSe por Unidade\"")), c.habilitadas == 0);
        w->close();
    }
}

// The grid works on the register's own rows, so marks and current row have to travel in both
// directions, from the register when the wizard opens and back to it after each change.
TEST_P(TelaWizardNFSe, TheGridIsTheRegistersRecordSet)
{
    // The register lists only Belo Horizonte's invoices and has two marked.
    registro->abre(1);
    // Set before the wizard exists, to see that opening and entering step 2 keep the marks of the
    // register.
    registro->rs.setRow(5);
    registro->sel = {1, 5};
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    passo2(w, OperacaoWizardNFSe::ConsultaLote);
    // Eleven and not twelve: invoice 12 is left out by the narrowing to city 1, and the wizard
    // does not widen the list.
    EXPECT_EQ(linhasGrade(w), 11);
    EXPECT_EQ(ui_common::linhasSelecionadas(w->gridNotas), (QList<int>{1, 5}));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnProximoPasso2")));
    // A selection made in the wizard is the register's, and so is its current row.
    seleciona(w, {0, 7, 8});
    EXPECT_EQ(registro->sel, (QList<int>{0, 7, 8}));
    // Moving the current row replaces the three marks by that single row. Row 9 is invoice 10,
    // which is why step 3 lists one invoice, '10'.
    w->gridNotas->setCurrent(w->gridNotas->gridModel()->index(9, 0));
    EXPECT_EQ(registro->rs.row(), 9);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    EXPECT_EQ(w->lblQuantidade->text(), QStringLiteral("Notas Selecionadas - Quantidade: 1 nota(s)"));
    EXPECT_EQ(w->memNotas->toPlainText(), QStringLiteral("'10'"));

    // Without a marked row the register's current invoice is taken.
    registro->sel.clear();
    // With no marks the current row decides: row 2 becomes the selection, both in the grid and in
    // the register.
    registro->rs.setRow(2);
    TForm_NFSe_Wizard* outro = abre(QStringLiteral("1"), QStringLiteral("cancelar"));
    passo2(outro, OperacaoWizardNFSe::Cancelamento);
    EXPECT_EQ(ui_common::linhasSelecionadas(outro->gridNotas), QList<int>{2});
    EXPECT_EQ(registro->sel, QList<int>{2});
}

TEST_P(TelaWizardNFSe, IssuedInvoicesAreRefusedForSending)
{
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    passo2(w, OperacaoWizardNFSe::EnvioLote);
    ASSERT_EQ(linhasGrade(w), 12);
    // Rows 1 and 2 are invoices 2 and 3. Invoice 3 already has number 500, and one issued invoice
    // is enough to refuse the whole selection.
    seleciona(w, {1, 2});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    EXPECT_TRUE(prompts.lastText().startsWith(QStringLiteral("Foram selecionadas notas que já foram enviadas para a prefeitura")));
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso2);
    // Invoice 4 is issued in homologation: it may go again.
    seleciona(w, {1, 3});
    // Accepted because the marks are now invoices 2 and 4.
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso3);
    EXPECT_EQ(w->lblQuantidade->text(), QStringLiteral("Notas Selecionadas - Quantidade: 2 nota(s)"));
    // Asked for after the screen has filled in its names, and still the same number, so proposing
    // a file name does not use one up.
    const QString n = QString::number(ProximoLoteArquivosWizard(db()));
    EXPECT_TRUE(w->edtNomeXML->text().endsWith(QStringLiteral("/Lote_") + n + QStringLiteral(".XML"))) << w->edtNomeXML->text().toStdString();
    EXPECT_TRUE(w->edtNomeXMLRecebido->text().endsWith(QStringLiteral("/Resposta_Lote_") + n + QStringLiteral(".XML")));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnProximoPasso3")));
}

// Goes through the three conditions in order: one marked invoice, a cancellation code and, in the
// official environment, an invoice issued there.
TEST_P(TelaWizardNFSe, CancelInOfficialNeedsAnOfficiallyIssuedInvoice)
{
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"), QStringLiteral("cancelar"));
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso1")));
    EXPECT_EQ(w->lblInstrucao->text(), QStringLiteral("Marque a nota a ser cancelada."));
    seleciona(w, {3, 4});
    // Two marks keep the button disabled, since a cancellation takes one invoice at a time.
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnProximoPasso2")));
    // Row 3 is invoice 4, the one marked as homologation, so it passes the selection and fails
    // later at the environment.
    seleciona(w, {3});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    // Still disabled because no cancellation code has been chosen yet.
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnProximoPasso3")));
    w->edtCodigoCancelamento->setCurrentIndex(2);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso3")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A nota selecionada ainda não foi enviada oficialmente para a prefeitura, portanto, "
                                                 "não pode ser cancelada em ambiente oficial."));
    // The refusal keeps the user on step 3, where the environment can be changed.
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso3);
}

// The address box depends on the operation and the e-mail box on both operation and profile, so
// the table crosses them. Printing ends at step 2, which explains the button text "Confirma".
TEST_P(TelaWizardNFSe, PrintBoxesFollowTheOperationAndProfile)
{
    struct Caso {
        OperacaoWizardNFSe op;
        QString perfil;
        bool endereco, email;
        QString botao;
    };
    for (const Caso& c : QList<Caso>{{OperacaoWizardNFSe::Impressao, "", true, false, "Confirma"},
                                     {OperacaoWizardNFSe::Impressao, "Yelvar", true, true, "Confirma"},
                                     {OperacaoWizardNFSe::EnvioLote, "Yelvar", false, true, "Próximo passo"},
                                     {OperacaoWizardNFSe::Cancelamento, "", false, false, "Próximo passo"}}) {
        // Set before the wizard is made, so the screen opens under the profile of the case.
        core::datamGer().setInstalacao(c.perfil);
        TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
        passo2(w, c.op);
        const std::string caso = c.perfil.toStdString() + " " + std::to_string(int(c.op));
        EXPECT_EQ(w->chkImpEnderecoCob->isVisible(), c.endereco) << caso;
        EXPECT_EQ(w->chkEnviaEmail->isVisible(), c.email) << caso;
        EXPECT_EQ(w->btnProximoPasso2->text(), c.botao) << caso;
        // The e-mail box only with exactly one marked invoice.
        seleciona(w, {0, 1});
        EXPECT_FALSE(w->chkEnviaEmail->isEnabled()) << caso;
        seleciona(w, {1});
        // With a single mark the box is enabled exactly where the profile and operation show it.
        EXPECT_EQ(w->chkEnviaEmail->isEnabled(), c.email) << caso;
        // Back to step 1 and another operation: the address box goes.
        ASSERT_TRUE(click(w, QStringLiteral("btnAnteriorPasso2")));
        // The same screen is used again, so anything shown for the first operation has to be
        // withdrawn when another is chosen.
        passo2(w, OperacaoWizardNFSe::ConsultaSituacaoLote);
        EXPECT_FALSE(w->chkImpEnderecoCob->isVisible()) << caso;
        w->close();
    }
    core::datamGer().setInstalacao(QStringLiteral("Yelvar"));
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    passo2(w, OperacaoWizardNFSe::Impressao);
    prompts.clear();
    // Uses click() because setChecked() does not emit clicked, and the warning is expected from a
    // user's click.
    w->chkEnviaEmail->click();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Certifique-se que o arquivo XML contenha apenas informações do respectivo cliente."));
}

// A print first compares the city of the marked invoices with the wizard's, then narrows the
// register and prints in its order. A refusal must leave the register as it was.
TEST_P(TelaWizardNFSe, PrintNarrowsTheRegisterToTheCityInItsOrder)
{
    // Under this profile the e-mail box is offered when printing, which the second half needs.
    core::datamGer().setInstalacao(QStringLiteral("Yelvar"));
    registro->ordem = 2;  // "Data"
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    passo2(w, OperacaoWizardNFSe::Impressao);
    // Nova Lima's invoice 12 in Belo Horizonte's wizard: refused, nothing narrowed.
    seleciona(w, {11});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Foi identificado notas com municípios diferentes, não é possível emitir o relatório !"));
    EXPECT_TRUE(impressoes.isEmpty());
    // Checked apart from the prints: narrowing before the comparison would change the register's
    // list even for a refused print.
    EXPECT_TRUE(registro->filtros.isEmpty());

    // Row 6 is invoice 7.
    seleciona(w, {6});
    w->chkImpEnderecoCob->setChecked(true);
    w->chkEnviaEmail->setChecked(true);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    ASSERT_EQ(impressoes.size(), 1);
    EXPECT_EQ(impressoes[0].cidade, 1);
    EXPECT_EQ(impressoes[0].notas, QStringList{QStringLiteral("7")});
    EXPECT_EQ(impressoes[0].ordem, 2);
    EXPECT_EQ(w->OrdemImpressao, 2);
    EXPECT_TRUE(impressoes[0].enderecoCobranca);
    EXPECT_TRUE(impressoes[0].enviaEmail);
    // The register now lists the city's invoices, the printed one still marked.
    EXPECT_EQ(registro->filtros, QList<int>{1});
    EXPECT_EQ(linhasGrade(w), 11);
    // Narrowing reopens the set and would lose the marks, so the printed invoice has to be found
    // and marked again. It is identified by its number and not by its row.
    EXPECT_EQ(w->tabPasso2->selecao().value(0).numero, QStringLiteral("7"));
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso2);

    // Nova Lima's wizard prints through Nova Lima's print.
    registro->abre();
    // The register was reopened in full just before, otherwise row 11 would not exist in a list
    // narrowed to eleven rows.
    TForm_NFSe_Wizard* nl = abre(QStringLiteral("2"), QStringLiteral("imprimir"));
    ASSERT_TRUE(click(nl, QStringLiteral("btnProximoPasso1")));
    seleciona(nl, {11});
    ASSERT_TRUE(click(nl, QStringLiteral("btnProximoPasso2")));
    ASSERT_EQ(impressoes.size(), 2);
    EXPECT_EQ(impressoes[1].cidade, 2);
    EXPECT_EQ(impressoes[1].notas, QStringList{QStringLiteral("12")});
    // The address box ticked in the first wizard must not carry over to this one.
    EXPECT_FALSE(impressoes[1].enderecoCobranca);
    EXPECT_EQ(linhasGrade(nl), 1);
}

TEST_P(TelaWizardNFSe, BatchConsultProgressFollowsTheProtocolText)
{
    // Three protocols of 24 characters: "'…','…','…'" is 80 long, 80 div 27 + 1 = 3.
    for (int i = 5; i <= 7; ++i)
        db().exec(QStringLiteral("UPDATE Rirod_NotaF SET protocolo_numero = :p WHERE Numero = :n"),
                  {{QStringLiteral("p"), QStringLiteral("%1").arg(i, 24, 10, QLatin1Char('0'))}, {QStringLiteral("n"), QString::number(i)}});
    // The set was opened in SetUp, so it is opened again to hold the protocols just stored.
    registro->abre();
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    passo2(w, OperacaoWizardNFSe::ConsultaLote);
    seleciona(w, {4, 5, 6});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    // Three protocols of 24 characters with two quotes each are 78, and two commas make 80. The
    // whole division 80 / 27 gives 2, plus 1 gives the maximum of 3.
    EXPECT_EQ(w->edtProtocolo->text().size(), 80);
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso3")));
    ASSERT_TRUE(click(w, QStringLiteral("btnConfirma")));
    // Each consultation finds the bar before its own step, so the values run from 0 to 2. At the
    // end the bar goes back to 0.
    EXPECT_EQ(progressos, (QStringList{"3/0", "3/1", "3/2"}));
    EXPECT_EQ(w->progresso->value(), 0);
}

// Only invoices 1 and 2 are sent without a number, so two consultations are made, while the
// maximum of the bar is the 12 rows of the register.
TEST_P(TelaWizardNFSe, IntegrityAnalysisStepsOncePerRegisterRow)
{
    // Invoices 1 and 2 went to the city hall and came back without a number.
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_Enviada = 1, rps_NumRPS = Numero, rps_numero = 9 WHERE Numero IN ('1', '2')"));
    registro->abre();
    // Marks rows that the analysis does not concern, to see that its passage through the register
    // leaves them alone.
    registro->sel = {3, 4};
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    w->IntegridadeVerificada = false;
    // Accepts the analysis in advance; the question comes while the timer's method runs.
    prompts.answer(ui::Answer::Yes);
    // Called directly, so the test does not wait for the timer.
    w->Timer1Timer();
    // The register's marks survive the analysis' refreshes.
    EXPECT_EQ(registro->sel, (QList<int>{3, 4}));
    EXPECT_EQ(ui_common::linhasSelecionadas(w->gridNotas), (QList<int>{3, 4}));
    EXPECT_EQ(chamadas, (QStringList{"rps 1", "rps 2"}));
    // Here the step comes before the consultation, unlike the consultation by protocol, so the
    // first value is 1 and not 0.
    EXPECT_EQ(progressos, (QStringList{"12/1", "12/2"}));
    EXPECT_EQ(w->progresso->value(), 0);
    // The analysis brings the user to the last page without passing steps 2 and 3.
    EXPECT_EQ(w->paginas->currentWidget(), w->tabPasso4);
    EXPECT_TRUE(w->btnFechar->isEnabled());
    EXPECT_EQ(w->btnFechar->text(), QStringLiteral("Fechar"));
    // The pass over the rows moves the register's current row and has to return it to the first.
    EXPECT_EQ(registro->rs.row(), 0);
}

TEST_P(TelaWizardNFSe, BeloHorizonteSendRunsToTheEnd)
{
    TForm_NFSe_Wizard* w = abre(QStringLiteral("1"));
    passo2(w, OperacaoWizardNFSe::EnvioLote);
    // Row 2 is left out because invoice 3 is already issued and would stop the selection at step
    // 2. Eleven invoices remain, more than the first batch takes.
    seleciona(w, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso2")));
    w->rbHomologacao->setChecked(true);
    // Setting the button from code emits no click, so the handler is called by hand to update the
    // address.
    w->rgHomologOficialClick();
    EXPECT_EQ(w->lblURL->text(), QStringLiteral("URL do ambiente de homologação"));
    ASSERT_TRUE(click(w, QStringLiteral("btnProximoPasso3")));
    ASSERT_TRUE(click(w, QStringLiteral("btnConfirma")));
    // Two batches with one building and one sending each.
    ASSERT_EQ(chamadas.size(), 4);
    // The first batch takes ten invoices, 1, 2 and 4 to 11; the eleventh, invoice 12, goes alone
    // in the second.
    EXPECT_EQ(chamadas[0], QStringLiteral("lote 1;2;4;5;6;7;8;9;10;11"));
    // The 1 is the homologation flag as the session received it, which shows that the choice on
    // step 3 reaches the sending.
    EXPECT_TRUE(chamadas[1].startsWith(QStringLiteral("envia 1 https://")));
    EXPECT_EQ(chamadas[2], QStringLiteral("lote 12"));
    // Eleven invoices: the maximum is 12, each batch built after its invoices' steps.
    EXPECT_EQ(progressos, (QStringList{"12/10", "12/11"}));
    // One line per batch: the second answer is added below the first and does not replace it.
    EXPECT_EQ(w->memResposta->toPlainText(), QStringLiteral("Lote recebido\nLote recebido"));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado. Leia as informações retornadas pelo serviço."));
    EXPECT_TRUE(w->btnFechar->isVisible());
    EXPECT_FALSE(w->btnConfirma->isVisible());
    // The register is refreshed once for the whole run, not once per batch.
    EXPECT_EQ(registro->atualizacoes, 1);
}

// Runs the suite on the database engines given by the macro; the TEST_P cases have no parameter
// without it.
LAVRIX_INSTANTIATE_DB_TEST(TelaWizardNFSe);

} // namespace
} // namespace lavrix::test
