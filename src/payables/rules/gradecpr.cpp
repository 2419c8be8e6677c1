#include "payables/rules/gradecpr.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/numeros.h"
#include "platform/text/texthelpers.h"

#include <QRegularExpression>
#include <vector>

namespace lavrix::payables {

using ::lavrix::text::s;

namespace {

// The field's index in the listing, -1 when it has none.
int indiceCampoGradeCPR(const db::RecordSet& rs, const char* campo)
{
    const db::Field* f = rs.findField(s(campo));
    return f ? f->index() : -1;
}

Currency dinheiroGradeCPR(const db::RecordSet& rs, int linha, int campo)
{
    return campo < 0 ? Currency() : Currency::fromVariant(rs.valueAt(linha, campo));
}

const std::vector<core::LinhaDiferenca<DiferencaGradeCPR>> kDiferencasGradeCPR = {
    {"Ulmo-SP", DiferencaGradeCPR::TotaisDaSelecao},
};

} // namespace

TotaisCPR TotalizaCPRs(const db::RecordSet& rs)
{
    TotaisCPR t;
    if (!rs.isActive()) return t;
    const int valor = indiceCampoGradeCPR(rs, "Valor");
    const int pago = indiceCampoGradeCPR(rs, "Valor_pg");
    const int status = indiceCampoGradeCPR(rs, "Status");
    t.contas = rs.recordCount();
    for (int i = 0; i < t.contas; ++i) {
        const Currency v = dinheiroGradeCPR(rs, i, valor);
        t.liberado += v;
        if (status < 0 || rs.valueAt(i, status).toInt() != 4) t.atual += v - dinheiroGradeCPR(rs, i, pago);
    }
    return t;
}

TotaisCPR TotalizaSelecaoCPR(const db::RecordSet& rs, const QList<int>& linhas)
{
    TotaisCPR t;
    if (!rs.isActive()) return t;
    const int atual = indiceCampoGradeCPR(rs, "ValorAtual");
    const int valor = indiceCampoGradeCPR(rs, "Valor");
    for (int i : linhas) {
        if (i < 0 || i >= rs.recordCount()) continue;
        ++t.contas;
        t.atual += dinheiroGradeCPR(rs, i, atual);
        t.liberado += dinheiroGradeCPR(rs, i, valor);
    }
    return t;
}

TextosTotaisCPR TextosTotaisCPRs(const TotaisCPR& t)
{
    return {core::FormataValor(6, 0, t.contas), core::FormataDecimais(2, true, t.atual.toDouble()),
            core::FormataDecimais(2, true, t.liberado.toDouble())};
}

TextosTotaisCPR TextosTotaisSelecaoCPR(const TotaisCPR& t)
{
    return {core::FormataValor(6, 0, t.contas), core::FormataValor(7, 2, t.atual.toDouble()),
            core::FormataValor(7, 2, t.liberado.toDouble())};
}

QList<int> ListaCPRsPagFor(const db::RecordSet& rs)
{
    QList<int> ids;
    if (!rs.isActive() || rs.isEmpty() || rs.isEditing()) return ids;
    const int ident = indiceCampoGradeCPR(rs, "Cpr_ident");
    const int status = indiceCampoGradeCPR(rs, "Status");
    const int envio = indiceCampoGradeCPR(rs, "status_envio_pagfor");
    if (ident < 0 || status < 0) return ids;
    for (int i = 0; i < rs.recordCount(); ++i) {
        if (rs.valueAt(i, status).toInt() != 2) continue;
        // An empty send state counts as not sent.
        if (envio >= 0 && rs.valueAt(i, envio).toInt() >= 1) continue;
        ids << rs.valueAt(i, ident).toInt();
    }
    return ids;
}

std::optional<CoresTipoCPR> CoresColunaTipoCPR(const QString& tipo)
{
    const QString t = tipo.trimmed();
    if (t == QLatin1String("R")) return CoresTipoCPR{QColor(Qt::blue), QColor(Qt::white)};
    if (t == QLatin1String("P")) return CoresTipoCPR{QColor(Qt::red), QColor(Qt::white)};
    return std::nullopt;
}

QString ReescreveValorPesquisaCPR(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return {};
    // Already rewritten: leaving the edit again must not read the decimal
    // point as a thousands separator.
    static const QRegularExpression reescrito(s("^-?\\d+\\.\\d\\d$"));
    if (reescrito.match(t).hasMatch()) return t;
    QString semPontos = t;
    semPontos.remove(QLatin1Char('.'));
    Currency valor;
    try {
        valor = core::TextoParaMoeda(semPontos);
    } catch (const std::invalid_argument&) {
        valor = Currency();
    }
    return valor.toString(2);
}

std::optional<Currency> ValorPesquisaCPR(const QString& texto)
{
    const QString t = ReescreveValorPesquisaCPR(texto);
    if (t.isEmpty()) return std::nullopt;
    return Currency::parse(t);
}

QString AjudaGridSimplificado()
{
    return s("Ao ativar esta opção, a pesquisa será realizada de forma mais rápida, porém o grid perderá todas suas "
             "funcionalidades como : \r1 - Ordenação\r2 - Filtros\r3 - Personalização");
}

bool GradeCPRTem(const QString& perfil, DiferencaGradeCPR diferenca)
{
    return core::DiferencaDoPerfil(kDiferencasGradeCPR, perfil, diferenca) != nullptr;
}

} // namespace lavrix::payables
