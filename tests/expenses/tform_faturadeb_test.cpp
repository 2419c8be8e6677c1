// The reimbursement invoicing screen through its controls: the paid-only box
// locked by the settings, two marked rows restricting the groups and the
// list (one restricts nothing), the balance mode's groups, billing another
// client and its question.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "core/serviceregistry.h"
#include "expenses/screens/impressaofaturadeb.h"
#include "expenses/screens/impressaofaturadebtela.h"
#include "expenses/screens/layoutsdespesafaturadeb.h"
#include "expenses/screens/layoutsdespesatela.h"
#include "expenses/screens/panels/painelcancelafaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "platform/report/bandedreport.h"
#include "platform/report/datasource.h"
#include "ui_common/reports/relatorios.h"

#include <QFileInfo>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include "billing/screens/registrofatcpr.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"
#include "ui_common/listarestrita.h"
#include <QScopeGuard>
#include "expensesfixture.h"
#include "telafaturadebfixture.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QSignalBlocker>
#include <functional>
#include "core/routines/verificacoes.h"

using namespace lavrix;

namespace {

class TelaFaturaDebTest : public test::TelaFaturaDebFixture {
protected:
    void SetUp() override
    {
        TelaFaturaDebFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao) VALUES ('C1', 'Um', 'Um SA'), ('C2', 'Dois', 'Dois SA')");
        db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, Setor, ValorT, DebPago) VALUES "
                  "(1, 'C1', 'ANA', :d, 0, 'S1', 400, 'N'), (2, 'C1', 'ANA', :d, 0, 'S2', 300, 'S'), "
                  "(3, 'C1', 'ANA', :d, 0, 'S2', 300, 'N')",
                  {{"d", QDate(2026, 3, 10).startOfDay()}});
    }
    // The screen searched with client C1 in March; `filtros` types more.
    expenses::TForm_FaturaDeb* abre(const QList<QPair<const char*, QString>>& filtros = {})
    {
        return procura([&](expenses::TForm_FaturaDeb* w) {
            for (const auto& [campo, texto] : filtros) type(w, campo, texto);
        });
    }
    static void marca(expenses::TForm_FaturaDeb* w, int linha)
    {
        QAbstractItemView* v = w->DBGrid1->view();
        v->selectionModel()->select(v->model()->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QStringList totais(const expenses::TForm_FaturaDeb* w)
    {
        QStringList r;
        for (const auto& g : w->grupos()) r << g.setor + "=" + g.total.toString();
        return r;
    }
};

TEST_P(TelaFaturaDebTest, DuasLinhasMarcadasRestringemGruposELista)
{
    auto* w = abre();
    ASSERT_EQ(w->StatusBar1Panel2->text(), "3");
    marca(w, 0);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(totais(w), (QStringList{"S1=400.00", "S2=600.00"}));
    EXPECT_TRUE(w->NumerosRestritos.isEmpty());

    marca(w, 2);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(totais(w), (QStringList{"S1=400.00", "S2=300.00"}));
    EXPECT_EQ(w->NumerosRestritos, (QList<int>{1, 3}));
    EXPECT_EQ(w->StatusBar1Panel2->text(), "2");
    EXPECT_EQ(w->Edit5->text().trimmed(), "700,00");
    EXPECT_TRUE(w->BitBtn2->isEnabled());

    // A new search lifts the restriction; a discount closes the groups.
    ASSERT_TRUE(click(w, "SpeedButton3"));
    EXPECT_EQ(w->StatusBar1Panel2->text(), "3");
    ASSERT_TRUE(click(w, "BitBtn1"));
    type(w, "Edit6", "100");
    EXPECT_TRUE(w->grupos().empty());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(w->Edit8->text().trimmed(), "900,00");
}

TEST_P(TelaFaturaDebTest, TotaisDaCapaPorContaDoCliente)
{
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Descricao, Ativo) VALUES "
              "('C1', 'A1', 'Conta Beta', 'S'), ('C1', 'A2', 'Conta Alfa', 'S'), ('C2', 'A1', 'Outra', 'S')");
    db().exec("UPDATE Rirod_Debite SET PRConta = CASE Numero WHEN 1 THEN 'A1' WHEN 2 THEN 'A2' ELSE NULL END");
    const auto capa = [](const expenses::TForm_FaturaDeb* w) {
        QStringList r;
        for (const auto& t : w->totaisCapa()) r << t.descricao + "=" + t.total.toString();
        return r;
    };
    auto* w = abre();
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(capa(w), (QStringList{"=300.00", "Conta Alfa=300.00", "Conta Beta=400.00"}));
    // Two marked rows: the cover holds only the expenses invoiced.
    marca(w, 0);
    marca(w, 1);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(capa(w), (QStringList{"Conta Alfa=300.00", "Conta Beta=400.00"}));
    type(w, "Edit6", "10");
    EXPECT_TRUE(w->totaisCapa().empty());
}

