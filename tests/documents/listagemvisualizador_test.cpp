// The document viewer's listing as a table of cases on both engines: a
// folder's own and movement documents, a document on both (under the
// movement only), a document shared by two folders, linked folders, the
// kinds with ".eml" and the picture extensions in any case, an expense, a
// rule hiding a document; and the tree built from it, a failing size among
// the rows leaving the tree whole.
#include "documents/data/gravacaoged.h"
#include "documents/data/listagemvisualizador.h"
#include "documents/data/vinculoged.h"
#include "documents/rules/visualizadorged.h"
#include "support/dbtest.h"

#include <stdexcept>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Loads a small set of folders, links, one movement and eleven documents, then compares whole
// listings with it. lista() turns criteria into "code|kind|name" texts, so a wrong order fails as
// much as a wrong row. The tree test feeds the same listing to MontaArvoreVisualizadorGed and
// walks the nodes by their index. Changing a row in SetUp therefore changes the expected lists of
// several tests. The last test reads a message from memory and needs none of this.
class ListagemVisualizador : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be
        // checked again here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* p : {"P-1", "P-2", "P-3"})
            db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, OutraParte) "
                                     "VALUES (:p, 'P', :p, '1', 'Ação', 'Banco')"),
                      {{"p", QString::fromLatin1(p)}});
        // P-2 is attached to P-1; P-3 stays without a link, which lets the tests tell linked
        // folders from the others.
        db().exec("INSERT INTO Rirod_ProcLink (Principal, Apenso) VALUES ('P-1', 'P-2')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao) VALUES ('AUD', 'Audiência')");
        // Has to come before the documents, since two of them need the movement's Ident. The date
        // shows up later in the tree as 03/02/2026.
        mov = db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp, Data, CodMov) VALUES ('P-1', :d, 'AUD') RETURNING Ident",
                          {{"d", QDateTime(QDate(2026, 2, 3), QTime(10, 0))}})
                  .toInt();
        doc("Pastas", "P-1", 0, "Inicial", "GED1_V1.pdf", 1);
        // The owner's code in lower case and the extension in upper case: the listing must find
        // both, yet it shows the code as it was stored, "p-1".
        doc("Pastas", "p-1", mov, "Ata", "GED2_V1.PDF", 2);
        const int proc = doc("Pastas", "P-1", 0, "Procuração", "GED3_V1.pdf", 3);
        // Procuração now has two links to P-1, one to the folder itself and one to the movement;
        // only the second may be listed.
        InsereLigacaoGed(db(), "Pastas", "P-1", mov, proc);
        doc("Pastas", "P-2", 0, "Contrato", "GED4_V1.docx", 4);
        const int comum = doc("Pastas", "P-3", 0, "Substabelecimento", "GED5_V1.pdf", 5);
        // Owned by P-3 and linked to P-1, so it is listed once under each of the two when both are
        // asked for.
        InsereLigacaoGed(db(), "Pastas", "P-1", 0, comum);
        doc("Pastas", "P-1", 0, "Mensagem", "GED6_V1.eml", 6);
        doc("Pastas", "P-1", 0, "Foto", "GED7_V1.jpeg", 7);
        doc("Pastas", "P-1", 0, "Mapa", "GED8_V1.BMP", 8);
        doc("Pastas", "P-1", 0, "Recibo", "GED9_V1.JPG", 9);
        doc("Debite", "15", 0, "Nota do táxi", "GED10_V1.pdf", 10);
        doc("Debite", "16", 0, "Outra", "GED11_V1.pdf", 11);
        // Marks one picture for the case whose rule leaves out documents with 'S'. It finds the
        // row by description, so it must run after the insert.
        db().exec("UPDATE Rirod_Ged_Main SET Seguranca = 'S' WHERE Descricao = 'Recibo'");
        // Gives the user code a full name, which the tree shows in place of the code.
        db().exec("INSERT INTO Rirod_Sistema (Codigo, Nome) VALUES ('ana', 'Ana Souza')");
    }
    // Saves through the same writer as the program, so the link row is made too. The description
    // is read as UTF-8 because of its accents, and the day in January gives each document its own
    // date.
    int doc(const char* tabela, const char* codigo, int idOr, const char* descricao, const char* nick, int dia)
    {
        DocumentoGed d;
        d.tabelaOr = QString::fromLatin1(tabela);
        d.codigoOr = QString::fromUtf8(codigo);
        d.idOr = idOr;
        d.descricao = QString::fromUtf8(descricao);
        d.arqNick = QString::fromLatin1(nick);
        d.link = QStringLiteral("/guarda/") + d.arqNick;
        d.responsavel = QStringLiteral("ana");
        d.data = QDateTime(QDate(2026, 1, dia), QTime(9, 0));
        return InsereDocumentoGed(db(), d, {});
    }
    QStringList lista(const QString& tabela, const QStringList& codigos, bool vinculadas, const TiposVisualizadorGed& t,
                      const db::SqlCondition& regra = {})
    {
        CriteriosVisualizadorGed c;
        c.tabela = tabela;
        c.codigos = codigos;
        c.vinculadas = vinculadas;
        // Joins two SQL conditions rather than two truth values; with the default empty rule only
        // the one on kinds limits the list.
        c.condicoes = regra && CondicaoTiposVisualizadorGed(t);
        QStringList l;
        for (const LinhaVisualizadorGed& r : ListaDocumentosVisualizador(db(), c))
            l << QStringLiteral("%1|%2|%3").arg(r.codigoOr, r.tipo, r.nomeArq);
        return l;
    }
    // The position in the array selects the kind: by the cases below 0 is PDF, 2 is .DOCX, 3 is
    // messages and 4 is pictures.
    static TiposVisualizadorGed tipos(std::array<bool, 5> e)
    {
        TiposVisualizadorGed t;
        t.exibe = e;
        return t;
    }
    int mov = 0;
};

