// Deleting a document or one owner's links, on both engines: what each
// owner and link set leaves behind, and the refusal from the search screen.
#include "documents/data/gravacaoged.h"
#include "documents/rules/exclusaoged.h"
#include "support/dbtest.h"

#include <QFile>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// One extra row of Rirod_GEDlig: the kind of owner, its code, and a further id that is 0 for the
// owner itself and 5 in the cases attached to a movement.
struct LigacaoExclusaoCaso {
    const char* tabela;
    const char* codigo;
    int idOr;
};

struct ExclusaoCaso {
    const char* nome;
    QList<LigacaoExclusaoCaso> extras; // links beyond the document's own (Pastas P-1, 0)
    // Left empty when the deletion comes from the search screen, which names no owner.
    DonoExclusaoGed dono;
    ExclusaoGed esperado;
    int ligacoesRestantes; // links left when the row stays
};

class ExclusaoGedTest : public test::DbTest {
protected:
    // The statement passed in has to use :d as its parameter for the document id.
    int conta(const QString& sql, int id) { return db().scalar(sql, {{QStringLiteral("d"), id}}).toInt(); }
};

TEST_P(ExclusaoGedTest, WhatEachOwnerAndLinkSetLeaves)
{
    const DonoExclusaoGed pasta{QStringLiteral("Pastas"), QStringLiteral("P-1")};
    // What counts is the number of different owners, not of links: P-1 with 0 and P-1 with 5 are
    // one owner, so both links and the document go. With a second owner, a deletion from one of
    // them removes just that link, and one from search is refused. In the backslash case the
    // stored kind has two backslashes and the owner given has one, yet they have to match.
    const QList<ExclusaoCaso> casos = {
        {"one owner", {}, pasta, ExclusaoGed::DocumentoApagado, 0},
        {"one owner from search", {}, {}, ExclusaoGed::DocumentoApagado, 0},
        {"shared with a deadline, from the folder", {{"Agenda", "15", 0}}, pasta, ExclusaoGed::VinculoApagado, 1},
        {"shared with a deadline, from the deadline", {{"Agenda", "15", 0}}, {QStringLiteral("Agenda"), QStringLiteral("15")},
         ExclusaoGed::VinculoApagado, 1},
        {"shared with a deadline, from search", {{"Agenda", "15", 0}}, {}, ExclusaoGed::Recusada, 2},
        {"a kind spelled with doubled backslashes", {{"Agenda\\\\Prazos", "15", 0}}, {QStringLiteral("Agenda\\Prazos"), QStringLiteral("15")},
         ExclusaoGed::VinculoApagado, 1},
        {"shared with another folder", {{"Pastas", "P-2", 0}}, pasta, ExclusaoGed::VinculoApagado, 1},
        {"attached to the folder's movement", {{"Pastas", "P-1", 5}}, pasta, ExclusaoGed::DocumentoApagado, 0},
        {"attached to the folder's movement, from search", {{"Pastas", "P-1", 5}}, {}, ExclusaoGed::DocumentoApagado, 0},
    };
    QTemporaryDir dir;
    for (const ExclusaoCaso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString arquivo = dir.filePath(QString::fromLatin1(c.nome) + QStringLiteral(".pdf"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("%PDF");
        f.close();
        DocumentoGed d;
        d.tabelaOr = QStringLiteral("Pastas");
        d.codigoOr = QStringLiteral("P-1");
        d.descricao = QStringLiteral("Procuração");
        d.nome = QStringLiteral("procuracao.pdf");
        d.link = arquivo;
        // This also stores the document's own link to Pastas P-1, so a case starts with one link
        // more than its extras.
        const int id = InsereDocumentoGed(db(), d, {});
        for (const LigacaoExclusaoCaso& l : c.extras)
            db().exec(QStringLiteral("INSERT INTO Rirod_GEDlig (Id_tabela_or, Id_codigo_or, Id_id_or, Id_id_doc) VALUES (:t, :c, :i, :d)"),
                      {{"t", QString::fromLatin1(l.tabela)}, {"c", QString::fromLatin1(l.codigo)}, {"i", l.idOr}, {"d", id}});
        // A history row is added so that its removal along with the document, or its survival, can
        // be checked.
        db().exec(QStringLiteral("INSERT INTO Rirod_Ged_Hist (Id_doc, Hist_versao, Hist_link, Hist_Nick, Hist_usuario) "
                                 "VALUES (:d, 1, 'x', 'GED_V1.pdf', 'ana')"),
                  {{"d", id}});

        const DesfechoExclusaoGed r = ApagaDocumentoOuVinculo(db(), id, c.dono);

        EXPECT_EQ(r.tipo, c.esperado);
        // True for a removed link and for a refusal alike: in both, the document and its history
        // stay.
        const bool fica = c.esperado != ExclusaoGed::DocumentoApagado;
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main WHERE ID_doc = :d"), id), fica ? 1 : 0);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d"), id), c.ligacoesRestantes);
        EXPECT_EQ(conta(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Hist WHERE Id_doc = :d"), id), fica ? 1 : 0);
        // The total above can't tell which link went, so this checks that none is left for the
        // owner that asked.
        if (c.esperado == ExclusaoGed::VinculoApagado) {
            EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_GEDlig WHERE Id_id_doc = :d AND Id_tabela_or = :t "
                                                 "AND Id_codigo_or = :c"),
                                  {{"d", id}, {"t", c.dono.tabela}, {"c", c.dono.codigo}})
                          .toInt(),
                      0);
        }
        // The file on disk stays in every case, even when the document's record is deleted.
        EXPECT_TRUE(QFile::exists(arquivo));
        if (c.esperado == ExclusaoGed::Recusada) {
            // The refusal lists the kind and code of each link, the document's own first and then
            // the extra one, with carriage returns between the sentences.
            EXPECT_EQ(r.aviso, QStringLiteral("Atenção! O arquivo com ID ") + QString::number(id)
                                   + QStringLiteral(" possui mais de um vínculo no GED, portanto, só poderá ser excluído diretamente "
                                                    "pelos menus onde há o vínculo.\rEsse arquivo está vinculado a Pastas P-1, Agenda 15"
                                                    "\rO processo de exclusão está sendo cancelado a partir desse ponto."));
        } else {
            EXPECT_TRUE(r.aviso.isEmpty());
        }
    }
}

LAVRIX_INSTANTIATE_DB_TEST(ExclusaoGedTest);

} // namespace
