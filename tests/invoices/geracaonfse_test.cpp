// Invoice generation from receivables and slips, on both engines: the
// opening's refusals and sums, the taxes of the unit's rates, the checks
// before writing, the write in one transaction (columns, items, links, the
// counter) and a forced failure leaving nothing; the send situation; the
// exchange rows, "Atualizar" and the items converted in mode 2.
#include "invoices/data/cambionfdados.h"
#include "invoices/rules/cambionf.h"
#include "invoices/rules/geracaonfse.h"

#include "core/routines/localsettings.h"
#include "platform/db/query.h"
#include "platform/text/texthelpers.h"
#include "support/dbtest.h"
#include "support/scriptedprompts.h"

#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::invoices;

namespace {
using ::lavrix::text::s;

Currency br(const char* t) { return Currency::parse(QString::fromLatin1(t)).value(); }
} // namespace

TEST(TextoValorNFSe, BrazilianFormReadBackWithOrWithoutThePoints)
{
    struct Caso {
        const char* valor;
        const char* texto;
    };
    for (const Caso& c : {Caso{"3150", "3.150,00"}, Caso{"0", "0,00"}, Caso{"-1234567.5", "-1.234.567,50"}, Caso{"0.05", "0,05"}}) {
        EXPECT_EQ(TextoValorNFSe(br(c.valor)), s(c.texto));
        EXPECT_EQ(ValorTextoNFSe(s(c.texto)), br(c.valor)) << c.texto;
    }
    EXPECT_EQ(ValorTextoNFSe(s("3150,00")), br("3150"));
    EXPECT_EQ(ValorTextoNFSe(s("abc")), Currency());
}

class GeracaoNFSeDb : public test::DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Descricao, aliquota_iss_padrao, aliquota_irrf_padrao, "
                    "aliquota_csll_padrao, aliquota_cofins_padrao, aliquota_pis_padrao, aliquota_inss_padrao, "
                    "CliExtrAliqtISSPadrao, CliExtrAliqtIRRFPadrao, codigo_municipio, nfse_tipo_rps, "
                    "nfse_natureza_operacao, nfse_regime_tributacao, IBPTAtivo, IBPTPercentual, IBPTMensagem) VALUES "
                    "('U1', 'Unidade Um', 5, 1.5, 1, 3, 0.65, 0, 2, 0, '4314902', '1', '1', '6', 1, 13.45, 'Tributos'), "
                    "('U2', 'Unidade Dois', 2, 0, 0, 0, 0, 0, 0, 0, '3106200', '1', '1', '1', 0, 0, '')"));
        db().exec(s("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, Endereco, Numero, Cidade, UF, Fone1, email_nfse, "
                    "TipoCF, Status, Ing, Retem, R_ISS) VALUES "
                    "('C1', 'Um', 'Um Ltda', 'Rua A', '10', 'Recife', 'PE', '(81) 3333-4444', 'nf@um', 'C', 'Ativo', 0, 1, NULL), "
                    "('C2', 'Dois', 'Dois SA', '', '', '', '', '', '', 'C', 'Ativo', 0, 2, 3.456), "
                    "('EXT', 'Ext', 'Ext Inc', '', '', '', '', '', '', 'C', 'Ativo', 1, 1, NULL)"));
        db().exec(s("INSERT INTO Rirod_Tipolan (Codigo, Descricao, Tipo) VALUES ('HON', 'Honorários', 'R')"));
        db().exec(s("UPDATE Rirod_Default_ SET UltimaNotaFiscal = '41'"));
    }
    qint64 cpr(const char* doc, const char* cliente, const char* valor, const char* unidade = "U1", const char* extra = "",
               const char* valoresExtra = "")
    {
        return db().scalar(s("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Unidade, Status, "
                             "Dt_Vencim, Obs") + s(extra) +
                               s(") VALUES ('FAT', :d, :c, 'R', 'HON', :v, :u, 0, :venc, 'obs ") + s(doc) + s("'") +
                               s(valoresExtra) + s(") RETURNING Cpr_ident"),
                           {{s("d"), s(doc)}, {s("c"), s(cliente)}, {s("v"), s(valor)}, {s("u"), s(unidade)},
                            {s("venc"), QDate(2030, 5, 10).startOfDay()}})
            .toLongLong();
    }
    QVariant um(const QString& sql, const db::Params& p = {}) { return db().scalar(sql, p); }
    test::ScriptedPrompts prompts;
};

