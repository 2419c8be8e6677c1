// The legal-document templates through the program as apps/lavrix
// assembles it: "Utilidades" › "I - Gerenciamento de Peças" opens the
// manager (its item off while it lives), a template is saved, its base
// document goes to the document store under "Peticoes", two sections and
// an item are made through the editor, the model is previewed, and the
// generator makes the standard document of a folder, which lands among the
// folder's documents and is opened. A second walk clones a section of
// another template through "Clonar Outra Peça" and generates a personalised
// document holding a copied item that is not standard.
#include "jornada.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/screens/tform_ged_pecas_clone.h"
#include "documents/screens/tform_gedpecas.h"
#include "documents/screens/tfrm_gedmain.h"
#include "platform/docx/docxtemplate.h"
#include "shell/main/tmain_form.h"
#include "shell/menu/mainmenu.h"
#include "shell/security/passwordhash.h"
#include "core/access/accesscodes.h"
#include "ui_common/gerenciadorpecas.h"
#include "ui_common/shellopen.h"
#include "ui_common/janelascompartilhadas.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QEvent>
#include <QTabWidget>
#include <QTreeWidget>

namespace lavrix::test {
namespace {

// Checks the template flow from two sides: what the trees and prompts show, and what the tables
// and generated Word files hold afterwards. Ids read back from the database tie the steps
// together, since a template's id owns its base document and an item's id owns its text fragment.
// Before a document is generated, the work folder must be stored and RefreshSistema called, and
// each modal handler must be registered before the click that opens its window. The manager and
// the generator are the same form class, so the manager is closed and its deferred deletes are
// flushed before the generator is opened.
class GerenciamentoPecasJornada : public Journey {};

TEST_P(GerenciamentoPecasJornada, ATemplateWithItsBaseDocumentSectionsAndItem)
{
    ASSERT_TRUE(logIn(QStringLiteral("norvik"), QStringLiteral("63571")));
    runCommand(QStringLiteral("LManutenonacriaodepeas1"));
    auto* w = screen<documents::TForm_GedPecas>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Gerenciamento de Peças"));
    // The action pointer is kept to the end of the walk, where the same item has to be enabled
    // again once the screens are gone.
    QAction* item = program.menu->action(QStringLiteral("LManutenonacriaodepeas1"));
    EXPECT_FALSE(item->isEnabled());
    expectNoMessages();

    ASSERT_TRUE(click(w, "btnInserir"));
    type(w, "edtDescricao", "Petição inicial");
    type(w, "edtGrupo", "Cível");
    ASSERT_TRUE(click(w, "btnGravar"));
    expectNoMessages();
    // The id comes from the table rather than the form, so it proves the save reached the
    // database. A missing row would read as 0, and the next assertion stops the test before
    // anything is attached to template 0.
    const int peca = scalar("SELECT PT_id FROM Rirod_pecas_tipo WHERE PT_Descricao = 'Petição inicial'").toInt();
    ASSERT_GT(peca, 0);
    // After the save the form has to stand on the new record, because the base document and the
    // sections below attach to its current template.
    EXPECT_EQ(w->pecaAtual(), peca);

    // "Documento Base": the document store on the template.
    ASSERT_TRUE(click(w, "btnDocumentoBase"));
    // The cast gives null both when no store window exists and when it is of another class, so one
    // assertion covers both cases.
    auto* ged = qobject_cast<documents::TFrm_gedmain*>(ui_common::janelaGed());
    ASSERT_TRUE(ged);
    EXPECT_TRUE(ged->isVisible());
    EXPECT_EQ(ged->CodigoVinculos, QString::number(peca));
    documents::DocumentoGed base;
    // A stored document is tied to its owner by a pair: the kind of owner in tabelaOr and the
    // owner's id as text in codigoOr. DocumentoDoDono looks the row up by the same pair.
    base.tabelaOr = documents::DonoBasePeca;
    base.codigoOr = QString::number(peca);
    base.nome = QStringLiteral("inicial.docx");
    base.descricao = QStringLiteral("Cabeçalho");
    base.responsavel = core::session().userCode;
    // The row is inserted through the data function, not the store window, and has no link yet.
    // The file does not exist at this point, so its path is written to this row further down
    // through idBase.
    const int idBase = documents::InsereDocumentoGed(db(), base, {});
    EXPECT_EQ(documents::DocumentoDoDono(db(), documents::DonoBasePeca, peca), idBase);
    ged->close();
    // Objects waiting on deleteLater are destroyed here at once instead of at some later return to
    // the event loop, so the store window cannot linger into the next steps.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Two sections and an item through the editor.
    auto* abas = find<QTabWidget>(w, QStringLiteral("pgcPecas"));
    abas->setCurrentWidget(find<QWidget>(w, QStringLiteral("tabEstrutura")));
    for (const char* titulo : {"Dos fatos", "Dos pedidos"}) {
        // The handler has to be registered before the click, because the editor is modal and the
        // click returns only after the dialog has closed. titulo is captured by value, so each
        // round types its own title.
        modals.on(QStringLiteral("TFormedit_pecas"), [this, titulo](QWidget* d) {
            type(d, "edtDescricaoSecao", titulo);
            click(d, "btnGravarSecao");
        });
        ASSERT_TRUE(click(w, "btnNovaSecao"));
    }
    // The same editor class serves items too; this handler fills the item fields and presses the
    // item's own save button. chkPrincipal is what makes the item a standard one.
    modals.on(QStringLiteral("TFormedit_pecas"), [this](QWidget* d) {
        type(d, "edtDescricaoItem", "Narrativa");
        d->findChild<QCheckBox*>(QStringLiteral("chkPrincipal"))->setChecked(true);
        click(d, "btnGravarItem");
    });
    auto* arvore = find<QTreeWidget>(w, QStringLiteral("arvPadrao"));
    // The current node decides which section receives the new item. Node 0 is "Dos fatos", and the
    // child is looked for under it below.
    arvore->setCurrentItem(arvore->topLevelItem(0));
    ASSERT_TRUE(click(w, "btnNovoItem"));
    // This count is an assertion and not an expectation because topLevelItem returns null for an
    // index out of range, and the lines below dereference the result.
    ASSERT_EQ(arvore->topLevelItemCount(), 2);
    EXPECT_EQ(arvore->topLevelItem(0)->text(0), QStringLiteral("Dos fatos"));
    EXPECT_EQ(arvore->topLevelItem(1)->text(0), QStringLiteral("Dos pedidos"));
    ASSERT_EQ(arvore->topLevelItem(0)->childCount(), 1);
    // In an item's row, column 1 holds the description and column 2 the standard flag as text, so
    // the ticked box has to come back as "Sim".
    EXPECT_EQ(arvore->topLevelItem(0)->child(0)->text(1), QStringLiteral("Narrativa"));
    EXPECT_EQ(arvore->topLevelItem(0)->child(0)->text(2), QStringLiteral("Sim"));
    EXPECT_TRUE(documents::TemItemPadrao(db(), peca));
    expectNoMessages();

    // The base and the item's fragment as Word files on their rows.
    auto word = [this](const QStringList& args) {
        // execute waits for the script and returns its exit code, or a negative number when it
        // cannot start or crashes, so comparing with 0 catches each of these failures. The first
        // argument picks the kind of file, the second is the output path, and the item kind takes
        // its text as a third.
        return QProcess::execute(QStringLiteral("/usr/bin/python3"), QStringList{LAVRIX_TESTS_DIR "/support/peca_docx.py"} + args);
    };
    const QString arquivoBase = dir.filePath(QStringLiteral("inicial.docx")), arquivoItem = dir.filePath(QStringLiteral("narrativa.docx"));
    ASSERT_EQ(word({QStringLiteral("base"), arquivoBase}), 0);
    // The fragment carries a merge field, so the generated document later shows both that the item
    // was inserted and that the fields inside it were filled.
    ASSERT_EQ(word({QStringLiteral("item"), arquivoItem, QStringLiteral("Narram os fatos; causa corrigida <<Valor_Causa_Corrigido>>")}), 0);
    // Gives the base document's row the path it lacked when it was inserted.
    db().exec(QStringLiteral("UPDATE Rirod_Ged_Main SET Link = :l WHERE ID_doc = :i"), {{QStringLiteral("l"), arquivoBase}, {QStringLiteral("i"), idBase}});
    documents::DocumentoGed fragmento;
    fragmento.tabelaOr = documents::DonoItemPeca;
    // The owner code of a fragment is the item's id, not the template's, so it is read back by the
    // description typed in the editor.
    fragmento.codigoOr = scalar("SELECT PP_id FROM Rirod_pecas_peca WHERE PP_descricao = 'Narrativa'").toString();
    fragmento.nome = QStringLiteral("narrativa.docx");
    fragmento.link = arquivoItem;
    fragmento.responsavel = core::session().userCode;
    documents::InsereDocumentoGed(db(), fragmento, {});
    const QString trabalho = dir.filePath(QStringLiteral("trabalho"));
    QDir().mkpath(trabalho);
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :t"), {{QStringLiteral("t"), trabalho}});
    // The order matters: the new work folder is in the table before the program's settings are
    // refreshed. Every output path expected below lies in that folder.
    core::datamGer().RefreshSistema();
    QStringList abertos;
    // Records the path and reports success in place of opening the file. The lambda refers to the
    // local list, which is why the hook is taken off again near the end of the test.
    ui_common::setAbreArquivoHook([&abertos](const QString& p) {
        abertos << p;
        return true;
    });

    // "Ver Modelo Geral": the model opened read-only, no document row.
    const int documentos = scalar("SELECT COUNT(*) FROM Rirod_Ged_Main").toInt();
    ASSERT_TRUE(click(w, "btnVerModeloGeral"));
    // The name joins the template id and the user code: template 7 previewed by user X would give
    // ModeloPeca_7_X.docx.
    const QString modelo = trabalho + QStringLiteral("/ModeloPeca_%1_%2.docx").arg(peca).arg(core::session().userCode);
    // Comparing the whole list requires exactly one opened file as well as the right path.
    EXPECT_EQ(abertos, QStringList{modelo});
    EXPECT_TRUE(docx::plainText(modelo).contains(QStringLiteral("Narram os fatos")));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Ged_Main").toInt(), documentos);
    expectNoMessages();
    // The manager has to be gone before the generator opens, because screen looks a window up by
    // its class and both share TForm_GedPecas.
    closeScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The generator for a folder: the standard document with the folder's
    // values lands among the folder's documents, and the user opens it.
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C9', 'Ana Lima', 'Ana Lima ME', 'Ativo', 'C9')"));
    // Its claim of 1000 from January 2020 by an index that went from 100 to 121.
    db().exec(QStringLiteral("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
                             "tipo_correcao_taxa) VALUES (1, 'Índice', 'IDX', 1, 0, 1, 0)"));
    // The first value falls on the folder's reference date and the second is the later one, so the
    // correction factor is 121 / 100 = 1.21.
    db().exec(QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IDX', 100), (:b, 'IDX', 121)"),
              {{QStringLiteral("a"), QDateTime(QDate(2020, 1, 1), QTime(0, 0))}, {QStringLiteral("b"), QDateTime(QDate(2020, 12, 1), QTime(0, 0))}});
    // The folder refers to its client by code and to the index by its symbol IDX, not by the
    // numeric currency code 1. J-1 is the key under which the generator is opened and the result
    // is stored.
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, ValorCausa, Dt_RefValor, Moeda_Correcao) "
                             "VALUES ('J-1', 'J', '1', 'C9', 1000, :a, 'IDX')"),
              {{QStringLiteral("a"), QDateTime(QDate(2020, 1, 1), QTime(0, 0))}});
    // Cleared first, so that finding the flag set after the generation can only come from this
    // run.
    ui_common::DefinePecaGerada(false);
    // The generator is modal, and so is the wait window while it assembles.
    modals.on(QStringLiteral("TForm_GedPecas"), [](QWidget*) {}, true);
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);
    // The folder key and "Pastas" become the owner of the generated document, and the last
    // argument becomes its file name without the extension.
    ASSERT_TRUE(ui_common::AbreGeradorPecas(window, QStringLiteral("J-1"), QStringLiteral("Pastas"), QStringLiteral("Inicial Ana")));
    auto* gerador = screen<documents::TForm_GedPecas>();
    ASSERT_TRUE(gerador);
    ASSERT_TRUE(gerador->escolhePeca(peca));
    // The answer is queued before the click because the prompt is raised while the click is still
    // running.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(gerador, "btnGerarPadrao"));
    const QString gerado = trabalho + QStringLiteral("/Inicial Ana.docx");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O arquivo ") + gerado + QStringLiteral(" foi criado e adicionado ao GED!"));
    EXPECT_TRUE(ui_common::PecaGerada());
    const QString texto = docx::plainText(gerado);
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: Ana Lima"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Pasta J-1"))) << texto.toStdString();
    // The merge field has been replaced by the corrected claim: 1000 × 121 / 100 = 1210.
    EXPECT_TRUE(texto.contains(QStringLiteral("Narram os fatos; causa corrigida 1210"))) << texto.toStdString();
    EXPECT_EQ(scalar("SELECT Arq_Status FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = 'J-1'").toString(),
              QStringLiteral("N_Processado"));
    // Opens the file through the link stored in the row, not through the path the test computed,
    // so the next check shows that the row points at the generated document.
    ui_common::ExecutaArquivo(scalar("SELECT Link FROM Rirod_Ged_Main WHERE Tabela_OR = 'Pastas' AND Codigo_OR = 'J-1'").toString());
    EXPECT_EQ(abertos.last(), gerado);
    // The hook and the generated flag live outside this test, so both are put back for whatever
    // runs next.
    ui_common::setAbreArquivoHook(nullptr);
    ui_common::DefinePecaGerada(false);

    closeScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The item is checked only after the deferred deletes have run, since it stays off for as long
    // as a manager lives.
    EXPECT_TRUE(item->isEnabled());
    // The names of unexpected windows are joined into the failure text, so a failing run says
    // which dialog came up.
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}

