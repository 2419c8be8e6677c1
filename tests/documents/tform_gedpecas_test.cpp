// The template manager, its editor and the variables list through their
// controls: the agenda warning, the unit list found under every unit, the
// lists during an insert and of another template, the sections and items
// with their order, the split of an item's documents, a user without the
// editing code; the editor's object filter, further objects and required
// title; the placeholders copied.
#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/session.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/data/vinculoged.h"
#include "documents/screens/tform_gedpecas.h"
#include "documents/screens/tform_pecas_variaveis.h"
#include "documents/screens/tformedit_pecas.h"
#include "support/screentest.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Fixture for the template manager and its editor. It stores units, sectors and objects but no
// template; each test makes those it needs through the data functions and then works on the
// screens.
class TelaPecasTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ana");
        // The list is read at each question and not copied, so a test may add a code after SetUp,
        // as long as it does so before the screen asks. The lambda holds this fixture.
        core::setAccessCheck([this](const QString& c, bool) { return !negados.contains(c); });
        db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz'), ('U2', 'Filial')"));
        db().exec(QStringLiteral("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('A.B.C', 'Contencioso')"));
        // The sector values differ in kind: none, a full code, and prefixes ending in a dot. The
        // object filter of the editor is tested against these five rows.
        db().exec(QStringLiteral("INSERT INTO Rirod_Objetos (Codigo, Descricao, O_Setor) VALUES ('O1', 'Danos morais', NULL), "
                                 "('O2', 'Cobrança', 'A.B.C'), ('O3', 'Horas extras', 'A.B.'), ('O4', 'Férias', 'A.'), ('O5', 'Outro', 'A.X.')"));
    }
    // The access check refers to this fixture and would outlive it, so it is replaced before the
    // object goes away.
    void TearDown() override
    {
        core::setAccessCheck({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    int peca(const QString& nome, const QString& unidade = {})
    {
        TipoPeca t;
        t.descricao = nome;
        t.unidade = unidade;
        return GravaTipoPeca(db(), t);
    }
    // By default the item is a standard one without an object, the kind that stays visible even to
    // a user who may not edit.
    int item(int secao, const QString& titulo, int ordem, bool padrao = true, const QString& objeto = {})
    {
        ItemPeca i;
        i.secao = secao;
        i.descricao = titulo;
        i.ordem = ordem;
        i.principal = padrao;
        i.objeto = objeto;
        return GravaItemPeca(db(), i);
    }
    // Without arguments the screen is opened for no particular record; a code and a table name tie
    // it to one, as the agenda test does.
    TForm_GedPecas* abre(const QString& codigo = {}, const QString& tabela = QStringLiteral("Pastas"))
    {
        auto* w = show(new TForm_GedPecas);
        w->inicia(codigo, tabela, {}, true);
        return w;
    }
    // Makes the template of that id current.
    void escolhe(TForm_GedPecas* w, int id)
    {
        // The result of the call and the current id are checked apart, so a choice that reports
        // success but leaves another template current also fails.
        ASSERT_TRUE(w->escolhePeca(id));
        ASSERT_EQ(w->pecaAtual(), id);
    }
    // Puts the tree's cursor on the row of that key.
    void cursor(TForm_GedPecas* w, qint64 chave)
    {
        auto* arv = find<QTreeWidget>(w, QStringLiteral("arvPadrao"));
        // A section's key is its id; an item's is the section id times 10000 plus its order. Item
        // 2 of section 7 has the key 70002. If no row has the key, the cursor stays where it was.
        for (QTreeWidgetItemIterator it(arv); *it; ++it)
            if ((*it)->data(0, Qt::UserRole).toLongLong() == chave) arv->setCurrentItem(*it);
    }
    QStringList arvore(TForm_GedPecas* w)
    {
        QStringList l;
        // A node without a parent is a section and shows its name in column 0; the others are
        // items, indented and read from column 1.
        for (QTreeWidgetItemIterator it(find<QTreeWidget>(w, QStringLiteral("arvPadrao"))); *it; ++it)
            l << ((*it)->parent() ? QStringLiteral("  ") + (*it)->text(1) : (*it)->text(0));
        return l;
    }
    // Shows the tab of that page, as the user picks it.
    void aba(TForm_GedPecas* w, const char* pagina)
    {
        find<QTabWidget>(w, QStringLiteral("pgcPecas"))->setCurrentWidget(find<QWidget>(w, QString::fromLatin1(pagina)));
    }
    // The access codes refused to the user; while it is empty, everything is granted.
    QStringList negados;
};

TEST_P(TelaPecasTest, AgendaEntryWithoutFolderWarnsOnce)
{
    // RETURNING hands back the new entry's number in the same statement, so no second query has to
    // find it.
    const int ag = scalar(QStringLiteral("INSERT INTO Rirod_Agenda_table (Pasta) VALUES (NULL) RETURNING Ident")).toInt();
    auto* w = abre(QString::number(ag), QStringLiteral("Agenda"));
    // The whole list of prompts is compared, not just the last one, so a warning shown twice would
    // fail.
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Agenda/Prazo não está relacionada a nenhuma pasta. Na peça gerada não serão "
                                                          "substituídos os campos.")});
    EXPECT_TRUE(w->pastaDono().isEmpty());
}

