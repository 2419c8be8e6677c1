#pragma once
// The decisions of the folder-number swap: the refusals before anything is
// written, the questions, and the three operations (renumbering, detail
// transfer, movement copy) with the message each ends with.
#include "case_utilities/data/trocapastadados.h"
#include "platform/db/database.h"

#include <QString>
#include <optional>

namespace lavrix::case_utilities {

// The screen's modes.
enum class ModoTrocaPasta { Renumerar = 0, Transferir = 1, Copiar = 2 };

// How an operation ended: its box and whether it wrote anything.
struct DesfechoTrocaPasta {
    bool sucesso = false;
    QString mensagem; // an information box on success, an error box otherwise
};

QString TextoOrigemAusente();        // "Informe a pasta de origem."
QString TextoNumeroInvalido();       // "Número de pasta inválido ou já existente."
QString TextoPastaInexistente();     // "Número de pasta inexistente!"
QString TextoDestinoAusente();       // "Informe a pasta de destino."
QString TextoNenhumDetalhe();        // "Nehuma opção de detalhe esta marcada!"

// The question of "<-Numerar" when the client's short code differs from
// the folder's code part; nullopt when they agree.
std::optional<QString> PerguntaShortCode(const QString& codigoPasta, const QString& shortCode);

// The new key's parts as "&Trocar" settles them: an empty code part with a
// number takes the origin's code part.
QString CodigoNovoEfetivo(const QString& codigoPara, const QString& numeroPara, const QString& codigoOrigem);
// Refuses a renumbering without an origin looked up, with an empty part, or
// whose new key is already a folder's.
std::optional<QString> VerificaRenumeracao(db::Database& db, bool origemLocalizada, const QString& codigo,
                                           const QString& numero);
QString ConfirmacaoRenumeracao(const QString& origem, const QString& novo);
QString ConfirmacaoTransferencia(const QString& origem, const QString& destino);

// Runs the renumbering; a failure is rolled back, audited
// ("TPastas"/"Erro TrocaNumPasta") and answered with its error box.
DesfechoTrocaPasta RenumeraPasta(db::Database& db, const PedidoRenumeracao& pedido);
// The detail transfer and the movement copy, each one unit of work.
DesfechoTrocaPasta TransferePasta(db::Database& db, const QString& origem, const QString& destino,
                                  const OpcoesTransferencia& opcoes, const QString& usuario);
DesfechoTrocaPasta CopiaMovimentacoes(db::Database& db, const QList<int>& idents, const QString& destino);

// Ticking "Movimentação" ticks "Distribuição" too; unticking leaves it.
inline bool DistribuicaoAposMovimentacao(bool movimentacao, bool distribuicao)
{
    return movimentacao || distribuicao;
}

// The limits of the new parts so code, "-" and number stay within 20.
int LimiteCodigoPara(const QString& numeroPara);
int LimiteNumeroPara(const QString& codigoPara);

} // namespace lavrix::case_utilities
