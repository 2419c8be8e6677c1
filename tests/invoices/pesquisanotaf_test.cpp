// The register's search over a dozen invoices, on both engines: each filter,
// the filter types and gateway options, the receivable-status mode (one row
// per receivable) and the city halls.
#include "invoices/data/pesquisanotaf.h"

#include "platform/text/texthelpers.h"
#include "support/dbtest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;
} // namespace

// Runs the register's search against a small fixed set of rows and compares the invoice numbers
// that come back. SetUp writes units, city halls, clients, seven invoices and three receivables,
// chosen so that neighbouring filters give different answers. numeros() turns a filter into the
// list of numbers, in result order. One test goes through the filters one at a time and ignores
// order; the other checks the order, the read-only mode and the helpers for city halls and failed
// invoices. A change to a seeded row can therefore shift many expected lists at once.
class PesquisaNotaF : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        // Only U2 has UsaNotazz set, and this decides the gateway cases: invoice 1 carries
        // StatusNotazz 2 but belongs to U1, so it is not expected there.
        db().exec(s("INSERT INTO Rirod_Unidade (Codigo, UsaNotazz, codigo_municipio) VALUES "
                    "('U1', 0, '3106200'), ('U2', 1, '3550308'), ('U3', 0, '9999999')"));
        // The third city is not integrated, which is why the list of city halls checked further
        // down has two entries and not three.
        db().exec(s("INSERT INTO Rirod_Municipio_ibge (codigo, nome, nfse_integrada) VALUES "
                    "('3106200', 'Belo Horizonte', 1), ('3550308', 'São Paulo', 1), ('9999999', 'Outra', 0)"));
        // C10 begins with C1, so a search for "C1" has to return both. C1 and C2 share group 7 but
        // differ in venture, so group 7 with venture 2 keeps C2's invoices alone. Client C_1 of
        // invoice 11 has no row here and must still be found by its code.
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, codigo_grupofinanceiro, codigo_empreendimento) VALUES "
                    "('C1', 'Um', 7, 1), ('C2', 'Dois', 7, 2), ('C10', 'Dez', 8, 1)"));
        // The rows are filled by position, so a new field has to be added at the same place in
        // each of them. Number "1%", own number "N%1" and client "C_1" hold SQL wildcards on
        // purpose: a search for "N%" must find "N%1" and leave out N1 and N2.
        const struct {
            // An empty unidade and a null protocolo are bound as NULL. Invoice 2 has both: without
            // a unit it still appears when U2 is searched, and without a protocol it stands for
            // the RPS that was not sent.
            const char *numero, *cliente, *data, *unidade, *obs, *nosso, *comp, *nfse, *subst, *lote, *protocolo;
            // The enviada flag does not decide the RPS filters. Invoice 2 has 1 and is expected
            // under "not sent", while 10, 11, 1%, 3 and A1 have 0 and are expected under "sent".
            int semTomador, enviada, homologacao;
            // A QVariant because invoice 2 needs NULL here and not 0. Value 2, on invoice 10, is
            // enough to count it as cancelled.
            QVariant rpsStatus;
            // Status 3 marks invoice 11 as cancelled although its rpsStatus is 1, so either of the
            // two columns can put an invoice in that filter. A cidade of 0 means that no city code
            // was recorded.
            int status, cidade;
            const char* ibge;
            // Read only for units that use the gateway. Invoice 3, with gateway 1, is expected as
            // not generated; A1, with gateway 5, ambiente 0 and erroEnvio 1, is expected as
            // cancelled, homologation and send error at once.
            int gateway, ambiente, erroEnvio, usaConta;
            const char* conta;
        } notas[] = {
            {"1", "C1", "2026-03-01", "U1", "Honorários de março", "N1", "P1", "500", "", "L1", "900", 0, 1, 0, 1, 1, 1,
             "3106200", 2, 1, 0, 0, ""},
            {"2", "C1", "2026-03-15", "", "Cobrança 50% à vista", "", "P10", "", "", "", nullptr, 0, 1, 0, QVariant(), 0, 4,
             "3550308", 0, 1, 0, 0, ""},
            {"3", "C2", "2026-04-02", "U2", "Serviço", "N2", "", "501", "", "", "IMPORTADO", 1, 0, 1, 1, 1, 4, "3550308",
             1, 1, 0, 0, ""},
            {"10", "C10", "2026-04-10", "U1", "", "", "", "502", "400", "L7", "901", 0, 0, 0, 2, 1, 1, "3106200", 0, 1, 0,
             0, ""},
            {"11", "C_1", "2026-05-01", "U3", "", "", "", "", "", "", "902", 0, 0, 0, 1, 3, 0, "", 0, 1, 0, 1, "AC1"},
            {"1%", "C1", "2026-05-02", "U1", "", "N%1", "", "", "", "", "903", 0, 0, 0, 1, 0, 1, "", 0, 1, 0, 0, ""},
            {"A1", "C2", "2026-05-20", "U2", "", "", "", "", "", "", "904", 0, 0, 0, 1, 0, 4, "", 5, 0, 1, 0, ""},
        };
        // Client code and name share the parameter :c, so Nome holds the code as well. The dates
        // are written as the start of the day.
        for (const auto& n : notas)
            db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Data, Unidade, OBS, nossonumero, Codigo_Comp, "
                        "Numero_NFSE, Numero_NFSE_Subst, rps_numero, protocolo_numero, nfse_semtomador, rps_Enviada, "
                        "rps_Homologacao, rps_status, Status, Cidade_NFSe, codigo_municipio_IBGE, StatusNotazz, "
                        "AmbienteNotazz, ErroEnvioNotazz, UsaPRConta, PRConta) VALUES (:n, :c, :c, :d, :u, :o, :nn, :cp, "
                        ":nfse, :subst, :lote, :prot, :st, :env, :hom, :rps, :status, :cid, :ibge, :gw, :amb, :erro, "
                        ":usa, :conta)"),
                      {{s("n"), s(n.numero)},
                       {s("c"), s(n.cliente)},
                       {s("d"), QDate::fromString(s(n.data), Qt::ISODate).startOfDay()},
                       {s("u"), *n.unidade ? QVariant(s(n.unidade)) : QVariant()},
                       {s("o"), s(n.obs)},
                       {s("nn"), s(n.nosso)},
                       {s("cp"), s(n.comp)},
                       {s("nfse"), s(n.nfse)},
                       {s("subst"), s(n.subst)},
                       {s("lote"), s(n.lote)},
                       {s("prot"), n.protocolo ? QVariant(s(n.protocolo)) : QVariant()},
                       {s("st"), n.semTomador},
                       {s("env"), n.enviada},
                       {s("hom"), n.homologacao},
                       {s("rps"), n.rpsStatus},
                       {s("status"), n.status},
                       {s("cid"), n.cidade},
                       {s("ibge"), s(n.ibge)},
                       {s("gw"), n.gateway},
                       {s("amb"), n.ambiente},
                       {s("erro"), n.erroEnvio},
                       {s("usa"), n.usaConta},
                       {s("conta"), s(n.conta)}});
        // Invoice 1 has two receivables, invoice 3 one.
        db().exec(s("INSERT INTO Rirod_ContaPR (Numdoc, NumNf, Cliente, Tipo, Status, Dt_Vencim) VALUES "
                    "('D1', '1', 'C1', 'R', 0, :v1), ('D2', '1', 'C1', 'R', 5, :v2), ('D3', '3', 'C2', 'R', 4, :v1)"),
                  {{s("v1"), QDate(2026, 6, 10).startOfDay()}, {s("v2"), QDate(2026, 7, 10).startOfDay()}});
    }

    // Keeps the order of the result set and its repeats. In receivable mode invoice 1 appears
    // twice, once for D1 and once for D2.
    QStringList numeros(const FiltroNotaF& f)
    {
        auto rs = AbrePesquisaNotaF(db(), f, {});
        QStringList r;
        // Moves to the first row explicitly and stops at eof(), so an empty result gives an empty
        // list.
        for (rs->first(); !rs->eof(); rs->next()) r << rs->value(s("Numero")).toString();
        return r;
    }
};

