// The personalised structure and the cloning of the template screen through
// their controls: entering and leaving with the stored rows kept, an item
// taken over by button and by dragging (once), a section dropped after its
// question, a drag that ends elsewhere, the moves and removals, "Padrão"
// for a folder that fits nothing and the base generated alone, a
// non-standard item generated; the clone dialog copying a section, an item
// and a whole template.
#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "documents/data/estruturapecasdados.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/clonagempecas.h"
#include "documents/rules/personalizacaopecas.h"
#include "documents/screens/tform_ged_pecas_clone.h"
#include "documents/screens/tform_gedpecas.h"
#include "platform/docx/docxtemplate.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "support/screentest.h"
#include "ui_common/gerenciadorpecas.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDropEvent>
#include <QMimeData>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Fixture for the tests below: one template, "Inicial", with a base document, two sections and
// three items, each item with a document of its own whose text can be looked for in the generated
// file. Helpers read a tree as one string, so that a single comparison covers content, grouping
// and order.
class PersonalizacaoPecasTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp ends just that function, so the state is
        // tested here; otherwise the inserts below would run without the database they need.
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        // Grants every access code. The check is global, which is why TearDown puts an empty one
        // back.
        core::setAccessCheck([](const QString&, bool) { return true; });
        // The user row may already be there, so it is counted first and a second 'ana' is not
        // inserted.
        if (scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Sistema WHERE Codigo = 'ana'")).toInt() == 0)
            db().exec(QStringLiteral("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana')"));
        ui::setCloseDelay(0);
        // The flag outlives a screen, so it is cleared at both ends of a test. The later check
        // that it is true then speaks of the generation in that test.
        ui_common::DefinePecaGerada(false);
        trabalho = dir.filePath("trabalho");
        QDir().mkpath(trabalho);
        // The working folder must exist and be stored before RefreshSistema, so that the refresh
        // meets the new path and generated files land in the temporary directory.
        db().exec(QStringLiteral("UPDATE Rirod_Default_ SET GED_PathWorkPlace = :t"), {{QStringLiteral("t"), trabalho}});
        core::datamGer().RefreshSistema();
        db().exec(QStringLiteral("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('O1', 'Danos morais')"));
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Ana Lima', 'Ana Lima ME', 'Ativo', 'C1')"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('P-1', 'P', '1', 'C1')"));
        // The order matters: the sections need the template's id, and the items need the ids of
        // their sections.
        peca = tipo(QStringLiteral("Inicial"));
        documento(DonoBasePeca, peca, "base", "base.docx");
        fatos = InsereSecaoPeca(db(), peca, QStringLiteral("Fatos"), 1);
        pedidos = InsereSecaoPeca(db(), peca, QStringLiteral("Pedidos"), 2);
        // Fato and Pedido are standard items and Extra is not. The trees depend on this: "Fatos|
        // Fato|Pedidos|  Pedido" outside personalisation, with Extra added while personalising.
        fato = item(fatos, "Fato", 1, true, "fato.docx", "Os fatos");
        extra = item(fatos, "Extra", 2, false, "extra.docx", "Fato extra");
        pedido = item(pedidos, "Pedido", 1, true, "pedido.docx", "O pedido");
    }
    void TearDown() override
    {
        ui_common::DefinePecaGerada(false);
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    int tipo(const QString& nome)
    {
        TipoPeca t;
        t.descricao = nome;
        return GravaTipoPeca(db(), t);
    }
    // Saves the item first, because its document is linked through the id that the insert returns.
    // The text given here is what the tests later look for in the generated file.
    int item(int secao, const char* titulo, int ordem, bool padrao, const char* arquivo, const char* texto)
    {
        ItemPeca i;
        i.secao = secao;
        i.descricao = QString::fromUtf8(titulo);
        i.ordem = ordem;
        i.principal = padrao;
        const int id = GravaItemPeca(db(), i);
        documento(DonoItemPeca, id, "item", arquivo, texto);
        return id;
    }
    // Builds a real .docx with the support script and registers it for the owner given by table
    // and id. The id is stored as text, since one owner column serves templates and items alike.
    void documento(const QString& tabela, int codigo, const char* tipo, const char* nome, const char* texto = nullptr)
    {
        const QString p = dir.filePath(QString::fromLatin1(nome));
        QStringList args{LAVRIX_TESTS_DIR "/support/peca_docx.py", QString::fromLatin1(tipo), p};
        // A null text adds no argument at all. The base document is made this way, so it carries
        // none of the item texts.
        if (texto) args << QString::fromUtf8(texto);
        // QProcess::execute waits for the script to end, so the row below is inserted after the
        // script has run.
        QProcess::execute(QStringLiteral("/usr/bin/python3"), args);
        DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = QString::number(codigo);
        d.link = p;
        d.nome = QString::fromLatin1(nome);
        d.responsavel = QStringLiteral("ana");
        InsereDocumentoGed(db(), d, {});
    }
    // Opens the screen for folder P-1 and makes the fixture's template current. The title "Inicial
    // de Ana" matters later: it becomes the name of the generated file. The check is an EXPECT
    // because a fatal assertion cannot be used in a function that returns a value.
    TForm_GedPecas* gerador()
    {
        auto* w = show(new TForm_GedPecas);
        w->inicia(QStringLiteral("P-1"), QStringLiteral("Pastas"), QStringLiteral("Inicial de Ana"), false);
        EXPECT_TRUE(w->escolhePeca(peca));
        return w;
    }
    // The tree as "section" and "  item" lines.
    static QString arvore(QTreeWidget* t)
    {
        // Sections show their name in column 0 and items theirs in column 1. One section with one
        // item reads "Fatos|  Extra"; a tree without rows gives an empty string.
        QStringList l;
        for (int i = 0; i < t->topLevelItemCount(); ++i) {
            l << t->topLevelItem(i)->text(0);
            for (int j = 0; j < t->topLevelItem(i)->childCount(); ++j) l << QStringLiteral("  ") + t->topLevelItem(i)->child(j)->text(1);
        }
        return l.join(QLatin1Char('|'));
    }
    QTreeWidget* padrao(QWidget* w) { return find<QTreeWidget>(w, QStringLiteral("arvPadrao")); }
    QTreeWidget* pers(QWidget* w) { return find<QTreeWidget>(w, QStringLiteral("arvPersonalizada")); }
    // The node of the tree with that text in the section or item column.
    static QTreeWidgetItem* no(QTreeWidget* t, const QString& texto)
    {
        // The match is on the whole text, so "Fato" does not find the section "Fatos". With equal
        // names the first node from the top wins, and null means no node matched.
        for (QTreeWidgetItemIterator it(t); *it; ++it)
            if ((*it)->text(0) == texto || (*it)->text(1) == texto) return *it;
        return nullptr;
    }
    void cursor(QTreeWidget* t, const char* texto)
    {
        // A missing node fails here and leaves this helper, but the calling test goes on with its
        // cursor where it was.
        QTreeWidgetItem* n = no(t, QString::fromUtf8(texto));
        ASSERT_TRUE(n) << texto;
        t->setCurrentItem(n);
    }
    // A drag from the standard tree's row: the press, then the drop on the
    // personalised tree (or a release, when it ends elsewhere).
    void arrasta(QWidget* w, const char* texto, bool soltaNaPersonalizada)
    {
        QTreeWidget* t = padrao(w);
        QTreeWidgetItem* n = no(t, QString::fromUtf8(texto));
        ASSERT_TRUE(n) << texto;
        // The press needs viewport coordinates, so the row must be laid out in the tree; its
        // centre avoids the borders to the neighbouring rows.
        const QPoint p = t->visualItemRect(n).center();
        QTest::mousePress(t->viewport(), Qt::LeftButton, {}, p);
        if (!soltaNaPersonalizada) {
            // Press and release on the same spot, then out: the personalised tree receives no drop
            // event in this case.
            QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, p);
        }
        QMimeData dados;
        // The payload is the same "x" for every row, so the screen cannot learn from it what is
        // dragged. The row has to come from the press on the standard tree.
        dados.setText(QStringLiteral("x"));
        QWidget* alvo = pers(w)->viewport();
        const QPoint centro = alvo->rect().center();
        // The events go straight to the target's viewport, with the enter before the drop as in a
        // real drag. sendEvent returns after the event was handled, so events and data may live on
        // the stack.
        QDragEnterEvent entra(centro, Qt::CopyAction, &dados, Qt::LeftButton, {});
        QApplication::sendEvent(alvo, &entra);
        QDropEvent drop(QPointF(centro), Qt::CopyAction, &dados, Qt::LeftButton, {});
        QApplication::sendEvent(alvo, &drop);
    }
    // Counts the stored rows of 'ana' over all templates, not just the current one. That lets a
    // test see that choosing another template deletes nothing.
    int linhasPers() { return scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pecas_Personalizacao WHERE PU_User = 'ana'")).toInt(); }

    // Made anew for each test, as the fixture object is, and removed with it. It holds the source
    // documents and the working folder.
    QTemporaryDir dir;
    QString trabalho;
    // Ids from the database, valid once SetUp has run to its end.
    int peca = 0, fatos = 0, pedidos = 0, fato = 0, extra = 0, pedido = 0;
};