TEST_P(GeracaoNFSeDb, OpeningRefusesOrSumsTheSelection)
{
    const qint64 a = cpr("A", "C1", "1000", "U1", ", ISS, PIS", ", 50, 10");
    const qint64 b = cpr("B", "C1", "500", "U2");
    const qint64 c = cpr("C", "C2", "300");
    const qint64 d = cpr("D", "C1", "200", "U1", ", NumNf", ", '7'");
    const qint64 p = db().scalar(s("INSERT INTO Rirod_ContaPR (Numdoc, Cliente, Tipo, Valor) VALUES ('P', 'C1', 'P', 9) "
                                   "RETURNING Cpr_ident")).toLongLong();
    const qint64 boleto = um(s("INSERT INTO Rirod_Boleto (nosso_numero, valor_liquido, data_vencimento) VALUES "
                               "('NN1', 900, :d) RETURNING codigo_boleto"),
                             {{s("d"), QDate(2031, 1, 2).startOfDay()}}).toLongLong();
    const qint64 vazio = um(s("INSERT INTO Rirod_Boleto (nosso_numero) VALUES ('NN2') RETURNING codigo_boleto")).toLongLong();
    db().exec(s("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Cpr_ident = :a"), {{s("b"), boleto}, {s("a"), a}});
    db().exec(s("UPDATE Rirod_ContaPR SET codigo_boleto = :b WHERE Cpr_ident = :p"), {{s("b"), vazio}, {s("p"), p}});
    const QString jaTem = s("Existe(m) CPR(s) com nota fiscal já associada, favor validar está informação na CPR !");
    const QString clientes = s("Foi encontrado mais de um cliente para as CPRs selecionadas, não é possível gerar a nota !");
    const struct {
        const char* nome;
        QList<qint64> ids;
        qint64 boleto;
        QString recusa;
        const char* unidade;
        int linhas;
    } casos[] = {
        {"one invoiced among others", {a, d}, 0, jaTem, "", 0},
        {"two clients", {a, c}, 0, clientes, "", 0},
        {"a slip of payables only", {}, vazio, clientes, "", 0},
        {"two units", {a, b}, 0, {}, "", 2},
        {"one unit", {a}, 0, {}, "U1", 1},
        {"the slip's receivables, the list ignored", {b, c}, boleto, {}, "U1", 1},
    };
    for (const auto& k : casos) {
        const AberturaNFSe r = AbreGeracaoNFSe(db(), k.ids, k.boleto);
        EXPECT_EQ(r.recusa, k.recusa) << k.nome;
        EXPECT_EQ(r.unidade, s(k.unidade)) << k.nome;
        EXPECT_EQ(int(r.cprs.size()), k.linhas) << k.nome;
    }
    const AberturaNFSe r = AbreGeracaoNFSe(db(), {b, a}, 0);
    EXPECT_EQ(r.ids, QList<qint64>({a, b}));
    EXPECT_EQ(r.somaValor, Currency(1500));
    EXPECT_EQ(r.retencoes.total(), Currency(60));
    EXPECT_EQ(r.bruto(), Currency(1560));
    EXPECT_TRUE(r.retemISS());
    EXPECT_EQ(r.tomador.razao, s("Um Ltda"));
    EXPECT_EQ(r.tomador.telefone, s("8133334444"));
    EXPECT_EQ(r.tomador.email, s("nf@um"));
    EXPECT_EQ(r.cprs.front().descricaoTipoLan, s("Honorários"));
    const AberturaNFSe porBoleto = AbreGeracaoNFSe(db(), {}, boleto);
    ASSERT_TRUE(porBoleto.boleto);
    EXPECT_EQ(porBoleto.boleto->nossoNumero, s("NN1"));
    EXPECT_EQ(porBoleto.ultimoVencimento.date(), QDate(2031, 1, 2));  // the slip's due date is the latest
}

