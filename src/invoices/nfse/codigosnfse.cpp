/*
 * Holds the provider-specific answers to NFS-e codes: what a returned code means, which
 * cancellation code to send and how many notes go in a lot. The functions keep no state, and
 * provider names are compared exactly, case included. Unlisted providers fall to the last return
 * of each function.
 */
#include "invoices/nfse/codigosnfse.h"

#include <QStringList>

namespace lavrix::invoices {

namespace codigosdetail {

bool eh(const QString& provedor, const char* nome) { return provedor == QLatin1String(nome); }

bool umDe(const QString& codigo, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (codigo == QLatin1String(c)) return true;
    return false;
}

} // namespace codigosdetail

bool CodigoEmProcessamentoNFSe(const QString& provedor, const QString& codigo, EtapaNFSe etapa)
{
    using namespace codigosdetail;
    if (eh(provedor, "Recife") || eh(provedor, "BHISS")) return umDe(codigo, {"180", "E180"});
    // For ISSDigital "178" means still processing only when the lot is consulted without a
    // protocol; "203" of IssDSF, below, is the reverse and is ignored at that stage.
    if (eh(provedor, "ISSDigital"))
        return codigo == QLatin1String("999") || (etapa == EtapaNFSe::ConsultaLoteSemProtocolo && codigo == QLatin1String("178"));
    if (eh(provedor, "IssDSF")) return etapa != EtapaNFSe::ConsultaLoteSemProtocolo && codigo == QLatin1String("203");
    return false;
}

bool CodigoRpsDesconhecidoNFSe(const QString& provedor, const QString& codigo)
{
    using namespace codigosdetail;
    if (eh(provedor, "BHISS")) return umDe(codigo, {"L31", "E89", "31", "89"});
    if (eh(provedor, "Recife")) return codigo == QLatin1String("E89");
    if (eh(provedor, "Prodam")) return codigo == QLatin1String("1106");
    return false;
}

bool CodigoLimpaRpsNFSe(const QString& provedor, const QString& codigo)
{
    using namespace codigosdetail;
    return eh(provedor, "Prodam") && umDe(codigo, {"372", "215"});
}

bool CancelamentoAceitoNFSe(const QString& provedor, const RespostaNFSe& resposta)
{
    using namespace codigosdetail;
    if (eh(provedor, "Prodam")) return resposta.indicadorSucesso == QLatin1String("true");
    // Either code counts as acceptance even if other messages came along. Without one, the general
    // test below decides.
    if (eh(provedor, "Recife") || eh(provedor, "BHISS"))
        for (const MensagemNFSe& m : resposta.mensagens)
            if (umDe(m.codigo, {"E79", "79"})) return true;
    // An empty indicator is not a refusal; it leaves the decision to semErros().
    if (!resposta.indicadorSucesso.isEmpty() && resposta.indicadorSucesso != QLatin1String("true")) return false;
    return resposta.semErros();
}

QString CodigoCancelamentoNFSe(const QString& provedor)
{
    return provedor == QLatin1String("ISSDigital") ? QStringLiteral("1") : QStringLiteral("2");
}

int TamanhoLoteNFSe(const QString& provedor, int tamanhoPedido)
{
    using namespace codigosdetail;
    if (eh(provedor, "ISSDigital")) return 3;
    if (eh(provedor, "Abaco")) return 1;
    // A request of 1 stays 1, and a request of 5 becomes 2. The two providers above ignore the
    // requested size.
    if (eh(provedor, "IssDSF")) return tamanhoPedido == 1 ? 1 : 2;
    return tamanhoPedido;
}

} // namespace lavrix::invoices
