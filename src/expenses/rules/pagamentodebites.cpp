/*
 * Decides, from plain values, whether the expense payment search may run, whether the chosen rows
 * share a currency and what the payment dialog starts with. The pre-fill works in layers, where a
 * later layer overwrites fields set by an earlier one, so the order of its blocks is part of the
 * result. The functions keep no state between calls apart from a constant profile table.
 */
#include "expenses/rules/pagamentodebites.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/datas.h"

#include <vector>

namespace lavrix::expenses {

// Returns the first refusal only, lawyer before client before dates. Blank text counts as missing,
// and the dates are not looked at unless usarDatas is set.
RecusaPesquisaDebites ValidaPesquisaDebites(const FiltroPagamentoDebites& f)
{
    if (f.transferencia) {
        if (f.advogado.trimmed().isEmpty()) return RecusaPesquisaDebites::SemAdvogado;
        if (f.cliente.trimmed().isEmpty()) return RecusaPesquisaDebites::SemCliente;
    }
    if (f.usarDatas && (!core::DataValida(f.inicio, false, true) || !core::DataValida(f.fim, false, true)))
        return RecusaPesquisaDebites::DataInvalida;
    return RecusaPesquisaDebites::Nenhuma;
}

QString MensagemRecusaPesquisaDebites(RecusaPesquisaDebites recusa)
{
    switch (recusa) {
    case RecusaPesquisaDebites::Nenhuma: return {};
    case RecusaPesquisaDebites::SemAdvogado:
        return QStringLiteral("Quando a opção \"Utilizar transferência entre contas\" está marcada, é necessário "
                              "selecionar um advogado.");
    case RecusaPesquisaDebites::SemCliente:
        return QStringLiteral("Quando a opção \"Utilizar transferência entre contas\" está marcada, é necessário "
                              "selecionar um cliente.");
    case RecusaPesquisaDebites::DataInvalida: return QStringLiteral("Data inválida !");
    }
    return {};
}

bool MesmaMoedaDebites(const QList<DebiteSelecionado>& selecionados)
{
    QString referencia;
    for (const DebiteSelecionado& d : selecionados) {
        // Rows are skipped until one has a currency, and that row becomes the reference.
        // Currencies "", "A", "A" pass, while "A", "" fails at the second row.
        if (referencia.isEmpty()) {
            referencia = d.moeda;
            continue;
        }
        if (d.moeda != referencia) return false;
    }
    return true;
}

AjustePagamentoDebites AjustePagamentoDoPerfil(const QString& perfil)
{
    static const std::vector<core::LinhaAjustePerfil<AjustePagamentoDebites>> tabela = {
        {"Merrow", {.clienteNasBaixas = true}},
        {"Pirk", {.clienteNasBaixas = true, .preenchimentoPirk = true}},
    };
    return core::AjusteDoPerfil(tabela, perfil);
}

InicioDadosDebite PreencheDadosDebite(OperacaoPagamentoDebites operacao, const DebiteCorrente& atual,
                                      const QList<DebiteSelecionado>& selecionados, const PagamentoFixoDebites& fixo,
                                      const AjustePagamentoDebites& ajuste, const QDate& hoje)
{
    InicioDadosDebite d;
    d.operacao = operacao;
    d.selecionados = selecionados;
    // Without clienteNasBaixas the field stays nullopt here, so the dialog keeps what it has. Only
    // this operation starts with today's date.
    if (operacao == OperacaoPagamentoDebites::GerarBaixas) {
        if (ajuste.clienteNasBaixas) d.fornecedorCliente = atual.cliente;
        d.data = hoje;
    } else {
        d.fornecedorCliente = atual.cliente;
    }
    // An empty selection also qualifies, since the values come from the current row and not from
    // the selected ones. This replaces today's date and the client set above, putting the
    // expense's lawyer in fornecedorCliente.
    if (fixo.fixaPagDeb && selecionados.size() < 2) {
        d.tipoLancamento = fixo.lanPagDeb;
        d.data = atual.dataDados;
        d.numeroDocumento = QString::number(atual.numero);
        d.unidade = atual.unidade;
        d.usarCentrosOriginais = true;
        d.usarObservacao = true;
        d.fornecedorCliente = atual.advogado;
    }
    // Must stay after the fixed entry: it puts the client and today back and turns off the
    // observation, but leaves the fixed entry's type, document number and unit in place.
    if (ajuste.preenchimentoPirk) {
        d.fornecedorCliente = atual.cliente;
        d.data = hoje;
        d.usarObservacao = false;
    }
    d.modoCPR = operacao == OperacaoPagamentoDebites::GerarCPR;
    d.glosa = operacao == OperacaoPagamentoDebites::EstornarSaldo;
    return d;
}

bool DadosDebiteLiberados(bool acessoDados, const QString& usuarioDebite, const QString& usuarioLogado, int status)
{
    // The empty check keeps an expense without user from matching an empty login. Status 1 closes
    // the tab even for a holder of the data access.
    return (acessoDados || (!usuarioDebite.isEmpty() && usuarioDebite == usuarioLogado)) && status != 1;
}

// "-1", "1" and " true " read as ticked. "0", an empty text or "abc" read as unticked, because a
// failed conversion leaves ok false.
bool LeValorAdvogado(const QString& guardado)
{
    const QString t = guardado.trimmed();
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    return ok && n != 0;
}

// Writes "-1" for ticked, which LeValorAdvogado reads back as non-zero.
QString GravaValorAdvogado(bool marcado) { return marcado ? QStringLiteral("-1") : QStringLiteral("0"); }

} // namespace lavrix::expenses
