// The collection files of Bradesco (237) and Itaú (341) with their number
// series, nosso números given to the receivables and message records, and
// the CNAB 240 collection file of the other banks, on both engines: each
// file read back record by record by the positions of the banks' layouts.
#include "support/dbtest.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/rules/arquivos/remessacobranca237341.h"
#include "bankslips/rules/arquivos/remessacobranca240.h"
#include "platform/db/query.h"

#include <QFile>
#include <QTemporaryDir>

namespace lavrix::bankslips::remessacobranca237341_test {

namespace {
QString u(const char* t) { return QString::fromUtf8(t); }
// The result of parse is dereferenced unchecked, so the text has to be a valid amount, written
// with a decimal point as in "2.50".
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// The file as the bank reads it: CR LF records of one fixed length.
struct Arquivo {
    QStringList linhas;
    int tamanho = 0;
    bool regular = true;
    // Positions count from 1 and both ends belong to the field, as in a layout table: campo(0, 95,
    // 100) becomes mid(94, 6). A record that does not exist reads as an empty string, so a
    // comparison fails without the test crashing.
    QString campo(int linha, int de, int ate) const { return linhas.value(linha).mid(de - 1, ate - de + 1); }
};
// A file that cannot be opened comes back with no records but with regular still true, so a test
// must also check the number or the length of the records.
Arquivo le(const QString& caminho)
{
    Arquivo a;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return a;
    const QByteArray bytes = f.readAll();
    a.regular = bytes.endsWith("\r\n");
    // The split leaves an empty piece after the last line feed; it is skipped so that it does not
    // count as a record.
    for (QByteArray l : bytes.split('\n')) {
        if (l.isEmpty()) continue;
        if (!l.endsWith('\r')) a.regular = false;
        // The last byte goes even when it is not a carriage return. The record is then one
        // character short, but regular is already false by this point.
        l.chop(1);
        if (a.tamanho == 0) a.tamanho = int(l.size());
        if (l.size() != a.tamanho) a.regular = false;
        // Latin-1 turns each byte into one character, so the column positions stay right in
        // records with accented letters. Reading as UTF-8 would shift or damage the fields after
        // an "ã".
        a.linhas << QString::fromLatin1(l);
    }
    return a;
}

const QString kLinha1 = u("Não receber após 30 dias do vencimento, sob pena de protesto");   // 60 characters
const QString kLinha2 = u("Cobrar juros de mora de um por cento ao mes apos o vencimento"); // 61 characters, trimmed below
} // namespace

// Each test saves agreements and receivables, puts titles in the work table, runs grava and then
// reads back both the file and the database. The helpers use fixed values (client, 100.00, due 15
// January 2027), and the expected fields below are built from them.
class RemessaBancos : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The CNAB 240 writer has to be installed before a run can use that layout; the tests of
        // banks 104 and 341 in CNAB 240 depend on this line.
        DefineEscritorCobranca240(EscreveRemessaCobranca240);
        db().execBatch(u("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Cob_endereco, Cob_Bairro, Cob_CEP, "
                         "Cob_Cidade, Cob_UF) VALUES ('12345678000199', 'Cliente', 'João & Filhos Ltda', 'Ativo', 'C', "
                         "'Rua São João, 10', 'Centro', '30130-010', 'Belo Horizonte', 'MG');"));
        envio.carteira = u("09");
        envio.instrucao1 = u("06");
        envio.instrucao2 = u("00");
        // 113 characters, three more than the two fields of 55 in Itaú's record "61" can hold. The
        // As and Bs show where each half lands, and the CCC must not spill into the company's CNPJ
        // that follows at position 347.
        envio.mensagem = QString(55, QLatin1Char('A')) + QString(55, QLatin1Char('B')) + u("CCC");
        envio.ocorrencia = u("01");
        envio.especie = u("Nota Promissória");
        envio.emissaoPapeleta = u("Cliente Emite");
        envio.razaoSocial = u("Escritorio Modelo Advogados");
        envio.cnpj = u("11.222.333/0001-81");
    }

    // Saves the agreement and returns the struct it was saved from. The copy held by the test does
    // not follow later changes of the series in the database; those are read with
    // LeConvenioCobranca.
    ConvenioCobranca convenio(const char* codigo, const char* numero, const char* nossoNumero = "",
                              const char* numeroSeq = "")
    {
        ConvenioCobranca c;
        c.codigo = u(codigo);
        c.numero = u(numero);
        c.nome = u("BANCO ") + u(numero);
        c.agencia = u("1234");
        c.dvAgencia = u("4");
        c.conta = u("12345");
        c.dvConta = u("6");
        c.codigoEmpresa = u("4455");
        c.protesto = 5;
        c.nossoNumero = u(nossoNumero);
        c.numeroSeq = u(numeroSeq);
        GravaConvenioCobranca(db(), c);
        return c;
    }

    // The receivable starts without a nosso número, so any value found there later was put there
    // by the run under test.
    qint64 receber(const char* numdoc)
    {
        return db().scalar(u("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Dt_Vencim) VALUES "
                             "(:n, '12345678000199', 'R', 100, :v) RETURNING Cpr_ident"),
                           {{u("n"), u(numdoc)}, {u("v"), QDate(2027, 1, 15)}})
            .toLongLong();
    }

    // A title of the receivable (or, with receberes, a grouped row of them).
    qint64 titulo(const char* banco, const char* numdoc, qint64 cpr, const char* conta = "",
                  const QList<qint64>& receberes = {}, const char* numeroBanco = "")
    {
        TituloCobranca t;
        // A list of receivables makes the row a grouped one of type FAT; without it the row is a
        // single DM tied to its receivable by cprIdent.
        t.tipoDoc = receberes.isEmpty() ? u("DM") : u("FAT");
        t.numDoc = u(numdoc);
        t.cliente = u("12345678000199");
        t.valor = reais("100.00");
        t.valorOr = reais("100.00");
        t.codRemessa = u("01");
        t.dtAceite = QDate(2026, 12, 1);
        t.dtVencim = QDate(2027, 1, 15);
        t.banco = u(banco);
        t.conta = u(conta);
        t.numeroBanco = u(numeroBanco);
        t.cprIdent = cpr;
        return InsereTituloCobranca(db(), t, receberes);
    }

    // The name can be changed so that a second run in one test writes beside the first file and
    // not over it.
    Resultado<RemessaCobrancaGravada> grava(const ConvenioCobranca& c, const char* nome = "remessa.rem")
    {
        return GravaRemessaCobrancaConvenio(db(), c, envio, pasta.filePath(u(nome)), relogio);
    }

    QString nossoNumeroReceber(qint64 cpr)
    {
        return db().scalar(u("SELECT nossonumero FROM Rirod_ContaPR WHERE Cpr_ident = :i"), {{u("i"), cpr}}).toString();
    }
    QString numeroBancoTitulo(qint64 id)
    {
        return db().scalar(u("SELECT NumeroBanco FROM CobrTemp WHERE Id = :i"), {{u("i"), id}}).toString().trimmed();
    }

    EnvioCobranca envio;
    QTemporaryDir pasta;
    // The fixed date is what the header fields are compared with: 301226 in the 400 layouts and
    // 30122026 in CNAB 240.
    core::ManualClock relogio{QDateTime(QDate(2026, 12, 30), QTime(10, 0))};
};

