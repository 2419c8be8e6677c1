// The slip manager's statements on both engines: its opening list, the
// search with every kind of filter bound, the calculated columns of the list
// and the lists of the detail tabs.
#include "support/dbtest.h"

#include "bankslips/data/gerenciadorboletodados.h"
#include "bankslips/rules/regrasgerenciador.h"
#include "platform/db/query.h"

#include <QSet>

namespace lavrix::bankslips::gerenciador_test {

namespace {
// Decodes as UTF-8, which the accented descriptions such as "Honorários" need in order to compare
// equal.
QString g(const char* t) { return QString::fromUtf8(t); }
// Dereferences the parse result unchecked, so the literal must be a valid amount.
Currency gr(const char* t) { return *Currency::parse(QString::fromLatin1(t)); }
// Passed to the query builders as the current day, so that "due today" and "overdue" do not depend
// on the clock.
const QDate kHoje(2027, 5, 12);
} // namespace

// SetUp writes units, accounts and clients; boleto, email and remessa then add the slips and what
// hangs on them. The query builders return SQL with its parameters, which ids runs against the
// database.
class GerenciadorBoleto : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // The gaps here are used on purpose by the tests: account ITA has no unit, client C2 has
        // no group, and client C9 is never inserted.
        db().execBatch(
            "INSERT INTO Rirod_Unidade (Codigo, Descricao, Razao) VALUES ('U1', 'Matriz', 'Advocacia Exemplo Ltda'), "
            "('U2', 'Filial', 'Filial Ltda');"
            "INSERT INTO Rirod_Banco (Codigo, Descricao, moeda, b_numerobanco, b_agencia, b_conta, Unidade, ger_boleto) VALUES "
            "('BRA', 'Bradesco Centro', 'R$', '237', '1234', '98765', 'U1', 1), ('ITA', 'Itau', 'R$', '341', '77', '55', NULL, 1);"
            "INSERT INTO Rirod_GrupoCliente (Codigo, Descricao) VALUES ('G1', 'Grupo Um');"
            "INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Status, TipoCF, GrupoCli) VALUES "
            "('C1', 'Cliente Um', 'Cliente Um SA', 'Ativo', 'C', 'G1'), ('C2', 'Cliente Dois', 'Dois SA', 'Ativo', 'C', NULL);");
    }

    // Describes a slip by what differs from the default, an open one of C1 on account BRA due
    // today. Designated initializers must name the fields in the order declared here.
    struct Linha {
        const char* cliente = "C1";
        const char* conta = "BRA";
        QDate vencimento = kHoje;
        int situacao = 0;
        int tipo = 0;
        const char* liquido = "100";
        const char* numDoc = "D";
        // Empty is stored as null, meaning no kind of settlement, which is not the same as kind 0.
        std::optional<int> tipoBaixa;
    };

    // Inserts a slip and returns its generated id. Ids rise with each call, and the expected
    // orders depend on that.
    int boleto(const Linha& l)
    {
        // The due date is stored at 15:00, so filters by day must not compare with midnight alone.
        // The slip's unit is always U2 while account BRA belongs to U1, which lets a test tell
        // which of the two a column was read from.
        return db().scalar(g("INSERT INTO Rirod_Boleto (codigo_conta_bancaria, codigo_cliente, data_vencimento, data_emissao, "
                             "situacao, tipo_boleto, tipo_baixa, valor_boleto, valor_liquido, valor_multa, valor_juros, "
                             "juros_manual, num_doc, nome_sacado, unidade) VALUES (:c, :cli, :v, :e, :s, :t, :tb, :l, :l, 1.5, 0.25, "
                             "0.1, :d, 'Sacado', 'U2') RETURNING codigo_boleto"),
                           {{g("c"), g(l.conta)},
                            {g("cli"), g(l.cliente)},
                            {g("v"), l.vencimento.startOfDay().addSecs(3600 * 15)},
                            {g("e"), kHoje.addDays(-10).startOfDay()},
                            {g("s"), l.situacao},
                            {g("t"), l.tipo},
                            {g("tb"), l.tipoBaixa ? QVariant(*l.tipoBaixa) : QVariant()},
                            {g("l"), gr(l.liquido).toVariant()},
                            {g("d"), g(l.numDoc)}})
            .toInt();
    }

    // Keeps the order in which the query returns the rows, so comparing lists also checks the
    // sorting.
    QList<int> ids(const ConsultaBoletos& c)
    {
        QList<int> r;
        auto q = db().select(c.sql, c.params);
        while (q.next()) r << q.toInt(g("codigo_boleto"));
        return r;
    }

    QList<int> pesquisa(const FiltroBoletos& f) { return ids(ConsultaPesquisaBoletos(db().dialect(), f, kHoje)); }

    // Records a sent mail. The search links it to a slip only through the text in identificacao
    // and the module name; there is no column with the slip's id.
    void email(int boleto, const QString& identificacao, const char* modulo = "GerenciadorBoleto")
    {
        db().exec(g("INSERT INTO Rirod_EnvioEmail (destinatario, assunto, modulo, identificacao, erro_envio, datahora) "
                    "VALUES ('a@b.c', :a, :m, :i, 0, :d)"),
                  {{g("a"), g("Boleto %1").arg(boleto)}, {g("m"), g(modulo)}, {g("i"), identificacao}, {g("d"), kHoje.startOfDay()}});
    }

    // The header goes in first, because each list row needs the code generated for it. That code
    // is returned and serves as the remittance number in the filters.
    int remessa(const char* arquivo, QDate data, const QList<int>& boletos)
    {
        const int r = db().scalar(g("INSERT INTO Rirod_Boleto_Remessa (usuario, data, qtd_arquivos, valor_total, nome_arquivo, "
                                    "diretorio_arquivo, codigo_conta_bancaria) VALUES ('ANA', :d, :q, 100, :n, '/tmp/rem', 'BRA') "
                                    "RETURNING codigo"),
                                  {{g("d"), data.startOfDay()}, {g("q"), int(boletos.size())}, {g("n"), g(arquivo)}})
                          .toInt();
        for (int b : boletos)
            db().exec(g("INSERT INTO Rirod_Boleto_Remessa_Lista (codigo_remessa, codigo_boleto, vencimento, valor_boleto) "
                        "VALUES (:r, :b, :v, 100)"),
                      {{g("r"), r}, {g("b"), b}, {g("v"), data.addDays(10).startOfDay()}});
        return r;
    }
};

