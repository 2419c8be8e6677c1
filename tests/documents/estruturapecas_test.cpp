// Each user's personalised structure of a template and the copies from
// another template, on both engines: one row per item whichever way it
// comes, one user's moves leaving another's, "Padrão" for a folder that fits
// nothing, a deleted item gone from every structure, positions 1..n; a
// section into a template holding its title, titles of another letter case,
// an item cloned twice, the shared document, the further objects, the unit
// restriction and two clones from two connections.
#include "documents/data/estruturapecasdados.h"
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/clonagempecas.h"
#include "documents/rules/personalizacaopecas.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Gives each test a target template, alvo, with the empty sections Fatos and Pedidos. The helpers
// store data through the application's own functions and turn structures into short strings, so
// that one comparison covers sections, titles, order and, for a user's structure, positions.
class EstruturaPecas : public test::DbTest {
protected:
    void SetUp() override
    {
        // Has to come first, since the inserts below need the database it prepares.
        test::DbTest::SetUp();
        exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana'), ('bia', 'Bia')");
        exec("INSERT INTO Rirod_Unidade (Codigo, Descricao) VALUES ('U1', 'Matriz'), ('U2', 'Filial')");
        exec("INSERT INTO Rirod_Objetos (Codigo, Descricao) VALUES ('O1', 'Danos morais'), ('O2', 'Horas extras')");
        // The folder has no object linked to it; the test of the standard structure relies on
        // that.
        exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero) VALUES ('P-1', 'P', '1')");
        // The template is stored before its sections because they are inserted with its id.
        alvo = peca(QStringLiteral("Inicial"));
        fatos = InsereSecaoPeca(db(), alvo, QStringLiteral("Fatos"), 1);
        pedidos = InsereSecaoPeca(db(), alvo, QStringLiteral("Pedidos"), 2);
    }
    void exec(const char* sql, const db::Params& p = {}) { db().exec(QString::fromUtf8(sql), p); }
    int peca(const QString& nome, const QString& unidade = {})
    {
        TipoPeca t;
        t.descricao = nome;
        t.unidade = unidade;
        return GravaTipoPeca(db(), t);
    }
    int item(int secao, const QString& titulo, int ordem, bool padrao = true, const QString& objeto = {})
    {
        ItemPeca i;
        i.secao = secao;
        i.descricao = titulo;
        // The position is taken as given and not worked out from the items already there, so
        // callers number the items themselves.
        i.ordem = ordem;
        i.principal = padrao;
        i.objeto = objeto;
        return GravaItemPeca(db(), i);
    }
    // The standard row of an item, as the screen's tree holds it.
    LinhaEstrutura linha(int idItem)
    {
        // Reads the standard structure of alvo afresh on each call, so an item just stored is
        // found, while an item of another template is not.
        for (const LinhaEstrutura& l : EstruturaPadrao(db(), alvo, {}, true))
            if (l.ppId == idItem) return l;
        // The ASSERT macros need a void function, so this records a failure and lets the test go
        // on with an empty row.
        ADD_FAILURE() << "no row of item " << idItem;
        return {};
    }
    // "section: item item …" per section of the user's personalised rows.
    QString personalizada(const QString& usuario) { return personalizadaLista(usuario).join(QStringLiteral(" | ")); }
    QStringList personalizadaLista(const QString& usuario)
    {
        QStringList l;
        // Relies on a section row coming before its items: an item is appended to the last string,
        // which does not exist until a section has started one. The rows Fatos, C at 1 and A at 2
        // give "Fatos: C=1 A=2". A section in which the user has no item does not appear.
        for (const LinhaEstrutura& r : EstruturaPersonalizada(db(), usuario, alvo)) {
            if (!r.item()) l << r.secao + QLatin1Char(':');
            else l.last() += QLatin1Char(' ') + r.ppDescricao + QLatin1Char('=') + r.ordemItem.toString();
        }
        return l;
    }
    // "section: item item …" of a template's standard structure.
    QString estrutura(int idPeca) { return estruturaLista(idPeca).join(QStringLiteral(" | ")); }
    QStringList estruturaLista(int idPeca)
    {
        QStringList l;
        // Same order rule as for the personalised rows, but without positions, and a section
        // without items still shows, as "Pedidos:".
        for (const LinhaEstrutura& r : EstruturaPadrao(db(), idPeca, {}, true)) {
            if (!r.item()) l << r.secao + QLatin1Char(':');
            else l.last() += QLatin1Char(' ') + r.ppDescricao;
        }
        return l;
    }
    int documento(int idItem, const QString& nome)
    {
        DocumentoGed d;
        d.tabelaOr = DonoItemPeca;
        d.codigoOr = QString::number(idItem);
        d.nome = nome;
        // The helper writes no file at this path; the tests that use it look only at the stored
        // records.
        d.link = QStringLiteral("/tmp/") + nome;
        d.responsavel = QStringLiteral("ana");
        return InsereDocumentoGed(db(), d, {});
    }
    int alvo = 0, fatos = 0, pedidos = 0;
    // Reads alvo at the moment of the call, so it is of use only after SetUp has stored the
    // template.
    DonoPersonalizacao dono(const char* u) { return {QString::fromLatin1(u), alvo}; }
};

