// The invoice button "F" of the payables/receivables screen: which records
// print under which profile, what reaches the invoice print window (a
// recording double registered by name), the central's mark, the cover of
// the Quillon profiles and the invoice letter.
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "payables/registerpayables.h"
#include "payables/rules/impressaofaturacpr.h"
#include "payables/screens/painelladovinculo.h"
#include "payables/screens/painelregistrocpr.h"
#include "payables/screens/tform_cpr.h"
#include "payables/screens/tfrmvinculacomissao.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telafatcpr.h"
#include "ui_common/telarelquillon.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QPushButton>

using namespace lavrix;
using payables::ImpressaoFaturaCpr;
using payables::TForm_cpr;

namespace {

struct FaturaGravada {
    ui_common::DadosFaturaCpr dados;
    QString modelo;
    bool exibida = false;
    bool preview = false;
};
QList<FaturaGravada> g_faturas;
QStringList g_capas;
QList<QPointer<QWidget>> g_duplas;

class FaturaDupla : public QWidget, public ui_common::TelaFatCpr {
public:
    void preencheFatura(const ui_common::DadosFaturaCpr& d) override { g_faturas << FaturaGravada{d, {}, false, false}; }
    void preparaCarta(const QString& modelo) override { g_faturas.last().modelo = modelo; }
    void previewSemExibir() override { g_faturas.last().preview = true; }

protected:
    void showEvent(QShowEvent*) override { g_faturas.last().exibida = true; }
};

class CapaDupla : public QWidget, public ui_common::TelaRelQuillon {
public:
    void abreFatura(const QString& fatura, const QString& setor, const QString& cliente) override
    {
        g_capas << fatura + "|" + setor + "|" + cliente;
    }
};

TEST(DecideImpressaoFaturaCpr, ByTypeStatusOpenValueAndProfile)
{
    const Currency cem = Currency::fromDouble(100), zero;
    const struct {
        const char* tipo;
        int status;
        Currency pago;
        const char* perfil;
        ImpressaoFaturaCpr esperado;
    } casos[] = {
        {"R", 2, zero, "", ImpressaoFaturaCpr::Imprime},
        {"R", 3, Currency::fromDouble(40), "", ImpressaoFaturaCpr::Imprime},
        {"R", 4, zero, "", ImpressaoFaturaCpr::Nada},
        {"R", 2, cem, "", ImpressaoFaturaCpr::Nada},
        {"R", 4, cem, "Ulmo-BH", ImpressaoFaturaCpr::Imprime},
        {"R", 4, cem, "Ulmo-SP", ImpressaoFaturaCpr::Imprime},
        {"R", 4, cem, "Marvik", ImpressaoFaturaCpr::Imprime},
        {"R", 4, cem, "QuillonSP", ImpressaoFaturaCpr::Nada},
        {"P", 2, zero, "Marvik", ImpressaoFaturaCpr::SoReceber},
    };
    for (const auto& c : casos)
        EXPECT_EQ(payables::DecideImpressaoFaturaCpr(c.tipo, c.status, cem, c.pago, c.perfil), c.esperado)
            << c.tipo << c.status << c.perfil;
}

TEST(ModeloCartaFatura, SalesTakeCartaFTAndTheTaxTypeCartaDebite)
{
    const payables::ModelosCartaFatura m{"ft.docx", "deb.docx", "9.9"};
    EXPECT_EQ(payables::ModeloCartaFatura("3.01", true, m), "ft.docx");
    EXPECT_EQ(payables::ModeloCartaFatura("9.9", false, m), "deb.docx");
    EXPECT_EQ(payables::ModeloCartaFatura("1.01", false, m), "");
    EXPECT_EQ(payables::ModeloCartaFatura("3.01", true, {"", "deb.docx", "9.9"}), "");
    EXPECT_EQ(payables::ModeloCartaFatura("9.9", false, {"ft.docx", "", "9.9"}), "");
}

class ImprimeFaturaCprTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = "U1";
        // The audit rows go to this test's database, not to one an earlier test opened.
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        acessos = {"D2", "R2", "M2"};
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return codigo == "D2R2" || codigo == "D2M2" ? !acessos.isEmpty() : true; });
        for (const auto& [coluna, valor] : QList<QPair<QString, QString>>{{"LanVenda", "3.01"}, {"CartaFT", "carta.docx"}})
            db().exec("UPDATE Rirod_Default_ SET " + coluna + " = :v", {{"v", valor}});
        core::datamGer().RefreshSistema();
        perfilAntes = core::datamGer().instalacao();
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Ing) VALUES ('C1', 'Um', 'Um SA', 'Ativo', 1)");
        payables::registerPayables();
        ui_common::registerScreen("TForm_FatCpr", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
            auto* w = new FaturaDupla;
            g_duplas << w;
            return w;
        });
        ui_common::registerScreen("TfrmRelQuillon", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
            auto* w = new CapaDupla;
            g_duplas << w;
            return w;
        });
        g_faturas.clear();
        g_capas.clear();
    }
    void TearDown() override
    {
        for (const QPointer<QWidget>& w : g_duplas) delete w.data();
        g_duplas.clear();
        ScreenTest::TearDown();
        core::datamGer().setInstalacao(perfilAntes);
        core::datamGer().lookup(QStringLiteral("TAudit"))->close();
        ui_common::setAccessCheck({});
        for (const char* tela : {"TForm_cpr", "TfrmVinculaComissao", "TForm_FatCpr", "TfrmRelQuillon"})
            ui_common::unregisterScreen(tela);
        core::session().clear();
    }
    int cpr(const char* tipo, const char* numdoc, const char* tipolan, int status, double pago = 0)
    {
        db().exec("INSERT INTO Rirod_ContaPR (Tipo, Tipodoc, Numdoc, Cliente, Tipolan, Centro, PRConta, Status, Valor, "
                  "Valor_pg, Dt_Vencim, Dt_Digit, Dt_aceite) VALUES (:t, 'FAT', :n, 'C1', :l, 'S1', 'K1', :s, 100, :p, :d, :d, :d)",
                  {{"t", tipo}, {"n", numdoc}, {"l", tipolan}, {"s", status}, {"p", pago}, {"d", QDate(2026, 3, 10).startOfDay()}});
        return db().scalar("SELECT MAX(Cpr_ident) FROM Rirod_ContaPR").toInt();
    }
    TForm_cpr* abreNa(int id, char modo)
    {
        auto* w = show(new TForm_cpr);
        EXPECT_TRUE(w->Inicia(QString(QChar(modo))));
        w->ProcuraConta(modo, id);
        EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), id);
        return w;
    }

    QStringList acessos;
    QString perfilAntes;
};