TEST_P(TelaPecasTest, SearchFindsTemplatesWithoutASingleUnitUnderEveryUnit)
{
    const int lista = peca(QStringLiteral("Inicial"));
    // "Inicial" has no single unit of its own; U1 is in its list. "Recurso" is the opposite case,
    // with the single unit U2 and no list.
    SubstituiListasPeca(db(), lista, {QStringLiteral("U1")}, {});
    peca(QStringLiteral("Recurso"), QStringLiteral("U2"));
    auto* w = abre();
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblQuantidade"))->text(), QStringLiteral("2"));
    auto* u = find<QComboBox>(w, QStringLiteral("cbxUnidadePesq"));
    // The entry is looked up by the code stored with it, so neither its caption nor its position
    // in the box matters.
    u->setCurrentIndex(u->findData(QStringLiteral("U1")));
    ASSERT_TRUE(click(w, QStringLiteral("btnProcurar")));
    // Without a unit both templates are counted. With U1 chosen, "Recurso" drops out because its
    // own unit is U2.
    EXPECT_EQ(find<QLabel>(w, QStringLiteral("lblQuantidade"))->text(), QStringLiteral("1"));
    EXPECT_EQ(w->pecaAtual(), lista);
    EXPECT_EQ(w->unidadesSelecionadas(), QStringList{QStringLiteral("U1")});
    // isHidden tells whether the label itself was hidden. isVisible would also be false when the
    // label merely sits on a page that is not shown.
    EXPECT_FALSE(find<QLabel>(w, QStringLiteral("pnlVariasUnidades"))->isHidden());
    EXPECT_TRUE(find<QLabel>(w, QStringLiteral("pnlVariosSetores"))->isHidden());
}

