/*
 * Turns the wizard's choices and typed texts into values, list requests or refusals, without
 * keeping state between calls. The central path maps an operation to a list kind, stops with a
 * refusal text if a precondition fails, adds status and order filters where they apply and only
 * then reads the invoices from the database. The retention check works separately: it rebuilds a
 * calculation request from each stored item and compares the results with the stored amounts.
 */
#include "nfse_transmission/rules/regrasnfseenvio.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/numeros.h"
#include "invoices/rules/ordemnfse.h"

namespace lavrix::nfse_transmission {

namespace {

// Drops everything but digits and keeps their order, so "1a2" gives "12"; a text without digits
// gives an empty string, which the caller replaces by its default.
QString somenteDigitosLote(const QString& texto)
{
    QString d;
    for (const QChar c : texto)
        if (c.isDigit()) d += c;
    return d;
}

// An empty result means the key has no column, and ColunasOrdemNFSe relies on that to leave it
// out.
QString colunaOrdemNFSe(invoices::ChaveOrdemNFSe chave)
{
    switch (chave) {
    case invoices::ChaveOrdemNFSe::NumeroRegistro: return QStringLiteral("F.Numero");
    case invoices::ChaveOrdemNFSe::NumeroNFSe: return QStringLiteral("F.Numero_NFSe");
    case invoices::ChaveOrdemNFSe::DataEmissao: return {};
    case invoices::ChaveOrdemNFSe::Cliente: return QStringLiteral("F.Nome");
    case invoices::ChaveOrdemNFSe::ValorNF: return QStringLiteral("F.Valor");
    }
    return {};
}

// Sending and both lot operations reach the default and share the Enviar list; printing and
// exporting share Imprimir, so the check box rules apply to both.
ListaNFSe listaDaOperacao(OperacaoNFSe operacao)
{
    switch (operacao) {
    case OperacaoNFSe::ConsultaRps: return ListaNFSe::ConsultaRps;
    case OperacaoNFSe::Cancelar: return ListaNFSe::Cancelar;
    case OperacaoNFSe::Imprimir:
    case OperacaoNFSe::Exportar: return ListaNFSe::Imprimir;
    case OperacaoNFSe::Visualizar: return ListaNFSe::Visualizar;
    default: return ListaNFSe::Enviar;
    }
}

} // namespace

// "16" returns only the refusal, "15" is kept, " 7 " is stored as "7", and "0", "-2" or "abc"
// become "5". The limit is tested first because the other two results leave recusa empty.
TamanhoLoteNFSe ValidaTamanhoLote(const QString& digitado)
{
    bool ok = false;
    const int n = digitado.trimmed().toInt(&ok);
    if (ok && n > 15) return {QStringLiteral("Não é permitido enviar mais de 15 NFSe por lote !"), {}};
    if (!ok || n <= 0) return {{}, QStringLiteral("5")};
    return {{}, digitado.trimmed()};
}

// No range check happens here: a stored "20" is shown as "20", and only a text without digits
// falls back.
QString TamanhoLoteInicial(const QString& salvo)
{
    const QString d = somenteDigitosLote(salvo);
    return d.isEmpty() ? QStringLiteral("4") : d;
}

// The number is passed on as typed, zero and negatives included; the limits are applied by
// ValidaTamanhoLote, not here.
int TamanhoLoteEnvio(const QString& texto)
{
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    return ok ? n : 3;
}

QStringList ColunasOrdemNFSe(const QString& ordem)
{
    QStringList colunas;
    for (const invoices::OrdemNFSe& o : invoices::MontaOrdemNFSe(ordem)) {
        const QString c = colunaOrdemNFSe(o.chave);
        // Without this skip a descending key that has no column would add a bare " DESC" to the
        // list.
        if (c.isEmpty()) continue;
        colunas << (o.descendente ? c + QStringLiteral(" DESC") : c);
    }
    return colunas;
}

QString MomentoLoteNFSe(const QDateTime& momento)
{
    // Case matters in the format: MM is the month and mm the minutes; hh without an AM/PM mark
    // counts 24 hours.
    return momento.isValid() ? momento.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) : QString();
}

QString ValorListaNFSe(Currency valor)
{
    return QStringLiteral("R$ ") + core::FormataDecimais(2, true, valor.toDouble());
}

QString StatusLoteNFSe(const NotaNFSeListada& nota, OperacaoNFSe operacao)
{
    // Tested before the general description so that situation "2" reads as an error only while
    // sending; in the other operations the same invoice shows its own description.
    if (operacao == OperacaoNFSe::Envio && nota.situacao == QLatin1String("2")) return QStringLiteral("NF ERRO\\LOTE PROCESSADO");
    if (nota.situacao.isEmpty()) return QStringLiteral("NÃO ENVIADA");
    return nota.descricaoSituacao;
}

