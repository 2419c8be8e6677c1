// Shared routines against the database, on both engines.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/clienteexterior.h"
#include "core/routines/contadores.h"
#include "core/routines/cpfcnpj.h"
#include "core/routines/datas.h"
#include "core/routines/extenso.h"
#include "core/routines/processos.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/schema.h"
#include "platform/db/scriptloader.h"
#include "platform/db/sqltext.h"
#include "platform/ui/failure.h"
#include "platform/ui/handlerguard.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"
#include "platform/text/texthelpers.h"

#include <algorithm>
#include <stdexcept>

#include <QMutex>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::core;

namespace {
using ::lavrix::text::s;
} // namespace

// Gives the routines a session database, because many are called here without a connection
// argument. The overloads that take a connection serve the tests with threads or with a
// transaction of their own.
class RotinasDb : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        setDatabase(db());
    }
    void TearDown() override
    {
        // The settings row and the audit rows the counters reopen belong to
        // this test's database.
        datamGer().Fecha();
        // The session lets go of the database before the base class takes it down, and after the
        // data module has closed its rows.
        setDatabase(db::Database());
        DbTest::TearDown();
    }
    void contadorNota(const QVariant& v)
    {
        // A QVariant is bound so that a test can store NULL as well as text. The settings table
        // has a single row, hence no WHERE.
        db().exec(s("UPDATE Rirod_Default_ SET UltimaNotaFiscal = :v"), {{s("v"), v}});
    }
    QVariant contadorNotaLido() { return db().scalar(s("SELECT UltimaNotaFiscal FROM Rirod_Default_")); }
    // An invoice generation's shape: reserve the number, store the invoice, commit.
    static QString geraNotaFiscal(db::Database& c)
    {
        // The number is reserved inside the transaction of the insert that uses it. When the
        // reservation throws, commit is not reached and the stored counter stays as it was, which
        // the refusal tests rely on.
        db::Transaction t(c);
        const QString n = ProximoNumeroNotaFiscal(c);
        c.exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES (:n, 'C1')"), {{s("n"), n}});
        t.commit();
        return n;
    }
    // Runs `fn` on `threads` threads at once, each with its own connection.
    template <typename Fn>
    QList<QString> emParalelo(int threads, int vezes, Fn fn)
    {
        // The threads capture these locals by reference, which holds because the function waits
        // for every thread before it returns.
        QList<QString> todos;
        QMutex mutex;
        QList<QThread*> lista;
        for (int t = 0; t < threads; ++t) {
            lista << QThread::create([&] {
                // The connection is opened, used and closed inside the thread, so threads compete
                // in the database as separate clients would.
                db::Database c = testDatabase().connect();
                QList<QString> meus;
                // Results go into a list local to the thread, and the lock is taken once at the
                // end. Locking around fn would put the calls in a queue and hide the very
                // collisions these tests look for.
                for (int i = 0; i < vezes; ++i) meus << fn(c);
                c.close();
                QMutexLocker l(&mutex);
                todos << meus;
            });
        }
        // Starting only after all threads exist makes their work overlap as far as possible.
        for (QThread* t : lista) t->start();
        for (QThread* t : lista) {
            // A QThread must not be destroyed while it runs, so the wait comes before the delete.
            t->wait();
            delete t;
        }
        return todos;
    }
};

// The text functions exist twice, in SQL and in C++. Both must agree, since a value cleaned on one
// side is compared with one cleaned on the other.
TEST_P(RotinasDb, TextFunctionsAgreeWithCpp)
{
    // The samples cover empty text, zeros only, leading zeros, punctuation, accents and inner
    // spaces.
    const char* const textos[] = {"", "0", "000", "00120", "12.345.678/0001-95", "Ação nº 5 - Çé", "abc", " 7 8 ", "Ñ-ü"};
    for (const char* t : textos) {
        db::Query q = db().query(QStringLiteral("SELECT SoNumeros(:t) AS a, NumeroValido(:t) AS b, "
                                                "RetiraCaracteresEspeciais(:t) AS c, RetiraZeroEsquerda(:t) AS d"),
                                 {{QStringLiteral("t"), s(t)}});
        q.exec();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.text(QStringLiteral("a")), db::soNumeros(s(t))) << t;
        // The SQL function answers with an integer, so the C++ bool is turned into 1 or 0 for the
        // comparison.
        EXPECT_EQ(q.toInt(QStringLiteral("b")), db::numeroValido(s(t)) ? 1 : 0) << t;
        EXPECT_EQ(q.text(QStringLiteral("c")), db::retiraCaracteresEspeciais(s(t))) << t;
        EXPECT_EQ(q.text(QStringLiteral("d")), db::retiraZeroEsquerda(s(t))) << t;
    }
    // A fixed result is checked as well, because agreement alone would also hold if both sides
    // made the same mistake.
    EXPECT_EQ(db::retiraCaracteresEspeciais(s("12.345.678/0001-95")), s("12345678000195"));
    // NULL stays NULL when digits are extracted, but counts as not valid, 0, in the check.
    EXPECT_TRUE(db().scalar(QStringLiteral("SELECT SoNumeros(NULL)")).isNull());
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NumeroValido(NULL)")).toInt(), 0);
}

