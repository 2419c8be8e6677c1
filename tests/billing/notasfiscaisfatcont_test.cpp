// The service-invoice drafts of a contract invoice on both engines: one
// draft of several items, one draft per line with the retentions shared,
// the exchange value of a foreign currency, the counter's failures, two
// connections drafting in turn and a failed draft among good ones.
#include "faturafixture.h"

#include "billing/rules/notasfiscaisfatcont.h"
#include "platform/db/query.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

// With no folder the second text ends in a blank, so the item reads "Honorários pasta " with its
// trailing space; the first test compares against exactly that.
LinhaPlanilha linhaNotaFiscal(int valor, const QString& pasta = {})
{
    LinhaPlanilha l;
    l.cliente = "C1";
    l.valor = Currency(valor);
    l.codigoPasta = pasta;
    l.descricao1 = "Honorários ";
    l.descricao2 = QStringLiteral("pasta %1").arg(pasta);
    return l;
}

class NotasFiscaisFatCont : public FaturaFixture {
protected:
    // The base fixture may skip the test or fail while preparing the database; the updates below
    // must not run then, so both states are checked first.
    void SetUp() override
    {
        FaturaFixture::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // With the counter at 40 the first draft takes 41. ISS is 5 % and IR 1.5 %; the three NULL
        // rates must count as zero, which the CSLL check of the first test relies on.
        db().exec("UPDATE Rirod_Default_ SET UltimaNotaFiscal = '40', A_ISS = 5, A_IR = 1.5, A_CSLL = NULL, "
                  "A_COFINS = NULL, A_PIS = NULL");
        db().exec("UPDATE Rirod_CliFor SET Cob_endereco = 'Rua A, 1', Cob_Bairro = 'Centro', Cob_Cidade = 'Recife', "
                  "Cob_UF = 'PE', Cob_CEP = '50000-000', Inscricao = 'ISENTO' WHERE Codigo = 'C1'");
    }

    // A receivable of `valor` net with its IRRF and ISS retentions.
    int receita(int valor, int irrf = 0, int iss = 0)
    {
        // RETURNING hands back the generated key on both engines, and the request carries it as
        // cprIdent. The Obs text 'Fatura 500' is what the draft later shows in its own OBS.
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Valor, Irrf, ISS, Unidade, Obs) "
                           "VALUES ('FAT', '500', 'C1', 'R', :v, :ir, :iss, 'U1', 'Fatura 500') RETURNING Cpr_ident",
                           {{"v", valor}, {"ir", irrf}, {"iss", iss}})
            .toInt();
    }

    // Builds a request with fixed header data, so a test passes its receivable and lines and
    // changes just the fields it is about. The net amount stays 185 whatever the lines add up to,
    // which lets ValorF be told apart from the sum of the items.
    PedidoNotasFiscais pedido(int cpr, std::vector<LinhaPlanilha> linhas, bool umPorProcesso = false)
    {
        PedidoNotasFiscais p;
        p.cprIdent = cpr;
        p.liquido = Currency(185);
        p.selecionadas = std::move(linhas);
        p.umPorProcesso = umPorProcesso;
        p.numdoc = "500";
        p.vencimento = QDate(2026, 3, 10);
        p.competencia = QDate(2026, 3, 1);
        p.moeda = "R$";
        p.usuario = "ANA";
        // Raw amounts hold four decimals, so 52000 is a rate of 5.2. The callback ignores the
        // currency and the date it is given.
        p.valorMoeda = [](const QString&, const QDate&) { return Currency::fromRaw(52000); };
        return p;
    }

    QString texto(const QString& sql) { return db().scalar(sql).toString(); }
    // Without a row the result is -1 and not zero, so a missing draft cannot pass for one with an
    // empty amount.
    Currency valor(const QString& sql)
    {
        db::Query q = db().select(sql);
        return q.next() ? q.money(0) : Currency(-1);
    }
    int conta(const QString& sql) { return db().scalar(sql).toInt(); }
};

