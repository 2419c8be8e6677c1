// Fetching a note's NFS-e document again and consulting notes by their RPS,
// on both engines: what each provider's answer stores or marks, the
// consultations at the test city hall (Belo Horizonte) for a unit
// configured with the test A1 certificate, and the gateway's XML link
// served by a local HTTPS server.
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/nfse/consultalotenfse.h"
#include "invoices/nfse/consultanfse.h"
#include "invoices/nfse/recuperacaoxmlnfse.h"
#include "platform/crypto/secretbox.h"
#include "platform/ui/failure.h"
#include "platform/text/texthelpers.h"
#include "platform/xml/xmlwriter.h"
#include "support/cityhallserver.h"
#include "unidadenfsebh.h"
#include "support/httpserver.h"
#include "support/screentest.h"

#include <QDir>
#include <QTemporaryDir>

namespace lavrix::test {
namespace {

using namespace lavrix::invoices;
using ::lavrix::text::s;

RespostaNFSe respostaComNFSe()
{
    RespostaNFSe r;
    NFSeRetornada x;
    x.numeroNfse = s("202600000000123");
    x.codigoVerificacao = s("a1b2");
    x.dataEmissao = QDateTime(QDate(2026, 3, 10), QTime(10, 2));
    x.competencia = QDateTime(QDate(2026, 3, 1), QTime(0, 0));
    x.xml = "<CompNfse/>";
    x.valorIr = Currency(15);
    x.aliquota = 0.05;
    r.nfse << x;
    r.bruta = "<Resposta/>";
    return r;
}

TEST(RecuperacaoXMLNFSe, WhatEachAnswerStores)
{
    NotaRecuperacaoNFSe semCodigo;
    semCodigo.numeroNFSe = s("77");
    NotaRecuperacaoNFSe comCodigo = semCodigo;
    comCodigo.codVerificacao = s("OLD");
    RespostaNFSe vazia;
    vazia.bruta = "<Erro/>";
    const struct {
        const char* caso;
        const char* provedor;
        NotaRecuperacaoNFSe nota;
        RespostaNFSe resposta;
        std::optional<QByteArray> xml;  // nothing stored
        const char* numero;
    } casos[] = {
        {"Prodam: the NFS-e's own XML", "Prodam", comCodigo, respostaComNFSe(), QByteArray("<CompNfse/>"), "202600000000123"},
        {"IssDSF: a declaration before the answer", "IssDSF", semCodigo, respostaComNFSe(),
         QByteArray("<?xml version=\"1.0\"?><Resposta/>"), "202600000000123"},
        {"BHISS, a note without code", "BHISS", semCodigo, respostaComNFSe(), QByteArray("<Resposta/>"), "202600000000123"},
        {"BHISS, an issued note keeps its number", "BHISS", comCodigo, respostaComNFSe(), QByteArray("<Resposta/>"), "77"},
        {"no NFS-e for an issued note", "BHISS", comCodigo, vazia, QByteArray("<Erro/>"), "77"},
        {"no NFS-e for a note not issued: nothing", "BHISS", semCodigo, vazia, std::nullopt, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const auto g = GravacaoDaConsultaRps(s(c.provedor), s("10"), c.nota, c.resposta);
        ASSERT_EQ(g.has_value(), c.xml.has_value());
        if (!g) continue;
        EXPECT_EQ(g->xml, *c.xml);
        EXPECT_EQ(g->numeroNFSe, s(c.numero));
    }
    const auto g = GravacaoDaConsultaRps(s("BHISS"), s("10"), semCodigo, respostaComNFSe());
    EXPECT_EQ(g->dataEmissao, s("10/03/2026 10:02:00"));
    EXPECT_EQ(g->competencia, s("01/03/2026"));
    EXPECT_EQ(g->codVerificacao, s("a1b2"));
    ASSERT_TRUE(g->valores.has_value());  // for the retention correction
    EXPECT_EQ(g->valores->ir, Currency(15));
    EXPECT_DOUBLE_EQ(g->valores->aliquota, 0.05);
}

QByteArray respostaSoapRecuperacao(const QByteArray& documento, const char* operacao = "ConsultarNfsePorRps")
{
    return RespostaSoapBHISS(documento, s(operacao));
}

const QByteArray kRpsAchado =
    "<ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><CompNfse><Nfse versao=\"1.00\">"
    "<InfNfse Id=\"nfse1\"><Numero>202600000000123</Numero><CodigoVerificacao>a1b2c3d4</CodigoVerificacao>"
    "<DataEmissao>2026-03-10T10:02:00</DataEmissao><IdentificacaoRps><Numero>101</Numero><Serie>A</Serie><Tipo>1</Tipo>"
    "</IdentificacaoRps><Competencia>2026-03-01T00:00:00</Competencia><Servico><Valores>"
    "<ValorServicos>1500.50</ValorServicos><ValorIss>75.03</ValorIss></Valores></Servico></InfNfse></Nfse></CompNfse>"
    "</ConsultarNfseRpsResposta>";

QByteArray rpsRecusado(const char* codigo)
{
    return QByteArray("<ConsultarNfseRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno>"
                      "<MensagemRetorno><Codigo>") +
           codigo + "</Codigo><Mensagem>RPS não encontrado</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
                    "</ConsultarNfseRpsResposta>";
}

class RecuperaXMLNFSeTest : public UnidadeBHNFSeTest {
protected:
    void SetUp() override
    {
        UnidadeBHNFSeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, rps_NumRPS, rps_SerieRPS, rps_numero, "
                    "codigo_municipio_IBGE) VALUES ('10', 'C1', 'BH', 'RPS-101', 'A', '31', '3106200')"));
    }
};

TEST_P(RecuperaXMLNFSeTest, TheCityHallAnswersTheRps)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    core::InstallationSettings::setValue(s("NFSe/BHISS_Producao"), servidor.url(s("/bhiss-ws/nfse")));
    servidor.answer(s("http://ws.bhiss.pbh.gov.br/ConsultarNfsePorRps"),
                    {respostaSoapRecuperacao(rpsRecusado("E92")), respostaSoapRecuperacao(kRpsAchado)});