TEST_P(RemessaBancos, BradescoTakesTheSeriesWritesTheMessageOfItsOwnAgreementAndKeepsTheNumber)
{
    // Both series hold the last number used, so this run must take 42 for the title and 10 for the
    // file.
    const ConvenioCobranca c = convenio("BRA1", "237", "00000000041", "0000009");
    // A second agreement of the same bank, with an empty series and its own message. It must
    // neither lend its text to the file nor have its series moved by the run.
    convenio("BRA2", "237");
    InsereMensagemConvenio(db(), u("BRA1"), kLinha1);
    // The spaces around the text are there to be trimmed: the flow expected below joins the lines
    // with exactly one space.
    InsereMensagemConvenio(db(), u("BRA1"), u("  ") + kLinha2.left(60) + u(" "));
    InsereMensagemConvenio(db(), u("BRA2"), u("outra mensagem"));
    envio.multa = reais("2.50");
    const qint64 cpr = receber("77");
    const qint64 id = titulo("237", "77", cpr);

    const auto g = grava(c);
    ASSERT_TRUE(g.ok()) << g.erro().toStdString();
    const Arquivo f = le(g->caminho);
    ASSERT_TRUE(f.regular);
    ASSERT_EQ(f.tamanho, 400);
    ASSERT_EQ(f.linhas.size(), 4);
    EXPECT_EQ(f.campo(0, 1, 26), u("01REMESSA01COBRANCA       "));
    EXPECT_EQ(f.campo(0, 27, 46), u("00000000000000004455"));
    EXPECT_EQ(f.campo(0, 77, 94), u("237BRADESCO       "));
    EXPECT_EQ(f.campo(0, 95, 100), u("301226"));
    EXPECT_EQ(f.campo(0, 109, 117), u("MX0000010"));
    EXPECT_EQ(f.campo(1, 1, 1), u("1"));
    // Carteira in 3, agency in 5, account in 7 and its digit, each filled with zeros on the left:
    // 009, 01234, 0012345, 6.
    EXPECT_EQ(f.campo(1, 22, 37), u("0090123400123456"));
    // The 2 marks a fine in percent and 0250 is the 2.50 with two decimals. Without a fine all
    // five positions are zeros, as the next test checks.
    EXPECT_EQ(f.campo(1, 66, 70), u("20250"));
    // The eleven digits of the series and the check digit. Over carteira 09 and the number, with
    // weights 2 to 7 from the right, 2×2 + 4×3 + 9×7 = 79; the remainder by 11 is 2 and 11 - 2 =
    // 9.
    EXPECT_EQ(f.campo(1, 71, 82), u("000000000429"));
    EXPECT_EQ(f.campo(1, 93, 94), u("2N"));
    EXPECT_EQ(f.campo(1, 109, 120), u("0177        "));
    // Due date in six digits, then the value in cents over 13 positions: 100.00 becomes
    // 0000000010000.
    EXPECT_EQ(f.campo(1, 121, 139), u("1501270000000010000"));
    EXPECT_EQ(f.campo(1, 148, 150), u("02N"));
    EXPECT_EQ(f.campo(1, 219, 234), u("0212345678000199"));
    EXPECT_EQ(f.campo(1, 275, 314), u("Rua São João, 10 Centro").leftJustified(40));
    EXPECT_EQ(f.campo(1, 327, 334), u("30130010"));

    // Only BRA1's lines, accents replaced, flowed into four lines of 80.
    const QString l1 = u("NAO RECEBER APOS 30 DIAS DO VENCIMENTO, SOB PENA DE PROTESTO");
    const QString l2 = kLinha2.left(60).toUpper();
    EXPECT_EQ(f.campo(2, 1, 1), u("2"));
    // The first line has 60 characters, so the joining space and 19 characters of the second fill
    // the 80. The text is cut at the column, not at a word, and the other 41 go on in the next
    // line.
    EXPECT_EQ(f.campo(2, 2, 81), l1 + u(" ") + l2.left(19));
    EXPECT_EQ(f.campo(2, 82, 161), (l2.mid(19) + u(" ")).leftJustified(80));
    EXPECT_EQ(f.campo(2, 162, 321), QString(160, QLatin1Char(' ')));
    // The message record repeats the account key and the nosso número of record 1, positions 22 to
    // 37 and 71 to 82, which ties it to its title.
    EXPECT_EQ(f.campo(2, 367, 394), u("0090123400123456000000000429"));
    EXPECT_FALSE(f.linhas.join(QString()).contains(u("OUTRA")));
    EXPECT_EQ(f.campo(3, 1, 1), u("9"));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.campo(i, 395, 400), QString::number(i + 1).rightJustified(6, u'0'));

    const auto lido = LeConvenioCobranca(db(), u("BRA1"));
    EXPECT_EQ(lido->nossoNumero, u("00000000042"));
    EXPECT_EQ(lido->numeroSeq, u("0000010"));
    EXPECT_EQ(LeConvenioCobranca(db(), u("BRA2"))->nossoNumero, QString());
    EXPECT_EQ(nossoNumeroReceber(cpr), u("00000000042"));
    // The series, the receivable and the work row all keep the number without its check digit; the
    // 9 is found only in the file.
    EXPECT_EQ(numeroBancoTitulo(id), u("00000000042"));

    // Written again before the confirmation: the same number, the next file sequence.
    const auto outra = grava(c, "outra.rem");
    ASSERT_TRUE(outra.ok()) << outra.erro().toStdString();
    const Arquivo f2 = le(outra->caminho);
    // The struct c still says 0000009, which would give 10 again. Getting 11 shows that the run
    // reads the series from the saved agreement.
    EXPECT_EQ(f2.campo(0, 111, 117), u("0000011"));
    // The work row already has its number from the first run, so no new one is drawn and the
    // series stays at 42.
    EXPECT_EQ(f2.campo(1, 71, 82), u("000000000429"));
    EXPECT_EQ(LeConvenioCobranca(db(), u("BRA1"))->nossoNumero, u("00000000042"));
}