TEST_P(ImprimeFaturaCprTest, AnEmptyListAsksForAnInvoice)
{
    auto* w = show(new TForm_cpr);
    ASSERT_TRUE(w->Inicia("R"));
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(prompts.lastText(), "Favor selecionar pelo menos uma fatura.");
    EXPECT_TRUE(g_faturas.isEmpty());
}

TEST_P(ImprimeFaturaCprTest, AReceivablePrintsWithItsValuesAndTheListed)
{
    const int outra = cpr("R", "F-2", "1.01", 2);
    const int id = cpr("R", "F'1", "1.01", 2);
    auto* w = show(new TForm_cpr);
    ASSERT_TRUE(w->Inicia("R"));
    w->ProcuraConta('R', id);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    ASSERT_EQ(g_faturas.size(), 1);
    const FaturaGravada& f = g_faturas.first();
    EXPECT_TRUE(f.exibida);
    EXPECT_EQ(f.dados.numDoc, "F'1"); // the quote reaches the window as typed
    EXPECT_EQ(f.dados.idCpr, id);
    EXPECT_EQ(f.dados.cliente, "C1");
    EXPECT_TRUE(f.dados.ingles);
    EXPECT_TRUE(f.dados.doCpr);
    EXPECT_EQ(f.dados.exibidas, QList<int>{id});
    EXPECT_EQ(f.dados.vencimento.date(), QDate(2026, 3, 10));
    EXPECT_EQ(scalar("SELECT par1 || '/' || par2 || '/' || Cliente FROM Rirod_AUDIT WHERE Arquivo = 'ImpFatura/CPR' "
                     "AND Operacao = 'Imprimir'")
                  .toString(),
              "K1/F'1/C1");
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join("/").toStdString(); // no letter for 1.01
    (void)outra;
}

TEST_P(ImprimeFaturaCprTest, APayableIsRefusedAndStillGetsTheLetterQuestion)
{
    const int id = cpr("P", "P-1", "3.01", 2);
    auto* w = abreNa(id, 'P');
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(prompts.texts(), (QStringList{QString::fromUtf8("Esta função só está disponível para Contas a Receber."),
                                            "Deseja imprimir Carta de Fatura?"}));
    ASSERT_EQ(g_faturas.size(), 1);
    EXPECT_EQ(g_faturas[0].modelo, "carta.docx");
    EXPECT_TRUE(g_faturas[0].preview);
    EXPECT_FALSE(g_faturas[0].exibida);
    EXPECT_FALSE(g_faturas[0].dados.ingles);
    EXPECT_EQ(g_faturas[0].dados.numDocTodas, "P-1");
    EXPECT_EQ(g_faturas[0].dados.centroTodas, "S1");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpFatura/CPR'").toInt(), 0);
}