TEST_P(EstruturaPecas, AnItemComesOnceAndPositionsStayOneToN)
{
    const int a = item(fatos, QStringLiteral("A"), 1), b = item(fatos, QStringLiteral("B"), 2, false);
    const int c = item(fatos, QStringLiteral("C"), 3), p = item(pedidos, QStringLiteral("P"), 1);
    // Out of order, one of them twice, a non-standard one among them.
    EXPECT_GT(UtilizaItemPersonalizado(db(), dono("ana"), linha(c)), 0);
    EXPECT_GT(UtilizaItemPersonalizado(db(), dono("ana"), linha(p)), 0);
    EXPECT_GT(UtilizaItemPersonalizado(db(), dono("ana"), linha(b)), 0);
    // The second use of the same item returns 0 and adds no row, where a first use returns a
    // positive number.
    EXPECT_EQ(UtilizaItemPersonalizado(db(), dono("ana"), linha(c)), 0);
    // C came first and was renumbered from 3 to 1, so A, whose standard position is also 1, lands
    // behind it, and B ends at 3.
    EXPECT_GT(UtilizaItemPersonalizado(db(), dono("ana"), linha(a)), 0);
    // Each comes at its standard position before those already there, then 1..n.
    EXPECT_EQ(personalizada("ana"), QStringLiteral("Fatos: C=1 A=2 B=3 | Pedidos: P=1"));
    // A section row is no item.
    EXPECT_EQ(UtilizaItemPersonalizado(db(), dono("ana"), EstruturaPadrao(db(), alvo, {}, true).first()), 0);
    // Removing one closes the gap.
    int puB = 0;
    // Removal takes the id of the user's own row, puId, and not that of the template item, so the
    // row has to be looked up first.
    for (const LinhaEstrutura& l : EstruturaPersonalizada(db(), QStringLiteral("ana"), alvo))
        if (l.ppId == b) puB = l.puId;
    RetiraItemPersonalizado(db(), dono("ana"), puB);
    EXPECT_EQ(personalizada("ana"), QStringLiteral("Fatos: C=1 A=2 | Pedidos: P=1"));
    // "Todos": the missing ones after those present, in their standard order.
    EXPECT_EQ(UtilizaItensPersonalizados(db(), dono("ana"), EstruturaPadrao(db(), alvo, {}, true)), 1);
    // The 1 returned above counts only what was added: A, C and P were already there, so B alone
    // came back, at 3 behind A.
    EXPECT_EQ(personalizada("ana"), QStringLiteral("Fatos: C=1 A=2 B=3 | Pedidos: P=1"));
    // A deleted template item leaves every structure, the positions closed up.
    UtilizaItemPersonalizado(db(), dono("bia"), linha(a));
    // Bia has A=1 and C=2 before the deletion, so her C has to move up to 1 while ana's C stays
    // and her B goes from 3 to 2.
    UtilizaItemPersonalizado(db(), dono("bia"), linha(c));
    ApagaItemPeca(db(), a);
    EXPECT_EQ(personalizada("ana"), QStringLiteral("Fatos: C=1 B=2 | Pedidos: P=1"));
    EXPECT_EQ(personalizada("bia"), QStringLiteral("Fatos: C=1"));
    // Counts the stored rows directly, since a listing that joins the template items could hide a
    // row left behind.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Pecas_Personalizacao WHERE PU_PP_ID = :i"), {{QStringLiteral("i"), a}}).toInt(), 0);
}