    // Nothing came back: the note stays as it was and the user is told why.
    EXPECT_FALSE(RecuperaXMLNFSe(db(), m_motor, s("10"), false));
    EXPECT_EQ(prompts.lastText(), s("A consulta do RPS ( RPS-101 ) não retornou a NFSe.\nE92 - RPS não encontrado"));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_XML")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT Status FROM Rirod_NotaF")).toInt(), 0);

    ASSERT_TRUE(RecuperaXMLNFSe(db(), m_motor, s("10"), false)) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.lastText(), s("XML retornado com sucesso !\n202600000000123"));
    EXPECT_EQ(scalar(s("SELECT Numero_NFSE FROM Rirod_NotaF")).toString(), s("202600000000123"));
    EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF")).toString(), s("a1b2c3d4"));
    EXPECT_EQ(scalar(s("SELECT rps_DataEmissao FROM Rirod_NotaF")).toString(), s("10/03/2026 10:02:00"));
    EXPECT_TRUE(scalar(s("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '10' AND numero_nfse = '202600000000123'"))
                    .toString()
                    .contains(s("a1b2c3d4")));
    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 2);
    // The RPS number in digits and the unit's CNPJ.
    EXPECT_TRUE(pedidos[1].body.contains("101")) << pedidos[1].body.toStdString();
    EXPECT_TRUE(pedidos[1].body.contains("12345678000195"));
}

