/*
 * Checks a bank fee request, takes its number and posts it, giving back one result for success and
 * refusal alike. The order matters: a refused request returns before TomaNumeroTarifa and so
 * spends no number. Once a number is taken, limpaValor stays set whether or not the posting
 * succeeds.
 */
#include "finance_reports/rules/geracaotarifa.h"

#include <QDebug>
#include <exception>

namespace lavrix::finance_reports {

namespace {

ResultadoTarifa recusaTarifa(const char* m)
{
    ResultadoTarifa r;
    r.mensagem = QString::fromUtf8(m);
    return r;
}

} // namespace

ResultadoTarifa GeraTarifa(db::Database& db, const PedidoTarifa& p)
{
    if (p.tipoLan.trimmed().isEmpty() || p.conta.trimmed().isEmpty() || p.fornecedor.trimmed().isEmpty() ||
        p.valor == Currency())
        return recusaTarifa(MsgTarifaObrigatorios);
    if (!ContaCadastradaTarifa(db, p.conta)) return recusaTarifa("Banco não Cadastrado.");
    if (const QString m = recusaConta(p.conta.trimmed(), p.contas); !m.isEmpty()) {
        ResultadoTarifa r;
        r.mensagem = m;
        return r;
    }
    QString tipo;
    // An empty tipo means not found, so a matching type whose own tipo is empty is refused too.
    for (const TipoTarifa& t : TiposTarifa(db))
        if (t.codigo == p.tipoLan.trimmed()) tipo = t.tipo;
    if (tipo.isEmpty()) return recusaTarifa(MsgTarifaTipoNaoEncontrado);

    const std::optional<int> numero = TomaNumeroTarifa(db);
    if (!numero) return recusaTarifa(MsgTarifaSemNumero);
    ResultadoTarifa r;
    r.numero = QString::number(*numero);
    r.limpaValor = true;
    Tarifa t;
    t.numero = r.numero;
    t.data = p.data;
    t.valor = p.valor;
    t.conta = p.conta.trimmed();
    t.fornecedor = p.fornecedor.trimmed();
    t.tipoLan = p.tipoLan.trimmed();
    t.tipo = tipo;
    t.usuario = p.usuario;
    t.momento = p.momento;
    // A failed posting becomes a message, with the number kept in the result and the cause sent
    // only to the log. Exceptions from the earlier reads still reach the caller.
    try {
        r.cprIdent = GravaTarifa(db, t);
        r.gravada = true;
    } catch (const std::exception& e) {
        qWarning().noquote() << QStringLiteral("Tarifa %1 não gravada: %2").arg(r.numero, QString::fromUtf8(e.what()));
        r.mensagem = QString::fromUtf8(MsgTarifaErro);
    }
    return r;
}

} // namespace lavrix::finance_reports
