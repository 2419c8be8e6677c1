#pragma once
// The rules of the physical archive: the operation codes with their texts
// and the folder status each leaves, the checks of a row before it is saved
// and the transitions allowed from the folder's current status, one table
// per installation profile.
#include "case_utilities/data/arquivofisicodados.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace lavrix::case_utilities {

// One operation: its code, the item the record page offers, the text the
// grid and report show, the search item and the folder status it leaves.
struct TipoOperacaoArquivo {
    const char* codigo;
    const char* item;
    const char* exibido;
    const char* itemPesquisa;
    const char* status;
};
const QList<TipoOperacaoArquivo>& TiposOperacaoArquivo();
// The record page's items and the search items, in the table's order.
QStringList ItensOperacaoArquivo();
QStringList ItensPesquisaArquivo();
// Code of a record item or of a search item; empty when unknown.
QString CodigoOperacaoArquivo(const QString& item);
// The shown text of a code ("Devolvida Cli." for "Dec"); empty when unknown.
QString TextoOperacaoArquivo(const QString& codigo);
// The record item of a code ("Devolvida ao Cliente" for "Dec").
QString ItemOperacaoArquivo(const QString& codigo);
// The folder status a code leaves; empty when unknown.
QString StatusOperacaoArquivo(const QString& codigo);
// The folder's status and place after a saved operation: the status of its
// code; the place is the addressee's name for a withdrawal, else the remark.
SituacaoNovaPasta SituacaoAposOperacao(const QString& codigo, const QString& nomeDestinatario, const QString& obs);

// How strictly an installation checks the transitions.
enum class PerfilArquivo { Padrao, Estrito };
PerfilArquivo PerfilArquivoInstalacao(const QString& instalacao);
// Whether the record page's operation may be chosen only for a new row.
inline bool OperacaoSoNaInclusao(PerfilArquivo p) { return p == PerfilArquivo::Estrito; }

// A refused save: the message, its kind (an error box for the fields, an
// information box for the transitions) and the control that takes the focus.
struct RecusaArquivo {
    QString mensagem;
    bool erro = true;
    QString foco;
};

// The field checks: folder, operation, and both lawyers unless the operation
// is a return ("Dev") or a return to the client ("Dec").
std::optional<RecusaArquivo> VerificaCamposArquivo(const OperacaoArquivo& linha);

// What the transition rules need besides the folder's situation.
struct PedidoTransicaoArquivo {
    QString numeroPasta;
    QString operacao;        // the code being saved
    bool novaLinha = true;
    bool multiplasRetiradas = false; // the MultiplasRetiradas parameter
};
std::optional<RecusaArquivo> VerificaTransicaoArquivo(PerfilArquivo perfil, const SituacaoPastaArquivo& situacao,
                                                      const PedidoTransicaoArquivo& pedido);

// Checks the transition against the folder's situation in the database and
// writes the row with the folder's new status and place in one
// transaction (the writer the renumbering calls with "Ren" too). Answers the
// refusal, or nullopt with the row's ident set.
struct GravacaoArquivo {
    std::optional<RecusaArquivo> recusa;
    int ident = 0;
};
GravacaoArquivo RegistraOperacaoArquivo(db::Database& db, const OperacaoArquivo& linha, PerfilArquivo perfil,
                                        bool multiplasRetiradas, const QString& nomeDestinatario);

} // namespace lavrix::case_utilities