// The source and target templates are laid down through the data functions, since the editor is
// covered by the first walk. Only the cloning, the personalising and the generation go through the
// screens.
TEST_P(GerenciamentoPecasJornada, AClonedSectionAndAPersonalisedGeneration)
{
    // A lawyer of the firm with her own user: her personalised structure is hers.
    const int usuario = scalar(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome, Ac_area, Status, Acesso) VALUES "
                                              "('ANA', 'Ana Souza', :a, 1, 1) RETURNING id_usuario"),
                               {{QStringLiteral("a"), QString::fromLatin1(core::access::Administrador)}})
                            .toInt();
    // The login compares against a hash, so the password row is made with the program's own hash
    // function and tied to the id returned by the insert above.
    db().exec(QStringLiteral("INSERT INTO Rirod_SenhaUsuario (IdUsuario, SenhaHash, DtCriacao) VALUES (:i, :h, :d)"),
              {{QStringLiteral("i"), usuario}, {QStringLiteral("h"), shell::hashPassword(QStringLiteral("Pecas#1"))},
               {QStringLiteral("d"), QDateTime::currentDateTime()}});
    ASSERT_TRUE(logIn(QStringLiteral("ANA"), QStringLiteral("Pecas#1")));
    auto word = [this](const QStringList& args) {
        return QProcess::execute(QStringLiteral("/usr/bin/python3"), QStringList{LAVRIX_TESTS_DIR "/support/peca_docx.py"} + args);
    };
    // Stores a document row for a file that already exists. The displayed name is the path without
    // its folders, so a path ending in /horas.docx is stored as horas.docx, the text the tree
    // shows after the cloning.
    auto guarda = [this](const QString& tabela, int codigo, const QString& arquivo) {
        documents::DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = QString::number(codigo);
        d.nome = QFileInfo(arquivo).fileName();
        d.link = arquivo;
        d.responsavel = core::session().userCode;
        documents::InsereDocumentoGed(db(), d, {});
    };
    // A source template with a section of a standard and a further item, and
    // the target with its base document and no sections.
    documents::TipoPeca fonte;
    fonte.descricao = QStringLiteral("Modelo do escritório");
    const int origem = documents::GravaTipoPeca(db(), fonte);
    const int secao = documents::InsereSecaoPeca(db(), origem, QStringLiteral("Dos fatos"), 1);
    const QString arquivoBase = dir.filePath(QStringLiteral("contestacao.docx")), arquivoItem = dir.filePath(QStringLiteral("horas.docx"));
    ASSERT_EQ(word({QStringLiteral("base"), arquivoBase}), 0);
    ASSERT_EQ(word({QStringLiteral("item"), arquivoItem, QStringLiteral("Horas extras devidas")}), 0);
    // The leading 0 stands for an item with no id yet. The flag after the description marks it as
    // standard, and the last number is its place in the section.
    documents::ItemPeca padrao{0, {}, {}, secao, QStringLiteral("Narrativa"), true, 1};
    documents::ItemPeca extra{0, {}, {}, secao, QStringLiteral("Horas extras"), false, 2};
    documents::GravaItemPeca(db(), padrao);
    // The inner call runs first: the item is saved, and the id it returns becomes the owner of the
    // fragment. The standard item gets no file, so only "Horas extras" brings text of its own.
    guarda(documents::DonoItemPeca, documents::GravaItemPeca(db(), extra), arquivoItem);
    documents::TipoPeca destino;
    destino.descricao = QStringLiteral("Contestação");
    const int alvo = documents::GravaTipoPeca(db(), destino);
    guarda(documents::DonoBasePeca, alvo, arquivoBase);

    // "Clonar Outra Peça": the section of the source into the target.
    runCommand(QStringLiteral("LManutenonacriaodepeas1"));
    auto* w = screen<documents::TForm_GedPecas>();
    ASSERT_TRUE(w);
    ASSERT_TRUE(w->escolhePeca(alvo));
    find<QTabWidget>(w, QStringLiteral("pgcPecas"))->setCurrentWidget(find<QWidget>(w, QStringLiteral("tabEstrutura")));
    modals.on(QStringLiteral("TForm_GED_Pecas_Clone"), [this, origem](QWidget* d) {
        auto* dlg = qobject_cast<documents::TForm_GED_Pecas_Clone*>(d);
        // A failed assertion in here leaves only this lambda, not the test, so the clone is
        // checked again from outside after the click.
        ASSERT_TRUE(dlg->escolheOrigem(origem));
        auto* arvore = dlg->findChild<QTreeWidget*>(QStringLiteral("arvOrigem"));
        // A top-level node is a section, so the clone takes the section with both of its items.
        arvore->setCurrentItem(arvore->topLevelItem(0));
        prompts.answer(ui::Answer::Yes);
        click(d, "btnClonar");
        // The dialog is modal, so the manager's own click cannot return until it is closed here.
        click(d, "btnFechar");
    });
    ASSERT_TRUE(click(w, "btnClonar"));
    EXPECT_EQ(modals.seen(QStringLiteral("TForm_GED_Pecas_Clone")), 1);
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Seção Clonada. "));
    auto* arvore = find<QTreeWidget>(w, QStringLiteral("arvPadrao"));
    // The target had no sections before, so the single one found now is the clone.
    ASSERT_EQ(arvore->topLevelItemCount(), 1);
    EXPECT_EQ(arvore->topLevelItem(0)->text(0), QStringLiteral("Dos fatos"));
    ASSERT_EQ(arvore->topLevelItem(0)->childCount(), 2);
    // Column 4 names the item's file. Finding it on the second item shows that the fragment came
    // along with the cloned item.
    EXPECT_EQ(arvore->topLevelItem(0)->child(1)->text(4), QStringLiteral("horas.docx"));
    closeScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The generator: the copied item that is not standard, personalised and generated.
    const QString trabalho = dir.filePath(QStringLiteral("trabalho"));
    QDir().mkpath(trabalho);
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :t"), {{QStringLiteral("t"), trabalho}});
    core::datamGer().RefreshSistema();
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C9', 'Ana Lima', 'Ana Lima ME', 'Ativo', 'C9')"));
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('J-2', 'J', '2', 'C9')"));
    ui_common::DefinePecaGerada(false);
    modals.on(QStringLiteral("TForm_GedPecas"), [](QWidget*) {}, true);
    modals.on(QStringLiteral("TFrm_NFSe_Mensagem"), [](QWidget*) {}, true);
    ASSERT_TRUE(ui_common::AbreGeradorPecas(window, QStringLiteral("J-2"), QStringLiteral("Pastas"), QStringLiteral("Contestação Ana")));
    auto* gerador = screen<documents::TForm_GedPecas>();
    ASSERT_TRUE(gerador);
    ASSERT_TRUE(gerador->escolhePeca(alvo));
    // The personalised structure has to be started before an item can be taken into it with
    // btnUtilizaItem.
    ASSERT_TRUE(click(gerador, "btnPersonalizar"));
    auto* padraoGerador = find<QTreeWidget>(gerador, QStringLiteral("arvPadrao"));
    ASSERT_EQ(padraoGerador->topLevelItemCount(), 1);
    ASSERT_EQ(padraoGerador->topLevelItem(0)->childCount(), 2);
    // Child 1 is "Horas extras", the item stored as not standard with place 2.
    padraoGerador->setCurrentItem(padraoGerador->topLevelItem(0)->child(1));
    ASSERT_TRUE(click(gerador, "btnUtilizaItem"));
    auto* personalizada = find<QTreeWidget>(gerador, QStringLiteral("arvPersonalizada"));
    ASSERT_EQ(personalizada->topLevelItemCount(), 1);
    // The item was second in the template but is first here, because it is the only one that was
    // copied.
    EXPECT_EQ(personalizada->topLevelItem(0)->child(0)->text(1), QStringLiteral("Horas extras"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(gerador, "btnGerar2"));
    const QString gerado = trabalho + QStringLiteral("/Contestação Ana.docx");
    EXPECT_EQ(prompts.lastText(), QStringLiteral("O arquivo ") + gerado + QStringLiteral(" foi criado e adicionado ao GED!"));
    const QString texto = docx::plainText(gerado);
    // This text exists only in the fragment of the copied item, so it shows that the document was
    // built from the personalised structure.
    EXPECT_TRUE(texto.contains(QStringLiteral("Horas extras devidas"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Cliente: Ana Lima"))) << texto.toStdString();
    EXPECT_TRUE(ui_common::PecaGerada());
    // The personalisation is recorded under the user who made it, which is why this walk logs in
    // with its own user.
    EXPECT_EQ(scalar("SELECT PU_User FROM Rirod_Pecas_Personalizacao WHERE PU_PT_ID = :t", {{QStringLiteral("t"), alvo}}).toString(),
              QStringLiteral("ANA"));
    ui_common::DefinePecaGerada(false);
    closeScreens();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(modals.unexpected.isEmpty()) << modals.unexpected.join(QLatin1Char(',')).toStdString();
}

// Parameterised tests run only once they are instantiated; this gives both walks their database
// parameters.
LAVRIX_INSTANTIATE_DB_TEST(GerenciamentoPecasJornada);

} // namespace
} // namespace lavrix::test
