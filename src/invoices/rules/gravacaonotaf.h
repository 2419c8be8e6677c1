#pragma once
// Every save of an invoice row, whatever starts it: the checks and the
// completion before the write (Simples regime, MEI retention, unit and its
// rates, the taker from the client registry, the lawyer lines and the
// approximate-tax line of the observation, the emission city) and, in the
// write's transaction, the items following a changed unit, the audit row
// and the invoice counter's advance by compare-and-set. The register's own
// questions before "&Gravar" and the save with its error texts are here too.
#include "core/routines/datas.h"
#include "invoices/data/pesquisanotaf.h"
#include "platform/dataset/recordset.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::invoices {

// What the register knows that the record does not.
struct ContextoGravacaoNotaF {
    bool usaNFSePorUnidade = false;
    bool advNF = false;
    QStringList advogados;               // the lawyer codes chosen for the observation
    QString cidadeEmissao;               // the emission-city choice ("Belo Horizonte" ...)
    QList<PrefeituraNotaF> prefeituras;  // the city-hall list
    QString usuario;                     // written in the audit row
};

// --- texts and numbers ---------------------------------------------------------------
// The approximate-tax line: mensagem + " - " + "13,45%" + ": " + "1.234,56"
// (the percentage of valor); empty when not active.
QString TextoIBPT(bool ativo, double percentual, const QString& mensagem, Currency valor);
// TextoIBPTUnidade: the unit's approximate-tax line for the value, empty for
// a unit that does not use it or does not exist.
QString TextoIBPTUnidade(db::Database& db, const QString& unidade, Currency valor);
// The observation with the lawyer lines and the approximate-tax line: a
// lawyer line it already holds is not added again, the line beginning with
// mensagemIBPT + " - " is replaced by the current one, and nothing (not even
// a line break) is added when there is nothing new. An empty observation
// becomes the new lines without a leading break.
QString ObservacaoNotaF(const QString& obs, const QStringList& linhasAdvogados, const QString& mensagemIBPT,
                        const QString& textoIBPT);
// The lawyer lines of the chosen codes that are active lawyers, in the
// order chosen: "Advogado: " name " CPF: " code " OAB: " number.
QStringList LinhasAdvogadosNotaF(db::Database& db, const QStringList& codigos);

// The counter after saving invoice `numero` over counter `contador`: it
// moves only when it is empty and the number is "1", or the number is the
// counter plus 1; a number of 19 or more characters sets "0". nullopt: the
// counter stays.
std::optional<QString> NovoContadorNotaFiscal(const QString& contador, const QString& numero);
// The number proposed for a new invoice: the counter plus 1, "1" for an
// empty counter, empty for a counter that is not a number.
QString NumeroPropostoNotaF(db::Database& db);

// --- the checks ----------------------------------------------------------------------
// ValidaAliquotaImpostos: false when the unit lacks one of the default
// rates of the set the client calls for; a unit not stored passes.
bool ValidaAliquotaImpostos(db::Database& db, const QString& unidade, const QString& cliente);
// AnalisaNumeroNF: false when an invoice with that number is stored already.
bool AnalisaNumeroNF(db::Database& db, const QString& numero);

// The taker of the invoice from the client registry (VW_Rirod_Clientes):
// name, address, district, city, state, registration and postal code; with
// completo also number, complement, the NFS-e e-mail when the invoice has
// none and it is valid, and "ISS Retido" (the client withholds, Retem 2,
// with a rate above 0). False, nothing changed, for a client not there.
bool AtualizaTomadorNotaF(db::Database& db, db::RecordSet& nota, bool completo);

// The checks and completion before the write of the current row: the
// refusal's message, or nullopt with the row completed.
std::optional<QString> CompletaNotaAntesGravar(db::Database& db, db::RecordSet& nota,
                                               const ContextoGravacaoNotaF& contexto);
// In the write's transaction (the row written, still in edit or insert):
// the items following a changed unit, the audit row and the counter. A
// database failure reaches the caller (the write is undone).
void RegistraNotaGravada(db::Database& db, db::RecordSet& nota, const ContextoGravacaoNotaF& contexto);
// The counter's advance for a saved number, by compare-and-set.
void AvancaContadorNotaFiscal(db::Database& db, const QString& numero);

// Binds both steps to the record set: every save of the row runs them. A
// refusal shows its message and aborts silently; a failure of the counter
// shows "O parâmetro \"Última Nota Fiscal\" não foi atualizado corretamente."
// with the reason and undoes the save.
void LigaGravacaoNotaF(db::RecordSet& nota, std::function<ContextoGravacaoNotaF()> contexto);

// --- "&Gravar" -----------------------------------------------------------------------
// The questions before the save, in order; false when the save stops.
// `renumera` fills the next number when the user asks for it (a number
// already stored).
bool PerguntasGravacaoNotaF(db::Database& db, db::RecordSet& nota, const std::function<void()>& renumera,
                            const core::RegrasDataPassada& regras);
// The save through the safe save: a duplicate number and any other failure
// are told in the register's words. True when saved.
bool GravaNotaF(db::RecordSet& nota);

} // namespace lavrix::invoices
