#pragma once
// The NFS-e lots as their consultations read and write them. A lot's CNPJ
// is compared with a unit's as digits on both sides, so a unit whose CNPJ
// is stored formatted still finds its lots.
#include "invoices/data/xmlnfse.h"
#include "platform/db/database.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace lavrix::invoices {

struct UnidadeConsultaNFSe {
    QString codigo, descricao, cnpjDigitos, inscricao, municipio;
};
// The unit of that code; nullopt when none.
std::optional<UnidadeConsultaNFSe> LeUnidadeConsultaNFSe(db::Database& db, const QString& codigo);

struct LoteConsultaNFSe {
    qint64 codigo = 0;
    QString numero;
    QString protocolo;        // as stored; empty text for a lot consulted note by note
    int situacao = 0;
    int prefeitura = 0;       // codigo_prefeitura
    QString inscricao;
    bool homologacao = false; // ambiente other than 1
};
// The newest lot row of that number for the unit (CNPJ digits and
// registration), with a protocol (NULL is never consulted); unless
// qualquerSituacao only in situation 1 or 4.
std::optional<LoteConsultaNFSe> LeLoteConsultaNFSe(db::Database& db, const QString& numero, const UnidadeConsultaNFSe& u,
                                                   bool qualquerSituacao);

// The notes of every lot row of that number and CNPJ digits, with their units.
std::vector<NotaRecuperacaoNFSe> NotasDoLoteNFSe(db::Database& db, const QString& numero, const QString& cnpjDigitos);
// The note of the lot and unit whose RPS has that number; empty when none.
QString NotaDoRpsNoLoteNFSe(db::Database& db, const QString& numero, const QString& unidade, const QString& numeroRps);

// A lot answered with errors, in one transaction: situation 4 (still
// processing) or 3 with the text, the notes of a lot in situation 3 marked
// in error, its notes without code with rps_Enviada (1 while processing when
// enviadaProcessando, else 0) and no connection error.
void MarcaErroLoteNFSe(db::Database& db, const QString& numero, const QString& cnpjDigitos, bool processando,
                       bool enviadaProcessando, const QString& erros);
// A lot answered with its NFS-e (inside the caller's transaction):
// situation 2, the alerts as "ALERTA : " (or no message), and its notes
// (Prodam: those with number and code; the others: those without code)
// with rps_Enviada and Erro_Conexao 0.
void MarcaLoteProcessadoNFSe(db::Database& db, qint64 codigoLote, const QString& alertas, bool prodam);
// Prodam: the note's NFS-e number and code when it lacks either.
void CompletaNotaProdamNFSe(db::Database& db, const QString& nota, const QString& numeroNFSe, const QString& codigo);

// The units with pending lots (situation 1 or 4, with a protocol, the unit's
// municipality filled) or, with codigos, the units of those lot rows (with
// a protocol); by unit code.
std::vector<UnidadeConsultaNFSe> UnidadesComLotesNFSe(db::Database& db, const QList<qint64>& codigos);
// The unit's lots to consult: pending ones, or the listed rows; by number.
std::vector<LoteConsultaNFSe> LotesDaUnidadeNFSe(db::Database& db, const UnidadeConsultaNFSe& u, const QList<qint64>& codigos);
// The unit's notes of a processed lot (situation 2) still lacking their code or issue date.
QStringList NotasSemRetornoNFSe(db::Database& db, const UnidadeConsultaNFSe& u);

} // namespace lavrix::invoices