TEST_P(TelaFaturaDebTest, ModoSaldoFaturaOSaldoDisponivel)
{
    db().exec("UPDATE Rirod_Default_ SET TransConta = 1");
    core::datamGer().RefreshSistema();
    auto* w = show(new expenses::TForm_FaturaDeb(nullptr));
    w->FaturaPorSaldo = true;
    w->SaldoDisponivel = Currency(600);
    db().exec("UPDATE Rirod_Debite SET ValorFaturar = ValorT");
    ASSERT_TRUE(w->inicia(9));
    type(w, "Editraz", "C1");
    type(w, "MaskEdit1", "01032026");
    type(w, "MaskEdit2", "31032026");
    type(w, "MaskEdit3", "10042026");
    type(w, "MaskEdit4", "10042026");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(totais(w), (QStringList{"S1=240.00", "S2=360.00"}));
    EXPECT_EQ(w->TotalBruto, Currency(600));
}

TEST_P(TelaFaturaDebTest, SomentePagosTravadoPelaConfiguracao)
{
    db().exec("UPDATE Rirod_Default_ SET Fat_Deb_Pg_cx = 1");
    core::datamGer().RefreshSistema();
    auto* w = abre();
    EXPECT_TRUE(w->filtros->CkJapago->isChecked());
    EXPECT_FALSE(w->filtros->CkJapago->isEnabled());
    EXPECT_EQ(w->StatusBar1Panel2->text(), "1");
}

