// The template records on both engines: the renumbering, the standard rows
// for a folder, the split and deletion of an item's documents, the moves,
// the search and the variables read from the database.
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/data/vinculoged.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

#include <tuple>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Sectors, units, objects and three folders shared by the tests, with short helpers that save
// records through the data functions and return the new ids.
class PecasDados : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível'), ('S2', 'Trabalhista')");
        exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz'), ('U2', 'Filial')");
        exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('O1', 'Danos morais'), ('O2', 'Horas extras'), ('O3', 'Férias')");
        // P-1 and P-3 are in sector S1, with objects O1 and O2 below; P-2 is in S2 and has no
        // object. StandardRowsFitTheFolder relies on these combinations.
        exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Setor) VALUES ('P-1', 'P', '1', 'S1'), ('P-2', 'P', '2', 'S2'), "
             "('P-3', 'P', '3', 'S1')");
        exec("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, Objeto) VALUES ('P-1', 'O1'), ('P-3', 'O2')");
    }
    // The SQL is decoded as UTF-8 because the literals hold accented words such as 'Cível'.
    void exec(const char* sql, const db::Params& p = {}) { db().exec(QString::fromUtf8(sql), p); }
    int peca(const QString& nome, const QString& unidade = {})
    {
        TipoPeca t;
        t.descricao = nome;
        t.unidade = unidade;
        return GravaTipoPeca(db(), t);
    }
    // An empty setor or objeto sets no condition on the folder, and padrao is stored as principal,
    // the mark that makes an item part of the standard rows.
    int item(int secao, const QString& titulo, int ordem, bool padrao = true, const QString& setor = {}, const QString& objeto = {})
    {
        ItemPeca i;
        i.secao = secao;
        i.descricao = titulo;
        i.ordem = ordem;
        i.principal = padrao;
        i.setor = setor;
        i.objeto = objeto;
        return GravaItemPeca(db(), i);
    }
    // The owner code is text, so callers convert the item id. The link is just a path in the row;
    // no file is created for it.
    int documento(const QString& dono, const QString& nome)
    {
        DocumentoGed d;
        d.tabelaOr = DonoItemPeca;
        d.codigoOr = dono;
        d.nome = nome;
        d.descricao = nome;
        d.link = QStringLiteral("/tmp/") + nome;
        d.responsavel = QStringLiteral("ana");
        return InsereDocumentoGed(db(), d, {});
    }
    // Reads the first column of a query whose one parameter is :i, in row order. It serves for ids
    // as well as for order numbers, depending on the SELECT.
    QList<int> ordens(const QString& sql, int id)
    {
        QList<int> l;
        db::Query q = db().select(sql, {{QStringLiteral("i"), id}});
        while (q.next()) l << q.value(0).toInt();
        return l;
    }
    // Titles in stored order, so a comparison checks both the names and the sequence.
    QStringList titulosItens(int secao)
    {
        QStringList l;
        db::Query q = db().select(QStringLiteral("SELECT PP_descricao FROM Rirod_pecas_peca WHERE PP_PE_ID = :s ORDER BY PP_Ordem"),
                                  {{QStringLiteral("s"), secao}});
        while (q.next()) l << q.value(0).toString();
        return l;
    }
};

TEST_P(PecasDados, RenumberingClosesGapsAndAnswersTheNextOrder)
{
    const int t = peca(QStringLiteral("Inicial"));
    // With no sections the next free order is 1.
    EXPECT_EQ(RenumeraSecoes(db(), t), 1);
    const int a = InsereSecaoPeca(db(), t, QStringLiteral("Fatos"), 2);
    const int b = InsereSecaoPeca(db(), t, QStringLiteral("Direito"), 2);
    const int c = InsereSecaoPeca(db(), t, QStringLiteral("Pedidos"), 7);
    // The orders 2, 2 and 7 become 1, 2 and 3, and the answer is the next free one, 4. Both the
    // shared number and the gap disappear.
    EXPECT_EQ(RenumeraSecoes(db(), t), 4);
    EXPECT_EQ(ordens(QStringLiteral("SELECT PE_Ordem FROM Rirod_Pecas_estrutura WHERE PE_PT_ID = :i ORDER BY PE_Ordem"), t),
              (QList<int>{1, 2, 3}));
    // The section with the highest order stays last. Which of the two that shared order 2 comes
    // first is not fixed here.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PE_Ordem FROM Rirod_Pecas_estrutura WHERE PE_id = :i"), {{"i", c}}).toInt(), 3);
    EXPECT_EQ(RenumeraItens(db(), a), 1);
    // Items follow the same rule within their section: 5 and 9 become 1 and 2, so the next is 3.
    item(a, QStringLiteral("x"), 5);
    item(a, QStringLiteral("y"), 9);
    EXPECT_EQ(RenumeraItens(db(), a), 3);
    // A title twice in one template is refused; in another it is free.
    EXPECT_ANY_THROW(InsereSecaoPeca(db(), t, QStringLiteral("Fatos"), 4));
    EXPECT_NO_THROW(InsereSecaoPeca(db(), peca(QStringLiteral("Outra")), QStringLiteral("Fatos"), 1));
    (void)b;
}

