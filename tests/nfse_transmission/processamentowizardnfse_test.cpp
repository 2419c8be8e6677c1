// The city NFS-e wizard's rules and its processing over recording doubles
// of the two city objects, on both engines: the batch and generation
// groups, the protocol list, the Nova Lima skips, the cancel code, the
// offers by city and mode, the selection refusals and the integrity
// analysis.
#include "nfse_transmission/data/notaswizardnfse.h"
#include "nfse_transmission/rules/falhanfse.h"
#include "nfse_transmission/rules/processamentowizardnfse.h"
#include "support/screentest.h"

using namespace lavrix;
using namespace lavrix::nfse_transmission;

namespace lavrix::test {
namespace {

// Every press, with the invoices and inputs it saw.
struct GravadorCidade {
    // Both session doubles append to this one list in press order, and the tests compare it whole,
    // so a missing, extra or misplaced call fails them. Presses of GerarNfse, NfsePorRps and
    // CancelarNfse add no entry of their own; the entry for their XML or data step stands for the
    // pair.
    QStringList chamadas;
    // Empty means that sends are accepted.
    QString recusa;  // the city hall refuses the batch send with this text
    // RPS numbers whose consult stores an NFS-e on the invoice.
    std::function<void(const QString& rps)> aoConsultarRps;
};

// Stands in for the Belo Horizonte session: it writes down the fields the processing filled in
// before each press and contacts no service. It keeps only a reference to the recorder, so the
// recorder must outlive it.
class SessaoBHGravada : public SessaoNFSeBH {
public:
    explicit SessaoBHGravada(GravadorCidade& g) : m_g(g) {}
    bool pressiona(BotaoNFSeBH b) override
    {
        switch (b) {
        case BotaoNFSeBH::XMLRecepcionarLote: m_g.chamadas << QStringLiteral("lote ") + QString::number(notas.size()); break;
        case BotaoNFSeBH::RecepcionarLoteRps:
            // Thrown before the entry is added, so a refused send leaves its "lote" entry but no
            // "envia".
            if (!m_g.recusa.isEmpty()) throw FalhaNFSe(m_g.recusa);
            m_g.chamadas << QStringLiteral("envia");
            break;
        case BotaoNFSeBH::XMLGerarNFSe: m_g.chamadas << QStringLiteral("gera ") + QString::number(notas.size()); break;
        case BotaoNFSeBH::GerarNfse: break;
        case BotaoNFSeBH::DadosConsultarSituacaoLote: m_g.chamadas << QStringLiteral("protocolo %1 %2").arg(protocolo, unidade); break;
        case BotaoNFSeBH::SituacaoLoteRps: m_g.chamadas << QStringLiteral("situacao"); break;
        case BotaoNFSeBH::ConsultarLoteRps: m_g.chamadas << QStringLiteral("consultalote"); break;
        case BotaoNFSeBH::DadosConsultarNFSeRPS:
            // The first arg call fills %1 and %2 together and the second fills %3 with the flag as
            // 1 or 0, giving for example "rps 101 U1 1".
            m_g.chamadas << QStringLiteral("rps %1 %2 %3").arg(numRps, unidade).arg(homologacao);
            break;
        case BotaoNFSeBH::NfsePorRps:
            // The hook is optional, and calling an empty std::function would throw.
            if (m_g.aoConsultarRps) m_g.aoConsultarRps(numRps);
            break;
        case BotaoNFSeBH::XMLCancelarNFSe:
            m_g.chamadas << QStringLiteral("cancela %1 %2").arg(notas.join(QLatin1Char(';')), codigoCancelamento);
            break;
        case BotaoNFSeBH::CancelarNfse: break;
        }
        // Reached by each press that does not throw, so accepted presses all give the same answer
        // and serial. The batch test later looks for this serial in serialCertificado.
        respostaFormatada = {QStringLiteral("ok")};
        serial = QStringLiteral("SERIAL1");
        return true;
    }

private:
    GravadorCidade& m_g;
};

// The Nova Lima counterpart. One entry format serves all of its buttons, so an entry shows
// whichever of invoice, batch number and protocol were set at the press.
class SessaoNLGravada : public SessaoNFSeNL {
public:
    explicit SessaoNLGravada(GravadorCidade& g) : m_g(g) {}
    void pressiona(BotaoNFSeNL b) override
    {
        // Indexed by the button's integer value, so the names must stay in the order of the enum,
        // with one name for each button.
        const char* nomes[] = {"envia", "lote", "rps", "cancela"};
        // Fields left empty at the end would leave trailing blanks; trimming turns them into plain
        // entries such as "envia '1'". The quotes come from the processing, not from here.
        m_g.chamadas << QStringLiteral("%1 %2 %3 %4").arg(QLatin1String(nomes[int(b)]), nota, numeroLote, protocolo).trimmed();
    }

private:
    GravadorCidade& m_g;
};

class WizardNFSeProcessamento : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be checked here before the database is used.
        if (IsSkipped() || HasFatalFailure()) return;
        proc = std::make_unique<ProcessamentoWizardNFSe>(db());
        // The factories are replaced so that the processing builds recording doubles and no real
        // city session.
        proc->criaBH = [this] { return std::make_unique<SessaoBHGravada>(g); };
        proc->criaNL = [this](bool h, const QString&) {
            // Records the homologation flag as 1 or 0 when the session is created, which is why
            // Nova Lima runs start with a "configura" entry. The second argument is ignored.
            g.chamadas << QStringLiteral("configura %1").arg(h);
            return std::make_unique<SessaoNLGravada>(g);
        };
        proc->gravaRetorno = [this](const QString& c, const QString& a) { g.chamadas << QStringLiteral("grava %1 %2").arg(c, a); };
        proc->gravaLog = [this](const QString& l) { log << l; };
        proc->progressoMaximo = [this](int m) { maximo = m; };
    }

