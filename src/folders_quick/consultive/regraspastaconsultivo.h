#pragma once
// The rules of the consultive folder screen apart from its controls: the
// folder search over consultive folders (IDForm 3) with the profile and
// record rules, the opening entry's arguments, the deadline flag, the
// movement-code and decision lists, and the deadline-compliance batch.
#include "core/services/regrasperfil.h"
#include "folders/movements/prazosmovimento.h"
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::folders_quick {

// IDForm of a consultive folder.
inline constexpr int kIDFormConsultivo = 3;

// --- search ---
struct FiltrosPastaConsultivo {
    QString status = QStringLiteral("Ativa"); // empty or "Todos": any status
    QString numero;                           // folder code contains
    QString cliente;                          // client code contains
    QString descricao;                        // description contains
    QString setor;                            // cost sector begins with
    QString rito;
    QString advogado; // responsible contains
    QString unidade;
    QString contaCliente;
    QString outraParte; // contains
    QDate dataDe, dataAte;
    QString tipo;
    QString contrato; // LIKE as typed
    QString grupoEconomico;
    QVariant grupoFinanceiro; // integer codes; null when not chosen
    QVariant classificacao;
    QVariant empreendimento;
};

struct PesquisaPastaConsultivo {
    db::SqlCondition condicao; // every step, the record rules included
    bool semFiltro = false;    // nothing narrowed the search up to the other party
};

// The search condition of the filters on the folders of alias P (IDForm 3
// and the client join are in the statement): filters, profile rules (only
// where one applies), the client-profile rule and the record rules.
PesquisaPastaConsultivo CondicaoPesquisaPastaConsultivo(const FiltrosPastaConsultivo& f);
// The folder list's statement over the condition (bind its params()).
QString SqlPesquisaPastaConsultivo(const db::SqlCondition& condicao);

// The client-profile rule on the folders' client column (empty without a
// rule); `digitado` outside the rule is told to the user.
db::SqlCondition FiltroPerfilCliente(const QString& coluna, const QString& digitado);

// --- opening ---
// How a caller opens a folder (the entry "AbrePasta(code;options)"; the
// options are letters: N a fresh instance, R refuse while one is open,
// M keep the filters of an open screen, D show "Dados", L re-read the folder).
struct AberturaPastaConsultivo {
    QString pasta;
    bool novaInstancia = false;
    bool recusaSeAberta = false;
    bool mantemFiltros = false;
    bool mostraDados = false;
    bool relePasta = false;
};
// Reads "Procurar(code)" and "AbrePasta(code;options)"; nullopt otherwise.
std::optional<AberturaPastaConsultivo> LeEntradaConsultivo(const QString& entrada);

// --- deadlines ---
// The flag of a deadline row (the folder screens' own).
using folders::FlagPrazo;

// --- movement codes and decisions ---
// The reference sector of the code list: the user's lawyer's sector with
// ListMovSetorAdvPastas (the folder's when not found), else the folder's.
QString SetorReferenciaMovimentacao(db::Database& db, bool porAdvogado, const QString& setorPasta);
// The code list when VinculoMovimentacaoSetor is on: leaf codes linked to
// the sector in Rirod_Mov_Setor or linked to none.
QString SqlCodigosMovVinculados();
// The sector and its groups above it ("01.02.03" gives "01.", "01.02.").
QStringList GruposAcimaSetor(const QString& setor);
// Whether the code is offered while the list is dropped down.
struct CodigoMovLista {
    QString codigo;
    QString status;
    QString setor; // cm_setor
};
bool CodigoMovOferecido(const CodigoMovLista& c, bool vinculoSetor, const QString& setorReferencia);
// A SQL LIKE pattern ('%' and '_') matched against a value, as the profile
// rules' list filters compare.
using core::CorrespondeLike;
// Whether the value passes the user's profile rule of that key in its LIKE
// form (true when no rule applies).
bool PermitePerfilLike(const QString& chave, const QString& valor);
// The decisions offered for a movement code: those linked to it, or all
// when it has none (Codigo, Descricao).
QString SqlDecisoesMovimentacao(db::Database& db, const QString& codMov, db::Params& params);

// --- compliance ---
// The compliance batch in one transaction: the movement's prazo_origem and
// the deadline's document links copied to the movement. Throws on failure
// (nothing of the batch stays).
void VinculaPrazoMovimentacao(db::Database& db, int prazo, const QString& pasta, int movimentacao);

} // namespace lavrix::folders_quick
