/*
 * Checks the rows typed into a contract and decides which of its fields are shown, from the values
 * passed in alone, without reading the database. The refusal functions test in a fixed order and
 * answer the first fault's message, or nothing when the row is accepted. The layout functions turn
 * the numeric contract types into display flags, using the same type numbers that the contract
 * rules interpret.
 */
#include "contracts/rules/termoscontrato.h"

#include "platform/text/texthelpers.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

std::optional<QString> recusaDocumentoContrato(const DocumentoContrato& d)
{
    if (d.descricao.trimmed().isEmpty()) return s("Favor preencher a descrição!");
    return std::nullopt;
}

std::optional<QString> recusaDespesaContrato(const DespesaContrato& d)
{
    if (d.codigo.trimmed().isEmpty()) return s("Favor preencher o tipo de Debite");
    return std::nullopt;
}

std::optional<RecusaPrecoFicha> recusaPrecoFichaContrato(const PrecoFichaContrato& p)
{
    if (p.tipo.trimmed().isEmpty()) return RecusaPrecoFicha{s("Favor preencher a coluna 'Tipo'. "), ui::PromptKind::Warning, s("Tipo")};
    if (p.tipo == s("Grupo") && p.advogado.trimmed().isEmpty())
        return RecusaPrecoFicha{s("Para selecionar todos de uma vez, selecione o tipo como Advogado e deixe o campo dos "
                                  "nomes em branco"),
                                ui::PromptKind::Error, s("Advogado")};
    // A trailing dot marks a group of sectors: "01." is refused and "01.02" passes. An empty
    // sector passes too.
    if (p.setor.trimmed().endsWith(QLatin1Char('.')))
        return RecusaPrecoFicha{s("Não são permitidos grupos no setor de custo."), ui::PromptKind::Error, s("setor")};
    return std::nullopt;
}

bool mostraPrecosFicha(int fichat) { return fichat >= 3; }

std::optional<QString> recusaLimiteFt(int limiteFt, bool usaFranquiaPeriodo)
{
    if (limiteFt == 8 && !usaFranquiaPeriodo)
        return s("Para utilizar este tipo de franquia é necessário que o parâmetro \"Permite utilizar franquia por "
                 "período no contrato\" esteja marcado.");
    return std::nullopt;
}

bool verificaTetoPermitido(int limiteFt) { return limiteFt == 1; }

// The default branch of layoutFranquia relies on this list: a type missing from it shows the
// quantity even when horasCap is 1.
bool capPermitido(int limiteFt)
{
    return limiteFt == 1 || limiteFt == 2 || limiteFt == 3 || limiteFt == 5 || limiteFt == 6;
}

bool mostraCarenciaSetor(int limiteFt) { return limiteFt == 4 || limiteFt == 9 || limiteFt == 10; }

LayoutFranquia layoutFranquia(int fichat, int limiteFt, int horasCap)
{
    LayoutFranquia l;
    // Without a limit type, or with fichat 0 or 1, the layout keeps its defaults.
    if (fichat <= 1 || limiteFt <= 0) return l;
    switch (limiteFt) {
    case 7:
        l.entre = l.percentual = true;
        break;
    case 8:
        l.porMeses = true;
        break;
    case 9:
        l.periodos = true;
        break;
    case 10:
        l.carenciaFlex = true;
        break;
    default:
        l.percentual = true;
        // Value cap and quantity exclude each other: limit type 2 with horasCap 1 shows the cap,
        // while type 4 with horasCap 1 shows the quantity.
        if (capPermitido(limiteFt) && horasCap == 1)
            l.valorCap = true;
        else
            l.quantidade = true;
    }
    l.painel = limiteFt != 10;
    return l;
}

std::optional<QString> recusaProjetoContrato(const ProjetoContrato& p)
{
    if (p.tipo.trimmed().isEmpty()) return s("Preencha a coluna Tipo.");
    // Every type other than "Movimentacao" is treated as a phase; the distinction only changes
    // which message an empty code gives.
    const bool movimento = p.tipo == s("Movimentacao");
    if (movimento && p.codigo.trimmed().isEmpty()) return s("Preencha a coluna Movimentação.");
    if (!movimento && p.codigo.trimmed().isEmpty()) return s("Preencha a coluna Fase.");
    if (p.tipoValor.trimmed().isEmpty()) return s("Preencha a coluna \"Valor é\" ");
    return std::nullopt;
}

bool pedeConfirmacaoGrupoMovimento(const ProjetoContrato& p)
{
    // A movement code ending in a dot stands for a group, so "1.02." asks for confirmation and
    // "1.02" does not.
    return p.tipo == s("Movimentacao") && p.codigo.trimmed().endsWith(QLatin1Char('.'));
}

std::optional<QString> recusaComissaoContrato(const ComissaoContrato& c)
{
    if (c.fornecedor.trimmed().isEmpty()) return s("Favor preencher o campo Beneficiário.");
    if (c.tipoValor.trimmed().isEmpty()) return s("Favor preencher o campo Tipo.");
    return std::nullopt;
}

bool mostraImpostosComissao(const QString& sobre, const QString& tipoValor)
{
    return sobre == s("Por Fatura") && tipoValor == s("Percentual");
}

bool mostraListaDespesas(int regime) { return regime != 0; }

LayoutDespesa layoutDespesa(const QString& autDesp, int despTipo)
{
    LayoutDespesa l;
    l.valores = autDesp == s("Permitida");
    l.limites = despTipo > 0;
    // Types 6 and 7 compare quantities, as Get_Despesa_Autorizada does, so the value limit is
    // hidden and the hint tells which side of the quantity is charged.
    l.valorLimite = despTipo != 6 && despTipo != 7;
    if (despTipo == 6)
        l.dicaQuantidade = s("Cobrar quantidade menor");
    else if (despTipo == 7)
        l.dicaQuantidade = s("Cobrar quantidade maior");
    else
        l.dicaQuantidade = s("Manter a quantidade 0 se nao houver nehum limite, ou colocar o limite de ocorrencias. "
                             "Este limkte e o de ocoorencias de debite e nao a quantidade dentro de um mesmo debite.");
    return l;
}

} // namespace lavrix::contracts