    // Builds invoices numbered "1" to "n" with only number and city set. With no NFS-e number they
    // count as not yet issued, and a test fills in further fields where it needs another state.
    QList<NotaWizardNFSe> notas(int n, int cidade = kCidadeBeloHorizonte)
    {
        QList<NotaWizardNFSe> r;
        for (int i = 1; i <= n; ++i) {
            NotaWizardNFSe x;
            x.numero = QString::number(i);
            x.cidade = cidade;
            r << x;
        }
        return r;
    }

    // Fills in what the operations have in common; tests then change single fields. The answer
    // path matters most, since it reappears in the "grava" entries. The host uses the reserved
    // .invalid domain, which never resolves.
    PedidoWizardNFSe pedido(OperacaoWizardNFSe op, QList<NotaWizardNFSe> selecao, int cidade = kCidadeBeloHorizonte)
    {
        PedidoWizardNFSe p;
        p.operacao = op;
        p.cidade = cidade;
        p.url = QStringLiteral("https://bh.invalid/bhiss-ws/nfse?wsdl");
        p.arquivoEnvio = QStringLiteral("/tmp/Lote_1.XML");
        p.arquivoResposta = QStringLiteral("/tmp/Resposta_Lote_1.XML");
        p.selecao = std::move(selecao);
        return p;
    }

    // Declared before proc so that it is destroyed after it: the callbacks and doubles refer to
    // this recorder.
    GravadorCidade g;
    QStringList log;
    // Starts at a value no invoice count gives, so a callback that never ran is noticed.
    int maximo = -1;
    std::unique_ptr<ProcessamentoWizardNFSe> proc;
};