TEST_P(RemessaBancos, BradescoWithoutLinesAndAGroupedRowGivesTheNumberToTheRecordedReceivables)
{
    const ConvenioCobranca c = convenio("BRA1", "237");
    const qint64 a = receber("1");
    const qint64 b = receber("2");
    const qint64 fora = receber("3");
    // A grouped row has no document number and no receivable of its own; a and b are reached only
    // through the list, and fora is left out to show that nothing else is touched.
    titulo("237", "", 0, "", {a, b});

    const auto g = grava(c);
    ASSERT_TRUE(g.ok()) << g.erro().toStdString();
    const Arquivo f = le(g->caminho);
    // Header, title and trailer: an agreement without message lines gets no record "2" at all, not
    // a blank one.
    ASSERT_EQ(f.linhas.size(), 3);
    EXPECT_EQ(f.campo(0, 111, 117), u("0000001"));
    EXPECT_EQ(f.campo(1, 66, 70), u("00000"));
    EXPECT_EQ(f.campo(1, 71, 81), u("00000000001"));
    EXPECT_EQ(f.campo(1, 111, 120), u("0000000001"));
    EXPECT_EQ(f.campo(2, 1, 1), u("9"));
    EXPECT_EQ(f.campo(2, 395, 400), u("000003"));
    // One title stands for both receivables, so they share one number and the series is drawn
    // once.
    EXPECT_EQ(nossoNumeroReceber(a), u("00000000001"));
    EXPECT_EQ(nossoNumeroReceber(b), u("00000000001"));
    EXPECT_EQ(nossoNumeroReceber(fora), QString());
}