TEST_P(ListagemVisualizador, CasosDaListagem)
{
    const auto pdf = tipos({true, false, false, false, false});
    struct Caso {
        // Used only in the failure text, to tell which case broke.
        const char* nome;
        QString tabela;
        QStringList codigos;
        bool vinculadas;
        TiposVisualizadorGed tipos;
        db::SqlCondition regra;
        QStringList esperado;
    };
    // Within a folder the movement's documents come before the folder's own. The order of the
    // request does not count: P-3 and P-1 come back with P-1 first. A code without any documents,
    // such as P-9, gives an empty list and no error.
    const QList<Caso> casos = {
        {"pasta com movimento, documento em ambos só no movimento, documento de outra pasta", "Pastas", {"P-1"}, false, pdf, {},
         {"p-1|Movimentação|Ata", "P-1|Movimentação|Procuração", "P-1|Pasta|Inicial", "P-1|Pasta|Substabelecimento"}},
        {"pastas vinculadas na primeira listagem, com .DOCX", "Pastas", {"P-1"}, true, tipos({true, false, true, false, false}), {},
         {"p-1|Movimentação|Ata", "P-1|Movimentação|Procuração", "P-1|Pasta|Inicial", "P-1|Pasta|Substabelecimento",
          "P-2|Pasta|Contrato"}},
        {"a pasta apensa chega à principal", "Pastas", {"P-2"}, true, tipos({false, false, true, false, false}), {},
         {"P-2|Pasta|Contrato"}},
        {"duas pastas com o mesmo documento", "Pastas", {"P-3", "P-1"}, false, pdf, {},
         {"p-1|Movimentação|Ata", "P-1|Movimentação|Procuração", "P-1|Pasta|Inicial", "P-1|Pasta|Substabelecimento",
          "P-3|Pasta|Substabelecimento"}},
        {"só .DOCX", "Pastas", {"P-1", "P-2"}, false, tipos({false, false, true, false, false}), {}, {"P-2|Pasta|Contrato"}},
        {".MSG traz .eml", "Pastas", {"P-1"}, false, tipos({false, false, false, true, false}), {}, {"P-1|Pasta|Mensagem"}},
        {"imagens em qualquer caixa", "Pastas", {"P-1"}, false, tipos({false, false, false, false, true}), {},
         {"P-1|Pasta|Foto", "P-1|Pasta|Mapa", "P-1|Pasta|Recibo"}},
        {"uma regra esconde um documento", "Pastas", {"P-1"}, false, tipos({false, false, false, false, true}),
         db::SqlCondition(QStringLiteral("COALESCE(G.Seguranca, '') <> ?"), {QStringLiteral("S")}),
         {"P-1|Pasta|Foto", "P-1|Pasta|Mapa"}},
        {"despesa", "Debite", {"15"}, false, pdf, {}, {"15||Nota do táxi"}},
        {"pasta sem documentos", "Pastas", {"P-9"}, true, pdf, {}, {}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(lista(c.tabela, c.codigos, c.vinculadas, c.tipos, c.regra), c.esperado) << c.nome;
}

TEST_P(ListagemVisualizador, ArvoreDaPastaEDaDespesa)
{
    CriteriosVisualizadorGed c;
    c.tabela = "Pastas";
    // Takes the codes as a quoted list separated by commas and returns them without the quotes.
    c.codigos = CodigosVisualizadorGed("'P-1','P-2'", true);
    ASSERT_EQ(c.codigos, (QStringList{"P-1", "P-2"}));
    c.vinculadas = false;
    c.condicoes = CondicaoTiposVisualizadorGed(tipos({true, false, true, false, false}));
    int chamadas = 0;
    // The second size request fails: that row gets 0 and the tree is whole.
    const ArvoreVisualizadorGed a = MontaArvoreVisualizadorGed(ListaDocumentosVisualizador(db(), c), true, "Pastas",
                                                               [&chamadas](const LinhaVisualizadorGed&) -> qint64 {
                                                                   // The counter is held by reference, so it goes on
                                                                   // counting across the calls made for the rows.
                                                                   if (++chamadas == 2) throw std::runtime_error("falhou");
                                                                   return 100;
                                                               });
    QStringList textos;
    // Indents each node by two blanks per level: the folder at 0, the group at 1, the document at
    // 2. One list of texts then checks order and depth together.
    for (const NoVisualizadorGed& n : a.nos) textos << QString(int(n.nivel) * 2, QLatin1Char(' ')) + n.texto;
    // The heading takes its spelling from the first row, "p-1", and the rows stored as "P-1" join
    // the same folder, so grouping ignores case.
    EXPECT_EQ(textos, (QStringList{"p-1", "  Mov : Audiência - 03/02/2026", "    Ata (PDF)", "    Procuração (PDF)",
                                   "  Pasta", "    Inicial (PDF)",
                                   "    Substabelecimento (PDF)", "P-2", "  Pasta", "    Contrato (DOCX)"}))
        << textos.join('\n').toStdString();
    // Ten nodes but only five entries, because headings have none. The check is fatal since the
    // next lines index into the list.
    ASSERT_EQ(a.entradas.size(), 5);
    EXPECT_EQ(a.entradas[0].tamanho, 100);
    // The row whose size request threw; the entries after it are still there.
    EXPECT_EQ(a.entradas[1].tamanho, 0);
    EXPECT_EQ(a.entradas[2].responsavel, "ANA SOUZA");
    // The numbers are positions among the nodes. After 3 comes the heading 4, so the next document
    // is 5; from 6 the headings 7 and 8 are passed to reach 9.
    EXPECT_EQ(ProximoDocumentoGed(a, 3, true), 5);  // over the next group
    EXPECT_EQ(ProximoDocumentoGed(a, 6, true), 9);  // over the next folder and group
    EXPECT_EQ(ProximoDocumentoGed(a, 2, false), -1); // the first document
    // Only the table and the codes change; the condition on kinds stays, and it lets the expense's
    // PDF through.
    c.tabela = "Debite";
    c.codigos = CodigosVisualizadorGed("'15'", false);
    // No function for the size is given here, and the tree is still built. Without folders it has
    // two levels: the table's name and the document under it.
    const ArvoreVisualizadorGed d = MontaArvoreVisualizadorGed(ListaDocumentosVisualizador(db(), c), false, "Debite", {});
    ASSERT_EQ(d.nos.size(), 2);
    EXPECT_EQ(d.nos[0].texto, "Debite");
    EXPECT_EQ(d.nos[0].pai, -1);
    EXPECT_EQ(d.nos[1].pai, 0);
}

TEST_P(ListagemVisualizador, FiltroOfereceAPastaESuasVinculadas)
{
    QStringList l;
    // Asks from the attached folder and in lower case. The link has to be followed back to its
    // principal, P-1, and P-3 must stay out.
    for (const PastaFiltroVisualizador& p : PastasFiltroVisualizador(db(), "p-2")) l << p.codigo + "|" + p.outraParte;
    EXPECT_EQ(l, (QStringList{"P-1|Banco", "P-2|Banco"}));
}

LAVRIX_INSTANTIATE_DB_TEST(ListagemVisualizador);

// Turns a raw message into readable text: labelled headers, the attachment names and the body.
TEST(TextoMensagemGed, CabecalhosTextoEAnexos)
{
    // The subject is an encoded word, the body is quoted-printable in UTF-8 and the attachment is
    // base64, so each check below depends on a different kind of decoding.
    const QByteArray eml = "From: Ana <ana@firma.com.br>\r\nTo: juiz@tj.br\r\nSubject: =?UTF-8?B?QXVkacOqbmNpYQ==?=\r\n"
                           "Content-Type: multipart/mixed; boundary=\"XX\"\r\n\r\n--XX\r\nContent-Type: text/plain; charset=utf-8\r\n"
                           "Content-Transfer-Encoding: quoted-printable\r\n\r\nSegue a peti=C3=A7=C3=A3o.\r\n--XX\r\n"
                           "Content-Type: application/pdf; name=\"inicial.pdf\"\r\nContent-Disposition: attachment; filename=\"inicial.pdf\"\r\n"
                           "Content-Transfer-Encoding: base64\r\n\r\nJVBERg==\r\n--XX--\r\n";
    const QString t = TextoMensagemGed(eml);
    // Looks for pieces of the text, which leaves the order and spacing of the lines open.
    EXPECT_TRUE(t.contains("De: Ana <ana@firma.com.br>")) << t.toStdString();
    EXPECT_TRUE(t.contains("Assunto: Audiência")) << t.toStdString();
    EXPECT_TRUE(t.contains("Anexos: inicial.pdf")) << t.toStdString();
    EXPECT_TRUE(t.contains("Segue a petição.")) << t.toStdString();
}

} // namespace