TEST_P(TelaFaturaDebTest, FaturarParaOutroCliente)
{
    auto* w = abre();
    w->filtros->Ck_fatOutrocli->setChecked(true);
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Campo Gerar CPR para o Cliente deve estar preenchido.");
    type(w, "Edit7", "C9");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Cliente a Faturar não encontrado na base de clientes.");
    w->filtros->Edit7->setText("C2");
    ASSERT_TRUE(click(w, "SpeedButton3"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(prompts.lastText(), "Você optou por emitir a fatura para um cliente diferente dos debites, confirma?");
    EXPECT_TRUE(w->grupos().empty());
    EXPECT_TRUE(w->debites().empty());
    ASSERT_TRUE(click(w, "SpeedButton3"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn1"));
    EXPECT_EQ(totais(w), (QStringList{"S1=400.00", "S2=600.00"}));
    EXPECT_EQ(w->grupos().front().cliente, "C2");
}

// The print options as a table: what one change does to the others.
TEST_P(TelaFaturaDebTest, OpcoesDeImpressaoSeTravam)
{
    auto* w = show(new expenses::TForm_FaturaDeb(nullptr));
    ASSERT_TRUE(w->inicia(1));
    expenses::PainelFiltrosFaturaDeb* f = w->filtros;
    const auto visivel = [w](QWidget* x) { return x->isVisibleTo(w); };
    struct Caso {
        const char* nome;
        std::function<void()> muda;
        std::function<bool()> confere;
    };
    const Caso casos[] = {
        {"Usar Datas", [&] { f->udata->setChecked(false); },
         [&] { return !f->MaskEdit1->isEnabled() && !f->MaskEdit2->isEnabled(); }},
        {"Usar Datas de novo", [&] { f->udata->setChecked(true); }, [&] { return f->MaskEdit1->isEnabled(); }},
        {"Faturar por grupo",
         [&] { f->chbAgrupaClientes->setChecked(true); },
         [&] {
             return visivel(f->dblGrupoEconomico) && visivel(f->edtGrupoTrabalho) && !visivel(f->Ck_fatOutrocli);
         }},
        {"Somente pagos a Adv.",
         [&] {
             f->cbAgrupaConta->setChecked(true);
             f->CkJapago->setChecked(true);
         },
         [&] { return !f->chbAgrupaClientes->isChecked() && !f->cbAgrupaConta->isChecked(); }},
        {"Faturar para outro cliente",
         [&] {
             f->Ck_fatOutrocli->setChecked(true);
             f->Edit7->setText("C2");
         },
         [&] { return visivel(f->Edit7) && !visivel(f->chbAgrupaClientes) && !visivel(f->cbAgrupaConta); }},
        {"Faturar para outro cliente desmarcado", [&] { f->Ck_fatOutrocli->setChecked(false); },
         [&] { return !visivel(f->Edit7) && f->Edit7->text().isEmpty() && visivel(f->cbAgrupaConta); }},
        {"Agrupar por Conta Ident.",
         [&] {
             f->cbAgrupaPasta->setChecked(true);
             f->cbAgrupaConta->setChecked(true);
         },
         [&] {
             return !f->cbAgrupaPasta->isChecked() && !visivel(f->cbAgrupaPasta) && visivel(f->cbQuebraConta) &&
                    f->cbQuebraConta->isChecked() && !f->cbPastaRelacionada->isEnabled();
         }},
        {"Agrupar por Número da Pasta",
         [&] {
             f->cbAgrupaConta->setChecked(false);
             f->cbAgrupaPasta->setChecked(true);
         },
         [&] { return !visivel(f->cbAgrupaConta) && !visivel(f->cbQuebraConta) && !f->cbPastaRelacionada->isEnabled(); }},
        {"Agrupar por Número da Pasta desmarcado", [&] { f->cbAgrupaPasta->setChecked(false); },
         [&] { return visivel(f->cbAgrupaConta) && f->cbPastaRelacionada->isEnabled(); }},
        {"Exibir número Debite/FT", [&] { w->cbExibeNumero->setChecked(true); },
         [&] { return !f->cbPastaRelacionada->isEnabled(); }},
        {"Exibir número Debite/FT desmarcado", [&] { w->cbExibeNumero->setChecked(false); },
         [&] { return f->cbPastaRelacionada->isEnabled() && !f->cbOutraParte->isEnabled(); }},
        {"Agrupar por Pasta Relacionada depois de Exibir número",
         [&] {
             {
                 const QSignalBlocker b(w->cbExibeNumero);
                 w->cbExibeNumero->setChecked(true);
             }
             f->cbPastaRelacionada->setChecked(true);
         },
         [&] {
             return !w->cbExibeNumero->isChecked() && !w->cbExibeNumero->isEnabled() && !f->cbAgrupaConta->isEnabled() &&
                    !f->cbAdvCreditar->isEnabled() && f->cbOutraParte->isEnabled() && f->cbDistribuicao->isEnabled() &&
                    f->cbObjeto->isEnabled();
         }},
        {"Agrupar por Pasta Relacionada desmarcado", [&] { f->cbPastaRelacionada->setChecked(false); },
         [&] { return w->cbExibeNumero->isEnabled() && f->cbAgrupaTipo->isEnabled() && !f->cbObjeto->isEnabled(); }},
        {"Desconto", [&] { w->Edit6->setText("10"); }, [&] { return w->Edit1->isEnabled(); }},
        {"Desconto apagado", [&] { w->Edit6->clear(); }, [&] { return !w->Edit1->isEnabled(); }},
        {"Número OS", [&] { type(w, "eNumeroOS", "12a3"); f->eNumeroOS->editingFinished(); },
         [&] { return f->eNumeroOS->text() == "123"; }},
        {"Número da reimpressão",
         [&] {
             for (QWidget* b : std::initializer_list<QWidget*>{w->cancela->SpeedButton12, w->cancela->SpeedButton13,
                                                               w->cancela->BitBtn3})
                 b->setEnabled(true);
             w->cancela->Edit2->setText("7");
         },
         [&] {
             return !w->cancela->SpeedButton12->isEnabled() && !w->cancela->SpeedButton13->isEnabled() &&
                    !w->cancela->BitBtn3->isEnabled();
         }},
        {"Ignorar clientes",
         [&] {
             w->cancela->edtClienteCanc->setText("C1");
             w->cancela->Chq_IgnorarCliente->setChecked(true);
         },
         [&] { return w->cancela->edtClienteCanc->text().isEmpty(); }},
        {"Aba de reimpressão", [&] { w->PageControl1->setCurrentWidget(w->cancela); },
         [&] { return !w->cancela->Chq_IgnorarCliente->isChecked(); }},
    };
    for (const Caso& c : casos) {
        c.muda();
        EXPECT_TRUE(c.confere()) << c.nome;
    }
}

// The unit list offers only the active units while open; it keeps them all.
TEST_P(TelaFaturaDebTest, UnidadesAtivasNaLista)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0), ('U2', 'Antiga', 1)");
    auto* w = show(new expenses::TForm_FaturaDeb(nullptr));
    ASSERT_TRUE(w->inicia(1));
    auto* lista = static_cast<ui_common::ListaRestrita*>(w->filtros->DblUnidade);
    QStringList oferecidas = lista->chavesOferecidas();
    oferecidas.removeAll(QString());
    EXPECT_EQ(oferecidas, QStringList{"U1"});
    EXPECT_EQ(lista->count(), 3);
}

// Yelvar's receipt from "R": the sum of the listed expenses; with the
// footer unit asked and several units, a cancelled picker prints nothing.
TEST_P(TelaFaturaDebTest, ReciboYelvarEUnidadeDoRodape)
{
    QString impresso;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines().join(' '); });
    const auto guarda = qScopeGuard([] {
        ui_common::setExibeRelatorio(nullptr);
        core::installService<core::SelecaoUnidade>(nullptr);
        core::datamGer().setInstalacao({});
    });
    core::datamGer().setInstalacao("Yelvar");
    db().exec("UPDATE Rirod_Debite SET ValorT = 50.5 WHERE Numero = 3");
    auto* w = abre();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(prompts.lastText(), "Deseja imprimir recibo de Reembolso de Despesas?");
    EXPECT_TRUE(impresso.contains("Recebemos de UM SA, inscrita no C.N.P.J./M.F. sob o nº C1, o valor de R$ 750,50 (")) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains("CINQUENTA CENTAVOS")) << impresso.toStdString();

    impresso.clear();
    db().exec("UPDATE Rirod_Debite SET Unidade = CASE WHEN Numero = 1 THEN 'U1' ELSE 'U2' END");
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('UtilizaRodapeUnidade', 'V')");
    core::datamGer().AtualizarParametros();
    ASSERT_TRUE(click(w, "SpeedButton3"));
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_TRUE(prompts.lastText().startsWith("O parâmetro que seleciona uma unidade para exibir no rodapé do relatório está ativado."));
    EXPECT_TRUE(impresso.isEmpty());
}

