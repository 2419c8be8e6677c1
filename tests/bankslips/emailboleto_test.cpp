// A slip's e-mail on both engines: the configured texts per user and unit,
// the placeholders and the invoice block, the invoice's and the stored
// documents' attachments, the mail window on the payer and the service's
// refusal.
#include "bancosteste.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "bankslips/reports/geraboletopdf.h"
#include "bankslips/rules/emailboleto.h"
#include "bankslips/rules/servicoboletosprograma.h"
#include "bankslips/rules/textosemailboleto.h"
#include "core/serviceregistry.h"
#include "core/services/documentosnfse.h"
#include "core/session.h"
#include "mail/mailhelpers.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace lavrix::bankslips::emailboleto_test {

using bancosteste::u;

// The composed bodies break their lines with a lone carriage return, so the expected texts are
// built with it too.
const QChar CR = QLatin1Char('\r');

// The invoices' attachment routine: the calls it got, and the XML and PDF
// paths it hands back.
class AnexosNFSeEmail final : public core::DocumentosNFSe {
public:
    // One entry per GeraAnexosNFSe call, as invoice and NFS-e number, such as "90/2027123". A call
    // by unit would end in "/unidade", so comparing the entry also checks that flag.
    QStringList chamadas;
    bool GravaXMLNFSe(const QString&, const QString&, const QByteArray&, const QString&, const QString&, const QString&,
                      const QString&) override
    {
        return false;
    }
    bool RecuperaXMLNFSe(const QString&, bool) override { return false; }
    bool VisualizaXMLNFSe(const QString&, const QString&, QPlainTextEdit*, bool) override { return false; }
    void ExportaXMLNFSe(const QString&, const QString&, bool, bool, const QString&) override {}
    bool GeraAnexosNFSe(const QString& nota, const QString& numeroNFSe, QStringList& anexos, bool porUnidade) override
    {
        chamadas << nota + u("/") + numeroNFSe + (porUnidade ? u("/unidade") : QString());
        // Adds to the list it is given, so attachments already there stay in front. The two paths
        // name no real file; a test may compare them but not open them.
        anexos << u("/nfse/") + numeroNFSe + u(".XML") << u("/nfse/") + numeroNFSe + u(".PDF");
        return true;
    }
    void EnviaEmailNFSeOutlook(const QStringList&) override {}
    int GravaRetornoXMLNFSe(const QString&, const QString&) override { return 0; }
};