TEST_P(GerenciadorBoleto, OpeningListsAtMostThirtyOpenSlipsDueTodayNewestIdFirst)
{
    EXPECT_TRUE(ids(ConsultaAberturaBoletos(db().dialect(), kHoje)).isEmpty());
    QList<int> hoje;
    // One more than the limit of 30, so the oldest slip, hoje[0], must fall out and hoje[1]
    // becomes the last row.
    for (int i = 0; i < 31; ++i) hoje << boleto({});
    // This slip and the next have the highest ids. If the date or the situation were not checked,
    // they would head the list.
    boleto({.vencimento = kHoje.addDays(1)});
    boleto({.situacao = 3});
    const QList<int> r = ids(ConsultaAberturaBoletos(db().dialect(), kHoje));
    ASSERT_EQ(r.size(), 30);
    EXPECT_EQ(r.first(), hoje.last());
    EXPECT_EQ(r.last(), hoje[1]);
}

TEST_P(GerenciadorBoleto, EachFilterRestrictsTheSearch)
{
    // The four slips differ in client, account, due date, situation, kind and amount, so that each
    // filter below picks out a different set.
    const int a = boleto({.numDoc = "A1"});
    const int b = boleto({.cliente = "C2", .conta = "ITA", .vencimento = kHoje.addDays(-3), .situacao = 3, .liquido = "250.5"});
    const int c = boleto({.vencimento = kHoje.addDays(-2), .tipo = 1, .liquido = "99.994"});
    const int d = boleto({.cliente = "C9", .vencimento = kHoje.addDays(5), .situacao = 2, .tipoBaixa = 1});
    struct Caso {
        const char* nome;
        FiltroBoletos f;
        QList<int> esperado;
    };
    FiltroBoletos porCliente;
    porCliente.codigoCliente = g("C1");
    FiltroBoletos codigoSemNome;  // a code without client, with another filter
    // C9 has no client row, yet slip d must be found: the code is compared on the slip itself.
    codigoSemNome.codigoCliente = g("C9");
    codigoSemNome.situacoes = g("2");
    FiltroBoletos vencimento;
    // Both ends are included. Slip c is due on the last day at 15:00 and still counts.
    vencimento.vencimento = {kHoje.addDays(-3), kHoje.addDays(-2)};
    FiltroBoletos umaData;  // both dates are needed
    // With the end date missing the range is ignored, so the account alone decides and even slip
    // c, due two days before this start, is listed.
    umaData.vencimento.de = kHoje;
    umaData.codigoBanco = g("BRA");
    FiltroBoletos atraso;
    // Only c qualifies. Slip a is due today and so not yet late, and b is past its date but in
    // situation 3, no longer open.
    atraso.emAtraso = true;
    FiltroBoletos atrasoCancelado = atraso;
    // Nothing is found, as d is the only slip in situation 2 and it is due in five days.
    atrasoCancelado.situacoes = g("2");
    FiltroBoletos personalizada;
    // Several situations are given as one text separated by commas; here b in situation 3 joins
    // the open c and a.
    personalizada.situacoes = g("0,3");
    FiltroBoletos tipoNF;
    tipoNF.tipos = g("1");
    FiltroBoletos baixaManual;
    baixaManual.baixas = g("1");
    FiltroBoletos grupo;
    grupo.grupoCliente = g("G1");
    FiltroBoletos valor;  // two decimals
    // The stored 99.994 rounds to 99.99 and matches; an exact comparison would miss it.
    valor.liquido = gr("99.99");
    FiltroBoletos valorInteiro;
    valorInteiro.liquido = gr("250.50");
    FiltroBoletos id;
    // The blanks and the # are dropped before the id is compared.
    id.idBoleto = g(" #%1 ").arg(c);
    FiltroBoletos doc;
    doc.numDoc = g("A1");
    // The expected ids are in order of due date, earliest first: c is due two days ago, a today
    // and d in five days.
    const QList<Caso> casos = {
        {"client", porCliente, {c, a}},
        {"unknown client with situation", codigoSemNome, {d}},
        {"due range", vencimento, {b, c}},
        {"one date only", umaData, {c, a, d}},
        {"overdue", atraso, {c}},
        {"overdue and cancelled", atrasoCancelado, {}},
        {"custom situations", personalizada, {b, c, a}},
        {"kind", tipoNF, {c}},
        {"settlement kind", baixaManual, {d}},
        {"client group", grupo, {c, a}},
        {"value to two decimals", valor, {c}},
        {"value", valorInteiro, {b}},
        {"id reduced to digits", id, {c}},
        {"document", doc, {a}},
    };
    // The name is added to the failure message, because one loop runs all the cases.
    for (const Caso& k : casos) EXPECT_EQ(pesquisa(k.f), k.esperado) << k.nome;
}