TEST_P(RecuperaXMLNFSeTest, ABlankStoredDocumentIsFetchedAgain)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    core::InstallationSettings::setValue(s("NFSe/BHISS_Producao"), servidor.url(s("/bhiss-ws/nfse")));
    servidor.answer(s("http://ws.bhiss.pbh.gov.br/ConsultarNfsePorRps"), {respostaSoapRecuperacao(kRpsAchado)});
    db().exec(s("UPDATE Rirod_NotaF SET Numero_NFSE = '202600000000123'"));
    db().exec(s("INSERT INTO Rirod_NFSe_XML (codigo_nfse, numero_nfse, XML) VALUES ('10', '202600000000123', '  '), "
                "('11', '99', '<Nfse/>')"));
    EXPECT_FALSE(RecuperaXMLEmBranco(db(), m_motor, s("99")));   // a document: left alone
    EXPECT_FALSE(RecuperaXMLEmBranco(db(), m_motor, s("77")));   // no row
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_TRUE(RecuperaXMLEmBranco(db(), m_motor, s("202600000000123")));
    EXPECT_TRUE(scalar(s("SELECT XML FROM Rirod_NFSe_XML WHERE codigo_nfse = '10'")).toString().contains(s("a1b2c3d4")));
    EXPECT_EQ(servidor.requests().size(), 1);
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(QLatin1Char('|')).toStdString();  // silent
}

TEST_P(RecuperaXMLNFSeTest, TheGatewayLinkIsKeptOnce)
{
    HttpTestServer servidor(true);
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    servidor.route(s("GET"), s("/xml/10"), {HttpTestServer::Answer(200, "<Nfse>\r\n<Numero>55</Numero>\r\n</Nfse>"),
                                           HttpTestServer::Answer(200, "<Nfse>outro</Nfse>"), HttpTestServer::Answer(500, "")});
    db().exec(s("UPDATE Rirod_NotaF SET Numero_NFSE = '55', LinkXMLNotazz = :l"), {{s("l"), servidor.baseUrl() + s("/xml/10")}});
    EXPECT_TRUE(RecuperaXMLNFSe(db(), m_motor, s("10"), true));
    EXPECT_EQ(scalar(s("SELECT XML FROM Rirod_NFSe_XML WHERE numero_nfse = '55'")).toString(), s("<Nfse><Numero>55</Numero></Nfse>"));
    EXPECT_TRUE(RecuperaXMLNFSe(db(), m_motor, s("10"), true));  // a row exists: kept
    EXPECT_EQ(scalar(s("SELECT XML FROM Rirod_NFSe_XML")).toString(), s("<Nfse><Numero>55</Numero></Nfse>"));
    EXPECT_FALSE(RecuperaXMLNFSe(db(), m_motor, s("10"), false));
    EXPECT_EQ(prompts.lastText(), s("Não foi possível fazer o download do XML da nota fiscal nº: 10\nErro: o servidor respondeu 500."));
    EXPECT_FALSE(RecuperaXMLNFSe(db(), m_motor, s("99"), false));
    EXPECT_EQ(prompts.lastText(), s("Não foi encontrada a nota fiscal no banco de dados !"));
}