// Each test starts from one slip, 701, for one receivable of invoice 90, and an environment whose
// PDF and invoice services are recorders. Tests change amb to swap a service or turn an option on.
class EmailBoletoTest : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Both accounts have '01 - Padrão' as their layout while the slip below stores layout 1,
        // which reads back as Entrega. The difference lets the tests tell whether the PDF follows
        // the slip or the account.
        db().execBatch(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
            "b_carteira, b_especietitulo, ger_boleto, layoutImpressao) VALUES "
            "('BRA', 'Bradesco Centro', 'R$', '237', '1234', 5, '98765', 0, '09', 'DM - Duplicata', 1, '01 - Padrão'),"
            "('ITA', 'Itaú Savassi', 'R$', '341', '4321', 0, '12345', 6, '109', 'DM - Duplicata', 1, '01 - Padrão');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES ('C1', 'Cliente Um', 'Cliente Um SA', "
            "'Ativo', 'C');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, Numero_NFSE, rps_NumRPS, protocolo_numero, "
            "Vencimento) VALUES ('90', 'C1', 'Cliente Um SA', 300, 1, '2027123', '55', 'P-9', '2027-03-10 00:00:00');");
        // The manual interest of 10 separates two amounts: {VALORBOLETO} shows R$ 1.234,50, and
        // the standard text adds the interest and shows R$ 1.244,50.
        boleto = db().scalar(u("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, situacao, nome_sacado, cpfcnpj_sacado, "
                               "email_sacado, nosso_numero, num_doc, data_vencimento, valor_boleto, valor_liquido, juros_manual, "
                               "layout_impressao) VALUES ('BRA', 0, 'Cliente Um SA', '12.345.678/0001-90', "
                               "'financeiro@cliente.com.br', '00000000007', '701', :v, 1234.5, 1234.5, 10, 1) "
                               "RETURNING codigo_boleto"),
                             {{u("v"), QDate(2027, 3, 10).startOfDay()}})
                     .toInt();
        // Has to come after the slip's insert, because cpr() takes the slip's code from the boleto
        // field by default. The receivable is then tied to the slip twice, by its own column and
        // by the association row.
        cprBoleto = cpr("701", "90");
        db().exec(u("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) VALUES (:b, :c)"),
                  {{u("b"), boleto}, {u("c"), cprBoleto}});

        amb.usuario = u("ANA");
        amb.nomeFirma = u("Advocacia Exemplo");
        amb.empresa.nome = amb.nomeFirma;
        amb.pastaPrograma = pasta.path();
        amb.nfse = &nfse;
        // Stands for the PDF generator: it notes the layout and account it was called with, writes
        // a minimal file and returns its path. QFile does not create folders, so the open succeeds
        // only if PastaBoletosPDF gives a folder that exists.
        amb.geraPdf = [this](db::Database&, const ConfiguracaoBoleto& c, const QList<int>& ids, bool retornaNome) {
            layoutsPdf << int(c.layoutImpressao);
            contasPdf << c.conta.codigo;
            EXPECT_TRUE(retornaNome);
            const QString arquivo = QDir(PastaBoletosPDF(pasta.path())).filePath(u("Boleto-%1.pdf").arg(ids.value(0)));
            QFile f(arquivo);
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4");
            return Resultado<QString>(arquivo);
        };
    }

    // The default of -1 means the fixture's slip, while 0 stores no slip, for receivables that
    // must be reached another way. A null numnf is stored as NULL, a receivable without invoice.
    int cpr(const char* numdoc, const char* numnf, int codigoBoleto = -1)
    {
        return db().scalar(u("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, Valor, codigo_boleto) "
                             "VALUES (:d, :n, 'C1', 'R', 100, :b) RETURNING Cpr_ident"),
                           {{u("d"), u(numdoc)},
                            {u("n"), numnf ? QVariant(u(numnf)) : QVariant()},
                            {u("b"), codigoBoleto < 0 ? boleto : codigoBoleto}})
            .toInt();
    }

    // An empty user is stored as NULL and stands for everyone, while an empty unit is stored as an
    // empty string. An empty emitente leaves the sender's name to the firm's.
    void configuracao(const char* usuario, const char* unidade, const QString& assunto, const QString& mensagem,
                      const char* emitente = "")
    {
        db().exec(u("INSERT INTO Rirod_EmailConfig (email, usuario_Lavrix, unidade, assunto_boleto, mensagem_boleto, "
                    "nome_emitente) VALUES ('escritorio@exemplo.com.br', :usu, :uni, :a, :m, :e)"),
                  {{u("usu"), *usuario ? QVariant(u(usuario)) : QVariant()},
                   {u("uni"), u(unidade)},
                   {u("a"), assunto},
                   {u("m"), mensagem},
                   {u("e"), u(emitente)}});
    }

    // The XML's content does not matter to these tests; what counts is that a row exists for the
    // invoice, since that decides whether its block is kept.
    void xmlGuardado(const char* nota, const char* nfse)
    {
        db().exec(u("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES (:n, :f, '<CompNfse/>')"),
                  {{u("n"), u(nota)}, {u("f"), u(nfse)}});
    }

    // Version 2 and the nickname 'apelido' are fixed here because the download test checks that
    // both reach the callback.
    int documento(const char* tabela, const QString& codigo, const QString& link, const char* status = "Guardado")
    {
        return db().scalar(u("INSERT INTO Rirod_Ged_Main (Tabela_OR, Codigo_OR, Link, Arq_Versao, Arq_nick, Arq_Status) "
                             "VALUES (:t, :c, :l, 2, 'apelido', :s) RETURNING ID_doc"),
                           {{u("t"), u(tabela)}, {u("c"), codigo}, {u("l"), link}, {u("s"), u(status)}})
            .toInt();
    }

    // Creates the missing folders on the way, so two files of the same name can live side by side
    // in different ones.
    QString arquivo(const char* nome, const char* conteudo)
    {
        const QString p = QDir(pasta.path()).filePath(u(nome));
        QDir().mkpath(QFileInfo(p).path());
        QFile f(p);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
        return p;
    }

    // The three options are, in order, the slip's PDF, the invoice and the stored documents.
    // {false, true, false} therefore asks for the invoice alone.
    Resultado<EmailBoleto> monta(const QString& unidade, OpcoesEmailBoleto o)
    {
        return MontaEmailBoleto(db(), boleto, unidade, o, amb);
    }

    test::ScriptedPrompts prompts;
    QTemporaryDir pasta;
    AnexosNFSeEmail nfse;
    // Declared after pasta and nfse, so it is destroyed before them: it points to nfse, and its
    // download folder lies inside pasta.
    AmbienteEmailBoleto amb;
    QList<int> layoutsPdf;
    QStringList contasPdf;
    int boleto = 0;
    int cprBoleto = 0;
};

