// The web-form designer through its controls: the search, the form record,
// the tree of pages and fields with its buttons, the status buttons and the
// preview file.
#include "core/access/access.h"
#include "core/routines/log.h"
#include "integrations/data/designerformularios.h"
#include "integrations/registerintegrations.h"
#include "integrations/screens/previsualizacaoformulario.h"
#include "integrations/screens/tfrmformslavweb.h"
#include "platform/dataset/recordset.h"
#include "support/screentest.h"
#include "ui_common/grids/codetreemodel.h"
#include "ui_common/grids/grid.h"
#include "ui_common/screenregistry.h"
#include "ui_common/shellopen.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::integrations;

namespace {

QString dsU8(const char* t) { return QString::fromUtf8(t); }

class DesignerFormulariosTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        registerIntegrations();
        db().exec("INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo) VALUES "
                  "('rascunhoTeste', 'Rascunho', '1', 0, 'correspondente'), "
                  "('outro''s', 'Com aspas', '2', 0, 'outros')");
        // Pages 101 and 102 with fields 3102 and 2102: 101 x 1000 + 3102 and
        // 102 x 1000 + 2102 would be the same key.
        db().exec("INSERT INTO Rirod_Forms_Formulario_Pagina (id, formulario_id, nome, ordem, pagina_anterior, "
                  "campo_mestre, valor_mestre) VALUES (101, 'rascunhoTeste', 'Primeira', 5, NULL, NULL, NULL), "
                  "(102, 'rascunhoTeste', 'Segunda', 7, 101, 'docLegivel', 'S'), "
                  "(103, 'rascunhoTeste', 'Terceira', 3, NULL, NULL, NULL)");
        db().exec("INSERT INTO Rirod_Forms_Formulario_Campo (id, formulario_id, pagina_id, campo_id, ordem, status) "
                  "VALUES (3102, 'rascunhoTeste', 101, 'docLegivel', 1, 1), "
                  "(2102, 'rascunhoTeste', 102, 'obsRelevantes', 2, 1)");
    }
    void TearDown() override
    {
        core::setAccessCheck({});
        ScreenTest::TearDown();
    }
    TfrmFormsLavweb* abreDesigner(const QString& id = {})
    {
        auto* w = show(new TfrmFormsLavweb);
        if (!id.isEmpty()) {
            type(w, "edPesqID", id);
            EXPECT_TRUE(click(w, "Btprocura"));
            w->pgcPrincipal->setCurrentWidget(w->tsCamposFormulario);
        }
        return w;
    }
    bool linha(TfrmFormsLavweb* w, const QString& chave)
    {
        return w->qryFormularioCampos->locate(QStringLiteral("chave"), chave);
    }
    int ordemPagina(int id)
    {
        return scalar("SELECT ordem FROM Rirod_Forms_Formulario_Pagina WHERE id = :id", {{"id", id}}).toInt();
    }
    // Closes the next modal dialog and answers its name.
    QString fechaProximoModal()
    {
        auto nome = std::make_shared<QString>();
        QTimer::singleShot(0, [nome] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                *nome = d->objectName();
                d->reject();
            }
        });
        m_modais << nome;
        return {};
    }
    QString ultimoModal() const { return m_modais.isEmpty() ? QString() : *m_modais.last(); }

private:
    QList<std::shared_ptr<QString>> m_modais;
};

TEST_P(DesignerFormulariosTest, BeforeTheFirstSearchTheListIsClosedAndTheFieldsTabHidden)
{
    auto* w = abreDesigner();
    EXPECT_FALSE(w->qryFormulario->isActive());
    EXPECT_FALSE(w->pgcPrincipal->isTabVisible(w->pgcPrincipal->indexOf(w->tsCamposFormulario)));
    EXPECT_FALSE(isEnabled(w, "btnInserir"));
    EXPECT_FALSE(w->btnClonarForm->isVisible());
}

TEST_P(DesignerFormulariosTest, TheSearchMatchesBeginningsTheWholeVersionAndATypedQuote)
{
    auto* w = abreDesigner();
    struct Caso {
        const char* campo;
        const char* texto;
        int encontrados;
    };
    for (const Caso& c : {Caso{"edPesqID", "rascunho", 1}, Caso{"edPesqID", "unho", 0}, Caso{"edPesqID", "outro'", 1},
                          Caso{"edPesqVersao", "2", 1}, Caso{"edPesqVersao", "", 6}, Caso{"edPesqGrupo", "corr", 5},
                          Caso{"edPesqDescricao", "Com", 1}}) {
        for (const char* e : {"edPesqID", "edPesqDescricao", "edPesqVersao", "edPesqGrupo"}) type(w, e, "");
        type(w, c.campo, c.texto);
        ASSERT_TRUE(click(w, "Btprocura"));
        EXPECT_EQ(w->qryFormulario->recordCount(), c.encontrados) << c.campo << " " << c.texto;
    }
    EXPECT_EQ(w->qryFormulario->value("nomStatus").toString(), "Rascunho");
}