TEST_P(PecasDados, StandardRowsFitTheFolder)
{
    // Template 0 is the common one: its sections and items are added to the rows of any other
    // template. The id is written explicitly because callers look for 0.
    exec("INSERT INTO Rirod_pecas_tipo (PT_id, PT_Descricao) VALUES (0, 'Comum')");
    const int t = peca(QStringLiteral("Contestação"));
    const int s = InsereSecaoPeca(db(), t, QStringLiteral("Mérito"), 1);
    const int vazia = InsereSecaoPeca(db(), t, QStringLiteral("Vazia"), 2);
    const int comum = InsereSecaoPeca(db(), 0, QStringLiteral("Fecho"), 3);
    // Needs a folder in S1 that also has object O1; sector and object must both fit.
    const int so = item(s, QStringLiteral("S e O1"), 1, true, QStringLiteral("S1"), QStringLiteral("O1"));
    const int mais = item(s, QStringLiteral("S e O3 ou O2"), 2, true, QStringLiteral("S1"), QStringLiteral("O3"));
    // A further object widens the item: O3 or O2 is enough, but the sector must still fit. P-3 has
    // just O2 and therefore gets this item.
    AdicionaObjetoItem(db(), mais, QStringLiteral("O2"));
    // With neither sector nor object the item fits every folder, and also no folder at all.
    const int livre = item(s, QStringLiteral("livre"), 3, true);
    // Not marked as default, so it appears only when all items are asked for.
    const int naoPadrao = item(s, QStringLiteral("não padrão"), 4, false);
    const int fecho = item(comum, QStringLiteral("fecho"), 1, true);
    struct Caso {
        const char* pasta;
        bool todos;
        QList<int> itens;
    };
    const Caso casos[] = {
        {"P-1", false, {so, livre, fecho}},          // sector S1 with O1
        {"P-3", false, {mais, livre, fecho}},        // S1 with O2, a further object of "mais"
        {"P-2", false, {livre, fecho}},              // another sector
        {"P-9", false, {livre, fecho}},              // unknown folder: no sector, no objects
        {"", false, {livre, fecho}},                 // no folder
        {"P-2", true, {so, mais, livre, naoPadrao, fecho}},
    };
    for (const Caso& c : casos) {
        const auto linhas = EstruturaPadrao(db(), t, QString::fromUtf8(c.pasta), c.todos);
        QList<int> itens, secoes;
        // Item rows and section rows arrive in one list. The conditional picks the target list,
        // and the second one the matching id, so the two sequences can be compared separately.
        for (const auto& l : linhas) (l.item() ? itens : secoes) << (l.item() ? l.ppId : l.peId);
        EXPECT_EQ(itens, c.itens) << c.pasta << c.todos;
        // The sections do not depend on the folder: even the one without items is listed, and the
        // common one comes last.
        EXPECT_EQ(secoes, (QList<int>{s, vazia, comum})) << c.pasta;
    }
    // With all items the rows are section s, its four items, section "Vazia", the common section
    // and its item. Index 1 is therefore the first item and index 4 the non-default one.
    const auto linhas = EstruturaPadrao(db(), t, QStringLiteral("P-1"), true);
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0].padrao(), QStringLiteral("-"));
    EXPECT_TRUE(linhas[0].ordemItem.isNull());
    // A section row is keyed by the plain section id. An item row is keyed by the section id times
    // 10000 plus its order, which ties it to its section.
    EXPECT_EQ(linhas[0].chave, s);
    // The section's order times 10000: order 1 gives 10000, leaving room below the next section
    // for its items.
    EXPECT_EQ(linhas[0].provIndex, 10000);
    EXPECT_EQ(linhas[1].padrao(), QStringLiteral("Sim"));
    // Widened before multiplying, as a 32-bit product would overflow from section id 214749 on.
    EXPECT_EQ(linhas[1].chave, qint64(s) * 10000 + 1);
    EXPECT_EQ(linhas[4].padrao(), QStringLiteral("Não"));
    EXPECT_TRUE(TemItemPadrao(db(), t));
    // These two ask about items of any kind in a section, while TemItemPadrao asks whether the
    // template has a default one.
    EXPECT_FALSE(SecaoSemItens(db(), s));
    EXPECT_TRUE(SecaoSemItens(db(), vazia));
}