TEST_P(EmailBoletoTest, TheTextsComeFromTheUnitsRowsInOrderAndAnEmptyUnitTakesOnlyRowsWithoutUnit)
{
    struct Caso {
        const char* usuario;
        const char* unidade;
        const char* assunto;
        const char* emitente;
    };
    // One row for each mix of user and unit, with subjects that name their row, so the subject
    // found tells which one was chosen.
    configuracao("ANA", "BH", u("A-BH"), u("m"), "Ana BH");
    configuracao("ANA", "", u("A"), u("m"));
    configuracao("", "BH", u("T-BH"), u("m"), "Todos BH");
    configuracao("", "", u("T"), u("m"));
    // The user's own rows come before everyone's, and within them the unit's row before the one
    // without unit. ANA in SP has no row of that unit and gets "A", not the "T" of everyone. Rows
    // without a sender give the firm's name.
    const Caso casos[] = {
        {"ANA", "BH", "A-BH", "Ana BH"}, {"ANA", "", "A", "Advocacia Exemplo"}, {"ANA", "SP", "A", "Advocacia Exemplo"},
        {"ZE", "BH", "T-BH", "Todos BH"}, {"ZE", "", "T", "Advocacia Exemplo"},
    };
    for (const Caso& c : casos) {
        const TextosEmailBoleto t = BuscaTextosEmailBoleto(db(), u(c.usuario), u(c.unidade), u("Advocacia Exemplo"));
        EXPECT_EQ(t.assunto, u(c.assunto)) << c.usuario << "/" << c.unidade;
        EXPECT_EQ(t.emitente, u(c.emitente)) << c.usuario << "/" << c.unidade;
    }
    // The user's row of another unit is not the row without unit.
    db().exec(u("DELETE FROM Rirod_EmailConfig WHERE COALESCE(unidade, '') = '' AND usuario_Lavrix = 'ANA'"));
    EXPECT_EQ(BuscaTextosEmailBoleto(db(), u("ANA"), QString(), u("Firma")).assunto, u("T"));
    db().exec(u("DELETE FROM Rirod_EmailConfig WHERE COALESCE(unidade, '') = ''"));
    // The two BH rows are still there, but an empty unit does not reach them. With no row found
    // even the sender stays empty; the firm's name only fills in for a row that has none.
    const TextosEmailBoleto nada = BuscaTextosEmailBoleto(db(), u("ANA"), QString(), u("Firma"));
    EXPECT_TRUE(nada.assunto.isEmpty() && nada.mensagem.isEmpty() && nada.emitente.isEmpty());
}