TEST_P(EstruturaPecas, MovesStayInTheUsersOwnSectionAndStopAtTheEnds)
{
    // The whole list is built before the loop starts, so all four items are in the template by
    // then. Both users take them in standard order and start from A=1 B=2 C=3.
    for (const LinhaEstrutura& l : {linha(item(fatos, QStringLiteral("A"), 1)), linha(item(fatos, QStringLiteral("B"), 2)),
                                    linha(item(fatos, QStringLiteral("C"), 3)), linha(item(pedidos, QStringLiteral("P"), 1))}) {
        UtilizaItemPersonalizado(db(), dono("ana"), l);
        UtilizaItemPersonalizado(db(), dono("bia"), l);
    }
    // Looks the row up by user and title, because the same template item has a different puId in
    // each user's structure. It returns 0 when the user has no such item.
    auto pu = [this](const char* usuario, const char* titulo) {
        for (const LinhaEstrutura& l : EstruturaPersonalizada(db(), QString::fromLatin1(usuario), alvo))
            if (l.ppDescricao == QLatin1String(titulo)) return l.puId;
        return 0;
    };
    // The cases build on each other: each starts from the result of the one before, so they can't
    // be reordered or run alone. The first takes C from 3 to 2 and B from 2 to 3, the second takes
    // C to 1, and the third has nowhere left to go.
    const struct {
        const char* item;
        int passo;
        QString depois;
    } casos[] = {
        {"C", -1, {QStringLiteral("Fatos: A=1 C=2 B=3 | Pedidos: P=1")}},
        {"C", -1, {QStringLiteral("Fatos: C=1 A=2 B=3 | Pedidos: P=1")}},
        {"C", -1, {QStringLiteral("Fatos: C=1 A=2 B=3 | Pedidos: P=1")}},  // first: nothing moves
        {"B", +1, {QStringLiteral("Fatos: C=1 A=2 B=3 | Pedidos: P=1")}},  // last: nothing moves
        {"P", -1, {QStringLiteral("Fatos: C=1 A=2 B=3 | Pedidos: P=1")}},  // never into another section
        {"C", +1, {QStringLiteral("Fatos: A=1 C=2 B=3 | Pedidos: P=1")}},
    };
    for (const auto& c : casos) {
        MoveItemPersonalizado(db(), dono("ana"), pu("ana", c.item), c.passo);
        EXPECT_EQ(personalizada("ana"), c.depois) << c.item << c.passo;
    }
    EXPECT_EQ(personalizada("bia"), QStringLiteral("Fatos: A=1 B=2 C=3 | Pedidos: P=1"));
    // Another user's row is not moved by ana.
    MoveItemPersonalizado(db(), dono("ana"), pu("bia", "C"), -1);
    // The row id was bia's and the owner ana, so a move has to match the owner too and not rely on
    // the id alone.
    EXPECT_EQ(personalizada("bia"), QStringLiteral("Fatos: A=1 B=2 C=3 | Pedidos: P=1"));
    // Clearing ana's leaves bia's.
    LimpaPersonalizada(db(), dono("ana"));
    EXPECT_TRUE(personalizada("ana").isEmpty());
    // Two strings, one for each section, so bia still has items in both Fatos and Pedidos.
    EXPECT_EQ(personalizadaLista("bia").size(), 2);
}

TEST_P(EstruturaPecas, StandardKeepsOnlyTheStandardItemsThatFitTheFolder)
{
    const int a = item(fatos, QStringLiteral("A"), 1);
    item(fatos, QStringLiteral("B"), 2, false);
    const int o = item(pedidos, QStringLiteral("Danos"), 1, true, QStringLiteral("O1"));
    // Starts from every item, the non-standard B included, so that the next step is seen to
    // replace the structure and not merely add to it.
    UtilizaItensPersonalizados(db(), dono("ana"), EstruturaPadrao(db(), alvo, {}, true));
    EXPECT_EQ(personalizada("ana"), QStringLiteral("Fatos: A=1 B=2 | Pedidos: Danos=1"));
    // The folder has no object O1: only A is standard and fits.
    PersonalizadaPadrao(db(), dono("ana"), QStringLiteral("P-1"));
    EXPECT_EQ(personalizada("ana"), QStringLiteral("Fatos: A=1"));
    // A folder that fits no standard item leaves the structure empty.
    exec("UPDATE Rirod_pecas_peca SET PP_Objeto = 'O2' WHERE PP_id = :i", {{QStringLiteral("i"), a}});
    // A is still a standard item, but it now asks for O2, which the folder lacks as well. The row
    // of A from the previous call has to go even though nothing takes its place.
    PersonalizadaPadrao(db(), dono("ana"), QStringLiteral("P-1"));
    EXPECT_TRUE(personalizada("ana").isEmpty());
    Q_UNUSED(o);
}

