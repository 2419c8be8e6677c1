// The decisions of adding a document: pages, the template's one document,
// name cleaning and numbering, the long message path, the synchronisation
// guard, the link offer's text and a dropped message's subject and file.
#include "documents/rules/insercaoged.h"
#include "documents/rules/mensagemged.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix::documents;

// Calls the rules directly with plain values and compares their answers, with no database. The
// messages are compared as whole texts, so a changed accent, blank or line break fails. Only
// GravaMensagemGed touches the disk, and it joins the other rules: the subject it reads from the
// message is cleaned into a file name and then numbered if that name is taken.
TEST(InsercaoGed, PageChecks)
{
    struct Caso {
        // A QVariant can hold a number, an empty text or nothing at all; the last two both count
        // as a page not given.
        QVariant ini, fim;
        const char* erro;
    } casos[] = {
        {QVariant(), QVariant(), ""},
        {3, QVariant(), "Não foi informada a Pág. Final"},
        {5, 2, "A Pág.Inicial deve ser anterior à Pág.Final"},
        {QVariant(), 4, "Não foi informada a Pág. Inicial"},
        {QString(), QString(), ""},
        {2, 2, ""},
        {2, 10, ""}, // compared as numbers, not as text
    };
    for (const Caso& c : casos) EXPECT_EQ(ConferePaginasGed(c.ini, c.fim), QString::fromUtf8(c.erro));
}

TEST(InsercaoGed, TemplateHoldsOneDocument)
{
    // The number is how many documents the owner already has. A template with one refuses the
    // next, while a folder with five still accepts more.
    EXPECT_TRUE(RecusaSegundoDocumentoGed(QStringLiteral("Peticoes"), 1));
    EXPECT_FALSE(RecusaSegundoDocumentoGed(QStringLiteral("Peticoes"), 0));
    EXPECT_FALSE(RecusaSegundoDocumentoGed(QStringLiteral("Pastas"), 5));
}

TEST(InsercaoGed, NamesCleanedAndNumbered)
{
    // The colon, the brackets and the slash vanish without a blank in their place, so "a/b"
    // becomes "ab".
    EXPECT_EQ(LimpaNomeArquivoGed(QStringLiteral("Re: (urgente) a/b")), QStringLiteral("Re urgente ab"));
    // Tab, line feed and carriage return each turn into one blank, while the run of signs between
    // d and e is dropped, which joins them as "de".
    EXPECT_EQ(LimpaNomeArquivoGed(QStringLiteral("a\tb\nc\rd|*?\"<>\\e")), QStringLiteral("a b c de"));
    QSet<QString> existentes;
    // Captures the set by reference, so each call sees the paths added since the one before.
    const auto existe = [&](const QString& c) { return existentes.contains(c); };
    const QString p1 = CaminhoLivreGed(QStringLiteral("/w"), QStringLiteral("x"), QStringLiteral(".eml"), existe);
    existentes << p1;
    const QString p2 = CaminhoLivreGed(QStringLiteral("/w"), QStringLiteral("x"), QStringLiteral(".eml"), existe);
    existentes << p2;
    EXPECT_EQ(p1, QStringLiteral("/w/x.eml"));
    EXPECT_EQ(p2, QStringLiteral("/w/x_1_.eml"));
    // x.eml and x_1_.eml are both taken by now, so the count goes on to 2.
    EXPECT_EQ(CaminhoLivreGed(QStringLiteral("/w"), QStringLiteral("x"), QStringLiteral(".eml"), existe), QStringLiteral("/w/x_2_.eml"));
    // Either kind of slash separates, even mixed in one path; the name starts after the last of
    // them.
    EXPECT_EQ(NomeArquivoDoCaminhoGed(QStringLiteral("C:\\a/b\\c.pdf")), QStringLiteral("c.pdf"));
    EXPECT_EQ(NomeArquivoDoCaminhoGed(QStringLiteral("/home/ana/peticao.docx")), QStringLiteral("peticao.docx"));
}

TEST(InsercaoGed, LongMessagePathsShortened)
{
    const QString longo = QStringLiteral("/tmp/") + QString(295, QLatin1Char('a')) + QStringLiteral(".eml");
    // 5 characters of folder, 295 of name and 4 of extension.
    ASSERT_EQ(longo.size(), 304);
    const QString curto = CaminhoCurtoMensagemGed(longo);
    // The limit is 255 with the extension kept: the first 251 characters and then ".eml".
    EXPECT_EQ(curto.size(), 255);
    EXPECT_TRUE(curto.endsWith(QLatin1String(".eml")));
    // Trailing blanks of the kept part go.
    const QString comBranco = QString(249, QLatin1Char('b')) + QStringLiteral("  ") + QString(10, QLatin1Char('c')) + QStringLiteral(".msg");
    // The first 251 characters are 249 letters and two blanks. The blanks are cut before ".msg" is
    // put back, so the result has 253 characters, not 255.
    EXPECT_EQ(CaminhoCurtoMensagemGed(comBranco), QString(249, QLatin1Char('b')) + QStringLiteral(".msg"));
    const QString pdf = QString(300, QLatin1Char('d')) + QStringLiteral(".pdf");
    // 304 characters long and still unchanged, because the extension is not that of a message.
    EXPECT_EQ(CaminhoCurtoMensagemGed(pdf), pdf);
    EXPECT_EQ(CaminhoCurtoMensagemGed(QStringLiteral("/tmp/x.eml")), QStringLiteral("/tmp/x.eml"));
}