TEST_P(EmailBoletoTest, TheCompositionFillsThePlaceholdersAndKeepsOrDropsTheInvoiceBlock)
{
    const QString bloco = u("Prezado {NOMESACADO} ({CPFCNPJSACADO}), boleto {NOSSONUMERO} doc {NUMERODOCUMENTO} de "
                            "{DATAVENCIMENTO}: {VALORBOLETO}.{DADOSNF} NFS-e {NF-NUMERO} RPS {NF-RPS} "
                            "prot {NF-PROTOCOLO}.{/DADOSNF} Att {EMPRESAEMITENTE}");
    // The text up to the invoice block, shared by the cases that keep the block and those that
    // drop it.
    const QString preenchido = u("Prezado Cliente Um SA (12.345.678/0001-90), boleto 00000000007 doc 701 de 10/03/2027: "
                                 "R$ 1.234,50.");
    const QString padrao = u("Segue o boleto em anexo com vencimento 10/03/2027 no valor de : R$ 1.244,50") + CR + CR +
                           u("Sacado : Cliente Um SA  CPF/CNPJ : 12.345.678/0001-90") + CR + CR +
                           u("Nosso número : 00000000007") + CR + CR + u("Nº Documento : 701") + CR + CR;
    // Built from the invoice's own row, so it shows its value of 300 and not the slip's amount.
    const QString padraoNF = u("Segue a NFSe de número 2027123 referente ao RPS ( 55 ) ") + CR + CR +
                             u("Vencimento em 10/03/2027") + CR + CR + u("Valor de R$ 300,00") + CR + CR + CR;
    // Longer than ten thousand characters, to show that dropping the block keeps the whole rest of
    // the text.
    const QString longo(10050, QLatin1Char('x'));
    struct Caso {
        const char* nome;
        const char* unidade;        // of the configuration row and the composition; "-": no row
        QString assunto;
        QString mensagem;
        OpcoesEmailBoleto opcoes;
        bool comXml;
        QString assuntoEsperado;
        QString corpoEsperado;
        int anexosNFSe;             // GeraAnexosNFSe calls
    };
    // With the invoice alone and a block in the text, just the block's content is sent; without a
    // block the standard invoice text takes over. An opening marker without its end leaves the
    // text as typed, placeholders included. Asking for an invoice whose XML is not stored drops
    // the block as if it had not been asked for.
    const Caso casos[] = {
        {"sem configuração", "-", {}, {}, {true, false, false}, false, u("Envio de Boleto"), padrao, 0},
        {"linha de outra unidade", "BH*", u("Outro"), u("Outro"), {true, false, false}, false, u("Envio de Boleto"), padrao, 0},
        {"sem a nota", "", u("Boleto {NOSSONUMERO}{DADOSNF} NF {NF-NUMERO}{/DADOSNF}"), bloco, {true, false, false}, true,
         u("Boleto 00000000007"), preenchido + u(" Att Advocacia Exemplo"), 0},
        {"com a nota e o XML", "", u("Boleto {NOSSONUMERO}{DADOSNF} NF {NF-NUMERO}{/DADOSNF}"), bloco, {true, true, false},
         true, u("Boleto 00000000007 NF 2027123"), preenchido + u(" NFS-e 2027123 RPS 55 prot P-9. Att Advocacia Exemplo"), 1},
        {"bloco no início", "", u("A"), u("{DADOSNF}NF {NF-NUMERO}{/DADOSNF}Resto"), {true, false, false}, true, u("A"),
         u("Resto"), 0},
        {"só a nota, sem bloco", "", u("A"), u("Texto sem bloco"), {false, true, false}, true, u("ENVIO DE NFSe (2027123)"),
         padraoNF, 1},
        {"só a nota, com bloco", "", u("A"), u("Oi {DADOSNF}NF {NF-NUMERO}{/DADOSNF} fim"), {false, true, false}, true,
         u("ENVIO DE NFSe"), u("NF 2027123"), 1},
        {"marcador sem fim", "", u("A {DADOSNF}"), u("Olá {DADOSNF} sem fim {NF-NUMERO}"), {true, false, false}, true,
         u("A {DADOSNF}"), u("Olá {DADOSNF} sem fim {NF-NUMERO}"), 0},
        {"nota sem XML guardado", "", u("A"), u("Oi{DADOSNF} NF {NF-NUMERO}{/DADOSNF}"), {true, true, false}, false, u("A"),
         u("Oi"), 0},
        {"texto longo após o bloco", "", u("A"), u("{DADOSNF}x{/DADOSNF}") + longo, {true, false, false}, false, u("A"),
         longo, 0},
        {"documentos", "", u("A"), u("Oi"), {true, false, true}, false, u("A"),
         u("Oi") + CR + u("Seguem as faturas número: 701 701 "), 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so the rows that choose the texts and the invoice block
        // are cleared first. The slip, its receivable and the invoice stay.
        db().exec(u("DELETE FROM Rirod_EmailConfig"));
        db().exec(u("DELETE FROM Rirod_NFSe_XML"));
        nfse.chamadas.clear();
        // The star in "BH*" marks the case where the row belongs to BH but the mail is composed
        // without a unit. It is removed for the row and never stored.
        const QString unidade = QString::fromUtf8(c.unidade).remove(QLatin1Char('*'));
        // The row of the BH case is given to ANA herself, so the unit is the one thing that keeps
        // it from being used.
        if (unidade != u("-")) configuracao(c.unidade[0] == 'B' ? "ANA" : "", unidade.toUtf8().constData(), c.assunto, c.mensagem);
        if (c.comXml) xmlGuardado("90", "2027123");
        // The slip's receivable belongs to its invoice too: its number comes
        // by both links.
        db().exec(u("DELETE FROM Rirod_Boleto_Assoc WHERE codigo_nf IS NOT NULL"));
        // With this row the receivable is reached both directly and through invoice 90, which is
        // why the expected body lists 701 twice.
        if (c.opcoes.documentos)
            db().exec(u("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, '90')"), {{u("b"), boleto}});
        const Resultado<EmailBoleto> e = monta(c.unidade[0] == 'B' ? QString() : (unidade == u("-") ? QString() : unidade),
                                               c.opcoes);
        ASSERT_TRUE(e.ok()) << e.erro().toStdString();
        EXPECT_EQ(e->assunto, c.assuntoEsperado);
        EXPECT_EQ(e->corpo, c.corpoEsperado);
        EXPECT_EQ(nfse.chamadas.size(), c.anexosNFSe);
        // The slip brings one file and each invoice call two, the XML and the PDF: slip and
        // invoice together give 1 + 2 = 3. The documents case adds none, since nothing is stored
        // for the receivable.
        const int esperados = (c.opcoes.boleto ? 1 : 0) + 2 * c.anexosNFSe;
        EXPECT_EQ(e->anexos.size(), esperados) << e->anexos.join(u(", ")).toStdString();
    }
}

TEST_P(EmailBoletoTest, TheSlipPdfIsMadeAtTheSlipsAccountInItsLayoutAndAFailureRefuses)
{
    const Resultado<EmailBoleto> e = monta(QString(), {true, false, false});
    ASSERT_TRUE(e.ok());
    ASSERT_EQ(e->anexos.size(), 1);
    EXPECT_TRUE(QFileInfo(e->anexos.first()).isFile());
    EXPECT_EQ(layoutsPdf, QList<int>{int(LayoutImpressao::Entrega)});
    // No account was named, so the one stored on the slip is used.
    EXPECT_EQ(contasPdf, QStringList{u("BRA")});
    // Another account when the caller names one.
    ASSERT_TRUE(MontaEmailBoleto(db(), boleto, QString(), {true, false, false}, amb, u("ITA")).ok());
    EXPECT_EQ(contasPdf.last(), u("ITA"));

    // From here on the generator refuses; its message has to come through unchanged instead of a
    // mail without its attachment.
    amb.geraPdf = [](db::Database&, const ConfiguracaoBoleto&, const QList<int>&, bool) {
        return Resultado<QString>::falha(u("Sem PDF"));
    };
    const Resultado<EmailBoleto> falha = monta(QString(), {true, false, false});
    ASSERT_FALSE(falha.ok());
    EXPECT_EQ(falha.erro(), u("Sem PDF"));
    // The message is about the account and not "Sem PDF", so the account is looked up before the
    // generator is asked.
    const Resultado<EmailBoleto> semConta = MontaEmailBoleto(db(), boleto, QString(), {true, false, false}, amb, u("XYZ"));
    ASSERT_FALSE(semConta.ok());
    EXPECT_TRUE(semConta.erro().startsWith(u("Não foi encontrada uma configuração de boleto")));
    // Without the slip nothing of it is asked.
    EXPECT_TRUE(MontaEmailBoleto(db(), boleto + 100, QString(), {true, false, false}, amb).ok());
}

TEST_P(EmailBoletoTest, TheSlipsOwnPdfInItsLayoutIsAttachedAndReadsBack)
{
    // Replaces the recorder with the program's own generator, so this test checks the printed
    // content and not just the call.
    amb.geraPdf = &GeraBoletoPDF;
    const Resultado<EmailBoleto> e = monta(QString(), {true, false, false});
    ASSERT_TRUE(e.ok()) << e.erro().toStdString();
    ASSERT_EQ(e->anexos.size(), 1);
    ASSERT_TRUE(QFileInfo(e->anexos.first()).isFile());
    QProcess p;
    // Needs pdftotext on the path; the "-" sends the text to standard output. If the program
    // cannot start, waitForFinished returns false and the test stops there.
    p.start(u("pdftotext"), {e->anexos.first(), u("-")});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Runs of spaces and line breaks become one space, so the searches do not depend on how the
    // layout spreads the words.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    EXPECT_TRUE(texto.contains(u("Cliente Um SA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(u("1.234,50"))) << texto.toStdString();
    // The slip's own layout, not the account's standard one.
    EXPECT_TRUE(texto.contains(u("Comprovante de Entrega"))) << texto.toStdString();
}

TEST_P(EmailBoletoTest, OnlyTheFirstInvoiceCountsAndAGatewayInvoiceWithoutXmlOrNoInvoiceDropsTheBlock)
{
    const QString texto = u("Oi{DADOSNF} NF {NF-NUMERO}{/DADOSNF}");
    configuracao("", "", u("A"), texto);
    db().exec(u("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Status, Numero_NFSE, rps_NumRPS) "
                "VALUES ('91', 'C1', 50, 1, '2027999', '56')"));
    // Leaves the slip's code at its default, so the slip now has two receivables with different
    // invoices. Both get a stored XML, so nothing but their order can favour 90.
    cpr("702", "91");
    xmlGuardado("90", "2027123");
    xmlGuardado("91", "2027999");
    Resultado<EmailBoleto> e = monta(QString(), {false, true, false});
    ASSERT_TRUE(e.ok());
    // With the invoice alone the body is just the block's content, including the space after the
    // opening marker; the "Oi" before it is left out.
    EXPECT_EQ(e->corpo, u(" NF 2027123"));
    EXPECT_EQ(nfse.chamadas, QStringList{u("90/2027123")});

    // Issued through the gateway: the link but no stored XML.
    db().exec(u("DELETE FROM Rirod_NFSe_XML"));
    // Touches both invoices, so the second cannot step in for the first.
    db().exec(u("UPDATE Rirod_NotaF SET rps_NumRPS = NULL, LinkXMLNotazz = 'https://gateway/nota.xml'"));
    nfse.chamadas.clear();
    e = monta(QString(), {true, true, false});
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e->corpo, u("Oi"));
    EXPECT_TRUE(nfse.chamadas.isEmpty());
    // No invoice of value: the block goes too.
    db().exec(u("UPDATE Rirod_NotaF SET Status = 2"));
    e = monta(QString(), {true, true, false});
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e->corpo, u("Oi"));
    // Without the invoices' service the texts are filled and nothing attached.
    db().exec(u("UPDATE Rirod_NotaF SET Status = 1, rps_NumRPS = '55'"));
    xmlGuardado("90", "2027123");
    amb.nfse = nullptr;
    e = monta(QString(), {false, true, false});
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e->corpo, u(" NF 2027123"));
    EXPECT_TRUE(e->anexos.isEmpty());
}