TEST_P(GerenciadorBoleto, EmailFiltersMatchTheIdAmongOtherCharactersOnly)
{
    const int duas = boleto({});
    const int outra = boleto({});
    const int nenhum = boleto({});
    email(duas, QString::number(duas));
    // A second mail for the same slip must not list the slip twice.
    email(duas, g("Boleto: %1").arg(duas));
    email(outra, g("9%1").arg(outra));                         // other digits around the id
    email(nenhum, QString::number(nenhum), "GerenciadorNF");  // another module
    FiltroBoletos f;
    f.codigoBanco = g("BRA");
    f.nomeBanco = g("Bradesco Centro");
    f.email = EnvioEmailFiltro::Enviados;
    EXPECT_EQ(pesquisa(f), QList<int>({duas}));
    // Slip outra counts as not sent although its id occurs inside a longer number, and nenhum
    // because its mail came from another module. Both are due on the same day, so the higher id
    // comes first.
    f.email = EnvioEmailFiltro::NaoEnviados;
    EXPECT_EQ(pesquisa(f), QList<int>({nenhum, outra}));
    // This choice must not restrict at all, so all three slips on the account come back.
    f.email = EnvioEmailFiltro::Todos;
    EXPECT_EQ(pesquisa(f).size(), 3);
}

TEST_P(GerenciadorBoleto, RemittanceFiltersByPresenceNumberDateAndNamePrefix)
{
    const int a = boleto({});
    const int b = boleto({});
    const int c = boleto({});
    // The two file names differ at the third character, "_" against "X". As a LIKE wildcard the
    // underscore would match both files, and the name filter below would wrongly return b too.
    const int r1 = remessa("CB_0101.REM", kHoje.addDays(-20), {a});
    remessa("CBX0102.REM", kHoje.addDays(-5), {b});
    FiltroBoletos sem;
    sem.semRemessa = true;
    EXPECT_EQ(pesquisa(sem), QList<int>({c}));
    FiltroBoletos com;
    com.comRemessa = true;
    EXPECT_EQ(pesquisa(com), QList<int>({b, a}));
    FiltroBoletos numero;
    numero.numeroRemessa = QString::number(r1);
    EXPECT_EQ(pesquisa(numero), QList<int>({a}));
    FiltroBoletos nome;  // "_" is literal
    nome.arquivoRemessa = g("CB_");
    EXPECT_EQ(pesquisa(nome), QList<int>({a}));
    FiltroBoletos data;
    // The range is on the date of the remittance, not of the slip: b was sent five days ago, on
    // the last day of the range, and a twenty days ago.
    data.remessa = {kHoje.addDays(-6), kHoje.addDays(-5)};
    EXPECT_EQ(pesquisa(data), QList<int>({b}));
    // A file name alone is enough for the filter to count as filled in.
    EXPECT_TRUE(FiltroPreenchido(nome));
}