TEST_P(EstruturaPecas, ASectionGoesIntoTheSectionOfItsExactTitle)
{
    // The source has two sections whose titles differ only in letter case, and one without items,
    // to show how titles are matched and that empty sections are copied.
    const int origem = peca(QStringLiteral("Contestação"));
    const int sf = InsereSecaoPeca(db(), origem, QStringLiteral("Fatos"), 1);
    const int sF = InsereSecaoPeca(db(), origem, QStringLiteral("FATOS"), 2);
    InsereSecaoPeca(db(), origem, QStringLiteral("Vazia"), 3);
    item(sf, QStringLiteral("X"), 1);
    item(sf, QStringLiteral("Y"), 2, false);
    item(sF, QStringLiteral("Z"), 1);
    // The target section already holds an item at position 1, the same position X has in the
    // source, so copied items have to be renumbered.
    item(fatos, QStringLiteral("Próprio"), 1);
    // The second case adds to the result of the first, so the order of the rows matters.
    const struct {
        const char* titulo;
        int secao;
        QString depois;
    } casos[] = {
        // Appended after the section's own items, no second section.
        {"Fatos", sf, QString{QStringLiteral("Fatos: Próprio X Y | Pedidos:")}},
        // Another letter case is another section, at the end.
        {"FATOS", sF, {QStringLiteral("Fatos: Próprio X Y | Pedidos: | FATOS: Z")}},
    };
    for (const auto& c : casos) {
        // The id picks the section to copy from, and the title decides which section of the target
        // receives the items.
        ClonaSecaoParaPeca(db(), c.secao, QString::fromUtf8(c.titulo), alvo);
        EXPECT_EQ(estrutura(alvo), c.depois) << c.titulo;
    }
    // Próprio keeps 1, and X and Y, which are 1 and 2 in the source, become 2 and 3.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MAX(PP_Ordem) FROM Rirod_pecas_peca WHERE PP_PE_ID = :s"), {{QStringLiteral("s"), fatos}}).toInt(), 3);
    // FATOS is second in the source but comes third here, after Fatos at 1 and Pedidos at 2.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT PE_Ordem FROM Rirod_Pecas_estrutura WHERE PE_Descricao = 'FATOS' AND PE_PT_ID = :t"),
                          {{QStringLiteral("t"), alvo}}).toInt(), 3);
    // The same item twice: two items of that title.
    const int x = db().scalar(QStringLiteral("SELECT PP_id FROM Rirod_pecas_peca WHERE PP_descricao = 'X' AND PP_PE_ID = :s"), {{QStringLiteral("s"), sf}}).toInt();
    // Unlike a user's structure, which refuses an item it already has, a template takes the same
    // source item again as a new item with its own id.
    EXPECT_GT(ClonaItemParaPeca(db(), x, QStringLiteral("Pedidos"), alvo), 0);
    EXPECT_GT(ClonaItemParaPeca(db(), x, QStringLiteral("Pedidos"), alvo), 0);
    EXPECT_EQ(estruturaLista(alvo)[1], QStringLiteral("Pedidos: X X"));
    // A source item gone: nothing copied.
    EXPECT_EQ(ClonaItemPeca(db(), 999999, pedidos, 1000), 0);
    // The whole template: every section in its order, an empty one too.
    const int nova = peca(QStringLiteral("Nova"));
    // The new template has no sections yet, so the copy has to create all three, under their own
    // titles and in the source's order.
    ClonaPecaInteira(db(), origem, nova);
    EXPECT_EQ(estrutura(nova), QStringLiteral("Fatos: X Y | FATOS: Z | Vazia:"));
    // By now the source, alvo and the new template each have an item titled Y, so the join on the
    // template is needed to pick the right one.
    const auto y = LeItemPeca(db(), db().scalar(QStringLiteral("SELECT I.PP_id FROM Rirod_pecas_peca I JOIN Rirod_Pecas_estrutura E "
                                                                "ON E.PE_id = I.PP_PE_ID WHERE E.PE_PT_ID = :t AND I.PP_descricao = 'Y'"),
                                                {{QStringLiteral("t"), nova}}).toInt());
    ASSERT_TRUE(y);
    // Y was stored as non-standard in the source, and the copy must not turn it into a standard
    // item.
    EXPECT_FALSE(y->principal);
}

