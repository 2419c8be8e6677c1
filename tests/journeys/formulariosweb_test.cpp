// The web forms' definition through the program as apps/lavrix assembles
// it: an administrator registers a template, gives a form a page and a field
// through the designer's dialogs, creates the answer table and publishes;
// the portal (an outside peer, stood in for here) then writes an answer.
// The form row itself is the designer's, written here directly.
#include "jornada.h"

#include "integrations/data/tabelarespostas.h"
#include "integrations/rules/formulariodinamico.h"
#include "integrations/screens/criatabelaformulario.h"
#include "integrations/screens/tformslavweb_campo.h"
#include "integrations/screens/tformslavweb_modelocampo.h"
#include "integrations/screens/tformslavweb_pagina.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QTabWidget>

namespace lavrix::test {
namespace {

class WebForms : public Journey {};

TEST_P(WebForms, AnAdministratorDefinesAFormCreatesItsTableAndPublishesIt)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    db().exec("INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo) "
              "VALUES ('pareceCorrespondente', 'Parecer', '1', 1, 'correspondente')");

    // The designer opens each dialog modally; each step runs inside it.
    modals.on("TFormsLavweb_ModeloCampo", [&](QWidget* w) {
        auto* modelos = qobject_cast<integrations::TFormsLavweb_ModeloCampo*>(w);
        ASSERT_TRUE(modelos);
        ASSERT_TRUE(click(modelos, "Btprocura"));
        ASSERT_TRUE(click(modelos, "btnInserir"));
        type(modelos, "edbIdentificador", "parecer");
        type(modelos, "edbNome", "Parecer");
        type(modelos, "edbDescricao", "O parecer do correspondente");
        modelos->edbTipo->setEditText("TextArea");
        ASSERT_TRUE(click(modelos, "btnGravar"));
        click(modelos, "BtOk");
    });
    ui_common::showModal(ui_common::createScreen("TFormsLavweb_ModeloCampo", window));
    EXPECT_EQ(modals.seen("TFormsLavweb_ModeloCampo"), 1);
    EXPECT_EQ(scalar("SELECT tipo FROM Rirod_Forms_Campo WHERE id = 'parecer'").toString(), "TextArea");

    int idPagina = 0;
    modals.on("TFormsLavweb_Pagina", [&](QWidget* w) {
        auto* pagina = qobject_cast<integrations::TFormsLavweb_Pagina*>(w);
        ASSERT_TRUE(pagina);
        type(pagina, "edbNome", "Parecer");
        click(pagina, "BtGrava");
        idPagina = pagina->paginaGravada();
    });
    ui_common::showModal(ui_common::createScreen("TFormsLavweb_Pagina", window, "Inicia(pareceCorrespondente;0)"));
    ASSERT_GT(idPagina, 7);

    modals.on("TFormsLavweb_Campo", [&](QWidget* w) {
        auto* campo = qobject_cast<integrations::TFormsLavweb_Campo*>(w);
        ASSERT_TRUE(campo);
        auto* modelo = campo->edbCampoChave;
        const int i = modelo->findData("parecer");
        ASSERT_GE(i, 0);
        modelo->setCurrentIndex(i);
        emit modelo->activated(i);
        click(campo, "BtGrava");
    });
    ui_common::showModal(ui_common::createScreen("TFormsLavweb_Campo", window,
                                                 QStringLiteral("Inicia(pareceCorrespondente;%1;0)").arg(idPagina)));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = 'pareceCorrespondente' "
                     "AND campo_id = 'parecer'").toInt(), 1);
    expectNoMessages();

    EXPECT_FALSE(integrations::TabelaCompleta(db(), "pareceCorrespondente"));
    EXPECT_EQ(integrations::decideStatus(integrations::BotaoStatus::Publicar, 1, "correspondente", false).recusa,
              integrations::textoPublicacaoSemTabela());
    ASSERT_TRUE(integrations::btnCriarTabelaClick("pareceCorrespondente", 1));
    EXPECT_EQ(prompts.lastText(), "Tabela criada/atualizada em Banco de Dados.");
    ASSERT_TRUE(integrations::TabelaCompleta(db(), "pareceCorrespondente"));
    const auto publicar = integrations::decideStatus(integrations::BotaoStatus::Publicar, 1, "correspondente", true);
    ASSERT_TRUE(publicar.transicao.has_value());
    EXPECT_EQ(publicar.transicao->para, 2);

    // The portal's answer row.
    db().exec("INSERT INTO Rirod_FM_pareceCorrespondente (versao, agenda_id, parecer, status, paginas) "
              "VALUES ('1', 10, 'Cumprido sem ressalvas', 1, :p)",
              {{"p", QStringLiteral(",%1,").arg(idPagina)}});
    EXPECT_EQ(scalar("SELECT parecer FROM Rirod_FM_pareceCorrespondente WHERE agenda_id = 10").toString(),
              "Cumprido sem ressalvas");
}

LAVRIX_INSTANTIATE_DB_TEST(WebForms);

} // namespace
} // namespace lavrix::test