// Takes numbers from several counters, then removes the settings row to see the failure, and ends
// with the proposal counter, which lives in the parameters table and still works without that row.
TEST_P(RotinasDb, CounterNumbersAndFailure)
{
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Numcpr = 41, Notaf = 9, Num_ident_cliente = NULL"));
    // The kind is accepted in any letter case. The routine returns the stored value plus one and
    // has already saved it, as the next line shows.
    EXPECT_EQ(ProximoNumero(s("cpr")), 42);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Numcpr FROM Rirod_Default_")).toInt(), 42);
    EXPECT_EQ(ProximoNumero(s("FAT")), 10);
    // An unknown kind gives 0 without raising an error.
    EXPECT_EQ(ProximoNumero(s("XYZ")), 0);
    // The data module's open settings row sees the new value at once.
    datamGer().RefreshSistema();
    EXPECT_EQ(ProximoNumero(s("cpr")), 43);
    EXPECT_EQ(datamGer().TSistema().value(QStringLiteral("Numcpr")).toInt(), 43);
    // The counter was set to NULL above, which is read as 0.
    EXPECT_EQ(NumeraIdentCliente(), 1);
    EXPECT_EQ(NumeraIdentCliente(), 2);

    // Without the settings row no number can be taken.
    test::ScriptedPrompts prompts;
    db().exec(QStringLiteral("DELETE FROM Rirod_Default_"));
    // Abort stops the caller after the message has been shown. The message repeats the kind as it
    // was passed, Cpr, while the audit row holds it in capitals.
    EXPECT_THROW(ProximoNumero(s("Cpr")), ui::Abort);
    EXPECT_EQ(prompts.lastText(), s("Impossivel Atualizar numero do Tipo Cpr"));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT par2 FROM Rirod_AUDIT WHERE Arquivo = 'TParam'")).toString(), s("Erro:CPR"));
    // A failed attempt must not create a settings row by itself.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM Rirod_Default_")).toInt(), 0);

    db().exec(QStringLiteral("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroInt) VALUES ('NumerarProposta', NULL)"));
    // LeNumeroProposta only reads, with NULL read as 0. IncrementaNumeroProposta moves the
    // counter, and ProximoNumeroProposta moves it and returns the new value.
    EXPECT_EQ(LeNumeroProposta(), s("0"));
    IncrementaNumeroProposta();
    EXPECT_EQ(LeNumeroProposta(), s("1"));
    EXPECT_EQ(ProximoNumeroProposta(db()), s("2"));
}

// Several connections draw from one counter at the same time. A read followed by a separate write
// would hand the same number to two of them.
TEST_P(RotinasDb, SimultaneousCountersNeverRepeat)
{
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Numcpr = 100, Banco = 'CX1'"));
    db().exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, b_NumeroBanco) VALUES ('CX1', 'Conta', '341')"));
    const auto cpr = emParalelo(3, 15, [](db::Database& c) { return QString::number(ProximoNumero(c, QStringLiteral("CPR"))); });
    // A set drops repeated values, so 45 entries from 3 × 15 calls mean that none was given twice.
    // The counter at 100 + 45 = 145 shows that none was lost either.
    EXPECT_EQ(QSet<QString>(cpr.begin(), cpr.end()).size(), 45);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT Numcpr FROM Rirod_Default_")).toInt(), 145);

    // No agreement exists for bank 341 at first, so the threads also meet over the creation of its
    // row. After 3 × 10 calls the counter stands at 30, in eight digits.
    const auto nosso = emParalelo(3, 10, [](db::Database& c) { return GeraNossoNumero(c); });
    EXPECT_EQ(QSet<QString>(nosso.begin(), nosso.end()).size(), 30);
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT nossonumero FROM rirod_cobranca WHERE numero = '341'")).toString(),
              s("00000030"));
}