// The first document stays with the item, and each further one gets a new item named after it:
// three documents give two new items.
TEST_P(PecasDados, SplitGivesEachDocumentItsItem)
{
    const int t = peca(QStringLiteral("Recurso"));
    const int s = InsereSecaoPeca(db(), t, QStringLiteral("Razões"), 1);
    const int antes = item(s, QStringLiteral("Primeiro"), 1);
    const int i = item(s, QStringLiteral("Tese"), 2);
    const int d1 = documento(QString::number(i), QStringLiteral("tese.docx"));
    const int d2 = documento(QString::number(i), QStringLiteral("jurisprudencia.docx"));
    // The third document belongs to another item and is only linked here.
    const int d3 = documento(QString::number(antes), QStringLiteral("sumula.docx"));
    // The link makes d3 a document of the split item as well, although its row keeps naming the
    // other item as owner.
    InsereLigacaoGed(db(), DonoItemPeca, QString::number(i), 0, d3);

    const QList<int> novos = SeparaDocumentosItem(db(), s, i);
    ASSERT_EQ(novos.size(), 2);
    // Two items were there and two were added, so the next free order is 5.
    EXPECT_EQ(RenumeraItens(db(), s), 5);
    EXPECT_EQ(titulosItens(s), (QStringList{QStringLiteral("Primeiro"), QStringLiteral("Tese"), QStringLiteral("jurisprudencia.docx"),
                                            QStringLiteral("sumula.docx")}));
    // The ids come back in the order of the documents, so novos[0] goes with d2 and novos[1] with
    // d3.
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, i), d1);
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, novos[0]), d2);
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, novos[1]), d3);
    // d2 belonged to the split item alone, so its owner code moves to the new item together with
    // the link.
    EXPECT_EQ(LeDocumentoGed(db(), d2)->codigoOr, QString::number(novos[0]));
    EXPECT_EQ(LeDocumentoGed(db(), d3)->codigoOr, QString::number(antes)); // linked to two items: keeps its owner
    // A new item is not a default one and has no sector, so it does not enter the standard rows by
    // itself.
    const auto novo = LeItemPeca(db(), novos[0]);
    EXPECT_FALSE(novo->principal);
    EXPECT_TRUE(novo->setor.isEmpty());
    // One document: nothing to split.
    EXPECT_TRUE(SeparaDocumentosItem(db(), s, i).isEmpty());
}

