// The assembly of a legal document over the template rows and the store:
// the base and the items in structure order, the folder's values, the
// targets, the failures that leave neither a row nor a file, the
// web-service downloads removed, and the preview. Fixtures by python-docx,
// results read back by it.
#include "documents/data/gravacaoged.h"
#include "documents/data/pecasdados.h"
#include "documents/rules/montagempecas.h"
#include "platform/docx/docxtemplate.h"
#include "support/dbtest.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

using namespace lavrix;
using namespace lavrix::documents;

namespace {

// Runs the Python helper script and returns its standard output. An exit code other than 0 is
// recorded with the script's stderr as a non-fatal failure, so the caller still receives whatever
// was printed.
QByteArray montagemPython(const QStringList& args)
{
    QProcess p;
    p.start("/usr/bin/python3", QStringList{LAVRIX_TESTS_DIR "/support/peca_docx.py"} + args);
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Reads a produced document back through the script's "read" mode, whose JSON carries the
// paragraphs as strings in "body". Output that does not parse gives an empty list, which is why
// the tests that index the result assert its size first.
QStringList montagemCorpo(const QString& path)
{
    QStringList l;
    for (const QJsonValue& v : QJsonDocument::fromJson(montagemPython({"read", path})).object()["body"].toArray()) l << v.toString();
    return l;
}

// One template with a base document and two sections of one item each, plus a client and a folder
// to take values from. The tests change amb and pedido before calling MontaPeca.
class MontagemPecas : public test::DbTest {
protected:
    void SetUp() override
    {
        test::DbTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        trabalho = dir.filePath("trabalho");
        // The work folder is kept apart from "ged", where the source files lie, so that
        // arquivosTrabalho shows only what an assembly leaves behind.
        QDir().mkpath(trabalho);
        QDir().mkpath(dir.filePath("ged"));
        db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, Short_code) VALUES ('C1', 'Ana Lima', 'Ana Lima ME', 'Ativo', 'C1')"));
        // The amount, the date and the 300-character text come back in the first test as "1500,5",
        // "02/01/2024" and an uncut paragraph.
        db().exec(QStringLiteral("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, ValorCausa, Dt_Cad, Obs) "
                                 "VALUES ('P-1', 'P', '1', 'C1', 1500.5, '2024-01-02', :o)"),
                  {{QStringLiteral("o"), QString(300, QLatin1Char('o'))}});
        TipoPeca t;
        t.descricao = QStringLiteral("Inicial");
        peca = GravaTipoPeca(db(), t);
        base = arquivo("base.docx", "base");
        // The row with owner kind DonoBasePeca and the template's id ties the base to the
        // template; without such a row PlanejaPeca refuses.
        documento(DonoBasePeca, peca, base);
        // Sections ordered 2 and 1: "Pedidos" holds A, "Fatos" B.
        const int pedidos = InsereSecaoPeca(db(), peca, QStringLiteral("Pedidos"), 2);
        // Inserted second but ordered first, so the expected "Item B" before "Item A" can only
        // come from the section order, not from the order of insertion.
        const int fatos = InsereSecaoPeca(db(), peca, QStringLiteral("Fatos"), 1);
        itemA = item(pedidos, "A");
        itemB = item(fatos, "B");
        amb.pastaTrabalho = trabalho;
        amb.usuario = QStringLiteral("ana");
        amb.unidade = QStringLiteral("U1");
        // Stands in for fetching from the store: it copies the linked file to the path the
        // assembly asks for and counts the calls. QFile::copy returns false when the destination
        // already exists.
        amb.busca = [this](const DocumentoPeca& d, const QString& destino) {
            ++buscas;
            return QFile::copy(d.link, destino);
        };
        // pastaDono chooses the folder whose values fill the variables, while dono becomes the
        // owner written in the new document row. They are separate fields even though both name
        // P-1 here.
        pedido.pastaDono = QStringLiteral("P-1");
        pedido.dono.tabela = QStringLiteral("Pastas");
        pedido.dono.codigo = QStringLiteral("P-1");
        pedido.descricao = QStringLiteral("Inicial de Ana");
    }
    // Has the script write a document of the given kind under "ged" and returns its path. A null
    // texto leaves the third argument out.
    QString arquivo(const char* nome, const char* tipo, const char* texto = nullptr)
    {
        const QString p = dir.filePath(QStringLiteral("ged/") + QString::fromLatin1(nome));
        QStringList args{QString::fromLatin1(tipo), p};
        if (texto) args << QString::fromUtf8(texto);
        montagemPython(args);
        return p;
    }
    int documento(const QString& tabela, int codigo, const QString& link)
    {
        DocumentoGed d;
        d.tabelaOr = tabela;
        d.codigoOr = QString::number(codigo);
        d.link = link;
        d.nome = QFileInfo(link).fileName();
        d.responsavel = QStringLiteral("ana");
        return InsereDocumentoGed(db(), d, {});
    }
    // Saves a default item and registers its fragment file as the item's document. For "A" that is
    // itemA.docx holding "Item A". Both items may have order 1 because orders count within a
    // section.
    int item(int secao, const char* texto)
    {
        ItemPeca i;
        i.secao = secao;
        i.descricao = QString::fromLatin1(texto);
        i.ordem = 1;
        i.principal = true;
        const int id = GravaItemPeca(db(), i);
        // The pointers from qPrintable live until the end of the full expression, which covers the
        // whole call to arquivo; they must not be stored in variables first.
        documento(DonoItemPeca, id, arquivo(qPrintable(QStringLiteral("item%1.docx").arg(texto)), "item",
                                            qPrintable(QStringLiteral("Item ") + QString::fromLatin1(texto))));
        return id;
    }
    // The last argument asks for all items, so the folder's sector and objects play no part in
    // these tests.
    QList<LinhaEstrutura> linhas() { return EstruturaPadrao(db(), peca, QStringLiteral("P-1"), true); }
    int documentos() { return db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Ged_Main")).toInt(); }
    // Sorting compares character codes, so capitals come before small letters: "N.docx" precedes
    // "itemA.docx".
    QStringList arquivosTrabalho()
    {
        QStringList l = QDir(trabalho).entryList(QDir::Files);
        l.sort();
        return l;
    }

    QTemporaryDir dir;
    QString trabalho, base;
    int peca = 0, itemA = 0, itemB = 0, buscas = 0;
    AmbienteMontagemPeca amb;
    PedidoPeca pedido;
};

TEST_P(MontagemPecas, BaseThenItemsInStructureOrderWithTheFolderValuesAndItsRow)
{
    // The work folder is passed with a trailing slash here and without one in the other tests; the
    // target has a single slash either way.
    const PlanoPeca plano = PlanejaPeca(db(), peca, QStringLiteral("N"), trabalho + QStringLiteral("/"));
    ASSERT_TRUE(plano.ok()) << plano.recusa.toStdString();
    EXPECT_EQ(plano.destino, trabalho + QStringLiteral("/N.docx"));
    const int antes = documentos();
    const DesfechoPeca d = MontaPeca(db(), plano, linhas(), pedido, amb);
    ASSERT_TRUE(d.ok()) << MensagemFalhaPeca(d).toStdString();
    const QStringList corpo = montagemCorpo(plano.destino);
    // Five paragraphs come from the base and one from each of the two items.
    ASSERT_EQ(corpo.size(), 7);
    EXPECT_EQ(corpo[1], QStringLiteral("Cliente: Ana Lima"));
    EXPECT_EQ(corpo[2], QStringLiteral("Pasta P-1 valor 1500,5 em 02/01/2024"));
    EXPECT_EQ(corpo[3], QStringLiteral("Obs: ") + QString(300, QLatin1Char('o')));
    // A placeholder that matches no column is left in the text as written.
    EXPECT_EQ(corpo[4], QStringLiteral("Mantido: <<Sem_Coluna>>"));
    EXPECT_EQ(corpo.mid(5), (QStringList{QStringLiteral("Item B"), QStringLiteral("Item A")}));
    // The row of the owner, new, pointing at the file.
    EXPECT_EQ(documentos(), antes + 1);
    // Read back by the id the assembly reports, which proves that the id belongs to the row just
    // written.
    const std::optional<DocumentoGed> linha = LeDocumentoGed(db(), d.idDoc);
    ASSERT_TRUE(linha);
    EXPECT_EQ(linha->tabelaOr, QStringLiteral("Pastas"));
    EXPECT_EQ(linha->codigoOr, QStringLiteral("P-1"));
    EXPECT_EQ(linha->descricao, QStringLiteral("Inicial de Ana"));
    EXPECT_EQ(linha->link, plano.destino);
    EXPECT_EQ(linha->nome, QStringLiteral("N.docx"));
    EXPECT_EQ(linha->arqStatus, status_ged::NaoProcessado);
    EXPECT_EQ(linha->responsavel, QStringLiteral("ana"));
    EXPECT_EQ(linha->arqVersao, 1);
}

// P-9 is not in the database, so a known variable becomes empty text. With no folder code at all
// the placeholder itself stays. The empty row list leaves just the five paragraphs of the base.
TEST_P(MontagemPecas, VariablesEmptiedWithoutAViewRowAndKeptWithoutAFolder)
{
    struct Caso {
        const char* pasta;
        const char* cliente;
    } casos[] = {{"P-9", "Cliente: "}, {"", "Cliente: <<Nome_Cliente>>"}};
    for (const Caso& c : casos) {
        pedido.pastaDono = QString::fromLatin1(c.pasta);
        // The folder code is part of the name, so the two rounds write to VP-9.docx and V.docx and
        // do not meet.
        const PlanoPeca plano = PlanejaPeca(db(), peca, QStringLiteral("V") + QString::fromLatin1(c.pasta), trabalho);
        const DesfechoPeca d = MontaPeca(db(), plano, {}, pedido, amb);
        ASSERT_TRUE(d.ok()) << MensagemFalhaPeca(d).toStdString();
        const QStringList corpo = montagemCorpo(plano.destino);
        ASSERT_EQ(corpo.size(), 5) << c.pasta;
        EXPECT_EQ(corpo[1], QString::fromLatin1(c.cliente)) << c.pasta;
    }
}

TEST_P(MontagemPecas, AnItemThatIsNoPackageLeavesNeitherRowNorTarget)
{
    // The file is overwritten where it lies, so the item's row and link stay valid and only the
    // content is bad. A is last in structure order, after the sound fragment of B.
    QFile f(dir.filePath("ged/itemA.docx"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("isto não é um documento");
    // Closing flushes the text to disk before the assembly reads the file.
    f.close();
    const int antes = documentos();
    const PlanoPeca plano = PlanejaPeca(db(), peca, QStringLiteral("N"), trabalho);
    const DesfechoPeca d = MontaPeca(db(), plano, linhas(), pedido, amb);
    EXPECT_EQ(d.passo, PassoPeca::Mesclagem);
    // The message is the fixed text, a carriage return and then the detail; just the first part is
    // compared.
    EXPECT_TRUE(MensagemFalhaPeca(d).startsWith(kErroMesclagemPeca + QLatin1Char('\r')));
    EXPECT_EQ(documentos(), antes);
    EXPECT_TRUE(arquivosTrabalho().isEmpty()) << arquivosTrabalho().join(' ').toStdString();
}

TEST_P(MontagemPecas, WebServiceDownloadsAreRemovedAndMissingItemsSkipped)
{
    amb.webService = true;
    // B's fragment cannot be fetched: it is skipped without a message.
    amb.busca = [this](const DocumentoPeca& d, const QString& destino) {
        // Counted before the outcome is known, so the refused fetch of B counts too: base, B and A
        // make the 3 expected below.
        ++buscas;
        return !d.link.endsWith(QLatin1String("itemB.docx")) && QFile::copy(d.link, destino);
    };
    // A file of the user's with the fragment's name stays as it is.
    {
        // QFile::copy does not overwrite, so a fetch aimed at this very name would fail and "Item
        // A" would be missing from the result. The enclosing block closes the file before the
        // assembly starts.
        QFile proprio(trabalho + QStringLiteral("/itemA.docx"));
        ASSERT_TRUE(proprio.open(QIODevice::WriteOnly));
        proprio.write("do usuário");
    }
    const PlanoPeca plano = PlanejaPeca(db(), peca, QStringLiteral("N"), trabalho);
    const DesfechoPeca d = MontaPeca(db(), plano, linhas(), pedido, amb);
    ASSERT_TRUE(d.ok()) << MensagemFalhaPeca(d).toStdString();
    EXPECT_EQ(buscas, 3);
    // The result and the user's own file are all that remain; a forgotten download would show up
    // as an extra name.
    EXPECT_EQ(arquivosTrabalho(), (QStringList{QStringLiteral("N.docx"), QStringLiteral("itemA.docx")}));
    QFile proprio(trabalho + QStringLiteral("/itemA.docx"));
    ASSERT_TRUE(proprio.open(QIODevice::ReadOnly));
    EXPECT_EQ(proprio.readAll(), QByteArray("do usuário"));
    EXPECT_EQ(montagemCorpo(plano.destino).mid(5), QStringList{QStringLiteral("Item A")});
}

TEST_P(MontagemPecas, PreviewWritesNoRowAndIsReadOnly)
{
    const PlanoPeca plano = PlanejaModeloPeca(db(), peca, QStringLiteral("ana"), trabalho);
    // The name depends on the template id and the user alone, so each preview by the same user
    // lands on the same file.
    EXPECT_EQ(plano.destino, trabalho + QStringLiteral("/ModeloPeca_%1_ana.docx").arg(peca));
    pedido.modelo = true;
    const int antes = documentos();
    for (int vez = 0; vez < 2; ++vez) { // a second preview replaces the read-only first
        const DesfechoPeca d = MontaPeca(db(), plano, linhas(), pedido, amb);
        ASSERT_TRUE(d.ok()) << MensagemFalhaPeca(d).toStdString();
    }
    EXPECT_EQ(documentos(), antes);
    // The owner's write permission is taken away, which is what the second round of the loop had
    // to get past.
    EXPECT_FALSE(QFile::permissions(plano.destino) & QFileDevice::WriteOwner);
    const QStringList corpo = montagemCorpo(plano.destino);
    ASSERT_EQ(corpo.size(), 7);
    // The variables stay unfilled in a preview although pedido still names folder P-1.
    EXPECT_EQ(corpo[1], QStringLiteral("Cliente: <<Nome_Cliente>>"));
}

TEST_P(MontagemPecas, PlansRefuseAMissingOrBinaryBase)
{
    TipoPeca t;
    t.descricao = QStringLiteral("Sem base");
    // No document is registered for this template, so both kinds of plan refuse, each with its own
    // notice.
    const int sem = GravaTipoPeca(db(), t);
    EXPECT_EQ(PlanejaPeca(db(), sem, QStringLiteral("N"), trabalho).recusa, kAvisoSemDocumentoBasePeca);
    EXPECT_EQ(PlanejaModeloPeca(db(), sem, QStringLiteral("ana"), trabalho).recusa, kAvisoSemDocumentoBaseModelo);
    t.descricao = QStringLiteral("Antiga");
    const int antiga = GravaTipoPeca(db(), t);
    // The linked file need not exist: the plan refuses by the name's ending. The target still
    // takes that ending, giving N.doc instead of N.docx.
    documento(DonoBasePeca, antiga, QStringLiteral("C:\\modelos\\base.doc"));
    const PlanoPeca p = PlanejaPeca(db(), antiga, QStringLiteral("N"), trabalho);
    EXPECT_TRUE(p.recusaErro);
    EXPECT_EQ(p.recusa, docx::oldFormatMessage(QStringLiteral("C:\\modelos\\base.doc")));
    EXPECT_EQ(p.destino, trabalho + QStringLiteral("/N.doc"));
}

// The TEST_P bodies run only through this instantiation.
LAVRIX_INSTANTIATE_DB_TEST(MontagemPecas);

} // namespace