// The account named in the settings leads to a bank number, and that bank number decides the
// counter and its format.
TEST_P(RotinasDb, BankOwnNumbersPerBank)
{
    test::ScriptedPrompts prompts;
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Banco = 'CX1'"));
    db().exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, b_NumeroBanco) VALUES ('CX1', 'Conta', '')"));
    // Without a bank number the result is empty and a message is shown, but nothing is thrown, so
    // the caller has to check for the empty text.
    EXPECT_EQ(GeraNossoNumero(), s(""));
    EXPECT_EQ(prompts.lastText(), s("Não foi possível gerar o Nosso Número, pois o número do banco não foi preenchido no "
                                    "cadastro de Contas Bancárias"));
    db().exec(QStringLiteral("UPDATE rirod_banco SET b_NumeroBanco = '237'"));
    db().exec(QStringLiteral("INSERT INTO rirod_cobranca (codigo, numero, nossonumero) VALUES ('341', '341', '00009999')"));
    EXPECT_EQ(GeraNossoNumero(), s("00000000001"));  // another bank's numbers do not count
    EXPECT_EQ(GeraNossoNumero(), s("00000000002"));
    db().exec(QStringLiteral("UPDATE rirod_banco SET b_NumeroBanco = '001'"));
    // For bank 001 the number has 14 characters, and two taken in direct succession must still
    // differ.
    const QString a = GeraNossoNumero();
    const QString b = GeraNossoNumero();
    EXPECT_EQ(a.size(), 14);
    EXPECT_NE(a, b);
}

// One bank can have several agreements. They share one series of numbers, so an agreement that
// lags behind must not lead to a number already used by another.
TEST_P(RotinasDb, BankOwnNumbersGoIntoEveryAgreementOfTheBank)
{
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Banco = 'CX1'"));
    db().exec(QStringLiteral("INSERT INTO rirod_banco (Codigo, Descricao, b_NumeroBanco) VALUES ('CX1', 'Conta', '237')"));
    // BRA1 stands at 40 and BRA2 at 7. Going by BRA2 would give 8, a number the bank may have seen
    // before; the next one has to be 41.
    db().exec(QStringLiteral("INSERT INTO RIROD_COBRANCA (Codigo, Numero, Nome, NossoNumero) VALUES "
                             "('BRA1', '237', 'Bradesco 1', '00000000040'), ('BRA2', '237', 'Bradesco 2', '00000000007'), "
                             "('ITA', '341', 'Itau', '00000900')"));
    // The greatest of the bank's agreements counts; both receive the number.
    EXPECT_EQ(GeraNossoNumero(), s("00000000041"));
    db::Query q = db().select(QStringLiteral("SELECT Codigo, NossoNumero FROM RIROD_COBRANCA ORDER BY Codigo"));
    QStringList linhas;
    while (q.next()) linhas << q.text(s("Codigo")) + s("=") + q.text(s("NossoNumero"));
    // ITA belongs to bank 341 and keeps its value, while both agreements of 237 move together.
    EXPECT_EQ(linhas, (QStringList{s("BRA1=00000000041"), s("BRA2=00000000041"), s("ITA=00000900")}));
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT COUNT(*) FROM RIROD_COBRANCA")).toInt(), 3);  // no row added
    const auto nosso = emParalelo(3, 8, [](db::Database& c) { return GeraNossoNumero(c); });
    EXPECT_EQ(QSet<QString>(nosso.begin(), nosso.end()).size(), 24);
    // 41 + 3 × 8 = 65. Taking the minimum proves that both rows arrived there, not just the
    // leading one.
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT MIN(NossoNumero) FROM RIROD_COBRANCA WHERE Numero = '237'")).toString(),
              s("00000000065"));
    // A bank without an agreement gets a row of its own, coded by its number.
    db().exec(QStringLiteral("UPDATE rirod_banco SET b_NumeroBanco = '104'"));
    const QString m = GeraNossoNumero();
    EXPECT_EQ(db().scalar(QStringLiteral("SELECT NossoNumero FROM RIROD_COBRANCA WHERE Codigo = '104' AND Numero = '104'"))
                  .toString(),
              m);
}

// Starts from an older database structure, so that the upgrade itself runs inside the test on rows
// stored beforehand.
class EstruturaCobranca : public test::DbTest {
protected:
    // Names the structure step below which the database is built; the test then brings it up to
    // date.
    QString structureBelow() const override { return QStringLiteral("4.07.D001"); }
};