TEST_P(GerenciadorBoleto, CalculatedColumnsOfTheList)
{
    // This slip gets its invoice number by way of a receivable, while the other two are linked to
    // invoices directly.
    const int cpr = boleto({.numDoc = "X"});
    const int nf = boleto({.conta = "ITA", .tipo = 1, .tipoBaixa = 2});
    const int cancelada = boleto({.situacao = 2, .tipo = 1});
    // Invoice 12 has the highest number, 5000, but a value of 0, so it must not be the one shown.
    db().execBatch("INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, Status) VALUES "
                   "('10', 'C1', 100, '999', 1), ('11', 'C1', 100, '1000', 1), ('12', 'C1', 0, '5000', 1);");
    // The open and the cancelled slip get the same three links, so only their situation can
    // explain why one shows a number and the other none.
    for (const char* n : {"10", "11", "12"})
        for (int b : {nf, cancelada})
            db().exec(g("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, :n)"), {{g("b"), b}, {g("n"), g(n)}});
    // The receivable names invoice 10 and carries the slip's id, and through it the slip shows
    // number 999.
    db().exec(g("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, Valor, codigo_boleto) VALUES ('R1', '10', 'C1', 'R', 100, :b)"),
              {{g("b"), cpr}});
    remessa("A.REM", kHoje.addDays(-9), {cpr});
    // Slip cpr is now in two remittances, and the list has to show the later one without repeating
    // the row.
    const int ultima = remessa("B.REM", kHoje.addDays(-3), {cpr});
    FiltroBoletos f;
    f.codigoCliente = g("C1");
    const ConsultaBoletos c = ConsultaPesquisaBoletos(db().dialect(), f, kHoje);
    auto q = db().select(c.sql, c.params);
    // Keyed by the slip's id, so the checks below do not depend on the order of the list.
    QHash<int, QVariantMap> linhas;
    while (q.next()) {
        QVariantMap m;
        for (const char* col : {"Banco", "ContaBancaria", "DescUnidade", "NumeroNFSe", "NumeroRemessa", "Remessa", "DescSituacao",
                                "DescTipo", "DescTipoBaixa", "Cedente", "ValorMultaJuros"})
            m.insert(g(col), q.value(g(col)));
        linhas.insert(q.toInt(g("codigo_boleto")), m);
    }
    ASSERT_EQ(linhas.size(), 3);
    const QVariantMap& a = linhas[cpr];
    EXPECT_EQ(a[g("Banco")].toString(), g("Bradesco Centro"));
    EXPECT_EQ(a[g("ContaBancaria")].toString(), g("1234 - 98765"));
    // Taken from the slip's own unit U2, whereas Cedente below is the legal name of the account's
    // unit U1 in capitals.
    EXPECT_EQ(a[g("DescUnidade")].toString(), g("Filial"));
    EXPECT_EQ(a[g("NumeroNFSe")].toString(), g("999"));
    EXPECT_EQ(a[g("NumeroRemessa")].toInt(), ultima);
    EXPECT_EQ(a[g("Remessa")].toInt(), 1);
    EXPECT_EQ(a[g("DescSituacao")].toString(), g("Aberto"));
    EXPECT_EQ(a[g("DescTipo")].toString(), g("CPR"));
    EXPECT_TRUE(a[g("DescTipoBaixa")].toString().isEmpty());
    EXPECT_EQ(a[g("Cedente")].toString(), g("ADVOCACIA EXEMPLO LTDA"));
    // The fine 1.5, the interest 0.25 and the manual interest 0.1 added together.
    EXPECT_EQ(Currency::fromVariant(a[g("ValorMultaJuros")]), gr("1.85"));
    const QVariantMap& b = linhas[nf];
    // Compared as text, "999" would come after "1000" and be shown instead.
    EXPECT_EQ(b[g("NumeroNFSe")].toString(), g("1000"));  // numbers compare as numbers
    EXPECT_EQ(b[g("Remessa")].toInt(), 0);
    EXPECT_EQ(b[g("DescTipo")].toString(), g("NF"));
    EXPECT_EQ(b[g("DescTipoBaixa")].toString(), g("CPR"));
    // Account ITA has no unit, so there is no name to show, and the row must still be listed.
    EXPECT_TRUE(b[g("Cedente")].toString().isEmpty());
    // The cancelled slip shows no number, although it is linked to the same invoices as the slip
    // above.
    EXPECT_TRUE(linhas[cancelada][g("NumeroNFSe")].toString().isEmpty());
    EXPECT_EQ(linhas[cancelada][g("DescSituacao")].toString(), g("Cancelado"));
}

