// The RPS batch of Belo Horizonte: the settings row's counters, the
// document from the invoices (checked by xmllint with the published schema
// and xmlsec1 after signing, or as text where the layout itself leaves the
// schema) and the stops of "Gerar arquivo".
#include "core/routines/datas.h"
#include "documentosbhteste.h"
#include "loterpsteste.h"
#include "nfse_transmission/data/loterps.h"
#include "nfse_transmission/rules/enviarloterpsenvio.h"
#include "nfse_transmission/rules/geracaoloterps.h"

#include <thread>

namespace lavrix::test {

using namespace nfse_transmission;

// gera takes the whole path of GeraLoteRps, with counters, prompts and signature; documento feeds
// the writer directly with constants, so its text depends on the invoice and the two switches.
class LoteRpsTest : public LoteRpsFixture {
protected:
    std::optional<LoteRpsAssinado> gera(const QStringList& notas, bool comContato = false, bool removeAcentos = true,
                                        bool reenvio = false)
    {
        // The chooser takes its answer from this queue. The clear after the call drops an answer
        // that went unused, as when the generation stops before asking for a certificate, so that
        // it cannot serve a later call.
        certificados.seletor->escolhas.enqueue(testA1Certificate().serialNumber);
        const auto lote = GeraLoteRps(db(), {notas, reenvio, removeAcentos, comContato, QStringLiteral("12.345.678/0001-95")});
        certificados.seletor->escolhas.clear();
        return lote;
    }
    // The text of the batch's document without signing it.
    QString documento(const QStringList& notas, bool comContato, bool removeAcentos, bool* valido = nullptr)
    {
        TEnviarLoteRpsEnvio envio;
        const PrestadorLote p{QStringLiteral("12345678000195"), QStringLiteral("0123456001"), QStringLiteral("3106200")};
        // The batch number, provider, RPS number and emission time are constants, so no counter
        // advances. Two invoices in one call would carry the same RPS number; the callers pass
        // one.
        envio.DefineCabecalhoLote(QStringLiteral("http://www.abrasf.org.br/nfse.xsd"), 5, p);
        for (const NotaLoteRps& n : NotasDoLote(db(), notas))
            envio.AdicionaRps(n, QStringLiteral("202600000000001"), n.descricaoItens + QStringLiteral(" - ") + n.obs, comContato, p,
                              QDateTime(QDate(2026, 12, 19), QTime(10, 5, 7)));
        QString xml;
        const bool ok = envio.GeraXMLLote(removeAcentos, xml);
        if (valido) *valido = ok;
        return xml;
    }
};

TEST_P(LoteRpsTest, TheCountersAdvanceAtomicallyAndCarryTheYear)
{
    // The fixture seeds 16 as the last batch and 790 as the last RPS, so the first numbers handed
    // out are 17 and 791.
    EXPECT_EQ(ProximoNumeroLote(db()), 17);
    EXPECT_EQ(ProximoNumeroLote(db()), 18);
    // The number is the four-digit year followed by the counter in eleven digits: 2011 and
    // 00000000791. The counter does not start again for another year.
    EXPECT_EQ(ProximoNumeroRps(db(), QDate(2011, 5, 1)), QStringLiteral("201100000000791"));
    EXPECT_EQ(ProximoPedidoCancelamento(db(), QDate(2026, 1, 2)), QStringLiteral("202600000000001")); // null counts as 0
    EXPECT_EQ(ProximoPedidoCancelamento(db(), QDate(2026, 1, 2)), QStringLiteral("202600000000002"));
    // Without the settings row there is nothing to advance: the counters answer 0 instead of
    // failing, and the RPS number still gets its year.
    db().exec(QStringLiteral("DELETE FROM Rirod_Default_"));
    EXPECT_EQ(ProximoNumeroLote(db()), 0);
    EXPECT_EQ(ProximoNumeroRps(db(), QDate(2026, 1, 2)), QStringLiteral("202600000000000"));
}

TEST_P(LoteRpsTest, TwoConnectionsTakingRpsNumbersAtOnceGetDistinctNumbers)
{
    if (GetParam() == Engine::SQLite) GTEST_SKIP() << "one writer at a time on SQLite";
    // The transaction stays open after the number is taken, so the counter's row is still held
    // when the other connection asks. Without that hold both could read 790 and take 791.
    db().begin();
    const QString primeiro = ProximoNumeroRps(db(), QDate(2026, 1, 2));
    QString segundo;
    std::thread outro([&] {
        db::Database c = secondConnection();
        segundo = ProximoNumeroRps(c, QDate(2026, 1, 2)); // waits for the first transaction
    });
    // Gives the other thread time to reach the held row. The expected numbers do not depend on the
    // pause: a thread that starts after the commit also takes 792.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    db().commit();
    outro.join();
    EXPECT_EQ(primeiro, QStringLiteral("202600000000791"));
    EXPECT_EQ(segundo, QStringLiteral("202600000000792"));
}

TEST_P(LoteRpsTest, ACompleteBatchIsSignedRpsFirstAndTakenByTheSchemaAndTheVerifier)
{
    const auto lote = gera({QStringLiteral("101")});
    ASSERT_TRUE(lote) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(lote->numeroLote, 17);
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.texts().join(QStringLiteral(" | ")).toStdString();
    const QByteArray bytes = lote->xml.toUtf8();
    EXPECT_TRUE(lote->xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?><EnviarLoteRpsEnvio")));
    EXPECT_FALSE(lote->xml.contains(QLatin1Char('\n')));
    EXPECT_EQ(validaSchemaBH(bytes).toStdString(), "");
    // One invoice gives two signatures, the RPS's and the batch's, and each is verified on its
    // own; 0 is success.
    EXPECT_EQ(verificaAssinaturaBH(bytes, 1), 0);
    EXPECT_EQ(verificaAssinaturaBH(bytes, 2), 0);
    // The year is read on the test's connection, so the expectation is not tied to one year. For
    // 2026 the Id below reads rps:202600000000791ABCDZ, the RPS number followed by the series.
    const QString ano = QString::number(core::DataServidor(db()).date().year());
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<InfRps Id=\"rps:") + ano + QStringLiteral("00000000791ABCDZ\">")));
    // The CNPJ was passed with punctuation and leaves as digits. The registration is the settings
    // row's 0123456001, not the 999 of unit BH: that unit is billed under the firm.
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<NumeroLote>17</NumeroLote><Cnpj>12345678000195</Cnpj>"
                                                  "<InscricaoMunicipal>0123456001</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps>")));
    // The ISS of 617.28 at 5% is 30.864: two decimals, halves away from zero.
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<ValorIss>30.86</ValorIss>")));
    // A_ISS holds a percentage and the tag a fraction with four decimals: 5 / 100 = 0.0500.
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<Aliquota>0.0500</Aliquota>")));
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<DescontoCondicionado>10.00</DescontoCondicionado>")));
    // The writer escapes the client's name; the accent box turns "&" into "e".
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<RazaoSocial>Cliente &lt;A&gt; e \"B\" Conceicao</RazaoSocial>")));
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<Discriminacao>Consultoria - Honorarios de dezembro</Discriminacao>")));
    EXPECT_TRUE(lote->xml.contains(QStringLiteral("<Cep>30110000</Cep>")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_numero FROM Rirod_Default_")).toInt(), 791);
}

TEST_P(LoteRpsTest, TheLayoutsEdgeCasesAsText)
{
    struct Caso {
        const char* nome;
        QString nota;
        bool comContato, removeAcentos;
        QStringList contem, naoContem;
    };
    // An 11-digit client code goes out as Cpf; CLIENTE12CHR fits neither document, so CpfCnpj
    // stays empty. Invoice 102 has no item rows and its client no house number: values and rate
    // come as zeros, IssRetido as 2 and Numero as 0. Regime 1 writes its tag, regime 0 leaves it
    // out. Without the accent box the ampersand disappears and its two blanks stay.
    const QList<Caso> casos{
        {"código de 12 caracteres", QStringLiteral("103"), false, true,
         {QStringLiteral("<IdentificacaoTomador><CpfCnpj></CpfCnpj></IdentificacaoTomador>")}, {}},
        {"natureza 2 e sem itens", QStringLiteral("102"), false, true,
         {QStringLiteral("<IdentificacaoTomador><CpfCnpj><Cpf>12345678901</Cpf></CpfCnpj></IdentificacaoTomador>"),
          QStringLiteral("<Valores><ValorServicos>0.00</ValorServicos><ValorPis>0.00</ValorPis>"),
          QStringLiteral("<IssRetido>2</IssRetido>"), QStringLiteral("<Aliquota>0.0000</Aliquota>"),
          QStringLiteral("<Numero>0</Numero>"), QStringLiteral("<RegimeEspecialTributacao>1</RegimeEspecialTributacao>")},
         {QStringLiteral("<InscricaoMunicipal>888</InscricaoMunicipal>")}},
        {"sem deduções, complemento nem contato", QStringLiteral("101"), false, true,
         {QStringLiteral("<InscricaoMunicipal>777</InscricaoMunicipal>")},
         {QStringLiteral("ValorDeducoes"), QStringLiteral("Complemento"), QStringLiteral("Contato"),
          QStringLiteral("RegimeEspecialTributacao")}},
        {"contato com a caixa", QStringLiteral("101"), true, true,
         {QStringLiteral("<Contato><Telefone>3133334444</Telefone><Email>a@cliente.test</Email></Contato>")}, {}},
        {"& sem a caixa de acentos", QStringLiteral("101"), false, false,
         {QStringLiteral("<RazaoSocial>Cliente &lt;A&gt;  &quot;B&quot; Conceição</RazaoSocial>")}, {QStringLiteral("&amp;")}},
        {"ISS retido", QStringLiteral("103"), false, true, {QStringLiteral("<IssRetido>1</IssRetido>")}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool valido = false;
        const QString xml = documento({c.nota}, c.comContato, c.removeAcentos, &valido);
        // The flag tells of missing mandatory values, not of the schema: the empty CpfCnpj of
        // invoice 103 still counts as valid.
        EXPECT_TRUE(valido);
        for (const QString& t : c.contem) EXPECT_TRUE(xml.contains(t)) << t.toStdString() << "\n" << xml.toStdString();
        for (const QString& t : c.naoContem) EXPECT_FALSE(xml.contains(t)) << t.toStdString();
    }
    // Servico, Tomador and IdentificacaoTomador are always there; no blank between elements.
    const QString xml = documento({QStringLiteral("103")}, false, true);
    // documento does not sign, yet the Signature block already stands right after InfRps: the
    // writer lays it out itself.
    EXPECT_TRUE(xml.contains(QStringLiteral("</InfRps><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>")));
    EXPECT_FALSE(xml.contains(QStringLiteral("> <")));
}

TEST_P(LoteRpsTest, AMissingMandatoryValueWarnsAndNothingIsSigned)
{
    db().exec(QStringLiteral("UPDATE Rirod_CliFor SET Endereco = NULL WHERE Codigo = '98765432000110'"));
    certificados.seletor->escolhas.clear();
    EXPECT_FALSE(GeraLoteRps(db(), {{QStringLiteral("101")}, false, true, false, QStringLiteral("12345678000195")}));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("A tag <Endereco> é obrigatória mas não possui nenhum valor.\r"
                                                 "Sem esta informação, o arquivo de lote não é válido e não será criado."));
    EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Warning);
    EXPECT_TRUE(certificados.seletor->exibicoes.isEmpty()); // no certificate asked: nothing signed
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_lote FROM Rirod_Default_")).toInt(), 17); // the number stays used
}

