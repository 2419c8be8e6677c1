// The page, field and template dialogs of the web forms, driven through
// their controls.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "integrations/registerintegrations.h"
#include "integrations/screens/criatabelaformulario.h"
#include "integrations/screens/tformslavweb_campo.h"
#include "integrations/screens/tformslavweb_modelocampo.h"
#include "integrations/screens/tformslavweb_pagina.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

// Decodes the literal as UTF-8, so that an expected text with accents equals the program's. Read
// as Latin-1, the two bytes of "á" would become two characters and the comparison would fail.
QString dlgU8(const char* t) { return QString::fromUtf8(t); }

// Drives each dialog as a user would and then reads the result from the database, the prompts or
// the dialog's own queries. The fixed numbers in the tests rest on the seeded standard forms:
// seven pages in all, four of them, with the ids 1 to 4, in diligenciaCorrespondente.
class DialogosFormularioTest : public test::ScreenTest {
protected:
    // The access check is installed through a free function and not held by the fixture, so it is
    // emptied here; otherwise the rights one test chose would still hold in the next.
    void TearDown() override
    {
        core::setAccessCheck({});
        ScreenTest::TearDown();
    }
    // Chooses the item whose data is `valor`, as a user picking it.
    void escolhe(QWidget* w, const char* combo, const QVariant& valor)
    {
        auto* c = find<QComboBox>(w, QString::fromLatin1(combo));
        const int i = c->findData(valor);
        // findData gives -1 when no item carries the value. The assertion leaves only this helper:
        // the calling test goes on with the failure recorded.
        ASSERT_GE(i, 0) << combo << " " << valor.toString().toStdString();
        c->setCurrentIndex(i);
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so it is
        // emitted by hand for the code that listens to it.
        emit c->activated(i);
    }
    // Returns the data of the items, not their texts, in the order shown; a comparison with a list
    // therefore checks the order as well.
    QList<QVariant> itens(QWidget* w, const char* combo)
    {
        QList<QVariant> v;
        auto* c = find<QComboBox>(w, QString::fromLatin1(combo));
        for (int i = 0; i < c->count(); ++i) v << c->itemData(i);
        return v;
    }
    // Adds a bare form of the group correspondente, without pages or fields. Status 0 is a draft;
    // the table tests pass 1, the status in which a table may be created.
    void formulario(const char* id, int status = 0)
    {
        db().exec("INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo) VALUES (:i, 'T', '1', :s, "
                  "'correspondente')",
                  {{"i", QString::fromLatin1(id)}, {"s", status}});
    }
};

TEST_P(DialogosFormularioTest, ANewPageTakesTheNextOrderAndTheMasterRuleIgnoresThePredecessor)
{
    auto* w = show(new TFormsLavweb_Pagina);
    // The 0 asks for a new page; the next test passes the id of an existing one instead.
    w->Inicia("diligenciaCorrespondente", 0);
    EXPECT_EQ(w->windowTitle(), dlgU8("Página de Formulário Dinâmico"));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    // A new page may follow any page of the form.
    EXPECT_EQ(itens(w, "edbPaginaAnterior"), (QList<QVariant>{1, 2, 3, 4}));
    EXPECT_TRUE(itens(w, "edbCampoChave").contains(QVariant("cumprimento")));
    EXPECT_FALSE(itens(w, "edbCampoChave").contains(QVariant("obsRelevantes")));
    type(w, "edbNome", "Extra");
    escolhe(w, "edbCampoChave", "cumprimento");
    escolhe(w, "edbPaginaAnterior", 2);  // another predecessor than page 2's
    type(w, "edbValorChave", "DC");
    // Page 2 already holds cumprimento with DC and has page 1 before it. The new page repeats the
    // pair but follows page 2, so the refusal shows that the predecessor does not count.
    click(w, "BtGrava");
    EXPECT_EQ(prompts.lastText(),
              dlgU8("Não é possível criar duas páginas no formulário com mesma checagem de campo_mestre e valor_mestre. "));
    EXPECT_TRUE(w->isVisible());
    // Still the seven seeded pages: the refused save inserted nothing.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina").toInt(), 7);
    // "Limpar" empties the master, keeps the value; then it saves.
    click(w, "spCampoChave");
    // A null and an empty text both equal QString(), so either form of an emptied master passes
    // here.
    EXPECT_EQ(w->qryPagina->value("campo_mestre").toString(), QString());
    EXPECT_EQ(find<QLineEdit>(w, "edbValorChave")->text(), "DC");
    click(w, "BtGrava");
    EXPECT_FALSE(w->isVisible());
    // Ids run over the pages of all forms, seven so far, while the order below runs within the
    // form: its four pages make the new one the fifth.
    EXPECT_EQ(w->paginaGravada(), 8);
    EXPECT_EQ(scalar("SELECT ordem FROM Rirod_Forms_Formulario_Pagina WHERE id = 8").toInt(), 5);
    // The predecessor picked before the refusal was kept in the open dialog and is saved by the
    // second attempt.
    EXPECT_EQ(scalar("SELECT pagina_anterior FROM Rirod_Forms_Formulario_Pagina WHERE id = 8").toInt(), 2);
}