// The own-number rows of a database before the agreements registry become
// agreements coded by their bank number, their counters kept.
TEST_P(EstruturaCobranca, TheCounterRowsAreCarriedIntoTheAgreements)
{
    // The rows are written in the old form, with a bank number and a counter but no agreement
    // code.
    db().exec(s("INSERT INTO rirod_cobranca (numero, nossonumero) VALUES ('237', '00000000123'), ('001', '30122026101010')"));
    // The upgrade has to come after the insert, otherwise there would be no old rows to carry
    // over.
    db::schema::bringUpToDate(db());
    db::Query q = db().select(s("SELECT Codigo, Numero, NossoNumero, Bordero, Aceite FROM RIROD_COBRANCA ORDER BY Codigo"));
    QStringList linhas;
    while (q.next())
        linhas << QStringList{q.text(s("Codigo")), q.text(s("Numero")), q.text(s("NossoNumero")), q.text(s("Bordero")),
                              q.text(s("Aceite"))}
                      .join(s("|"));
    // The bank number becomes the code as well, and Bordero and Aceite are filled with 0. Losing
    // the counter here would make the numbers start again from 1.
    EXPECT_EQ(linhas, (QStringList{s("001|001|30122026101010|0|0"), s("237|237|00000000123|0|0")}));
    // The bank number no longer keys the table.
    db().exec(s("INSERT INTO RIROD_COBRANCA (Codigo, Numero) VALUES ('BRA2', '237')"));
    EXPECT_EQ(db().scalar(s("SELECT COUNT(*) FROM RIROD_COBRANCA WHERE Numero = '237'")).toInt(), 2);
}

LAVRIX_INSTANTIATE_DB_TEST(EstruturaCobranca);

// Covers short codes, descriptions by code, generated identifiers and the unit data printed on
// reports.
TEST_P(RotinasDb, ShortCodesAndLookups)
{
    // With no clients at all the first code has four digits; the one after the inserts has five.
    EXPECT_EQ(ProximoShortCode(), s("0001"));
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Short_code) VALUES "
                             "('C1', 'Ana', 'Ana Ltda', 'C', '0001'), ('C2', 'Bia', 'Bia SA', 'A', 'X9'), "
                             "('F1', 'Forn', 'Forn', 'F', '00950')"));
    // The next number comes from 0001. X9 is not a number, and the 00950 of the supplier F1 is not
    // counted.
    EXPECT_EQ(ProximoShortCode(), s("00002"));
    // The second argument picks what is searched and returned: 0 gives a client's name, 1 the
    // Razao column and 6, further down, a unit's description. The code is found in any letter
    // case.
    EXPECT_EQ(BuscaDescricao(s("c1"), 0), s("Ana"));
    EXPECT_EQ(BuscaDescricao(s("C1"), 1), s("Ana Ltda"));
    EXPECT_EQ(BuscaDescricao(s("C_"), 0), s(""));            // no wildcards
    // With the third argument true an unknown code is returned as it stands instead of empty text.
    EXPECT_EQ(BuscaDescricao(s("ZZ"), 0, true), s("ZZ"));
    EXPECT_EQ(BuscaDescricao(s(""), 0, true), s(""));
    // A selector without a meaning gives empty text, even for a code that exists.
    EXPECT_EQ(BuscaDescricao(s("C1"), 9), s(""));
    test::ScriptedPrompts prompts;
    EXPECT_EQ(ProximoID(s("PU_ID"), s("Rirod_Unidade")), s("1"));
    // The table name becomes part of the statement, where it cannot be bound as a value, so text
    // that is not a plain name is refused with an empty result.
    EXPECT_EQ(ProximoID(s("PU_ID"), s("Rirod_Unidade; DROP TABLE x")), s(""));

    db().exec(QStringLiteral("INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, Endereco, Cidade, Cep, fone_1) VALUES "
                             "('U1', 'Matriz', '11222333000181', 'Rua A', 'Recife', NULL, NULL), "
                             "('U2', 'Filial', NULL, 'Rua B', 'Natal', '59000-123', '84 3333')"));
    EXPECT_EQ(DadosUnidadeRelatorio(s("CNPJ"), s("U1")), s("11.222.333/0001-81"));
    // The footer leaves out missing parts together with their labels: U1 has neither postal code
    // nor telephone, so no CEP or Tel. appears.
    EXPECT_EQ(DadosUnidadeRelatorio(s("RODAPE"), s("U1")), s("Rua A - Recife"));
    EXPECT_EQ(DadosUnidadeRelatorio(s("RODAPE"), s("U2")), s("Rua B - CEP 59000-123 - Natal - Tel. 84 3333"));
    EXPECT_EQ(DadosUnidadeRelatorio(s("OUTRO"), s("U1")), s(""));
    EXPECT_EQ(DadosUnidadeRelatorio(s("CNPJ"), s("U9")), s(""));
    EXPECT_EQ(BuscaDescricao(s("u2"), 6), s("Filial"));
    // The lookups that found nothing and the refused name above were all silent.
    EXPECT_TRUE(prompts.records().isEmpty());
}