// The three lines become one draft of 100 + 120 + 80 = 300 with three items. The receivable has no
// IRRF or ISS, so the retentions stay zero although the default rates still give the draft its
// computed taxes.
TEST_P(NotasFiscaisFatCont, OneDraftOfThreeItemsWithoutRetentions)
{
    PedidoNotasFiscais p = pedido(receita(300), {linhaNotaFiscal(100), linhaNotaFiscal(120), linhaNotaFiscal(80)});
    p.desconto = Currency(10);
    const ResultadoNotasFiscais r = GeraNotasFiscais(db(), p);
    EXPECT_EQ(r.gravadas, 1);
    EXPECT_EQ(r.falhas, 0);
    EXPECT_EQ(r.numeros, QStringList{"41"});
    EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), "41");
    EXPECT_EQ(texto("SELECT NumNf FROM Rirod_ContaPR"), "41");
    // Without multiple currencies each item gets the rate 1 and no exchange date. The ISS rate is
    // stored on the item even when nothing is retained.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero = '41' AND valorCambio = 1 AND dataCambio IS NULL "
                    "AND R_ISS = 0 AND R_IRRF = 0 AND A_ISS = 5 AND Cpr_Ident IS NOT NULL AND moeda = 'R$'"),
              3);
    EXPECT_EQ(texto("SELECT Descricao FROM Rirod_NotaFDet WHERE Valor = 120"), "Honorários pasta ");
    db::Query q = db().select("SELECT * FROM Rirod_NotaF");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("Numero"), "41");
    EXPECT_EQ(q.money("Valor"), Currency(300));
    EXPECT_EQ(q.money("ValorF"), Currency(185));
    EXPECT_EQ(q.money("Retencoes"), Currency());
    // The discount lowers the ISS base but not the IR base: ISS is 270 x 5 % = 13.50, raw 135000,
    // while IR is 300 x 1.5 % = 4.50, raw 45000. Taking the discount off both would give an IR of
    // 4.05.
    EXPECT_EQ(q.money("Valor_ISS"), Currency::fromRaw(135000)) << "300 less 10 % at 5 %";
    EXPECT_EQ(q.money("Valor_IR"), Currency::fromRaw(45000));
    EXPECT_EQ(q.money("Valor_CSLL"), Currency());
    EXPECT_EQ(q.money("nfse_aliquota_iss"), Currency(5));
    EXPECT_EQ(q.toInt("IssRetidoCliente"), 0);
    EXPECT_EQ(q.toInt("modo_calc_impo"), 1);
    EXPECT_EQ(q.toInt("Status"), 0);
    EXPECT_EQ(q.toInt("Cidade_NFSe"), 0);
    // The lines carry no folder, so the column must hold NULL and not an empty text.
    EXPECT_TRUE(q.isNull("Codigo_Comp"));
    EXPECT_EQ(q.text("OBS"), "Fatura 500");
    // The address comes from the client's Cob_ columns filled in SetUp, and Data_Desc below
    // repeats the due date of the request.
    EXPECT_EQ(q.text("Endereco"), "Rua A, 1");
    EXPECT_EQ(q.text("IE"), "ISENTO");
    EXPECT_EQ(q.date("Data_Desc"), QDate(2026, 3, 10));
}

TEST_P(NotasFiscaisFatCont, OneDraftPerLineSharesTheRetentions)
{
    // Gross 200: 175 net, 15 IRRF, 10 ISS.
    const ResultadoNotasFiscais r =
        GeraNotasFiscais(db(), pedido(receita(175, 15, 10), {linhaNotaFiscal(150, "P1"), linhaNotaFiscal(50, "P2")}, true));
    EXPECT_EQ(r.gravadas, 2);
    EXPECT_EQ(r.numeros, (QStringList{"41", "42"}));
    struct Caso {
        const char* numero;
        const char* pasta;
        int valor;
        qint64 irrf, iss; // in ten-thousandths
    };
    for (const Caso& c : {Caso{"41", "P1", 150, 112500, 75000}, Caso{"42", "P2", 50, 37500, 25000}}) {
        const QString n = QString::fromLatin1(c.numero);
        EXPECT_EQ(texto("SELECT Codigo_Comp FROM Rirod_NotaF WHERE Numero = '" + n + "'"), c.pasta);
        EXPECT_EQ(valor("SELECT Valor FROM Rirod_NotaF WHERE Numero = '" + n + "'"), Currency(c.valor));
        EXPECT_EQ(valor("SELECT R_IRRF FROM Rirod_NotaFDet WHERE Numero = '" + n + "'"), Currency::fromRaw(c.irrf));
        EXPECT_EQ(valor("SELECT Retencoes FROM Rirod_NotaF WHERE Numero = '" + n + "'"),
                  Currency::fromRaw(c.irrf + c.iss));
        // The flag is 1 because the receivable has ISS retained; in the test without retentions it
        // is 0.
        EXPECT_EQ(conta("SELECT IssRetidoCliente FROM Rirod_NotaF WHERE Numero = '" + n + "'"), 1);
    }
    // The shares must add up to the receivable's own retentions, with no cent lost or gained by
    // the split.
    EXPECT_EQ(valor("SELECT SUM(R_IRRF) FROM Rirod_NotaFDet"), Currency(15));
    EXPECT_EQ(valor("SELECT SUM(R_ISS) FROM Rirod_NotaFDet"), Currency(10));
    // The receivable has room for one number, so after two drafts it holds the last one.
    EXPECT_EQ(texto("SELECT NumNf FROM Rirod_ContaPR"), "42");
}

