/*
 * Computes the set-up of the financial filter screen as a plain value, from a report kind and an
 * environment passed in, with no state kept between calls. What depends on the profile and the
 * parameters is filled in first; the switch then adds the caption, the item lists and the sets of
 * shown and hidden controls of the kind. The tipobox rule runs last because it needs a flag that
 * the switch sets.
 */
#include "finance_reports/rules/configuracaotelacpr.h"

#include "core/routines/ajusteperfil.h"

namespace lavrix::finance_reports {

namespace {

// The order is part of the contract: configuraTelaCPR cuts the first nine items off as the list
// shared by the other kinds. An item inserted before "Data da Baixa" would shift that cut, so
// additions belong at the end.
QStringList ordemKind1Fin()
{
    return {QStringLiteral("Vencim."), QStringLiteral("Program."), QStringLiteral("Competência"), QStringLiteral("Docum"),
            QStringLiteral("Cli/For"), QStringLiteral("Tipos Lanc."), QStringLiteral("Mes Vencimento"),
            QStringLiteral("Mes Competencia"), QStringLiteral("C. de Custo"), QStringLiteral("Data da Baixa"),
            QStringLiteral("Tipos Lanc. Cod.")};
}

QStringList dataUseKind1Fin()
{
    return {QStringLiteral("Competência"), QStringLiteral("Vencimento"), QStringLiteral("Programação"),
            QStringLiteral("Baixa (CPR)"), QStringLiteral("Digitação"), QStringLiteral("Baixa (CPRBaixadas)")};
}

QSet<QString> conjuntoFin(std::initializer_list<const char*> nomes)
{
    QSet<QString> r;
    for (const char* n : nomes) r.insert(QString::fromLatin1(n));
    return r;
}

} // namespace

int tipoImpostoPorAcesso(bool d2, bool m2, bool r2)
{
    // D2 outweighs the other two, and equal M2 and R2 restrict nothing. M2 alone gives 1 and R2
    // alone gives 2.
    if (d2 || m2 == r2) return 0;
    return m2 ? 1 : 2;
}

ConfiguracaoTelaCPR configuraTelaCPR(TipoRelatorioFin tipo, const AmbienteTelaCPR& a)
{
    ConfiguracaoTelaCPR c;
    const QString& p = a.perfil;
    const QStringList nove = ordemKind1Fin().mid(0, 9);
    // "Ulmo" is matched as a prefix, so every profile beginning with it starts on item 14;
    // "Velden", "Yelvar" and "Merrow" below must match the whole text.
    c.statusInicial = p.startsWith(QLatin1String("Ulmo")) ? 14 : kStatusTodas;
    c.mostraProcesso = p.startsWith(QLatin1String("Ulmo"));
    c.mostraObs = p == QLatin1String("Velden");
    c.mostraTitulo = p == QLatin1String("Yelvar");
    c.recusaDataInvalida = p == QLatin1String("Merrow");
    c.retrato = core::PerfilAbrange(QStringLiteral("IskandBH|IskandSP"), p);
    if (core::PerfilAbrange(QStringLiteral("QuillonSP|QuillonBH"), p)) c.legendaEmpreendimento = QStringLiteral("Classificação");
    c.painelMoedas = a.multiplasMoedas;
    // Offered only without the currency panel, so the two ways of converting never appear
    // together.
    c.conversaoReais = !a.multiplasMoedas && tipo != TipoRelatorioFin::Baixas;
    c.mostraSubStatus = a.subStatusCPR;
    bool regraTipo = false;
    switch (tipo) {
    case TipoRelatorioFin::ContasPagarReceber:
        c.titulo = QStringLiteral("Relatório de Contas a Pagar e Receber");
        c.itensDataUse = dataUseKind1Fin();
        c.itensOrdem = ordemKind1Fin();
        regraTipo = true;
        c.visiveis = conjuntoFin({"localgroup", "nacionalgroup", "cbDescricaoSetor", "cbBaixaParcial", "cbNaoMostraDesconto",
                                  "Checkirrf", "cbConsolidado", "cbRateio"});
        // With the parameter off the control enters neither visiveis nor ocultos; this function
        // then says nothing about it.
        if (a.mostraDesconto) c.visiveis.insert(QStringLiteral("cbMostraDesconto"));
        break;
    case TipoRelatorioFin::Baixas:
        c.titulo = QStringLiteral("Relatório de Baixas");
        c.itensDataUse = {QStringLiteral("Baixa"), QStringLiteral("Competência"), QStringLiteral("Compensação")};
        // Positions 0 to 9 agree with the full list, but position 10 is "Nome Cli/For" here and
        // "Tipos Lanc. Cod." there, so an index must be read together with the report kind.
        c.itensOrdem = nove + QStringList{QStringLiteral("Data da Baixa"), QStringLiteral("Nome Cli/For"),
                                          QStringLiteral("Tipo Lan + Setor")};
        c.visiveis = conjuntoFin({"Checkirrf", "cbConsolidado", "cbRateio"});
        if (!core::PerfilAbrange(QStringLiteral("Quelvo|QuelvoV"), p)) c.visiveis.insert(QStringLiteral("cbDescricaoSetor"));
        c.ocultos = conjuntoFin({"localgroup", "nacionalgroup", "cbBaixaParcial", "cbNaoMostraDesconto"});
        c.checkirrfMarcado = true;
        c.statusHabilitado = false;
        break;
    case TipoRelatorioFin::Etiquetas:
        c.titulo = QStringLiteral("Etiqueta Financeira");
        c.itensDataUse = {QStringLiteral("Competência"), QStringLiteral("Vencimento"), QStringLiteral("Programação"),
                          QStringLiteral("Baixa"), QStringLiteral("Digitação")};
        c.itensOrdem = nove;
        c.painelFiltros = true;
        break;
    case TipoRelatorioFin::Gerador:
        c.titulo = QStringLiteral("Gerador de Relatórios Financeiros");
        c.itensDataUse = dataUseKind1Fin();
        c.itensOrdem = nove;
        regraTipo = true;
        c.visiveis = conjuntoFin({"localgroup", "nacionalgroup", "cbConsolidado", "cbDescricaoSetor", "cbBaixaParcial",
                                  "rgTipoCotacao"});
        c.ocultos = conjuntoFin({"detalhes", "Subgroup", "Checkirrf", "cbRateio", "cbNaoMostraDesconto", "lblObs", "edtObs",
                                 "cbExcel", "BitBtn1", "lbltitulo", "edtTitulo"});
        c.painelFiltros = true;
        break;
    }
    // The accesses bind only the two kinds that set regraTipo; the others keep item 0 unlocked
    // whatever the user holds. With M2 alone, tipoInicial becomes 1 and the box is locked on it.
    if (regraTipo) {
        c.tipoInicial = tipoImpostoPorAcesso(a.acessoD2, a.acessoM2, a.acessoR2);
        c.tipoTravado = c.tipoInicial != 0;
    }
    return c;
}

} // namespace lavrix::finance_reports