// "Despesa 1" through "F": the synthetic invoice of the listed expenses.
TEST_P(TelaFaturaDebTest, FaturaSinteticaPelaTela)
{
    QString impresso;
    ui_common::setExibeRelatorio([&](report::Report& r, const QString&) { impresso = r.prepare().lines().join(' '); });
    core::installService<expenses::LayoutsDespesaFaturaDeb>(expenses::CriaLayoutsDespesaFaturaDeb());
    const auto guarda = qScopeGuard([] {
        ui_common::setExibeRelatorio(nullptr);
        core::installService<expenses::LayoutsDespesaFaturaDeb>(nullptr);
    });
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Razao) VALUES ('ANA', 'Ana', 'Ana Souza')");
    auto* w = abre();
    w->CBTipoFatura->setCurrentText("Despesa 2");
    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_TRUE(impresso.contains("Total a pagar")) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains("Subtotal")) << impresso.toStdString();
    w->CBTipoFatura->setCurrentText("Despesa 1");
    ASSERT_TRUE(click(w, "SpeedButton5"));
    EXPECT_TRUE(impresso.contains("Ana Souza")) << impresso.toStdString();
    EXPECT_TRUE(impresso.contains("R$ 1.000,00")) << impresso.toStdString();
    // Prepared for an export: the same layout, the stored-texts box unchecked.
    w->cbTextosOriginais->setChecked(true);
    const std::unique_ptr<report::Report> preparado = expenses::PreparaImpressaoFatura(*w);
    ASSERT_TRUE(preparado);
    EXPECT_FALSE(w->cbTextosOriginais->isChecked());
    EXPECT_TRUE(preparado->prepare().lines().join(' ').contains("Ana Souza"));
}