TEST_P(RemessaBancos, ItauDirectCollectionWithItsMessagesAndTheOrdinaryRecord)
{
    const ConvenioCobranca c = convenio("ITA1", "341", "00000100");
    for (const char* m : {"Primeira linha", "Segunda linha", "Terceira linha"})
        InsereMensagemConvenio(db(), u("ITA1"), u(m));
    const qint64 r1 = receber("11");
    const qint64 r2 = receber("12");
    const qint64 t1 = titulo("341", "11", r1);
    titulo("341", "12", r2);
    // Carteira 173 is one of direct collection, which selects the "61" and "62" records and
    // numbers drawn from the series.
    envio.carteira = u("173");

    const auto g = grava(c);
    ASSERT_TRUE(g.ok()) << g.erro().toStdString();
    const Arquivo f = le(g->caminho);
    ASSERT_TRUE(f.regular);
    // Header, a pair "61" and "62" for each of the two titles, and the trailer: 1 + 2 × 2 + 1. The
    // message record is repeated after every title, hence the loop over records 1 and 3.
    ASSERT_EQ(f.linhas.size(), 6);
    EXPECT_EQ(f.campo(0, 1, 46), u("01REMESSA01COBRANCA       123400123456        "));
    EXPECT_EQ(f.campo(0, 77, 94), u("341BANCO ITAU SA  "));
    for (int i : {1, 3}) {
        EXPECT_EQ(f.campo(i, 1, 17), u("61123400123456173"));
        EXPECT_EQ(f.campo(i, 27, 31), u("0R$  "));
        EXPECT_EQ(f.campo(i, 237, 291), QString(55, QLatin1Char('A')));
        EXPECT_EQ(f.campo(i, 292, 346), QString(55, QLatin1Char('B')));
        EXPECT_EQ(f.campo(i, 347, 363), u("02011222333000181"));
        EXPECT_EQ(f.campo(i + 1, 1, 2), u("62"));
        EXPECT_EQ(f.campo(i + 1, 3, 71), u("Primeira linha").leftJustified(69));
        // Record "62" has five lines of 69 positions from column 3. The third starts at 3 + 2 × 69
        // = 141, and the two unused ones are the 138 blanks up to 347.
        EXPECT_EQ(f.campo(i + 1, 141, 209), u("Terceira linha").leftJustified(69));
        EXPECT_EQ(f.campo(i + 1, 210, 347), QString(138, QLatin1Char(' ')));
    }
    // Eight digits and a check digit by modulo 10 over agency, account, carteira and number. With
    // weights 2 and 1 alternating from the right, 1234 12345 173 00000101 adds up to 56, so 4; the
    // next number gives 58, so 2.
    EXPECT_EQ(f.campo(1, 18, 26), u("000001014"));
    EXPECT_EQ(f.campo(3, 18, 26), u("000001022"));
    // The document number is aligned to the right in ten positions before the due date; that width
    // is the limit the refusal test below runs into.
    EXPECT_EQ(f.campo(1, 45, 62), u("        11150127") + u("02"));
    EXPECT_EQ(f.campo(1, 87, 116), u("Joao & Filhos Ltda").leftJustified(30));
    EXPECT_EQ(f.campo(5, 1, 1), u("9"));
    EXPECT_EQ(f.campo(5, 395, 400), u("000006"));
    EXPECT_EQ(LeConvenioCobranca(db(), u("ITA1"))->nossoNumero, u("00000102"));
    EXPECT_EQ(nossoNumeroReceber(r1), u("00000101"));
    EXPECT_EQ(nossoNumeroReceber(r2), u("00000102"));
    EXPECT_EQ(numeroBancoTitulo(t1), u("00000101"));

    // An ordinary carteira: record "102" with the row's number; the series still moves on.
    ApagaTitulosCobranca(db(), u("341"));
    const qint64 r3 = receber("13");
    titulo("341", "13", r3, "", {}, "12345678");
    envio.carteira = u("109");
    const auto o = grava(c, "ordinaria.rem");
    ASSERT_TRUE(o.ok()) << o.erro().toStdString();
    const Arquivo fo = le(o->caminho);
    ASSERT_EQ(fo.linhas.size(), 3);
    EXPECT_EQ(fo.campo(1, 1, 3), u("102"));
    EXPECT_EQ(fo.campo(1, 63, 70), u("12345678"));
    EXPECT_EQ(fo.campo(1, 84, 86), u("109"));
    EXPECT_EQ(fo.campo(1, 108, 110), u("I01"));
    EXPECT_EQ(fo.campo(1, 386, 393), u("15012705"));
    // The file carries the row's own 12345678, yet the series advances from 102 to 103. The
    // receivable is not given that number, as the next line checks.
    EXPECT_EQ(LeConvenioCobranca(db(), u("ITA1"))->nossoNumero, u("00000103"));
    EXPECT_EQ(nossoNumeroReceber(r3), QString());
}