TEST_P(PersonalizacaoPecasTest, EnteringAndLeavingKeepsTheStoredRows)
{
    auto* w = gerador();
    QWidget* painel = find(w, QStringLiteral("pnlPersonalizada"));
    // Before personalising starts, the buttons that generate from the personalised structure or
    // leave it are disabled. Further down, the standard ones are disabled in their turn, so the
    // two ways do not mix.
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnGerar")));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnVoltarPadrao2")));
    EXPECT_EQ(find<QWidget>(w, QStringLiteral("btnPersonalizar"))->toolTip(), QStringLiteral("Exibe opções para personalizar peça"));
    EXPECT_EQ(find<QWidget>(w, QStringLiteral("btnGerar2"))->toolTip(), QStringLiteral("Gera peça utilizando estrutura personalizada"));
    // The standard tree of the generator: the standard items only.
    EXPECT_EQ(arvore(padrao(w)), QStringLiteral("Fatos|  Fato|Pedidos|  Pedido"));
    ASSERT_TRUE(click(w, QStringLiteral("btnPersonalizar")));
    EXPECT_EQ(find<QTabWidget>(w, QStringLiteral("pgcPecas"))->currentWidget(), find<QWidget>(w, QStringLiteral("tabEstrutura")));
    EXPECT_TRUE(painel->isVisible());
    EXPECT_TRUE(find<QWidget>(w, QStringLiteral("btnUtilizaItem"))->isVisible());
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnGerarPadrao2")));
    EXPECT_FALSE(isEnabled(w, QStringLiteral("btnPersonalizar2")));
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnGerar")));
    // Every item of the template while personalising.
    EXPECT_EQ(arvore(padrao(w)), QStringLiteral("Fatos|  Fato|  Extra|Pedidos|  Pedido"));
    // Extra is chosen on purpose: it is missing from the standard tree seen before, so it can be
    // taken only while all items are listed.
    cursor(padrao(w), "Extra");
    ASSERT_TRUE(click(w, QStringLiteral("btnUtilizaItem")));
    // Pedidos is absent, since a section without a taken item has no node in the personalised
    // tree.
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Extra"));
    EXPECT_EQ(pers(w)->currentItem()->text(1), QStringLiteral("Extra"));
    ASSERT_TRUE(click(w, QStringLiteral("btnVoltarPadrao2")));
    EXPECT_FALSE(painel->isVisible());
    EXPECT_FALSE(find<QWidget>(w, QStringLiteral("btnUtilizaItem"))->isVisible());
    EXPECT_TRUE(isEnabled(w, QStringLiteral("btnPersonalizar")));
    EXPECT_EQ(arvore(padrao(w)), QStringLiteral("Fatos|  Fato|Pedidos|  Pedido"));
    // Leaving hides the panel but keeps the row, which is what the next entry reads back.
    EXPECT_EQ(linhasPers(), 1);
    // Found again; another template current leaves it.
    ASSERT_TRUE(click(w, QStringLiteral("btnPersonalizar2")));
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Extra"));
    const int outra = tipo(QStringLiteral("Outra"));
    // "Outra" was inserted after the screen opened, so the search runs again before that template
    // is chosen.
    w->btnProcurarClick();
    ASSERT_TRUE(w->escolhePeca(outra));
    EXPECT_FALSE(w->personalizando());
    EXPECT_FALSE(painel->isVisible());
    EXPECT_EQ(linhasPers(), 1);
    // Neither entering, taking one item, leaving nor changing the template may ask or warn about
    // anything.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join('|').toStdString();
}

