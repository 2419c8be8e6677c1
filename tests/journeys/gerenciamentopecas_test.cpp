// The legal-document templates through the program as apps/lavrix
// assembles it: "Utilidades" › "I - Gerenciamento de Peças" opens the
// manager (its item off while it lives), a template is saved, its base
// document goes to the document store under "Peticoes", and two sections
// and an item are made through the editor.
#include "jornada.h"

#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/screens/tform_gedpecas.h"
#include "documents/screens/tfrm_gedmain.h"
#include "shell/menu/mainmenu.h"
#include "ui_common/janelascompartilhadas.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

class GerenciamentoPecasJornada : public Journey {};

TEST_P(GerenciamentoPecasJornada, ATemplateWithItsBaseDocumentSectionsAndItem)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("LManutenonacriaodepeas1"));
    auto* w = screen<documents::TForm_GedPecas>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gerenciamento de Peças"));
    QAction* item = program.menu->action(QStringLiteral("LManutenonacriaodepeas1"));
    EXPECT_FALSE(item->isEnabled());
    expectNoMessages();

    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtDescricao", "Petição inicial");
    type(w, "edtGrupo", "Cível");
    ASSERT_TRUE(click(w, "btnGravar"));
    expectNoMessages();
    const int peca = scalar("SELECT PT_id FROM Rirod_pecas_tipo WHERE PT_Descricao = 'Petição inicial'").toInt();
    ASSERT_GT(peca, 0);
    EXPECT_EQ(w->pecaAtual(), peca);

    // "Documento Base": the document store on the template.
    ASSERT_TRUE(click(w, "btnDocumentoBase"));
    auto* ged = qobject_cast<documents::TFrm_gedmain*>(ui_common::janelaGed());
    ASSERT_TRUE(ged);
    EXPECT_TRUE(ged->isVisible());
    EXPECT_EQ(ged->CodigoVinculos, QString::number(peca));
    documents::DocumentoGed base;
    base.tabelaOr = documents::DonoBasePeca;
    base.codigoOr = QString::number(peca);
    base.nome = QStringLiteral("inicial.docx");
    base.descricao = QStringLiteral("Cabeçalho");
    base.responsavel = core::session().userCode;
    const int idBase = documents::InsereDocumentoGed(db(), base, {});
    EXPECT_EQ(documents::DocumentoDoDono(db(), documents::DonoBasePeca, peca), idBase);
    ged->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Two sections and an item through the editor.
    auto* abas = find<QTabWidget>(w, QStringLiteral("pgcPecas"));
    abas->setCurrentWidget(find<QWidget>(w, QStringLiteral("tabEstrutura")));
    for (const char* titulo : {"Dos fatos", "Dos pedidos"}) {
        modals.on(QStringLiteral("TFormedit_pecas"), [this, titulo](QWidget* d) {
            type(d, "edtDescricaoSecao", titulo);
            click(d, "btnGravarSecao");
        });
        ASSERT_TRUE(click(w, "btnNovaSecao"));
    }
    modals.on(QStringLiteral("TFormedit_pecas"), [this](QWidget* d) {
        type(d, "edtDescricaoItem", "Narrativa");
        d->findChild<QCheckBox*>(QStringLiteral("chkPrincipal"))->setChecked(true);
        click(d, "btnGravarItem");
    });
    auto* arvore = find<QTreeWidget>(w, QStringLiteral("arvPadrao"));
    arvore->setCurrentItem(arvore->topLevelItem(0));
    ASSERT_TRUE(click(w, "btnNovoItem"));
    ASSERT_EQ(arvore->topLevelItemCount(), 2);
    EXPECT_EQ(arvore->topLevelItem(0)->text(0), QStringLiteral("Dos fatos"));
    EXPECT_EQ(arvore->topLevelItem(1)->text(0), QStringLiteral("Dos pedidos"));
    ASSERT_EQ(arvore->topLevelItem(0)->childCount(), 1);
    EXPECT_EQ(arvore->topLevelItem(0)->child(0)->text(1), QStringLiteral("Narrativa"));
    EXPECT_EQ(arvore->topLevelItem(0)->child(0)->text(2), QStringLiteral("Sim"));
    EXPECT_TRUE(documents::TemItemPadrao(db(), peca));
    expectNoMessages();

    closeScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(GerenciamentoPecasJornada);

} // namespace
} // namespace lavrix::test