TEST_P(GeracaoNFSeDb, TaxesFollowTheUnitRatesTheClientAndTheCentRule)
{
    RetencoesCPR retidas;
    retidas.pis = br("10.00");
    retidas.csll = br("15.41");
    // 1540 × 0,65 % = 10,01 against 10,00 retained; 1540 × 1 % = 15,40 against 15,41.
    const ImpostosNFSe i = CalculaImpostosNFSe(LeAliquotasPadraoCliente(db(), s("U1"), s("C1")),
                                               LeRetencaoClienteNFSe(db(), s("C1")), Currency(1540), retidas);
    EXPECT_EQ(i.pis, br("10.00"));
    EXPECT_EQ(i.csll, br("15.41"));
    EXPECT_EQ(i.iss, Currency(77));
    EXPECT_EQ(i.ir, br("23.10"));
    EXPECT_EQ(i.cofins, br("46.20"));
    EXPECT_EQ(i.inss, Currency());
    EXPECT_EQ(i.total(), br("171.71"));
    EXPECT_EQ(DicaAliquotaNFSe(i.aliquotaPis), s("0,65 %"));
    EXPECT_EQ(i.aliquotaIssNota, 5.0);

    // A client retaining with its own rate: ISS at R_ISS to cents, the hint its rate.
    const ImpostosNFSe c2 = CalculaImpostosNFSe(LeAliquotasPadraoCliente(db(), s("U1"), s("C2")),
                                                LeRetencaoClienteNFSe(db(), s("C2")), Currency(1000), {});
    EXPECT_EQ(c2.iss, br("34.60"));
    EXPECT_EQ(c2.aliquotaIssNota, 3.46);
    EXPECT_EQ(DicaAliquotaNFSe(c2.aliquotaIss), s("3,46 %"));

    // A client abroad: the unit's rates for clients abroad.
    const ImpostosNFSe ext = CalculaImpostosNFSe(LeAliquotasPadraoCliente(db(), s("U1"), s("EXT")),
                                                 LeRetencaoClienteNFSe(db(), s("EXT")), Currency(1000), {});
    EXPECT_EQ(ext.iss, Currency(20));
    EXPECT_EQ(ext.ir, Currency());
    // An unknown unit: every tax 0.
    EXPECT_FALSE(CalculaImpostosNFSe(LeAliquotasPadrao(db(), s("X"), false), {}, Currency(1000), {}).unidadeEncontrada);
}