TEST_P(PersonalizacaoPecasTest, ButtonsAndDragsTakeAnItemOnceAndMoveItInItsSection)
{
    auto* w = gerador();
    ASSERT_TRUE(click(w, QStringLiteral("btnPersonalizar")));
    // The same item by drag and by button: one row.
    arrasta(w, "Fato", true);
    // Fato is still listed in the standard tree after the drop, so it can be offered again. The
    // second try must leave one row, not two.
    cursor(padrao(w), "Fato");
    ASSERT_TRUE(click(w, QStringLiteral("btnUtilizaItem")));
    EXPECT_EQ(linhasPers(), 1);
    // A drag that ends elsewhere does nothing.
    arrasta(w, "Pedido", false);
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Fato"));
    // A section dropped: its items after the question.
    prompts.answer(ui::Answer::Yes);
    // The answer is queued beforehand because the question comes up while the drop is handled.
    // Fato is already taken, so Yes adds Extra alone: one row becomes two.
    arrasta(w, "Fatos", true);
    EXPECT_EQ(prompts.lastText(), PerguntaItensSecaoPers(QStringLiteral("Fatos")));
    EXPECT_EQ(prompts.records().last().caption, kTituloItensSecaoPers);
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Fato|  Extra"));
    // "Todos": the rest.
    prompts.answer(ui::Answer::Yes);
    // Pedido is all that is left to take. It brings its section's node with it, and the items
    // already there are not doubled.
    ASSERT_TRUE(click(w, QStringLiteral("btnUtilizaTodos")));
    EXPECT_EQ(prompts.lastText(), kPerguntaTodosPers);
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Fato|  Extra|Pedidos|  Pedido"));
    // "Subir" takes Extra up, the cursor follows it; at the top nothing moves.
    cursor(pers(w), "Extra");
    ASSERT_TRUE(click(w, QStringLiteral("btnSubirPers")));
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Extra|  Fato|Pedidos|  Pedido"));
    EXPECT_EQ(pers(w)->currentItem()->text(1), QStringLiteral("Extra"));
    // Extra is first by now, so this second "Subir" must change nothing; the one "Descer" after it
    // then restores the order Fato, Extra.
    ASSERT_TRUE(click(w, QStringLiteral("btnSubirPers")));
    ASSERT_TRUE(click(w, QStringLiteral("btnDescerPers")));
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Fato|  Extra|Pedidos|  Pedido"));
    // "Retirar Item": the cursor on its section; on a section nothing.
    cursor(pers(w), "Fato");
    ASSERT_TRUE(click(w, QStringLiteral("btnRetiraItem")));
    EXPECT_EQ(arvore(pers(w)), QStringLiteral("Fatos|  Extra|Pedidos|  Pedido"));
    EXPECT_EQ(pers(w)->currentItem()->text(0), QStringLiteral("Fatos"));
    // The cursor rests on the section Fatos after the removal, so a repeated click must not take
    // out Extra as well. Extra and Pedido remain, hence two rows.
    ASSERT_TRUE(click(w, QStringLiteral("btnRetiraItem")));
    EXPECT_EQ(linhasPers(), 2);
    // "Todos" over the personalised tree: No keeps, Yes clears.
    prompts.answer(ui::Answer::No).answer(ui::Answer::Yes);
    // Two answers were queued and are used in order: this click gets No and keeps both rows, the
    // next gets Yes and clears them.
    ASSERT_TRUE(click(w, QStringLiteral("btnRetiraTodos")));
    EXPECT_EQ(linhasPers(), 2);
    ASSERT_TRUE(click(w, QStringLiteral("btnRetiraTodos")));
    EXPECT_EQ(prompts.lastText(), kPerguntaLimpaPers);
    EXPECT_EQ(prompts.records().last().caption, kTituloLimpaPers);
    EXPECT_EQ(linhasPers(), 0);
    EXPECT_EQ(arvore(pers(w)), QString());
}

