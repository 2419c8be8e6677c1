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

LAVRIX_INSTANTIATE_DB_TEST(GeracaoFaturaTela);

} // namespace
} // namespace lavrix::test
