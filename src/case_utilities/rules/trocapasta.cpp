/*
 * Settles what the folder-number swap may do and turns its three database operations into a
 * message box outcome. The checks and questions return nullopt when there is nothing to object to
 * or ask. The operations call the data code inside a try block, so a std::exception becomes a
 * DesfechoTrocaPasta with sucesso false instead of reaching the caller. The two limit functions
 * mirror each other and keep the composed key within its length.
 */
#include "case_utilities/rules/trocapasta.h"

#include "core/audit/audit.h"
#include "platform/ui/failure.h"

#include <algorithm>

namespace lavrix::case_utilities {

QString TextoOrigemAusente() { return QStringLiteral("Informe a pasta de origem."); }
QString TextoNumeroInvalido() { return QStringLiteral("Número de pasta inválido ou já existente."); }
QString TextoPastaInexistente() { return QStringLiteral("Número de pasta inexistente!"); }
QString TextoDestinoAusente() { return QStringLiteral("Informe a pasta de destino."); }
QString TextoNenhumDetalhe() { return QStringLiteral("Nehuma opção de detalhe esta marcada!"); }

std::optional<QString> PerguntaShortCode(const QString& codigoPasta, const QString& shortCode)
{
    // The match is exact, so a difference in case or spacing also brings the question.
    if (shortCode == codigoPasta) return std::nullopt;
    return QStringLiteral("O Short code do cliente está incorreto.\nDa pasta    : ") + codigoPasta +
           QStringLiteral("\nDo cadastro : ") + shortCode + QStringLiteral("\nDeseja que o sistema corrija o Short code ?");
}

QString CodigoNovoEfetivo(const QString& codigoPara, const QString& numeroPara, const QString& codigoOrigem)
{
    // With the origin's code "ABC", an empty code and number "15" give "ABC". With both parts
    // empty the code stays empty, which VerificaRenumeracao then refuses.
    return codigoPara.isEmpty() && !numeroPara.isEmpty() ? codigoOrigem : codigoPara;
}

std::optional<QString> VerificaRenumeracao(db::Database& db, bool origemLocalizada, const QString& codigo,
                                           const QString& numero)
{
    if (!origemLocalizada) return TextoOrigemAusente();
    // The blank tests run first, so the database is asked only about a key with both parts: "ABC"
    // and "15" are looked up as "ABC-15".
    if (codigo.trimmed().isEmpty() || numero.trimmed().isEmpty() ||
        ExistePastaTroca(db, codigo + QLatin1Char('-') + numero))
        return TextoNumeroInvalido();
    return std::nullopt;
}

QString ConfirmacaoRenumeracao(const QString& origem, const QString& novo)
{
    return QStringLiteral("Tem certeza que deseja trocar o número da pasta ") + origem + QStringLiteral(" para o numero ") +
           novo + QStringLiteral(" ?");
}

QString ConfirmacaoTransferencia(const QString& origem, const QString& destino)
{
    return QStringLiteral("Tem certeza que deseja trocar o número da pasta ") + origem + QStringLiteral(" para o numero ") +
           destino + QStringLiteral(" nas opções escolhidas?");
}

DesfechoTrocaPasta RenumeraPasta(db::Database& db, const PedidoRenumeracao& pedido)
{
    try {
        GravaRenumeracaoPasta(db, pedido);
    } catch (const std::exception& e) {
        const QString erro = ui::exceptionText(e);
        // The error text is spread over three audit parameters: characters 0 to 19, 20 to 39 and
        // 40 to 139. A text of 70 characters gives 20, 20 and 30; a short one leaves the later
        // parts empty. The box below shows the text whole.
        core::GravaSegPar5(QStringLiteral("TPastas"), QStringLiteral("Erro TrocaNumPasta"), erro.mid(0, 20), erro.mid(20, 20),
                           erro.mid(40, 100), QStringLiteral("Erro troca nº"));
        return {false, QStringLiteral("Houve um erro ao atualizar os números existentes na base de dados.\n") + erro +
                           QStringLiteral("\nA operação está sendo cancelada")};
    }
    return {true, QStringLiteral("Dados trocados com sucesso")};
}

DesfechoTrocaPasta TransferePasta(db::Database& db, const QString& origem, const QString& destino,
                                  const OpcoesTransferencia& opcoes, const QString& usuario)
{
    try {
        GravaTransferenciaPasta(db, origem, destino, opcoes, usuario);
    } catch (const std::exception&) {
        // The box has a fixed text here, unlike RenumeraPasta, which adds the exception's own.
        return {false, QStringLiteral("Houve um erro ao atualizar os números existentes na base de dados.  A operação está "
                                      "sendo cancelada")};
    }
    return {true, QStringLiteral("Dados trocados com sucesso.")};
}

DesfechoTrocaPasta CopiaMovimentacoes(db::Database& db, const QList<int>& idents, const QString& destino)
{
    try {
        CopiaMovimentacoesPasta(db, idents, destino);
    } catch (const std::exception&) {
        return {false,
                QStringLiteral("Houve um erro ao copiar as movimentações na base de dados.  A operação está sendo cancelada")};
    }
    return {true, QStringLiteral("Movimentações copiadas com sucesso.")};
}

int LimiteCodigoPara(const QString& numeroPara)
{
    // The 19 is the 20 of the whole key less the "-". A number of 12 characters leaves min(10, 7)
    // = 7 for the code; one of 9 or fewer leaves the full 10.
    return numeroPara.isEmpty() ? 10 : std::min(10, 19 - int(numeroPara.size()));
}

int LimiteNumeroPara(const QString& codigoPara)
{
    // A code of 10 characters leaves 9 for the number, and one of up to 5 leaves the full 14.
    // While the other part keeps to its own limit, neither result falls below 5.
    return codigoPara.isEmpty() ? 14 : std::min(14, 19 - int(codigoPara.size()));
}

} // namespace lavrix::case_utilities