TEST_P(GeracaoNFSeDb, ChecksCityIndexAndTexts)
{
    ValidacaoNFSe ok{s("U1"), s("6911"), s("17.14"), s("001"), s("C1"), Currency(10), 1, false, false,
                     {QString(2000, QLatin1Char('x'))}};
    EXPECT_EQ(ValidaNFSe(ok), std::nullopt);
    const struct {
        std::function<void(ValidacaoNFSe&)> muda;
        const char* inicio;
    } casos[] = {
        {[](ValidacaoNFSe& v) { v.unidade.clear(); v.cnae.clear(); }, "Favor selecionar a unidade !"},
        {[](ValidacaoNFSe& v) { v.cnae.clear(); v.servico.clear(); }, "Favor selecionar o CNAE !"},
        {[](ValidacaoNFSe& v) { v.servico.clear(); }, "Favor selecionar o tipo de serviço !"},
        {[](ValidacaoNFSe& v) { v.ctiss = s("  "); }, "Favor digitar o CTISS !"},
        {[](ValidacaoNFSe& v) { v.cliente.clear(); }, "Favor selecionar o cliente !"},
        {[](ValidacaoNFSe& v) { v.valorLiquido = Currency(); v.itens = 0; }, "Valor da NFSe inválido !"},
        {[](ValidacaoNFSe& v) { v.itens = 0; }, "Nenhuma CPR encontrada para emissão da NFSe !"},
        {[](ValidacaoNFSe& v) { v.cprRetemISS = true; }, "Atenção !\rA NF indica que o cliente retém ISS"},
        {[](ValidacaoNFSe& v) { v.issRetido = true; }, "Atenção !\rA NF indica que o cliente NÃO retém ISS"},
        {[](ValidacaoNFSe& v) { v.textosItens = {s("curto"), QString(2001, QLatin1Char('x'))}; },
         "A descrição do item da nota fiscal tem 2001 caracteres"},
    };
    for (const auto& c : casos) {
        ValidacaoNFSe v = ok;
        c.muda(v);
        ASSERT_TRUE(ValidaNFSe(v)) << c.inicio;
        EXPECT_TRUE(ValidaNFSe(v)->startsWith(s(c.inicio))) << ValidaNFSe(v)->toStdString();
    }
    for (const auto& [ibge, indice] : std::vector<std::pair<const char*, int>>{
             {"3106200", 1}, {"3144805", 2}, {"4314902", 3}, {"3550308", 4}, {"2611606", 1}, {"", 1}})
        EXPECT_EQ(RetIndexCidade(s(ibge)), indice) << ibge;
    EXPECT_EQ(TextoItemParaEditor(s("linha 1  linha 2")), s("linha 1\nlinha 2"));
    EXPECT_EQ(TextoEditorParaItem(s("linha 1\r\nlinha 2")), s("linha 1  linha 2"));
    EXPECT_EQ(LegendaStatusCPRNFSe(2), s("Liberado p/ Baixa"));
    EXPECT_EQ(LegendaStatusCPRNFSe(9), s("Aguardando Departamento"));
}