TEST_P(WizardNFSeProcessamento, BelloHorizonteBatchesAndGenerationGroups)
{
    struct Caso {
        OperacaoWizardNFSe op;
        int quantidade;
        QStringList esperado;
    };
    // Sends go in batches of 10, and the answer is saved after each full batch: 25 gives 10, 10
    // and 5 with two saves, while 20 gives two full batches, both saved. A remainder such as 3 or
    // 5 is sent with no "grava" entry. Generation goes in groups of 3, so 7 gives 3, 3 and 1, with
    // a single save at the end.
    const QList<Caso> casos{
        {OperacaoWizardNFSe::EnvioLote, 25, {"lote 10", "envia", "grava 1 /tmp/Resposta_Lote_1.XML", "lote 10", "envia",
                                             "grava 1 /tmp/Resposta_Lote_1.XML", "lote 5", "envia"}},
        {OperacaoWizardNFSe::EnvioLote, 3, {"lote 3", "envia"}},
        {OperacaoWizardNFSe::EnvioLote, 20, {"lote 10", "envia", "grava 1 /tmp/Resposta_Lote_1.XML", "lote 10", "envia",
                                             "grava 1 /tmp/Resposta_Lote_1.XML"}},
        {OperacaoWizardNFSe::GerarNfse, 7, {"gera 3", "gera 3", "gera 1", "grava 1 /tmp/Resposta_Lote_1.XML"}},
    };
    for (const Caso& c : casos) {
        // The fixture lives through the whole loop, so calls and prompts from the previous case
        // must be dropped before the next comparison.
        g.chamadas.clear();
        prompts.clear();
        EXPECT_TRUE(proc->Executa(pedido(c.op, notas(c.quantidade))));
        EXPECT_EQ(g.chamadas, c.esperado) << c.quantidade;
        // One step more than the invoices: 25 invoices give a maximum of 26.
        EXPECT_EQ(maximo, c.quantidade + 1);
        EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado. Leia as informações retornadas pelo serviço."));
        EXPECT_EQ(proc->serialCertificado, QStringLiteral("SERIAL1"));
    }
}

// A refused send leaves its reason in the answer the last step shows.
TEST_P(WizardNFSeProcessamento, ARefusedSendKeepsTheRefusalInTheAnswer)
{
    g.recusa = QStringLiteral("Não foi possível encontrar o CNPJ do Prestador de Serviços.");
    // The failure still leaves Executa, so callers have to catch it; the text must already be in
    // resposta by then.
    EXPECT_THROW(proc->Executa(pedido(OperacaoWizardNFSe::EnvioLote, notas(2))), FalhaNFSe);
    EXPECT_EQ(proc->resposta, g.recusa);
}

TEST_P(WizardNFSeProcessamento, ConferenceQuestionDecidesEachBatch)
{
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::EnvioLote, notas(12));
    p.conferir = true;
    // Answers are used up in order, one for each batch: No for the first 10 invoices, Yes for the
    // remaining 2.
    prompts.answer(ui::Answer::No).answer(ui::Answer::Yes);
    proc->Executa(p);
    // Declining skips only the send of that batch. The full batch of 10 is still followed by its
    // save, and the run goes on to the next batch.
    EXPECT_EQ(g.chamadas, (QStringList{"lote 10", "grava 1 /tmp/Resposta_Lote_1.XML", "lote 2", "envia"}));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("O XML foi gerado com 10 notas. Faça sua conferência!")));
    EXPECT_TRUE(prompts.texts().contains(QStringLiteral("O XML foi gerado com 2 notas. Faça sua conferência!")));
}

TEST_P(WizardNFSeProcessamento, ProtocolListGivesOneConsultPerProtocolWithItsUnit)
{
    // Only two of the three protocols get a row. The third finds no unit, so its expected entry
    // ends in a blank, which the Belo Horizonte double does not trim.
    db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, protocolo_numero, Unidade) VALUES "
                             "('1', 'C1', 'A', 10, 0, '111111111111111111111111', 'U1'), "
                             "('2', 'C1', 'B', 10, 0, '222222222222222222222222', 'U2')"));
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::ConsultaLote, {});
    p.protocolos = QStringLiteral("'111111111111111111111111','222222222222222222222222','333333333333333333333333'");
    // Three protocols of 24 digits with two quotes each make 78 characters, and two commas bring
    // the list to 80.
    ASSERT_EQ(p.protocolos.size(), 80);
    proc->Executa(p);
    // Here the maximum is the number of protocols itself, without the extra step of the batch
    // operations.
    EXPECT_EQ(maximo, 3);
    EXPECT_EQ(g.chamadas, (QStringList{"protocolo 111111111111111111111111 U1", "consultalote", "grava 1 /tmp/Resposta_Lote_1.XML",
                                       "protocolo 222222222222222222222222 U2", "consultalote", "grava 1 /tmp/Resposta_Lote_1.XML",
                                       "protocolo 333333333333333333333333 ", "consultalote", "grava 1 /tmp/Resposta_Lote_1.XML"}));
}