// The Word receipt: without the invoice's "FAT" receivable only a warning;
// without a template the parameter's warning; else the template filled by
// the invoice print window and read back by python-docx.
TEST_P(TelaFaturaDebTest, ReciboWord)
{
    billing::registerFatCpr();
    QStringList abertos;
    ui_common::setAbreArquivoHook([&](const QString& p) {
        abertos << p;
        return true;
    });
    const auto guarda = qScopeGuard([] {
        ui_common::setAbreArquivoHook(nullptr);
        ui_common::unregisterScreen("TForm_FatCpr");
    });
    db().exec("UPDATE Rirod_Default_ SET LanIpi = 'REEMB'");
    core::datamGer().RefreshSistema();
    db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('REEMB', 'Reembolso', 'R')");
    db().exec("INSERT INTO Rirod_Unidade (Codigo) VALUES ('U1')");
    db().exec("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Centro, Valor, Valor_Or, Valor_pg, Dt_Vencim, Dt_Digit, "
              "Tipolan, Unidade, Moeda, Obs) VALUES ('FAT', '42', 'C1', 'R', 'S1', 1000, 1000, 0, :d, :d, 'REEMB', 'U1', 'R$', "
              "'Reembolso')",
              {{"d", QDate(2026, 4, 10).startOfDay()}});
    auto* w = abre();
    expenses::ImprimeReciboWord(*w, "999");
    EXPECT_EQ(prompts.texts(), QStringList{"Não há CPR gerada para utilizar com o modelo de Word. Favor verificar."});
    prompts.clear();
    expenses::ImprimeReciboWord(*w, "42");
    EXPECT_TRUE(prompts.lastText().startsWith("Favor cadastrar um arquivo-modelo do Word")) << prompts.lastText().toStdString();

    QTemporaryDir dir;
    const QString modelo = dir.filePath("recibo.docx");
    QProcess escreve;
    escreve.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/word_docx.py", "write", modelo});
    ASSERT_TRUE(escreve.waitForFinished(60000) && escreve.exitCode() == 0) << escreve.readAllStandardError().toStdString();
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('CaminhoReciboReembolsoDespesas', :m)",
              {{"m", modelo}});
    core::datamGer().AtualizarParametros();
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    expenses::ImprimeReciboWord(*w, "42");
    ASSERT_EQ(abertos.size(), 1) << prompts.texts().join("|").toStdString();
    QProcess le;
    le.start("/usr/bin/python3", {LAVRIX_TESTS_DIR "/support/word_docx.py", "read", abertos.front()});
    le.waitForFinished(60000);
    const QString lido = QString::fromUtf8(le.readAllStandardOutput());
    EXPECT_TRUE(lido.contains("Cliente: Um SA")) << lido.toStdString();
    EXPECT_TRUE(lido.contains("Fatura 42 / 42")) << lido.toStdString();
    EXPECT_TRUE(lido.contains("Total 1.000,00")) << lido.toStdString();
    QDir(QFileInfo(abertos.front()).path()).removeRecursively();
}

LAVRIX_INSTANTIATE_DB_TEST(TelaFaturaDebTest);