// The first title is good and the second is refused, so numbers already worked out for the first
// must not remain anywhere: series, receivable, work row or disk.
TEST_P(RemessaBancos, AStoppedRunLeavesSeriesReceivablesAndWorkRowsAsTheyWere)
{
    const ConvenioCobranca c = convenio("ITA1", "341", "00000100");
    const qint64 r1 = receber("21");
    const qint64 r2 = receber("22");
    const qint64 t1 = titulo("341", "0021", r1);
    // Eleven digits do not fit the ten of the record "61": refused, not cut.
    titulo("341", "12345678901", r2);
    envio.carteira = u("173");

    const auto g = grava(c);
    ASSERT_FALSE(g.ok());
    EXPECT_TRUE(g.erro().contains(u("mais de dez dígitos"))) << g.erro().toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath(u("remessa.rem"))));
    EXPECT_EQ(LeConvenioCobranca(db(), u("ITA1"))->nossoNumero, u("00000100"));
    EXPECT_EQ(nossoNumeroReceber(r1), QString());
    EXPECT_EQ(numeroBancoTitulo(t1), QString());
}

TEST_P(RemessaBancos, Cnab240NumbersItsRecordsAndFollowsTheTitlesAgreement)
{
    ConvenioCobranca c = convenio("CEF1", "104");
    c.tipoCob = 2; // Caucionada
    c.protesto = 0;
    // The agreement was already saved by the helper; it is saved again because the run looks up
    // the title's agreement by its code in the database.
    GravaConvenioCobranca(db(), c);
    titulo("104", "31", receber("31"), "CEF1", {}, "555");

    const auto g = grava(c);
    ASSERT_TRUE(g.ok()) << g.erro().toStdString();
    const Arquivo f = le(g->caminho);
    ASSERT_TRUE(f.regular);
    ASSERT_EQ(f.tamanho, 240);
    // File header, lot header, segments P and Q of the one title, lot trailer and file trailer.
    ASSERT_EQ(f.linhas.size(), 6);
    EXPECT_EQ(f.campo(0, 1, 8), u("10400000"));
    EXPECT_EQ(f.campo(0, 143, 151), u("130122026"));
    EXPECT_EQ(f.campo(0, 158, 166), u("000001030"));
    EXPECT_EQ(f.campo(1, 1, 18), u("10400011R0100020 2"));
    EXPECT_EQ(f.campo(2, 1, 15), u("1040001300001P "));
    // The row's number filled to 20 positions, then the code 3 that goes with tipoCob 2; the
    // agreement of the next test, which leaves tipoCob alone, gives 1.
    EXPECT_EQ(f.campo(2, 38, 58), u("000000000000000005553"));
    EXPECT_EQ(f.campo(2, 107, 108), u("02"));
    // Zero protest days give code 3 with 00. Five days give code 2 with 05, as the next test
    // shows.
    EXPECT_EQ(f.campo(2, 221, 223), u("300"));
    EXPECT_EQ(f.campo(3, 1, 15), u("1040001300002Q "));
    EXPECT_EQ(f.campo(3, 34, 73), u("JOAO E FILHOS LTDA").leftJustified(40));
    EXPECT_EQ(f.campo(3, 74, 113), u("RUA SAO JOAO, 10").leftJustified(40));
    EXPECT_EQ(f.campo(3, 129, 136), u("30130010"));
    EXPECT_EQ(f.campo(4, 1, 8), u("10400015"));
    // The lot counts its own header and trailer with the two segments, 4 in all, while the file
    // trailer counts one lot and all 6 records.
    EXPECT_EQ(f.campo(4, 18, 23), u("000004"));
    EXPECT_EQ(f.campo(5, 1, 8), u("10499999"));
    EXPECT_EQ(f.campo(5, 18, 29), u("000001000006"));
}