TEST_P(WizardNFSeProcessamento, CancelPassesTheCodeDigitAndStopsWhenDeclined)
{
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::Cancelamento, notas(2));
    p.codigoCancelamento = QStringLiteral("2- Serviço não concluído");
    // Declining must return false before any button is pressed, hence the empty call list.
    prompts.answer(ui::Answer::No);
    EXPECT_FALSE(proc->Executa(p));
    EXPECT_TRUE(g.chamadas.isEmpty());
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Confirma o cancelamento das 2 notas selecionadas?"));
    prompts.answer(ui::Answer::Yes);
    EXPECT_TRUE(proc->Executa(p));
    // Both invoices go in one press, joined by a semicolon. The last 2 is the code taken from the
    // front of "2- Serviço não concluído", not the number of invoices.
    EXPECT_EQ(g.chamadas, QStringList{QStringLiteral("cancela 1;2 2")});
}

TEST_P(WizardNFSeProcessamento, NovaLimaSendsOneInvoiceEachAndSkipsIssued)
{
    QList<NotaWizardNFSe> s = notas(4, kCidadeNovaLima);
    // Index 2 is invoice "3", the one absent from the expected sends.
    s[2].numeroNfse = QStringLiteral("900");
    s[2].codVerificacao = QStringLiteral("CV");
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::EnvioLote, s, kCidadeNovaLima);
    p.homologacao = true;
    // Skipping an issued invoice does not make the run fail: it still returns true, and the skip
    // is reported in both the log and the answer.
    EXPECT_TRUE(proc->Executa(p));
    EXPECT_EQ(g.chamadas, (QStringList{"configura 1", "envia '1'", "envia '2'", "envia '4'"}));
    EXPECT_EQ(log, QStringList{QStringLiteral("NFSe (900) ja foi transmitida.")});
    EXPECT_TRUE(proc->resposta.startsWith(QStringLiteral("Documento 3 ja transmitido, NFSe = 900")));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Processo finalizado."));
}

TEST_P(WizardNFSeProcessamento, NovaLimaBatchConsultStopsAtAProtocolWithoutInvoice)
{
    db().exec(QStringLiteral("INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, rps_numero, protocolo_numero) "
                             "VALUES ('7', 'C1', 'A', 10, 0, '55', 'P1')"));
    PedidoWizardNFSe p = pedido(OperacaoWizardNFSe::ConsultaLote, {}, kCidadeNovaLima);
    // P1 is repeated after the unknown P9 to prove that the run stops there: had P9 merely been
    // passed over, a second "lote 7 55 P1" could follow. In that entry 7 is the invoice and 55 its
    // rps_numero, sent as the batch number.
    p.protocolos = QStringLiteral("'P1','P9','P1'");
    EXPECT_FALSE(proc->Executa(p));
    EXPECT_EQ(g.chamadas, (QStringList{"configura 0", "lote 7 55 P1"}));
    EXPECT_EQ(prompts.lastText(), QStringLiteral("Não foi encontrado lote para a nota com protocolo: P9"));
}

TEST_P(WizardNFSeProcessamento, NovaLimaCancelsOnlyIssuedInvoices)
{
    QList<NotaWizardNFSe> s = notas(2, kCidadeNovaLima);
    // Only the first invoice is issued. The second has no NFS-e number, so it is logged with empty
    // parentheses and not cancelled.
    s[0].numeroNfse = QStringLiteral("901");
    s[0].codVerificacao = QStringLiteral("CV");
    s[0].status = 1;
    prompts.answer(ui::Answer::Yes);
    proc->Executa(pedido(OperacaoWizardNFSe::Cancelamento, s, kCidadeNovaLima));
    EXPECT_EQ(g.chamadas, (QStringList{"configura 0", "cancela '1'"}));
    EXPECT_EQ(log, QStringList{QStringLiteral("NFSe () ja foi cancelada ou não transmitida.")});
}