TEST_P(EmailBoletoTest, StoredDocumentsAreAttachedOnceEachWhetherLinkedOrDownloaded)
{
    const QString cpr = QString::number(cprBoleto);
    // The 0 keeps this receivable off the slip. It is reached only through the association row
    // with invoice 95.
    const int cprNota = this->cpr("703", "95", 0);
    db().exec(u("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, '95')"), {{u("b"), boleto}});
    // Same file name in two folders: attached by path they differ already, but once downloaded
    // they would overwrite each other in a shared folder.
    const QString a = arquivo("ged/a/contrato.pdf", "A");
    const QString b = arquivo("ged/b/contrato.pdf", "B");
    const int docA = documento("CPR", cpr, a);
    const int docB = documento("CPR", QString::number(cprNota), b);
    // Registered but not on disk, so it is skipped when attaching by path. The next one points to
    // a file that exists and is skipped for its status.
    documento("CPR", cpr, QDir(pasta.path()).filePath(u("ged/sumiu.pdf")));
    documento("CPR", cpr, a, "Apagado");
    // An expense document billed on the receivable, one of another table's
    // link with the same code, and one of a cancelled billing.
    const int debite = documento("Debite", u("31"), arquivo("ged/debite.pdf", "D"));
    const int outro = documento("Debite", u("32"), arquivo("ged/outro.pdf", "O"));
    const int cancelado = documento("Debite", u("33"), arquivo("ged/cancelado.pdf", "C"));
    // Tied to the slip by the association row alone. Its document is linked correctly, so the
    // cancelled billing is the one reason left to leave it out.
    const int cprCancelada = this->cpr("704", nullptr, 0);
    db().exec(u("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) VALUES (:b, :c)"),
              {{u("b"), boleto}, {u("c"), cprCancelada}});
    // Three links: the expense document on the receivable, one with the receivable's code but
    // under table 'Debite', and one on the receivable of the cancelled billing. Only the first may
    // be attached.
    db().exec(u("INSERT INTO Rirod_GEDlig (Id_id_doc, Id_tabela_or, Id_codigo_or, Id_id_or) VALUES "
                "(:d, 'CPR', :c, 0), (:o, 'Debite', :c, 0), (:x, 'CPR', :cc, 0)"),
              {{u("d"), debite}, {u("o"), outro}, {u("c"), cpr}, {u("x"), cancelado}, {u("cc"), QString::number(cprCancelada)}});
    db().exec(u("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_Debite, Status_Fatura) VALUES (:c, 31, 'Ativo'), "
                "(:cc, 33, 'Cancelada')"),
              {{u("c"), cprBoleto}, {u("cc"), cprCancelada}});

    QStringList anexos;
    // Expense documents are off until vinculaDocsDebite is set, so the first run finds just the
    // receivables' own documents.
    AnexaDocumentosGEDBoleto(db(), anexos, {boleto}, amb);
    EXPECT_EQ(anexos, (QStringList{a, b}));
    amb.vinculaDocsDebite = true;
    anexos.clear();
    AnexaDocumentosGEDBoleto(db(), anexos, {boleto}, amb);
    // The order follows the receivables: the expense document comes right after the first one's
    // own file and before the file of the invoice's receivable.
    EXPECT_EQ(anexos, (QStringList{a, QDir(pasta.path()).filePath(u("ged/debite.pdf")), b}));

    // Downloaded: one folder of the run, each document under its id, so
    // two of one name both arrive.
    QList<int> baixados;
    amb.gedWebService = true;
    amb.pastaTrabalhoGed = QDir(pasta.path()).filePath(u("trabalho"));
    // Stands for the document server. It writes the document's id as the file's content, so the
    // content can later be compared with the folder's name. It creates no folder, so the one for
    // the target has to exist before the call.
    amb.baixa = [&](int id, int versao, const QString& nick, const QString& alvo) {
        EXPECT_EQ(versao, 2);
        EXPECT_EQ(nick, u("apelido"));
        baixados << id;
        // A failed download leaves that document out and the others go on.
        if (id == debite) return false;
        QFile f(alvo);
        if (!f.open(QIODevice::WriteOnly)) return false;
        f.write(QByteArray::number(id));
        return true;
    };
    anexos.clear();
    AnexaDocumentosGEDBoleto(db(), anexos, {boleto}, amb);
    ASSERT_EQ(anexos.size(), 3);  // the missing file is asked for too, the expense one fails
    for (const QString& p : anexos) {
        EXPECT_TRUE(p.startsWith(QDir(amb.pastaTrabalhoGed).filePath(u("EnvBoleto")))) << p.toStdString();
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The folder's name is the id, and so is the content: each file landed under its own
        // document.
        EXPECT_EQ(QFileInfo(p).dir().dirName(), QString::fromLatin1(f.readAll()));
    }
    EXPECT_EQ(QFileInfo(anexos.at(0)).fileName(), u("contrato.pdf"));
    EXPECT_EQ(QFileInfo(anexos.at(2)).fileName(), u("contrato.pdf"));
    EXPECT_NE(anexos.at(0), anexos.at(2));
    // Counted on the requests and not on the attachments, so a document asked for twice would show
    // even if the second file replaced the first.
    EXPECT_EQ(baixados.count(docA), 1);
    EXPECT_EQ(baixados.count(docB), 1);
    // The run's folder goes with its last holder.
    const QString pastaRun = amb.pastaDownloads->caminho();
    amb.pastaDownloads.reset();
    EXPECT_FALSE(QDir(pastaRun).exists());
}

