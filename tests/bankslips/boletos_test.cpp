// The slip record on both engines: the atomic nosso-número counter, the
// database duties, the account's set-up, the stored slip and its links, the
// cancellation inside the caller's transaction and the slip area's
// look-ups, and the structure's upgrade over the stand-ins.
#include "bancosteste.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include "bankslips/data/boletodados.h"
#include "bankslips/rules/cancelamentoboleto.h"
#include "bankslips/rules/deveresboleto.h"
#include "bankslips/rules/emissaoboleto.h"
#include "bankslips/rules/regrasgerenciador.h"
#include "bankslips/rules/servicoboletosprograma.h"
#include "core/serviceregistry.h"
#include "core/services/boletos.h"
#include "core/session.h"
#include "payables/data/liberapgdados.h"
#include "platform/db/dberror.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"

#include <QSet>
#include <QTemporaryDir>
#include <thread>

namespace lavrix::bankslips::boletos_test {

using bancosteste::reais;
using bancosteste::u;

// Each test gets a fresh fixture holding one slip account, one client and one invoice. The helpers
// build on each other: emite takes the configuration from configuracao and the title from titulo,
// and cpr adds receivables to link afterwards. The expected values in the tests depend on these
// rows, so changing a seed value here changes what many of them must assert.
class Boletos : public test::DbTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the inserts below already go through db().
        DbTest::SetUp();
        // NossoNumeroGer is left NULL on purpose of the counter test, and the list of columns sets
        // a protest type of 0 without any number of days, which is why a stored slip falls back on
        // the default count. The invoice 90 starts without a nosso número.
        db().execBatch(
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_agencia_dv, b_conta, b_conta_dv, "
            "b_carteira, b_especietitulo, ger_boleto, layoutImpressao, cod_instrucao1, cod_instrucao2, juros_dias, "
            "percentual_multa, CodigoMora, protestar, protestar_dias_tipo, NossoNumeroGer) VALUES "
            "('BRA', 'Bradesco Centro', 'R$', '237', '1234', 5, '98765', 0, '09', 'DM - Duplicata', 1, '01 - Padrão', '06', "
            "'07', 0.033, 2, '1', 1, 0, NULL);"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, email_nfse) VALUES "
            "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C', 'nf@cliente.com.br');"
            "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status) VALUES ('90', 'C1', 'Cliente Um SA', 300, 1);");
    }

    // Inserts an open receivable of client C1 and returns its identity. Both the due date and the
    // programmed date are 1 March 2027, different from the 10 March of titulo, so a test can tell
    // whether a link or a change moved them. Without numnf the invoice column is bound as NULL,
    // and the receivable belongs to no invoice.
    int cpr(const char* numdoc, const char* numnf = nullptr)
    {
        return db().scalar(u("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, Valor, Dt_Vencim, Dt_Progr, Historico) "
                             "VALUES (:d, :n, 'C1', 'R', 100, :v, :v, 'Criada') RETURNING Cpr_ident"),
                           {{u("d"), u(numdoc)},
                            {u("n"), numnf ? QVariant(u(numnf)) : QVariant()},
                            {u("v"), QDate(2027, 3, 1).startOfDay()}})
            .toInt();
    }

    // Reads the account through the real set-up, with the temporary folder as its base path. A
    // failure is reported with EXPECT, since ASSERT cannot be used in a function that returns a
    // value; the caller then goes on with a default configuration.
    ConfiguracaoBoleto configuracao(const QString& conta = u("BRA"))
    {
        Resultado<ConfiguracaoBoleto> c = ConfiguraBoletoBanco(db(), conta, QString(), false, empresa(), pasta.path());
        EXPECT_TRUE(c.ok()) << c.erro().toStdString();
        return c.ok() ? c.valor() : ConfiguracaoBoleto();
    }

    static Cedente empresa()
    {
        Cedente e;
        e.nome = u("Advocacia Exemplo");
        e.endereco.cidade = u("Belo Horizonte");
        return e;
    }

    // The amounts carry more than two decimals so that rounding shows: 100.005 must be stored as
    // 100.01 and 10.004 as 10.00, which leaves 100.01 - 10.00 - 5.00 = 85.01 net.
    Titulo titulo(const QString& nossoNumero)
    {
        Titulo t;
        t.vencimento = QDate(2027, 3, 10);
        t.dataDocumento = QDate(2027, 2, 20);
        t.numeroDocumento = u("701");
        t.especie = u("DM");
        t.carteira = u("09");
        t.nossoNumero = nossoNumero;
        t.valorDocumento = reais("100.005");
        t.valorDesconto = reais("10.004");
        t.valorAbatimento = reais("5");
        t.mensagens = {u("Não receber após o vencimento"), u("Multa de 2%")};
        t.sacado.nome = u("Cliente Um SA");
        return t;
    }

    // Stores a slip on account BRA with the given nosso número and returns its id, or 0 after a
    // reported failure. The number comes from the caller and not from the counter, so two calls
    // with the same number in one test collide.
    int emite(const QString& nossoNumero, bool deCPR = true)
    {
        InsercaoBoleto i;
        i.deCPR = deCPR;
        i.conta = u("BRA");
        i.cliente = u("C1");
        i.usuario = u("ANA");
        const std::optional<int> id = InsereBoletoGerenciador(db(), configuracao(), titulo(nossoNumero), i);
        EXPECT_TRUE(id.has_value());
        return id.value_or(0);
    }

    // Runs a one-value query about a slip; the SQL has to name its parameter :b.
    QVariant valor(const char* sql, int boleto) { return db().scalar(u(sql), {{u("b"), boleto}}); }

    // Receives the messages the rules show to the user. Tests clear it before the step they
    // examine, so that lastText cannot come from an earlier one.
    test::ScriptedPrompts prompts;
    // The account set-up creates its folders under this directory, which is removed when the
    // fixture is destroyed.
    QTemporaryDir pasta;
};

