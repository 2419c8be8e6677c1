/*
 * Decides which layout an invoice, receipt or cover print uses. The path decides first, then the
 * grouping options, then the client's language, and the profile's own invoice comes last. The
 * profile's adjustments are worked out anew on each call from a table of patterns, so nothing is
 * remembered between prints.
 */
#include "billing/rules/escolhalayoutfatura.h"

#include "core/routines/ajusteperfil.h"

#include <vector>

namespace lavrix::billing {

namespace {

bool perfilLayoutFicha(const char* padrao, const QString& perfil) { return core::PerfilAbrange(QLatin1String(padrao), perfil); }

} // namespace

LayoutFaturaFicha EscolheLayoutFatura(CaminhoFatura caminho, const OpcoesLayoutFatura& o, bool clienteIngles,
                                      const QString& perfil)
{
    const AjusteLayoutFaturaFicha a = ajusteLayoutFaturaFicha(perfil);
    switch (caminho) {
    case CaminhoFatura::Recibo:
    case CaminhoFatura::ReciboImpressora:
    case CaminhoFatura::ReimpressaoRecibo:
    case CaminhoFatura::ReciboAposGeracao:
        return LayoutFaturaFicha::QuickRep1;
    case CaminhoFatura::Capa:
        return a.capaPropria ? LayoutFaturaFicha::CapaCliente : LayoutFaturaFicha::repCapa;
    // Returns here, so the grouping options, the retention option and the profile's own invoice
    // have no effect on a direct print.
    case CaminhoFatura::Impressora:
        return clienteIngles ? LayoutFaturaFicha::Relating : LayoutFaturaFicha::QuickRep2;
    case CaminhoFatura::Previa:
    case CaminhoFatura::AposGeracao:
        // pastaRelacionada counts only together with agrupaContaPastaProcesso; alone it changes
        // nothing.
        if (o.agrupaContaPastaProcesso) return o.pastaRelacionada ? LayoutFaturaFicha::repRelac : LayoutFaturaFicha::repGrupo;
        break;
    case CaminhoFatura::ReimpressaoFatura:
        if (o.reimpressaoAgrupada) return LayoutFaturaFicha::repGrupo;
        break;
    }
    // Reached by the preview, the print after generation and the invoice reprint when no grouping
    // applied. An English client is tested first, so it gets Relating even where the profile has
    // its own invoice.
    if (clienteIngles) return LayoutFaturaFicha::Relating;
    // The preview ignores the retention option: with a client not marked English it still goes on
    // to the tests below.
    if (caminho != CaminhoFatura::Previa && o.inglesRetencaoReais) return LayoutFaturaFicha::Relating;
    if (caminho == CaminhoFatura::Previa && a.layoutProprio) return LayoutFaturaFicha::qrFaturaHonorarioOstrem;
    return LayoutFaturaFicha::QuickRep2;
}

AjusteLayoutFaturaFicha ajusteLayoutFaturaFicha(const QString& perfil)
{
    AjusteLayoutFaturaFicha a;
    a.layoutProprio = perfilLayoutFicha("Ostrem", perfil);
    a.capaPropria = perfilLayoutFicha("QuillonSP|QuillonBH", perfil);
    a.prestador = perfilLayoutFicha("Abrell|Lumor", perfil);
    a.opcoesAdvogado = perfilLayoutFicha("Lumor", perfil);
    a.colunasAEsquerda = perfilLayoutFicha("Tobrin", perfil);
    a.obsClienteIngles = perfilLayoutFicha("Abrell|Lumor", perfil);
    a.dataPorExtenso = perfilLayoutFicha("Nestol", perfil);
    a.retencoesReaisIngles = perfilLayoutFicha("Drovin", perfil);
    a.solicitanteLinhaAlta = perfilLayoutFicha("Pellor", perfil);
    a.notaPessoaJuridica = perfilLayoutFicha("Zeph", perfil);
    return a;
}

} // namespace lavrix::billing
