// The provider file readers: RodOdu text files, Destaque and InfoCons XML.
#include "core/coretest.h"
#include "core/routines/datas.h"
#include "core/routines/log.h"
#include "publications/logmemoria.h"
#include "publications/data/u_publicador.h"
#include "publications/data/files/u_publicador_arquivo.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::publications;

namespace {

using test::LogMemoria;

// Returns the full path once the file is complete: f is closed, and its buffer written, on leaving
// the function. A file of the same name in that folder is replaced.
QString grava(const QString& pasta, const QString& nome, const QByteArray& conteudo)
{
    const QString p = pasta + "/" + nome;
    QFile f(p);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return p;
}

// The splitting works on a string alone, so these cases need no database and stay outside the
// fixture.
TEST(RodOduLinha, SemicolonRuns)
{
    struct Caso { const char* linha; QStringList campos; };
    // A separator is taken as soon as three semicolons are met, from the left. With four, the
    // first three separate and the last one opens the next field, giving "a" and ";b"; with six
    // there are two separators and nothing between them. A separator at the end of the line gives
    // one more, empty field.
    const Caso casos[] = {
        {"a;b;;c", {"a;b;;c"}},                 // one and two stay in the text
        {"a;;;b", {"a", "b"}},                  // three separate
        {"a;;;;b", {"a", ";b"}},                // four: the surplus begins the next field
        {"a;;;;;b", {"a", ";;b"}},              // five
        {"a;;;;;;b", {"a", "", "b"}},           // six enclose an empty field
        {"a;;;b;;;", {"a", "b", ""}},
        {"a;;;texto final", {"a", "texto final"}}, // last field without ";;;"
    };
    for (const Caso& c : casos) EXPECT_EQ(CamposLinhaRodOdu(QString::fromUtf8(c.linha)), c.campos) << c.linha;
}

class ArquivosTest : public test::CoreDbTest {
protected:
    void SetUp() override
    {
        CoreDbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::log::setTempFolderForTesting(temp.path() + "/");
        login("ANA", "P5");
        // The hooks are shared by the whole program. They are emptied so that an import here calls
        // nothing set by another test; as none of them refers to this fixture, TearDown need not
        // clear them.
        ganchosPublicacoes() = {};
    }
    void TearDown() override
    {
        core::log::setTempFolderForTesting({});
        CoreDbTest::TearDown();
    }
    // Joins the fields 0 to ultimo with ";;;", so ultimo = 9 gives ten fields. Positions missing
    // from campos stay empty but still count, and a key above ultimo would fall outside the list.
    static QByteArray linha(const QByteArray& versao, int ultimo, QMap<int, QByteArray> campos)
    {
        QList<QByteArray> c(ultimo + 1);
        c[0] = versao;
        for (auto it = campos.begin(); it != campos.end(); ++it) c[it.key()] = it.value();
        return c.join(";;;");
    }
    QTemporaryDir temp;
    LogMemoria log;
};

TEST_P(ArquivosTest, Layout03DatesAndFields)
{
    // The date carries two stray letters after its eight digits and must still read as 31/01/2024.
    // The text holds runs of one and two semicolons, which are too short to separate fields.
    const QByteArray l = linha("03", 9, {{2, "0001234-13.2020.8.26.0100"}, {4, "20240131xx"}, {5, "7"}, {6, "DJSP"},
                                         {7, "2ª Vara"}, {9, "Data Disponibilização: 30/01/2024 Intimem-se; ok;; fim"}});
    // The same line is written twice with blank lines between. The reader drops the blank lines,
    // and since it does not look for duplicates, the list holds two items.
    const QString p = grava(temp.path(), "v3.txt", l + "\n\n\n" + l + "\n");
    TListaPublicador lista;
    ASSERT_TRUE(LeArquivoRodOdu(p, &log, lista, cpRodOdu03));
    ASSERT_EQ(lista.Count(), 2);
    const TListaPublicadorItems& i = lista.Items(0);
    EXPECT_EQ(i.Publicador, "RodOdu-03");
    EXPECT_EQ(i.PublicadorType, TPublicadoresType::pubRodOdu3);
    EXPECT_EQ(i.DataPublicacao.date(), QDate(2024, 1, 31));
    // Layout 03 gives a single date field, which also fills the registration date. The
    // availability date comes from the marker inside the text instead.
    EXPECT_EQ(i.DataCadastro.date(), QDate(2024, 1, 31));
    EXPECT_EQ(i.DataDisponibilizacao.date(), QDate(2024, 1, 30));
    EXPECT_TRUE(i.Alerta.isEmpty());
    EXPECT_EQ(i.NumProcesso, "0001234-13.2020.8.26.0100");
    EXPECT_EQ(i.Pagina, "7");
    EXPECT_EQ(i.Jornal, "DJSP");
    // The journal in field 6 serves as the court too, so both hold DJSP.
    EXPECT_EQ(i.Tribunal, "DJSP");
    EXPECT_EQ(i.Vara, QStringLiteral("2ª Vara"));
    EXPECT_TRUE(i.Texto.endsWith("Intimem-se; ok;; fim"));
    EXPECT_EQ(i.CodPublicacao, "-1");
    EXPECT_EQ(i.CodArquivo, "ARQUIVO");
    EXPECT_EQ(i.Usuario, "ANA");
    EXPECT_TRUE(log.linhas.first().endsWith(" Extraindo as publicações recebidas (2) "));
}

TEST_P(ArquivosTest, Layout04WithoutMarkerAndBadDateGivesAlerts)
{
    // Two things are missing at once: 99999999 is no date, and the text has no availability
    // marker. The line is kept all the same, with substitutes and a warning for each.
    const QByteArray l = linha("04", 16, {{9, "123"}, {11, "99999999"}, {15, "Santos"}, {16, "Sem marca"}});
    const QString p = grava(temp.path(), "v4.txt", l);
    TListaPublicador lista;
    ASSERT_TRUE(LeArquivoRodOdu(p, &log, lista, cpRodOdu04));
    ASSERT_EQ(lista.Count(), 1);
    const TListaPublicadorItems& i = lista.Items(0);
    EXPECT_EQ(i.Cidade, "Santos");
    // An unreadable publication date is replaced by the last business day before today, so the
    // expected value moves with the day the test runs.
    EXPECT_EQ(i.DataPublicacao.date(), core::RecuaDiasUteis(1, QDate::currentDate()));
    // Without a marker the availability date falls back to the publication date, here itself a
    // substitute.
    EXPECT_EQ(i.DataDisponibilizacao.date(), i.DataPublicacao.date());
    EXPECT_TRUE(i.Alerta.startsWith(QStringLiteral("***** ATENÇÃO!!! ALERTA: Data de publicação inválida")));
    EXPECT_TRUE(i.Alerta.contains(QStringLiteral("Não foi encontrada uma data de disponibilização válida")));
    // Both warnings are gathered in the one Alerta of the line, and the audit gets a single row
    // for them.
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpPublicacao' AND par1 = 'AlertaExtrairLin'").toInt(), 1);
}

TEST_P(ArquivosTest, ShortLineIsLoggedAndSkipped)
{
    // The first line splits into just two fields, "04" and "x", and cannot be read as layout 04.
    // It costs only itself: the reader still returns true and goes on to the next line, and the
    // log counts lines from 1.
    const QString p = grava(temp.path(), "curta.txt", "04;;;x\n" + linha("04", 16, {{11, "31/01/2024"}, {16, "ok"}}));
    TListaPublicador lista;
    ASSERT_TRUE(LeArquivoRodOdu(p, &log, lista, cpRodOdu04));
    EXPECT_EQ(lista.Count(), 1);
    EXPECT_TRUE(log.linhas.join("\n").contains("Erro ao extrair linha 1: "));
    EXPECT_EQ(db().scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'ImpRodOduTxt' AND par1 = 'ErroExtrairLin'").toInt(), 1);
    TListaPublicador nada;
    // A file that cannot be opened is a failure of the whole read, unlike a bad line. The import
    // built on it turns that into 0 records and a log line.
    EXPECT_FALSE(LeArquivoRodOdu(temp.path() + "/nao-existe.txt", &log, nada, cpRodOdu04));
    EXPECT_EQ(ImportaArquivoPublicador(&log, cpRodOdu04, temp.path() + "/nao-existe.txt"), 0);
    EXPECT_TRUE(log.linhas.last().endsWith("[Falha] O arquivo não foi importado"));
}

TEST_P(ArquivosTest, Utf8AndWindows1252FilesAndNul)
{
    // The en dash has a place in Windows-1252 but not in ISO 8859-1, so a reader that took the
    // second file for the latter would not give this text back.
    const QString texto = QStringLiteral("Data Disponibilização: 30/01/2024 Ação – réu");
    const QByteArray utf8 = linha("04", 16, {{11, "20240131"}, {16, texto.toUtf8()}});
    const QString pUtf8 = grava(temp.path(), "u.txt", utf8);
    // The Windows-1252 copy made by iconv.
    QProcess iconv;
    iconv.start("iconv", {"-f", "UTF-8", "-t", "WINDOWS-1252", pUtf8});
    ASSERT_TRUE(iconv.waitForFinished());
    QByteArray cp = iconv.readAllStandardOutput();
    ASSERT_FALSE(cp.isEmpty());
    // If both copies had the same bytes, the second pass would not test the other encoding at all.
    ASSERT_NE(cp, utf8);
    // Byte 5 lies right after "04;;;", so the NUL lands in the empty field 1. A reader that
    // stopped at it would lose the date and the text.
    cp.insert(5, '\0');
    const QString pCp = grava(temp.path(), "w.txt", cp);
    for (const QString& p : {pUtf8, pCp}) {
        TListaPublicador lista;
        ASSERT_TRUE(LeArquivoRodOdu(p, &log, lista, cpRodOdu04));
        ASSERT_EQ(lista.Count(), 1);
        EXPECT_EQ(lista.Items(0).Texto, texto) << p.toStdString();
        EXPECT_TRUE(lista.Items(0).Alerta.isEmpty());
    }
}

TEST_P(ArquivosTest, DestaqueOneUnreadableDate)
{
    // The two publications sit in elements of different names, Pub and Item, and both are read.
    // Only the second has an impossible date, 32/13/2024.
    const QString p = grava(temp.path(), "d.XML",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Publicacoes>"
        "<Pub><Processo>0001234-13.2020.8.26.0100</Processo><DataPublicacao>31/01/2024</DataPublicacao>"
        "<Pagina>3</Pagina><Diario>DJE</Diario><Obs>Obs</Obs><Texto>Texto A</Texto><Codigo>C1</Codigo>"
        "<CodigoRelacional>R1</CodigoRelacional></Pub>"
        "<Item><Processo>2</Processo><DataPublicacao>32/13/2024</DataPublicacao><Pagina/><Diario/><Obs/>"
        "<Texto>B</Texto><Codigo>C2</Codigo><CodigoRelacional>R1</CodigoRelacional></Item>"
        "</Publicacoes>");
    // The starting value shows that the function empties its output itself when it fails.
    QString convertido = "x";
    // One unreadable publication makes the result false, but it does not undo the others: C1 is
    // stored below, and the prompt names C2 as the one left out.
    EXPECT_FALSE(ImportaXMLDestaque(&log, p, convertido));
    EXPECT_TRUE(convertido.isEmpty());
    EXPECT_EQ(prompts.texts(), QStringList{QStringLiteral("Erro ao processar a publicação C2")});
    db::Query q = db().query("SELECT publicador, cod_publicacao, cod_arquivo, numero_processo, data_disponibilizacao, config_param2 "
                             "FROM Rirod_Publicacoes");
    q.exec();
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Destaque");
    EXPECT_EQ(q.value(1).toString(), "C1");
    EXPECT_EQ(q.value(2).toString(), "R1");
    EXPECT_EQ(q.value(3).toString(), "00012341320208260100");
    // The file gives no availability date, so it is worked out from the publication date by going
    // back one day with SubtraiDias.
    EXPECT_EQ(q.dateTime("data_disponibilizacao").date(), core::SubtraiDias(1, true, QDate(2024, 1, 31)));
    EXPECT_EQ(q.value(5).toString(), "31/01/2024");
    EXPECT_FALSE(q.next());
}

TEST_P(ArquivosTest, InfoConsConversion)
{
    // Three elements, one result. The first has no DataPub and falls back to DataDiv, 15/03/2024;
    // Outro is passed over for its name, although it has a date; the last one has neither date and
    // is dropped.
    const QString p = grava(temp.path(), "i.xml",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Raiz>"
        "<Publicacoes><DataPub></DataPub><DataDiv>15/03/2024</DataDiv><Materia>Mat</Materia>"
        "<Publicacao>Texto ;;; com | barra</Publicacao><Processo>0001234-13.2020.8.26.0100</Processo>"
        "<Nome>Fulano</Nome><Diario>DJSP</Diario><Identificacao>1ª Vara</Identificacao></Publicacoes>"
        "<Outro><DataPub>01/01/2024</DataPub></Outro>"
        "<Publicacoes><DataPub></DataPub><DataDiv></DataDiv><Publicacao>sem data</Publicacao></Publicacoes>"
        "</Raiz>");
    QString convertido;
    QList<QStringList> campos;
    ASSERT_TRUE(ConverteXMLInfoCons(p, convertido, &campos));
    EXPECT_TRUE(QFileInfo(convertido).fileName().startsWith("integracaoinfocons_"));
    EXPECT_TRUE(convertido.endsWith(".txt"));
    ASSERT_EQ(campos.size(), 1);
    const QStringList& c = campos.first();
    // campos hands over the fields as they were before joining, so the ";;;" inside the text
    // cannot shift them here.
    ASSERT_EQ(c.size(), 19);
    EXPECT_EQ(c[0], "04");
    EXPECT_EQ(c[2], "Fulano");
    EXPECT_EQ(c[9], "00012341320208260100");
    EXPECT_EQ(c[11], "20240315,");
    EXPECT_EQ(c[12], "'0'");
    EXPECT_EQ(c[14], QStringLiteral("1ª Vara"));
    // The subject and the publication's text are joined by one space, and the semicolons and the
    // bar are kept.
    EXPECT_EQ(c[16], "Mat Texto ;;; com | barra");
    EXPECT_EQ(c[17], "infocons");
    // The file keeps the provider's format: the text's ";;;" shifts its fields there.
    QFile f(convertido);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString conteudo = QString::fromUtf8(f.readAll()).trimmed();
    // Fields 1 and 3 are empty, which is why six semicolons stand on each side of the name.
    EXPECT_TRUE(conteudo.startsWith("04;;;;;;Fulano;;;;;;'';;;"));
    EXPECT_EQ(CamposLinhaRodOdu(conteudo).value(11), "20240315,");
    // No Publicacoes element: no file.
    const QString vazio = grava(temp.path(), "v.xml", "<Raiz><Outro/></Raiz>");
    // convertido still holds the path of the first conversion, so this call has to clear it or the
    // caller would take the old file for a new one.
    EXPECT_FALSE(ConverteXMLInfoCons(vazio, convertido));
    EXPECT_TRUE(convertido.isEmpty());
}

// Registers the TEST_P bodies above; without an instantiation they would not run.
LAVRIX_INSTANTIATE_DB_TEST(ArquivosTest);

} // namespace