// ClienteIngles separates a client without the flag set, false, from a client that does not exist,
// which has no value. ClienteExterior turns both into false.
TEST_P(RotinasDb, TheClientsLanguageFlagTellsWhoIsAbroad)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome, Ing) VALUES ('EN', 'Abroad', 1), ('BR', 'Here', 0)"));
    // The flag is left out of the insert, and the client must then count as being at home.
    db().exec(QStringLiteral("INSERT INTO Rirod_CliFor (Codigo, Nome) VALUES ('NN', 'No flag')"));
    const struct {
        const char* cliente;
        std::optional<bool> ingles;
        bool exterior;
    } casos[] = {{"EN", true, true}, {"BR", false, false}, {"NN", false, false}, {"XX", std::nullopt, false}, {"", std::nullopt, false}};
    for (const auto& c : casos) {
        EXPECT_EQ(core::ClienteIngles(db(), QString::fromLatin1(c.cliente)), c.ingles) << c.cliente;
        EXPECT_EQ(core::ClienteExterior(db(), QString::fromLatin1(c.cliente)), c.exterior) << c.cliente;
    }
}

// Changes the settings row and calls the routines straight after, with no refresh in between.
TEST_P(RotinasDb, SettingsRowDrivesTheChecks)
{
    test::ScriptedPrompts prompts;
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 2, usa_nova_distribuicao = 1, SetorOutraParte = '01.;02.;'"));
    // With CliCNPJ at 2 an invalid number is let through; at 0, below, the same number is refused
    // with a message.
    EXPECT_TRUE(ConfereCPFCNPJ(s("123")));
    // usa_nova_distribuicao chooses which of the two process numbers is shown: the first when it
    // is 1, the second when it is 0.
    EXPECT_EQ(NumeroProcessoExibido(s("1"), s("2"), s(""), s("")), s("1"));
    EXPECT_EQ(BuscaSetorOutraParte(s("02.")), s("02."));
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET CliCNPJ = 0, usa_nova_distribuicao = 0"));
    EXPECT_FALSE(ConfereCPFCNPJ(s("123")));
    EXPECT_EQ(prompts.lastText(), s("CPF/CGC Invalido"));
    EXPECT_EQ(NumeroProcessoExibido(s("1"), s("2"), s(""), s("")), s("2"));
    db::Query q = db().query(QStringLiteral("SELECT 1 AS Um"));
    q.exec();
    // Field names are compared without regard to case, which matters because database engines
    // differ in how they fold an unquoted alias.
    EXPECT_TRUE(ExisteCampoQuery(q, s("UM")));
    EXPECT_FALSE(ExisteCampoQuery(q, s("Dois")));
}

TEST_P(RotinasDb, HolidaysAndServerDate)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Feriados (Dia, Mes, Descricao) VALUES (25, 12, 'Natal'), (1, 1, 'Ano Novo')"));
    // The data module's cached holidays serve the working-day routines.
    datamGer().lookup(QStringLiteral("Tferiado"))->close();
    EXPECT_FALSE(DiaUtil(QDate(2026, 12, 25)));
    EXPECT_TRUE(DiaUtil(QDate(2026, 12, 24)));
    // 25 December 2026 is a Friday, so the holiday is followed by a weekend and the next working
    // day is Monday the 28th.
    EXPECT_EQ(ProximoDiaUtil(QDate(2026, 12, 25)), QDate(2026, 12, 28));
    // The database itself refuses a second holiday on the same day and month, and a month outside
    // the year.
    EXPECT_THROW(db().exec(QStringLiteral("INSERT INTO Rirod_Feriados (Dia, Mes) VALUES (25, 12)")), db::DbError);
    EXPECT_THROW(db().exec(QStringLiteral("INSERT INTO Rirod_Feriados (Dia, Mes) VALUES (1, 13)")), db::DbError);
    datamGer().lookup(QStringLiteral("Tferiado"))->close();
    const QDateTime servidor = DataServidor();
    // The server may run on another machine, so its clock may differ by up to two minutes.
    EXPECT_LE(qAbs(servidor.secsTo(QDateTime::currentDateTime())), 120);
}