TEST(ConsultaNFSeLeitura, WhatAConsultationByRpsStoresOrMarks)
{
    NotaRecuperacaoNFSe n;
    n.numero = s("10");
    n.numeroNFSe = s("77");
    RespostaNFSe recusa;
    recusa.mensagens = {MensagemNFSe{s("E89"), s("RPS desconhecido"), {}, {}, false},
                        MensagemNFSe{s("A1"), s("Aviso"), {}, {}, true}};
    const struct {
        const char* provedor;
        const char* codigo;
        bool desconhecido;
    } codigos[] = {{"BHISS", "E89", true}, {"BHISS", "L31", true}, {"Recife", "E89", true}, {"Recife", "L31", false},
                   {"Prodam", "1106", true}, {"ISSDigital", "E89", false}};
    for (const auto& c : codigos) {
        SCOPED_TRACE(c.provedor);
        recusa.mensagens[0].codigo = s(c.codigo);
        const LeituraConsultaRps l = LeConsultaRps(s(c.provedor), n, recusa);
        EXPECT_FALSE(l.gravacao.has_value());
        EXPECT_EQ(l.rpsDesconhecido, c.desconhecido);
        EXPECT_EQ(l.mensagens, s("Código : %1\nMensagem :RPS desconhecido\n").arg(s(c.codigo)));  // alerts left out
    }
    // Answered: the returned data while the note lacks them, else only the document.
    const LeituraConsultaRps semCodigo = LeConsultaRps(s("BHISS"), n, respostaComNFSe());
    EXPECT_EQ(semCodigo.gravacao->numeroNFSe, s("202600000000123"));
    EXPECT_EQ(semCodigo.gravacao->xml, QByteArray("<Resposta/>"));
    n.codVerificacao = s("OLD");
    EXPECT_EQ(LeConsultaRps(s("BHISS"), n, respostaComNFSe()).gravacao->numeroNFSe, s("77"));
    EXPECT_EQ(LeConsultaRps(s("Prodam"), n, respostaComNFSe()).gravacao->numeroNFSe, s("202600000000123"));
    n.dataEmissao = s("10/03/2026 10:02:00");
    EXPECT_TRUE(LeConsultaRps(s("Prodam"), n, respostaComNFSe()).gravacao->codVerificacao.isEmpty());
}

TEST_P(RecuperaXMLNFSeTest, ConsultedNotesAreStoredOrFreed)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    core::InstallationSettings::setValue(s("NFSe/BHISS_Producao"), servidor.url(s("/bhiss-ws/nfse")));
    servidor.answer(s("http://ws.bhiss.pbh.gov.br/ConsultarNfsePorRps"),
                    {respostaSoapRecuperacao(rpsRecusado("E89")), respostaSoapRecuperacao(kRpsAchado)});
    // Note 10 is in lot 31 (processed, CNPJ stored with its dots); note 11 waits.
    db().exec(s("INSERT INTO Rirod_NFSe_Lote (numero_lote, cnpj, codigo_situacao_lote) VALUES ('31', '12.345.678/0001-95', 2)"));
    db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) SELECT MAX(codigo), '10' FROM Rirod_NFSe_Lote"));
    db().exec(s("UPDATE Rirod_NotaF SET rps_Enviada = 1"));
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, rps_NumRPS, rps_SerieRPS, codigo_municipio_IBGE) "
                "VALUES ('11', 'C1', 'BH', '101', 'A', '3106200')"));

    EXPECT_TRUE(ConsultaNFSe(db(), m_motor, {s("11"), s("10")}, true));
    // Silent, yet the refusal is shown; the unknown RPS of a processed lot is freed.
    ASSERT_EQ(prompts.records().size(), 1) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(prompts.lastText(), s("Consulta do RPS ( RPS-101 ) retornou uma mensagem de erro : \nCódigo : E89\n"
                                    "Mensagem :RPS não encontrado\n"));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_Lote_NF")).toInt(), 0);
    EXPECT_TRUE(scalar(s("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '10'")).isNull());
    EXPECT_EQ(scalar(s("SELECT rps_Enviada FROM Rirod_NotaF WHERE Numero = '10'")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = '11'")).toString(), s("a1b2c3d4"));

    // Two units: the certificate question first; No consults nothing.
    db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, codigo_municipio, usar_rps_automatico) "
                "VALUES ('B2', 'Filial', '11222333000181', '3106200', 1)"));
    db().exec(s("UPDATE Rirod_NotaF SET Unidade = 'B2' WHERE Numero = '11'"));
    prompts.clear();
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(ConsultaNFSe(db(), m_motor, {s("10"), s("11")}, true));
    ASSERT_EQ(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records()[0].caption, s("Consulta NFSe"));
    EXPECT_TRUE(prompts.lastText().startsWith(s("Favor verificar se o certificado digital da unidade Filial está conectado\\instalado")));
    EXPECT_EQ(servidor.requests().size(), 2);
}