TEST_P(PecasDados, DeletingAnItemDecidesPerDocument)
{
    const int t = peca(QStringLiteral("Réplica"));
    const int s = InsereSecaoPeca(db(), t, QStringLiteral("Texto"), 1);
    const int a = item(s, QStringLiteral("A"), 1);
    const int b = item(s, QStringLiteral("B"), 2);
    const int c = item(s, QStringLiteral("C"), 3);
    const int outro = item(s, QStringLiteral("D"), 4);
    // One document belongs to B alone. The other belongs to D and will merely be linked to B.
    const int proprio = documento(QString::number(b), QStringLiteral("b.docx"));
    const int partilhado = documento(QString::number(outro), QStringLiteral("d.docx"));
    // The shared one listed first under B: it must not decide for the other.
    db().exec(QStringLiteral("DELETE FROM Rirod_GEDlig WHERE Id_id_doc = :d"), {{"d", proprio}});
    InsereLigacaoGed(db(), DonoItemPeca, QString::number(b), 0, partilhado);
    InsereLigacaoGed(db(), DonoItemPeca, QString::number(b), 0, proprio);

    // The document of B alone goes with the item. The shared one just loses its link to B and
    // stays with D.
    ApagaItemPeca(db(), b);
    EXPECT_FALSE(LeDocumentoGed(db(), proprio).has_value());
    ASSERT_TRUE(LeDocumentoGed(db(), partilhado).has_value());
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, outro), partilhado);
    // 0 means that the owner has no document.
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, b), 0);
    EXPECT_EQ(ordens(QStringLiteral("SELECT PP_id FROM Rirod_pecas_peca WHERE PP_PE_ID = :i ORDER BY PP_Ordem"), s),
              (QList<int>{a, c, outro}));
    // The deletion also closes the gap: orders 1, 3 and 4 become 1, 2 and 3.
    EXPECT_EQ(ordens(QStringLiteral("SELECT PP_Ordem FROM Rirod_pecas_peca WHERE PP_PE_ID = :i ORDER BY PP_Ordem"), s),
              (QList<int>{1, 2, 3}));
}

TEST_P(PecasDados, MovesSwapWithTheNeighbourAndStopAtTheEnds)
{
    const int t = peca(QStringLiteral("Agravo"));
    const int a = InsereSecaoPeca(db(), t, QStringLiteral("A"), 1);
    const int b = InsereSecaoPeca(db(), t, QStringLiteral("B"), 2);
    const int c = InsereSecaoPeca(db(), t, QStringLiteral("C"), 3);
    const QString sql = QStringLiteral("SELECT PE_id FROM Rirod_Pecas_estrutura WHERE PE_PT_ID = :i ORDER BY PE_Ordem");
    // The first section cannot go further up, so the call does nothing and raises no error.
    MoveSecaoPeca(db(), t, a, -1);
    EXPECT_EQ(ordens(sql, t), (QList<int>{a, b, c}));
    // C changes places with B, its direct neighbour, and A is not touched: A, B, C becomes A, C,
    // B.
    MoveSecaoPeca(db(), t, c, -1);
    EXPECT_EQ(ordens(sql, t), (QList<int>{a, c, b}));
    const int i1 = item(a, QStringLiteral("1"), 1);
    const int i2 = item(a, QStringLiteral("2"), 2);
    const QString itens = QStringLiteral("SELECT PP_id FROM Rirod_pecas_peca WHERE PP_PE_ID = :i ORDER BY PP_Ordem");
    // Items obey the same limits within their section. The last one stays put when moved down, and
    // moving the first one down swaps the two.
    MoveItemPeca(db(), a, i2, +1);
    EXPECT_EQ(ordens(itens, a), (QList<int>{i1, i2}));
    MoveItemPeca(db(), a, i1, +1);
    EXPECT_EQ(ordens(itens, a), (QList<int>{i2, i1}));
}

