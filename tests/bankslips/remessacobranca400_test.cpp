// The collection remittance of the older road on both engines: the titles
// of the work table written for an agreement of banks 001, 231, 291, 347 and
// 424, the file read back line by line by the positions of the banks'
// layouts, the bank 001 numbers kept in the work table, the layout choice,
// and the refusals that leave nothing written.
#include "support/dbtest.h"

#include "bankslips/data/conveniocobrancadados.h"
#include "bankslips/rules/arquivos/remessacobranca400.h"
#include "platform/db/query.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace lavrix::bankslips::remessacobranca400_test {

namespace {
QString u(const char* t) { return QString::fromUtf8(t); }
Currency reais(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }

// The file as the bank reads it: CR LF records of a fixed length.
struct ArquivoLido {
    QStringList linhas;
    bool finaisCrLf = true;
    // Positions de..ate (1-based, inclusive) of a record.
    QString campo(int linha, int de, int ate) const { return linhas.value(linha).mid(de - 1, ate - de + 1); }
};
ArquivoLido le(const QString& caminho)
{
    ArquivoLido a;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return a;
    const QByteArray bytes = f.readAll();
    a.finaisCrLf = bytes.endsWith("\r\n");
    for (const QByteArray& l : bytes.split('\n')) {
        if (l.isEmpty()) continue;
        if (!l.endsWith('\r')) a.finaisCrLf = false;
        // Only a real carriage return is cut off, so a text without one is read back whole. The
        // refusal test relies on this when it compares the old file with "anterior".
        a.linhas << QString::fromLatin1(l.chopped(l.endsWith('\r') ? 1 : 0));
    }
    return a;
}

// Modulo 11 with the weights 7, 8, 9, 2, 3 ... 9 left to right over 11 digits.
QString dvProprio(const QString& t)
{
    // A second calculation, apart from the function under test. Eleven digits are read, so shorter
    // text must not come here. For 98765432109 the products add up to 348, 348 mod 11 is 7 and the
    // digit is "7"; a remainder of 10 becomes "X".
    static const int pesos[] = {7, 8, 9, 2, 3, 4, 5, 6, 7, 8, 9};
    int soma = 0;
    for (int i = 0; i < 11; ++i) soma += t.at(i).digitValue() * pesos[i];
    const int r = soma % 11;
    return r == 10 ? u("X") : QString::number(r);
}
} // namespace

// The work table decides what goes into a file: titulo fills it, grava writes the titles of the
// agreement's bank, and the tests read back the file and the rows. The agreement's terms (5
// protest days, 3 discount days, 3 % mora) are the source of many expected fields.
class RemessaCobranca : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The two clients differ on purpose: a CNPJ of 14 digits with a full address, and a CPF of
        // 11 digits with no address, which shows how a missing CEP is written.
        db().execBatch(u("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, Cob_endereco, Cob_Bairro, Cob_CEP, "
                         "Cob_Cidade, Cob_UF) VALUES ('12345678000199', 'Cliente', 'Cliente Um SA', 'Ativo', 'C', "
                         "'Rua A, 10', 'Centro', '30130-010', 'Belo Horizonte', 'MG');"
                         "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF) VALUES "
                         "('11122233344', 'Sem CEP', 'Sem Cep', 'Ativo', 'C');"));
        envio.carteira = u("17");
        envio.instrucao1 = u("06");
        envio.instrucao2 = u("00");
        envio.mensagem = u("Nao receber apos o vencimento");
        envio.convenio = u("1234567");
        envio.razaoSocial = u("Escritorio Modelo Advogados");
        envio.cnpj = u("11.222.333/0001-81");
    }

    // The code is derived from the bank number, so a second call for the same bank saves under the
    // same code and does not add an agreement. A test that wants two of one bank has to change the
    // code itself.
    ConvenioCobranca convenio(const char* numero, const char* conta = "12345678", const char* agencia = "123")
    {
        ConvenioCobranca c;
        c.codigo = u("CONV") + u(numero);
        c.numero = u(numero);
        c.nome = u("BANCO ") + u(numero);
        c.agencia = u(agencia);
        c.dvAgencia = u("4");
        c.conta = u(conta);
        c.dvConta = u("5");
        c.bordero = 12;
        c.protesto = 5;
        // These are days before the due date, not a rate: for a title due on 15 January the
        // discount ends on the 12th. The rate comes with the title.
        c.desconto = 3;
        c.mora = reais("3");
        GravaConvenioCobranca(db(), c);
        return c;
    }

    qint64 titulo(const char* banco, const char* numdoc, const char* cliente, const char* valor,
                  const char* desconto = "0", const char* ocorrencia = "01", const char* original = nullptr)
    {
        TituloCobranca t;
        t.tipoDoc = u("DM");
        t.numDoc = u(numdoc);
        t.cliente = u(cliente);
        t.valor = reais(valor);
        // Without an original value both amounts are equal and there is no abatement. A higher
        // original makes the difference the abatement: 100.00 against 80.00 gives 20.00.
        t.valorOr = reais(original ? original : valor);
        t.desconto = reais(desconto);
        t.codRemessa = u(ocorrencia);
        t.dtAceite = QDate(2026, 12, 1);
        t.dtVencim = QDate(2027, 1, 15);
        t.banco = u(banco);
        // The document number has to be numeric here, since it gives each title its own receivable
        // ident: "7" becomes 107.
        t.cprIdent = 100 + QString::fromLatin1(numdoc).toInt();
        return InsereTituloCobranca(db(), t);
    }

    Resultado<RemessaCobrancaGravada> grava(const ConvenioCobranca& c)
    {
        // The path is the same for every call, so a second run in one test meets the file of the
        // first.
        return GravaRemessaCobrancaConvenio(db(), c, envio, pasta.filePath(u("remessa.rem")), relogio);
    }

    EnvioCobranca envio;
    QTemporaryDir pasta;
    core::ManualClock relogio{QDateTime(QDate(2026, 12, 30), QTime(10, 0))};
};

