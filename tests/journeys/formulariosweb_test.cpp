// The web forms' definition through the program as apps/lavrix assembles
// it: an administrator opens the designer from the utilities menu, creates
// a form, registers a template, gives the form a page and a field, activates
// it, creates its answer table and publishes it, the preview written beside;
// the portal (an outside peer, stood in for here) then writes an answer.
#include "jornada.h"

#include "integrations/data/tabelarespostas.h"
#include "integrations/rules/formulariodinamico.h"
#include "integrations/screens/criatabelaformulario.h"
#include "integrations/screens/previsualizacaoformulario.h"
#include "integrations/screens/tfrmformslavweb.h"
#include "integrations/screens/tformslavweb_campo.h"
#include "integrations/screens/tformslavweb_modelocampo.h"
#include "integrations/screens/tformslavweb_pagina.h"
#include "platform/dataset/recordset.h"
#include "shell/main/tmain_form.h"
#include "ui_common/screenregistry.h"

#include <QComboBox>
#include <QFile>
#include <QTabWidget>

namespace lavrix::test {
namespace {

// One long journey in which each step feeds the next: the form's id names the answer table, the
// template's id becomes a column of it, and the page's id ends up in the answer row. The form's
// status is read from the database along the way, going from 0 when saved to 1 when activated and
// 2 when published. Handlers for the modal dialogs are registered just before the button that
// opens them, and their results come back through captured variables or the database.
class WebForms : public Journey {};

TEST_P(WebForms, AnAdministratorDefinesAFormCreatesItsTableAndPublishesIt)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("MFormulriosDinmicosLavweb1"));
    auto* designer = screen<integrations::TfrmFormsLavweb>();
    ASSERT_TRUE(designer);
    ASSERT_TRUE(click(designer, "Btprocura"));
    ASSERT_TRUE(click(designer, "btnInserir"));
    type(designer, "edbIdentificador", "pareceCorrespondente");
    type(designer, "edbDescricao", "Parecer");
    type(designer, "edbVersao", "1");
    // The group is typed into the editable combo, so it need not be an entry of its list.
    designer->dbcbxGrupo->setEditText("correspondente");
    ASSERT_TRUE(click(designer, "btnGravar"));
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Forms_Formulario WHERE id = 'pareceCorrespondente'").toInt(), 0);
    // The page, field and publishing steps all act on the designer's current form, so going on
    // with another one would make their results meaningless.
    ASSERT_EQ(designer->formularioAtual(), "pareceCorrespondente");
    designer->pgcPrincipal->setCurrentWidget(designer->tsCamposFormulario);

    // The designer opens each dialog modally; each step runs inside it.
    modals.on("TFormsLavweb_ModeloCampo", [&](QWidget* w) {
        auto* modelos = qobject_cast<integrations::TFormsLavweb_ModeloCampo*>(w);
        // A failed ASSERT inside a handler leaves only the handler, not the test; the count and
        // query after the click catch a dialog that was not completed.
        ASSERT_TRUE(modelos);
        ASSERT_TRUE(click(modelos, "Btprocura"));
        ASSERT_TRUE(click(modelos, "btnInserir"));
        type(modelos, "edbIdentificador", "parecer");
        type(modelos, "edbNome", "Parecer");
        type(modelos, "edbDescricao", "O parecer do correspondente");
        modelos->edbTipo->setEditText("TextArea");
        ASSERT_TRUE(click(modelos, "btnGravar"));
        // Ends the modal dialog, so that the click on btnCampoModelo can return.
        click(modelos, "BtOk");
    });
    ASSERT_TRUE(click(designer, "btnCampoModelo"));
    EXPECT_EQ(modals.seen("TFormsLavweb_ModeloCampo"), 1);
    EXPECT_EQ(scalar("SELECT tipo FROM Rirod_Forms_Campo WHERE id = 'parecer'").toString(), "TextArea");