TEST_P(WizardNFSeProcessamento, IntegrityAnalysisConsultsEachInvoiceSentWithoutNumber)
{
    // Invoices 1 and 2 were sent and have no NFS-e number, so they are consulted. Invoice 3
    // already has its number and invoice 4 was never sent, so both are left out. The NULL
    // homologation flag of invoice 2 is read as 0.
    db().exec(QStringLiteral(
        "INSERT INTO Rirod_NotaF (Numero, Cliente, Nome, Valor, Status, rps_numero, rps_NumRPS, rps_Enviada, rps_Homologacao, "
        "Numero_NFSe, Unidade) VALUES "
        "('1', 'C1', 'A', 10, 0, '5', '101', 1, 1, NULL, 'U1'), "
        "('2', 'C1', 'B', 10, 0, '5', '102', 1, NULL, NULL, 'U1'), "
        "('3', 'C1', 'C', 10, 0, '6', '103', 1, 0, '777', 'U1'), "
        "('4', 'C1', 'D', 10, 0, NULL, '104', 0, 0, NULL, 'U1')"));
    const QStringList registro{"1", "2", "3", "4"};
    // Reads the invoices from the database at each call, so a number stored during a consult can
    // be seen afterwards. The list is captured by reference and must live as long as the callback
    // is used.
    proc->notasRegistro = [&] { return LeNotasWizardNFSe(db(), registro); };
    proc->enderecoOficial = QStringLiteral("oficial");
    proc->enderecoHomologacao = QStringLiteral("homologa");
    // Only RPS 102 comes back numbered.
    g.aoConsultarRps = [this](const QString& rps) {
        // Plays the part of a consult that finds the NFS-e by writing it to the invoice's row. RPS
        // 101 stays without a number, which gives the contrasting case.
        if (rps == QLatin1String("102"))
            db().exec(QStringLiteral("UPDATE Rirod_NotaF SET Numero_NFSe = '800', rps_CodVerificacao = 'X' WHERE rps_NumRPS = '102'"));
    };
    ASSERT_TRUE(proc->ExisteNFSeErroEnvio());
    prompts.answer(ui::Answer::Yes);
    proc->AnalisaIntegridadeNFSe();
    EXPECT_EQ(g.chamadas, (QStringList{"rps 101 U1 1", "rps 102 U1 0"}));
    // The hook sets neither Status nor protocolo_numero, so both changes on invoice 2 come from
    // the analysis. Invoice 1, still without a number, must keep its status 0 and its null
    // protocol.
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_NotaF WHERE Numero = '2'")).toInt(), 1);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT protocolo_numero FROM Rirod_NotaF WHERE Numero = '2'")).toString().startsWith(QStringLiteral("REC")));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Status FROM Rirod_NotaF WHERE Numero = '1'")).toInt(), 0);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT protocolo_numero FROM Rirod_NotaF WHERE Numero = '1'")).isNull());
}

// Runs the tests above once for each database engine. The suites below are plain TESTs because
// their rules need no database.
LAVRIX_INSTANTIATE_DB_TEST(WizardNFSeProcessamento);

TEST(RegrasWizardNFSe, OffersByCityAndMode)
{
    using O = OperacaoWizardNFSe;
    // City 1 offers all seven operations and city 2 five, without GerarNfse among them. An unknown
    // city offers nothing, even when a mode is given; for a known city the mode narrows the list
    // to its single operation.
    EXPECT_EQ(OperacoesOferecidasNFSe(1, {}).size(), 7);
    EXPECT_EQ(OperacoesOferecidasNFSe(2, {}), (QList<O>{O::EnvioLote, O::ConsultaPorRps, O::ConsultaLote, O::Cancelamento, O::Impressao}));
    EXPECT_TRUE(OperacoesOferecidasNFSe(3, {}).isEmpty());
    EXPECT_TRUE(OperacoesOferecidasNFSe(0, QStringLiteral("cancelar")).isEmpty());
    EXPECT_EQ(OperacoesOferecidasNFSe(2, QStringLiteral("cancelar")), QList<O>{O::Cancelamento});
    EXPECT_EQ(OperacoesOferecidasNFSe(1, QStringLiteral("imprimir")), QList<O>{O::Impressao});
}