TEST_P(GeracaoNFSeDb, GenerationWritesTheInvoiceItsItemsAndLinksInOneTransaction)
{
    const qint64 a = cpr("A", "C1", "1000", "U1", ", ISS, PIS", ", 50, 10");
    db().exec(s("UPDATE Rirod_ContaPR SET Status = 3 WHERE Cpr_ident = :a"), {{s("a"), a}});
    const qint64 b = cpr("B", "C1", "500", "U2", ", Moeda", ", 'US$'");
    GeracaoNFSe g;
    g.nota.cliente = s("C1");
    g.nota.nome = s("Um Ltda");
    g.nota.unidade = s("U1");
    g.nota.data = QDate(2026, 12, 19).startOfDay();
    g.nota.vencimento = QDate(2027, 1, 10).startOfDay();
    g.nota.valor = Currency(1560);
    g.nota.retencoes = Currency(60);
    g.nota.valorFatura = Currency(1500);
    g.nota.iss = Currency(78);
    g.nota.natureza = 2;
    g.nota.cidadeNFSe = RetIndexCidade(s("4314902"));
    g.nota.aliquotaIss = 5;
    g.nota.obs = s("Serviços");
    g.nota.fatura = s("F-9");
    g.itens = {{a, s("Honorários"), s("R$"), Currency(1000), std::nullopt, Currency()},
               {b, s("Consulta"), s("US$"), Currency(2600), QDate(2026, 12, 18).startOfDay(), br("5.20")}};
    g.ids = {a, b};
    g.preencheFatura = true;
    g.liberaBaixa = true;
    g.usuario = s("TESTE");
    const QString numero = GerarNFSe(db(), g);
    ASSERT_EQ(numero, s("42"));
    EXPECT_EQ(um(s("SELECT UltimaNotaFiscal FROM Rirod_Default_")).toString(), s("42"));
    db::Query n = db().select(s("SELECT * FROM Rirod_NotaF WHERE Numero = '42'"));
    ASSERT_TRUE(n.next());
    EXPECT_EQ(n.text(s("Fatura")), s("42"));
    EXPECT_EQ(n.money(s("Valor")), Currency(1560));
    EXPECT_EQ(n.toInt(s("Cidade_NFSe")), 3);
    EXPECT_EQ(n.toInt(s("rps_natureza_operacao")), 2);
    EXPECT_EQ(n.toInt(s("modo_calc_impo")), 1);
    EXPECT_TRUE(n.isNull(s("nossonumero")));
    EXPECT_TRUE(n.isNull(s("Data_Desc")));
    EXPECT_EQ(n.text(s("OBS")), s("Serviços\rTributos - 13,45%: 209,82"));
    db::Query i = db().select(s("SELECT Valor, Valor_Unit, A_ISS, R_ISS, moeda, valorCambio, dataCambio, NumDocCPR, Unidade "
                                "FROM Rirod_NotaFDet WHERE Numero = '42' ORDER BY Cpr_Ident"));
    ASSERT_TRUE(i.next());
    EXPECT_EQ(i.money(s("Valor")), Currency(1060));  // the listed value plus its retentions
    EXPECT_EQ(i.money(s("A_ISS")), Currency(5));
    EXPECT_EQ(i.money(s("R_ISS")), Currency(50));
    EXPECT_TRUE(i.isNull(s("dataCambio")));
    EXPECT_EQ(i.money(s("valorCambio")), Currency());
    ASSERT_TRUE(i.next());
    EXPECT_EQ(i.money(s("Valor")), Currency(2600));
    EXPECT_EQ(i.text(s("moeda")), s("US$"));
    EXPECT_EQ(i.money(s("valorCambio")), br("5.2"));
    EXPECT_EQ(i.dateTime(s("dataCambio")).date(), QDate(2026, 12, 18));
    EXPECT_EQ(i.text(s("Unidade")), s("U2"));
    EXPECT_FALSE(i.next());
    EXPECT_EQ(um(s("SELECT COUNT(*) FROM Rirod_ContaPR WHERE NumNf = '42'")).toInt(), 2);
    // "Liberado p/ Baixa" only where the receivable was not paid.
    EXPECT_EQ(um(s("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :a"), {{s("a"), a}}).toInt(), 3);
    EXPECT_EQ(um(s("SELECT Status FROM Rirod_ContaPR WHERE Cpr_ident = :b"), {{s("b"), b}}).toInt(), 2);
    EXPECT_EQ(core::LeConfigLocal(s("NFSe"), s("NumeroFaturaNFNota")), s("1"));
    EXPECT_EQ(core::LeConfigLocal(s("NFSe"), s("CPRLiberadoBaixa")), s("1"));
    EXPECT_TRUE(prompts.records().isEmpty());

    // A failure on the second item: no invoice, no link, the counter as it was.
    g.itens.push_back({999999, s("?"), s("R$"), Currency(1), std::nullopt, Currency()});
    const qint64 c = cpr("C", "C1", "10");
    g.ids = {c};
    EXPECT_EQ(GerarNFSe(db(), g), QString());
    EXPECT_TRUE(prompts.lastText().startsWith(s("Erro ao inserir NF : "))) << prompts.lastText().toStdString();
    EXPECT_EQ(um(s("SELECT COUNT(*) FROM Rirod_NotaF")).toInt(), 1);
    EXPECT_EQ(um(s("SELECT COUNT(*) FROM Rirod_NotaFDet WHERE Numero <> '42'")).toInt(), 0);
    EXPECT_EQ(um(s("SELECT UltimaNotaFiscal FROM Rirod_Default_")).toString(), s("42"));
    EXPECT_TRUE(um(s("SELECT NumNf FROM Rirod_ContaPR WHERE Cpr_ident = :c"), {{s("c"), c}}).toString().isEmpty());
}