TEST_P(PecasDados, SearchAndListsOfATemplate)
{
    // One template gets its units through the list table, the other through its own unit field.
    // The difference matters for the unit filter and for UnidadesDaPeca below.
    const int semUnidade = peca(QStringLiteral("Inicial cível"));
    const int daU2 = peca(QStringLiteral("Inicial trabalhista"), QStringLiteral("U2"));
    SubstituiListasPeca(db(), semUnidade, {QStringLiteral("U1"), QStringLiteral("U2")}, {QStringLiteral("S2")});
    const int s = InsereSecaoPeca(db(), daU2, QStringLiteral("Dos fatos"), 1);
    item(s, QStringLiteral("Jornada 100%"), 1);
    // Ids are sorted before comparing, so the order in which the search returns them is not part
    // of the test.
    auto achados = [&](const FiltroPecas& f) {
        QList<int> l;
        for (const auto& p : PesquisaPecas(db(), f)) l << p.id;
        std::sort(l.begin(), l.end());
        return l;
    };
    FiltroPecas f;
    // Found through the list, which holds U1 and U2. The other template has just U2 in its own
    // field.
    f.unidade = QStringLiteral("U1");
    EXPECT_EQ(achados(f), (QList<int>{semUnidade}));
    f = {};
    // A part of the code is enough: "S" finds the template listed with S2. The one without sector
    // rows is not found.
    f.setor = QStringLiteral("S");
    EXPECT_EQ(achados(f), (QList<int>{semUnidade}));
    f = {};
    // Capitals do not matter, and both titles contain the word. The filter is reset before each
    // criterion so that it is tested alone.
    f.descricao = QStringLiteral("INICIAL");
    EXPECT_EQ(achados(f), (QList<int>{semUnidade, daU2}));
    f = {};
    // The percent sign, a wildcard in LIKE, is part of the text looked for here, and the search
    // must still reach the template through its item's title.
    f.item = QStringLiteral("100%");
    EXPECT_EQ(achados(f), (QList<int>{daU2}));
    // The item filter is still set, so both conditions have to hold for the template.
    f.secao = QStringLiteral("fatos");
    EXPECT_EQ(achados(f), (QList<int>{daU2}));
    EXPECT_EQ(UnidadesDaPeca(db(), semUnidade), (QStringList{QStringLiteral("U1"), QStringLiteral("U2")}));
    EXPECT_EQ(SetoresDaPeca(db(), semUnidade), (QStringList{QStringLiteral("S2")}));
    // The unit in the template's own field is not a list row, so the list is empty.
    EXPECT_TRUE(UnidadesDaPeca(db(), daU2).isEmpty());
    // A template with list rows or sections cannot be deleted.
    EXPECT_ANY_THROW(ApagaTipoPeca(db(), semUnidade));
    // This one has no list rows; its section alone blocks the deletion.
    EXPECT_ANY_THROW(ApagaTipoPeca(db(), daU2));
    // Replacing both lists with empty ones clears the rows, after which the same deletion goes
    // through.
    SubstituiListasPeca(db(), semUnidade, {}, {});
    EXPECT_NO_THROW(ApagaTipoPeca(db(), semUnidade));
}

// The user's rows carry their own orders, independent of the template's: B has 5 and A 9 in the
// first section, C 4 and D 7 in the second.
TEST_P(PecasDados, PersonalisedRowsRenumberedPerSection)
{
    exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana')");
    const int t = peca(QStringLiteral("Inicial"));
    const int s1 = InsereSecaoPeca(db(), t, QStringLiteral("Fatos"), 1);
    const int s2 = InsereSecaoPeca(db(), t, QStringLiteral("Pedidos"), 2);
    const int a = item(s1, QStringLiteral("A"), 1), b = item(s1, QStringLiteral("B"), 2), c = item(s2, QStringLiteral("C"), 1);
    const int sumido = item(s2, QStringLiteral("D"), 2);
    for (auto [it, s, o] : {std::tuple{b, s1, 5}, std::tuple{a, s1, 9}, std::tuple{c, s2, 4}, std::tuple{sumido, s2, 7}})
        db().exec(QStringLiteral("INSERT INTO Rirod_Pecas_Personalizacao (PU_User, PU_PP_ID, PU_Ordem, PU_PT_ID, PU_PE_ID) "
                                 "VALUES ('ana', :i, :o, :t, :s)"),
                  {{"i", it}, {"o", o}, {"t", t}, {"s", s}});
    // Removed by plain SQL, not through ApagaItemPeca, after the user's row for it was written. D
    // must not appear in the user's structure.
    db().exec(QStringLiteral("DELETE FROM Rirod_pecas_peca WHERE PP_id = :i"), {{"i", sumido}});
    RenumeraPersonalizada(db(), QStringLiteral("ana"), t);
    QStringList linhas;
    // An item row becomes its title followed by its order, a section row its own title, so one
    // list shows both sequence and numbering. 5 and 9 have become B1 and A2, and the count starts
    // again at 1 for C.
    for (const auto& l : EstruturaPersonalizada(db(), QStringLiteral("ana"), t))
        linhas << (l.item() ? l.ppDescricao + QString::number(l.ordemItem.toInt()) : l.secao);
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("Fatos"), QStringLiteral("B1"), QStringLiteral("A2"), QStringLiteral("Pedidos"),
                                   QStringLiteral("C1")}));
    // Rows are kept by user; someone without any gets an empty structure, not the standard one.
    EXPECT_TRUE(EstruturaPersonalizada(db(), QStringLiteral("bia"), t).isEmpty());
}