// "&Gerar CPR" through the screen: the confirmation, then no printout.
class TelaGeracaoFaturaDebTest : public TelaFaturaDebTest {
protected:
    void SetUp() override
    {
        TelaFaturaDebTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("UPDATE Rirod_Default_ SET Notaf = 40, LanIpi = 'REEMB', Gerar_Fat_Com_Rateio = 0");
        core::datamGer().RefreshSistema();
    }
    void gera(expenses::TForm_FaturaDeb* w)
    {
        // Confirmed; no invoice, receipt nor cover (no slip is offered without the slip service).
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
        ASSERT_TRUE(click(w, "BitBtn2"));
    }
    QStringList marcados()
    {
        QStringList l;
        db::Query q = db().select("SELECT Numero, Fatura FROM Rirod_Debite WHERE Status = 1 ORDER BY Numero");
        while (q.next()) l << q.text("Numero") + "=" + q.text("Fatura");
        return l;
    }
};

TEST_P(TelaGeracaoFaturaDebTest, GeraUmaReceitaPorSetorEEsvaziaALista)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, "BitBtn1"));
    ASSERT_TRUE(w->BitBtn2->isEnabled());
    gera(w);
    for (const char* pergunta : {"Confirma o Lançamento no CPR e Faturamento dos Debites?", "Deseja Imprimir a Fatura?",
                                 "Imprimir Recibo?", "Imprimir capa?"})
        EXPECT_TRUE(prompts.texts().contains(QString::fromUtf8(pergunta))) << pergunta;
    EXPECT_FALSE(prompts.texts().contains("Imprimir Boleto bancário ?"));
    EXPECT_TRUE(prompts.texts().contains("Fatura Numero 41 gerada com sucesso"));
    EXPECT_EQ(test::VinculosAtivosDeb(db()), (QStringList{"1=S1", "2=S2", "3=S2"}));
    EXPECT_EQ(marcados(), (QStringList{"1=41", "2=41", "3=41"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_Textos_Fatura").toInt(), 2);
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'Faturadeb' AND Operacao = 'Final' AND Par1 = '41'")
                  .toInt(),
              1);
    EXPECT_TRUE(w->debites().empty());
    EXPECT_FALSE(w->BitBtn2->isEnabled());
    EXPECT_TRUE(w->SpeedButton3->isEnabled());
    EXPECT_TRUE(w->NumeroFatura.isEmpty());
}

TEST_P(TelaGeracaoFaturaDebTest, FiltrosDeOSESetorVinculamOQueMarcam)
{
    const int os = db().scalar("INSERT INTO Rirod_Agenda_table (Pasta) VALUES ('P1') RETURNING Ident").toInt();
    const int outra = db().scalar("INSERT INTO Rirod_Agenda_table (Pasta) VALUES ('P1') RETURNING Ident").toInt();
    db().exec("UPDATE Rirod_Debite SET AGT_Id = :os", {{"os", os}});
    db().exec("INSERT INTO Rirod_Debite (Numero, Cliente, Advogado, Data, Status, Setor, ValorT, AGT_Id) VALUES "
              "(4, 'C1', 'ANA', :d, 0, 'S2', 50, :os)",
              {{"d", QDate(2026, 3, 10).startOfDay()}, {"os", outra}});
    auto* w = abre({{"eNumeroOS", QString::number(os)}, {"edtSetorCusto", "S2"}});
    ASSERT_EQ(w->StatusBar1Panel2->text(), "2");
    ASSERT_TRUE(click(w, "BitBtn1"));
    gera(w);
    EXPECT_EQ(test::VinculosAtivosDeb(db()), (QStringList{"2=S2", "3=S2"}));
    EXPECT_EQ(marcados(), (QStringList{"2=41", "3=41"}));
}

TEST_P(TelaGeracaoFaturaDebTest, DuasLinhasMarcadasSaoAsFaturadas)
{
    auto* w = abre();
    marca(w, 0);
    marca(w, 2);
    ASSERT_TRUE(click(w, "BitBtn1"));
    gera(w);
    EXPECT_EQ(marcados(), (QStringList{"1=41", "3=41"}));
    EXPECT_EQ(test::VinculosAtivosDeb(db()), (QStringList{"1=S1", "3=S2"}));
    // The list is read again without the restriction: the one left.
    EXPECT_EQ(w->StatusBar1Panel2->text(), "1");
    EXPECT_TRUE(w->NumerosRestritos.isEmpty());
}

TEST_P(TelaGeracaoFaturaDebTest, SemConfirmacaoNadaEscrito)
{
    auto* w = abre();
    ASSERT_TRUE(click(w, "BitBtn1"));
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "BitBtn2"));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 0);
    EXPECT_EQ(db().scalar("SELECT Notaf FROM Rirod_Default_").toInt(), 40);
    EXPECT_TRUE(w->BitBtn2->isEnabled());
}