TEST(ConsultaLoteNFSeLeitura, MessagesByProvider)
{
    const QList<MensagemNFSe> m = {MensagemNFSe{s("E180"), s("Em processamento"), {}, {}, false},
                                   MensagemNFSe{s("A10"), s("Aviso"), {}, {}, true}};
    const MensagensLoteNFSe bh = LeMensagensLoteNFSe(s("BHISS"), m, false);
    EXPECT_TRUE(bh.processando);
    EXPECT_EQ(bh.erros, s("Código   : E180 - Mensagem : Em processamento\r\n"));
    EXPECT_EQ(bh.alertas, s("Código   : A10 - Mensagem : Aviso\r\n"));
    EXPECT_EQ(LeMensagensLoteNFSe(s("BHISS"), m, true).erros, s("Código   : E180\nMensagem : Em processamento\n"));
    EXPECT_FALSE(LeMensagensLoteNFSe(s("Prodam"), m, false).processando);
    const struct {
        const char* provedor;
        const char* codigo;
        bool porRps, processando;
    } casos[] = {{"Recife", "180", false, true}, {"ISSDigital", "178", true, true}, {"ISSDigital", "178", false, false},
                 {"ISSDigital", "999", false, true}, {"IssDSF", "203", false, true}, {"IssDSF", "203", true, false}};
    for (const auto& c : casos)
        EXPECT_EQ(LeMensagensLoteNFSe(s(c.provedor), {MensagemNFSe{s(c.codigo), s("x"), {}, {}, false}}, c.porRps).processando,
                  c.processando)
            << c.provedor << " " << c.codigo;
    EXPECT_EQ(TextoErroLoteNFSe(s("Prodam"), s("O tempo limite da operação foi atingido")),
              s("Falha na prefeitura de São Paulo. \nO tempo limite da operação foi atingido"));
    EXPECT_EQ(TextoErroLoteNFSe(s("BHISS"), s("O tempo limite da operação foi atingido")), s("O tempo limite da operação foi atingido"));
}

// A lot answer with the NFS-e of RPS 101 (and an alert).
QByteArray loteComUmaNFSe()
{
    return "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaNfse><CompNfse><Nfse versao=\"1.00\">"
           "<InfNfse Id=\"nfse1\"><Numero>202600000000123</Numero><CodigoVerificacao>a1b2c3d4</CodigoVerificacao>"
           "<DataEmissao>2026-03-10T10:02:00</DataEmissao><IdentificacaoRps><Numero>101</Numero><Serie>A</Serie>"
           "<Tipo>1</Tipo></IdentificacaoRps></InfNfse></Nfse></CompNfse></ListaNfse><ListaMensagemRetorno><MensagemRetorno>"
           "<Codigo>A10</Codigo><Mensagem>Aviso do lote</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
           "</ConsultarLoteRpsResposta>";
}