TEST(RegrasWizardNFSe, SelectionRefusalsAndOfficialCancel)
{
    using O = OperacaoWizardNFSe;
    NotaWizardNFSe emitida;
    emitida.numeroNfse = QStringLiteral("1");
    // Copied from the issued invoice, so the two differ only in the homologation flag.
    NotaWizardNFSe homologada = emitida;
    homologada.homologacao = true;
    NotaWizardNFSe cancelada = emitida;
    cancelada.rpsStatus = QStringLiteral("2");
    const NotaWizardNFSe nova;
    // One issued invoice is enough to refuse the whole selection, even beside a new one. A number
    // obtained in homologation does not block a real send.
    EXPECT_FALSE(ValidaSelecaoNotas(O::EnvioLote, {nova, emitida}));
    EXPECT_FALSE(ValidaSelecaoNotas(O::GerarNfse, {emitida}));
    EXPECT_TRUE(ValidaSelecaoNotas(O::EnvioLote, {nova, homologada}));
    EXPECT_TRUE(ValidaSelecaoNotas(O::Cancelamento, {emitida}));
    EXPECT_FALSE(ValidaSelecaoNotas(O::Cancelamento, {cancelada}));
    // The cancelled state matters for cancelling only; the same invoice may still be consulted.
    EXPECT_TRUE(ValidaSelecaoNotas(O::ConsultaLote, {cancelada}));
    EXPECT_TRUE(CancelamentoOficialPermitido({emitida}));
    EXPECT_FALSE(CancelamentoOficialPermitido({homologada}));
    // An official cancel needs an NFS-e number that was not issued in homologation, so a new
    // invoice is refused as well.
    EXPECT_FALSE(CancelamentoOficialPermitido({nova}));
}

TEST(RegrasWizardNFSe, ReadinessNamesAndLists)
{
    using O = OperacaoWizardNFSe;
    // Filled by position, so the order of the struct's fields matters here. The last three texts
    // start empty, which is why cancelling is not ready until its code is set.
    CamposPasso3 c{QStringLiteral("u"), QStringLiteral("a"), QStringLiteral("r"), {}, {}, {}};
    EXPECT_TRUE(Passo3Pronto(O::EnvioLote, c));
    EXPECT_FALSE(Passo3Pronto(O::Cancelamento, c));
    c.codigoCancelamento = QStringLiteral("1- Erro na Emissão");
    EXPECT_TRUE(Passo3Pronto(O::Cancelamento, c));
    EXPECT_FALSE(Passo3Pronto(O::ConsultaLote, c));
    c.url.clear();
    EXPECT_FALSE(Passo3Pronto(O::EnvioLote, c));
    // With the trailing flag false, the step is ready for sending although the second field is
    // empty.
    CamposPasso3 nl{QStringLiteral("u"), {}, QStringLiteral("r"), {}, {}, {}, false};
    EXPECT_TRUE(Passo3Pronto(O::EnvioLote, nl));
    EXPECT_EQ(CodigoCancelamentoNFSe(QStringLiteral("2- Serviço não concluído")), QStringLiteral("2"));
    EXPECT_EQ(GruposNFSe(25, 10), (QList<int>{10, 10, 5}));
    EXPECT_EQ(NomeLotePadrao(QStringLiteral("/x/"), 8), QStringLiteral("/x/Lote_8.XML"));
    EXPECT_EQ(NomeRespostaPadrao(QStringLiteral("/x/"), 8), QStringLiteral("/x/Resposta_Lote_8.XML"));
    EXPECT_EQ(PastaXmlWizard(QStringLiteral("/dados/xml")), QStringLiteral("/dados/xml/"));
    NotaWizardNFSe a, b, c2;
    a.protocolo = QStringLiteral("P1");
    b.protocolo = QStringLiteral("P1");
    c2.protocolo = QStringLiteral("P2");
    // The repeated P1 appears once and the invoice without a protocol adds nothing. The result has
    // no blank after the comma, and ProtocolosDoTexto turns that same form back into a list;
    // NotasEntreAspas does put a blank there.
    EXPECT_EQ(ProtocolosDaSelecao({a, b, c2, NotaWizardNFSe{}}), QStringLiteral("'P1','P2'"));
    EXPECT_EQ(ProtocolosDoTexto(QStringLiteral("'P1','P2'")), (QStringList{"P1", "P2"}));
    EXPECT_EQ(NotasEntreAspas({"1", "2"}), QStringLiteral("'1', '2'"));
}

} // namespace
} // namespace lavrix::test