TEST_P(GerenciadorBoleto, DetailsOfACancelledSlipComeThroughItsLinkRows)
{
    const int b = boleto({.situacao = 2});
    db().execBatch("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('1.01', 'Honorários');"
                   "INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('S1', 'Cível');"
                   "INSERT INTO Rirod_NotaF (Numero, Cliente, Valor, Numero_NFSE, Status) VALUES ('20', 'C1', 0, '77', 2);"
                   "INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES ('20', '77', '<x/>');");
    // Creates a receivable without a slip id, so it can only be reached through link rows. The
    // withheld 1.5 and 0.5 make up the difference of 2 checked between valorTotal and valor.
    auto cpr = [&](const char* doc, const char* valor) {
        return db().scalar(g("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor, Irrf, ISS, Tipolan, Centro, Status, Dt_Vencim) "
                             "VALUES (:d, 'C1', 'R', :v, 1.5, 0.5, '1.01', 'S1', 0, :dt) RETURNING Cpr_ident"),
                           {{g("d"), g(doc)}, {g("v"), gr(valor).toVariant()}, {g("dt"), kHoje.startOfDay()}})
            .toInt();
    };
    const int direta = cpr("R1", "100");
    const int daNota = cpr("R2", "50");
    cpr("R3", "10");  // unrelated
    // One receivable is linked to the slip directly. The other is reached in two steps, from the
    // slip to invoice 20 and from there through the invoice's detail row.
    db().exec(g("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_cpr) VALUES (:b, :c)"), {{g("b"), b}, {g("c"), direta}});
    db().exec(g("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) VALUES (:b, '20')"), {{g("b"), b}});
    db().exec(g("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident, Valor) VALUES ('20', :c, 50)"), {{g("c"), daNota}});
    // Two return records on successive days. The later one, with sequence 2, must come first in
    // the tab.
    for (int i = 0; i < 2; ++i)
        db().exec(g("INSERT INTO Rirod_Boleto_Retorno (codigo_boleto, data, usuario, seq_registro, msg_erro) VALUES (:b, :d, 'ANA', :s, '')"),
                  {{g("b"), b}, {g("d"), kHoje.addDays(i).startOfDay()}, {g("s"), QString::number(i + 1)}});
    email(b, QString::number(b));
    email(b, g("x%1").arg(b));  // the tab lists the exact identification only
    remessa("C.REM", kHoje, {b});

    // The situation is given by the caller: the same stored slip is read here with 2 and at the
    // end with 0, and the results differ.
    const DetalhesBoleto d = LeDetalhesBoleto(db(), b, 2, 0);
    // Gathered into a set because the order of the receivables is not part of the check.
    QSet<int> cprs;
    for (const CPRDoBoleto& c : d.cprs) cprs << c.id;
    EXPECT_EQ(cprs, QSet<int>({direta, daNota}));
    ASSERT_FALSE(d.cprs.isEmpty());
    // Holds for either receivable, since both carry the same taxes, so it does not matter which
    // one comes first.
    EXPECT_EQ(d.cprs.first().valorTotal, d.cprs.first().valor + gr("2"));
    EXPECT_EQ(d.cprs.first().tipoLancamento, g("Honorários"));
    EXPECT_EQ(d.cprs.first().setorCusto, g("Cível"));
    ASSERT_EQ(d.notas.size(), 1);  // the cancelled slip's invoice, whatever its value
    EXPECT_TRUE(d.notas.first().temXml);
    ASSERT_EQ(d.retornos.size(), 2);
    EXPECT_EQ(d.retornos.first().seqRegistro, g("2"));
    EXPECT_EQ(d.emails.size(), 1);
    ASSERT_EQ(d.remessas.size(), 1);
    EXPECT_EQ(d.remessas.first().nomeArquivo, g("C.REM"));
    // Open again, the slip's own receivables and the invoices of value.
    EXPECT_TRUE(LeCPRsDoBoleto(db(), b, 0).isEmpty());
    // Read as an open slip, its only invoice drops out because its value is 0.
    EXPECT_TRUE(LeNotasDoBoleto(db(), b, 0, 1).isEmpty());
}

// Needed for the TEST_P bodies above to run at all, as they are only templates until the suite is
// instantiated.
LAVRIX_INSTANTIATE_DB_TEST(GerenciadorBoleto);

} // namespace lavrix::bankslips::gerenciador_test