TEST_P(RemessaBancos, Cnab240OfThreeTitlesProtestDaysForcedItauAndTheRefusals)
{
    ConvenioCobranca c = convenio("ITA2", "341");
    // Left at the normal setting, bank 341 would get its 400 layout; the forced setting sends it
    // to the CNAB 240 writer.
    envio.padrao = PadraoEnvioCobranca::ForcarCnab240;
    for (const char* n : {"41", "42", "43"}) titulo("341", n, receber(n), "ITA2", {}, "9");

    const auto g = grava(c);
    ASSERT_TRUE(g.ok()) << g.erro().toStdString();
    const Arquivo f = le(g->caminho);
    ASSERT_EQ(f.linhas.size(), 10);
    for (int k = 1; k <= 3; ++k) {
        // Numbering runs on through the lot and does not restart per title: for k = 3 the P is
        // record 6 with number 5 and the Q is record 7 with number 6.
        EXPECT_EQ(f.campo(2 * k, 9, 14), QString::number(2 * k - 1).rightJustified(5, u'0') + u("P"));
        EXPECT_EQ(f.campo(2 * k + 1, 9, 14), QString::number(2 * k).rightJustified(5, u'0') + u("Q"));
        EXPECT_EQ(f.campo(2 * k, 58, 58), u("1"));
        EXPECT_EQ(f.campo(2 * k, 107, 108), u("01"));
        EXPECT_EQ(f.campo(2 * k, 221, 223), u("205"));
    }
    EXPECT_EQ(f.campo(8, 18, 23), u("000008"));
    EXPECT_EQ(f.campo(9, 24, 29), u("000010"));

    // A row whose agreement is gone, and a number longer than its 20 positions.
    ApagaTitulosCobranca(db(), u("341"));
    // No agreement has the code SUMIU, so the row cannot be resolved although the agreement passed
    // to the run is valid.
    titulo("341", "44", receber("44"), "SUMIU", {}, "9");
    const auto semConvenio = grava(c, "sem.rem");
    ASSERT_FALSE(semConvenio.ok());
    EXPECT_EQ(semConvenio.erro(), MensagemConvenioInconsistente());
    ApagaTitulosCobranca(db(), u("341"));
    titulo("341", "45", receber("45"), "ITA2", {}, "123456789012345678901");
    const auto longo = grava(c, "longo.rem");
    ASSERT_FALSE(longo.ok());
    EXPECT_TRUE(longo.erro().contains(u("Nosso número"))) << longo.erro().toStdString();
    EXPECT_FALSE(QFile::exists(pasta.filePath(u("longo.rem"))));
}