    // Filled by the handler when the page is saved. Left at 0 it fails the check after the click,
    // before it can be used in the query and the answer row.
    int idPagina = 0;
    modals.on("TFormsLavweb_Pagina", [&](QWidget* w) {
        auto* pagina = qobject_cast<integrations::TFormsLavweb_Pagina*>(w);
        ASSERT_TRUE(pagina);
        type(pagina, "edbNome", "Parecer");
        click(pagina, "BtGrava");
        idPagina = pagina->paginaGravada();
    });
    ASSERT_TRUE(click(designer, "btnAddPagina"));
    ASSERT_GT(idPagina, 7);

    modals.on("TFormsLavweb_Campo", [&](QWidget* w) {
        auto* campo = qobject_cast<integrations::TFormsLavweb_Campo*>(w);
        ASSERT_TRUE(campo);
        auto* modelo = campo->edbCampoChave;
        // Looks the template up by its id, which is there only because the template dialog saved
        // it earlier.
        const int i = modelo->findData("parecer");
        ASSERT_GE(i, 0);
        modelo->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user;
        // without this line the slots tied to that signal would not run.
        emit modelo->activated(i);
        click(campo, "BtGrava");
    });
    ASSERT_TRUE(click(designer, "btnAddCampo"));
    // The saved link must join all three: this form, the template and the page just created.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE formulario_id = 'pareceCorrespondente' "
                     "AND campo_id = 'parecer' AND pagina_id = :p", {{"p", idPagina}}).toInt(), 1);
    EXPECT_EQ(designer->qryFormularioCampos->recordCount(), 2);
    expectNoMessages();

    // The preview of the form, beside its pictures.
    const QString previa = integrations::arquivoPreviaFormulario();
    ASSERT_TRUE(QFile::exists(previa));
    QFile arquivo(previa);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // The template's type TextArea has become a textarea element, with the template's id as both
    // name and id.
    EXPECT_TRUE(QString::fromUtf8(arquivo.readAll()).contains("<textarea name=\"parecer\" id=\"parecer\""));
    EXPECT_TRUE(QFile::exists(integrations::pastaPreviaFormularios() + "/cal.gif"));

    // The reply is queued first because the click asks its question before returning.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(designer, "btnAtivarForm"));
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Forms_Formulario WHERE id = 'pareceCorrespondente'").toInt(), 1);

    EXPECT_FALSE(integrations::TabelaCompleta(db(), "pareceCorrespondente"));
    // Tried on purpose before the table exists: the attempt must end in the message about the
    // missing table, and no reply is queued for it.
    ASSERT_TRUE(click(designer, "btnPublicarForm"));
    EXPECT_EQ(prompts.lastText(), integrations::textoPublicacaoSemTabela());
    ASSERT_TRUE(click(designer, "btnCriarTabela"));
    EXPECT_EQ(prompts.lastText(), "Tabela criada/atualizada em Banco de Dados.");
    // The insert further down needs this table, so the test stops here if it is incomplete.
    ASSERT_TRUE(integrations::TabelaCompleta(db(), "pareceCorrespondente"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(designer, "btnPublicarForm"));
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Forms_Formulario WHERE id = 'pareceCorrespondente'").toInt(), 2);
    EXPECT_TRUE(isEnabled(designer, "btnModificarForm"));

    // The portal's answer row.
    db().exec("INSERT INTO Rirod_FM_pareceCorrespondente (versao, agenda_id, parecer, status, paginas) "
              "VALUES ('1', 10, 'Cumprido sem ressalvas', 1, :p)",
              {{"p", QStringLiteral(",%1,").arg(idPagina)}});
    // The table is named Rirod_FM_ plus the form's id, and its parecer column comes from the
    // template. The page list is written with commas on both sides: page 9 would be ",9,".
    EXPECT_EQ(scalar("SELECT parecer FROM Rirod_FM_pareceCorrespondente WHERE agenda_id = 10").toString(),
              "Cumprido sem ressalvas");
}

LAVRIX_INSTANTIATE_DB_TEST(WebForms);

} // namespace
} // namespace lavrix::test
