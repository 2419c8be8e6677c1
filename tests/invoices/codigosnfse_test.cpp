// What the answer codes mean per provider, and the provider's lot size and
// cancellation code, as the sending, consulting and cancelling code reads them.
#include "invoices/nfse/codigosnfse.h"

#include <gtest/gtest.h>

namespace lavrix::test {
namespace {

using namespace invoices;

// Pins down, by table, how one answer code is read differently by provider and by step, and which
// lot size and cancellation code each provider gets. The functions under test take the provider's
// name and plain values and need no database or engine, so each row stands alone and can be added
// or changed without affecting the others.
TEST(CodigosNFSe, CodesPerProvider)
{
    struct Caso {
        const char* provedor;
        const char* codigo;
        bool processandoEnvio, processandoConsulta, processandoSemProtocolo, desconhecido, limpaRps;
    };
    // A code has no meaning without its provider: 180 is still in process for BHISS but not for
    // ISSDigital, which uses 999. The step matters too: 178 counts as in process only when
    // consulting without a protocol, and 203 of IssDSF only in the other two steps. BHISS takes 89
    // with or without its E, Recife only with it.
    const Caso casos[] = {
        {"Recife", "E180", true, true, true, false, false},
        {"BHISS", "180", true, true, true, false, false},
        {"ISSDigital", "180", false, false, false, false, false},
        {"ISSDigital", "999", true, true, true, false, false},
        {"ISSDigital", "178", false, false, true, false, false},
        {"IssDSF", "203", true, true, false, false, false},
        {"Prodam", "203", false, false, false, false, false},
        {"Prodam", "372", false, false, false, false, true},
        {"Prodam", "215", false, false, false, false, true},
        {"Prodam", "1106", false, false, false, true, false},
        {"BHISS", "L31", false, false, false, true, false},
        {"BHISS", "E89", false, false, false, true, false},
        {"BHISS", "31", false, false, false, true, false},
        {"BHISS", "89", false, false, false, true, false},
        {"Recife", "E89", false, false, false, true, false},
        {"Recife", "89", false, false, false, false, false},
        {"Abaco", "372", false, false, false, false, false},
    };
    for (const Caso& c : casos) {
        // Names the row in a failure, as the five expectations below do not print it themselves.
        SCOPED_TRACE(std::string(c.provedor) + " " + c.codigo);
        const QString p = QString::fromLatin1(c.provedor), cod = QString::fromLatin1(c.codigo);
        EXPECT_EQ(CodigoEmProcessamentoNFSe(p, cod, EtapaNFSe::EnvioLote), c.processandoEnvio);
        EXPECT_EQ(CodigoEmProcessamentoNFSe(p, cod, EtapaNFSe::ConsultaLote), c.processandoConsulta);
        EXPECT_EQ(CodigoEmProcessamentoNFSe(p, cod, EtapaNFSe::ConsultaLoteSemProtocolo), c.processandoSemProtocolo);
        EXPECT_EQ(CodigoRpsDesconhecidoNFSe(p, cod), c.desconhecido);
        EXPECT_EQ(CodigoLimpaRpsNFSe(p, cod), c.limpaRps);
    }
}

// The same answer can be a success for one provider and a refusal for another, so the answers are
// built once and paired with providers.
TEST(CodigosNFSe, CancellationAcceptedLotSizesAndCodes)
{
    RespostaNFSe recusada;
    recusada.mensagens.append({QStringLiteral("E79"), QStringLiteral("NFS-e já cancelada"), {}, {}, false, {}, {}});
    // Left wholly empty: no messages and no success indicator. Abaco accepts that, while Prodam
    // needs an explicit true.
    RespostaNFSe aceita;
    RespostaNFSe spFalso;
    spFalso.indicadorSucesso = QStringLiteral("false");
    RespostaNFSe spVerdadeiro;
    spVerdadeiro.indicadorSucesso = QStringLiteral("true");
    // The fifth value is true here and false for E79 above; an answer with this alert still counts
    // as accepted.
    spVerdadeiro.mensagens.append({QStringLiteral("204"), QStringLiteral("Alerta"), {}, {}, true, {}, {}});
    struct Caso {
        const char* provedor;
        RespostaNFSe resposta;
        bool aceito;
    };
    // E79 says the NFS-e was cancelled before, which Recife and BHISS count as done and ISSDigital
    // does not.
    const Caso casos[] = {
        {"Recife", recusada, true}, {"BHISS", recusada, true}, {"ISSDigital", recusada, false}, {"Abaco", aceita, true},
        {"Prodam", spFalso, false}, {"Prodam", spVerdadeiro, true}, {"Prodam", aceita, false}, {"IssDSF", spFalso, false},
        {"IssDSF", spVerdadeiro, true},
    };
    for (const Caso& c : casos) EXPECT_EQ(CancelamentoAceitoNFSe(QString::fromLatin1(c.provedor), c.resposta), c.aceito) << c.provedor;

    EXPECT_EQ(CodigoCancelamentoNFSe(QStringLiteral("ISSDigital")), "1");
    EXPECT_EQ(CodigoCancelamentoNFSe(QStringLiteral("Prodam")), "2");
    struct Lote {
        const char* provedor;
        int pedido, tamanho;
    };
    // ISSDigital gets 3 whatever is asked, even for 1, and Abaco gets 1. IssDSF is capped at 2, so
    // 5 becomes 2 and 1 stays 1. Recife and Prodam keep the requested size.
    const Lote lotes[] = {{"ISSDigital", 5, 3}, {"ISSDigital", 1, 3}, {"Abaco", 5, 1}, {"IssDSF", 5, 2},
                          {"IssDSF", 1, 1},     {"Recife", 5, 5},     {"Prodam", 15, 15}};
    for (const Lote& l : lotes) EXPECT_EQ(TamanhoLoteNFSe(QString::fromLatin1(l.provedor), l.pedido), l.tamanho) << l.provedor;
}

} // namespace
} // namespace lavrix::test
