/*
 * Decides whether an entry type or a row of its accounting map may be saved, and turns stored
 * origin and kind codes into display text. Both save checks run from top to bottom and stop at the
 * first failure, so the user sees one message at a time. They only read the record set, and the
 * caller does the saving. The two origin tables hold the captions by position, and the
 * account-origin numbers tested in the map check are positions in the first of them.
 */
#include "registries/rules/tipolan_regras.h"

#include "core/access/access.h"
#include "core/access/accesscodes.h"
#include "core/routines/texto.h"
#include "platform/ui/prompt.h"

namespace lavrix::registries {

// Needs the snapshot in inicio taken before the user edits, because the record set already holds
// the new values. When inserting, the checks on kind and fixed record are skipped.
bool ConsisteGravacaoTipolan(const db::RecordSet& tipolan, const InicioEdicaoTipolan& inicio)
{
    // Null is tested apart from the number, so an empty percentage passes, 0 passes and -0.5 is
    // refused.
    const QVariant encargos = tipolan.value(QStringLiteral("Perc_Encargos"));
    if (!encargos.isNull() && encargos.toDouble() < 0) {
        ui::error(QStringLiteral("O valor do percentual de encargos, não pode ser negativo! Verifique."));
        return false;
    }
    if (!core::VerificaAcesso(QString::fromLatin1(core::access::TipoLancamentoGravar))) return false;
    if (inicio.existente) {
        if (tipolan.value(QStringLiteral("Tipo")).toString() != inicio.tipo) {
            ui::error(QStringLiteral("O tipo do lançamento não pode ser trocado. Consulte o Administrador caso precise "
                                     "fazer a troca."));
            return false;
        }
        // Looks at the code held when editing began, so typing another code over TRANSF does not
        // get past this refusal.
        if (inicio.codigo == QLatin1String("TRANSF")) {
            ui::error(QStringLiteral("O tipo do lançamento TRANSF não pode ser trocado, pois se trata de um regitro fixo "
                                     "do sistema."));
            return false;
        }
    }
    return true;
}

// A row that fails several checks reports only the first: with both Cod_Lan and Conta empty, the
// message is about Cod_Lan.
bool ConsisteMapaContabil(const db::RecordSet& mapa, const QString& codigoTipolan)
{
    // Shows the text and yields false, so each check below can refuse in a single return.
    auto recusa = [](const QString& texto) {
        ui::error(texto);
        return false;
    };
    if (mapa.value(QStringLiteral("Cod_Lan")).isNull())
        return recusa(QStringLiteral("Não foi informado um código para identificar as partidas do lançamento contábil"));
    // The comparison is exact: null reads as an empty string and is refused, and so is a lowercase
    // "d".
    const QString dc = mapa.value(QStringLiteral("Deb_Cred")).toString();
    if (dc != QLatin1String("D") && dc != QLatin1String("C"))
        return recusa(QStringLiteral("Não foi informado o tipo de partida do lançamento contábil (Débito ou Crédito)"));
    const QVariant origem = mapa.value(QStringLiteral("Origem_Conta"));
    if (origem.isNull()) return recusa(QStringLiteral("A origem da conta contábil não foi informada"));
    // Origin 0 is "Informar" in TextoOrigemConta, the one case where the account must be given in
    // the row itself. Blanks alone count as missing.
    if (origem.toInt() == 0 && mapa.value(QStringLiteral("Conta")).toString().trimmed().isEmpty())
        return recusa(QStringLiteral("A conta contábil não foi informada"));
    if (mapa.value(QStringLiteral("Origem_Valor")).isNull())
        return recusa(QStringLiteral("A origem do valor não foi informada"));
    // 11 is the last position in TextoOrigemConta. The code is trimmed and uppercased first, so "
    // transf " is accepted here.
    if (origem.toInt() == 11 && codigoTipolan.trimmed().toUpper() != QLatin1String("TRANSF"))
        return recusa(QStringLiteral("A origem da conta contábil \"Banco de Destino (CPR)\" só pode ser utilizada para "
                                     "Tipo de Lançamento TRANSF."));
    return true;
}

QString TextoOrigemConta(const QVariant& origem)
{
    // The position is the stored code, counted from 0: 3 gives "Fornecedores". Append new captions
    // at the end, since inserting one would shift the meaning of saved rows and of the 0 and 11
    // tested in ConsisteMapaContabil.
    static const char* const textos[] = {"Informar",
                                         "Cliente - Contas a Receber",
                                         "Cliente - Adiantamentos a Reembolsar",
                                         "Fornecedores",
                                         "Fornecedor - Despesas",
                                         "Advogado - Adiantamentos a Reembolsar",
                                         "Advogado - Adiantamentos de Lucros",
                                         "Advogado - Lucros a Distribuir",
                                         "Banco da CPR (Portador)",
                                         "Banco da Baixa",
                                         "Tipo de Lançamento",
                                         "Banco de Destino (CPR)"};
    // Null would convert to 0 and show as "Informar", so it leaves first.
    if (origem.isNull()) return {};
    const int i = origem.toInt();
    return i >= 0 && i < int(std::size(textos)) ? QString::fromUtf8(textos[i]) : QString();
}

QString TextoOrigemValor(const QVariant& origem)
{
    static const char* const textos[] = {"Valor Liberado da CPR",
                                         "Valor Pago da CPR",
                                         "Valor Atual da CPR",
                                         "Valor Retido de IRRF da CPR",
                                         "Valor Retido de CSLL da CPR",
                                         "Valor Retido de COFINS da CPR",
                                         "Valor Retido de PIS da CPR",
                                         "Valor Retido de ISS da CPR",
                                         "Valor Retido de INSS da CPR",
                                         "Valor Total de Retenções da CPR",
                                         "Valor do Desconto da CPR na Baixa",
                                         "Valor dos Juros da CPR na Baixa"};
    if (origem.isNull()) return {};
    const int i = origem.toInt();
    // These codes start at 1, unlike the account origins, hence the shift: 1 gives "Valor Liberado
    // da CPR", 12 gives "Valor dos Juros da CPR na Baixa", and 0 or 13 gives an empty text.
    return i >= 1 && i <= int(std::size(textos)) ? QString::fromUtf8(textos[i - 1]) : QString();
}

QString TextoTipoLancamento(const QString& codigo, const QString& tipo)
{
    if (core::EhGrupo(codigo)) return {};
    return tipo == QLatin1String("P") ? QStringLiteral("Débito") : QStringLiteral("Crédito");
}

} // namespace lavrix::registries