TEST_P(EmailBoletoTest, TheMailWindowOpensOnThePayerWithTheSubjectAndAttachmentsAndAnEmptyBody)
{
    // The row has no user and no unit while the calls below name BH, so the subject also shows the
    // fallback to the general row.
    configuracao("", "", u("Boleto {NOSSONUMERO}"), u("Corpo configurado"));
    xmlGuardado("90", "2027123");
    QList<mail::PedidoEmail> pedidos;
    // Takes the place of the real window and notes the requests. It refers to the local list, so
    // it is removed again before the checks that can end the test early.
    mail::setTelaEnvioEmail([&](const mail::PedidoEmail& p) { pedidos << p; });
    EnviaBoletoOutlook(db(), boleto, u("BRA"), u(" financeiro@cliente.com.br "), u("BH"), amb);
    // A blank address opens no window and shows a message instead, so one request and one message
    // are expected from the two calls.
    EnviaBoletoOutlook(db(), boleto, u("BRA"), u("  "), u("BH"), amb);
    mail::setTelaEnvioEmail({});
    ASSERT_EQ(pedidos.size(), 1);
    const mail::PedidoEmail& p = pedidos.first();
    EXPECT_EQ(p.destinatario, u("financeiro@cliente.com.br"));
    EXPECT_EQ(p.assunto, u("Boleto 00000000007"));
    // The configured body exists but is not handed to the window; the subject and the attachments
    // are.
    EXPECT_TRUE(p.corpo.isEmpty());
    ASSERT_EQ(p.anexos.size(), 3);
    EXPECT_TRUE(p.anexos.at(0).endsWith(u("Boleto-%1.pdf").arg(boleto)));
    EXPECT_EQ(p.anexos.mid(1), (QStringList{u("/nfse/2027123.XML"), u("/nfse/2027123.PDF")}));
    EXPECT_EQ(p.modulo, u("BoletoCPR"));
    EXPECT_EQ(p.identificacao, QString::number(boleto));
    EXPECT_EQ(p.unidade, u("BH"));
    EXPECT_FALSE(p.automatico);
    EXPECT_EQ(prompts.texts(), QStringList{u("Não foi encontrado o e-mail do sacado !\rFavor colocar o e-mail no boleto !")});
}