// A refusal returns before the list is read, so recusa and a filled notas never come together.
ListaOperacaoNFSe ListaDaOperacao(db::Database& db, OperacaoNFSe operacao, const QStringList& notas,
                                  const OpcoesListaNFSe& opcoes)
{
    ListaOperacaoNFSe r;
    PedidoListaNFSe pedido;
    pedido.lista = listaDaOperacao(operacao);
    pedido.notas = notas;
    // Only a send is blocked by an unprocessed lot. The lot consults use the same list but must
    // stay open, since consulting is how the user clears this refusal.
    if (operacao == OperacaoNFSe::Envio) {
        const QString lote = LoteNaoProcessadoDasNotas(db, notas);
        if (!lote.isEmpty()) {
            r.recusa = QStringLiteral("Atenção, existem notas vínculas a lotes que não foi processado na Prefeitura ainda, favor "
                                      "fazer a consulta do lote primeiro antes de enviar as notas.\rNúmero do Lote : ") +
                       lote;
            return r;
        }
    }
    if (pedido.lista == ListaNFSe::Imprimir) {
        if (!opcoes.canceladas && !opcoes.aprovadas) {
            r.recusa = QStringLiteral("Favor selecionar NFSe canceladas, NFSe Aprovada ou ambas !");
            return r;
        }
        // The boxes add up: both ticked ask for 1, 2, 3 and 4, and only the cancelled one for 2, 3
        // and 4.
        if (opcoes.aprovadas) pedido.status << 1;
        if (opcoes.canceladas) pedido.status << 2 << 3 << 4;
    }
    if (pedido.lista == ListaNFSe::Imprimir || pedido.lista == ListaNFSe::Visualizar)
        pedido.ordem = ColunasOrdemNFSe(opcoes.ordem);
    r.notas = NotasNFSeListadas(db, pedido);
    return r;
}

// The order of the tests decides the answer: a short protocol is reported as Invalido even when
// the lot already has one. Five characters are refused, six pass.
ProtocoloLoteNFSe ValidaProtocoloLote(qint64 codigoLote, const QString& protocolo, bool loteTemProtocolo)
{
    if (codigoLote == 0) return ProtocoloLoteNFSe::SemLote;
    if (protocolo.trimmed().isEmpty() || protocolo.size() <= 5) return ProtocoloLoteNFSe::Invalido;
    if (loteTemProtocolo) return ProtocoloLoteNFSe::JaAssociado;
    return ProtocoloLoteNFSe::Aceito;
}

bool DivergenciaRetencao(db::Database& db, const QStringList& notas, const CalculoRetencaoNFSe& calcula)
{
    const QList<ItemRetencaoNFSe> itens = ItensRetencaoNFSe(db, notas);
    if (itens.isEmpty()) return false;
    // Read once, before the loop, so that every item is dated by the same rule.
    const bool pelaEmissao = RetemCRPelaEmissao(db);
    bool diverge = false;
    for (const ItemRetencaoNFSe& i : itens) {
        core::PedidoRetencao p;
        p.valor = i.valorOr;
        p.desconto = i.desconto;
        p.parte = i.cliente;
        p.forca = QStringLiteral("Não");
        p.tipo = i.tipo;
        // Only type "R" items follow the issue setting and take dtDigit; the others are dated by
        // dtAceite whatever the setting says.
        p.data = pelaEmissao && i.tipo == QLatin1String("R") ? i.dtDigit : i.dtAceite;
        p.acumula = 1;
        p.editando = 0;
        p.cprIdent = int(i.cprIdent);
        p.dataAceite = i.dtAceite;
        p.unidade = i.unidade;
        p.dataProgr = i.dtProgr;
        p.dataVencim = i.dtVencim;
        const core::ValoresRetencao c = calcula(p).impostos;
        // Both arrays must keep the same tax order, as they are compared by position; a new tax
        // goes into both and raises the loop's bound of 6.
        const Currency guardados[] = {i.csll, i.irrf, i.pis, i.cofins, i.iss, i.inss};
        const Currency calculados[] = {c.csll, c.irrf, c.pis, c.cofins, c.iss, c.inss};
        for (int k = 0; k < 6; ++k)
            if (guardados[k] != calculados[k]) {
                // The break leaves only the comparison of the six amounts; the outer loop goes on,
                // so calcula runs once per item even after a difference is found.
                diverge = true;
                break;
            }
    }
    return diverge;
}

} // namespace lavrix::nfse_transmission

namespace lavrix::nfse_transmission {

bool TemDiferencaNFSeEnvio(const QString& perfil, DiferencaNFSeEnvio diferenca)
{
    // Static, so the table is built on the first call and reused; a further profile difference is
    // one more row here.
    static const std::vector<core::LinhaDiferenca<DiferencaNFSeEnvio>> tabela = {
        {"Yelvar", DiferencaNFSeEnvio::OutlookComVisualizacao},
    };
    return core::DiferencaDoPerfil(tabela, perfil, diferenca) != nullptr;
}

} // namespace lavrix::nfse_transmission