TEST_P(TelaPecasTest, ListsWaitForTheFirstSaveAndStayWithTheirTemplate)
{
    const int a = peca(QStringLiteral("Contestação"));
    // Two units and one sector are stored for this template; the test returns to them after each
    // step that could overwrite or move them.
    SubstituiListasPeca(db(), a, {QStringLiteral("U1"), QStringLiteral("U2")}, {QStringLiteral("S1")});
    auto* w = abre();
    escolhe(w, a);
    ASSERT_TRUE(click(w, QStringLiteral("btnEditar")));
    // Saving without any change must write the lists back as they were and not empty them.
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    EXPECT_EQ(UnidadesDaPeca(db(), a), (QStringList{QStringLiteral("U1"), QStringLiteral("U2")}));
    aba(w, "tabPesquisa");
    ASSERT_TRUE(click(w, QStringLiteral("btnInserir")));
    EXPECT_EQ(w->estado(), TForm_GedPecas::Estado::Inserindo);
    // A list row needs the template's id, which does not exist before the first save, so the
    // screen must answer with a message.
    w->btnVariasUnidadesClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor salvar o registro para depois fazer a inserção de várias unidades."));
    w->btnVariosSetoresClick();
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor salvar o registro para depois fazer a inserção de vários setores."));
    type(w, QStringLiteral("edtDescricao"), QStringLiteral("Réplica"));
    // S9 is not among the stored sectors. The save is refused but the insert stays open, since
    // correcting the field and saving again is enough.
    type(w, QStringLiteral("edtSetor"), QStringLiteral("S9"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Setor não existe. "));
    type(w, QStringLiteral("edtSetor"), QStringLiteral("S1"));
    ASSERT_TRUE(click(w, QStringLiteral("btnGravar")));
    // Without a matching row the scalar converts to 0, which the assertion below catches before
    // the id is used.
    const int b = scalar(QStringLiteral("SELECT PT_id FROM Rirod_pecas_tipo WHERE PT_Descricao = 'Réplica'")).toInt();
    ASSERT_GT(b, 0);
    EXPECT_EQ(w->pecaAtual(), b);
    // The template with lists was current just before the insert. The new one must not take its
    // lists over, nor may the old one lose them.
    EXPECT_TRUE(UnidadesDaPeca(db(), b).isEmpty());
    EXPECT_EQ(UnidadesDaPeca(db(), a), (QStringList{QStringLiteral("U1"), QStringLiteral("U2")}));
    EXPECT_EQ(SetoresDaPeca(db(), a), QStringList{QStringLiteral("S1")});
    // A template with sections is not deleted.
    InsereSecaoPeca(db(), b, QStringLiteral("Fatos"), 1);
    aba(w, "tabPesquisa");
    ASSERT_TRUE(click(w, QStringLiteral("btnApagar")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não é possível apagar Peça sem antes apagar as seções. "));
}

TEST_P(TelaPecasTest, SectionsAndItemsKeepTheirOrder)
{
    const int t = peca(QStringLiteral("Inicial"));
    // Orders start at 1 and are given without gaps, the state that the moves and deletions below
    // have to keep.
    const int s1 = InsereSecaoPeca(db(), t, QStringLiteral("Fatos"), 1);
    const int s2 = InsereSecaoPeca(db(), t, QStringLiteral("Pedidos"), 2);
    const int a = item(s1, QStringLiteral("A"), 1);
    const int b = item(s1, QStringLiteral("B"), 2);
    item(s1, QStringLiteral("C"), 3);
    auto* w = abre();
    escolhe(w, t);
    aba(w, "tabEstrutura");
    // A new section through the editor.
    QTimer::singleShot(0, [&] {
        // Runs in the event loop of the modal editor that the click below opens, which is why the
        // timer is started before that click.
        QWidget* d = QApplication::activeModalWidget();
        ASSERT_NE(d, nullptr);
        type(d, QStringLiteral("edtDescricaoSecao"), QStringLiteral("Direito"));
        click(d, QStringLiteral("btnGravarSecao"));
    });
    ASSERT_TRUE(click(w, QStringLiteral("btnNovaSecao")));
    // The new section is placed after the last one, and the tree shows it without a new search.
    EXPECT_EQ(arvore(w), (QStringList{QStringLiteral("Fatos"), QStringLiteral("  A"), QStringLiteral("  B"), QStringLiteral("  C"),
                                      QStringLiteral("Pedidos"), QStringLiteral("Direito")}));
    // "Subir" on the first section changes nothing; on the third it climbs.
    cursor(w, s1);
    ASSERT_TRUE(click(w, QStringLiteral("btnSubir")));
    EXPECT_EQ(arvore(w).first(), QStringLiteral("Fatos"));
    const int s3 = scalar(QStringLiteral("SELECT PE_id FROM Rirod_Pecas_estrutura WHERE PE_Descricao = 'Direito'")).toInt();
    cursor(w, s3);
    ASSERT_TRUE(click(w, QStringLiteral("btnSubir")));
    // The first four lines are Fatos with A, B and C, so mid(4) leaves just the two sections that
    // changed places.
    EXPECT_EQ(arvore(w).mid(4), (QStringList{QStringLiteral("Direito"), QStringLiteral("Pedidos")}));
    // The middle item deleted: the others are 1 and 2.
    cursor(w, qint64(s1) * 10000 + 2);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, QStringLiteral("btnApagarItem")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Apagar item de seção?"));
    EXPECT_FALSE(LeItemPeca(db(), b).has_value());
    // C had order 3 and must move up to 2 when B goes; a gap would leave the maximum at 3.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(PP_Ordem) FROM Rirod_pecas_peca WHERE PP_PE_ID = :s"), {{"s", s1}}).toInt(), 2);
    // A section with items stays.
    cursor(w, s1);
    // The last prompt is the refusal, though no answer was queued for a question: the items are
    // looked for before anything is deleted.
    ASSERT_TRUE(click(w, QStringLiteral("btnApagarSecao")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não é possível apagar Seção sem antes apagar os itens. "));
    // Three documents added to one item give three items.
    for (const char* nome : {"um.docx", "dois.docx", "tres.docx"}) {
        DocumentoGed d;
        d.tabelaOr = DonoItemPeca;
        // All three documents are registered for item A, which is the state the screen has to
        // split.
        d.codigoOr = QString::number(a);
        d.nome = QString::fromLatin1(nome);
        d.responsavel = QStringLiteral("ana");
        InsereDocumentoGed(db(), d, {});
    }
    cursor(w, qint64(s1) * 10000 + 1);
    click(w, QStringLiteral("btnDocItem"));
    // Called by hand in place of the window becoming active again. After it, the documents have
    // been shared out and the tree is up to date.
    w->ativada();
    // A stays in place with its title, while the second and third documents become items named
    // after their files. They follow C, so the existing order is not disturbed.
    EXPECT_EQ(arvore(w).mid(0, 5), (QStringList{QStringLiteral("Fatos"), QStringLiteral("  A"), QStringLiteral("  C"),
                                                QStringLiteral("  dois.docx"), QStringLiteral("  tres.docx")}));
    (void)s2;
}

TEST_P(TelaPecasTest, AUserWithoutTheEditingCodeOnlyOrders)
{
    // The code is refused before the screen is opened, so the buttons and tabs are set up without
    // it.
    negados << QString::fromLatin1(core::access::ModelosEditar);
    const int t = peca(QStringLiteral("Inicial"));
    const int s = InsereSecaoPeca(db(), t, QStringLiteral("Fatos"), 1);
    // One item of each kind: standard, standard but tied to an object, and not standard. Just the
    // first may show in the tree of this user.
    item(s, QStringLiteral("padrão"), 1, true);
    item(s, QStringLiteral("com objeto"), 2, true, QStringLiteral("O1"));
    item(s, QStringLiteral("não padrão"), 3, false);
    auto* w = abre();
    for (const char* b : {"btnInserir", "btnEditar", "btnApagar", "btnNovaSecao", "btnNovoItem", "btnApagarItem", "btnListaCampos",
                          "btnGerarPadrao"})
        EXPECT_TRUE(find<QWidget>(w, QString::fromLatin1(b))->isHidden()) << b;
    for (const char* b : {"btnSubir", "btnDescer", "btnDocItem", "btnVerModeloGeral", "btnVerModeloPadrao", "btnClonar"})
        EXPECT_FALSE(find<QWidget>(w, QString::fromLatin1(b))->isHidden()) << b;
    auto* abas = find<QTabWidget>(w, QStringLiteral("pgcPecas"));
    // The tab at index 1 is taken away from this user, while the one at index 2 remains.
    EXPECT_FALSE(abas->isTabVisible(1));
    EXPECT_TRUE(abas->isTabVisible(2));
    EXPECT_EQ(arvore(w), (QStringList{QStringLiteral("Fatos"), QStringLiteral("  padrão")}));
}

TEST_P(TelaPecasTest, EditorFiltersObjectsAndSavesFurtherObjects)
{
    const int t = peca(QStringLiteral("Inicial"));
    const int s = InsereSecaoPeca(db(), t, QStringLiteral("Fatos"), 1);
    // The editor is opened without the manager, so the context is handed to it directly: template,
    // section and item, where 0 means that the item does not exist yet. This comes before
    // iniciaext.
    auto* d = show(new TFormedit_pecas);
    d->defineContexto(t, s, 0);
    d->iniciaext(2, 1);
    EXPECT_EQ(d->height(), 373);
    type(d, QStringLiteral("edtSetorItem"), QStringLiteral("A.B.C"));
    // The signal normally comes with Enter or when the focus leaves the field; it is raised here
    // because the filter depends on it.
    find<QLineEdit>(d, QStringLiteral("edtSetorItem"))->editingFinished();
    auto* objetos = find<QComboBox>(d, QStringLiteral("cbxObjeto"));
    QStringList oferecidos;
    // Entry 0 of the box is passed over, and the rest is sorted so that the display order plays no
    // part in the comparison.
    for (int i = 1; i < objetos->count(); ++i) oferecidos << objetos->itemData(i).toString();
    std::sort(oferecidos.begin(), oferecidos.end());
    // For sector A.B.C: O1 has no sector, O2 has this very one, and O3 and O4 have the prefixes
    // "A.B." and "A.". O5 stays out, as "A.X." does not begin the code.
    EXPECT_EQ(oferecidos, (QStringList{QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("O3"), QStringLiteral("O4")}));
    // A missing title keeps the dialog open and saves nothing.
    ASSERT_TRUE(click(d, QStringLiteral("btnGravarItem")));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_pecas_peca")).toInt(), 0);
    // The item's own object is refused as a further one.
    objetos->setCurrentIndex(objetos->findData(QStringLiteral("O2")));
    auto* mais = find<QComboBox>(d, QStringLiteral("cbxObjetoMais"));
    // The same object as in the item's own field. The refusal comes before any save, so the item
    // is still new for the next step.
    mais->setCurrentIndex(mais->findData(QStringLiteral("O2")));
    ASSERT_TRUE(click(d, QStringLiteral("btnAdicionaObjeto")));
    EXPECT_EQ(prompts.lastText(),
              QStringLiteral("Não há necessidade de adicionar o objeto já selecionado no campo \"Específico para um objeto\". "));
    // A further object on a new item saves the item first and closes.
    mais->setCurrentIndex(mais->findData(QStringLiteral("O3")));
    // The title is needed now, since adding the object saves the item and a save without a title
    // was refused above.
    type(d, QStringLiteral("edtDescricaoItem"), QStringLiteral("Horas"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(d, QStringLiteral("btnAdicionaObjeto")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Ao prosseguir, o item de peça será adicionado primeiramente, deseja prosseguir?"));
    // The id of the saved item is left for whoever opened the dialog, so that the editor can be
    // opened again on it.
    ASSERT_GT(d->reabrirItem(), 0);
    EXPECT_FALSE(d->isVisible());
    const auto salvo = LeItemPeca(db(), d->reabrirItem());
    ASSERT_TRUE(salvo.has_value());
    // O2 stays in the item's own field and O3 goes to the list of further objects; neither may
    // take the place of the other.
    EXPECT_EQ(salvo->objeto, QStringLiteral("O2"));
    EXPECT_EQ(salvo->secao, s);
    const auto extras = ObjetosDoItem(db(), salvo->id);
    ASSERT_EQ(extras.size(), 1);
    EXPECT_EQ(extras[0].objeto, QStringLiteral("O3"));
    // Opened again on the saved item, the object is listed.
    auto* e = show(new TFormedit_pecas);
    // This time the id of the saved item is given instead of 0, so its stored objects are loaded.
    e->defineContexto(t, s, salvo->id);
    e->iniciaext(3, 1);
    EXPECT_EQ(find<QTableWidget>(e, QStringLiteral("grdObjetos"))->rowCount(), 1);
    ASSERT_TRUE(click(e, QStringLiteral("btnRetiraObjeto")));
    EXPECT_TRUE(ObjetosDoItem(db(), salvo->id).isEmpty());
}

TEST_P(TelaPecasTest, VariablesCopiedLastSelectedFirst)
{
    auto* w = show(new TForm_pecas_variaveis);
    auto* grade = find<QTableView>(w, QStringLiteral("grdVariaveis"));
    QAbstractItemModel* m = grade->model();
    // Makes sure that the list was filled before rows are looked up in it by name.
    ASSERT_GT(m->rowCount(), 100);
    auto linha = [&](const QString& campo) {
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == campo) return r;
        // An unknown name gives -1, which makes an invalid index; nothing is selected for it and
        // the comparison at the end fails.
        return -1;
    };
    auto* sel = grade->selectionModel();
    // The Select flag adds to the rows already chosen instead of replacing them, and the loop
    // fixes the order in which they are picked.
    for (const char* c : {"Pasta", "Autor", "Cliente_Caso"})
        sel->select(m->index(linha(QString::fromLatin1(c)), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_TRUE(click(w, QStringLiteral("btnCopia")));
    // The reverse of the order picked: Pasta came first and stands last. Two spaces follow every
    // placeholder, including the final one.
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("<<Cliente_Caso>>  <<Autor>>  <<Pasta>>  "));
}

// The tests above take a parameter, so they run only through this instantiation.
LAVRIX_INSTANTIATE_DB_TEST(TelaPecasTest);

} // namespace