TEST_P(EmailBoletoTest, TheServiceComposesOnTheProgramsConnectionAndTellsWhyItCannot)
{
    // The service is reached through core without a connection or a user as arguments, so both
    // have to be set for the whole program first.
    core::setDatabase(db());
    core::session().userCode = u("ANA");
    configuracao("ANA", "", u("Boleto {NUMERODOCUMENTO}"), u("Oi {NOMESACADO}"));
    // A copy, handed out afresh by the function below on each request. Changing it later therefore
    // reaches the next composition without installing the service again.
    AmbienteEmailBoleto modelo = amb;
    auto servico = std::make_shared<ServicoBoletosPrograma>();
    servico->setAmbienteEmail([&] { return modelo; });
    core::installService<core::ServicoBoletos>(servico);
    // Filled beforehand to show that the outputs are replaced: one attachment afterwards means the
    // old entry is gone.
    QString assunto = u("velho"), corpo = u("velho");
    QStringList anexos{u("velho")};
    EXPECT_TRUE(core::MontaEmailBoleto(boleto, QString(), assunto, corpo, anexos, true, false, false));
    EXPECT_EQ(assunto, u("Boleto 701"));
    EXPECT_EQ(corpo, u("Oi Cliente Um SA"));
    EXPECT_EQ(anexos.size(), 1);
    // An empty generator makes the service refuse. It then clears the three outputs, so the caller
    // cannot send the previous mail's texts, and shows the program's usual message.
    modelo.geraPdf = {};
    EXPECT_FALSE(core::MontaEmailBoleto(boleto, QString(), assunto, corpo, anexos, true, false, false));
    EXPECT_TRUE(assunto.isEmpty() && corpo.isEmpty() && anexos.isEmpty());
    EXPECT_EQ(prompts.lastText(), core::notAvailableMessage());
    // Service, session and connection are shared by the whole test program, and the service refers
    // to the local modelo, so all three are undone here. The checks above are EXPECTs, which do
    // not return on failure, so this clean-up is still reached.
    core::installService<core::ServicoBoletos>(nullptr);
    core::session().clear();
    core::setDatabase(db::Database());
}

// TEST_P only defines the bodies; without an instantiation none of the fixture's tests would run.
LAVRIX_INSTANTIATE_DB_TEST(EmailBoletoTest);

} // namespace lavrix::bankslips::emailboleto_test