TEST_P(Boletos, AnEmptyCounterGivesOneThenTwoAndAnUnknownAccountStops)
{
    // The column holds the next number to give, not the last one given: NULL counts as 1, so the
    // first draw returns 1 and leaves 2 behind, and the second returns that 2.
    EXPECT_EQ(ProximoNossoNumero(db(), u("BRA")).valor(), u("1"));
    EXPECT_EQ(db().scalar(u("SELECT NossoNumeroGer FROM Rirod_Banco WHERE Codigo = 'BRA'")).toInt(), 2);
    EXPECT_EQ(ProximoNossoNumero(db(), u("BRA")).valor(), u("2"));
    // An unknown account comes back as an error result with a text, not as a number or an
    // exception.
    const Resultado<QString> r = ProximoNossoNumero(db(), u("XYZ"));
    ASSERT_FALSE(r.ok());
    EXPECT_EQ(r.erro(), u("Banco ( Codigo = XYZ) não encontrado no banco de dados ! "));
}

TEST_P(Boletos, TwoConnectionsDrawingAtOnceNeverShareANumber)
{
    // One list per thread, each written by its own thread alone, so no lock is needed. They are
    // read only after both joins.
    QList<qint64> numeros[2];
    auto tira = [&](int k) {
        // Each thread opens its own connection, so the two draws meet in the database and not on a
        // shared handle. A counter that read and then wrote in separate unprotected steps could
        // hand the same number to both.
        db::Database c = testDatabase().connect();
        for (int i = 0; i < 200; ++i) numeros[k] << ProximoNossoNumero(c, u("BRA")).valor().toLongLong();
        c.close();
    };
    std::thread a(tira, 0), b(tira, 1);
    a.join();
    b.join();
    QSet<qint64> todos;
    for (const auto& l : numeros)
        for (qint64 n : l) todos.insert(n);
    // The set drops repeats, so 400 entries from 2 x 200 draws mean that no number was given
    // twice. The counter at 401 adds that none was skipped: it started at 1 and moved once per
    // draw.
    EXPECT_EQ(todos.size(), 400);
    EXPECT_EQ(db().scalar(u("SELECT NossoNumeroGer FROM Rirod_Banco WHERE Codigo = 'BRA'")).toInt(), 401);
}

TEST_P(Boletos, ANumberTooLongForTheBankIsRefusedAndARepeatIsRefusedByTheIndex)
{
    const ConfiguracaoBoleto c = configuracao();
    // Twelve digits against a limit of eleven for this bank. The number is refused with an error,
    // not cut, as a cut number could match that of another slip.
    const Resultado<NossoNumeroTitulo> longo = MontaNossoNumero(c, titulo(u("123456789012")));
    ASSERT_FALSE(longo.ok());
    EXPECT_EQ(longo.erro(), u("Tamanho Máximo do Nosso Número é: 11"));
    // A short number is padded with zeros on the left to the full eleven digits. This padded form
    // is the one stored, so it is also the one compared for repeats.
    const Resultado<NossoNumeroTitulo> certo = MontaNossoNumero(c, titulo(u("7")));
    ASSERT_TRUE(certo.ok());
    EXPECT_EQ(certo->digitos, u("00000000007"));

    emite(u("7"));
    prompts.clear();
    InsercaoBoleto i;
    i.conta = u("BRA");
    // The second insert uses the same account and number. The database error does not reach the
    // caller as an exception: it becomes a message and an empty optional, and the count below
    // shows that only the first slip remains.
    EXPECT_FALSE(InsereBoletoGerenciador(db(), c, titulo(u("7")), i).has_value());
    EXPECT_TRUE(prompts.lastText().startsWith(u("Erro ao inserir o boleto no BD : "))) << prompts.lastText().toStdString();
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM Rirod_Boleto")).toInt(), 1);
}

