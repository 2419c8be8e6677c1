#include "nfse_transmission/rules/geracaoloterps.h"

#include "core/routines/datas.h"
#include "nfse_transmission/data/loterps.h"
#include "nfse_transmission/rules/assinaturanfse.h"
#include "nfse_transmission/rules/enviarloterpsenvio.h"
#include "nfse_transmission/rules/wsnfse.h"
#include "platform/ui/prompt.h"

namespace lavrix::nfse_transmission {

std::optional<LoteRpsAssinado> GeraLoteRps(db::Database& db, const PedidoLoteRps& pedido)
{
    if (pedido.notas.isEmpty()) {
        ui::information(QStringLiteral("Favor selecionar pelo menos uma nota."));
        return std::nullopt;
    }
    if (!pedido.reenvio && AlgumaNotaEmLote(db, pedido.notas)) {
        ui::information(QStringLiteral("Existe pelo menos uma nota nesta seleção já vinculada a um lote. Favor verificar."));
        return std::nullopt;
    }
    TEnviarLoteRpsEnvio envio;
    LoteRpsAssinado lote{ProximoNumeroLote(db), pedido.notas, {}};
    const QList<PrestadorLote> prestadores = PrestadoresDasNotas(db, pedido.notas, pedido.cnpjFirma);
    if (prestadores.size() > 1)
        ui::information(QStringLiteral("Foram selecionadas notas de prestadores diferentes. Impossível continuar."));
    if (prestadores.size() != 1) return std::nullopt;
    const PrestadorLote& prestador = prestadores.first();
    envio.DefineCabecalhoLote(LeConfiguracaoWsNFSe().namespaceAbrasf, lote.numeroLote, prestador);

    QStringList referencias;
    const QDateTime agora = core::DataServidor(db);
    for (const NotaLoteRps& nota : NotasDoLote(db, pedido.notas)) {
        const QString numeroRps = ProximoNumeroRps(db, agora.date());
        const QString descricao = (nota.descricaoItens + QStringLiteral(" - ") + nota.obs).left(2000);
        referencias << envio.AdicionaRps(nota, numeroRps, descricao, pedido.comContato, prestador, agora).Id;
    }
    QString documento;
    if (!envio.GeraXMLLote(pedido.removeAcentos, documento)) return std::nullopt;
    const std::optional<CertificadoDigital> certificado = PegaCertificado();
    if (!certificado) return std::nullopt;
    referencias << envio.Id;
    if (!ExecutaAssinatura(documento, certificado, lote.xml, referencias)) return std::nullopt;
    return lote;
}

bool EnviaLoteRpsWS(const QString& loteAssinado)
{
    try {
        RecepcionarLoteRpsRequest pedido;
        pedido.nfseCabecMsg = CabecalhoNFSe();
        pedido.nfseDadosMsg = loteAssinado;
        ui::information(GetNfse(false, QString())->RecepcionarLoteRps(pedido).outputXML);
    } catch (const std::exception&) {
        ui::information(QStringLiteral("Erro ao enviar o lote."));
    }
    return false;
}

} // namespace lavrix::nfse_transmission