TEST_P(DialogosFormularioTest, AnExistingPageOffersOnlyEarlierPagesAndPagesWithoutMasterMayRepeat)
{
    auto* w = show(new TFormsLavweb_Pagina);
    w->Inicia("diligenciaCorrespondente", 3);
    EXPECT_EQ(find<QLineEdit>(w, "edbPagina")->text(), "3");
    // Page 3 itself and page 4 are left out, so an existing page can be given only a page that
    // comes before it.
    EXPECT_EQ(itens(w, "edbPaginaAnterior"), (QList<QVariant>{1, 2}));
    click(w, "btnCancelar");
    EXPECT_FALSE(w->isVisible());

    formulario("semMestre");
    // Both pages carry the value X and no master. If the value alone were compared, the second
    // pass would be refused.
    for (const char* nome : {"A", "B"}) {
        auto* p = show(new TFormsLavweb_Pagina);
        p->Inicia("semMestre", 0);
        type(p, "edbNome", nome);
        type(p, "edbValorChave", "X");
        click(p, "BtGrava");
        EXPECT_FALSE(p->isVisible()) << nome;
    }
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = 'semMestre'").toInt(), 2);
    // The order starts at 1 in each form, whatever the seeded forms already use.
    EXPECT_EQ(scalar("SELECT MAX(ordem) FROM Rirod_Forms_Formulario_Pagina WHERE formulario_id = 'semMestre'").toInt(), 2);
    EXPECT_TRUE(prompts.records().isEmpty());
}

TEST_P(DialogosFormularioTest, APageWithoutNameIsNotSaved)
{
    auto* w = show(new TFormsLavweb_Pagina);
    w->Inicia("protocoloCorrespondente", 0);
    click(w, "BtGrava");
    EXPECT_TRUE(w->isVisible());
    // Exactly one message for the refused save; its wording is not checked here.
    EXPECT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina").toInt(), 7);
}