TEST_P(PecasDados, FolderOfTheOwner)
{
    // RETURNING hands back the generated key, which then serves as the owner code of the document.
    const int ag = db().scalar(QStringLiteral("INSERT INTO Rirod_Agenda_table (Pasta) VALUES ('P-3') RETURNING Ident")).toInt();
    const int semPasta = db().scalar(QStringLiteral("INSERT INTO Rirod_Agenda_table (Pasta) VALUES (NULL) RETURNING Ident")).toInt();
    // A folder is its own answer, and an agenda entry gives the folder in its row. A null folder,
    // an unknown entry and a kind with no folder rule all give empty text, not an error.
    struct Caso {
        QString tabela, codigo, pasta;
    } casos[] = {{QStringLiteral("Pastas"), QStringLiteral("P-1"), QStringLiteral("P-1")},
                 {QStringLiteral("Agenda"), QString::number(ag), QStringLiteral("P-3")},
                 {QStringLiteral("Agenda"), QString::number(semPasta), QString()},
                 {QStringLiteral("Agenda"), QStringLiteral("99999"), QString()},
                 {QStringLiteral("Contrato"), QStringLiteral("7"), QString()}};
    for (const auto& c : casos) EXPECT_EQ(PastaDoDono(db(), c.tabela, c.codigo), c.pasta) << c.tabela.toStdString();
}

TEST_P(PecasDados, VariablesFollowTheView)
{
    // Collects the names each time it is called, so the same lambda shows the state before and
    // after the view is replaced.
    auto nomes = [&] {
        QStringList l;
        for (const auto& v : VariaveisPecas(db())) l << v.variavel;
        return l;
    };
    const QStringList antes = nomes();
    EXPECT_TRUE(antes.contains(QStringLiteral("<<Pasta>>")));
    EXPECT_TRUE(antes.contains(QStringLiteral("<<Cliente_Caso>>")));
    EXPECT_FALSE(antes.contains(QStringLiteral("<<Coluna_Nova>>")));
    // The existing view must go first, since CREATE VIEW fails on a name already in use.
    db().exec(QStringLiteral("DROP VIEW IF EXISTS VW_Rirod_Pastas_Comp_Pecas"));
    // The quoted aliases keep their capitals, and the variable names are made from them.
    db().exec(QStringLiteral("CREATE VIEW VW_Rirod_Pastas_Comp_Pecas AS SELECT Codigo_Comp AS \"Pasta\", "
                             "Descricao AS \"Coluna_Nova\" FROM Rirod_Pastas"));
    // The names follow the current columns with no fixed list behind them, and come in
    // alphabetical order although the view puts Pasta first.
    EXPECT_EQ(nomes(), (QStringList{QStringLiteral("<<Coluna_Nova>>"), QStringLiteral("<<Pasta>>")}));
}

LAVRIX_INSTANTIATE_DB_TEST(PecasDados);

} // namespace

