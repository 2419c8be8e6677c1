// Attaching a folder's documents to its movements and detaching them, on
// both engines: what each link set leaves (the document's own ID_OR, its
// links, what the check list offers again), a hidden document neither
// offered nor named, a second link to one movement refused, and a refused
// document stopping the command with those before it changed.
#include "documents/data/gravacaoged.h"
#include "documents/data/vinculomovimentacaoged.h"
#include "documents/rules/vinculomovimentacaoged.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Folder P-1 gets two movements, A and B, and the tests follow a document through three views of
// its position: its own Id_OR, its rows in Rirod_GEDlig, and the list of documents still offered
// for attaching. In the link rows, movement 0 stands for the folder itself.
class VinculoMovimentacaoGedTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec(QStringLiteral("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('PET', 'Petição')"));
        movA = movimento(QStringLiteral("Inicial"));
        movB = movimento(QStringLiteral("Contestação"));
    }
    // RETURNING hands back the generated key in the same statement. The fixed date is what the
    // tree test later expects to read.
    int movimento(const QString& descricao)
    {
        return db().scalar(QStringLiteral("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov, Descricao) "
                                          "VALUES ('P-1', :d, 'PET', :t) RETURNING Ident"),
                           {{"d", QDateTime(QDate(2026, 3, 2), QTime(10, 0))}, {"t", descricao}})
            .toInt();
    }
    // A folder document, placed on a movement when idOr > 0.
    int documento(const QString& nome, int idOr = 0)
    {
        DocumentoGed d;
        d.tabelaOr = QStringLiteral("Pastas");
        d.codigoOr = QStringLiteral("P-1");
        d.idOr = idOr;
        d.descricao = nome;
        d.nome = nome + QStringLiteral(".pdf");
        d.link = QStringLiteral("/tmp/") + d.nome;
        return InsereDocumentoGed(db(), d, {});
    }
    // A NULL and a stored 0 both come out as 0, so a result of 0 means that the document sits on
    // no movement.
    int idOr(int id) { return db().scalar(QStringLiteral("SELECT Id_OR FROM Rirod_Ged_Main WHERE ID_doc = :d"), {{"d", id}}).toInt(); }
    // Sorted by movement, so the result can be compared as a list and the folder link 0 comes
    // first.
    QList<int> ligacoes(int id)
    {
        QList<int> l;
        db::Query q = db().select(QStringLiteral("SELECT Id_id_or FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_tabela_or = 'Pastas' "
                                                 "AND Id_codigo_or = 'P-1' ORDER BY Id_id_or"),
                                  {{"d", id}});
        while (q.next()) l << q.toInt(QStringLiteral("Id_id_or"));
        return l;
    }
    // The default empty condition hides nothing; passing one shows what a restricted user would be
    // offered.
    QList<int> oferecidos(const db::SqlCondition& visivel = {})
    {
        QList<int> l;
        for (const DocumentoPastaSemMovimentoGed& d : GedsNaoVinculadosMovimentoGed(db(), QStringLiteral("P-1"), visivel)) l << d.idDoc;
        return l;
    }
    // Finds the link id by reading the tree without a visibility condition, so it works for hidden
    // documents too. It returns 0 when the document is not on that movement.
    int ligacaoMovimento(int id, int mov)
    {
        for (const LinhaMovimentoGed& l : MovimentosGedPasta(db(), QStringLiteral("P-1"), {}))
            if (l.idDoc == id && l.ident == mov) return l.idLig;
        return 0;
    }
    // The link id is looked up at the moment of the call, since detaching takes the movement,
    // document and link together.
    void retira(int id, int mov)
    {
        RetiraGedsMovimentacao(db(), QStringLiteral("P-1"), {{mov, id, ligacaoMovimento(id, mov)}}, {});
    }
    int movA = 0, movB = 0;
};

TEST_P(VinculoMovimentacaoGedTest, WhatEachAttachAndDetachLeaves)
{
    // The movement ids exist only at run time, so the table uses 0, 1 and 2 and the mov lambda
    // turns them into real ids.
    struct Caso {
        const char* nome;
        int colocadoEm;        // 0: on the folder; 1: movement A; 2: movement B
        QList<int> anexaEm;    // movements attached to after (1: A, 2: B)
        int retiraDe;          // movement detached from (1: A, 2: B)
        int idOrEsperado;      // 1: A, 2: B, 0: none
        QList<int> ligacoesFicam; // 0, 1: A, 2: B
        bool oferecidoDepois;
    };
    // In the third case the document starts on A with no folder link; detaching B leaves A as
    // Id_OR and as the one link. In the fourth it starts on the folder, so losing A clears Id_OR
    // yet keeps links 0 and B, and B still keeps it off the offered list. The first case shows
    // that losing the last movement brings the folder link back.
    const QList<Caso> casos = {
        {"placed on a movement, then detached", 1, {}, 1, 0, {0}, true},
        {"attached after the folder, then detached", 0, {1}, 1, 0, {0}, true},
        {"first placed on A, also attached to B, detached from B", 1, {2}, 2, 1, {1}, false},
        {"attached to A and B, detached from A", 0, {1, 2}, 1, 0, {0, 2}, false},
    };
    auto mov = [this](int i) { return i == 1 ? movA : i == 2 ? movB : 0; };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const int id = documento(QString::fromLatin1(c.nome), mov(c.colocadoEm));
        for (int m : c.anexaEm) {
            EXPECT_EQ(AnexaGedsMovimentacao(db(), QStringLiteral("P-1"), mov(m), {id}, {}).alterados, 1);
            EXPECT_FALSE(oferecidos().contains(id)); // attached to one movement: offered for none
        }
        // The first movement wins: attaching to A and then B leaves Id_OR at A, and a document
        // placed on A keeps A when B is added.
        if (!c.anexaEm.isEmpty()) EXPECT_EQ(idOr(id), mov(c.colocadoEm ? c.colocadoEm : c.anexaEm.first()));

        retira(id, mov(c.retiraDe));

        EXPECT_EQ(idOr(id), mov(c.idOrEsperado));
        QList<int> esperadas;
        for (int m : c.ligacoesFicam) esperadas << mov(m);
        EXPECT_EQ(ligacoes(id), esperadas);
        EXPECT_EQ(oferecidos().contains(id), c.oferecidoDepois);
        // Detaching may remove links, but the document row itself must survive.
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE ID_doc = :d"), {{"d", id}}).toInt(), 1);
    }
}