TEST_P(DesignerFormulariosTest, AFormIsInsertedSavedAndDeletedWhenItHasNoPages)
{
    auto* w = abreDesigner();
    ASSERT_TRUE(click(w, "Btprocura"));
    ASSERT_TRUE(click(w, "btnInserir"));
    EXPECT_FALSE(w->pgcPrincipal->isTabVisible(w->pgcPrincipal->indexOf(w->tsCamposFormulario)));
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_TRUE(prompts.lastText().contains(dsU8("preenchimento obrigatório"))) << prompts.lastText().toStdString();
    type(w, "edbIdentificador", "novoForm");
    type(w, "edbDescricao", "Novo");
    type(w, "edbVersao", "1");
    w->dbcbxGrupo->setEditText("correspondente");
    ASSERT_TRUE(click(w, "btnGravar"));
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Forms_Formulario WHERE id = 'novoForm'").toInt(), 0);
    EXPECT_EQ(w->formularioAtual(), "novoForm");
    EXPECT_TRUE(w->pgcPrincipal->isTabVisible(w->pgcPrincipal->indexOf(w->tsCamposFormulario)));
    EXPECT_TRUE(isEnabled(w, "btnAtivarForm"));

    prompts.answer(ui::Answer::Yes);
    w->pgcPrincipal->setCurrentWidget(w->tsPesquisa);
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.lastText(), dsU8("Apagar formulário?"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario WHERE id = 'novoForm'").toInt(), 0);

    ASSERT_TRUE(w->qryFormulario->locate("id", "rascunhoTeste"));
    ASSERT_TRUE(click(w, "btnApagar"));
    EXPECT_EQ(prompts.lastText(), dsU8("Não é possível apagar Formulário Dinâmico sem antes apagar as páginas e campos. "));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario WHERE id = 'rascunhoTeste'").toInt(), 1);
}

TEST_P(DesignerFormulariosTest, FieldsHangUnderTheirPagesWhateverTheirIds)
{
    auto* w = abreDesigner("rascunhoTeste");
    auto* arvore = qobject_cast<ui_common::CodeTreeModel*>(w->dxDBTreeList->sourceModel());
    ASSERT_TRUE(arvore);
    ASSERT_EQ(w->qryFormularioCampos->recordCount(), 5);
    EXPECT_EQ(arvore->rowCount(), 3);
    for (auto [pagina, campo] : {std::pair{101, 3102}, std::pair{102, 2102}}) {
        ASSERT_TRUE(linha(w, chavePaginaArvore(pagina)));
        const QModelIndex pai = arvore->indexOfRecord(w->qryFormularioCampos->row());
        ASSERT_EQ(arvore->rowCount(pai), 1) << pagina;
        const int r = arvore->recordRow(arvore->index(0, 0, pai));
        ASSERT_TRUE(linha(w, chaveCampoArvore(pagina, campo)));
        EXPECT_EQ(r, w->qryFormularioCampos->row()) << pagina;
    }
    EXPECT_EQ(arvore->headerData(0, Qt::Horizontal).toString(), dsU8("Página"));
    EXPECT_EQ(arvore->headerData(1, Qt::Horizontal).toString(), "Campo");
    EXPECT_EQ(arvore->headerData(2, Qt::Horizontal).toString(), dsU8("Descrição"));
}

TEST_P(DesignerFormulariosTest, MovingPagesAndFieldsFollowsTheirRules)
{
    auto* w = abreDesigner("rascunhoTeste");
    // A page another page follows stays where it is.
    ASSERT_TRUE(linha(w, chavePaginaArvore(101)));
    ASSERT_TRUE(click(w, "Btup"));
    EXPECT_EQ(prompts.lastText(), dsU8("Esta página é anterior de outra. Não pode ser reordenada ou apagada! "));
    EXPECT_EQ(ordemPagina(101), 5);
    // The first page up: nothing moves, the orders become 1, 2, 3.
    ASSERT_TRUE(linha(w, chavePaginaArvore(103)));
    ASSERT_TRUE(click(w, "Btup"));
    EXPECT_EQ(ordemPagina(103), 1);
    EXPECT_EQ(ordemPagina(101), 2);
    EXPECT_EQ(ordemPagina(102), 3);
    // A page that merely has a predecessor moves.
    ASSERT_TRUE(linha(w, chavePaginaArvore(102)));
    ASSERT_TRUE(click(w, "Btup"));
    EXPECT_EQ(ordemPagina(102), 2);
    EXPECT_EQ(ordemPagina(101), 3);
    // The tree stays on the moved page.
    EXPECT_EQ(w->qryFormularioCampos->value("chave").toString(), chavePaginaArvore(102));
    // Fields renumbered across the form by page order.
    EXPECT_EQ(scalar("SELECT ordem FROM Rirod_Forms_Formulario_Campo WHERE id = 2102").toInt(), 1);
    EXPECT_EQ(scalar("SELECT ordem FROM Rirod_Forms_Formulario_Campo WHERE id = 3102").toInt(), 2);
    // The field a following page is decided by: not edited, not deleted.
    ASSERT_TRUE(linha(w, chaveCampoArvore(101, 3102)));
    ASSERT_TRUE(click(w, "btnEditPagCampo"));
    EXPECT_EQ(prompts.lastText(), dsU8("Este campo é mestre da página(s) seguinte(s). Não pode ser editado ou apagado! "));
    ASSERT_TRUE(linha(w, chaveCampoArvore(101, 3102)));
    ASSERT_TRUE(click(w, "btnDelPagCampo"));
    EXPECT_EQ(prompts.lastText(), dsU8("Este campo é mestre da página(s) seguinte(s). Não pode ser editado ou apagado! "));
    ASSERT_TRUE(linha(w, chavePaginaArvore(102)));
    ASSERT_TRUE(click(w, "btnDelPagCampo"));
    EXPECT_EQ(prompts.lastText(), dsU8("Esta página possui campos. Não pode ser apagada! "));
    // A draft's field is deleted, its page after it.
    ASSERT_TRUE(linha(w, chaveCampoArvore(102, 2102)));
    ASSERT_TRUE(click(w, "btnDelPagCampo"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE id = 2102").toInt(), 0);
    ASSERT_TRUE(linha(w, chavePaginaArvore(103)));
    ASSERT_TRUE(click(w, "btnDelPagCampo"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Pagina WHERE id = 103").toInt(), 0);
    EXPECT_EQ(ordemPagina(102), 1);
    EXPECT_EQ(ordemPagina(101), 2);
}

TEST_P(DesignerFormulariosTest, APublishedFormsFieldIsNotDeleted)
{
    db().exec("UPDATE Rirod_Forms_Formulario SET status = 2 WHERE id = 'rascunhoTeste'");
    auto* w = abreDesigner("rascunhoTeste");
    ASSERT_TRUE(linha(w, chaveCampoArvore(102, 2102)));
    ASSERT_TRUE(click(w, "btnDelPagCampo"));
    EXPECT_EQ(prompts.lastText(), dsU8("Formulário não é mais Rascunho. Campo não pode ser apagado, apenas ocultado! "));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Forms_Formulario_Campo WHERE id = 2102").toInt(), 1);
    EXPECT_TRUE(isEnabled(w, "btnModificarForm"));
    EXPECT_FALSE(isEnabled(w, "btnAtivarForm"));
}

TEST_P(DesignerFormulariosTest, EditOnAnEmptyTreeOpensThePageDialog)
{
    db().exec("INSERT INTO Rirod_Forms_Formulario (id, descricao, versao, status, grupo) "
              "VALUES ('vazioForm', 'Vazio', '1', 0, 'correspondente')");
    auto* w = abreDesigner("vazioForm");
    ASSERT_TRUE(w->qryFormularioCampos->isEmpty());
    fechaProximoModal();
    ASSERT_TRUE(click(w, "btnEditPagCampo"));
    EXPECT_EQ(ultimoModal(), "TFormsLavweb_Pagina");
}

TEST_P(DesignerFormulariosTest, TheStatusButtonsAndThePreviewFile)
{
    auto* w = abreDesigner("rascunhoTeste");
    const QString pagina = arquivoPreviaFormulario();
    ASSERT_TRUE(QFile::exists(pagina));
    for (const char* figura : {"ged.jpg", "debite2.png", "cal.gif"})
        EXPECT_TRUE(QFile::exists(pastaPreviaFormularios() + "/" + figura)) << figura;
    QFile f(pagina);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(f.readAll());
    f.close();
    EXPECT_TRUE(html.contains("id=\"pagina_101\""));
    EXPECT_FALSE(html.contains("id=\"btn_proximo\""));
    QStringList abertos;
    ui_common::setAbreArquivoHook([&abertos](const QString& p) {
        abertos << p;
        return true;
    });
    ASSERT_TRUE(click(w, "SB_Expandir"));
    w->chbPreVisual->setCurrentIndex(1);
    ui_common::setAbreArquivoHook(nullptr);
    EXPECT_EQ(abertos, QStringList({QFileInfo(pagina).absoluteFilePath(), QFileInfo(pagina).absoluteFilePath()}));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(f.readAll()).contains("addPagina('102', 'docLegivel', 'S', 'False', '101');"));
    f.close();
    EXPECT_TRUE(w->WebBrowser->toPlainText().contains(dsU8("Rascunho Primeira")));

    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnAtivarForm"));
    EXPECT_EQ(scalar("SELECT status FROM Rirod_Forms_Formulario WHERE id = 'rascunhoTeste'").toInt(), 1);
    EXPECT_TRUE(isEnabled(w, "btnPublicarForm"));
    EXPECT_EQ(w->qryFormulario->value("nomStatus").toString(), dsU8("Ativo: Em Modificação"));

    // With no form current the page is deleted.
    w->pgcPrincipal->setCurrentWidget(w->tsPesquisa);
    type(w, "edPesqID", "nenhum");
    ASSERT_TRUE(click(w, "Btprocura"));
    EXPECT_FALSE(QFile::exists(pagina));
}

LAVRIX_INSTANTIATE_DB_TEST(DesignerFormulariosTest);

} // namespace
