/*
 * Holds the decisions behind a dialog that pays, posts or transfers selected debits: which fields
 * it shows, whether the input is acceptable, and how amounts are totalled, grouped and
 * apportioned. The functions keep no state between calls; what must be looked up goes through the
 * ConsultasDadosDebite passed in. The checks stop at the first problem and return its message,
 * severity and field, or nothing when the input passes, so their order decides what the user sees
 * first. The calculations take lists and return new ones, leaving the input untouched.
 */
#include "expenses/rules/dadosdebite.h"

#include "core/routines/ajusteperfil.h"
#include "core/routines/datas.h"
#include "core/routines/numeros.h"
#include "platform/money/exactamount.h"
#include "platform/text/texthelpers.h"

#include <algorithm>

namespace lavrix::expenses {

using ::lavrix::text::s;

PerfilDadosDebite PerfilDadosDebiteDe(const QString& perfil)
{
    // The table pairs a profile name with the member it concerns, so a further difference is
    // another row here rather than a branch in the code.
    static const core::ChavePerfil<PerfilDadosDebite> linhas[] = {
        {"Marvik", &PerfilDadosDebite::bancosPorDono},
        {"Mervot", &PerfilDadosDebite::limpaCliForAoDigitarTipo},
    };
    return core::ChavesDoPerfil(linhas, perfil);
}

LayoutDadosDebite LayoutDoDadosDebite(bool modoCPR, bool transferencia, bool glosa, bool marvik)
{
    LayoutDadosDebite l;
    l.legendaData = modoCPR ? s("Data de Vencimento") : s("Data de Pagamento");
    l.documentoOrigemVisivel = !modoCPR;
    // A transfer decides nearly the whole layout and returns early; the payable mode then affects
    // only the date caption and the origin document set above.
    if (transferencia) {
        l.portadorVisivel = true;
        l.destinoVisivel = true;
        l.reterVisivel = false;
        l.cliForVisivel = false;
        l.tipoLancamentoTransf = true;
        // In a transfer exactly one of the two actions is enabled: generating without glosa,
        // reversing with it.
        l.gerarHabilitado = !glosa;
        l.estornarHabilitado = glosa;
        if (!marvik) {
            l.legendaPortador = s("Banco Origem");
            // Only this profile names the owners of the banks, and glosa swaps them: the lawyer's
            // bank is the origin normally and the destination in glosa.
            l.legendaDestino = s("Banco Destino");
        } else if (glosa) {
            l.legendaPortador = s("Banco Origem (Banco do cliente)");
            l.legendaDestino = s("Banco Destino (Banco do advogado)");
        } else {
            l.legendaPortador = s("Banco Origem (Banco do advogado)");
            l.legendaDestino = s("Banco Destino (Banco do cliente)");
        }
        return l;
    }
    l.legendaPortador = s("Portador");
    l.legendaDestino = s("Banco Destino");
    l.cliForVisivel = true;
    l.destinoVisivel = false;
    // The bearer and the withholding option exclude each other: payment mode shows the first,
    // payable mode the second.
    l.portadorVisivel = !modoCPR;
    l.reterVisivel = modoCPR;
    // Without transfer nothing is reversed; payment mode keeps "&Gerar"
    // disabled in glosa as the mode left it.
    l.gerarHabilitado = modoCPR || !glosa;
    l.estornarHabilitado = false;
    return l;
}

ValidacaoTipoLancamento ValidaTipoLancamento(ConsultasDadosDebite& c, const QString& tipolan)
{
    if (tipolan.trimmed().isEmpty()) return ValidacaoTipoLancamento::Invalido;
    // Kept apart from an invalid type so that the caller can stop without a message of its own.
    if (c.confereTipoLancamento(tipolan.trimmed()).isEmpty()) return ValidacaoTipoLancamento::Interrompida;
    const QString tipo = c.tipoDoLancamento(tipolan);
    return tipo == u"P" || tipo == u"R" ? ValidacaoTipoLancamento::Valido : ValidacaoTipoLancamento::Invalido;
}

namespace {

RecusaDadosDebite recusaDados(const char* mensagem, const char* campo = "",
                              GravidadeRecusa g = GravidadeRecusa::Erro)
{
    return {s(mensagem), g, s(campo)};
}

// Blanks count as empty, so a field holding only spaces does not pass as filled.
bool vazioDados(const QString& t) { return t.trimmed().isEmpty(); }

} // namespace

// The plain field tests come before the type is looked up, and the later branches rely on it: once
// validated, the type can only be "P" or "R".
std::optional<RecusaDadosDebite> ChecaCamposDadosDebite(const CamposDadosDebite& f, ConsultasDadosDebite& c)
{
    if (!core::DataValida(f.data, false, true)) return recusaDados("Data de vencimento inválida.", "edData");
    if (!core::DataValida(f.competencia, false, true))
        return recusaDados("Data de Competência inválida.", "edCompetencia");
    if (vazioDados(f.tipoDoc)) return recusaDados("Não foi informado Doc do pagamento.", "edTipoDoc");
    if (vazioDados(f.numero)) return recusaDados("Não foi informado um número de documento.", "edNumero");
    if (!f.transferencia && vazioDados(f.cliFor)) return recusaDados("Nenhum fornecedor foi selecionado.", "edCliFor");
    if (f.portadorVisivel && vazioDados(f.portador)) return recusaDados("Nenhum portador foi selecionado.", "edPortador");
    if (vazioDados(f.tipoLan)) return recusaDados("Nenhum tipo de lançamento foi selecionado.", "edTipoLan");
    const ValidacaoTipoLancamento validacao = ValidaTipoLancamento(c, f.tipoLan);
    // The refusal carries the field but an empty message, so there is no text to show for it.
    if (validacao == ValidacaoTipoLancamento::Interrompida) return recusaDados("", "edTipoLan");
    if (validacao == ValidacaoTipoLancamento::Invalido)
        return recusaDados("Tipo de Lançamento inválido ou inexistente. Não foi possível definir se Baixa é de "
                           "Crédito ou Débito.",
                           "edTipoLan");
    if (!f.centrosOriginais && vazioDados(f.centro))
        return recusaDados("Nenhum centro de custo foi selecionado.", "edCentro");
    if (f.transferencia) {
        // In a transfer a visible bearer was already tested above; this covers the caller that
        // passes it as not visible.
        if (vazioDados(f.portador)) return recusaDados("Nenhum Banco Origem foi selecionado.", "edPortador");
        if (vazioDados(f.destino)) return recusaDados("Nenhum Banco Destino foi selecionado.", "edDestino");
        if (f.tipoLan.trimmed() != u"TRANSF") return recusaDados("O tipo de lançamento deve ser TRANSF.", "edTipoLan");
        // With several currencies the account test waits for ChecaDebitesDadosDebite, where the
        // debits' currency is known; here the account is asked for without one.
        if (!f.multiplasMoedas && c.contaBancariaCliente(std::nullopt).isEmpty())
            return recusaDados("O cliente selecionado não tem conta bancária cadastrada. Impossível prosseguir.");
    } else if (c.tipoDoLancamento(f.tipoLan) == u"P") {
        if (!c.existeCliFor(f.cliFor.trimmed(), s("F")))
            return recusaDados("Fornecedor inexistente para o tipo de lançamento selecionado", "edCliFor");
    } else if (!c.existeCliFor(f.cliFor.trimmed(), s("C"))) {
        return recusaDados("Cliente inexistente para o tipo de lançamento selecionado", "edCliFor");
    }
    // Keeping the debits' own units excuses an empty unit field, except for these two profiles.
    // With the unit mandatory and empty and original units on, "Lumor" is refused and a profile
    // outside the two passes.
    const bool dispensa = f.unidadesOriginais && f.perfil != u"Abrell" && f.perfil != u"Lumor";
    if (f.obrigaUnidade && vazioDados(f.unidade) && !dispensa)
        return recusaDados("O campo unidade é obrigatório.", "cbUnidade", GravidadeRecusa::Informacao);
    return std::nullopt;
}

// A shorter check than the one for generating: it makes no lookups and leaves dates, document and
// unit untested. The selection comes first, as without debits the fields do not matter.
std::optional<RecusaDadosDebite> ChecaEstornoSaldo(const CamposDadosDebite& f, int selecionados)
{
    if (selecionados == 0) return recusaDados(MensagemNenhumDebite);
    if (vazioDados(f.tipoLan)) return recusaDados("Nenhum tipo de lançamento foi selecionado.", "edTipoLan");
    if (!f.centrosOriginais && vazioDados(f.centro))
        return recusaDados("Nenhum centro de custo foi selecionado.", "edCentro");
    if (vazioDados(f.portador)) return recusaDados("Nenhum Banco Origem foi selecionado.", "edPortador");
    if (vazioDados(f.destino)) return recusaDados("Nenhum Banco Destino foi selecionado.", "edDestino");
    if (f.tipoLan.trimmed() != u"TRANSF") return recusaDados("O tipo de lançamento deve ser TRANSF.", "edTipoLan");
    return std::nullopt;
}

bool PerguntaDiaUtilDadosDebite(const CamposDadosDebite& f, const QDate& data, bool diaUtil)
{
    // An invalid date asks nothing here; refusing it belongs to the field checks.
    return f.modoCPR && data.isValid() && !diaUtil;
}

std::optional<RecusaDadosDebite> ChecaDebitesDadosDebite(const CamposDadosDebite& f,
                                                         const QList<DebiteAPagar>& debites,
                                                         ConsultasDadosDebite& c)
{
    // When the debits' own units are used, one debit without a unit refuses the whole selection.
    if (f.unidadesOriginais)
        for (const DebiteAPagar& d : debites)
            if (vazioDados(d.unidade))
                return recusaDados("Existe registros de debites sem unidade cadastrada !", "",
                                   GravidadeRecusa::Aviso);
    if (!f.multiplasMoedas) return std::nullopt;
    // Must precede the reading of the first debit below, which needs a non-empty list.
    if (debites.isEmpty()) return recusaDados(MensagemNenhumDebite);
    if (!f.transferencia) return std::nullopt;
    // The first debit's currency stands for the selection, so the debits are expected to share
    // one. The client's account is tested in it, then the destination and the origin.
    const QString moeda = debites.first().moeda;
    if (c.contaBancariaCliente(moeda).isEmpty())
        return recusaDados("O cliente selecionado não tem conta bancária cadastrada na moeda dos debites. "
                           "Impossível prosseguir.");
    if (!c.contaNaMoeda(moeda, f.destino.trimmed()))
        return recusaDados("A conta bancária (Destino) selecionada não está na moeda dos debites. Impossível "
                           "prosseguir.",
                           "edDestino");
    if (!c.contaNaMoeda(moeda, f.portador.trimmed()))
        return recusaDados("A conta bancária (Origem) selecionada não está na moeda dos debites. Impossível "
                           "prosseguir.",
                           "edPortador");
    return std::nullopt;
}

ColetaDadosDebite ColetaDebites(const QList<DebiteAPagar>& debites, bool valorCliente, bool usarObs,
                                const QString& obsDigitada)
{
    ColetaDadosDebite r;
    QStringList numeros;
    QString lista;
    for (const DebiteAPagar& d : debites) {
        const QString n = QString::number(d.numero);
        // The form is number#sector@unit: debit 123 of sector CIV and unit SP gives "123#CIV@SP".
        r.textos << n + u'#' + d.setor + u'@' + d.unidade;
        numeros << n;
        r.total += valorCliente ? d.valorT : d.valorAdv;
        // Without the debits' notes the list reads "123, 124, ", its last separator kept before
        // the line break and the typed note; the joined numbers above have no trailing separator.
        lista += usarObs ? s("\rDebite: ") + n + u'\r' + d.obs + u'\r' : n + s(", ");
    }
    r.numeros = numeros.join(s(", "));
    r.observacao = lista + u'\n' + obsDigitada;
    return r;
}

bool PerguntaCobradosDadosDebite(const QList<DebiteAPagar>& debites, const QString& advogadoUsuario,
                                 bool perguntaDebite)
{
    // An empty user must leave here, or it would match the debits that have no lawyer.
    if (!perguntaDebite || advogadoUsuario.isEmpty()) return false;
    for (const DebiteAPagar& d : debites)
        if (d.advogado == advogadoUsuario) return true;
    return false;
}

// Debits 10 (sector A, 100), 11 (B, 50) and 12 (A, 30) give A with 130 and debits 10 and 12, then
// B with 50 and debit 11. Within a group the debits keep the order of the selection.
QList<GrupoSeparacao> SeparaPorSetor(const QList<DebiteAPagar>& debites, bool valorCliente, bool porUnidade,
                                     bool usarObs, const QString& obsDialogo)
{
    QList<GrupoSeparacao> grupos;
    for (const DebiteAPagar& d : debites) {
        // When units are not separated the key's unit is left empty, so debits of one sector meet
        // in one group whatever their unit.
        const QString unidade = porUnidade ? d.unidade : QString();
        auto it = std::find_if(grupos.begin(), grupos.end(), [&](const GrupoSeparacao& g) {
            return g.setor == d.setor && g.unidade == unidade;
        });
        if (it == grupos.end()) {
            grupos << GrupoSeparacao{d.setor, unidade, {}, {}, {}};
            // The iterator is taken again because appending can move the list's storage and leave
            // the old one invalid.
            it = grupos.end() - 1;
        }
        it->valor += valorCliente ? d.valorT : d.valorAdv;
        it->debites << d.numero;
    }
    std::stable_sort(grupos.begin(), grupos.end(), [](const GrupoSeparacao& a, const GrupoSeparacao& b) {
        return a.setor != b.setor ? a.setor < b.setor : a.unidade < b.unidade;
    });
    for (GrupoSeparacao& g : grupos) {
        if (!usarObs) {
            g.observacao = obsDialogo;
            continue;
        }
        for (const DebiteAPagar& d : debites)
            if (d.setor == g.setor) g.observacao += s("\rDebite: ") + QString::number(d.numero) + u'\r' + d.obs + u'\r';
    }
    return grupos;
}

QString MensagemFimSeparacao(bool modoCPR, const QStringList& setoresFalhos)
{
    if (setoresFalhos.isEmpty())
        return modoCPR ? s(" CPR gerada com sucesso. ") : s("Conta(s) Baixada(s) gerada com sucesso. ");
    QStringList nomes;
    // A nameless sector gets a label, or the list would show a gap between two commas.
    for (const QString& setor : setoresFalhos) nomes << (setor.isEmpty() ? s("(sem setor)") : setor);
    return s("Os debites dos setores a seguir não foram pagos: ") + nomes.join(s(", ")) + u'.';
}

// The shares are rounded one by one and the last absorbs the remainder, so they add up to the
// value. Three equal groups sharing 100.00, each rounded to 33.33, make 99.99; the last becomes
// 33.34.
QList<Currency> RateiaSetoresDebite(const QList<GrupoSetor>& grupos, Currency total, Currency valor,
                                    int modoArredondamento)
{
    QList<Currency> r;
    // Avoids a division by zero. The list is then empty, so a caller cannot count on one share per
    // group.
    if (total.isZero()) return r;
    Currency soma;
    for (const GrupoSetor& g : grupos) {
        const Currency percentual = mulDiv(g.soma, Currency(100), total);
        const Currency parte = core::ArredondaImposto(2, mulDiv(percentual, valor, Currency(100)), modoArredondamento);
        r << parte;
        soma += parte;
    }
    const Currency diferenca = valor - soma;
    const Currency centavo = Currency::fromRaw(Currency::Scale / 100);
    // The difference is corrected in both directions, but only from one cent up, and not when the
    // rounded shares sum to zero or less.
    if (!r.isEmpty() && soma > Currency() && (diferenca >= centavo || -diferenca >= centavo)) r.last() += diferenca;
    return r;
}

// Consumes the balance in list order; the flag tells a value fully covered, the amount what is
// left to pay. A balance of 100 against 60, 70 and 20 covers the first, leaves 30 of the second
// and all 20 of the third.
QList<ConsumoSaldo> ConsomeSaldoCliente(Currency saldo, const QList<Currency>& valores)
{
    QList<ConsumoSaldo> r;
    for (Currency v : valores) {
        if (saldo > Currency()) {
            r << (v <= saldo ? ConsumoSaldo{true, Currency()} : ConsumoSaldo{false, v - saldo});
            // After a partly covered value the balance turns negative, which sends the values
            // after it to the other branch.
            saldo -= v;
        } else {
            r << ConsumoSaldo{false, v};
        }
    }
    return r;
}

Currency LiquidoDebite(Currency bruto, Currency retencoes)
{
    const Currency liquido = bruto - retencoes;
    // Withholdings above the gross amount give zero, never a negative payment: 100 less 120 is 0.
    return liquido < Currency() ? Currency() : liquido;
}

// The flags of one type do not touch the other: "P" can take the given date, "R" can take today,
// and without a matching flag both use the competence date.
QDate DataReferenciaRetencaoDebite(const QString& tipo, const QDate& data, const QDate& competencia,
                                   const QDate& hoje, bool usaDtBaixa, bool retemCPDtVencim,
                                   bool retemCRDtEmissao)
{
    if (tipo == u"P" && (usaDtBaixa || retemCPDtVencim)) return data;
    if (tipo == u"R" && retemCRDtEmissao) return hoje;
    return competencia;
}

} // namespace lavrix::expenses