// The symbol selects the singular and plural names from the currency registry.
TEST_P(RotinasDb, AmountInWordsWithCurrencyRegistry)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_Moeda (Codigo, Descricao, Descricao_Plural, Simbolo) VALUES "
                             "('1', 'REAL', 'REAIS', 'R$'), ('2', 'DOLAR', 'DOLARES', 'US$')"));
    // True returns the words alone. False, in the next case, puts the symbol and the figure first
    // and the words in brackets.
    EXPECT_EQ(ValorPorExtensoMoeda(s("US$"), true, Currency(2)), s("DOIS  DOLARES"));
    EXPECT_EQ(ValorPorExtensoMoeda(s("R$"), false, *Currency::parse(u"1234.5")),
              s("R$ 1.234,50 (HUM MIL DUZENTOS E TRINTA E QUATRO  REAIS E CINQUENTA CENTAVOS. )"));
    // An unknown symbol keeps the currency found last.
    EXPECT_EQ(ValorPorExtensoMoeda(s("??"), true, Currency(1)), s("UM REAL"));
}

// A counter that cannot be taken inside a screen's handler: its own message,
// and nothing after it (neither from the handler guard nor from the
// application's safety net).
// Every counter of the settings row starts at 0 on a new database, and an
// empty one (an older database) is read as 0: the first number is 1.
TEST_P(RotinasDb, EmptyCountersCountFromZero)
{
    // Covers the counters of the settings row on a new database before anything has been written
    // to them.
    const QString colunas[] = {s("Notaf"), s("Numcpr"), s("numfatura_deb"), s("Num_ident_cliente"), s("Num_cod_contabil"),
                               s("Uchec"), s("rps_UltimoPedidoCancelamento")};
    for (const QString& c : colunas)
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT %1 FROM Rirod_Default_").arg(c)).toInt(), 0) << c.toStdString();
    // NULL is what a row from an older database may hold. NULL + 1 is NULL in SQL, so a plain
    // increment would store nothing useful.
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET Notaf = NULL, Numcpr = NULL, numfatura_deb = NULL, "
                             "Num_ident_cliente = NULL, Num_cod_contabil = NULL"));
    // Pairs the kind passed by callers with the column it moves, so that a mix-up between counters
    // shows.
    const struct {
        const char* tipo;
        const char* coluna;
    } casos[] = {{"FAT", "Notaf"}, {"CPR", "Numcpr"}, {"FATDEB", "numfatura_deb"}};
    for (const auto& c : casos) {
        EXPECT_EQ(ProximoNumero(db(), s(c.tipo)), 1) << c.tipo;
        EXPECT_EQ(db().scalar(QStringLiteral("SELECT %1 FROM Rirod_Default_").arg(s(c.coluna))).toInt(), 1) << c.tipo;
    }
    EXPECT_EQ(NumeraIdentCliente(db()), 1);
    EXPECT_EQ(NumeraCodContabil(db()), 1);
}

// Clicks one button connected through ui::conecta and one connected directly through Qt, since the
// abort is stopped in a different place for each.
TEST_P(RotinasDb, CounterFailureInAHandlerShowsOnlyItsOwnMessage)
{
    db().exec(QStringLiteral("DELETE FROM Rirod_Default_"));
    test::ScriptedPrompts prompts;
    QPushButton guarded, raw;
    ui::conecta(&guarded, &QPushButton::clicked, &guarded, [] { ProximoNumero(s("Cpr")); });
    QObject::connect(&raw, &QPushButton::clicked, &raw, [] { ProximoNumero(s("Cpr")); });
    for (QPushButton* b : {&guarded, &raw}) {
        // The record is emptied for each button, so the exact comparison below also shows that no
        // second message followed.
        prompts.clear();
        b->show();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_EQ(prompts.texts(), QStringList{s("Impossivel Atualizar numero do Tipo Cpr")});
    }
}