TEST_P(GeracaoNFSeDb, SendSituationOfTheInvoice)
{
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Numero_NFSE) VALUES ('1', 'C1', '900'), ('2', 'C1', ''), "
                "('3', 'C1', NULL), ('4', 'C1', NULL), ('5', 'C1', NULL)"));
    const struct {
        const char* nota;
        int situacao;
        const char* protocolo;
        const char* mensagem;
        const char* esperado;
    } casos[] = {
        {"1", 1, "", "", ""},
        {"2", 1, "", "", "NF com status enviado, mas sem retorno."},
        {"3", 2, "P", "", ""},
        {"4", 3, "P9", "Erro E10", "Protocolo de recebimento : P9\rMensagem retorno : Erro E10"},
        {"5", 4, "", "Sem RPS", "Mensagem retorno : Sem RPS"},
    };
    for (const auto& c : casos) {
        const qint64 lote = um(s("INSERT INTO Rirod_NFSe_Lote (numero_lote, codigo_situacao_lote, num_protocolo, mensagem) "
                                 "VALUES ('L', :s, :p, :m) RETURNING codigo"),
                               {{s("s"), c.situacao}, {s("p"), s(c.protocolo)}, {s("m"), s(c.mensagem)}}).toLongLong();
        db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) VALUES (:l, :n)"),
                  {{s("l"), lote}, {s("n"), s(c.nota)}});
        EXPECT_EQ(SituacaoNFSe(db(), s(c.nota)), s(c.esperado)) << c.nota;
    }
    EXPECT_EQ(SituacaoNFSe(db(), s("77")), QString());
}