namespace {

// Kept apart from PecasDados so that each test here inserts its own P-1 and P-2 without meeting
// the rows of that fixture's SetUp.
class VisaoPecas : public lavrix::test::DbTest {};

// The worked-out columns of the folder view, read by name.
TEST_P(VisaoPecas, WorkedOutColumnsOfAFolder)
{
    using lavrix::db::Params;
    // The birthday '305' is expected as "03/05": filled up to four digits and split in the middle.
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code, Cidade, UF, DATA_NASC, pessoa_fisica) "
                             "VALUES ('C1', 'Ana Lima', 'Ana Lima ME', 'Ativo', 'C1', 'Recife', 'PE', '305', 1)"));
    // The client is 'Autor' in P-1 and 'Réu' in P-2, so the Autor column gives the client's name
    // for the first and the other party's for the second. P-1 has two case numbers, of which the
    // second is the current one; P-2 has none and shows the replacement text.
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, OutraParte, RefCliente, NumPrc1, NumPrc2, "
                             "Cod_ParteEnvolvida, PrcDigital) VALUES ('P-1', 'P', '1', 'C1', 'Banco X', 'R9', '111', '222', 'Autor', 1), "
                             "('P-2', 'P', '2', 'C1', 'Loja Y', NULL, NULL, NULL, 'Réu', 0)"));
    // P-2 is attached to P-1, which is what makes the Principal column 1 for the first and 0 for
    // the second.
    db().exec(QStringLiteral("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P-1', 'P-2')"));
    // A column name cannot be a bound parameter, so it is put into the SQL text in quotes, which
    // also keep its capitals; the folder code is bound. Everything is compared as text.
    auto valor = [&](const char* pasta, const char* coluna) {
        return db().scalar(QStringLiteral("SELECT \"%1\" FROM VW_Rirod_Pastas_Comp_Pecas WHERE \"Pasta\" = :p").arg(QString::fromLatin1(coluna)),
                           Params{{QStringLiteral("p"), QString::fromLatin1(pasta)}})
            .toString();
    };
    struct Caso {
        const char *pasta, *coluna, *valor;
    } casos[] = {
        {"P-1", "Cidade_Uf_Cliente", "Recife/PE"},
        {"P-1", "Nome_Vara_1", "Não informada"},
        {"P-1", "Nome_Tribunal_2", "Não informado"},
        {"P-1", "Processo_Atual", "222"},
        {"P-2", "Processo_Atual", "Não informado"},
        {"P-1", "Principal", "1"},
        {"P-2", "Principal", "0"},
        {"P-1", "Contato_Cliente", "Ana Lima ME"},
        {"P-1", "Cliente_Caso", "Ana Lima / Banco X / DOD-Uvodi: R9 / Pasta: P-1"},
        {"P-1", "Autor", "Ana Lima"},
        {"P-2", "Autor", "Loja Y"},
        {"P-1", "Pessoa_Fisica_Cliente", "S"},
        {"P-1", "Orgao_Publico_Cliente", "N"},
        {"P-1", "Data_Aniversario_Cliente", "03/05"},
        {"P-1", "Processo_Digital", "Processo Digital"},
        {"P-2", "Processo_Digital", "Processo Físico"},
    };
    for (const Caso& c : casos) EXPECT_EQ(valor(c.pasta, c.coluna), QString::fromUtf8(c.valor)) << c.pasta << " " << c.coluna;
    const QDate hoje = QDate::currentDate();
    EXPECT_EQ(valor("P-1", "Data_Atual"), hoje.toString(QStringLiteral("dd/MM/yyyy")));
    EXPECT_EQ(valor("P-1", "Ano_Atual").toInt(), hoje.year());
    const char* meses[] = {"Janeiro", "Fevereiro", "Março", "Abril", "Maio", "Junho", "Julho", "Agosto", "Setembro", "Outubro", "Novembro", "Dezembro"};
    // month() counts from 1 and the array from 0. The view must give the Portuguese name whatever
    // the locale.
    EXPECT_EQ(valor("P-1", "Mes_Atual"), QString::fromUtf8(meses[hoje.month() - 1]));
    // The total number of variables, so adding or dropping a column of the view means changing
    // this number too.
    EXPECT_EQ(lavrix::documents::VariaveisPecas(db()).size(), 181);
}