// The rate 5.2 comes from the request's callback and the date from dataCambio. Both are stored on
// the items, not converted into their values: the lines remain 150 and 50.
TEST_P(NotasFiscaisFatCont, ForeignCurrencyStoresTheExchangeOnEachItem)
{
    PedidoNotasFiscais p = pedido(receita(200), {linhaNotaFiscal(150), linhaNotaFiscal(50)});
    p.multiplasMoedas = true;
    p.moeda = "USD";
    p.dataCambio = QDate(2026, 2, 27);
    ASSERT_EQ(GeraNotasFiscais(db(), p).gravadas, 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE moeda = 'USD' AND valorCambio = 5.2"), 2);
    // Reads one row without an order; both items come from the same request, so either one will do
    // for the date.
    db::Query q = db().select("SELECT dataCambio FROM Rirod_NotaFDet");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.date("dataCambio"), QDate(2026, 2, 27));
}

TEST_P(NotasFiscaisFatCont, CounterEmptyOrNotANumberWritesNothing)
{
    // An empty counter stops the run before a draft is tried, so it gives a notice and no failure.
    // A counter that is not a number fails the draft itself, and the message ends after "nº "
    // because there was no number to name.
    struct Caso {
        const char* contador;
        int falhas;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"", 0, "Para geração das notas fiscais, o parâmetro \"Última Nota Fiscal\" deve estar preenchido.\rAs notas "
                "não foram geradas."},
        {"4a", 1, "Ocorreu um erro na gravação da nota fiscal nº "},
    };
    // One receivable serves both cases, since neither may write anything to it.
    const int cpr = receita(200);
    for (const Caso& c : casos) {
        db().exec("UPDATE Rirod_Default_ SET UltimaNotaFiscal = :c", {{"c", QString::fromLatin1(c.contador)}});
        const ResultadoNotasFiscais r = GeraNotasFiscais(db(), pedido(cpr, {linhaNotaFiscal(200)}));
        EXPECT_EQ(r.gravadas, 0) << c.contador;
        EXPECT_EQ(r.falhas, c.falhas) << c.contador;
        EXPECT_EQ(c.falhas ? r.erros.value(0) : r.aviso, QString::fromUtf8(c.mensagem)) << c.contador;
        EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), c.contador);
        // Counts cannot be negative, so a sum of zero proves both tables empty. The header and its
        // items must both be absent.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaF") + conta("SELECT COUNT(*) FROM Rirod_NotaFDet"), 0);
        EXPECT_TRUE(db().scalar("SELECT NumNf FROM Rirod_ContaPR").toString().isEmpty());
    }
}

// The calls run one after the other, not at the same time. The second connection gets 42 only if
// the first call committed the counter at 41 before returning.
TEST_P(NotasFiscaisFatCont, TwoConnectionsTakeDistinctNumbers)
{
    const int cpr = receita(200);
    db::Database outra = secondConnection();
    const ResultadoNotasFiscais a = GeraNotasFiscais(db(), pedido(cpr, {linhaNotaFiscal(200)}));
    const ResultadoNotasFiscais b = GeraNotasFiscais(outra, pedido(cpr, {linhaNotaFiscal(200)}));
    EXPECT_EQ(a.numeros, QStringList{"41"});
    EXPECT_EQ(b.numeros, QStringList{"42"});
    EXPECT_EQ(conta("SELECT COUNT(DISTINCT Numero) FROM Rirod_NotaF"), 2);
}