TEST_P(ImprimeFaturaCprTest, ASettledReceivablePrintsOnlyUnderUlmoAndMarvik)
{
    const int id = cpr("R", "F-4", "1.01", 4, 100);
    for (const char* perfil : {"", "Ulmo-BH", "Marvik", "Norvik"}) {
        core::datamGer().setInstalacao(perfil);
        g_faturas.clear();
        auto* w = abreNa(id, 'R');
        ASSERT_TRUE(click(w, "SpeedButton4"));
        const QString p = perfil;
        EXPECT_EQ(g_faturas.size(), p == "Ulmo-BH" || p == "Marvik" ? 1 : 0) << perfil;
        EXPECT_TRUE(prompts.records().isEmpty()) << perfil;
        w->close();
    }
}

TEST_P(ImprimeFaturaCprTest, WithoutAccessNothingPrintsNorIsAsked)
{
    const int id = cpr("R", "F-5", "3.01", 2);
    acessos.clear();
    auto* w = abreNa(id, 'R');
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_TRUE(g_faturas.isEmpty());
    EXPECT_FALSE(prompts.texts().contains("Deseja imprimir Carta de Fatura?"));
}

TEST_P(ImprimeFaturaCprTest, QuillonOffersTheCover)
{
    core::datamGer().setInstalacao("QuillonSP");
    const int id = cpr("R", "F-6", "1.01", 2);
    auto* w = abreNa(id, 'R');
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(prompts.lastText(), "Imprimir Capa?");
    EXPECT_EQ(g_capas, QStringList{"F-6|S1|C1"});
    EXPECT_EQ(g_faturas.size(), 1);
}

TEST_P(ImprimeFaturaCprTest, TheCentralsModeMarksItsRow)
{
    cpr("R", "F-7", "1.01", 0);
    db().exec("INSERT INTO Rirod_CentralFat (Data, Contrato, Cliente, Tipo) VALUES (:d, 'K-1', 'C1', 'X')",
              {{"d", QDate(2026, 3, 1).startOfDay()}});
    auto* w = show(new TForm_cpr);
    ui_common::DadosPassoCentral d;
    d.dataCentral = QDate(2026, 3, 1);
    d.contratoCentral = "K-1";
    d.clienteCentral = "C1";
    d.cliente = "C1";
    d.periodoInicial = "01/01/2026";
    d.periodoFinal = "31/03/2026";
    ASSERT_TRUE(w->iniciaCentral(d));
    ASSERT_EQ(w->cpr().recordCount(), 1);
    ASSERT_TRUE(click(w, "SpeedButton4"));
    EXPECT_EQ(scalar("SELECT Faturado FROM Rirod_CentralFat").toInt(), 1);
    EXPECT_EQ(scalar("SELECT NumDoc FROM Rirod_CentralFat").toString(), "F-7");
    EXPECT_EQ(g_faturas.size(), 1);
}

// "Editar vínculos" of a commission opens the link screen on it and on the
// receivable it is linked to.
TEST_P(ImprimeFaturaCprTest, EditingTheLinksOfACommissionOpensOnBothIds)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('VinculaComissaoCPR', 'V')");
    core::datamGer().AtualizarParametros();
    const int venda = cpr("R", "V-1", "3.01", 2);
    const int com = cpr("P", "C-1", "2.09", 1);
    db().exec("UPDATE Rirod_ContaPR SET Tipodoc = 'COM', Origem_cpr = :r WHERE Cpr_ident = :c", {{"r", venda}, {"c", com}});
    auto* w = abreNa(com, 'P');
    w->registro->setCurrentWidget(w->tsComissoes);
    QString receber, comissoes;
    QTimer::singleShot(0, [&] {
        if (auto* v = qobject_cast<payables::TfrmVinculaComissao*>(QApplication::activeModalWidget())) {
            receber = v->pcReceber->edtIdCpr->text();
            comissoes = v->pcComissoes->edtIdCpr->text();
            v->reject();
        }
    });
    ASSERT_TRUE(click(w, "btnEditarVinculos"));
    EXPECT_EQ(receber, QString::number(venda));
    EXPECT_EQ(comissoes, QString::number(com));
    EXPECT_EQ(w->cpr().value("Cpr_ident").toInt(), com); // the list searched again, on the same record
    db().exec("DELETE FROM Rirod_Parametros WHERE SiglaParametro = 'VinculaComissaoCPR'");
    core::datamGer().AtualizarParametros();
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(ImprimeFaturaCprTest);