TEST(LinhasMensagemBradesco, FlowAndCases)
{
    EXPECT_TRUE(LinhasMensagemBradesco({}).isEmpty());
    EXPECT_TRUE(LinhasMensagemBradesco({u("   "), QString()}).isEmpty());
    const QStringList um = LinhasMensagemBradesco({u("ção & ª")});
    ASSERT_EQ(um.size(), 4);
    // Accents and the ordinal sign lose their marks, "&" becomes E and letters go to upper case;
    // even a short text fills four lines of 80.
    EXPECT_EQ(um[0], u("CAO E A ").leftJustified(80));
    const QStringList longo = LinhasMensagemBradesco({QString(400, QLatin1Char('x'))});
    // Four lines of 80 hold 320 characters; the 80 beyond them are dropped without an error.
    EXPECT_EQ(longo.join(QString()), QString(320, QLatin1Char('X')));

    struct Caso {
        const char* atual;
        int largura;
        const char* proximo;
    };
    // A null proximo means that no number may come back: 99999999 would need a ninth digit in a
    // width of 8, and A1 is not a number. An empty series starts at 1.
    for (const Caso& k : {Caso{"", 7, "0000001"}, Caso{"0000009", 7, "0000010"}, Caso{"00000000041", 11, "00000000042"},
                          Caso{"99999999", 8, nullptr}, Caso{"A1", 8, nullptr}}) {
        const auto p = ProximoNumeroSerie(u(k.atual), k.largura);
        if (k.proximo)
            EXPECT_EQ(p.value_or(QString()), u(k.proximo)) << k.atual;
        else
            EXPECT_FALSE(p.has_value()) << k.atual;
    }
    EXPECT_EQ(CodigoEspecieTitulo(u("Outros")), u("99"));
    EXPECT_EQ(CodigoEspecieTitulo(QString()), u("01"));
    EXPECT_TRUE(CarteiraCobrancaDiretaItau(u(" 196 ")));
    EXPECT_FALSE(CarteiraCobrancaDiretaItau(u("109")));
}

LAVRIX_INSTANTIATE_DB_TEST(RemessaBancos);

} // namespace lavrix::bankslips::remessacobranca237341_test
