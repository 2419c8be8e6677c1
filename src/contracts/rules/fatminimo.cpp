/*
 * Decides whether a minimum-billing rule and its bands of months may be saved, and adds a picker's
 * values to a rule's condition lists. The band checks touch no database: verificaFaixa looks at
 * one band alone, and FaixaFaturamentoIntercalada compares months already known to be present with
 * the saved bands. incluiValoresCondicao does write, one value at a time, taking its wording from
 * textosCondicao, which graveRegraCondicao also uses.
 */
#include "contracts/rules/fatminimo.h"

#include "platform/text/texthelpers.h"
#include "ui_common/pickers/resultadoseletor.h"

namespace lavrix::contracts {

using ::lavrix::text::s;

QString AcumuladoDesc(const std::optional<bool>& acumulado)
{
    if (!acumulado) return {};
    return *acumulado ? s("Acumulado") : s("Mensal");
}

// A missing discount asks nothing, and exactly 100 passes without a question.
bool descontoPedeConfirmacao(const RegraFatMinimo& r) { return r.desconto && *r.desconto > 100.0; }

std::optional<QString> verificaFaixa(const FaixaFatMinimo& f)
{
    // Both ends are tested for presence first, because the comparison further down dereferences
    // them.
    if (!f.faixaIni) return s("Não foi informada uma faixa de meses inicial.");
    if (!f.faixaFim) return s("Não foi informada uma faixa de meses final.");
    if (*f.faixaFim < *f.faixaIni) return s("A faixa de meses inicial deve ser menor que a final.");
    if (!f.valor) return s("Não foi informado um valor.");
    return std::nullopt;
}

bool FaixaFaturamentoIntercalada(const QList<FaixaFatMinimo>& salvas, int ini, int fim, int ignorar)
{
    // Two closed ranges share a month when the later start is not after the earlier end. Saved
    // 1..6 against 6..12 gives max 6 <= min 6, an overlap; against 7..12 it gives 7 <= 6, none.
    for (const FaixaFatMinimo& f : salvas) {
        // With `ignorar` 0 no band is left out, which suits a band not saved yet.
        if (ignorar != 0 && f.id == ignorar) continue;
        if (!f.faixaIni || !f.faixaFim || *f.faixaFim < *f.faixaIni) continue;
        // Some month lies in both ranges.
        if (std::max(*f.faixaIni, ini) <= std::min(*f.faixaFim, fim)) return true;
    }
    return false;
}

namespace {

struct TextosCondicaoFatMinimo {
    const char* filtro;
    const char* prefixo;
    bool feminino;
};

TextosCondicaoFatMinimo textosCondicao(CondicaoFatMinimo c)
{
    switch (c) {
    case CondicaoFatMinimo::Setor: return {"setores de custo", "O Setor de Custo ", false};
    case CondicaoFatMinimo::TipoP: return {"tipo de projeto/processo", "O Tipo de Projeto/Processo ", false};
    case CondicaoFatMinimo::Cidades: return {"cidades", "A Cidade ", true};
    case CondicaoFatMinimo::UF: return {"UF", "A UF ", true};
    // Tribunais leaves the switch for the return below it, which also gives the function a result
    // for a value outside the enum.
    case CondicaoFatMinimo::Tribunais: break;
    }
    return {"tribunais", "O Tribunal ", false};
}

} // namespace

InclusaoCondicao incluiValoresCondicao(db::Database& db, CondicaoFatMinimo c, int idRegra, const QString& resposta)
{
    InclusaoCondicao r;
    const auto textos = textosCondicao(c);
    for (const QString& valor : ui_common::SeparaChaves(resposta)) {
        // The stored form depends on the list: the id looked up for a project type, an integer for
        // a city, the text itself for the others.
        QVariant gravado = valor;
        if (c == CondicaoFatMinimo::TipoP) {
            const auto id = dados::idTipoProcesso(db, valor);
            if (!id) continue;
            gravado = *id;
        } else if (c == CondicaoFatMinimo::Cidades) {
            gravado = valor.toInt();
        }
        // A false answer is read as "already in the list": it yields a warning with the picker's
        // value, and the loop goes on with the next one.
        if (dados::insereItemCondicaoFatMinimo(db, c, idRegra, gravado))
            ++r.incluidos;
        else
            r.avisos << s(textos.prefixo) + valor +
                            (textos.feminino ? s(", já está sendo utilizada como filtro, não será incluído novamente.")
                                             : s(", já está sendo utilizado como filtro, não será incluído novamente."));
    }
    return r;
}

namespace mensagensfatminimo {

QString graveContrato(const char* acao)
{
    return s("Grave o contrato antes de %1 o faturamento mínimo.").arg(s(acao));
}
QString graveRegra(const char* acao)
{
    return s("Grave os dados do faturamento mínimo antes de %1 os valores.").arg(s(acao));
}
QString graveRegraCondicao(CondicaoFatMinimo c)
{
    return s("Grave os dados do faturamento mínimo antes de inserir o filtro de %1.").arg(s(textosCondicao(c).filtro));
}
QString intercalada()
{
    return s("Atenção, o período de faixa informado está intercalando com um já existente, verifique.");
}
QString descontoMaior() { return s("Desconto maior que 100%. Deseja gravar dessa forma?"); }
QString confirmaExclusao() { return s("Confirma exclusão?"); }

} // namespace mensagensfatminimo
} // namespace lavrix::contracts