TEST_P(PesquisaNotaF, EachFilter)
{
    // Name, IBGE code and city code. By city code 4 alone it finds 2, 3 and A1; the cases capture
    // it by value.
    const PrefeituraNotaF sp{s("São Paulo"), s("3550308"), 4};
    // One row per filter, each with the complete list it must return, so a filter that lets
    // through too much fails just as one that drops something. The name is printed on failure.
    const struct {
        const char* nome;
        // Sets only the fields under test on a fresh filter. The date range shows why that
        // matters: the same kind of range restricts nothing unless usarDatas is set too, and then
        // both ends count, as 15 March to 10 April returns 2, 3 and 10.
        std::function<void(FiltroNotaF&)> ajusta;
        // With code 0 and no unit mode only invoice 11 fits, by its recorded 0. Unit mode also
        // compares the invoice's own IBGE code and so adds 1 and 10; 1% stays out although its
        // unit is in that city, because its own IBGE code is empty. In receivable mode the date
        // range applies to the due date: 1 to 10 July finds D2, due on the last day, and "open"
        // finds D1 but neither status 4 nor 5.
        QStringList esperadas;
    } casos[] = {
        {"nothing", [](FiltroNotaF&) {}, {"1", "1%", "10", "11", "2", "3", "A1"}},
        {"client prefix", [](FiltroNotaF& f) { f.cliente = s("C1"); }, {"1", "1%", "10", "2"}},
        {"client _ literal", [](FiltroNotaF& f) { f.cliente = s("C_"); }, {"11"}},
        {"financial group", [](FiltroNotaF& f) { f.grupoFinanceiro = 7; }, {"1", "1%", "2", "3", "A1"}},
        {"group and venture", [](FiltroNotaF& f) { f.grupoFinanceiro = 7; f.empreendimento = 2; }, {"3", "A1"}},
        {"client account", [](FiltroNotaF& f) { f.contaCliente = s("AC1"); }, {"11"}},
        {"observation % literal", [](FiltroNotaF& f) { f.observacao = s("50%"); }, {"2"}},
        {"observation inside", [](FiltroNotaF& f) { f.observacao = s("março"); }, {"1"}},
        {"without taker", [](FiltroNotaF& f) { f.semTomador = true; }, {"3"}},
        {"number prefix", [](FiltroNotaF& f) { f.numero = s("1"); }, {"1", "1%", "10", "11"}},
        {"number % literal", [](FiltroNotaF& f) { f.numero = s("1%"); }, {"1%"}},
        {"own number % literal", [](FiltroNotaF& f) { f.nossoNumero = s("N%"); }, {"1%"}},
        {"dates", [](FiltroNotaF& f) { f.usarDatas = true; f.inicio = QDate(2026, 3, 15); f.fim = QDate(2026, 4, 10); },
         {"10", "2", "3"}},
        {"dates unticked", [](FiltroNotaF& f) { f.inicio = QDate(2026, 3, 15); f.fim = QDate(2026, 3, 15); },
         {"1", "1%", "10", "11", "2", "3", "A1"}},
        {"unit keeps those without", [](FiltroNotaF& f) { f.unidade = s("U2"); }, {"2", "3", "A1"}},
        {"folder code", [](FiltroNotaF& f) { f.codigoPasta = s("P1"); }, {"1", "2"}},
        {"NFS-e number", [](FiltroNotaF& f) { f.numeroNFSe = s("501"); }, {"3"}},
        {"replaced NFS-e", [](FiltroNotaF& f) { f.numeroNFSeSubstituida = s("400"); }, {"10"}},
        {"lot", [](FiltroNotaF& f) { f.numeroLote = s("L7"); }, {"10"}},
        {"lot confirmation", [](FiltroNotaF& f) { f.numeroConfLote = s("900"); }, {"1"}},
        {"NFS-e generated", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::NFSeGeradas; }, {"1", "10", "3"}},
        {"NFS-e not generated", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::NFSeNaoGeradas; }, {"1%", "11", "2", "A1"}},
        {"RPS sent", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::RPSEnviados; }, {"1", "1%", "10", "11", "3", "A1"}},
        {"RPS not sent", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::RPSNaoEnviados; }, {"2"}},
        {"homologation", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::Homologacao; }, {"3"}},
        {"cancelled", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::Canceladas; }, {"10", "11"}},
        {"processing error", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::ErroProcessamento; }, {"2"}},
        {"imported", [](FiltroNotaF& f) { f.tipo = TipoFiltroNotaF::Importadas; }, {"3"}},
        {"gateway all", [](FiltroNotaF& f) { f.integracaoGateway = true; }, {"3", "A1"}},
        {"gateway sent", [](FiltroNotaF& f) { f.integracaoGateway = true; f.gateway = OpcaoGatewayNotaF::Enviadas; },
         {"3", "A1"}},
        {"gateway not generated",
         [](FiltroNotaF& f) { f.integracaoGateway = true; f.gateway = OpcaoGatewayNotaF::NFSeNaoGeradas; }, {"3"}},
        {"gateway cancelled",
         [](FiltroNotaF& f) { f.integracaoGateway = true; f.gateway = OpcaoGatewayNotaF::Canceladas; }, {"A1"}},
        {"gateway homologation",
         [](FiltroNotaF& f) { f.integracaoGateway = true; f.gateway = OpcaoGatewayNotaF::Homologacao; }, {"A1"}},
        {"gateway send error",
         [](FiltroNotaF& f) { f.integracaoGateway = true; f.gateway = OpcaoGatewayNotaF::ErroEnvio; }, {"A1"}},
        {"city hall by city code", [sp](FiltroNotaF& f) { f.prefeitura = sp; }, {"2", "3", "A1"}},
        {"city hall by unit, IBGE too", [sp](FiltroNotaF& f) { f.prefeitura = sp; f.usaNFSePorUnidade = true; },
         {"2", "3", "A1"}},
        {"city hall code 0 by unit",
         [](FiltroNotaF& f) { f.prefeitura = PrefeituraNotaF{s("BH"), s("3106200"), 0}; f.usaNFSePorUnidade = true; },
         {"1", "10", "11"}},
        {"city hall code 0 without unit",
         [](FiltroNotaF& f) { f.prefeitura = PrefeituraNotaF{s("BH"), s("3106200"), 0}; }, {"11"}},
        {"receivables: one row each", [](FiltroNotaF& f) { f.statusCpr = true; }, {"1", "1", "3"}},
        {"receivables: status", [](FiltroNotaF& f) { f.statusCpr = true; f.situacaoCpr = 5; }, {"1"}},
        {"receivables: open", [](FiltroNotaF& f) { f.statusCpr = true; f.situacaoCpr = kSituacaoCprEmAberto; },
         {"1"}},
        {"receivables: due dates",
         [](FiltroNotaF& f) { f.statusCpr = true; f.usarDatas = true; f.inicio = QDate(2026, 7, 1); f.fim = QDate(2026, 7, 10); },
         {"1"}},
        {"receivables: live filters ignored", [](FiltroNotaF& f) { f.statusCpr = true; f.tipo = TipoFiltroNotaF::Importadas; },
         {"1", "1", "3"}},
    };
    for (const auto& c : casos) {
        // Built anew in each round, so no setting of one case reaches the next.
        FiltroNotaF f;
        c.ajusta(f);
        QStringList r = numeros(f);
        // Both lists are sorted because this test is about which rows come back. Repeats survive
        // the sort, so "1", "1", "3" still requires two rows for invoice 1.
        std::sort(r.begin(), r.end());
        QStringList esperadas = c.esperadas;
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(r, esperadas) << c.nome;
    }
}

