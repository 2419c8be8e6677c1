// "Gerar CPR" on the invoicing screen: the checks before the generation stop
// with their messages and write nothing.
#include "faturafixture.h"

#include "billing/screens/acoesfaturaficha.h"
#include "billing/screens/geracaofaturatela.h"
#include "billing/screens/panels/painelfiltrosfatura.h"
#include "billing/screens/previafatura.h"
#include "billing/screens/registrofaturaficha.h"
#include "billing/screens/tform_fatura.h"
#include "core/serviceregistry.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QLineEdit>
#include <QSignalBlocker>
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
        // Confirmed; no invoice, receipt, slip nor cover printed.
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No).answer(ui::Answer::No);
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

LAVRIX_INSTANTIATE_DB_TEST(SalvaGEDFaturaFT);
LAVRIX_INSTANTIATE_DB_TEST(GeracaoFaturaTela);

} // namespace
} // namespace lavrix::test