TEST_P(GeracaoNFSeDb, ExchangeRowsAndItemsOfModeTwo)
{
    const QDate hoje = QDate::currentDate();
    db().exec(s("INSERT INTO Rirod_ValorMoeda (Data, CodigoM, Valor) VALUES (:d, 'US$', 5.1), (:d, 'EUR', 6)"),
              {{s("d"), hoje.addDays(-1).startOfDay()}});
    const qint64 us = cpr("US", "C1", "100", "U1", ", Moeda", ", 'US$'");
    const qint64 eu = cpr("EU", "C1", "10", "U1", ", Moeda", ", 'EUR'");
    const qint64 pago = cpr("PG", "C1", "50", "U1", ", Moeda", ", 'US$'");
    db().exec(s("UPDATE Rirod_ContaPR SET Status = 4 WHERE Cpr_ident = :p"), {{s("p"), pago}});
    db().exec(s("INSERT INTO Rirod_ContPrBx (Tipodoc, Numdoc, Tipo, TipodocOr, NumDocOr, Tipolan, Valor, Centro, Dt_baixa, "
                "Portador, Ident_Cpr, valorCambioBX, dataCambioBX) VALUES "
                "('FAT', 'PG', 'R', 'FAT', 'PG', 'HON', 240, 'C', :d, 'B', :p, 4.8, :d1), "
                "('FAT', 'PG', 'R', 'FAT', 'PG', 'HON', 260, 'C', :d, 'B', :p, 5.2, :d2)"),
              {{s("d"), hoje.startOfDay()}, {s("p"), pago}, {s("d1"), QDate(2026, 3, 1).startOfDay()},
               {s("d2"), QDate(2026, 4, 1).startOfDay()}});
    std::vector<LinhaCambioNF> l = LeCambioCPR(db(), {us, eu, pago});
    ASSERT_EQ(l.size(), 3u);
    std::sort(l.begin(), l.end(), [](const LinhaCambioNF& x, const LinhaCambioNF& y) { return x.cprIdent < y.cprIdent; });
    EXPECT_EQ(l[0].taxa, br("5.1"));
    EXPECT_EQ(l[0].novoValor, Currency(510));
    EXPECT_EQ(l[0].dataCambio, hoje);
    EXPECT_EQ(l[2].novoValor, Currency(250));  // the payments' averages
    EXPECT_EQ(l[2].taxa, Currency(5));
    EXPECT_EQ(l[2].dataCambio, QDate(2026, 4, 1));

    // One dollar and one euro: no question, only the selected row.
    std::vector<LinhaCambioNF> duas = {l[0], l[1]};
    EXPECT_TRUE(AtualizaCambioNF(duas, 0, QDate(2026, 12, 1), br("5.5")));
    EXPECT_TRUE(prompts.records().isEmpty());
    EXPECT_EQ(duas[0].novoValor, Currency(550));
    EXPECT_EQ(duas[1].novoValor, Currency(60));
    // Two in dollars, Yes: the walk stops at the paid one, the row before keeps its change.
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(AtualizaCambioNF(l, 0, QDate(2026, 12, 1), br("6")));
    EXPECT_EQ(prompts.records().front().text,
              s("Foi identificado mais de uma CPR com a moeda US$.\rDeseja aplicar o câmbio para todas as CPR ?"));
    EXPECT_EQ(prompts.lastText(), s("A CPR PG já foi baixada ou baixada parcialmente !"));
    EXPECT_EQ(l[0].novoValor, Currency(600));
    EXPECT_EQ(l[2].novoValor, Currency(250));
    // Reais are never converted.
    std::vector<LinhaCambioNF> reais = {{1, s("R1"), Currency(5), s("R$"), hoje, Currency(1), Currency(5), 0}};
    EXPECT_TRUE(AtualizaCambioNF(reais, 0, hoje, Currency(2)));
    EXPECT_EQ(prompts.lastText(), s("Não é possível converter moeda nacional (R$)."));
    EXPECT_EQ(reais[0].novoValor, Currency(5));
    EXPECT_FALSE(AtualizaCambioNF(reais, -1, hoje, Currency(2)));
    EXPECT_TRUE(TeclaAceitaCambioNF(Qt::Key_Comma, s(",")));
    EXPECT_FALSE(TeclaAceitaCambioNF(Qt::Key_Period, s(".")));
    EXPECT_TRUE(TeclaAceitaCambioNF(Qt::Key_Backspace, s("\b")));

    // Mode 2: only the given invoice's items, reais left out.
    const qint64 rs = cpr("RS", "C1", "10");
    db().exec(s("INSERT INTO Rirod_NotaFDet (Numero, Cpr_Ident, Valor) VALUES ('8', :us, 100), ('9', :us, 100), ('8', :rs, 10)"),
              {{s("us"), us}, {s("rs"), rs}});
    TCambioNF cambios = ResultadoCambioNF({l[0]});
    cambios.push_back({rs, s("R$"), hoje.startOfDay(), Currency(1), Currency(99)});
    EXPECT_EQ(AtualizaItensCambioNF(db(), s("8"), cambios, s("TESTE")), 1);
    EXPECT_EQ(um(s("SELECT Valor FROM Rirod_NotaFDet WHERE Numero = '8' AND Cpr_Ident = :c"), {{s("c"), us}}).toDouble(), 600.0);
    EXPECT_EQ(um(s("SELECT Valor FROM Rirod_NotaFDet WHERE Numero = '9'")).toDouble(), 100.0);
    EXPECT_EQ(um(s("SELECT Valor FROM Rirod_NotaFDet WHERE Cpr_Ident = :c"), {{s("c"), rs}}).toDouble(), 10.0);
    EXPECT_EQ(um(s("SELECT usuario FROM Rirod_NotaFDet WHERE Numero = '8' AND Cpr_Ident = :c"), {{s("c"), us}}).toString(),
              s("TESTE"));
}

LAVRIX_INSTANTIATE_DB_TEST(GeracaoNFSeDb);