// Here the order of the rows counts, so the lists are compared as they come.
TEST_P(PesquisaNotaF, OrdersModesAndCityHalls)
{
    FiltroNotaF f;
    // By date, 1% of 2 May comes after 11 of 1 May, and 10 comes after 3; sorting by number would
    // give another sequence.
    f.ordem = OrdemNotaF::Data;
    EXPECT_EQ(numeros(f), QStringList({"1", "2", "3", "10", "11", "1%", "A1"}));
    // The order follows NFS-e numbers 500, 501 and 502, which belong to invoices 1, 3 and 10. The
    // same filter object is reused, now limited to invoices that have such a number.
    f.ordem = OrdemNotaF::NumeroNFSe;
    f.tipo = TipoFiltroNotaF::NFSeGeradas;
    EXPECT_EQ(numeros(f), QStringList({"1", "3", "10"}));
    // A new filter, so the order and type set above do not apply. "P" is a prefix of both folder
    // codes, P1 and P10.
    FiltroNotaF pasta;
    pasta.codigoPasta = s("P");
    EXPECT_EQ(numeros(pasta), QStringList({"1", "2"}));

    // Live mode writes; the receivable-status mode is read only.
    EXPECT_FALSE(AbrePesquisaNotaF(db(), FiltroNotaF{}, {})->isReadOnly());
    FiltroNotaF cpr;
    cpr.statusCpr = true;
    EXPECT_TRUE(AbrePesquisaNotaF(db(), cpr, {})->isReadOnly());

    // Must agree with the processing-error filter of the search: both find invoice 2 and nothing
    // else.
    auto erros = AbreNotasComErroProcessamento(db(), {});
    ASSERT_EQ(erros->recordCount(), 1);
    EXPECT_EQ(erros->value(s("Numero")).toString(), s("2"));

    // Only integrated cities are listed, with Belo Horizonte ahead of São Paulo.
    const QList<PrefeituraNotaF> lista = ListaPrefeituras(db());
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].nome, s("Belo Horizonte"));
    // The seeded table holds no city code, so this 1, and the 4 for São Paulo, have to be derived
    // from the IBGE code.
    EXPECT_EQ(lista[0].cidade, 1);
    EXPECT_EQ(lista[1].ibge, s("3550308"));
    EXPECT_EQ(lista[1].cidade, 4);
    // Four IBGE codes have a city code of their own. The last one is not among them and gives 0,
    // the same value that invoice 11 carries in the search cases.
    for (const auto& [ibge, cidade] : {std::pair{"3106200", 1}, {"3144805", 2}, {"4314902", 3}, {"3550308", 4}, {"5300108", 0}})
        EXPECT_EQ(CidadeNFSeDoIBGE(s(ibge)), cidade) << ibge;
}

LAVRIX_INSTANTIATE_DB_TEST(PesquisaNotaF);
