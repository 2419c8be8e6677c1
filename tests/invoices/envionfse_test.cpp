// Sending lots of RPS and cancelling NFS-e, on both engines: the unit's
// counters, the lot recorded before it leaves and the test city hall's
// answers (Belo Horizonte) stored on the lot and its notes, the failure
// paths, and the cancellation with the note's slips.
#include "core/clock.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/installation.h"
#include "core/routines/localsettings.h"
#include "core/routines/log.h"
#include "core/session.h"
#include "invoices/data/envionfse.h"
#include "invoices/nfse/cancelanfse.h"
#include "invoices/nfse/configuranfse.h"
#include "invoices/nfse/transmissaolotenfse.h"
#include "platform/crypto/secretbox.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/xml/xmlwriter.h"
#include "boletosnotaduble.h"
#include "unidadenfsebh.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <set>
#include <thread>

namespace lavrix::test {
namespace {

using namespace lavrix::invoices;
using ::lavrix::text::s;

QByteArray respostaSoapEnvio(const char* operacao, const QByteArray& documento)
{
    return RespostaSoapBHISS(documento, s(operacao));
}

// The root element is a parameter because sending and cancelling answer with the same message list
// under different roots. The code E10 becomes the message "Mensagem E10" with the correction
// "Corrija", which the expected prompt texts repeat.
QByteArray mensagensEnvio(const char* raiz, const QStringList& codigos)
{
    QByteArray x = QByteArray("<") + raiz + " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno>";
    for (const QString& c : codigos)
        x += "<MensagemRetorno><Codigo>" + c.toUtf8() + "</Codigo><Mensagem>Mensagem " + c.toUtf8() +
             "</Mensagem><Correcao>Corrija</Correcao></MensagemRetorno>";
    return x + "</ListaMensagemRetorno></" + raiz + ">";
}

// The cases that need a protocol too long, or an answer too large, are cut from this one with
// replace().
const QByteArray kLoteRecebido = "<EnviarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><NumeroLote>1</NumeroLote>"
                                 "<DataRecebimento>2026-03-10T10:00:00</DataRecebimento><Protocolo>PROT-77</Protocolo>"
                                 "</EnviarLoteRpsResposta>";
// The cancellation code 2 in here is also the one that the test expects on the note afterwards.
const QByteArray kCancelada =
    "<CancelarNfseResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Cancelamento><Confirmacao Id=\"c1\"><Pedido>"
    "<InfPedidoCancelamento Id=\"p1\"><IdentificacaoNfse><Numero>555</Numero><Cnpj>12345678000195</Cnpj>"
    "<InscricaoMunicipal>0123456001</InscricaoMunicipal><CodigoMunicipio>3106200</CodigoMunicipio></IdentificacaoNfse>"
    "<CodigoCancelamento>2</CodigoCancelamento></InfPedidoCancelamento></Pedido>"
    "<DataHoraCancelamento>2026-03-11T08:00:00</DataHoraCancelamento></Confirmacao></Cancelamento></CancelarNfseResposta>";

// Adds two notes of unit BH, with RPS 101 and 102, to the base fixture. Unlike the queue, these
// tests call the sending and the cancelling directly, so m_motor has to be configured first.
class EnvioNFSeTest : public UnidadeBHNFSeTest {
protected:
    void SetUp() override
    {
        UnidadeBHNFSeTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec(s("UPDATE Rirod_Unidade SET Descricao = 'Unidade BH'"));
        db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, rps_NumRPS, codigo_municipio_IBGE) "
                    "VALUES ('10', 'C1', 'BH', '101', '3106200'), ('11', 'C1', 'BH', '102', '3106200')"));
    }

    // The address is stored before the unit is configured, since the configuration fills m_motor
    // from it. A test that changes m_motor itself has to do so after this call, or its change is
    // overwritten.
    void configura(const CityHallTestServer& servidor)
    {
        core::InstallationSettings::setValue(s("NFSe/BHISS_Producao"), servidor.url(s("/bhiss-ws/nfse")));
        ConfiguraNFSeUnidade(db(), m_motor, s("BH"));
    }

    LoteNFSe lote() const { return LoteBHISSTeste(); }
};

