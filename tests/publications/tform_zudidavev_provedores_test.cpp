// The web-service groups of the publication import screen, headless, with
// the providers answered by the local HTTPS test server.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "publications/provedoreslocais.h"
#include "publications/registerpublications.h"
#include "publications/screens/tform_zudidavev.h"
#include "publications/data/u_publicador.h"
#include "support/httpserver.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <tuple>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;
using test::HttpTestServer;

namespace {

// Clicks through the provider groups as a user would and judges the result by the warnings raised,
// the requests that reached the local server and the rows written. SetUp moves the settings, the
// key file and the log folder into a temporary folder before a screen exists, and TearDown puts
// these process-wide values back. Between the two, a test registers canned replies, fills a group
// and then presses its button; replies and prompt answers must be in place before that press.
class TelaProvedoresTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The base SetUp returns normally even after a skip or a fatal failure, so this has to be
        // asked here. gtest still calls TearDown in that case.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_TRUE(server.isRunning()) << server.error().toStdString();
        core::log::setTempFolderForTesting(temp.path() + "/");
        crypto::setKeyFile(temp.path() + "/chave.key");
        test::apontaProvedores(server, temp.path());
        ui::setCloseDelay(0);
        core::session().clear();
        core::session().userCode = "ANA";
        core::session().access = "R8M8P8B8D8A8C8T8";
        ganchosPublicacoes() = {};
        instalaConfirmacoesProvedores();
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES ('IntegracaoRodOdu', 'V')");
        // A fresh cache makes the parameter inserted above visible even if parameters were read
        // earlier in the process.
        core::datamGer().parametros() = core::ParameterCache();
    }
    void TearDown() override
    {
        // The search callback can hold references to a test's local variables, so it must be gone
        // before another test opens the screen.
        TForm_Zudidavev::instalaPesquisaPublicacoes({});
        ganchosPublicacoes() = {};
        core::InstallationSettings::setFileName({});
        crypto::setKeyFile({});
        core::log::setTempFolderForTesting({});
        core::session().clear();
        core::datamGer().parametros() = core::ParameterCache();
        ScreenTest::TearDown();
    }
    TForm_Zudidavev* tela() { return show(new TForm_Zudidavev); }
    // click() emits clicked as well as toggled, so handlers bound to either one run; setChecked
    // would emit toggled alone.
    void escolhe(QWidget* w, const QString& radio) { find<QRadioButton>(w, radio)->click(); }
    // The RodOdu group filled for "Já Importadas" of a period.
    void rodOduJaImportadas(QWidget* w)
    {
        find<QLineEdit>(w, "lblRodOduUsuario")->setText("ana");
        find<QLineEdit>(w, "lblRodOduSenha")->setText("s3nh@");
        escolhe(w, "rgExportadas1");
        find<QLineEdit>(w, "Msk_DataInicio")->setText("01/03/2024");
        find<QLineEdit>(w, "Msk_DataFim")->setText("05/03/2024");
    }
    void layout(QWidget* w, int indice) { find<QComboBox>(w, "Cb_Layout")->setCurrentIndex(indice); }

    HttpTestServer server{true};
    QTemporaryDir temp;
};