// The print share as a test installs it: one page per receivable.
struct ImpressaoFaturaDebTeste final : expenses::ImpressaoFaturaDeb {
    std::unique_ptr<report::Report> fatura(expenses::TForm_FaturaDeb&, int cprIdent) override
    {
        auto r = std::make_unique<report::BandedReport>();
        auto dados = std::make_shared<report::TableData>(QStringList{"Receita"});
        dados->addRow({cprIdent});
        r->setData(dados);
        r->detail().height = 10;
        r->detail().field(QRectF(0, 0, 100, 10), "Receita");
        return r;
    }
    void imprimeFatura(expenses::TForm_FaturaDeb&, const QString& numero) override { impressas << "F" + numero; }
    void imprimeRecibo(expenses::TForm_FaturaDeb&, const QString& numero) override { impressas << "R" + numero; }
    void imprimeCapa(expenses::TForm_FaturaDeb&, const QString& numero) override { impressas << "C" + numero; }
    QStringList impressas;
};

struct CofreFaturaDebTeste final : ui_common::DocumentStore {
    QString store(const QString& path, const QString& fileName, const QString& table, const QString& key,
                  const QString& description, int) override
    {
        guardados << QStringList{fileName, table, key, description, QFileInfo(path).exists() ? "pdf" : "-"};
        return path;
    }
    QList<QStringList> guardados;
};

