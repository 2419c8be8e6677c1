// "Gerar CPR" on the invoicing screen: the checks before the generation stop
// with their messages and write nothing; after it, the cover saved as PDF,
// the slip asked only with the slip service, and the invoice found again on
// "Cancela/Reimprime Fatura".
#include "faturafixture.h"
#include "support/textopdf.h"

#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/geracaofaturatela.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/previafatura.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QDialog>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

class GeracaoFaturaTela : public FaturaFixture {
protected:
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registraFaturaFicha();
        core::installService<AcoesFaturaFicha>(std::make_shared<PreviaFaturaFicha>());
        ficha("C1");
        ficha("C1");
        db().exec("UPDATE Rirod_Default_ SET Notaf = 7");
    }
    void TearDown() override
    {
        core::installService<AcoesFaturaFicha>(nullptr);
        FaturaFixture::TearDown();
    }
    TForm_Fatura* procura(bool previa)
    {
        auto* w = show(dynamic_cast<TForm_Fatura*>(ui_common::createScreen(QStringLiteral("TForm_Fatura"), nullptr, "inicia(1)")));
        type(w, "Editraz", "C1");
        type(w, "MaskEdit1", "01032026");
        type(w, "MaskEdit2", "31032026");
        const QString venc = QDate::currentDate().addDays(10).toString("ddMMyyyy");
        type(w, "MaskEdit3", venc);
        type(w, "MaskEdit4", venc);
        click(w, "SpeedButton3");
        if (previa) click(w, "BitBtn1");
        return w;
    }
};

TEST_P(GeracaoFaturaTela, EachCheckStopsWithItsMessageAndWritesNothing)
{
    struct Caso {
        const char* nome;
        bool previa;
        std::function<void(TForm_Fatura*)> prepara;
        const char* mensagem;  // the last prompt
    };
    const auto lanVenda = [this](TForm_Fatura*) {
        db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VEN'");
        core::datamGer().RefreshSistema();
    };
    const std::vector<Caso> casos = {
        {"sem previa", false, lanVenda, "Não existe fatura selecionada."},
        {"sem tipo de venda", true, [](TForm_Fatura*) {}, nullptr},
        {"contrato como padrão", true,
         [&](TForm_Fatura* w) {
             lanVenda(w);
             const QSignalBlocker b(w->filtros->EdtContrato);
             w->filtros->EdtContrato->setText("K%");
         },
         "Para gerar a fatura, o filtro de contrato deve conter o número exato de um único contrato."},
        {"nao confirmada", true,
         [&](TForm_Fatura* w) {
             lanVenda(w);
             prompts.answer(ui::Answer::No);
         },
         "Confirma o Lançamento no CPR e Faturamento das fichas?"},
    };
    for (const Caso& c : casos) {
        db().exec("UPDATE Rirod_Default_ SET LanVenda = NULL");
        core::datamGer().RefreshSistema();
        auto* w = procura(c.previa);
        c.prepara(w);
        prompts.clear();
        GeraFaturaDaTela(*w);
        if (c.mensagem) EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.mensagem)) << c.nome;
        else EXPECT_TRUE(prompts.lastText().startsWith("O campo \"Venda País (Default)\"")) << c.nome;
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 0) << c.nome;
        EXPECT_EQ(db().scalar("SELECT Notaf FROM Rirod_Default_").toInt(), 7) << c.nome;
        w->close();
    }
}

class SalvaGEDFaturaFT : public GeracaoFaturaTela {
protected:
    // "Gerar CPR" with GravarFaturaNoGed and a store that fails or keeps the
    // PDF: the one receivable, the store's count and the SalvaGED rows.
    void gera(bool falha)
    {
        // The audit record set of the data module on this test's database.
        core::datamGer().reabreAuditoria();
        db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VEN'");
        parametro("GravarFaturaNoGed");
        core::datamGer().RefreshSistema();
        ui_common::setExibeRelatorio([](report::Report&, const QString&) {});
        test::CofrePdf loja;
        loja.falha = falha;
        ui_common::setDocumentStore(&loja);
        auto* w = procura(true);
        prompts.clear();
        // Confirmed; no invoice, receipt nor cover printed (no slip is offered).
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
        GeraFaturaDaTela(*w);
        ui_common::setDocumentStore(nullptr);
        ui_common::setExibeRelatorio({});
        w->close();
        ASSERT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_ContaPR").toInt(), 1) << prompts.texts().join('|').toStdString();
        EXPECT_EQ(loja.guardados.size(), falha ? 0 : 1);
        EXPECT_EQ(prompts.texts().contains("Erro ao exportar para PDF e gravar no GED.\ndisco cheio"), falha)
            << prompts.texts().join('|').toStdString();
        EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'SalvaGED/FatFT'").toInt(), falha ? 0 : 1);
    }
};

TEST_P(SalvaGEDFaturaFT, AStoreFailureWritesNoSalvaGEDRow) { gera(true); }
TEST_P(SalvaGEDFaturaFT, AStoredInvoiceWritesItsSalvaGEDRow) { gera(false); }