TEST_P(RemessaCobranca, Bank001NumbersItsRecordsAndComposesTheNossoNumeroOfEachTitle)
{
    const ConvenioCobranca c = convenio("001");
    const qint64 a = titulo("001", "1", "12345678000199", "1000.00");
    const qint64 b = titulo("001", "2", "11122233344", "250.00", "10");
    titulo("237", "3", "11122233344", "9.00");  // another bank's title stays out
    const auto g = grava(c);
    ASSERT_TRUE(g.ok()) << g.erro().toStdString();
    // The bank in three digits and the borderô of the agreement in five: 001 and 00012.
    EXPECT_EQ(g->bordero, u("00100012"));
    const ArquivoLido f = le(g->caminho);
    ASSERT_EQ(f.linhas.size(), 4);
    EXPECT_TRUE(f.finaisCrLf);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(f.linhas[i].size(), 400);
        // Every record, header and trailer included, carries its place in the file, counted from
        // 1, in the last six positions.
        EXPECT_EQ(f.campo(i, 395, 400), QString::number(i + 1).rightJustified(6, QLatin1Char('0')));
    }
    // Header.
    EXPECT_EQ(f.campo(0, 1, 19), u("01REMESSA01COBRANCA"));
    // Agency and account are filled with zeros to 4 and 8 positions. Position 31 between them is
    // not compared here.
    EXPECT_EQ(f.campo(0, 27, 30), u("0123"));
    EXPECT_EQ(f.campo(0, 32, 39), u("12345678"));
    EXPECT_EQ(f.campo(0, 77, 79), u("001"));
    EXPECT_EQ(f.campo(0, 95, 100), u("301226"));
    EXPECT_EQ(f.campo(0, 101, 107), u("0000012"));
    EXPECT_EQ(f.campo(0, 130, 136), u("1234567"));
    // The nosso números: convênio, borderô in 6, title counters 1 and 3, check digit.
    const QString n1 = u("1234567") + u("000012") + u("001") + dvProprio(u("123456700001"));
    // Seven, six and three digits and the check digit make the 17 positions 64 to 80. The weighted
    // sum over 12345670000 is 7 + 16 + 27 + 8 + 15 + 24 + 35 = 132, a multiple of 11, so the digit
    // is 0 and the first number reads 12345670000120010.
    const QString n3 = u("1234567") + u("000012") + u("003") + dvProprio(u("123456700003"));
    EXPECT_EQ(f.campo(1, 64, 80), n1);
    EXPECT_EQ(f.campo(2, 64, 80), n3);
    // The number must also be kept in the work row, equal to the one in the file, check digit
    // included.
    EXPECT_EQ(db().scalar(u("SELECT NumeroBanco FROM CobrTemp WHERE Id = :i"), {{u("i"), a}}).toString(), n1);
    EXPECT_EQ(db().scalar(u("SELECT NumeroBanco FROM CobrTemp WHERE Id = :i"), {{u("i"), b}}).toString(), n3);
    // Detail of the first title: company, carteira, values and payer.
    EXPECT_EQ(f.campo(1, 1, 1), u("7"));
    EXPECT_EQ(f.campo(1, 2, 3), u("02"));
    // The CNPJ was given with dots, slash and dash; only its 14 digits go into the record, after
    // the type 02.
    EXPECT_EQ(f.campo(1, 4, 17), u("11222333000181"));
    EXPECT_EQ(f.campo(1, 89, 91), u("AI "));
    // Carteira 17 and occurrence 01, side by side.
    EXPECT_EQ(f.campo(1, 107, 110), u("1701"));
    EXPECT_EQ(f.campo(1, 111, 120), u("1         "));
    EXPECT_EQ(f.campo(1, 121, 126), u("150127"));
    EXPECT_EQ(f.campo(1, 127, 139), u("0000000100000"));
    EXPECT_EQ(f.campo(1, 150, 156), u("N011226"));
    // The mora is written as an amount per day: 3 % of 1 000,00 is 30,00 a month, a thirtieth of
    // that is 1,00, or 100 cents.
    EXPECT_EQ(f.campo(1, 161, 173), u("0000000000100"));  // 3 % a month on 1 000,00
    // With no discount the limit date is zeros as well, although the agreement has its three days.
    EXPECT_EQ(f.campo(1, 174, 192), u("000000") + QString(13, QLatin1Char('0')));  // no discount
    EXPECT_EQ(f.campo(1, 219, 234), u("0212345678000199"));
    EXPECT_EQ(f.campo(1, 235, 271), u("Cliente Um SA").leftJustified(37));
    EXPECT_EQ(f.campo(1, 327, 334), u("30130010"));
    EXPECT_EQ(f.campo(1, 392, 393), u("5 "));  // protest days under instruction 06
    // The second: a 10 % discount until three days before the due date, no CEP.
    EXPECT_EQ(f.campo(2, 174, 179), u("120127"));
    // The rate of 10 turns into an amount, 10 % of 250,00 = 25,00, written as 2500 cents.
    EXPECT_EQ(f.campo(2, 180, 192), u("0000000002500"));
    // A CPF gets the type 01 and three zeros in front to fill the 14 positions.
    EXPECT_EQ(f.campo(2, 219, 234), u("0100011122233344"));
    EXPECT_EQ(f.campo(2, 327, 334), u("00000000"));
    EXPECT_EQ(f.campo(3, 1, 394), u("9") + QString(393, QLatin1Char(' ')));
}