// A plain TEST, since the date is worked out from its arguments and the holiday list alone and
// needs no database engine.
TEST(DataProtesto, CalendarAndWorkingDays)
{
    core::Feriados feriados;
    // The arguments are day and month, without a year.
    feriados.adiciona(21, 4);  // Tiradentes, a Wednesday in 2027
    // A Friday, so that counting in working days meets the weekend at once and the holiday three
    // working steps later.
    const QDateTime sexta = QDate(2027, 4, 16).startOfDay();
    struct Caso {
        const char* nome;
        bool protestar;
        std::optional<int> dias;
        std::optional<int> tipo;
        // With type 0 the days are simply added: 16 + 5 gives the 21st even though it is a
        // holiday. With type 1 only working days count: three are the 19th, 20th and 22nd, and
        // five go on to the 23rd and, past the weekend, the 26th. A missing number of days means
        // 5, but a missing type means no protest at all.
        QDate esperado;  // null: no protest
    } casos[] = {
        {"calendar days, 5 by default", true, std::nullopt, 0, QDate(2027, 4, 21)},
        {"calendar days given", true, 3, 0, QDate(2027, 4, 19)},
        {"working days over the weekend and the holiday", true, 3, 1, QDate(2027, 4, 22)},
        {"working days, 5 by default", true, std::nullopt, 1, QDate(2027, 4, 26)},
        {"the account does not protest", false, 3, 0, QDate()},
        {"no count type", true, 3, std::nullopt, QDate()},
    };
    for (const Caso& c : casos) {
        const QDateTime d = DataProtesto(sexta, c.protestar, c.dias, c.tipo, feriados);
        EXPECT_EQ(d.date(), c.esperado) << c.nome;
    }
}