TEST_P(RecuperaXMLNFSeTest, LotsAreConsultedByProtocolOrNoteByNote)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
    core::InstallationSettings::setValue(s("NFSe/BHISS_Producao"), servidor.url(s("/bhiss-ws/nfse")));
    servidor.answer(s("http://ws.bhiss.pbh.gov.br/ConsultarLoteRps"),
                    {respostaSoapRecuperacao(loteComUmaNFSe(), "ConsultarLoteRps"),
                     respostaSoapRecuperacao(rpsRecusado("E10"), "ConsultarLoteRps")});
    servidor.answer(s("http://ws.bhiss.pbh.gov.br/ConsultarNfsePorRps"), {respostaSoapRecuperacao(rpsRecusado("E92"))});
    // Lot 31 of two notes, its CNPJ stored with dots; lot 32 without protocol text; lot 33 with none at all.
    db().exec(s("UPDATE Rirod_NotaF SET rps_NumRPS = '101', rps_Enviada = 1"));
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, rps_NumRPS, rps_SerieRPS, rps_numero, rps_Enviada, "
                "codigo_municipio_IBGE) VALUES ('11', 'C1', 'BH', '102', 'A', '31', 1, '3106200'), "
                "('12', 'C1', 'BH', '103', 'A', '32', 1, '3106200')"));
    for (const char* l : {"31|P-31|1", "32||1", "33|NULL|1"}) {
        const QStringList p = s(l).split(QLatin1Char('|'));
        db().exec(s("INSERT INTO Rirod_NFSe_Lote (numero_lote, cnpj, inscricao, num_protocolo, codigo_situacao_lote, "
                    "codigo_prefeitura, ambiente) VALUES (:n, '12.345.678/0001-95', '0123456001', :p, :s, 3106200, 1)"),
                  {{s("n"), p[0]}, {s("p"), p[1] == s("NULL") ? QVariant() : QVariant(p[1])}, {s("s"), p[2].toInt()}});
    }
    for (const char* nl : {"31|10", "31|11", "32|12"}) {
        const QStringList p = s(nl).split(QLatin1Char('|'));
        db().exec(s("INSERT INTO Rirod_NFSe_Lote_NF (codigo_nfse_lote, numero_nota) SELECT codigo, :nota FROM Rirod_NFSe_Lote "
                    "WHERE numero_lote = :l"),
                  {{s("l"), p[0]}, {s("nota"), p[1]}});
    }

    // One unit: no certificate question; lot 31 answers one of its two notes.
    EXPECT_TRUE(ConsultaLotesPendentesNFSe(db(), m_motor, {}));
    EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote WHERE numero_lote = '31'")).toInt(), 2);
    EXPECT_EQ(scalar(s("SELECT mensagem FROM Rirod_NFSe_Lote WHERE numero_lote = '31'")).toString(),
              s("ALERTA : Código   : A10 - Mensagem : Aviso do lote\r\n"));
    EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("a1b2c3d4"));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_XML WHERE codigo_nfse = '10'")).toInt(), 1);
    // The note left out was consulted by its RPS (refused: marked); lot 32 note by note (refused: in error).
    EXPECT_EQ(scalar(s("SELECT lote_erro FROM Rirod_NFSe_Lote_NF WHERE numero_nota = '11'")).toInt(), 1);
    EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote WHERE numero_lote = '32'")).toInt(), 3);
    EXPECT_EQ(scalar(s("SELECT rps_Enviada FROM Rirod_NotaF WHERE Numero = '12'")).toInt(), 0);
    EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote WHERE numero_lote = '33'")).toInt(), 1);  // never asked
    EXPECT_TRUE(prompts.texts().join(QLatin1Char('|')).contains(s("Consulta do RPS ( 102 ) retornou uma mensagem de erro")))
        << prompts.texts().join(QLatin1Char('|')).toStdString();
    QStringList acoes;
    for (const auto& r : servidor.requests()) acoes << r.action.section(QLatin1Char('/'), -1);
    EXPECT_EQ(acoes, (QStringList{s("ConsultarLoteRps"), s("ConsultarNfsePorRps"), s("ConsultarNfsePorRps")}));

    // A lot answered with errors, asked for in any situation and not silently.
    prompts.clear();
    EXPECT_FALSE(ConsultaLoteNFSe(db(), m_motor, s("31"), s("BH"), false, true));
    EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote WHERE numero_lote = '31'")).toInt(), 3);
    EXPECT_EQ(prompts.lastText(), s("Ocorreu um erro no processamento do Lote (31) : \nCódigo   : E10 - Mensagem : RPS não "
                                    "encontrado\r\n"));
    EXPECT_THROW(ConsultaLoteNFSe(db(), m_motor, s("31"), s("NAOHA"), true, true), ui::Abort);
    EXPECT_EQ(prompts.lastText(), s("Unidade não encontrada ! \nUnidade : NAOHA"));
}

LAVRIX_INSTANTIATE_DB_TEST(RecuperaXMLNFSeTest);

} // namespace
} // namespace lavrix::test