TEST_P(DialogosFormularioTest, TheSameTemplateTwiceOnOnePageIsRefusedOnTwoPagesAllowed)
{
    auto* w = show(new TFormsLavweb_Campo);
    // The arguments are the form, the page and the field, where field 0 means a new one. Page 2
    // already has a field made from docLegivel, which the first save runs into.
    w->Inicia("diligenciaCorrespondente", 2, 0);
    EXPECT_EQ(w->windowTitle(), dlgU8("Campo de Formulário Dinâmico"));
    EXPECT_TRUE(find<QCheckBox>(w, "chbAtivo")->isChecked());
    escolhe(w, "edbCampoChave", "docLegivel");
    click(w, "BtGrava");
    EXPECT_EQ(prompts.lastText(), dlgU8("Não é possível criar dois campos de mesmo modelo na mesma página. "));
    EXPECT_TRUE(w->isVisible());
    // The refused dialog keeps what was entered, so changing the page alone is enough for the
    // second save.
    escolhe(w, "edbPagina", 4);
    click(w, "BtGrava");
    EXPECT_FALSE(w->isVisible());
    const int id = w->campoGravado();
    EXPECT_GT(id, 0);
    EXPECT_EQ(scalar("SELECT pagina_id FROM Rirod_Forms_Formulario_Campo WHERE id = :i", {{"i", id}}).toInt(), 4);
    // The order of a field counts through the whole form and not within its page, which is why the
    // first docLegivel on page 4 gets 12.
    EXPECT_EQ(scalar("SELECT ordem FROM Rirod_Forms_Formulario_Campo WHERE id = :i", {{"i", id}}).toInt(), 12);

    // Editing it: hidden through "Ativo".
    auto* e = show(new TFormsLavweb_Campo);
    e->Inicia("diligenciaCorrespondente", 4, id);
    // The field was saved active, so one click clears the box. Saving must leave the field itself
    // out of the search for a repeated template, or this edit would be refused.
    find<QCheckBox>(e, "chbAtivo")->click();
    click(e, "BtGrava");
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Forms_Formulario_Campo WHERE id = :i", {{"i", id}}).toInt(), 0);
}