TEST_P(NotasFiscaisFatCont, FailedSecondDraftLeavesTheFirstAndThird)
{
    // The trigger makes the database itself refuse the item of 50, so the failure comes in the
    // middle of a draft. PostgreSQL needs a function for this, and its RETURN NEW lets the other
    // items through; a NULL there would silently drop them.
    if (engine() == Engine::SQLite)
        db().execBatch("CREATE TRIGGER falha_item BEFORE INSERT ON Rirod_NotaFDet WHEN NEW.Valor = 50 "
                       "BEGIN SELECT RAISE(ABORT, 'falha injetada'); END");
    else
        db().execBatch("CREATE FUNCTION falha_item() RETURNS trigger AS $$ BEGIN IF NEW.Valor = 50 THEN "
                       "RAISE EXCEPTION 'falha injetada'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql; "
                       "CREATE TRIGGER falha_item BEFORE INSERT ON Rirod_NotaFDet FOR EACH ROW EXECUTE FUNCTION "
                       "falha_item()");
    const ResultadoNotasFiscais r = GeraNotasFiscais(
        db(), pedido(receita(200), {linhaNotaFiscal(100, "P1"), linhaNotaFiscal(50, "P2"), linhaNotaFiscal(60, "P3")}, true));
    EXPECT_EQ(r.gravadas, 2);
    EXPECT_EQ(r.falhas, 1);
    // The message names 42, the number the failed draft held at the time. The third line then
    // takes the same 42, so a number in an error may also belong to a good draft.
    EXPECT_EQ(r.erros, QStringList{"Ocorreu um erro na gravação da nota fiscal nº 42"});
    // The failed draft gave its number back.
    EXPECT_EQ(r.numeros, (QStringList{"41", "42"}));
    EXPECT_EQ(texto("SELECT UltimaNotaFiscal FROM Rirod_Default_"), "42");
    EXPECT_EQ(texto("SELECT Codigo_Comp FROM Rirod_NotaF WHERE Numero = '42'"), "P3");
    // No header of P2 may remain once its item is refused: the header and the items of a draft
    // stand or fall together.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaF WHERE Codigo_Comp = 'P2'"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaFDet"), 2);
}

// One draft per line: a line whose item text passes the column's 2000
// characters is refused with its message and takes no number; a 250-character
// one is written whole on both engines.
TEST_P(NotasFiscaisFatCont, AnItemTextLongerThanTheColumnIsRefusedBeforeTheWrite)
{
    // The third text alone has 2001 characters, one above the limit, so the joined text is too
    // long whatever the other parts add.
    LinhaPlanilha longa = linhaNotaFiscal(50, "P2");
    longa.descricao3 = QString(2001, QLatin1Char('x'));
    LinhaPlanilha media = linhaNotaFiscal(60, "P3");
    media.descricao1 = QString(250, QLatin1Char('y'));
    // The second text is cleared so that the stored description is exactly the 250 letters
    // compared at the end.
    media.descricao2.clear();
    const ResultadoNotasFiscais r =
        GeraNotasFiscais(db(), pedido(receita(200), {linhaNotaFiscal(100, "P1"), longa, media}, true));
    EXPECT_EQ(r.gravadas, 2);
    EXPECT_EQ(r.falhas, 1);
    // Stops the test here if there is no message, because front() on an empty list is undefined.
    ASSERT_EQ(r.erros.size(), 1);
    EXPECT_TRUE(r.erros.front().startsWith(QString::fromUtf8("A descrição do item da nota fiscal tem ")))
        << r.erros.front().toStdString();
    EXPECT_EQ(r.numeros, (QStringList{"41", "42"}));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_NotaF WHERE Codigo_Comp = 'P2'"), 0);
    EXPECT_EQ(texto("SELECT Descricao FROM Rirod_NotaFDet WHERE Numero = '42'"), QString(250, QLatin1Char('y')));
}

// One is written in words and larger counts in digits. The failure sentence brings its own leading
// carriage return, so with nothing written the text still starts with "\r"; with both counts at
// zero it is empty.
TEST(MensagemNotasFiscais, ComposesWrittenAndFailed)
{
    struct Caso {
        int gravadas, falhas;
        const char* texto;
    };
    const Caso casos[] = {
        {0, 0, ""},
        {1, 0, "Foi gerada uma nota fiscal com sucesso."},
        {3, 1, "Foram geradas 3 notas fiscais com sucesso.\rHouve erro na geração de uma nota fiscal."},
        {0, 2, "\rHouve erro na geração de 2 notas fiscais."},
    };
    for (const Caso& c : casos) EXPECT_EQ(MensagemNotasFiscais(c.gravadas, c.falhas), QString::fromUtf8(c.texto));
}

// Value-parameterized tests need this instantiation to run. The message test above is a plain
// TEST, as it touches no database.
LAVRIX_INSTANTIATE_DB_TEST(NotasFiscaisFatCont);

} // namespace
} // namespace lavrix::test