TEST_P(LoteRpsTest, TheStopsOfGerarArquivo)
{
    EXPECT_FALSE(GeraLoteRps(db(), {{}, false, true, false, {}}));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Favor selecionar pelo menos uma nota."));

    // Two providers: stopped after a batch number was used.
    EXPECT_FALSE(GeraLoteRps(db(), {{QStringLiteral("101"), QStringLiteral("201")}, false, true, false, QStringLiteral("1")}));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Foram selecionadas notas de prestadores diferentes. Impossível continuar."));
    // The empty selection took no number; the mixed one took 17, counting from 16.
    EXPECT_EQ(scalar(QStringLiteral("SELECT rps_ultimo_lote FROM Rirod_Default_")).toInt(), 17);

    // An invoice already in a batch, unless the batch is sent again (new numbers).
    db().exec(QStringLiteral("UPDATE Rirod_NotaF SET rps_numero = '9' WHERE Numero = '201'"));
    prompts.clear();
    EXPECT_FALSE(GeraLoteRps(db(), {{QStringLiteral("201")}, false, true, false, {}}));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Existe pelo menos uma nota nesta seleção já vinculada a um lote. Favor verificar."));
    const auto reenviado = gera({QStringLiteral("201"), QStringLiteral("202")}, false, true, true);
    ASSERT_TRUE(reenviado);
    // 18 follows 17, so refusing the linked invoice used no batch number. The RPS numbers below
    // start at 791, so the earlier stops left that counter alone too.
    EXPECT_EQ(reenviado->numeroLote, 18);
    // gera passes the firm's CNPJ, but the provider written is U2's own, stripped of its
    // punctuation.
    EXPECT_TRUE(reenviado->xml.contains(QStringLiteral("<Cnpj>99888777000166</Cnpj><InscricaoMunicipal>5550001</InscricaoMunicipal>")));
    EXPECT_TRUE(reenviado->xml.contains(QStringLiteral("00000000791ABCDZ")));
    EXPECT_TRUE(reenviado->xml.contains(QStringLiteral("00000000792ABCDZ")));
    EXPECT_EQ(verificaAssinaturaBH(reenviado->xml.toUtf8(), 3), 0);

    // No certificate chosen: nothing.
    certificados.seletor->escolhas.enqueue(std::nullopt);
    EXPECT_FALSE(GeraLoteRps(db(), {{QStringLiteral("201")}, true, true, false, {}}));
}

// The parameter is the database engine; without an instantiation GoogleTest has no value to run
// the TEST_P bodies with.
LAVRIX_INSTANTIATE_DB_TEST(LoteRpsTest);

} // namespace lavrix::test