TEST_P(DialogosFormularioTest, TheTemplateRegistrySearchesSavesAndGuardsTemplatesInUse)
{
    auto* w = show(new TFormsLavweb_ModeloCampo);
    EXPECT_EQ(w->windowTitle(), "Modelo de Campo");
    // The same number of types that tiposCampo() lists.
    EXPECT_EQ(w->edbTipo->count(), 12);
    EXPECT_FALSE(isEnabled(w, "btnInserir"));  // closed until the first search
    // The name is compared whole; the others by their beginning.
    type(w, "edPesqNome", "Reparo");
    click(w, "Btprocura");
    EXPECT_EQ(w->qryCampos->recordCount(), 0);
    type(w, "edPesqNome", "Reparo?");
    click(w, "Btprocura");
    EXPECT_EQ(w->qryCampos->recordCount(), 1);
    // A field left empty does not narrow the search. The name has to be cleared first, or
    // "Reparo?" would still limit the search by id and type.
    type(w, "edPesqNome", "");
    type(w, "edPesqID", "just");
    type(w, "edPesqTipo", "Text");
    click(w, "Btprocura");
    EXPECT_EQ(w->qryCampos->recordCount(), 6);
    // The quote and what follows are compared as text and match no id. The unfiltered search after
    // it still finds more than 30 templates, so the table is intact.
    type(w, "edPesqID", "'; DROP TABLE Rirod_Forms_Campo; --");
    type(w, "edPesqTipo", "");
    click(w, "Btprocura");
    EXPECT_EQ(w->qryCampos->recordCount(), 0);
    type(w, "edPesqID", "");
    click(w, "Btprocura");
    EXPECT_GT(w->qryCampos->recordCount(), 30);

    // A new template: the id must be able to name a column.
    click(w, "btnInserir");
    EXPECT_EQ(w->pgcPrincipal->currentWidget(), w->tsCadastro);
    // Tabs count from 0, so this is the third one. It is hidden while the new template is unsaved,
    // and shows again after the save, when items have a row to refer to.
    EXPECT_FALSE(w->pgcPrincipal->isTabVisible(2));
    // The hyphen breaks the rule for identifiers; novaCol, tried next, keeps it.
    type(w, "edbIdentificador", "nova-col");
    type(w, "edbNome", "Nova");
    type(w, "edbDescricao", "Dica");
    w->edbTipo->setEditText("RadioOption");
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), dlgU8("Identificação inválida: use letras, números e _."));
    type(w, "edbIdentificador", "novaCol");
    click(w, "btnGravar");
    EXPECT_EQ(scalar("SELECT tipo FROM Rirod_Forms_Campo WHERE id = 'novaCol'").toString(), "RadioOption");
    EXPECT_EQ(w->pgcPrincipal->currentWidget(), w->tsPesquisa);
    // The save must leave the new template as the current row, because the item added below and
    // the delete act on that row.
    ASSERT_EQ(w->qryCampos->value("id").toString(), "novaCol");
    EXPECT_TRUE(w->pgcPrincipal->isTabVisible(2));

    // An item of a template no form uses is saved without a question.
    prompts.clear();
    w->pgcPrincipal->setCurrentWidget(w->tsItens);
    click(w, "btnNovoItem");
    type(w, "edbOrdemItem", "1");
    type(w, "edbValorItem", "A");
    type(w, "edbDescricaoItem", "Alfa");
    click(w, "btnGravaItem");
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Campo_Item WHERE campo_id = 'novaCol'").toInt(), 1);
    EXPECT_EQ(w->qryItens->recordCount(), 1);

    // A template with items: the database refuses the delete.
    prompts.answer(ui::Answer::Yes);
    w->pgcPrincipal->setCurrentWidget(w->tsPesquisa);
    click(w, "btnApagar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Campo WHERE id = 'novaCol'").toInt(), 1);
    // At least two prompts: the question answered with Yes and the message after the database's
    // refusal.
    EXPECT_GE(prompts.records().size(), 2);

    // A template in use: not deleted, and a declined item question discards the item.
    prompts.clear();
    // Moves to a template that the seeded forms use; the item query follows it and holds its three
    // items.
    ASSERT_TRUE(w->qryCampos->locate("id", "cumprimento"));
    click(w, "btnApagar");
    EXPECT_EQ(prompts.lastText(),
              dlgU8("Não é possível apagar Modelo de Campo porque o mesmo já é utilizado em Formulários. "));
    ASSERT_EQ(w->qryItens->recordCount(), 3);
    w->pgcPrincipal->setCurrentWidget(w->tsItens);
    click(w, "btnNovoItem");
    type(w, "edbOrdemItem", "4");
    type(w, "edbValorItem", "XX");
    type(w, "edbDescricaoItem", "Outro");
    prompts.answer(ui::Answer::No);
    click(w, "btnGravaItem");
    EXPECT_EQ(prompts.records().last().caption, "Confimar");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Campo_Item WHERE campo_id = 'cumprimento'").toInt(), 3);
    EXPECT_EQ(w->qryItens->recordCount(), 3);
    // After No the started row must be dropped, not left pending in the query; the count of 3
    // alone would not show an edit that is still open.
    EXPECT_FALSE(w->qryItens->isEditing());

    // Changing a template in use asks first; No keeps it.
    w->pgcPrincipal->setCurrentWidget(w->tsPesquisa);
    click(w, "btnEditar");
    type(w, "edbNome", "Mudado");
    prompts.answer(ui::Answer::No);
    click(w, "btnGravar");
    EXPECT_EQ(prompts.lastText(), dlgU8("Este modelo de campo está sendo utilizado em Formulários Dinâmicos, confirmar "
                                        "alteração mesmo assim?"));
    // The No holds back the write, so the stored name is unchanged. The record is then left
    // through Cancel, which ends on the search tab.
    EXPECT_EQ(scalar("SELECT nome FROM Rirod_Forms_Campo WHERE id = 'cumprimento'").toString(), "Cumprimento");
    click(w, "btnCancelar");
    EXPECT_EQ(w->pgcPrincipal->currentWidget(), w->tsPesquisa);
}

