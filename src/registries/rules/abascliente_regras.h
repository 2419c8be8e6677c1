#pragma once
// The rules of the client registry's detail tabs (contacts, plants,
// identifier accounts, apportionment, contact history, proposals, billing
// position, products, profile rules and lawyer-sector links) that hold
// without the screen: guards, numbering, texts and colours, the arguments
// handed to the time-sheet and expense screens, and the checked writes.
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QColor>
#include <QDate>
#include <QString>
#include <QVariant>

namespace lavrix::registries {

// --- guards -------------------------------------------------------------------------
// "Conclua a alteração/inclusão no cliente atual antes de executar uma
// manutenção em '<aba>'."
QString TextoConcluaCliente(const QString& aba);
// The base right to change clients; without it (and with avisa) the box
// "O usuário não tem permissão para realizar esta ação." titled "Atenção".
bool DireitoBaseCliente(bool avisa = true);
// Under the installation profile Dravik an insert on a tab also needs
// "D3R4C1" in the prospects view (mode 99) or "D3R4C3" otherwise, with the
// access message; true elsewhere.
bool DireitoInserirAbaCliente(const QString& perfil, int modo);

// --- proposals ----------------------------------------------------------------------
// "PC" + year (two digits) + month + "-" + the next sequence: the greatest
// whole number found after the 7th character of the proposals' numbers
// (numbers whose tail is not all digits are skipped) plus 1.
QString NumeroPropostaMensal(db::Database& db, const QDate& hoje);
// The number "Numerar" gives: with the parameter NumerarProposta on, the
// proposal counter taken atomically (incremented and read in one
// statement); otherwise the monthly number above.
QString NumeraProposta(db::Database& db, const QDate& hoje);
// Whether another proposal (a different key) already holds the number.
bool NumeroPropostaEmUso(db::Database& db, const QString& numero, const QVariant& idProp);
// The text closing or refusing appends to the observations.
QString ObservacaoFechamento(const QString& obs, bool fechada, const QString& usuario, const QDateTime& quando);

// --- billing position ---------------------------------------------------------------
struct SituacaoFatura {
    QString texto;
    QColor cor;
};
// Status 0–2: "Atraso" (red) when due before today, else "Aberto" (black);
// 3 "Pag.Parcial" (black); 4 "Pago" (silver).
SituacaoFatura SituacaoPosicaoFatura(int status, const QDate& vencimento, const QDate& hoje);
// The receivables of the client (:cliente) grouped by document, as the
// billing position lists them; under Ulmo-SP the document is written
// without blanks, ordered by it, and with liberadaBaixa only status 2.
QString ComandoPosicaoFatura(bool ulmoSP, bool liberadaBaixa);
// The document type and number of the list's "Número" (split at the first
// "-", both trimmed).
std::pair<QString, QString> DocumentoPosicaoFatura(const QString& numero);

// --- apportionment ------------------------------------------------------------------
// The total percentage of the client's saved shares (exact).
Currency TotalRateioCliente(db::Database& db, const QString& cliente);
struct TextosRateio {
    QString atual;
    QString restante; // empty when above 100 (the previous text stays)
    bool acima = false;
};
TextosRateio MontaTextosRateio(const Currency& total);

// --- a new time sheet or expense from a contact -------------------------------------
struct ClienteContato {
    QString codigo;
    QString razao;
    QString status;
    QString texto;     // the contact's text
    QDate dataContato; // the contact's day
    int idContato = 0;
};
struct LancamentoContato {
    int idContato = 0;
    QString advogado;
    QString cliente; // empty: no client passed
    QString texto;
    QDate data;
    int tipo = -1;
};
// An "Ativo" client: its code, the contact's text and day, kind -1.
// Otherwise the text with the client's code, corporate name and status
// appended, the server's day and kind 2; the client is its own code for a
// prospect or suspect, the settings' default client for any other status,
// none for an empty status.
LancamentoContato MontaLancamentoContato(const ClienteContato& c, const QString& advogado, const QDate& dataServidor,
                                         const QString& clientePadrao);

// --- identifier accounts ------------------------------------------------------------
// The checks before an account is written, in order, each with its
// message; false when refused.
struct ContaIdentificador {
    QString codigo;
    QString descricao;
    QString setor;
};
bool ValidaContaIdentificador(const ContaIdentificador& c, const QString& perfil);

// --- lawyer and cost-sector links ---------------------------------------------------
struct VinculoSetor {
    QVariant idSetor;
    QString advogado;
    QString socio;
    QString escritorio;
};
// Sector filled and at least one lawyer, partner or office; false after the message.
bool ValidaVinculoSetor(const VinculoSetor& v);
// Whether the client already has another link (a different key) to the sector.
bool VinculoSetorDuplicado(db::Database& db, const QVariant& idCliente, const QVariant& idSetor, const QVariant& id);
// The four audit rows of a written link ("Inserir" or "Editar").
void AuditaVinculoSetor(const VinculoSetor& v, const QString& operacao);

// --- products and profile rules -----------------------------------------------------
// Links the product to the client once (an existing link is replaced), in
// one transaction.
void VinculaProdutoCliente(db::Database& db, int idProduto, const QString& cliente);

} // namespace lavrix::registries
