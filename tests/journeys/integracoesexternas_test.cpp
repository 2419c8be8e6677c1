// The configurations the outside case integrations read, through the menu
// of the program as apps/lavrix assembles it: the Pirel defaults saved and
// read back by a second opening, a movement mapping, and an outside system
// with its client, one method and one translated code. The Pirel client and
// sector come in a row left by an earlier configuration.
#include "jornada.h"

#include "core/routines/crypt.h"
#include "integrations/screens/tfrm_configurapirel.h"
#include "integrations/screens/tfrmintegracaodados.h"
#include "ui_common/grids/grid.h"
#include "ui_common/grids/gridmodel.h"
#include "ui_common/pickers/tform_entrcad.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QApplication>
#include <QTest>
#include <QTimer>

namespace lavrix::test {
namespace {

class OutsideIntegrations : public Journey {};

TEST_P(OutsideIntegrations, APirelConfigurationAndAnOutsideSystemAreKeptForTheirAgents)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF) VALUES ('CLI9', 'Cliente Pirel', 'C')");
    db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome) VALUES ('ADV9', 'Responsável Pirel')");
    db().exec("INSERT INTO Rirod_Esfera (Descricao) VALUES ('Cível')");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S9', 'Setor Pirel')");
    db().exec("INSERT INTO Rirod_ImportPirelConfig (cliente, setor, cod_litis_consumidor) VALUES ('CLI9', 'S9', 'LC9')");

    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true); // the wait window
    modals.on("Tfrm_ConfiguraPirel", [&](QWidget* w) {
        EXPECT_EQ(w->findChild<QLabel*>("lblNomeCliente")->text(), "Cliente Pirel");
        auto* resp = w->findChild<QComboBox*>("cbResponsavel");
        ASSERT_TRUE(resp);
        resp->setCurrentIndex(resp->findData("ADV9"));
        emit resp->activated(resp->currentIndex());
        type(w, "edtSenha", "pirel123");
        click(w, "btnSalvar");
        w->close();
    });
    runCommand("Configurar1");
    EXPECT_EQ(modals.seen("Tfrm_ConfiguraPirel"), 1);
    EXPECT_EQ(prompts.lastText(), QString::fromUtf8("Configuração salva com sucesso !"));
    EXPECT_EQ(core::CryptAvancada("D", scalar("SELECT senha_ws FROM Rirod_ImportPirelConfig").toString()), "pirel123");
    EXPECT_EQ(scalar("SELECT responsavel FROM Rirod_ImportPirelConfig").toString(), "ADV9");
    EXPECT_EQ(scalar("SELECT cod_litis_consumidor FROM Rirod_ImportPirelConfig").toString(), "LC9");

    // Read back by the next opening; the movement item shows the mappings.
    modals.on("Tfrm_ConfiguraPirel", [&](QWidget* w) {
        EXPECT_EQ(w->findChild<QLineEdit*>("dbCliente")->text(), "CLI9");
        EXPECT_EQ(w->findChild<QLineEdit*>("edtSenha")->text(), QString());
        w->close();
    });
    runCommand("Configurar1");
    modals.on("Tfrm_ConfiguraPirel", [&](QWidget* w) {
        auto* abas = w->findChild<QTabWidget*>("pgcConfiguracao");
        EXPECT_FALSE(abas->isTabVisible(0));
        type(w, "edtCodPirel", "P9");
        type(w, "edtDescricao", "Audiencia");
        type(w, "edtCodMov", "AUD");
        w->findChild<QComboBox*>("cbxMediacaoErro")->setCurrentIndex(0);
        click(w, "btnInserirMovimentacao");
        click(w, "btnSalvar");
        w->close();
    });
    runCommand("ConfigurarMovimentao1");
    EXPECT_EQ(scalar("SELECT codmov FROM Rirod_ImportPirelCodMov WHERE cod_pirel = 'P9'").toString(), "AUD");

    // An outside system with one method and a translated sphere.
    modals.on("TfrmIntegracaoDados", [&](QWidget* w) {
        click(w, "btnInserir");
        type(w, "edtSistema", "Sistema X");
        type(w, "edtUsuario", "ws");
        type(w, "edtSenha", "xsenha");
        type(w, "edtBaseURL", "https://x.example");
        // The system's client from the active-client picker, opened over
        // this modal screen (so answered from its own event loop).
        bool escolhido = false;
        auto* espera = new QTimer(w);
        QObject::connect(espera, &QTimer::timeout, w, [&escolhido, espera] {
            for (QWidget* m : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<ui_common::TForm_entrcad*>(m);
                if (!d || !d->isVisible()) continue;
                espera->stop();
                ui_common::GridModel* gm = d->cxGridEntrada->gridModel();
                const int coluna = d->cxGridEntrada->columnByField(QStringLiteral("Codigo"));
                for (int r = 0; r < gm->rowCount(); ++r)
                    if (gm->index(r, coluna).data().toString().trimmed() == QLatin1String("CLI9"))
                        d->cxGridEntrada->setCurrent(gm->index(r, 0));
                escolhido = true;
                d->BitBtn1->click();
                return;
            }
        });
        espera->start(20);
        click(w, "btnCliente");
        EXPECT_TRUE(escolhido);
        EXPECT_EQ(w->findChild<QLabel*>("lblNomeCliente")->text(), "Cliente Pirel");
        prompts.answer(ui::Answer::Yes);
        click(w, "btnGravar");
        click(w, "btnInserirMetodo");
        type(w, "edtTabela", "Rirod_Pastas");
        type(w, "edtMetodo", "ProcessoWS");
        prompts.answer(ui::Answer::Yes);
        click(w, "btnGravarMetodo");
        w->close();
    });
    runCommand("Configuracoes1");
    const int ips = scalar("SELECT IPS_Id FROM Rirod_Integracao_Sistema").toInt();
    ASSERT_GT(ips, 0);
    EXPECT_EQ(scalar("SELECT MetodoURL FROM Rirod_Integracao_Tabelas WHERE IPS_Id = :s", {{"s", ips}}).toString(),
              "ProcessoWS");
    // The firm defines the system's exchanged fields; the next opening lists
    // the sphere codes to translate.
    db().exec("INSERT INTO Rirod_Integracao_Cabecalho (IPS_Id, DescricaoTabelaLavrix, TabelaLavrix, CampoLavrix, "
              "TipoCampoLavrix, ExibeDetalhe) VALUES (:s, 'Pastas', 'Rirod_Pastas', 'Esfera', 'key', 'S')",
              {{"s", ips}});
    modals.on("TfrmIntegracaoDados", [&](QWidget* w) {
        w->findChild<QTabWidget*>("pgcIntegracao")->setCurrentIndex(2);
        click(w, "btnPesquisar");
        auto* g = w->findChild<ui_common::Grid*>("grdDetalhe");
        ASSERT_EQ(g->gridModel()->recordCount(), 1);
        // "Para" typed over in the grid.
        g->setCurrent(g->gridModel()->index(0, g->columnByField(QStringLiteral("CodigoIntegracao"))));
        QTest::keyClick(g->view(), 'C');
        auto* celula = g->findChild<QLineEdit*>("edtCelulaGrade");
        ASSERT_TRUE(celula);
        QTest::keyClicks(celula, QStringLiteral("IV"));
        prompts.answer(ui::Answer::Yes).answer(ui::Answer::No);
        click(w, "btnGravarDetalhe");
        w->close();
    });
    runCommand("Configuracoes1");
    EXPECT_EQ(scalar("SELECT CodigoIntegracao FROM Rirod_Integracao_Detalhe WHERE IPS_Id = :s", {{"s", ips}}).toString(),
              "CIV");
    EXPECT_EQ(scalar("SELECT Cliente FROM Rirod_Integracao_Sistema WHERE IPS_Id = :s", {{"s", ips}}).toString(), "CLI9");
}

LAVRIX_INSTANTIATE_DB_TEST(OutsideIntegrations);

} // namespace
} // namespace lavrix::test