// A document in a closed month must not be changed. The settlement date decides, and only when it
// is missing the acceptance date.
TEST_P(RotinasDb, ClosedMonthBeforeCancellingAnInvoice)
{
    // The payables/receivables table belongs to a later subsystem: a
    // stand-in with the columns read here when it is not there yet.
    if (!db().tableExists(QStringLiteral("Rirod_ContaPr")))
        db().exec(QStringLiteral("CREATE TABLE Rirod_ContaPr (Cpr_ident INTEGER PRIMARY KEY, NumDoc VARCHAR(20), "
                                 "Dt_baixa TIMESTAMP, Dt_aceite TIMESTAMP)"));
    // Row 1 was settled in October but accepted in December, so it tells the two dates apart:
    // going by the acceptance date would wrongly let it pass.
    db().exec(QStringLiteral("INSERT INTO Rirod_ContaPr (Cpr_ident, NumDoc, Dt_baixa, Dt_aceite) VALUES "
                             "(1, '0099', :fechado, :aberto), (2, '0100', NULL, :fechado), (3, '0050', NULL, :aberto)"),
              {{QStringLiteral("fechado"), QDateTime(QDate(2026, 10, 5), QTime(0, 0))},
               {QStringLiteral("aberto"), QDateTime(QDate(2026, 12, 5), QTime(0, 0))}});
    // The books are closed at 1 November, between the October and December dates used above.
    db().exec(QStringLiteral("UPDATE Rirod_Default_ SET DT_FECHA_FIN = :d"),
              {{QStringLiteral("d"), QDateTime(QDate(2026, 11, 1), QTime(0, 0))}});
    test::ScriptedPrompts prompts;
    EXPECT_THROW(VerificaFechamentoCPR(1), ui::Abort);   // settled in a closed month
    EXPECT_FALSE(prompts.records().isEmpty());
    EXPECT_THROW(VerificaFechamentoCPR(2), ui::Abort);   // unsettled: the acceptance date counts
    prompts.clear();
    EXPECT_NO_THROW(VerificaFechamentoCPR(3));
    // An identity of 0 stands for no document, and there is nothing to check.
    EXPECT_NO_THROW(VerificaFechamentoCPR(0));
    EXPECT_TRUE(prompts.records().isEmpty());
    // Of the documents 0099 and 0050 the greater number is returned; an unknown identity gives
    // empty text.
    EXPECT_EQ(MaiorNumDocCPR({1, 3}), s("0099"));
    EXPECT_EQ(MaiorNumDocCPR({7}), s(""));
}

// Counts the deadlines a lawyer should see: still open, and either overdue or within their own
// number of warning days.
TEST_P(RotinasDb, PendingDeadlinesOfALawyer)
{
    // Stand-ins for the agenda tables of a later subsystem.
    if (!db().tableExists(QStringLiteral("Rirod_Agenda_table")))
        db().exec(QStringLiteral("CREATE TABLE Rirod_Agenda_table (Ident INTEGER PRIMARY KEY, Status INTEGER, "
                                 "Data_Prazo TIMESTAMP, Aviso_dias INTEGER, Advogado VARCHAR(20), Advogado_or VARCHAR(20))"));
    if (!db().tableExists(QStringLiteral("Rirod_Copia_Prazo")))
        db().exec(QStringLiteral("CREATE TABLE Rirod_Copia_Prazo (Ident_Agenda INTEGER, Advogado VARCHAR(20))"));
    // Deadlines are set relative to the present moment, so the test gives the same counts on any
    // day.
    const QDateTime agora = QDateTime::currentDateTime();
    struct Prazo { int ident, status, dias, aviso; const char* adv; const char* advOr; };
    // With 15 warning days a deadline 10 days ahead already counts, while with 2 the same deadline
    // does not.
    const Prazo prazos[] = {
        {1, 0, -1, 0, "A", ""},   // overdue
        {2, 0, 10, 15, "A", ""},  // inside its warning days
        {3, 0, 10, 2, "A", ""},   // not yet
        {4, 1, -1, 0, "A", ""},   // complied with
        {5, 0, -1, 0, "B", "A"},  // A as second lawyer
        {6, 0, -1, 0, "B", ""},   // copied to A
    };
    for (const auto& p : prazos)
        db().exec(QStringLiteral("INSERT INTO Rirod_Agenda_table (Ident, Status, Data_Prazo, Aviso_dias, Advogado, Advogado_or) "
                                 "VALUES (:i, :s, :d, :a, :adv, :or)"),
                  {{QStringLiteral("i"), p.ident}, {QStringLiteral("s"), p.status},
                   {QStringLiteral("d"), agora.addDays(p.dias)}, {QStringLiteral("a"), p.aviso},
                   {QStringLiteral("adv"), s(p.adv)}, {QStringLiteral("or"), s(p.advOr)}});
    db().exec(QStringLiteral("INSERT INTO Rirod_Copia_Prazo (Ident_Agenda, Advogado) VALUES (6, 'A')"));
    // A has deadlines 1 and 2 directly and 6 through the copy. The flag adds 5, where A is only
    // the second lawyer. B is the main lawyer of 5 and 6.
    EXPECT_EQ(ContaPrazosPendentes(s("A"), false), 3);
    EXPECT_EQ(ContaPrazosPendentes(s("A"), true), 4);
    EXPECT_EQ(ContaPrazosPendentes(s("B"), false), 2);
}