TEST_P(DialogosFormularioTest, CreatingTheTableAsksForModificationAndLevelEight)
{
    formulario("comTabela", 1);
    // One page without fields is enough for a table, which then has only the fixed columns.
    db().exec("INSERT INTO Rirod_Forms_Formulario_Pagina (formulario_id, nome, ordem) VALUES ('comTabela', 'P', 1)");
    // Refuses every right. Status 1 would allow the table, so the refusal comes from the access
    // check alone, and it comes without a message.
    core::setAccessCheck([](const QString&, bool) { return false; });
    EXPECT_FALSE(criarTabelaHabilitado(1));
    EXPECT_FALSE(btnCriarTabelaClick("comTabela", 1));
    EXPECT_TRUE(prompts.records().isEmpty());
    // Grants level eight and nothing else. Now the status decides: 0 and 2 stay disabled, and 1
    // creates the table.
    core::setAccessCheck([](const QString& c, bool) { return c == QLatin1String(core::access::Nivel8); });
    EXPECT_FALSE(criarTabelaHabilitado(0));
    EXPECT_FALSE(criarTabelaHabilitado(2));
    EXPECT_TRUE(btnCriarTabelaClick("comTabela", 1));
    EXPECT_EQ(prompts.lastText(), "Tabela criada/atualizada em Banco de Dados.");
    EXPECT_TRUE(db().tableExists("Rirod_FM_comTabela"));
}

TEST_P(DialogosFormularioTest, AFailedUpdateAddsNoColumnAndSaysSoUnderError)
{
    // Grants everything, so that the failure below can come only from the database.
    core::setAccessCheck([](const QString&, bool) { return true; });
    formulario("vista", 1);
    db().exec("INSERT INTO Rirod_Forms_Formulario_Pagina (formulario_id, nome, ordem) VALUES ('vista', 'P', 1)");
    // MAX(id) is the page inserted just before, as ids rise over all forms.
    db().exec("INSERT INTO Rirod_Forms_Formulario_Campo (formulario_id, pagina_id, campo_id, ordem) "
              "SELECT 'vista', MAX(id), 'docLegivel', 1 FROM Rirod_Forms_Formulario_Pagina");
    db().exec("INSERT INTO Rirod_Forms_Formulario_Campo (formulario_id, pagina_id, campo_id, ordem) "
              "SELECT 'vista', MAX(id), 'obsRelevantes', 2 FROM Rirod_Forms_Formulario_Pagina");
    // Something that is not a table under the answer table's name: the
    // alteration fails.
    db().exec("CREATE VIEW Rirod_FM_vista AS SELECT 1 AS id");
    EXPECT_FALSE(btnCriarTabelaClick("vista", 1));
    ASSERT_FALSE(prompts.records().isEmpty());
    EXPECT_EQ(prompts.records().last().caption, "Erro");
    EXPECT_EQ(prompts.lastText(), "Erro ao tentar criar campos em tabela de Banco de Dados!");
    EXPECT_FALSE(db().columnExists("Rirod_FM_vista", "docLegivel"));
    EXPECT_FALSE(db().columnExists("Rirod_FM_vista", "obsRelevantes"));
}

TEST_P(DialogosFormularioTest, TheDialogsAreRegisteredWithTheirEntries)
{
    // The screens are created by name, so they have to be registered before the first
    // createScreen.
    registerIntegrations();
    // The last argument names the entry to call, with its arguments separated by semicolons: here
    // the form and page 2, whose name is then shown.
    QWidget* p = lavrix::ui_common::createScreen("TFormsLavweb_Pagina", nullptr, "Inicia(diligenciaCorrespondente;2)");
    ASSERT_NE(p, nullptr);
    show(p);
    EXPECT_EQ(p->findChild<QLineEdit*>("edbNome")->text(), dlgU8("Diligência Cumprida"));
    QWidget* c = lavrix::ui_common::createScreen("TFormsLavweb_Campo", nullptr, "Inicia(diligenciaCorrespondente;1;0)");
    ASSERT_NE(c, nullptr);
    show(c);
    // The cast holds because the screen was created under this class's name. The text "1" from the
    // entry has to arrive as page number 1 in the new record.
    EXPECT_EQ(static_cast<TFormsLavweb_Campo*>(c)->qryCampo->value("pagina_id").toInt(), 1);
    QWidget* m = lavrix::ui_common::createScreen("TFormsLavweb_ModeloCampo", nullptr);
    ASSERT_NE(m, nullptr);
    show(m);
}

LAVRIX_INSTANTIATE_DB_TEST(DialogosFormularioTest);

} // namespace