TEST_P(VinculoMovimentacaoGedTest, TheTreeHoldsEachMovementWithItsDocumentsAndHidesWhatTheUserMayNotSee)
{
    const int visivel = documento(QStringLiteral("procuracao"));
    const int oculto = documento(QStringLiteral("sigiloso"));
    AnexaGedsMovimentacao(db(), QStringLiteral("P-1"), movA, {visivel, oculto}, {});
    // The condition refers to the alias G, so the tree query and the offered-list query both have
    // to use that alias for the document table.
    const db::SqlCondition semOculto(QStringLiteral("G.ID_doc <> ?"), {oculto});

    const QList<LinhaMovimentoGed> linhas = MovimentosGedPasta(db(), QStringLiteral("P-1"), semOculto);
    // A movement has a row of its own, followed by one row for each visible document: A, A with
    // procuracao, B. The hidden document leaves no trace, not even an empty row. The assertion is
    // fatal because the rows are indexed below.
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].ident, movA);
    EXPECT_FALSE(linhas[0].documento());
    EXPECT_EQ(linhas[0].codMovDescricao, QStringLiteral("Petição"));
    EXPECT_EQ(linhas[0].data.date(), QDate(2026, 3, 2));
    EXPECT_EQ(linhas[1].ident, movA);
    EXPECT_EQ(linhas[1].idDoc, visivel);
    EXPECT_EQ(linhas[1].nome, QStringLiteral("procuracao.pdf"));
    EXPECT_EQ(linhas[1].idOr, movA);
    EXPECT_EQ(linhas[2].ident, movB);
    EXPECT_FALSE(linhas[2].documento());

    // Back on the folder: the hidden one is not offered either.
    retira(visivel, movA);
    retira(oculto, movA);
    EXPECT_EQ(oferecidos(semOculto), QList<int>{visivel});
    EXPECT_EQ(oferecidos(), (QList<int>{visivel, oculto}));
}

TEST_P(VinculoMovimentacaoGedTest, ARefusedDocumentOrASecondLinkStopsWithThoseBeforeChanged)
{
    const int a = documento(QStringLiteral("a"));
    const int b = documento(QStringLiteral("b"));
    const int c = documento(QStringLiteral("c"));

    // The predicate is asked document by document: a is attached, b stops the command, and c is
    // never reached although it would be allowed.
    const DesfechoVinculoMovGed r =
        AnexaGedsMovimentacao(db(), QStringLiteral("P-1"), movA, {a, b, c}, [b](int id) { return id != b; });
    EXPECT_EQ(r.alterados, 1);
    EXPECT_EQ(r.recusado, b);
    // Attaching adds the movement beside the folder link instead of replacing it.
    EXPECT_EQ(ligacoes(a), (QList<int>{0, movA}));
    EXPECT_EQ(ligacoes(b), QList<int>{0});
    EXPECT_EQ(ligacoes(c), QList<int>{0});

    // The same movement twice: the unique link refuses it, nothing of that
    // document written (its ID_OR included).
    db().exec(QStringLiteral("UPDATE Rirod_Ged_Main SET Id_OR = 0 WHERE ID_doc = :d"), {{"d", a}});
    EXPECT_ANY_THROW(AnexaDocumentoMovimentoGed(db(), QStringLiteral("P-1"), movA, a));
    EXPECT_EQ(idOr(a), 0);
    EXPECT_EQ(ligacoes(a), (QList<int>{0, movA}));

    // Detaching, last to first, stops at the refused one: the later rows changed.
    AnexaGedsMovimentacao(db(), QStringLiteral("P-1"), movA, {b, c}, {});
    // Walking from the end, c is detached, the entry with document 0 is a bare movement row and
    // adds nothing to the count, b is refused, and a is not reached. That gives one change, not
    // two.
    const DesfechoVinculoMovGed d = RetiraGedsMovimentacao(
        db(), QStringLiteral("P-1"),
        {{movA, a, ligacaoMovimento(a, movA)}, {movA, b, ligacaoMovimento(b, movA)}, {movA, 0, 0}, {movA, c, ligacaoMovimento(c, movA)}},
        [b](int id) { return id != b; });
    EXPECT_EQ(d.alterados, 1);
    EXPECT_EQ(d.recusado, b);
    EXPECT_EQ(ligacoes(c), QList<int>{0});
    EXPECT_EQ(ligacoes(b), (QList<int>{0, movA}));
    EXPECT_EQ(ligacoes(a), (QList<int>{0, movA}));
}

LAVRIX_INSTANTIATE_DB_TEST(VinculoMovimentacaoGedTest);

} // namespace