TEST_P(EnvioNFSeTest, CountersHandOutTheUnitsNumbers)
{
    // Fixes the year, which the RPS number of Belo Horizonte begins with.
    const core::ManualClock em2024(QDateTime(QDate(2024, 5, 2), QTime(9, 0)));
    db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Descricao, codigo_municipio) VALUES ('SP', 'SP', '3550308')"));
    // The two counters start differently: from an empty value the lot counter gives 1 and the RPS
    // counter 2. A lot counter that is not a number starts again at 1. In Belo Horizonte 36
    // becomes 37, filled up to eleven digits behind the year: 2024 and 00000000037.
    const struct {
        const char* caso;
        const char* unidade;
        const char* coluna;
        QVariant antes;
        const char* esperado;
    } casos[] = {
        {"empty lot counter", "SP", "nfse_ult_lote", QVariant(), "1"},
        {"lot counter 7", "SP", "nfse_ult_lote", QVariant(s("7")), "8"},
        {"lot counter not a number", "SP", "nfse_ult_lote", QVariant(s("x1")), "1"},
        {"empty RPS counter", "SP", "nfse_ult_rps", QVariant(s("")), "2"},
        {"RPS of São Paulo", "SP", "nfse_ult_rps", QVariant(s("36")), "37"},
        {"RPS of Belo Horizonte in 2024", "BH", "nfse_ult_rps", QVariant(s("36")), "202400000000037"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // A column name cannot be a bound parameter, so it goes into the text of the statement. It
        // comes only from the table above.
        db().exec(s("UPDATE Rirod_Unidade SET %1 = :v WHERE Codigo = :u").arg(s(c.coluna)),
                  {{s("v"), c.antes}, {s("u"), s(c.unidade)}});
        const QString n = s(c.coluna) == s("nfse_ult_lote") ? ProximoLoteNFSe(db(), s(c.unidade))
                                                            : ProximoRPSNFSe(db(), s(c.unidade), em2024);
        EXPECT_EQ(n, s(c.esperado));
    }
    // An unknown unit stops the operation with a message. No number is made up for it.
    EXPECT_THROW(ProximoLoteNFSe(db(), s("NAOHA")), ui::Abort);
    EXPECT_EQ(prompts.lastText(), s("Não foi possível calcular o número do lote na unidade de código : NAOHA"));
    EXPECT_THROW(ProximoRPSNFSe(db(), s("NAOHA")), ui::Abort);
}

TEST_P(EnvioNFSeTest, TwoConnectionsNeverShareALotNumber)
{
    // Starting from an empty counter makes the expected numbers exactly 1 to 50.
    db().exec(s("UPDATE Rirod_Unidade SET nfse_ult_lote = NULL"));
    std::vector<qint64> a, b;
    // Each thread opens a connection of its own, as two workstations would, and fills only its own
    // vector. The vectors are read after both joins, so they need no lock.
    const auto toma = [this](std::vector<qint64>* saida) {
        db::Database c = testDatabase().connect();
        for (int i = 0; i < 25; ++i) {
            // An attempt that fails because the other connection holds the database is repeated
            // after 5 ms. After more than 50 repeats the error is passed on, so a lasting fault
            // cannot loop for ever.
            for (int tentativa = 0;; ++tentativa) {
                try {
                    saida->push_back(*ProximoLoteUnidadeNFSe(c, s("BH")));
                    break;
                } catch (const std::exception&) {
                    if (tentativa > 50) throw;  // a busy database: taken again
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                }
            }
        }
    };
    std::thread t1(toma, &a), t2(toma, &b);
    t1.join();
    t2.join();
    std::set<qint64> todos(a.begin(), a.end());
    todos.insert(b.begin(), b.end());
    // Fifty different values rule out a number given twice. Together with 50 as the highest they
    // also rule out gaps: a failed attempt uses up no number.
    EXPECT_EQ(todos.size(), 50u);
    EXPECT_EQ(*todos.rbegin(), 50);
}