TEST(InsercaoGed, SynchronisationGuard)
{
    struct Caso {
        const char* chave;
        const char* usuario;
        // A reference, not a copy: the text a row names has to live as long as the table.
        const QString& status;
        bool acesso;
        SincroniaGed esperado;
    } casos[] = {
        {"", "bia", status_ged::Retirado, false, SincroniaGed::Segue},
        {"K1", "", status_ged::Retirado, false, SincroniaGed::Segue},
        {"K1", "bia", status_ged::Guardado, false, SincroniaGed::Segue},
        {"K1", "ana", status_ged::Retirado, false, SincroniaGed::Segue}, // the logged user's own check-out
        {"K1", "bia", status_ged::Retirado, false, SincroniaGed::Recusa},
        {"K1", "bia", status_ged::Retirado, true, SincroniaGed::Pergunta},
    };
    // The fifth row is the refusal: a key, another user's check-out and no access right. Each of
    // the four rows above it changes one of those facts and goes on; the last row adds the right
    // and gets a question instead.
    for (const Caso& c : casos)
        EXPECT_EQ(DecisaoSincroniaGed(QString::fromUtf8(c.chave), QString::fromUtf8(c.usuario), c.status, QStringLiteral("ana"), c.acesso),
                  c.esperado)
            << c.chave << " " << c.usuario;
}

TEST(InsercaoGed, LinkOfferText)
{
    EXPECT_EQ(PerguntaVinculoGed(QStringLiteral("a.pdf"), QStringLiteral("Pastas"), QStringLiteral("P-1"), QStringLiteral("Procuração")),
              QStringLiteral("Já existe no GED um documento com o nome \"a.pdf\" vinculado em Pastas P-1 com a descrição \"Procuração\".\r\n"
                             "Você pode vincular o documento já existente ao seu registro ou inserí-lo novamente de forma independente "
                             "considerando que seja apenas uma coincidência de nomes.\r\n"
                             "No caso de vincular ao documento já existente, será considerado apenas o documento já existente no GED, "
                             "que será visualizado em todos os locais onde ele foi vinculado."));
    // Each name is followed by a comma and a blank, the last one too, and the rest of the sentence
    // comes straight after.
    EXPECT_EQ(AvisoArquivosVaziosGed({QStringLiteral("/a"), QStringLiteral("/b")}),
              QStringLiteral("Atenção! O arquivo:. /a, /b, está sem conteúdo, tamanho 0Kb, verifique."));
}

TEST(MensagemGed, SubjectAndFile)
{
    // A header line that starts with a blank continues the one before it. The empty line ends the
    // headers, so the second "Subject:" belongs to the body and is ignored.
    EXPECT_EQ(AssuntoMensagemGed("From: a@b\r\nSubject: Re: (urgente)\r\n a/b\r\n\r\nSubject: corpo"), QStringLiteral("Re: (urgente) a/b"));
    // Two encoded words in different character sets, with bare line feeds. The blank between the
    // words is dropped and the underscore stands for one, which gives "Ação final".
    EXPECT_EQ(AssuntoMensagemGed("Subject: =?UTF-8?B?QcOnw6Nv?= =?ISO-8859-1?Q?_final?=\n\ncorpo"), QStringLiteral("Ação final"));
    EXPECT_EQ(AssuntoMensagemGed("From: a@b\r\n\r\ncorpo"), QString()); // no subject: empty
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Not created here, so the first call has to make the folder itself.
    const QString pasta = dir.filePath(QStringLiteral("trabalho"));
    const QByteArray m = "Subject: Re: (urgente) a/b\r\n\r\ntexto";
    const MensagemGravadaGed g1 = GravaMensagemGed(pasta, m);
    // The same message again must get a new name, not replace the first file.
    const MensagemGravadaGed g2 = GravaMensagemGed(pasta, m);
    EXPECT_TRUE(g1.erro.isEmpty());
    EXPECT_EQ(QFileInfo(g1.caminho).fileName(), QStringLiteral("Re urgente ab.eml"));
    EXPECT_EQ(QFileInfo(g2.caminho).fileName(), QStringLiteral("Re urgente ab_1_.eml"));
    QFile f(g2.caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file holds the message byte for byte, with its line breaks as they came.
    EXPECT_EQ(f.readAll(), m);
    // A folder that cannot be made.
    QFile bloqueio(dir.filePath(QStringLiteral("arquivo")));
    // A plain file now has the name the parent folder would need, so "arquivo/sub" cannot be
    // created.
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    const MensagemGravadaGed falha = GravaMensagemGed(dir.filePath(QStringLiteral("arquivo/sub")), m);
    EXPECT_EQ(falha.erro, QStringLiteral("Erro ao criar mensagem no disco ") + falha.caminho);
    // Without a working folder nothing is written.
    const MensagemGravadaGed semPasta = GravaMensagemGed(QString(), m);
    EXPECT_EQ(semPasta.erro, QStringLiteral("Erro ao criar mensagem no disco Re urgente ab.eml"));
    // An empty folder joined with a slash would have pointed at the root of the disk.
    EXPECT_FALSE(QFile::exists(QStringLiteral("/Re urgente ab.eml")));
}