TEST_P(RemessaCobranca, EachBanksRecordsByItsLayout)
{
    // Bank 424 writes the description of its carteira in the header, "05SIMPLES". It is found
    // under the general number 000, so this row must exist before the loop reaches that bank.
    db().exec(u("INSERT INTO rirod_cobdescricao (numero, tipo, codigo, descricao) VALUES ('000', '1', '5', 'SIMPLES')"));
    struct Caso {
        const char* banco;
        // Header and trailer count too. Bank 347 has five because a message record and a record
        // "6" come before its detail.
        int registros;
        QList<std::tuple<int, int, int, const char*>> campos;  // record, from, to, content
    };
    // Each bank lists just the fields that set its layout apart. The same missing CEP, for
    // example, is "00000   " for banks 231 and 291 but eight zeros for 347, and the abatement of
    // 20,00 stands at 206 to 218 as 2000 cents.
    const QList<Caso> casos = {
        {"231", 3, {{0, 1, 26, "01REMESSA01COBRANCA       "}, {0, 388, 394, "8800012"}, {1, 1, 3, "102"},
                    {1, 108, 110, "104"}, {1, 148, 149, "20"}, {1, 159, 160, "05"}, {1, 206, 218, "0000000002000"},
                    {1, 327, 334, "00000   "}, {1, 352, 352, "*"}, {1, 393, 394, " 9"}, {2, 1, 1, "9"}}},
        {"291", 3, {{0, 101, 108, "01600BPI"}, {0, 389, 394, "000012"}, {1, 28, 36, "123345678"},
                    {1, 327, 334, "00000   "}, {1, 352, 394, "                                           "}}},
        {"347", 5, {{0, 1, 26, "01REMESSA01COBRANCA       "}, {1, 1, 1, "4"}, {1, 2, 30, "Nao receber apos o vencimento"},
                    {2, 1, 1, "6"}, {3, 1, 3, "102"}, {3, 18, 29, "123000345678"}, {3, 327, 334, "00000000"},
                    {3, 352, 353, "09"}, {3, 392, 393, "05"}, {4, 1, 7, "9101347"}}},
        {"424", 3, {{0, 1, 26, "01REMESSA05SIMPLES        "}, {1, 108, 108, "5"}, {1, 206, 218, "0000000002000"},
                    {1, 392, 393, "05"}, {2, 1, 1, "9"}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.banco);
        // Bank 424 writes the carteira as one digit.
        envio.carteira = caso.banco == QByteArray("424") ? u("5") : u("17");
        // The short account and agency show the filling: bank 347 writes 123 and 345678 as
        // 123000345678. Bank 231 gets an agency of two digits.
        const ConvenioCobranca c = convenio(caso.banco, "345678", caso.banco == QByteArray("231") ? "12" : "123");
        // Occurrence 04 on 100,00 whose open value is 80,00: an abatement of 20,00.
        titulo(caso.banco, "7", "11122233344", "80.00", "0", "04", "100.00");
        const auto g = grava(c);
        ASSERT_TRUE(g.ok()) << g.erro().toStdString();
        const ArquivoLido f = le(g->caminho);
        ASSERT_EQ(f.linhas.size(), caso.registros);
        for (int i = 0; i < f.linhas.size(); ++i) {
            EXPECT_EQ(f.linhas[i].size(), 400);
            EXPECT_EQ(f.campo(i, 395, 400).toInt(), i + 1);
        }
        for (const auto& [r, de, ate, conteudo] : caso.campos) EXPECT_EQ(f.campo(r, de, ate), u(conteudo)) << de;
        // Empties the work table of this bank's title, so that each case starts without rows of
        // the one before.
        ApagaTitulosCobranca(db(), u(caso.banco));
    }
}

TEST_P(RemessaCobranca, AValueThatDoesNotFitStopsTheRunWithNothingWritten)
{
    // An account of nine digits in bank 001's eight positions.
    const ConvenioCobranca c = convenio("001", "123456789");
    const qint64 a = titulo("001", "1", "12345678000199", "10.00");
    // A file of an earlier run lies at the target path. A refused run has to leave it alone, so
    // the new content may replace it only after every record has been built.
    QFile antigo(pasta.filePath(u("remessa.rem")));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("anterior");
    antigo.close();
    const auto g = grava(c);
    ASSERT_FALSE(g.ok());
    // The message gives the field and the value that did not fit, so the user can find the
    // agreement's account at fault.
    EXPECT_TRUE(g.erro().contains(u("\"Conta\""))) << g.erro().toStdString();
    EXPECT_TRUE(g.erro().contains(u("123456789")));
    EXPECT_EQ(le(pasta.filePath(u("remessa.rem"))).linhas, QStringList{u("anterior")});
    // Still one file in the folder: the stopped run leaves no partial or temporary file beside the
    // old one.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
    EXPECT_TRUE(db().scalar(u("SELECT NumeroBanco FROM CobrTemp WHERE Id = :i"), {{u("i"), a}}).toString().isEmpty());

    // A detail's field names the title.
    const ConvenioCobranca d = convenio("347");
    // In cents this amount has 14 digits, one more than the 13 positions of the value field.
    titulo("347", "8", "11122233344", "100000000000.00");
    const auto h = grava(d);
    ASSERT_FALSE(h.ok());
    EXPECT_TRUE(h.erro().contains(u("DM 8"))) << h.erro().toStdString();
    EXPECT_TRUE(h.erro().contains(u("Valor do título")));

    // No titles, and a folder that does not exist.
    EXPECT_FALSE(grava(convenio("291")).ok());
    // With a title in place, the next refusal can come only from the folder. Before this line the
    // run failed because bank 291 had no rows; those of 001 and 347 do not count for it.
    titulo("291", "9", "11122233344", "10.00");
    const auto semPasta = GravaRemessaCobrancaConvenio(db(), convenio("291"), envio, pasta.filePath(u("nao/existe.rem")));
    ASSERT_FALSE(semPasta.ok());
    EXPECT_EQ(semPasta.erro(), u("Houve um erro ao inicializar o arquivo de saída."));
}

TEST_P(RemessaCobranca, ForcedCnab240GoesToTheCnab240WriterExceptForBank001)
{
    int chamadas = 0;
    DefineEscritorCobranca240([&chamadas](ContextoRemessaCobranca& ctx, QList<TituloRemessaCobranca>& titulos)
                                  -> Resultado<QStringList> {
        ++chamadas;
        return QStringList{QString(240, QLatin1Char('0')), ctx.convenio.numero.leftJustified(240, QLatin1Char('9')),
                           QString::number(titulos.size()).leftJustified(240)};
    });
    envio.padrao = PadraoEnvioCobranca::ForcarCnab240;
    const ConvenioCobranca c = convenio("347");
    titulo("347", "1", "11122233344", "10.00");
    const auto g = grava(c);
    ASSERT_TRUE(g.ok()) << g.erro().toStdString();
    EXPECT_EQ(chamadas, 1);
    const ArquivoLido f = le(g->caminho);
    ASSERT_EQ(f.linhas.size(), 3);
    EXPECT_EQ(f.linhas[0].size(), 240);
    EXPECT_FALSE(f.linhas.join(QString()).contains(u("01REMESSA")));
    // An empty function removes the writer. It has to go before the test ends because it refers to
    // chamadas, and the last check needs a run without one.
    DefineEscritorCobranca240({});

    struct Escolha {
        const char* banco;
        PadraoEnvioCobranca padrao;
        LayoutCobranca layout;
    };
    // The bank can outweigh the setting in both directions: 001 stays in CNAB 400 when 240 is
    // forced, and 104 stays in CNAB 240 when 400 is asked for. Bank 424 follows the setting.
    for (const Escolha& e : {Escolha{"001", PadraoEnvioCobranca::ForcarCnab240, LayoutCobranca::Cnab400},
                             Escolha{"001", PadraoEnvioCobranca::Normal, LayoutCobranca::Cnab400},
                             Escolha{"424", PadraoEnvioCobranca::Normal, LayoutCobranca::Cnab400},
                             Escolha{"424", PadraoEnvioCobranca::ForcarCnab240, LayoutCobranca::Cnab240},
                             Escolha{"237", PadraoEnvioCobranca::Cnab400, LayoutCobranca::Cnab400},
                             Escolha{"104", PadraoEnvioCobranca::Cnab400, LayoutCobranca::Cnab240}})
        EXPECT_EQ(EscolheLayoutCobranca(u(e.banco), e.padrao), e.layout) << e.banco;
    // Without the CNAB 240 writer installed the run is refused.
    const auto semEscritor = grava(c);
    // The setting still forces CNAB 240, so the missing writer gives a refusal; the run does not
    // fall back to the 400 layout.
    ASSERT_FALSE(semEscritor.ok());
    EXPECT_EQ(semEscritor.erro(), u("Esta função não está disponível nesta versão do Lavrix."));
}

TEST_P(RemessaCobranca, DescriptionsAndCounters)
{
    db().execBatch(u("INSERT INTO rirod_cobdescricao (numero, tipo, codigo, descricao) VALUES ('000', '1', '5', 'GERAL');"
                     "INSERT INTO rirod_cobdescricao (numero, tipo, codigo, descricao) VALUES ('424', '1', '6', 'PROPRIA');"
                     "INSERT INTO rirod_cobdescricao (numero, tipo, codigo, descricao) VALUES ('000', '1', '6', 'GERAL 6');"));
    // Bank 424 has no row for code 5, so the general row under 000 answers. For code 6 both exist
    // and the bank's own wins; an unknown code or type gives an empty text.
    EXPECT_EQ(AskDescr(db(), u("424"), u("1"), u("5")), u("GERAL"));
    EXPECT_EQ(AskDescr(db(), u("424"), u("1"), u("6")), u("PROPRIA"));
    EXPECT_EQ(AskDescr(db(), u("424"), u("1"), u("9")), QString());
    EXPECT_EQ(AskDescr(db(), u("424"), u("2"), u("5")), QString());

    ConvenioCobranca a = convenio("237");
    a.codigo = u("BRA2");
    GravaConvenioCobranca(db(), a);
    // Returns the new number, 12 + 1, and saves it in the agreement, as the next line confirms. An
    // unknown code returns 0.
    EXPECT_EQ(AvancaBorderoConvenio(db(), u("CONV237")), 13);
    EXPECT_EQ(LeConvenioCobranca(db(), u("CONV237"))->bordero, 13);
    EXPECT_EQ(AvancaBorderoConvenio(db(), u("NENHUM")), 0);
    // The number belongs to the bank and not to one agreement: both of bank 237 are updated, and
    // the result is the count of them.
    EXPECT_EQ(GravaNossoNumeroBanco(db(), u("237"), u("00000000077")), 2);
    EXPECT_EQ(ConveniosDoBanco(db(), u("237")).size(), 2);
    EXPECT_EQ(ConveniosDoBanco(db(), u("237")).value(1).nossoNumero, u("00000000077"));

    // A grouped row lists its receivables; a title twice is refused.
    TituloCobranca g;
    g.tipoDoc = u("FAT");
    g.cliente = u("11122233344");
    g.valor = reais("30");
    g.dtVencim = QDate(2027, 2, 1);
    g.banco = u("237");
    const qint64 id = InsereTituloCobranca(db(), g, {7, 9});
    EXPECT_EQ(ReceberesDoAgrupado(db(), id), (QList<qint64>{7, 9}));
    // Same client, due date and bank as the row just inserted, so a different receivable does not
    // make it a new title. The count of 2 below shows that the refused insert left no list entry
    // behind.
    EXPECT_ANY_THROW(InsereTituloCobranca(db(), g, {11}));
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM CobrTemp_Titulos")).toInt(), 2);
    g.dtVencim = QDate(2027, 3, 1);  // the same client at another due date is another row
    InsereTituloCobranca(db(), g);
    EXPECT_EQ(GravaBorderoTitulos(db(), u("237"), u("23700013")), 2);
    // Both rows go, and the list of the grouped one must go with them; otherwise its receivables
    // would remain tied to a row that no longer exists.
    EXPECT_EQ(ApagaTitulosCobranca(db(), u("237")), 2);
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM CobrTemp_Titulos")).toInt(), 0);
}

TEST(FunCalculaDvNossoNumero, AgainstTheModulo11OfItsWeights)
{
    struct Caso {
        const char* texto;
        const char* esperado;
    };
    // The last digit weighs 9, the one before it 8: "00000000001" gives 9,
    // "00000000010" 8, and "00000000006" 54, remainder 10: "X".
    for (const Caso& c : {Caso{"00000000001", "9"}, Caso{"00000000010", "8"}, Caso{"00000000006", "X"},
                          Caso{"123456700001", nullptr}, Caso{"98765432109", nullptr}, Caso{"1234567000", ""},
                          Caso{"1234567A001", ""}}) {
        const QString t = u(c.texto);
        // A null expectation is worked out by dvProprio. The texts that are too short or contain a
        // letter carry an explicit empty result, which also keeps them away from dvProprio and its
        // need for eleven characters.
        const QString esperado = c.esperado ? u(c.esperado) : dvProprio(t);
        EXPECT_EQ(funCalculaDV_NossoNumero(t), esperado) << c.texto;
        if (!esperado.isEmpty()) EXPECT_EQ(funCalculaDV_NossoNumero(t).size(), 1);
    }
    // Bank "1" is filled to 001 and 42 to 00042, the same form as the borderô returned by a run.
    EXPECT_EQ(CodigoBorderoRun(u("1"), 42), u("00100042"));
}

LAVRIX_INSTANTIATE_DB_TEST(RemessaCobranca);

} // namespace lavrix::bankslips::remessacobranca400_test