TEST_P(EnvioNFSeTest, TheLotIsRecordedAndItsAnswerStored)
{
    // The lot ends in situation 1 with a protocol, 4 while the city hall is still processing it
    // and 3 after any other failure. Situation 4 also returns false and marks the notes with a
    // connection error, as there is no protocol yet. In each case the notes count as sent, because
    // the lot did leave.
    const struct {
        const char* caso;
        QByteArray resposta;
        bool resultado;
        QVariant situacao;
        const char* protocolo;   // of the notes
        int enviada, erroConexao;
        const char* mensagem;    // shown, contained
        bool semResposta = false; // the city hall reads the lot and closes without answering
    } casos[] = {
        {"protocol", respostaSoapEnvio("RecepcionarLoteRps", kLoteRecebido), true, 1, "PROT-77", 1, 0, ""},
        {"errors only", respostaSoapEnvio("RecepcionarLoteRps", mensagensEnvio("EnviarLoteRpsResposta", {s("E10")})), false, 3, "",
         1, 1, "Ocorreu algum erro no envio do lote : \nCódigo    :E10\nMensagem  :Mensagem E10\nCorreção  :Corrija"},
        {"still processing", respostaSoapEnvio("RecepcionarLoteRps", mensagensEnvio("EnviarLoteRpsResposta", {s("E180")})), false,
         4, "", 1, 1, "Código    :E180"},
        {"not found", QByteArray("HTTP-STATUS:404\nNot Found"), false, 3, "", 1, 1,
         "Not Found (404)\nNão foi possível comunicar com o servidor da prefeitura."},
        {"no answer after the lot was sent", respostaSoapEnvio("RecepcionarLoteRps", kLoteRecebido), false, 3, "", 1, 1,
         "Ocorreu algum erro no envio do lote : ", true},
        // Refused whole, the lot left: nothing of the answer is written.
        {"a protocol longer than its column",
         respostaSoapEnvio("RecepcionarLoteRps", QByteArray(kLoteRecebido).replace("PROT-77", QByteArray(5000, '7'))), false, 3, "",
         1, 1, "A resposta da prefeitura traz o protocolo com 5000 caracteres, mais do que os 100"},
        {"an answer of 16 MB",
         respostaSoapEnvio("RecepcionarLoteRps",
                           QByteArray(kLoteRecebido).replace("</Protocolo>", "</Protocolo>" + QByteArray(16 * 1024 * 1024, ' '))),
         false, 3, "", 1, 1, "A resposta da prefeitura passa de 8 MB e foi recusada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The links go before the lots they point to. The unit's lot counter is left alone on
        // purpose, because the check after the loop counts on it.
        db().exec(s("DELETE FROM Rirod_NFSe_Lote_NF"));
        db().exec(s("DELETE FROM Rirod_NFSe_Lote"));
        db().exec(s("UPDATE Rirod_NotaF SET rps_numero = NULL, protocolo_numero = NULL, rps_Enviada = 0, Erro_Conexao = 0"));
        prompts.clear();
        CityHallTestServer::Options opcoes;
        // The server takes the whole request and then closes the connection, so the sender cannot
        // know whether the lot was accepted.
        opcoes.closeAfterBody = c.semResposta;
        CityHallTestServer servidor(opcoes);
        ASSERT_TRUE(servidor.isRunning()) << servidor.error().toStdString();
        servidor.answer(s("http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps"), {c.resposta});
        // Each case has a new server, so the address has to be stored and the unit configured
        // again.
        configura(servidor);
        // Every case starts from a newly built lot, so nothing that one sending changed in it
        // reaches the next.
        LoteNFSe l = lote();
        EXPECT_EQ(TransmiteLoteNFSe(db(), m_motor, l, {s("10"), s("11")}, s("BH")), c.resultado)
            << prompts.texts().join(QLatin1Char('|')).toStdString();
        // Recorded before it left: one lot row of the unit's digits, one link per note.
        EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_Lote WHERE cnpj = '12345678000195' AND ambiente = 1 "
                           "AND codigo_prefeitura = 3106200")).toInt(), 1);
        // The lot number written on note 10 has to lead to the lot's row, and that row has to have
        // a link for both notes.
        EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_Lote_NF L JOIN Rirod_NFSe_Lote T ON T.codigo = L.codigo_nfse_lote "
                           "WHERE T.numero_lote = (SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '10')")).toInt(), 2);
        EXPECT_EQ(scalar(s("SELECT rps_SerieRPS FROM Rirod_NotaF WHERE Numero = '11'")).toString(), s("A"));
        EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote")), c.situacao);
        // COALESCE makes NULL and an empty text equal here: either way the note has no protocol.
        EXPECT_EQ(scalar(s("SELECT COALESCE(protocolo_numero, '') FROM Rirod_NotaF WHERE Numero = '10'")).toString(),
                  s(c.protocolo));
        EXPECT_EQ(scalar(s("SELECT rps_Enviada FROM Rirod_NotaF WHERE Numero = '11'")).toInt(), c.enviada);
        EXPECT_EQ(scalar(s("SELECT Erro_Conexao FROM Rirod_NotaF WHERE Numero = '11'")).toInt(), c.erroConexao);
        EXPECT_TRUE(MarcadorEnvioNFSe(db(), s("BH")).isNull());  // cleared on every path
        // An empty message in the table means that the prompts are not checked for that case.
        if (*c.mensagem) EXPECT_TRUE(prompts.texts().join(QLatin1Char('|')).contains(s(c.mensagem)))
            << prompts.texts().join(QLatin1Char('|')).toStdString();
    }
    // Each lot got the unit's next number.
    EXPECT_EQ(scalar(s("SELECT nfse_ult_lote FROM Rirod_Unidade WHERE Codigo = 'BH'")).toString(), QString::number(std::size(casos)));
}