TEST_P(TelaGeracaoFaturaDebTest, DepoisDoCommitGuardaCadaReceitaEOfereceAsImpressoes)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('GravarFaturaNoGed', 'V')");
    core::datamGer().AtualizarParametros();
    auto impressao = std::make_shared<ImpressaoFaturaDebTeste>();
    core::installService<expenses::ImpressaoFaturaDeb>(impressao);
    CofreFaturaDebTeste cofre;
    ui_common::setDocumentStore(&cofre);
    const auto guarda = qScopeGuard([] {
        core::installService<expenses::ImpressaoFaturaDeb>(nullptr);
        ui_common::setDocumentStore(nullptr);
    });
    auto* w = abre();
    ASSERT_TRUE(click(w, "BitBtn1"));
    // Confirmed; invoice and receipt printed, the cover printed (no slip offered).
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "BitBtn2"));
    QList<QStringList> esperados;
    db::Query q = db().select("SELECT Cpr_ident FROM Rirod_ContaPR ORDER BY Cpr_ident");
    while (q.next()) esperados << QStringList{"Fatura_41.PDF", "CPR", q.text("Cpr_ident"), "Fatura de Debite 41", "pdf"};
    ASSERT_EQ(esperados.size(), 2);
    EXPECT_EQ(cofre.guardados, esperados) << prompts.texts().join("|").toStdString();
    EXPECT_EQ(impressao->impressas, (QStringList{"F41", "R41", "C41"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'SalvaGED/FatDeb'").toInt(), 2);
}

// The page "Cancela/Reimprime Fatura": the invoice just generated found by
// its number with its stored figures, reprinted with the stored texts
// through the installed print service.
TEST_P(TelaGeracaoFaturaDebTest, FaturaEmitidaProcuradaEReimpressa)
{
    auto* w = abre();
    w->Edit4->setText("Texto na geração");
    ASSERT_TRUE(click(w, "BitBtn1"));
    gera(w);
    QStringList vistos;
    ui_common::setExibeRelatorio([&vistos](report::Report& r, const QString& titulo) {
        vistos << titulo + ":" + QString::number(r.prepare().pages.size());
    });
    const auto limpa = qScopeGuard([] { ui_common::setExibeRelatorio(nullptr); });
    w->PageControl1->setCurrentIndex(1);
    expenses::PainelCancelaFaturaDeb* p = w->cancela;
    ASSERT_TRUE(click(p, "SpeedButton2"));
    EXPECT_EQ(prompts.lastText(), "Preencha o número da Fatura.");
    type(p, "Edit2", "41");
    ASSERT_TRUE(click(p, "SpeedButton2"));
    EXPECT_EQ(w->debites().size(), 3u);
    EXPECT_EQ(p->Le_valor_bruto->text(), "1.000,00");
    EXPECT_EQ(p->Le_valor_liquido->text(), "1.000,00");
    EXPECT_TRUE(p->cbTextosOriginais->isEnabled());
    EXPECT_TRUE(p->Label14->isHidden());
    EXPECT_TRUE(p->BitBtn3->isEnabled());
    // The screen's text changed after the generation; the stored one prints.
    w->Edit4->setText("Outro texto");
    p->cbTextosOriginais->setChecked(true);
    EXPECT_EQ(expenses::MontaFaturaDebImpressa(*w, true).textoFatura, "Texto na geração");
    EXPECT_EQ(expenses::MontaFaturaDebImpressa(*w, false).textoFatura, "Outro texto");
    ASSERT_TRUE(click(p, "SpeedButton12"));
    ASSERT_TRUE(click(p, "SpeedButton13"));
    EXPECT_EQ(vistos, (QStringList{"Fatura de Debites:1", "Recibo de Reembolso de Despesas:1"}));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo IN ('ReimpFat1/FaturaDeb', 'ReimpRec2/FaturaDeb')").toInt(), 2);
    // An unknown number: nothing listed, the warning label shown.
    type(p, "Edit2", "99");
    ASSERT_TRUE(click(p, "SpeedButton2"));
    EXPECT_TRUE(w->debites().empty());
    EXPECT_FALSE(p->Label14->isHidden());
    EXPECT_FALSE(p->cbTextosOriginais->isEnabled());
    EXPECT_FALSE(p->BitBtn3->isEnabled());
}

TEST_P(TelaGeracaoFaturaDebTest, RecibosCartasECapasPorInstalacao)
{
    struct Caso {
        const char* perfil;
        const char* carta;
        const char* recibo;
        const char* ultima;
    };
    const Caso casos[] = {{"", "", "Imprimir Recibo?", "Imprimir capa?"},
                          {"", "/modelos/carta.docx", "Imprimir Recibo?", "Deseja imprimir Carta de Fatura?"},
                          {"QuillonSP", "/modelos/carta.docx", "Imprimir Recibo?", "Imprimir Capa?"},
                          {"Yelvar", "", "Deseja imprimir recibo de Reembolso de Despesas?", "Imprimir capa?"}};
    const auto guarda = qScopeGuard([] { core::datamGer().setInstalacao({}); });
    for (const Caso& c : casos) {
        db().exec("UPDATE Rirod_Debite SET Status = 0");
        db().exec("DELETE FROM Rirod_Faturamento_Assoc");
        db().exec("UPDATE Rirod_Default_ SET CartaDebite = :c", {{"c", QString::fromLatin1(c.carta)}});
        core::datamGer().RefreshSistema();
        core::datamGer().setInstalacao(c.perfil);
        prompts.clear();
        auto* w = abre();
        ASSERT_TRUE(click(w, "BitBtn1"));
        gera(w);
        const QStringList t = prompts.texts();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.recibo))) << c.perfil << " " << t.join("|").toStdString();
        EXPECT_TRUE(t.contains(QString::fromUtf8(c.ultima))) << c.perfil << " " << t.join("|").toStdString();
        w->close();
    }
}

LAVRIX_INSTANTIATE_DB_TEST(TelaGeracaoFaturaDebTest);

} // namespace