// The corrected columns the view leaves null, as the variables read them:
// each amount from its own date by its index (a movement's own or the
// folder's), an attached folder's principal claim 0, empty where there is
// nothing to correct.
TEST_P(VisaoPecas, CorrectedColumnsAsThePrintsCorrect)
{
    using lavrix::db::Params;
    // The index values below are stored under exactly these two dates, and the folders, movements
    // and objects refer to them.
    const QDateTime jan(QDate(2020, 1, 1), QTime(0, 0)), dez(QDate(2020, 12, 1), QTime(0, 0));
    // IDX: 100 in January, 121 in December 2020; IDY: 100 and 150.
    db().exec(QStringLiteral("INSERT INTO Rirod_Moeda (Codigo, Descricao, Simbolo, Moeda_Indice, Correcao, Periodo_correcao, "
                             "tipo_correcao_taxa) VALUES (1, 'Índice', 'IDX', 1, 0, 1, 0), (2, 'Outro', 'IDY', 1, 0, 1, 0)"));
    // From January to the latest value IDX corrects by 121/100 = 1.21 and IDY by 150/100 = 1.5. An
    // amount dated December has the factor 1.
    db().exec(QStringLiteral("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:a, 'IDX', 100), (:b, 'IDX', 121), "
                             "(:a, 'IDY', 100), (:b, 'IDY', 150)"),
              Params{{QStringLiteral("a"), jan}, {QStringLiteral("b"), dez}});
    // P-1 has IDX as its own index, 1000 from January and 500 from December: 1000 × 1.21 = 1210,
    // while 500 stays 500. P-2 names no index.
    db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, ValorCausa, Dt_RefValor, ValorPCausa, Dt_CalcPrevisto, "
                             "Moeda_Correcao) VALUES ('P-1', 'P', '1', 1000, :a, 500, :b, 'IDX'), ('P-2', 'P', '2', 10, :a, NULL, NULL, NULL)"),
              Params{{QStringLiteral("a"), jan}, {QStringLiteral("b"), dez}});
    db().exec(QStringLiteral("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P-1', 'P-2')"));
    // The first movement takes the folder's IDX, 100 × 1.21 = 121, and the second its own IDY, 200
    // × 1.5 = 300, together 421. The third has no amount and adds nothing, so the GADJ total stays
    // 121.
    db().exec(QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, Valor, moeda_correcao, CodMov) VALUES "
                             "('P-1', :a, 100, NULL, 'GADJ'), ('P-1', :a, 200, 'IDY', 'PET'), ('P-1', :a, NULL, NULL, 'GADJ')"),
              Params{{QStringLiteral("a"), jan}});
    // 300 × 1.21 = 363 and 20 × 1.21 = 24.2 add up to 387.2. The second sum is 50 × 1.21 = 60.5,
    // where the null amount is left out.
    db().exec(QStringLiteral("INSERT INTO Rirod_ObjetosMov (Codigo_Comp, ValorObj, ValorPObj, Dt_RefValor, moeda_correcao, ValorPercent) "
                             "VALUES ('P-1', 300, 50, :a, 'IDX', 0), ('P-1', 20, NULL, :a, NULL, 0)"),
              Params{{QStringLiteral("a"), jan}});
    const auto p1 = lavrix::documents::LinhaVisaoPecas(db(), QStringLiteral("P-1"));
    const auto p2 = lavrix::documents::LinhaVisaoPecas(db(), QStringLiteral("P-2"));
    // Both rows must exist before the table below takes their addresses.
    ASSERT_TRUE(p1 && p2);
    struct Caso {
        // A pointer, so that the cases for one folder share its single row instead of copying it.
        const QHash<QString, QString>* linha;
        const char *coluna, *valor;
    } casos[] = {
        {&*p1, "valor_causa_corrigido", "1210"},
        {&*p1, "valor_provavel_causa_corrigido", "500"},  // from December: nothing to correct
        {&*p1, "causa_principal_corrigido", "1210"},
        {&*p1, "valor_objeto_corrigido", "387,2"},        // 300 and 20, both by the folder's index where none of their own
        {&*p1, "valor_provavel_tributo_total", "60,5"},
        {&*p1, "total_movimento_corrigido", "421"},       // 100 by IDX, 200 by the movement's IDY
        {&*p1, "valor_gadj_total_corrigido", "121"},
        {&*p1, "total_movimento", "300"},
        {&*p2, "valor_causa_corrigido", "10"},            // no index: the amount itself
        {&*p2, "causa_principal_corrigido", "0"},         // attached to P-1
        {&*p2, "valor_provavel_causa_corrigido", ""},
        {&*p2, "valor_objeto_corrigido", ""},
        {&*p2, "valor_provavel_tributo_total", ""},
        {&*p2, "total_movimento_corrigido", ""},
        {&*p2, "valor_gadj_total_corrigido", ""},
    };
    // The keys of the row are lower-case column names, and the values are text with a decimal
    // comma and no trailing zeros, as in "387,2".
    for (const Caso& c : casos) EXPECT_EQ(c.linha->value(QString::fromLatin1(c.coluna)), QString::fromUtf8(c.valor)) << c.coluna;
}

LAVRIX_INSTANTIATE_DB_TEST(VisaoPecas);

} // namespace