TEST_P(EnvioNFSeTest, AnotherWorkstationSeesTheLotWhileItIsOnItsWay)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning());
    // The answer is held back for 1.5 seconds. The watcher looks every 20 ms, so it has plenty of
    // time to see the state while the lot is on its way.
    servidor.answer(s("http://ws.bhiss.pbh.gov.br/RecepcionarLoteRps"),
                    {QByteArray("HTTP-DELAY:1500\n") + respostaSoapEnvio("RecepcionarLoteRps", kLoteRecebido)});
    configura(servidor);
    // Another connection watches the unit while the city hall takes its time.
    bool marcado = false, loteGravado = false;
    // The flag is atomic because one thread sets it while the other reads it. The two plain flags
    // are written only by the watcher and read after join().
    std::atomic<bool> fim{false};
    std::thread outra([&] {
        // The watcher needs its own connection: the sending one would see its own rows even before
        // they are committed.
        db::Database c = testDatabase().connect();
        // Stops as soon as both have been seen, since the marker is cleared at the end of the
        // sending.
        while (!fim && !(marcado && loteGravado)) {
            // A failed look, for instance at a locked database, is not a result; the next round
            // tries again.
            try {
                marcado = marcado || !MarcadorEnvioNFSe(c, s("BH")).isNull();
                loteGravado = loteGravado || c.scalar(s("SELECT COUNT(*) FROM Rirod_NFSe_Lote_NF")).toInt() == 2;
            } catch (const std::exception&) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    LoteNFSe l = lote();
    const bool enviado = TransmiteLoteNFSe(db(), m_motor, l, {s("10"), s("11")}, s("BH"));
    // Has to come before join(): if the marker or the links never appeared, the watcher would
    // otherwise run for ever.
    fim = true;
    outra.join();
    EXPECT_TRUE(enviado) << prompts.texts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(marcado);
    // The marker and both links were visible to others during the sending, so they are committed
    // before the answer is in. A workstation that breaks down in between still leaves a trace of
    // the lot.
    EXPECT_TRUE(loteGravado);
    EXPECT_TRUE(MarcadorEnvioNFSe(db(), s("BH")).isNull());
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE arquivo = 'NFSeTLS' AND operacao = 'EnviaLote'")).toInt(), 1);
}

TEST_P(EnvioNFSeTest, AKeyThatCannotSignMarksTheLot)
{
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning());
    configura(servidor);
    // Set after configura(), which loads the certificate's data into m_motor. With the wrong
    // password the key cannot be opened, so the signing fails.
    m_motor.configuracao.certificado.senha = s("errada");
    LoteNFSe l = lote();
    EXPECT_FALSE(TransmiteLoteNFSe(db(), m_motor, l, {s("10"), s("11")}, s("BH")));
    // The situation stays NULL, which sets this lot apart from one that left and failed, whose
    // situation is 3.
    EXPECT_TRUE(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote")).isNull());
    // The smallest value being 1 means that the links of both notes carry the error mark.
    EXPECT_EQ(scalar(s("SELECT MIN(lote_erro) FROM Rirod_NFSe_Lote_NF")).toInt(), 1);
    EXPECT_TRUE(MarcadorEnvioNFSe(db(), s("BH")).isNull());
    EXPECT_TRUE(prompts.texts().contains(s("Erro ao assinar documento XML, o certificado digital não foi encontrado.\n"
                                            "Favor verificar se o mesmo está conectado !")))
        << prompts.texts().join(QLatin1Char('|')).toStdString();
    // The signing fails before the connection, so the city hall never hears of this lot.
    EXPECT_TRUE(servidor.requests().isEmpty());
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE arquivo = 'NFSeTLS' AND operacao = 'ERRO ENVIOLOTE'")).toInt(), 1);
}

TEST_P(EnvioNFSeTest, CancellationsAtTheCityHall)
{
    auto boletos = std::make_shared<BoletosNotaDuble>(0);
    // The cancelling reaches the slips through this service. The double records the calls, and it
    // is taken out again at the end so that later tests do not meet it.
    core::installService<core::ServicoBoletos>(boletos);
    db().exec(s("UPDATE Rirod_NotaF SET Numero_NFSE = '555', rps_CodVerificacao = 'abc', Status = 1"));
    // Note 10 gets two open slips and one in situation 2, which must be left alone.
    db().exec(s("INSERT INTO Rirod_Boleto (situacao) VALUES (0), (0), (2)"));
    db().exec(s("INSERT INTO Rirod_Boleto_Assoc (codigo_boleto, codigo_nf) SELECT codigo_boleto, '10' FROM Rirod_Boleto"));
    // Longer than what is kept of a reason: of the 300 characters 200 are stored.
    const QString longo = QString(300, QLatin1Char('m'));
    // E79 says that the note is already cancelled at the city hall. That counts as success, so the
    // local note catches up with it.
    const struct {
        const char* caso;
        QByteArray resposta;
        bool cancelada;
    } casos[] = {
        {"accepted", respostaSoapEnvio("CancelarNfse", kCancelada), true},
        {"already cancelled (E79)", respostaSoapEnvio("CancelarNfse", mensagensEnvio("CancelarNfseResposta", {s("E79")})), true},
        {"refused", respostaSoapEnvio("CancelarNfse", mensagensEnvio("CancelarNfseResposta", {s("E12")})), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        db().exec(s("UPDATE Rirod_NotaF SET Status = 1, rps_status = 1, codigo_cancelamento = NULL, mensagem_retorno_nfse = NULL"));
        // Opens the first two slips again and spares the one with the highest code, the slip in
        // situation 2. This relies on the codes being given out in the order of insertion.
        db().exec(s("UPDATE Rirod_Boleto SET situacao = 0 WHERE codigo_boleto < (SELECT MAX(codigo_boleto) FROM Rirod_Boleto)"));
        boletos->canceladas.clear();
        prompts.clear();
        CityHallTestServer servidor;
        ASSERT_TRUE(servidor.isRunning());
        servidor.answer(s("http://ws.bhiss.pbh.gov.br/CancelarNfse"), {c.resposta});
        configura(servidor);
        EXPECT_EQ(CancelaNFSe(db(), m_motor, {s("10")}, longo), c.cancelada) << prompts.texts().join(QLatin1Char('|')).toStdString();
        // Status 3 is a cancelled note. After a refusal it stays at 1, as if nothing had been
        // asked.
        EXPECT_EQ(scalar(s("SELECT Status FROM Rirod_NotaF WHERE Numero = '10'")).toInt(), c.cancelada ? 3 : 1);
        if (c.cancelada) {
            EXPECT_EQ(scalar(s("SELECT rps_status FROM Rirod_NotaF WHERE Numero = '10'")).toInt(), 2);
            EXPECT_EQ(scalar(s("SELECT codigo_cancelamento FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("2"));
            EXPECT_EQ(scalar(s("SELECT motivo_cancelamento FROM Rirod_NotaF WHERE Numero = '10'")).toString().size(), 200);
            EXPECT_EQ(scalar(s("SELECT usuario_cancelamento FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("ANA"));
            // Both open slips cancelled, the message once with the first.
            EXPECT_EQ(boletos->canceladas.size(), 2);
            EXPECT_EQ(prompts.texts().filter(s("associado a NF será cancelado")).size(), 1);
        } else {
            // Slips are cancelled only after the city hall has accepted, so a refusal leaves them
            // payable.
            EXPECT_TRUE(boletos->canceladas.isEmpty());
            // The refusal is kept on the note, and the user sees the same text behind a short
            // introduction.
            EXPECT_EQ(scalar(s("SELECT mensagem_retorno_nfse FROM Rirod_NotaF WHERE Numero = '10'")).toString(),
                      s("Código : E12\nMensagem : Mensagem E12\n"));
            EXPECT_EQ(prompts.lastText(), s("Erro ao cancelar a NFSe :Código : E12\nMensagem : Mensagem E12\n"));
        }
        const auto pedidos = servidor.requests();
        ASSERT_EQ(pedidos.size(), 1);
        EXPECT_TRUE(pedidos[0].body.contains("555"));
        // The request may sit in the envelope as escaped text or as plain XML, so both spellings
        // are accepted.
        EXPECT_TRUE(pedidos[0].body.contains("CodigoCancelamento&gt;2&lt;") || pedidos[0].body.contains("<CodigoCancelamento>2<"));
    }
    core::installService<core::ServicoBoletos>(nullptr);
}

// Works on message lists alone, with neither database nor server, which is why it is a plain TEST
// and runs once.
TEST(EnvioNFSeLeitura, TheSendingAnswersCodesByProvider)
{
    const auto msg = [](const char* codigo, bool alerta = false) {
        MensagemNFSe m;
        m.codigo = s(codigo);
        m.mensagem = s("M");
        m.correcao = s("C");
        m.alerta = alerta;
        return m;
    };
    // The meaning of a code depends on the provider: 999 is "still processing" for ISSDigital but
    // an error for BHISS. For Prodam, 372 and 215 also ask for the RPS numbers to be cleared, so
    // that the notes draw new ones. The situation follows: 4 while processing, 3 on an error, 1 if
    // neither.
    const struct {
        const char* provedor;
        QList<MensagemNFSe> mensagens;
        bool processando, limpaRps;
        int situacao;
    } casos[] = {
        {"BHISS", {msg("E180")}, true, false, 4},
        {"Recife", {msg("180")}, true, false, 4},
        {"ISSDigital", {msg("999")}, true, false, 4},
        {"IssDSF", {msg("203")}, true, false, 4},
        {"BHISS", {msg("999")}, false, false, 3},
        {"Prodam", {msg("372")}, false, true, 3},
        {"Prodam", {msg("215")}, false, true, 3},
        {"BHISS", {msg("L01", true), msg("")}, false, false, 1},  // alerts and messages without code: no error
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.provedor) + " " + c.mensagens.front().codigo.toStdString());
        const ErrosEnvioLoteNFSe e = LeErrosEnvioLoteNFSe(s(c.provedor), c.mensagens);
        EXPECT_EQ(e.processando, c.processando);
        EXPECT_EQ(e.limpaRps, c.limpaRps);
        EXPECT_EQ(SituacaoFalhaLoteNFSe(e), c.situacao);
    }
    // Each message begins with a line break of its own, so the text can be put straight behind an
    // introduction and several messages can follow one another.
    EXPECT_EQ(LeErrosEnvioLoteNFSe(s("BHISS"), {msg("E10")}).texto, s("\nCódigo    :E10\nMensagem  :M\nCorreção  :C"));
}

TEST_P(EnvioNFSeTest, SaoPaulosReturnedLotAndTheRpsDrawnAgain)
{
    // Calls the steps of a sending one by one, without a server: record the lot, store its answer,
    // close the sending.
    RegistroLoteNFSe r;
    r.unidade = s("BH");
    r.numeroLote = s("7");
    r.notas = {s("10"), s("11")};
    r.cnpj = s("12.345.678/0001-95");
    r.inscricao = s("0.123.456/001");
    // The tax number and the registration go in with dots and dashes and are stored as digits
    // only. Recording also sets the unit's marker, which stays until the sending is closed.
    const qint64 lote = RegistraLoteNFSe(db(), r);
    EXPECT_FALSE(MarcadorEnvioNFSe(db(), s("BH")).isNull());
    EXPECT_EQ(scalar(s("SELECT cnpj FROM Rirod_NFSe_Lote")).toString(), s("12345678000195"));
    EXPECT_EQ(scalar(s("SELECT inscricao FROM Rirod_NFSe_Lote")).toString(), s("0123456001"));
    // With the flag set, the returned 9001 replaces the lot's own number 7, on the lot and on its
    // notes. The results find their notes by RPS number: 101 brings note 10 its NFS-e and code,
    // while 102 has neither, so note 11 keeps NULL and only gets the message.
    GravaProtocoloLoteNFSe(db(), lote, s("BH"), r.notas, s("9001"), true,
                           {RetornoRpsNFSe{s("101"), s("5501"), s("cv1"), s("ok")}, RetornoRpsNFSe{s("102"), {}, {}, s("sem")}});
    EXPECT_EQ(scalar(s("SELECT numero_lote FROM Rirod_NFSe_Lote")).toString(), s("9001"));
    EXPECT_EQ(scalar(s("SELECT codigo_situacao_lote FROM Rirod_NFSe_Lote")).toInt(), 4);
    EXPECT_EQ(scalar(s("SELECT rps_numero FROM Rirod_NotaF WHERE Numero = '11'")).toString(), s("9001"));
    EXPECT_EQ(scalar(s("SELECT Numero_NFSE FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("5501"));
    EXPECT_EQ(scalar(s("SELECT rps_CodVerificacao FROM Rirod_NotaF WHERE Numero = '10'")).toString(), s("cv1"));
    EXPECT_TRUE(scalar(s("SELECT Numero_NFSE FROM Rirod_NotaF WHERE Numero = '11'")).isNull());
    EXPECT_EQ(scalar(s("SELECT mensagem_retorno_nfse FROM Rirod_NotaF WHERE Numero = '11'")).toString(), s("sem"));
    // A refused lot whose RPS must be drawn again; a note sent elsewhere without protocol gets its mark.
    db().exec(s("INSERT INTO Rirod_NotaF (Numero, Cliente, Unidade, rps_Enviada, Erro_Conexao) VALUES ('12', 'C1', 'BH', 1, 0)"));
    // The flag clears the RPS numbers of the listed notes, so that they draw new ones. Note 12 is
    // not in the list, yet it gets its mark: closing also looks for notes of the unit that were
    // sent and have no protocol.
    EncerraEnvioLoteNFSe(db(), s("BH"), r.notas, true);
    EXPECT_TRUE(MarcadorEnvioNFSe(db(), s("BH")).isNull());
    EXPECT_TRUE(scalar(s("SELECT rps_NumRPS FROM Rirod_NotaF WHERE Numero = '10'")).isNull());
    EXPECT_EQ(scalar(s("SELECT Erro_Conexao FROM Rirod_NotaF WHERE Numero = '12'")).toInt(), 1);
    EXPECT_EQ(scalar(s("SELECT Erro_Conexao FROM Rirod_NotaF WHERE Numero = '10'")).toInt(), 0);
}

TEST_P(EnvioNFSeTest, IssDsfCancellationNeedsItsReasonBeforeAnythingLeaves)
{
    // This municipality belongs to the provider IssDSF, the one that insists on a reason.
    db().exec(s("UPDATE Rirod_Unidade SET codigo_municipio = '3509502'"));
    db().exec(s("UPDATE Rirod_NotaF SET Numero_NFSE = '555', rps_CodVerificacao = 'abc', Status = 1"));
    // A reason made of blanks counts as missing.
    EXPECT_THROW(CancelaNFSe(db(), m_motor, {s("10")}, s("  ")), ui::Abort);
    // The unit is configured before the reason is checked, as only then is the provider known. The
    // checks below show that nothing else happened: no audit row, no process state and no new
    // status.
    EXPECT_EQ(m_motor.configuracao.provedor, s("IssDSF"));
    EXPECT_EQ(prompts.lastText(), s("Para esta prefeitura é obrigatório informar o campo motivo do cancelamento !"));
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_AUDIT WHERE operacao = 'CancelaNF'")).toInt(), 0);
    EXPECT_TRUE(m_motor.estadoProcesso.isEmpty());
    EXPECT_EQ(scalar(s("SELECT Status FROM Rirod_NotaF WHERE Numero = '10'")).toInt(), 1);
}

TEST_P(EnvioNFSeTest, TwoUnitsAreAskedForTheirCertificateInTurn)
{
    // The second unit copies tax number, certificate and password from the first, so both can sign
    // and only the names in the questions differ.
    db().exec(s("INSERT INTO Rirod_Unidade (Codigo, Descricao, CNPJ, inscricaom, codigo_municipio, nfse_num_certificado, "
                "nfse_num_certificado_senha, usar_rps_automatico) SELECT 'BH2', 'Unidade BH 2', CNPJ, inscricaom, "
                "codigo_municipio, nfse_num_certificado, nfse_num_certificado_senha, 1 FROM Rirod_Unidade WHERE Codigo = 'BH'"));
    // This machine keeps the certificate under two keys for each unit: the serial number under the
    // unit's code and the file under the code followed by "_Arquivo".
    core::GravaConfigLocal(s("CertificadoLocal"), s("BH2"), testA1Certificate().serialNumber);
    core::GravaConfigLocal(s("CertificadoLocal"), s("BH2_Arquivo"), testA1Certificate().pfxFile);
    db().exec(s("UPDATE Rirod_NotaF SET Numero_NFSE = '555', rps_CodVerificacao = 'abc', Status = 1"));
    // One note in each unit makes the cancelling ask twice.
    db().exec(s("UPDATE Rirod_NotaF SET Unidade = 'BH2' WHERE Numero = '11'"));
    CityHallTestServer servidor;
    ASSERT_TRUE(servidor.isRunning());
    servidor.answer(s("http://ws.bhiss.pbh.gov.br/CancelarNfse"), {respostaSoapEnvio("CancelarNfse", kCancelada)});
    configura(servidor);
    // No at the first unit: nothing leaves.
    prompts.answer(ui::Answer::No);
    // One No stops the whole list, even the note of a unit that has not been asked about yet.
    EXPECT_THROW(CancelaNFSe(db(), m_motor, {s("10"), s("11")}, s("Erro")), ui::Abort);
    EXPECT_TRUE(servidor.requests().isEmpty());
    prompts.clear();
    prompts.answer(ui::Answer::Yes).answer(ui::Answer::Yes);
    EXPECT_TRUE(CancelaNFSe(db(), m_motor, {s("10"), s("11")}, s("Erro")));
    const QStringList perguntas = prompts.texts().filter(s("Favor verificar se o certificado digital da unidade"));
    // Has to stop the test if the number is wrong, since the lines below index the list.
    ASSERT_EQ(perguntas.size(), 2);
    // The word after the name matters: "Unidade BH" alone would also match the question about
    // "Unidade BH 2".
    EXPECT_TRUE(perguntas[0].contains(s("Unidade BH está")));
    EXPECT_TRUE(perguntas[1].contains(s("Unidade BH 2 está")));
    // Each note is cancelled with a request of its own.
    EXPECT_EQ(servidor.requests().size(), 2);
    EXPECT_EQ(scalar(s("SELECT COUNT(*) FROM Rirod_NotaF WHERE Status = 3")).toInt(), 2);
}

TEST_P(EnvioNFSeTest, ConsultationsNameTheUnitWithItsCredentials)
{
    // The credentials are stored sealed. The lookup has to return them opened, ready for the
    // request.
    db().exec(s("UPDATE Rirod_Unidade SET nfse_senha_acesso = :a, nfse_frase_secreta = :f WHERE Codigo = 'BH'"),
              {{s("a"), crypto::seal(s("segredo"))}, {s("f"), crypto::seal(s("frase"))}});
    const PrestadorNFSe p = PrestadorConsultaNFSe(db(), s("BH"), s("98.765.432/0001-10"), s("01.23-4"));
    // The numbers come from the caller and not from the unit's row, and they lose their
    // punctuation on the way. The unit adds the credentials and the municipality.
    EXPECT_EQ(p.cnpj, s("98765432000110"));
    EXPECT_EQ(p.inscricaoMunicipal, s("01234"));
    EXPECT_EQ(p.senha, s("segredo"));
    EXPECT_EQ(p.fraseSecreta, s("frase"));
    EXPECT_EQ(p.codigoMunicipio, s("3106200"));  // IssDSF's header
    // An unknown unit gives empty credentials here, whereas the counters stop the operation.
    EXPECT_TRUE(PrestadorConsultaNFSe(db(), s("NAOHA"), s("1"), s("2")).senha.isEmpty());
}

LAVRIX_INSTANTIATE_DB_TEST(EnvioNFSeTest);

} // namespace
} // namespace lavrix::test