TEST_P(RotinasDb, InvoiceCounterValuesGiveTheNextNumberAndStoreIt)
{
    struct Caso {
        QVariant contador;
        const char* numero;
    };
    // The counter is text, so it may hold leading zeros, blanks or nothing. The number is read
    // from it and written back plain: 0041 becomes 42, and both NULL and empty text lead to 1.
    const Caso casos[] = {{s("41"), "42"}, {s("0041"), "42"}, {QVariant(), "1"},
                          {s(""), "1"}, {s(" 9 "), "10"}};
    test::ScriptedPrompts prompts;
    for (const Caso& c : casos) {
        contadorNota(c.contador);
        EXPECT_EQ(geraNotaFiscal(db()), s(c.numero)) << c.contador.toString().toStdString();
        EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
        EXPECT_EQ(contadorNotaLido().toString(), s(c.numero));
        // 42 and 1 each come up twice in the table. Without this the second round would meet its
        // number already stored and be refused.
        db().exec(s("DELETE FROM Rirod_NotaF"));
    }
}

// Three ways in which a reservation does not go through, each leaving the counter at its former
// value.
TEST_P(RotinasDb, InvoiceNumberRefusalsLeaveTheCounterAlone)
{
    test::ScriptedPrompts prompts;
    contadorNota(s("abc"));
    // Text that is no number is an error in the settings. It is reported as an exception instead
    // of being read as 0, which would restart the invoices from 1.
    EXPECT_THROW(geraNotaFiscal(db()), std::invalid_argument);
    EXPECT_EQ(contadorNotaLido().toString(), s("abc"));

    contadorNota(s("41"));
    // The counter lags behind the invoices here: 41 + 1 is already stored, so the reservation is
    // refused and the user is told which setting to correct.
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente) VALUES ('42', 'C1')"));
    EXPECT_THROW(geraNotaFiscal(db()), ui::Abort);
    EXPECT_EQ(prompts.lastText(), s("O número gerado para a nota ( 42 ) já existe no banco de dados, favor atualizar o "
                                    "parâmetro \"Última Nota Fiscal\"."));
    EXPECT_EQ(contadorNotaLido().toString(), s("41"));

    // A caller rolled back after its reservation leaves the counter as it was.
    db().exec(s("DELETE FROM Rirod_NotaF"));
    {
        db::Transaction t(db());
        // The number is given out, but the raised counter belongs to the caller's transaction and
        // disappears with it.
        EXPECT_EQ(ProximoNumeroNotaFiscal(db()), s("42"));
        t.rollback();
    }
    EXPECT_EQ(contadorNotaLido().toString(), s("41"));
}

// The arguments are the value the caller read and the value to store. The write happens only if
// the counter still holds the first one, so a caller that was overtaken gets false and must read
// again.
TEST_P(RotinasDb, InvoiceCounterCompareAndSetMissesAMovedCounter)
{
    contadorNota(s("41"));
    EXPECT_FALSE(IncrementaUltimaNotaFiscal(db(), s("40"), s("41")));
    // An expected NULL does not match a filled counter.
    EXPECT_FALSE(IncrementaUltimaNotaFiscal(db(), QVariant(), s("1")));
    EXPECT_TRUE(IncrementaUltimaNotaFiscal(db(), s("41"), s("42")));
    contadorNota(QVariant());
    // In SQL a comparison with NULL is not true, so an empty counter needs a match of its own;
    // otherwise the first invoice could not be numbered.
    EXPECT_TRUE(IncrementaUltimaNotaFiscal(db(), QVariant(), s("1")));
    EXPECT_EQ(contadorNotaLido().toString(), s("1"));
}

// Two connections each generate five invoices, from the reservation to the commit. 2 × 5 numbers
// after 41 must be exactly 42 to 51, without repeats and without gaps.
TEST_P(RotinasDb, InvoiceNumbersOfTwoConnectionsAtOnceNeverRepeat)
{
    contadorNota(s("41"));
    QStringList todos = emParalelo(2, 5, [](db::Database& c) { return geraNotaFiscal(c); });
    // The threads finish in no fixed order, so the numbers are sorted by value before they are
    // compared.
    std::sort(todos.begin(), todos.end(), [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QStringList esperados;
    for (int n = 42; n <= 51; ++n) esperados << QString::number(n);
    EXPECT_EQ(todos, esperados);
    EXPECT_EQ(contadorNotaLido().toString(), s("51"));
}

// Registers the tests of this fixture to run on the database engines; the structure test above has
// its own registration.
LAVRIX_INSTANTIATE_DB_TEST(RotinasDb);