TEST_P(Boletos, TheStoredSlipCarriesTheTitleTheAccountAndTheDuties)
{
    const int b = emite(u("7"));
    ASSERT_GT(b, 0);
    db::Query q = db().select(u("SELECT * FROM Rirod_Boleto WHERE codigo_boleto = :b"), {{u("b"), b}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text(u("nosso_numero")), u("00000000007"));
    // Carteira, slash, eleven digits and a dash make fifteen characters; the check digit after
    // them is left out of the comparison.
    EXPECT_EQ(q.text(u("nosso_numero_dig")).left(15), u("09/00000000007-"));
    // Discount and rebate are taken from the rounded face value, so the stored parts add up to the
    // stored net amount: 85.01 + 10.00 + 5.00 = 100.01.
    EXPECT_EQ(q.money(u("valor_boleto")), reais("100.01"));
    EXPECT_EQ(q.money(u("valor_desconto")), reais("10"));
    EXPECT_EQ(q.money(u("valor_liquido")), reais("85.01"));
    EXPECT_EQ(q.text(u("especie_moeda")), u("R$"));
    EXPECT_EQ(q.text(u("aceite")), u("NAO"));
    // The title carries no e-mail; this one is the client's email_nfse, found through the client
    // code given to the insert.
    EXPECT_EQ(q.text(u("email_sacado")), u("nf@cliente.com.br"));
    EXPECT_EQ(q.text(u("instrucao")), u("Não receber após o vencimento\nMulta de 2%"));
    EXPECT_EQ(q.text(u("cod_instrucao1")), u("06"));
    // The account's '01 - Padrão' is stored as 0, so the stored code is not the number at the head
    // of the account's text.
    EXPECT_EQ(q.toInt(u("layout_impressao")), 0);
    EXPECT_EQ(q.toInt(u("situacao")), 0);
    EXPECT_EQ(q.toInt(u("tipo_boleto")), 0);
    EXPECT_DOUBLE_EQ(q.toDouble(u("perc_multa")), 2.0);
    EXPECT_EQ(q.text(u("CodigoMora")), u("1"));
    // The due date of 10 March plus the default of five calendar days, as the account protests
    // with type 0 and gives no number of days.
    EXPECT_EQ(q.date(u("data_protesto")), QDate(2027, 3, 15));

    // The invoice link: kind "NF", the invoice's nosso número, its receivables.
    const int r1 = cpr("R1", "90");
    // Linking the invoice also reaches the receivables that carry its number. r1 was never linked
    // by itself, yet it gets the slip's id because it was created with invoice 90.
    VinculaNFBoleto(db(), b, u("90"), false, QDateTime(QDate(2027, 2, 21), QTime(9, 0)));
    EXPECT_EQ(valor("SELECT tipo_boleto FROM Rirod_Boleto WHERE codigo_boleto = :b", b).toInt(), 1);
    EXPECT_EQ(db().scalar(u("SELECT nossonumero FROM Rirod_NotaF WHERE Numero = '90'")).toString(), u("00000000007"));
    EXPECT_EQ(db().scalar(u("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{u("c"), r1}}).toInt(), b);
    EXPECT_TRUE(CPRPossuiBoleto(db(), r1));
    // The result reads the other way round from the name: false means that a receivable of the
    // invoice already has a slip, and the message names the document and the slip.
    EXPECT_FALSE(VerificaCPRsNFComBoleto(db(), u("90")));
    EXPECT_EQ(prompts.lastText(), u("Atenção existem CPR já associadas a boletos !\r Nº Documento : R1 > ID Boleto : ") +
                                      QString::number(b));
}

TEST_P(Boletos, ADueDateChangeMovesTheProgrammedDateOfItsReceivables)
{
    const int b = emite(u("7"));
    const int movida = cpr("R1");
    const int igual = cpr("R2");
    VinculaCPRBoleto(db(), b, movida, false, QDateTime());
    VinculaCPRBoleto(db(), b, igual, false, QDateTime());
    // This receivable is put on the new date beforehand, so the change below has nothing to do for
    // it.
    db().exec(u("UPDATE Rirod_ContaPR SET Dt_Progr = :d WHERE Cpr_ident = :c"),
              {{u("d"), QDate(2027, 4, 5).startOfDay()}, {u("c"), igual}});
    const QDateTime momento(QDate(2027, 3, 2), QTime(14, 5, 6));
    // The result counts the receivables really changed, 1 of the 2 linked. The one already on 5
    // April is skipped and its history gets no line.
    EXPECT_EQ(AlteraVencimentoBoleto(db(), b, QDate(2027, 4, 5).startOfDay(), momento), 1);
    auto hist = [&](int c) {
        return db().scalar(u("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{u("c"), c}}).toString();
    };
    // The note is appended to the old history after a carriage return, and its time is the moment
    // passed in, not the clock, which makes the text exact to compare.
    EXPECT_EQ(hist(movida), u("Criada\rData de programação alterada pelo gerenciador de boleto.(02/03/2027 14:05:06)"));
    EXPECT_EQ(hist(igual), u("Criada"));
    EXPECT_EQ(db().scalar(u("SELECT Dt_Progr FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{u("c"), movida}}).toDate(),
              QDate(2027, 4, 5));
}

TEST_P(Boletos, NewLinksMoveTheDueDateOnlyWithTheParameter)
{
    const int b = emite(u("7"));
    const int sem = cpr("R1");
    // With the parameter off the link is recorded but the due date stays at 1 March. No moment is
    // needed, as no history line is written.
    VinculaCPRBoleto(db(), b, sem, false, QDateTime());
    EXPECT_EQ(db().scalar(u("SELECT Dt_Vencim FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{u("c"), sem}}).toDate(),
              QDate(2027, 3, 1));
    const int com = cpr("R2");
    // With the parameter on, the receivable takes the slip's due date of 10 March, and the history
    // records the change with the moment given.
    VinculaCPRBoleto(db(), b, com, true, QDateTime(QDate(2027, 2, 21), QTime(8, 0)));
    EXPECT_EQ(db().scalar(u("SELECT Dt_Vencim FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{u("c"), com}}).toDate(),
              QDate(2027, 3, 10));
    EXPECT_EQ(db().scalar(u("SELECT Historico FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{u("c"), com}}).toString(),
              u("Criada\rVencimento alterado pelo gerenciador de boleto.(21/02/2027 08:00:00)"));
    // Both links are recorded, whether or not the date moved.
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM Rirod_Boleto_Assoc WHERE codigo_boleto = :b"), {{u("b"), b}}).toInt(), 2);
}

TEST_P(Boletos, TheAccountSetUp)
{
    // Three accounts for the edges of the set-up: BB with both check digits at 10, ITA without an
    // agency number but with a remittance layout, and X with a bank number that has no
    // integration.
    db().execBatch("INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia_dv, b_conta_dv, layoutImpressao) "
                   "VALUES ('BB', 'BB', 'R$', '001', 10, 10, '03 - Carnê');"
                   "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia_dv, layoutImpressao, layoutRemessa) "
                   "VALUES ('ITA', 'Itaú', 'R$', '341', 10, '02 - Entrega', 'C240');"
                   "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco) VALUES ('X', 'X', 'R$', '999');");
    const auto falha = [&](const char* conta) {
        return ConfiguraBoletoBanco(db(), u(conta), QString(), false, empresa(), pasta.path()).erro();
    };
    // The two failures are distinct: NADA has no account row, while X has one whose bank number is
    // not supported.
    EXPECT_EQ(falha("NADA"), u("Não foi encontrada uma configuração de boleto para a conta de código : NADA"));
    EXPECT_EQ(falha("X"), u("Banco não encontrado para integração !\rFavor verificar o número do banco digitado."));

    const Resultado<ConfiguracaoBoleto> bb = ConfiguraBoletoBanco(db(), u("BB"), u("01"), false, empresa(), pasta.path());
    ASSERT_TRUE(bb.ok()) << bb.erro().toStdString();
    // A check digit of 10 becomes X for bank 001. The rule belongs to the bank: the same 10 stays
    // "10" for bank 341 further down.
    EXPECT_EQ(bb->cedente.digitoAgencia, u("X"));
    EXPECT_EQ(bb->cedente.digitoConta, u("X"));
    EXPECT_EQ(bb->layoutImpressao, LayoutImpressao::Carne);
    EXPECT_EQ(bb->cedente.nome, u("Advocacia Exemplo"));
    // An account without a remittance layout falls back on CNAB 400; 'C240' on ITA selects CNAB
    // 240.
    EXPECT_EQ(bb->layoutRemessa, LayoutArquivo::Cnab400);
    // Creating the output folders is part of the set-up, so calling it writes to disk under the
    // path it is given.
    EXPECT_TRUE(QDir(pasta.filePath(u("Boletos/Lista"))).exists());

    const Resultado<ConfiguracaoBoleto> itau = ConfiguraBoletoBanco(db(), u("ITA"), u("03"), true, empresa(), pasta.path());
    ASSERT_TRUE(itau.ok()) << itau.erro().toStdString();
    // The fourth argument is true here, and the company's name gives way to HOMOLOGAÇÃO; the call
    // for the same account with false is checked below for its digit.
    EXPECT_EQ(itau->cedente.agencia, u("0001"));
    EXPECT_EQ(itau->cedente.nome, u("HOMOLOGAÇÃO"));
    EXPECT_EQ(itau->layoutImpressao, LayoutImpressao::Entrega);
    EXPECT_EQ(itau->layoutRemessa, LayoutArquivo::Cnab240);
    const Resultado<ConfiguracaoBoleto> itauReal = ConfiguraBoletoBanco(db(), u("ITA"), QString(), false, empresa(), pasta.path());
    EXPECT_EQ(itauReal->cedente.digitoAgencia, u("10"));
    // Only the code before the dash of 'DM - Duplicata' is returned.
    EXPECT_EQ(RetornaEspecieDocBanco(db(), u("BRA")), u("DM"));
}

TEST_P(Boletos, AnInvoiceIsAssociatedWhileItsSlipIsNotCancelledInTheSystem)
{
    const int b = emite(u("7"));
    VinculaNFBoleto(db(), b, u("90"), false, QDateTime());
    struct Caso {
        int situacao;
        // A slip cancelled in the system frees the invoice for a new one, but one cancelled by the
        // bank still holds it. Treating both cancellations alike would break the last case.
        bool associada;
    } casos[] = {{BoletoAberto, true}, {BoletoCancelado, false}, {BoletoCanceladoBanco, true}};
    for (const Caso& c : casos) {
        db().exec(u("UPDATE Rirod_Boleto SET situacao = :s"), {{u("s"), c.situacao}});
        // Reset on each turn, so an id found in the previous case cannot pass for a result of this
        // one.
        int achado = 0;
        EXPECT_EQ(NFAssociadaBoleto(db(), u("90"), &achado, false), c.associada) << c.situacao;
        EXPECT_EQ(achado, c.associada ? b : 0) << c.situacao;
    }
    prompts.clear();
    db().exec(u("UPDATE Rirod_Boleto SET situacao = 0"));
    // The output pointer may be null, and the last argument decides whether the user is told.
    EXPECT_TRUE(NFAssociadaBoleto(db(), u("90"), nullptr, true));
    EXPECT_EQ(prompts.lastText(), u("Nota Fiscal já está associada ao boleto de ID ( ") + QString::number(b) + u(" ) "));
}

TEST_P(Boletos, ACancellationFreesWhatTheSlipCollectedAndKeepsTheLinks)
{
    // A blank id is refused before any slip is touched, and the attempt still leaves an audit row.
    EXPECT_FALSE(CancelarBoleto(db(), u("  "), false, u("ANA")));
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'GerBolRegras' AND Operacao = "
                            "'CancelarBoletoVazio'"))
                  .toInt(),
              1);

    const int b = emite(u("7"));
    const int r1 = cpr("R1");
    const int r2 = cpr("R2");
    VinculaCPRBoleto(db(), b, r1, false, QDateTime());
    VinculaCPRBoleto(db(), b, r2, false, QDateTime());
    VinculaNFBoleto(db(), b, u("90"), false, QDateTime());
    // The id is passed as text here and as a number further down; both overloads have to reach the
    // same cancellation.
    ASSERT_TRUE(CancelarBoleto(db(), QString::number(b), false, u("ANA")));
    EXPECT_EQ(RetornaSituacaoBoleto(db(), b), BoletoCancelado);
    EXPECT_EQ(valor("SELECT usuario_cancela FROM Rirod_Boleto WHERE codigo_boleto = :b", b).toString(), u("ANA"));
    EXPECT_FALSE(valor("SELECT data_cancela FROM Rirod_Boleto WHERE codigo_boleto = :b", b).isNull());
    // Cancelling clears the slip from the receivables and the invoice, so they can be collected
    // again, while the three association rows, two receivables and one invoice, stay as the record
    // of what it had covered.
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Rirod_ContaPR WHERE codigo_boleto = :b", b).toInt(), 0);
    EXPECT_EQ(db().scalar(u("SELECT COALESCE(nossonumero, '') FROM Rirod_NotaF WHERE Numero = '90'")).toString(), QString());
    EXPECT_EQ(valor("SELECT COUNT(*) FROM Rirod_Boleto_Assoc WHERE codigo_boleto = :b", b).toInt(), 3);
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'CancelarBoleto' AND par1 = :b"),
                          {{u("b"), QString::number(b)}})
                  .toInt(),
              1);

    // Again, by the bank: the situation and the user are written again.
    ASSERT_TRUE(CancelarBoleto(db(), b, true, u("BIA")));
    EXPECT_EQ(RetornaSituacaoBoleto(db(), QString::number(b)), BoletoCanceladoBanco);
    EXPECT_EQ(valor("SELECT usuario_cancela FROM Rirod_Boleto WHERE codigo_boleto = :b", b).toString(), u("BIA"));
    // An unknown id gives -1, which is none of the situations, whereas text that is not a number
    // throws. Callers have to handle both.
    EXPECT_EQ(RetornaSituacaoBoleto(db(), 999999), -1);
    EXPECT_THROW(RetornaSituacaoBoleto(db(), u("abc")), std::invalid_argument);
}

// The slip's own change refused (a trigger here): the receivables and the
// invoice stay linked, the caller's transaction goes on.
TEST_P(Boletos, AFailedCancellationChangesNothing)
{
    const int b = emite(u("7"));
    const int r1 = cpr("R1", "90");
    VinculaNFBoleto(db(), b, u("90"), false, QDateTime());
    // The trigger makes the update of situacao fail inside the database, the one step that cannot
    // be provoked through arguments. The engines need different syntax, as PostgreSQL triggers
    // call a function.
    if (engine() == db::Engine::SQLite)
        db().exec(u("CREATE TRIGGER TR_Recusa BEFORE UPDATE OF situacao ON Rirod_Boleto BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
    else
        db().execBatch("CREATE FUNCTION recusa_boleto() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'recusado'; END $$ "
                       "LANGUAGE plpgsql;"
                       "CREATE TRIGGER TR_Recusa BEFORE UPDATE OF situacao ON Rirod_Boleto FOR EACH ROW EXECUTE "
                       "FUNCTION recusa_boleto();");
    // The caller's transaction is open before the cancellation. In PostgreSQL a failed statement
    // blocks a transaction until a rollback to a savepoint, so the queries that follow work only
    // because the failure is undone within the cancellation itself.
    db::Transaction t(db());
    prompts.clear();
    EXPECT_FALSE(CancelarBoleto(db(), b, false, u("ANA")));
    EXPECT_TRUE(prompts.lastText().startsWith(u("Erro ao tentar cancelar o boleto.\r"))) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains(u("recusado")));
    EXPECT_EQ(db().scalar(u("SELECT codigo_boleto FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{u("c"), r1}}).toInt(), b);
    EXPECT_EQ(db().scalar(u("SELECT nossonumero FROM Rirod_NotaF WHERE Numero = '90'")).toString(), u("00000000007"));
    // The error is audited on the same connection after the partial work is undone, so the row is
    // still there to be committed with the caller's transaction.
    EXPECT_EQ(db().scalar(u("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'ErroCancelarBoleto' AND par5 LIKE "
                            "'%recusado%'"))
                  .toInt(),
              1);
    t.commit();
    EXPECT_EQ(RetornaSituacaoBoleto(db(), b), BoletoAberto);
}

// The installed service, asked by the invoices, on the caller's connection.
TEST_P(Boletos, TheProgramServiceCancelsInTheCallersTransaction)
{
    // The service and the session are shared by the whole program, not owned by the fixture, so
    // the end of the test has to clear them or later tests would see them.
    core::installService<core::ServicoBoletos>(std::make_shared<ServicoBoletosPrograma>());
    // Look-ups such as core::CPRPossuiBoleto take no connection and use this one; the cancellation
    // is given its connection explicitly.
    core::ScopedDatabase programa(db());
    core::session().userCode = u("ANA");
    const int b = emite(u("7"));
    const int r1 = cpr("R1", "90");
    VinculaCPRBoleto(db(), b, r1, false, QDateTime());
    EXPECT_TRUE(core::ExisteBancoGeraBoleto());
    EXPECT_TRUE(core::CPRPossuiBoleto(r1));
    EXPECT_EQ(core::RetornaNomeBanco(u("237")), u("BRADESCO"));
    {
        db::Transaction t(db());
        EXPECT_TRUE(core::CancelarBoleto(db(), b));
        // The cancellation reported success, yet the slip is open again afterwards: it must not
        // commit by itself, because the outcome belongs to the caller.
        t.rollback();
    }
    EXPECT_EQ(core::RetornaSituacaoBoleto(b), BoletoAberto);
    {
        db::Transaction t(db());
        EXPECT_TRUE(core::CancelarBoleto(db(), b));
        t.commit();
    }
    EXPECT_EQ(core::RetornaSituacaoBoleto(b), BoletoCancelado);
    EXPECT_FALSE(core::CPRPossuiBoleto(r1));
    core::session().clear();
    core::installService<core::ServicoBoletos>(nullptr);
}

TEST_P(Boletos, TheLookUpsOfTheSlipArea)
{
    struct Banco {
        const char* numero;
        const char* nome;
    } bancos[] = {{"033", "SANTANDER"}, {"1", "BANCO DO BRASIL"}, {"422", "NÃO IDENTIFICADO"}, {"ABC", "NÃO IDENTIFICADO"}};
    for (const Banco& c : bancos) EXPECT_EQ(RetornaNomeBanco(u(c.numero)), u(c.nome)) << c.numero;

    // A_1 and AB1 are chosen as a pair: with LIKE, the underscore in 'A_1' would match both.
    db().execBatch("INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao) VALUES ('U1', 'Matriz', 'Matriz Advogados SA');"
                   "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, Unidade, ger_boleto, b_agencia, b_conta) VALUES "
                   "('A_1', 'Aaa', 'R$', 'U1', 1, '11', '22');"
                   "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, Unidade, ger_boleto) VALUES ('AB1', 'Zzz', 'R$', 'U9', 0);");
    EXPECT_EQ(RetornaUnidadeBanco(db(), u("A_1")), u("U1"));
    // The code is taken literally, so 'A%' finds no account instead of the first one beginning
    // with A.
    EXPECT_EQ(RetornaUnidadeBanco(db(), u("A%")), QString());
    EXPECT_EQ(RetornaRazaoUnidadeBanco(db(), u("A_1"), u("Firma")), u("Matriz Advogados SA"));
    // BRA has no unit, so the name passed as the last argument is returned.
    EXPECT_EQ(RetornaRazaoUnidadeBanco(db(), u("BRA"), u("Firma")), u("Firma"));
    EXPECT_EQ(RetornaNomeCliente(db(), u("C1")), u("Cliente Um"));
    EXPECT_EQ(RetornaDescricaoBanco(db(), u("BRA")), u("Bradesco Centro"));
    EXPECT_EQ(RetornaEmailNFSeCliente(db(), u("C1")), u("nf@cliente.com.br"));

    const ListaContasBancarias nenhuma = CarregaContasBancarias(db(), QString());
    // Only accounts with ger_boleto set are listed, which leaves out AB1, and they come in order
    // of description: Aaa, then Bradesco Centro. That puts BRA at index 1, and asking for AB1
    // selects nothing.
    ASSERT_EQ(nenhuma.itens.size(), 2);
    EXPECT_EQ(nenhuma.selecionado, -1);
    EXPECT_EQ(nenhuma.itens[0].texto, u("Aaa  Agência 11  Conta 22"));
    EXPECT_EQ(CarregaContasBancarias(db(), u("BRA")).selecionado, 1);
    EXPECT_EQ(CarregaContasBancarias(db(), u("AB1")).selecionado, -1);

    db().exec(u("INSERT INTO Rirod_Tipodoc (Codigo, Descricao) VALUES ('ZZ9', 'Boleto')"));
    const QList<ItemTipoDocumento> tipos = CarregaTiposDocumento(db());
    ASSERT_FALSE(tipos.isEmpty());
    EXPECT_EQ(tipos.last().texto, u("ZZ9 - Boleto"));

    FiltroBoletos f;
    EXPECT_FALSE(FiltroPreenchido(f));
    f.vencimento.de = QDate(2027, 1, 1);
    // A period with only its start does not count as a filter; it needs both ends.
    EXPECT_FALSE(FiltroPreenchido(f));
    f.vencimento.ate = QDate(2027, 1, 31);
    EXPECT_TRUE(FiltroPreenchido(f));
    EXPECT_TRUE(FiltroPreenchido(FiltroBoletos{.liquido = reais("0.01")}));
}

// The structure over main's stand-ins: their rows kept, the links numbered,
// and a manual interest of 0,50 is an amount that stops a settlement.
TEST_P(Boletos, TheUpgradeOverTheStandInsKeepsTheirRows)
{
    const bool pg = engine() == db::Engine::PostgreSQL;
    db().execBatch(QString::fromUtf8(
        "DROP TABLE Rirod_Boleto;"
        "DROP TABLE Rirod_Boleto_Assoc;"
        "CREATE TABLE Rirod_Boleto (codigo_boleto %1, situacao INTEGER, nosso_numero VARCHAR(50), "
        "valor_liquido NUMERIC(18,4), data_vencimento TIMESTAMP, num_doc VARCHAR(20), usuario_cancela VARCHAR(30), "
        "data_cancela TIMESTAMP, juros_manual SMALLINT DEFAULT 0);"
        "CREATE TABLE Rirod_Boleto_Assoc (codigo_boleto INTEGER NOT NULL, codigo_nf VARCHAR(20), codigo_cpr INTEGER);"
        "INSERT INTO Rirod_Boleto (situacao, nosso_numero, valor_liquido) VALUES (0, '55', 12.5);"
        "INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (1, '90');"
        "INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) VALUES (1, 7);")
                       .arg(pg ? u("INTEGER GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY") : u("INTEGER PRIMARY KEY AUTOINCREMENT")));
    // secao points into this object's sections, so script has to live until the section has been
    // applied.
    const db::LoadedScript script = db::loadSections(db::structureScriptLines());
    const db::ScriptSection* secao = nullptr;
    for (const db::ScriptSection& s : script.sections)
        if (s.version == u("3.99.D001")) secao = &s;
    ASSERT_NE(secao, nullptr);
    // Applying one section on its own must not leave the database at that section's version, so
    // the current version is read first and written back afterwards.
    const QString versao = db::schema::currentVersion(db());
    db::schema::applySection(db(), *secao);
    db::schema::writeVersion(db(), versao);

    EXPECT_EQ(db().scalar(u("SELECT valor_liquido FROM Rirod_Boleto WHERE codigo_boleto = 1")).toDouble(), 12.5);
    // Two distinct codes for two rows: the links that existed before the upgrade were numbered
    // too, not left with a NULL or a shared value.
    EXPECT_EQ(db().scalar(u("SELECT COUNT(DISTINCT codigo) FROM Rirod_Boleto_Assoc WHERE codigo_boleto = 1")).toInt(), 2);
    // The replaced column was a SMALLINT, which cannot hold 0.5 on PostgreSQL. The upgrade has to
    // widen it, or a manual interest below one would be lost.
    db().exec(u("UPDATE Rirod_Boleto SET juros_manual = 0.5 WHERE codigo_boleto = 1"));
    EXPECT_TRUE(payables::BoletoComJurosManual(db(), 1));
    db().exec(u("UPDATE Rirod_Boleto SET juros_manual = 0 WHERE codigo_boleto = 1"));
    EXPECT_FALSE(payables::BoletoComJurosManual(db(), 1));
    // A new slip of an account takes a number once.
    EXPECT_GT(emite(u("7")), 1);
    EXPECT_THROW(db().exec(u("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, nosso_numero) VALUES ('BRA', '00000000007')")),
                 db::DbError);
}

// A database last upgraded before the slips' logs and payment files (at
// 4.05.D001) gets them from the upgrade: their sections sort after it.
TEST_P(Boletos, ADatabaseUpgradedBeforeTheLogsGetsThem)
{
    for (const char* t : {"Rirod_PagFor_Remessa_ContaPr", "Rirod_PagFor_Remessa", "Rirod_PagFor_Lancamento",
                          "Rirod_PagFor_TipoDoc", "Rirod_PagFor_Modalidade", "Rirod_PagFor_Situacao_Agendamento",
                          "Rirod_PagFor_Ocorrencia", "Rirod_PagFor_TipoOcorrencia", "Rirod_Boleto_Retorno",
                          "Rirod_Boleto_Remessa_Lista", "Rirod_Boleto_Remessa"})
        db().exec(u("DROP TABLE %1").arg(QLatin1String(t)));
    // The version has to be lowered before the upgrade runs, since it decides which sections are
    // applied; at the required version the dropped tables would not come back.
    db::schema::writeVersion(db(), u("4.05.D001"));

    db::schema::upgrade(db());

    EXPECT_EQ(db::schema::currentVersion(db()), db::schema::requiredVersion());
    for (const char* t : {"Rirod_Boleto_Remessa", "Rirod_Boleto_Remessa_Lista", "Rirod_Boleto_Retorno",
                          "Rirod_PagFor_Remessa", "Rirod_PagFor_Remessa_ContaPr"})
        EXPECT_TRUE(db().tableExists(QLatin1String(t))) << t;
}

// Runs every TEST_P above on the database engines; without it they would be defined but never
// executed.
LAVRIX_INSTANTIATE_DB_TEST(Boletos);

} // namespace lavrix::bankslips::boletos_test