// A slip service that only says it is there.
struct BoletosPresentes final : core::ServicoBoletos {
    void ReabreBoleto(int) override {}
    void QuitaBoletoCPRsBaixadas(int) override {}
    bool CancelarBoleto(db::Database&, int) override { return false; }
    int RetornaSituacaoBoleto(int) override { return 0; }
    bool ExisteBancoGeraBoleto() override { return true; }
    void ImprimeBoletoTeste(const QString&) override {}
};

class AposGeracaoFaturaFT : public GeracaoFaturaTela {
protected:
    void SetUp() override
    {
        GeracaoFaturaTela::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().reabreAuditoria();
        db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VEN'");
        core::datamGer().RefreshSistema();
    }
    void TearDown() override
    {
        ui_common::setExibeRelatorio({});
        core::installService<core::ServicoBoletos>(nullptr);
        GeracaoFaturaTela::TearDown();
    }
    // Invoice 8 generated: confirmed, the answers given to the questions that follow.
    TForm_Fatura* gera(const QList<ui::Answer>& respostas)
    {
        auto* w = procura(true);
        prompts.clear();
        prompts.answer(ui::Answer::Yes);
        for (ui::Answer r : respostas) prompts.answer(r);
        GeraFaturaDaTela(*w);
        EXPECT_EQ(db().scalar("SELECT Numdoc FROM Rirod_ContaPR").toString(), "8") << prompts.texts().join('|').toStdString();
        return w;
    }
};

TEST_P(AposGeracaoFaturaFT, TheCoverIsSavedAsPDFRightAfterTheGeneration)
{
    QTemporaryDir pasta;
    QString salvo;
    // "Salvar PDF" of the cover's preview.
    ui_common::setExibeRelatorio([&](report::Report& r, const QString& titulo) {
        if (titulo == "CAPA") salvo = ui_common::ExportaPDF(r, pasta.filePath("capa.pdf"));
    });
    // No invoice, no receipt; the cover.
    gera({ui::Answer::No, ui::Answer::No, ui::Answer::Yes});
    EXPECT_TRUE(prompts.texts().contains("Imprimir capa?")) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(prompts.texts().contains("A pesquisa não retornou dados para geração do PDF."));
    ASSERT_FALSE(salvo.isEmpty());
    const QString texto = test::TextoPdf(salvo);
    const QString venc = QDate::currentDate().addDays(10).toString("dd/MM/yyyy");
    test::EsperaEmOrdem(texto, {"FATURA DE HONORÁRIOS ADVOCATÍCIOS Nº 8", "VENCIMENTO: " + venc, "Cliente Um SA", "Total"});
}

TEST_P(AposGeracaoFaturaFT, WithoutTheSlipServiceNoSlipIsAsked)
{
    ui_common::setExibeRelatorio([](report::Report&, const QString&) {});
    gera({ui::Answer::No, ui::Answer::No, ui::Answer::No});
    EXPECT_FALSE(prompts.texts().contains("Imprimir boleto bancário?")) << prompts.texts().join('|').toStdString();
    EXPECT_FALSE(prompts.texts().contains("Deseja emitir boleto em impressora laser/jato de tinta?"));
    EXPECT_TRUE(prompts.texts().contains("Imprimir capa?"));
}

TEST_P(AposGeracaoFaturaFT, WithTheSlipScreenTheSlipIsAsked)
{
    ui_common::setExibeRelatorio([](report::Report&, const QString&) {});
    core::installService<core::ServicoBoletos>(std::make_shared<BoletosPresentes>());
    // The question waits for the slip-issuing screen, not for the service alone.
    ui_common::registerScreen("TfrmBoletos", [](QWidget* pai, const ui_common::ScreenRequest&) -> QWidget* {
        return new QDialog(pai);
    });
    gera({ui::Answer::No, ui::Answer::No, ui::Answer::No, ui::Answer::No});
    ui_common::unregisterScreen("TfrmBoletos");
    EXPECT_TRUE(prompts.texts().contains("Imprimir boleto bancário?")) << prompts.texts().join('|').toStdString();
}

TEST_P(AposGeracaoFaturaFT, TheGeneratedInvoiceIsFoundAndItsButtonsEnabledAtTheFirstSearch)
{
    ui_common::setExibeRelatorio([](report::Report&, const QString&) {});
    TForm_Fatura* w = gera({ui::Answer::No, ui::Answer::No, ui::Answer::No});
    find<QTabWidget>(w, "PageControl1")->setCurrentIndex(1);
    type(w, "Edit2", "8");
    prompts.clear();
    ASSERT_TRUE(click(w, "SpeedButton2"));
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();
    EXPECT_EQ(w->fichas().size(), 2u);
    EXPECT_EQ(find<QLineEdit>(w, "edtClienteCanc")->text(), "C1");
    for (const char* b : {"SpeedButton12", "SpeedButton13", "BitBtn3"}) EXPECT_TRUE(isEnabled(w, b)) << b;
}

LAVRIX_INSTANTIATE_DB_TEST(AposGeracaoFaturaFT);
LAVRIX_INSTANTIATE_DB_TEST(SalvaGEDFaturaFT);
LAVRIX_INSTANTIATE_DB_TEST(GeracaoFaturaTela);

} // namespace
} // namespace lavrix::test