TEST_P(EstruturaPecas, AClonedItemSharesTheDocumentAndCopiesItsFurtherObjects)
{
    const int origem = peca(QStringLiteral("Contestação"));
    const int s = InsereSecaoPeca(db(), origem, QStringLiteral("Fatos"), 1);
    // The item has O1 as its main object, and O1 and O2 are added below as further objects; the
    // copy is checked for both kinds separately.
    const int fonte = item(s, QStringLiteral("Narrativa"), 1, true, QStringLiteral("O1"));
    const int doc = documento(fonte, QStringLiteral("narrativa.docx"));
    AdicionaObjetoItem(db(), fonte, QStringLiteral("O1"));
    AdicionaObjetoItem(db(), fonte, QStringLiteral("O2"));
    const int copia = ClonaItemParaPeca(db(), fonte, QStringLiteral("Fatos"), alvo);
    ASSERT_GT(copia, 0);
    const auto lido = LeItemPeca(db(), copia);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->objeto, QStringLiteral("O1"));
    EXPECT_TRUE(lido->principal);
    EXPECT_EQ(lido->secao, fatos);
    // The row is read from the structure of alvo, so the document name is reached through the copy
    // and not through the source.
    EXPECT_EQ(linha(copia).docGed, QStringLiteral("narrativa.docx"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Id_id_or FROM Rirod_GEDlig WHERE Id_tabela_or = 'Petitems' AND Id_codigo_or = :c"),
                          {{QStringLiteral("c"), QString::number(copia)}}).toInt(), 0);
    auto objetos = [this](int i) {
        QStringList l;
        for (const ObjetoItem& o : ObjetosDoItem(db(), i)) l << o.objeto;
        return l.join(QStringLiteral(" | "));
    };
    EXPECT_EQ(objetos(copia), QStringLiteral("O1 | O2"));
    // The source still has both objects, so they were copied and not moved.
    EXPECT_EQ(objetos(fonte), QStringLiteral("O1 | O2"));
    // The source item deleted: the document stays for the copy.
    ApagaItemPeca(db(), fonte);
    // Deleting the source item must take away only its own link, because the copy points to the
    // same document record.
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, copia), doc);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE ID_doc = :d"), {{QStringLiteral("d"), doc}}).toInt(), 1);
    EXPECT_EQ(linha(copia).docGed, QStringLiteral("narrativa.docx"));
}

TEST_P(EstruturaPecas, TheUnitRestrictionOffersOnlyTheUsersUnitsTemplates)
{
    // The titles run against the order in which the templates are stored, so the expected list u2,
    // u1, sem shows sorting by title. The target alvo is not offered as its own source.
    const int u1 = peca(QStringLiteral("B da matriz"), QStringLiteral("U1"));
    const int u2 = peca(QStringLiteral("A da filial"), QStringLiteral("U2"));
    const int sem = peca(QStringLiteral("C sem unidade"));
    auto ids = [](const QList<TipoPeca>& l) {
        QList<int> r;
        for (const TipoPeca& t : l) r << t.id;
        return r;
    };
    EXPECT_EQ(ids(PecasOrigemClone(db(), alvo, false, QStringLiteral("U1"))), (QList<int>{u2, u1, sem}));
    // With the restriction on, a template without a unit is left out as well, not only those of
    // other units.
    EXPECT_EQ(ids(PecasOrigemClone(db(), alvo, true, QStringLiteral("U1"))), QList<int>{u1});
    // A user without a unit is offered nothing under the restriction, not even the template that
    // has no unit.
    EXPECT_TRUE(PecasOrigemClone(db(), alvo, true, {}).isEmpty());
    // unidadeExt holds the description of the unit, "Matriz", and not its code U1.
    EXPECT_EQ(PecasOrigemClone(db(), alvo, true, QStringLiteral("U1")).first().unidadeExt, QStringLiteral("Matriz"));
}

TEST_P(EstruturaPecas, TwoClonesIntoOneSectionFromTwoConnectionsGetTheirOwnIds)
{
    const int origem = peca(QStringLiteral("Contestação"));
    const int s = InsereSecaoPeca(db(), origem, QStringLiteral("Fatos"), 1);
    const int fonte = item(s, QStringLiteral("Narrativa"), 1);
    const int doc = documento(fonte, QStringLiteral("narrativa.docx"));
    // The two clones run one after the other, each on its own connection, with the same source,
    // section and position.
    db::Database outra = secondConnection();
    const int primeiro = ClonaItemPeca(db(), fonte, fatos, 1000);
    const int segundo = ClonaItemPeca(outra, fonte, fatos, 1000);
    ASSERT_GT(primeiro, 0);
    ASSERT_GT(segundo, 0);
    EXPECT_NE(primeiro, segundo);
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, primeiro), doc);
    // Reads through the first connection what the second one wrote, so the second clone has to be
    // committed by the time its call returns.
    EXPECT_EQ(DocumentoDoDono(db(), DonoItemPeca, segundo), doc);
    // Each copy has a link of its own to the one document, hence two links.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_tabela_or = 'Petitems' AND Id_codigo_or IN (:a, :b)"),
                          {{QStringLiteral("a"), QString::number(primeiro)}, {QStringLiteral("b"), QString::number(segundo)}})
                  .toInt(),
              2);
}

LAVRIX_INSTANTIATE_DB_TEST(EstruturaPecas);

} // namespace