TEST_P(PersonalizacaoPecasTest, ANonStandardItemIsGeneratedAndAnEmptyStructureGivesTheBaseAlone)
{
    auto* w = gerador();
    ASSERT_TRUE(click(w, QStringLiteral("btnPersonalizar")));
    cursor(padrao(w), "Extra");
    ASSERT_TRUE(click(w, QStringLiteral("btnUtilizaItem")));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, QStringLiteral("btnGerar2")));
    // Generating brings up two messages, the question first and the notice with the path last, so
    // both ends of the record are compared.
    EXPECT_EQ(prompts.records().first().text, kPerguntaPecaPersonalizada);
    EXPECT_EQ(prompts.records().first().caption, kTituloPecaPersonalizada);
    const QString alvo = trabalho + QStringLiteral("/Inicial de Ana.docx");
    EXPECT_EQ(prompts.lastText(), AvisoPecaCriada(alvo));
    const QString texto = docx::plainText(alvo);
    // The text must come from the personalised row. Finding "Os fatos" would mean that the
    // standard items had been used instead.
    EXPECT_TRUE(texto.contains(QStringLiteral("Fato extra"))) << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("Os fatos")));
    EXPECT_TRUE(ui_common::PecaGerada());

    // "Padrão" for a folder that fits no standard item: empty, the base alone.
    db().exec(QStringLiteral("UPDATE Rirod_pecas_peca SET PP_Objeto = 'O1' WHERE PP_Principal = 1"));
    // The first result is deleted and the recorded prompts are dropped; otherwise the checks below
    // could pass on what the first generation left behind.
    QFile::remove(alvo);
    prompts.clear();
    auto* g = gerador();
    ASSERT_TRUE(click(g, QStringLiteral("btnPersonalizar")));
    // A new screen shows the row taken in the first one, so the structure is kept in the database
    // and not in the form.
    EXPECT_EQ(arvore(pers(g)), QStringLiteral("Fatos|  Extra"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(g, QStringLiteral("btnUtilizaPadrao")));
    EXPECT_EQ(prompts.lastText(), kPerguntaPadraoPers);
    EXPECT_EQ(prompts.records().last().caption, kTituloPadraoPers);
    // Both standard items are now tied to object O1, which the folder does not have, and Extra is
    // not standard. The old row for Extra goes and nothing replaces it: zero rows.
    EXPECT_EQ(linhasPers(), 0);
    EXPECT_EQ(arvore(padrao(g)), QStringLiteral("Fatos|  Fato|  Extra|Pedidos|  Pedido"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(g, QStringLiteral("btnGerar2")));
    // A text that is not empty shows that a file was written again; the three item texts must all
    // be missing from it.
    const QString base = docx::plainText(alvo);
    EXPECT_FALSE(base.isEmpty());
    EXPECT_FALSE(base.contains(QStringLiteral("Os fatos")) || base.contains(QStringLiteral("Fato extra")) ||
                 base.contains(QStringLiteral("O pedido")))
        << base.toStdString();
}

TEST_P(PersonalizacaoPecasTest, TheCloneDialogCopiesASectionAnItemAndAWholeTemplate)
{
    // The target has a section "Fatos" like the source but no "Pedidos", so cloning meets both
    // cases: a section that is found by name and one that must be made.
    const int alvo = tipo(QStringLiteral("Contestação"));
    InsereSecaoPeca(db(), alvo, QStringLiteral("Fatos"), 1);
    auto* w = show(new TForm_GedPecas);
    w->inicia({}, {}, {}, true);
    ASSERT_TRUE(w->escolhePeca(alvo));
    find<QTabWidget>(w, QStringLiteral("pgcPecas"))->setCurrentWidget(find<QWidget>(w, QStringLiteral("tabEstrutura")));
    // Collects what is seen inside the dialog, in order, to be compared as one list after it has
    // closed.
    QStringList vistos;
    // Opening the dialog blocks the click further down until it closes. The timer is therefore set
    // first and fires in the dialog's own event loop; the locals captured by reference are still
    // alive then.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<TForm_GED_Pecas_Clone*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        vistos << d->windowTitle();
        // The expected list has just "Inicial" here, so the template being cloned into is not
        // offered as its own source.
        for (const TipoPeca& t : d->origens()) vistos << t.descricao;
        ASSERT_TRUE(d->escolheOrigem(peca));
        auto* origem = d->findChild<QTreeWidget*>(QStringLiteral("arvOrigem"));
        // Column 3 of the source tree shows the name of the item's document.
        vistos << arvore(origem) << no(origem, QStringLiteral("Extra"))->text(3);
        // A section: into the target's "Fatos"; the dialog stays.
        origem->setCurrentItem(no(origem, QStringLiteral("Fatos")));
        prompts.answer(ui::Answer::Yes);
        click(d, QStringLiteral("btnClonar"));
        // Each confirmed copy records two prompts, the question and then the notice: 0 and 1 for
        // the section, so the item's question below is number 2.
        vistos << prompts.records()[0].text << prompts.records()[0].caption << prompts.lastText();
        // An item: into a new "Pedidos".
        origem->setCurrentItem(no(origem, QStringLiteral("Pedido")));
        prompts.answer(ui::Answer::Yes);
        click(d, QStringLiteral("btnClonar"));
        vistos << prompts.records()[2].text << prompts.lastText() << QString::number(d->isVisible());
        // No to the whole template changes nothing; Yes copies and closes.
        prompts.answer(ui::Answer::No);
        click(d, QStringLiteral("btnClonarTudo"));
        prompts.answer(ui::Answer::Yes);
        // The whole template goes on top of the earlier copies and replaces nothing. Fatos has
        // Fato and Extra from the section copy and gets both again, four items; Pedidos goes from
        // one to two. Had the No copied anything, there would be more.
        click(d, QStringLiteral("btnClonarTudo"));
        vistos << prompts.lastText();
    });
    ASSERT_TRUE(click(w, QStringLiteral("btnClonar")));
    EXPECT_EQ(vistos, (QStringList{kTituloClonagemPecas, QStringLiteral("Inicial"), QStringLiteral("Fatos|  Fato|  Extra|Pedidos|  Pedido"),
                                   QStringLiteral("extra.docx"), PerguntaClonaSecao(QStringLiteral("Fatos")), kTituloClonaSecao,
                                   kAvisoSecaoClonada, PerguntaClonaItem(QStringLiteral("Pedido")), kAvisoItemClonado,
                                   QStringLiteral("1"), kAvisoPecaClonada}));
    // The template screen shows the copies.
    EXPECT_EQ(arvore(padrao(w)), QStringLiteral("Fatos|  Fato|  Extra|  Fato|  Extra|Pedidos|  Pedido|  Pedido"));
    // Cloning reloads the tree but must leave the user on the structure tab.
    EXPECT_EQ(find<QTabWidget>(w, QStringLiteral("pgcPecas"))->currentWidget(), find<QWidget>(w, QStringLiteral("tabEstrutura")));
}

LAVRIX_INSTANTIATE_DB_TEST(PersonalizacaoPecasTest);

} // namespace