// Each row names the one field that is filled, the button pressed and the warning expected. With
// nothing filled Snap complains about the user; with Le_usuario_snap filled it gets past that
// check and complains about the password. Such pairs also fix the order of the checks.
TEST_P(TelaProvedoresTest, CamposObrigatoriosDeCadaBotao)
{
    struct Caso {
        int layout;
        QString preenchido, botao, aviso;
    } casos[] = {
        {lpSnap, "", "Btn_Importar_Snap", "Usuário inválido !"},
        {lpSnap, "Le_usuario_snap", "Btn_Importar_Snap", "Senha inválida !"},
        {lpAASP, "", "Btn_Importar_AASP", "Chave inválida !"},
        {lpAASP, "Le_Chave_AASP", "Btn_Importar_AASP", "Código do Associado inválido !"},
        {lpPubOnline, "", "Btn_Importar_PublOnline", "Hash Cliente inválida !"},
        {lpKurier, "", "Btn_Importar_Kurier", "Usuário inválido !"},
        {lpKurier, "Le_usuario_Kurier", "Btn_Importar_Kurier", "Senha inválida !"},
        {lpRodOdu, "", "btnRodOduWSNovo", "Não foi informado o usuário."},
        {lpRodOdu, "lblRodOduUsuario", "btnRodOduWSNovo", "Não foi informada a senha."},
        {lpAdvise, "", "Btn_Importar_Advise", "Usuário inválido !"},
        {lpAdvise, "Le_usuario_advise", "Btn_Importar_Advise", "Senha inválida !"},
    };
    auto* w = tela();
    for (const Caso& c : casos) {
        // One screen serves every case, so a user name left from the previous row would satisfy a
        // check that has to fail in this one.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->objectName() != "Edt_Path") e->clear();
        if (!c.preenchido.isEmpty()) find<QLineEdit>(w, c.preenchido)->setText("ana");
        prompts.clear();
        layout(w, c.layout);
        EXPECT_TRUE(click(w, c.botao)) << c.botao.toStdString();
        EXPECT_EQ(prompts.lastText(), c.aviso) << c.botao.toStdString();
    }
    // Asked once after the loop: a missing field must stop the import before anything is sent.
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_P(TelaProvedoresTest, KurierSemNovidadeEDataSoEmJaImportadas)
{
    server.route("GET", "/wsservicos/api/KJuridico/ConsultarPublicacoes", {200, "[]", {}, 0});
    auto* w = tela();
    layout(w, lpKurier);
    // isVisibleTo answers as if the screen itself were shown but still counts hidden parents in
    // between, so the Kurier layout is chosen first.
    EXPECT_FALSE(find<QWidget>(w, "p_data_kurier")->isVisibleTo(w));
    escolhe(w, "Rdg_Busca_Pub_Kurier1");
    EXPECT_TRUE(find<QWidget>(w, "p_data_kurier")->isVisibleTo(w));
    // Besides hiding the date again, this leaves the group on new publications for the import
    // below.
    escolhe(w, "Rdg_Busca_Pub_Kurier0");
    EXPECT_FALSE(find<QWidget>(w, "p_data_kurier")->isVisibleTo(w));

    find<QLineEdit>(w, "Le_usuario_Kurier")->setText("ana");
    find<QLineEdit>(w, "Le_senha_Kurier")->setText("s3nh@");
    ASSERT_TRUE(click(w, "Btn_Importar_Kurier"));
    EXPECT_EQ(prompts.lastText(), "Nenhuma nova publicação encontrada !");
    // An empty list is a completed import, not an error: the button is usable again, a file name
    // is kept and the audit row is written.
    EXPECT_TRUE(isEnabled(w, "Btn_Importar_Kurier"));
    EXPECT_FALSE(w->ArquivoPublicador().isEmpty());
    EXPECT_EQ(scalar("SELECT par1 FROM Rirod_AUDIT WHERE Arquivo = 'Publicação' ORDER BY id_audit DESC LIMIT 1").toString(),
              "Kurier Publicações");
}

// An untreated publication already stored for the provider makes the screen ask first. Answering
// No leads to the publications tab and runs the installed search once, with no request sent.
TEST_P(TelaProvedoresTest, RodOduJaImportadasComPendentesMostraAsPublicacoes)
{
    // Status 0 marks the row as untreated, and 1 March is the first day of the period typed by
    // rodOduJaImportadas.
    db().exec("INSERT INTO Rirod_Publicacoes (publicador, data_publicacao, status, texto) VALUES ('RodOdu', :d, 0, 't')",
              {{"d", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}});
    int pesquisas = 0;
    TForm_Zudidavev::instalaPesquisaPublicacoes([&](TForm_Zudidavev&) { ++pesquisas; });
    auto* w = tela();
    layout(w, lpRodOdu);
    rodOduJaImportadas(w);
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnRodOduWSNovo"));
    // last() on an empty list is undefined, so the test has to stop here if no prompt came.
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_TRUE(prompts.records().last().text.startsWith("Há 1 publicações sem tratamento (pendentes)."));
    EXPECT_EQ(prompts.records().last().caption, "Atenção");
    auto* abas = find<QTabWidget>(w, "PageControl1");
    EXPECT_EQ(abas->currentWidget()->objectName(), "TabPublicacoes");
    EXPECT_EQ(abas->tabText(abas->currentIndex()), "Publicações");
    EXPECT_EQ(pesquisas, 1);
    EXPECT_TRUE(server.requests().isEmpty());
}

TEST_P(TelaProvedoresTest, RodOduNaoImportadasIgnoraAsDatas)
{
    // A well-formed envelope with an empty result, so the final message comes from having no
    // publications and not from a failed call.
    server.route("POST", "/RododuServices/wsPublicacao.asmx",
                 {200, "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                       "<getPublicacoesNaoExportadasResponse><getPublicacoesNaoExportadasResult></getPublicacoesNaoExportadasResult>"
                       "</getPublicacoesNaoExportadasResponse></soap:Body></soap:Envelope>",
                  {{"Content-Type", "text/xml"}}, 0});
    auto* w = tela();
    layout(w, lpRodOdu);
    rodOduJaImportadas(w);
    // The dates typed by the helper stay in their fields; switching the option afterwards shows
    // that they are left out of the request.
    escolhe(w, "rgExportadas0");
    ASSERT_TRUE(click(w, "btnRodOduWSNovo"));
    ASSERT_EQ(server.requests().size(), 1);
    EXPECT_EQ(server.requests()[0].query, "op=getPublicacoesNaoExportadas");
    EXPECT_FALSE(server.requests()[0].body.contains("dteDataInicial"));
    EXPECT_EQ(prompts.lastText(), "Não foi retornada nenhuma publicação pela RodOdu.");
}

TEST_P(TelaProvedoresTest, AbasAntigasDaRodOdu)
{
    // A and C share status 0, A and B share group 999. A filter on status alone or on group alone
    // would give the pending grid two rows, so its single row needs both. The log tab must show B,
    // the one row with status 1.
    for (const auto& [grupo, status, cod] : {std::tuple{999, 0, "A"}, std::tuple{999, 1, "B"}, std::tuple{5, 0, "C"}})
        db().exec("INSERT INTO Rirod_RodOdu_Log (grupo, status, codPublicacao, processoPublicacao, data_publicacao) "
                  "VALUES (:g, :s, :c, 'descrição longa', :d)",
                  {{"g", grupo}, {"s", status}, {"c", QString::fromLatin1(cod)}, {"d", QDateTime(QDate(2024, 3, 1), QTime(0, 0))}});
    auto* w = tela();
    auto* abas = find<QTabWidget>(w, "PageControl1");
    abas->setCurrentWidget(find<QWidget>(w, "TabRodOduPendentes"));
    auto* pendentes = find<ui_common::Grid>(w, "cxGridRodOduServices");
    ASSERT_EQ(pendentes->view()->model()->rowCount(), 1);
    click(w, "BtnTrataPendPubRodOdu");
    EXPECT_EQ(prompts.lastText(), "Selecione quais Publicações deseja tratar!");

    // The description cell gets its button on a click, and loses it on a click elsewhere.
    QTreeView* v = pendentes->view();
    const int coluna = pendentes->columnByField("processopublicacao");
    // The view's signal is emitted directly, which spares the test a mouse event and the cell's
    // position on screen.
    emit v->clicked(v->model()->index(0, coluna));
    EXPECT_NE(v->findChild<QToolButton*>("ButtonGridProcessoPublicacaoPend"), nullptr);
    emit v->clicked(v->model()->index(0, pendentes->columnByField("codpublicacao")));
    // Objects released with deleteLater go away when the event loop runs, which it does not do
    // here; without this call the button could still be found.
    qApp->sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(v->findChild<QToolButton*>("ButtonGridProcessoPublicacaoPend"), nullptr);

    abas->setCurrentWidget(find<QWidget>(w, "TabRodOduLog"));
    auto* log = find<ui_common::Grid>(w, "gr_RodOduServices");
    ASSERT_EQ(log->view()->model()->rowCount(), 1);
    EXPECT_EQ(log->view()->model()->index(0, log->columnByField("codpublicacao")).data().toString(), "B");
}

TEST_P(TelaProvedoresTest, HomologacaoTrocaSoAChaveAASP)
{
    db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroStr) VALUES ('ChaveAASPPro', 'producao'), "
              "('ChaveAASPHom', 'homologa')");
    // Must come before the screen is built, because the key field is already filled when the
    // screen opens.
    core::datamGer().parametros() = core::ParameterCache();
    auto* w = tela();
    auto* chave = find<QLineEdit>(w, "Le_Chave_AASP");
    EXPECT_EQ(chave->text(), "producao");
    auto* homologa = find<QCheckBox>(w, "Chq_AASP_Homolog");
    // setChecked does not emit clicked, so the click handler is called by hand, after the box has
    // its new state.
    homologa->setChecked(true);
    w->Chq_AASP_HomologClick();
    EXPECT_EQ(chave->text(), "homologa");
    homologa->setChecked(false);
    w->Chq_AASP_HomologClick();
    EXPECT_EQ(chave->text(), "producao");
}

// TEST_P bodies run only when instantiated; without this line none of the tests above would
// execute.
LAVRIX_INSTANTIATE_DB_TEST(TelaProvedoresTest);

} // namespace
